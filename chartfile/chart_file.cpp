#include "chart_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>

#include "api_internal.h"
#include "chart_document.h"
#include "datastring.h"
#include "file_io.h"
#include "chart_translator.h"
#include "kelvra_sink.h"
#include "layout.h"
#include "series.h"
#include "text_rules.h"


namespace kelvra {

namespace {

// The translator's calls, made on the library itself without taking its lock
// again.
class EngineSink final : public kvr::KelvraSink {
public:
#define KVR_ENGINE_SINK_METHOD(R, NAME, PARAMS, ARGS) \
    R NAME PARAMS override { return api::NAME ARGS; }
    KVR_CALLS(KVR_ENGINE_SINK_METHOD)
#undef KVR_ENGINE_SINK_METHOD
};

// Characters no file name can hold on Windows, and line breaks: such a text was meant
// as a chart, not as the name of one.
bool CannotNameAFile(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 32 || c == '|' || c == '<' || c == '>' || c == '"' || c == '*' || c == '?';
    });
}

std::string Joined(const std::vector<std::string>& items, const char* sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
    return out;
}

template <typename T>
std::string ValueList(const std::vector<T>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += '*';
        // A missing value has no number of its own; 0 keeps the positions.
        double x = double(v[i]);
        out += kvr::NumberText(std::isfinite(x) ? x : 0.0);
        if (out.size() > 10000) break;
    }
    return out;
}

template <typename Group>
void PutAxis(Group& g, const AxisDef& a) {
    g.nAlignment = a.align;
    g.nMinValue = a.min, g.nMaxValue = a.max;
    g.nTickCount = a.tickCount, g.nFontsize = a.fontSize;
    g.nTextColor = a.textColor, g.nLineColor = a.lineColor, g.nLineStyle = a.lineStyle;
    g.nDecimalDigits = a.decimals, g.nLabelAlignment = a.labelAlign;
    g.sUnit.Set(a.unit);
    g.sText.Set(a.title);
    g.sLabels.Set(Joined(a.labels, "\r\n"));
}

int SeriesKindOf(const SeriesDef& s) {
    switch (s.kind) {
    case SeriesKind::Bar: return 11;
    case SeriesKind::Line: return 15;
    case SeriesKind::HighLow: return 16;
    case SeriesKind::Volume: return 17;
    case SeriesKind::XY: return 21;
    default: return 1;
    }
}

void PutSeries(kvr::SeriesRecord& r, const RegionDef& region, const SeriesDef& s) {
    r.nUsed = 1;
    r.nSeriesKind = SeriesKindOf(s);
    r.nType = s.type, r.nStyle = s.style, r.nLineStyle = s.lineStyle;
    r.nIsLucent = s.lucent, r.nIsHorizontal = s.horizontal, r.nSecondAxis = s.axis == 2;
    r.nValueLabelOn = s.valueLabels, r.nPointsPerColumn = s.pointsPerColumn, r.nSeriesSymbol = s.symbol;
    r.nPieAlignment = s.pieAlign, r.nExplodemode = s.explode, r.nHatchMode = s.hatch, r.nStartAngle = s.startAngle;
    r.nColor = s.color;
    if (s.kind == SeriesKind::Bar && s.color == -2) r.nMultiColor = 1, r.nColor = 0;
    r.nDataSource = 1, r.nDataCount = int32_t(s.values.size());
    r.sValues.Set(ValueList(s.values));
    if (s.kind == SeriesKind::XY) {
        r.nDataSource2 = 1, r.nDataCount2 = int32_t(s.values2.size());
        r.sValues2.Set(ValueList(s.values2));
        r.nXYAxisPair = xy::Pair(region, s) + 1;
    }
    r.sColors.Set(ValueList(s.colors));
    r.nUnequalColumns = s.columns.empty() ? 1 : 2;
    r.sPointsPerColumn.Set(ValueList(s.columns));
}

void PutObject(kvr::CustomObjectRecord& r, int number, const CustomObject& o) {
    r.nNumber = number, r.nType = o.type, r.nStyle = o.style, r.nLineType = o.lineType;
    r.nLeft = o.left, r.nTop = o.top, r.nWidth = o.width, r.nHeight = o.height;
    r.nLineColor = o.lineColor, r.nBackColor = o.backColor, r.nTransparency = o.transparency;
    r.nLineAlign = o.lineAlign, r.nTextColor = o.textColor;
    r.nPenSize = o.penSize, r.nStartCap = o.startCap, r.nEndCap = o.endCap;
    if (o.type == 1) {
        TextObjectProps p = ParseTextObjectProps(o.properties);
        r.nFontSize = p.size, r.nBold = p.bold;
        r.nTextAlign = p.align == HAlign::Left ? 1 : p.align == HAlign::Right ? 2 : 0;
    }
    size_t n = std::min(o.xs.size(), o.ys.size());
    r.nPointCount = int32_t(n);
    r.pXPoints.assign(o.xs.begin(), o.xs.begin() + std::ptrdiff_t(n));
    r.pYPoints.assign(o.ys.begin(), o.ys.begin() + std::ptrdiff_t(n));
    if (!o.text.empty()) {
        r.pText.assign(o.text.begin(), o.text.end());
        r.pText.push_back('\0');
    }
}

}  // namespace

int32_t CreateChartFromText(void* parent, int32_t id, int32_t left, int32_t top, const std::string& text) {
    // A new document is already empty, and the reader fills control and regions anew.
    auto doc = std::make_unique<kvr::ChartDocument>();
    std::string bytes;
    const std::string* chartText = &text;
    if (!kvr::HoldsChartText(text)) {
        const kvr::ReadStatus read = kvr::ReadFileBytes(text, bytes);
        if (read == kvr::ReadStatus::Missing) return CannotNameAFile(text) ? KVR_ERR_FORMAT : KVR_ERR_FILE;
        if (read != kvr::ReadStatus::Ok) return KVR_ERR_FILE;
        chartText = &bytes;
    }
    if (!kvr::ReadDataStringText(*doc, *chartText)) return KVR_ERR_FORMAT;
    EngineSink sink;
    const int32_t rc = kvr::TranslateChart(*doc, sink, kvr::ChartPlacement{parent, id, top, left}, true);
    return rc < 0 ? rc : KVR_OK;
}

std::string ChartDataString(const ChartDef& chart) {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*doc);
    kvr::ControlProps& c = doc->control;
    c.nWidth = chart.width, c.nHeight = chart.height;
    c.nBackColor = chart.backColor, c.nCtrlStyle = chart.ctrlStyle;
    c.sBgImage.Set(chart.bgImage), c.sFontName.Set(chart.fontName);
    c.nToolTipWidth = chart.toolTipWidth, c.nBitmapBKColor = chart.bitmapBackColor;
    c.nHelpingGridSize = chart.helpingGridSize, c.nHelpingGridColor = chart.helpingGridColor;
    int regions = int(std::min<size_t>(chart.regions.size(), kvr::kRegionCount));
    c.nRegionCount = regions;
    for (int n = 1; n <= regions; ++n) {
        const RegionDef& d = chart.regions[size_t(n - 1)];
        kvr::RegionRecord& r = doc->Region(n);
        r.nUsed = 1, r.nShowBorder = d.border;
        r.nLeft = d.left, r.nTop = d.top, r.nWidth = d.width, r.nHeight = d.height;
        r.sFooter.Set(d.footer);
        if (d.caption.present) {
            r.caption.nBackColor = d.caption.backColor, r.caption.nTextColor = d.caption.textColor;
            r.caption.nFontSize = d.caption.fontSize, r.caption.nIsBold = d.caption.bold;
            r.caption.sText.Set(d.caption.text);
        }
        bool xyAxes = !d.xAxes.empty() || !d.yAxes.empty();
        r.nAxisKind = xyAxes ? 2 : !d.dataAxes.empty() || d.labelAxis.present || d.grid.present ? 1 : 0;
        const GridDef& g = d.grid;
        r.grid.nGridBackColor = g.backColor, r.grid.nAsGradient = g.gradient, r.grid.nBicolor = g.bicolor;
        r.grid.nLeft = g.left, r.grid.nTop = g.top, r.grid.nWidth = g.width, r.grid.nHeight = g.height;
        if (!d.dataAxes.empty()) {
            r.nDataAxisOn = 1;
            PutAxis(r.dataAxis, d.dataAxes[0]);
        }
        if (d.dataAxes.size() > 1) {
            const AxisDef& a = d.dataAxes[1];
            r.nDataAxis2On = 1;
            r.dataAxis2.nMinValue = a.min, r.dataAxis2.nMaxValue = a.max, r.dataAxis2.nDecimalDigits = a.decimals;
            r.dataAxis2.nAlignment = a.align;
            r.dataAxis2.sUnit.Set(a.unit), r.dataAxis2.sText.Set(a.title);
        }
        const LabelAxisDef& la = d.labelAxis;
        if (la.present) {
            r.nLabelAxisOn = 1;
            r.labelAxis.nCount = la.count, r.labelAxis.nTickCount = la.tickCount, r.labelAxis.nAlignment = la.align;
            r.labelAxis.nFontsize = la.fontSize, r.labelAxis.nTextColor = la.textColor;
            r.labelAxis.nTextAlignment = la.textAlign, r.labelAxis.nLineColor = la.lineColor;
            r.labelAxis.nLineStyle = la.lineStyle;
            r.labelAxis.sLabels.Set(Joined(la.labels, "\r\n"));
            r.labelAxis.sText.Set(la.title);
        }
        if (d.xAxes.size() > 0) PutAxis(r.xAxis1, d.xAxes[0]);
        if (d.yAxes.size() > 0) PutAxis(r.yAxis1, d.yAxes[0]);
        if (d.xAxes.size() > 1) PutAxis(r.xAxis2, d.xAxes[1]);
        if (d.yAxes.size() > 1) PutAxis(r.yAxis2, d.yAxes[1]);
        const LegendDef& lg = d.legend;
        r.legend.nLegendAlign = lg.present ? lg.align : -1;
        r.legend.nLegendBackColor = lg.backColor, r.legend.nLegendStyle = lg.style;
        r.legend.nLegendTextColor = lg.textColor, r.legend.nLegendFontSize = lg.fontSize;
        r.legend.nLegendIsBold = lg.bold;
        r.legend.sLegendText.Set(Joined(lg.entries, "\r\n"));
        int count = int(std::min<size_t>(d.series.size(), kvr::kSeriesPerRegion));
        r.nSeriesCount = count;
        for (int j = 1; j <= count; ++j) PutSeries(r.Series(j), d, d.series[size_t(j - 1)]);
    }
    int objects = 0;
    for (const auto& [number, o] : chart.objects) {
        if (number > kvr::kObjectCount) break;
        PutObject(doc->Object(number), number, o);
        ++objects;
    }
    doc->nObjectCount = objects;
    return kvr::WriteDataString(*doc, "");
}

std::string ChartFilePath(const std::string& name) {
    std::string folder = ChartFileFolder();
    if (folder.empty()) return {};
    std::string base = name;
    size_t slash = base.find_last_of("/\\:");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    while (!base.empty() && (base.front() == '.' || base.front() == ' ')) base.erase(base.begin());
    if (base.empty()) base = "kelvra.kvr";
    return (std::filesystem::path(folder) / base).string();
}

}  // namespace kelvra
