#include "chart_translator.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "text_rules.h"

namespace kvr {

namespace {

// Copies a text into a record field, cut to the field's capacity less the NUL. The
// records start zero-filled, so the rest of the field is already NUL.
template <std::size_t N>
void Put(char (&field)[N], std::string_view text) {
    std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// Multi-line texts are stored with CR LF between lines; the library takes "*".
std::string LinesToStars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += '*';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A fixed-width text as stored, padding included, up to its first NUL.
std::string RawUpToNul(std::string_view raw) {
    std::size_t nul = raw.find('\0');
    return std::string(raw.substr(0, nul));
}

template <typename Axis>
void FillAxis(tKVR_DATAAXIS& rec, const Axis& a) {
    rec.nAlignment = a.nAlignment;
    rec.nMinValue = a.nMinValue;
    rec.nMaxValue = a.nMaxValue;
    rec.nTickCount = a.nTickCount;
    rec.nFontsize = a.nFontsize;
    rec.nTextColor = a.nTextColor;
    rec.nLineColor = a.nLineColor;
    rec.nLineStyle = a.nLineStyle;
    rec.nDecimalDigits = a.nDecimalDigits;
    rec.nLabelAlignment = a.nLabelAlignment;
    Put(rec.sUnit, CleanText(a.sUnit.View()));
    Put(rec.sText, CleanText(a.sText.View()));
    Put(rec.sLabels, LinesToStars(a.sLabels.View()));
}

// A list's length as the library takes it.
template <typename T>
int32_t Count(const std::vector<T>& v) {
    return static_cast<int32_t>(std::min<std::size_t>(v.size(), INT32_MAX));
}

enum class Family { None, Bar, Line, Volume, HighLow, Gridless, XY };

Family FamilyOf(int32_t type) {
    if (type >= KVR_BARSINGLE && type <= KVR_FLOATINGBARGROUP) return Family::Bar;
    if (type >= KVR_LINE && type <= KVR_LINE_STACKED100) return Family::Line;
    if (type == KVR_VOLUMEBAR) return Family::Volume;
    if (type == KVR_HIGHLOW) return Family::HighLow;
    if (type == KVR_GRIDLESS) return Family::Gridless;
    if (type == KVR_XY) return Family::XY;
    return Family::None;
}

class Builder {
public:
    Builder(const ChartDocument& doc, KelvraSink& sink, int32_t ctrlId) : doc_(doc), kv_(sink), id_(ctrlId) {}

    void Region(int r) {
        const RegionRecord& reg = doc_.Region(r);
        tKVR_REGION region{};
        region.nTop = reg.nTop;
        region.nLeft = reg.nLeft;
        region.nWidth = reg.nWidth;
        region.nHeight = reg.nHeight;
        Put(region.sFooter, reg.sFooter.View());
        region.nShowBorder = reg.nShowBorder;
        const int32_t n = kv_.AddRegionI(id_, &region);
        // Whatever belongs to a rejected region would otherwise land on another one.
        if (n < 1) return;

        if (!reg.caption.sText.Empty()) {
            tKVR_CAPTION caption{};
            caption.nBackColor = reg.caption.nBackColor;
            caption.nTextColor = reg.caption.nTextColor;
            caption.nFontSize = reg.caption.nFontSize;
            caption.nIsBold = reg.caption.nIsBold;
            Put(caption.sText, reg.caption.sText.View());
            kv_.AddCaptionI(id_, n, &caption);
        }
        if (reg.nAxisKind != kAxisNonGrid) {
            tKVR_GRID grid{};
            grid.nGridBackColor = reg.grid.nGridBackColor;
            grid.nAsGradient = reg.grid.nAsGradient;
            grid.nBicolor = reg.grid.nBicolor;
            grid.nLeft = reg.grid.nLeft;
            grid.nTop = reg.grid.nTop;
            grid.nWidth = reg.grid.nWidth;
            grid.nHeight = reg.grid.nHeight;
            kv_.AddGridI(id_, n, &grid);
        }
        if (reg.nAxisKind == kAxisGridBased) DataAxes(reg, n);
        if (reg.nAxisKind == kAxisXY) XYAxes(reg, n);
        if (reg.legend.nLegendAlign != kNoLegend) {
            tKVR_LEGEND legend{};
            legend.nLegendAlign = reg.legend.nLegendAlign;
            legend.nLegendBackColor = reg.legend.nLegendBackColor;
            legend.nLegendStyle = reg.legend.nLegendStyle;
            legend.nLegendTextColor = reg.legend.nLegendTextColor;
            legend.nLegendFontSize = reg.legend.nLegendFontSize;
            legend.nLegendIsBold = reg.legend.nLegendIsBold;
            kv_.AddLegendI(id_, n, LinesToStars(reg.legend.sLegendText.View()).c_str(), &legend);
        }
        // A count from a foreign chart file may exceed the nine slots.
        const int last = std::clamp<int32_t>(reg.nSeriesCount, 0, kSeriesPerRegion);
        for (int j = 1; j <= last; ++j) {
            if (reg.Series(j).nUsed != 0) Series(reg, n, reg.Series(j));
        }
    }

    void Object(const CustomObjectRecord& o) {
        const int32_t id = id_;
        switch (o.nType) {
        case kObjectText: {
            const std::string props = TextObjectProperties(o.nFontSize, o.nBold, o.nTextAlign);
            kv_.COText(id, o.nNumber, o.Text().c_str(), o.nLeft, o.nTop, o.nWidth, o.nHeight, o.nStyle,
                       o.nBackColor, o.nLineColor, o.nTransparency, o.nLineAlign, o.nTextColor, props.c_str());
            break;
        }
        case kObjectBox:
            kv_.COBox(id, o.nNumber, o.nLeft, o.nTop, o.nWidth, o.nHeight, o.nStyle, o.nBackColor, o.nLineColor,
                      o.nTransparency);
            break;
        case kObjectCircle:
            kv_.COCircle(id, o.nNumber, o.nLeft, o.nTop, o.nWidth, o.nStyle, o.nBackColor, o.nLineColor,
                         o.nTransparency);
            break;
        case kObjectLine: {
            // Never more points than both lists hold, whatever the stated count says.
            const int32_t count = o.UsablePoints();
            kv_.COLine(id, o.nNumber, o.pXPoints.data(), o.pYPoints.data(), count, o.nStyle, o.nLineColor, o.nLineType, o.nPenSize, o.nStartCap, o.nEndCap);
            break;
        }
        case kObjectImage:
            kv_.COImage(id, o.nNumber, o.Text().c_str(), o.nLeft, o.nTop, o.nWidth, o.nHeight);
            break;
        case kObjectSymbol:
            kv_.COSymbol(id, o.nNumber, o.nLeft, o.nTop, o.nStyle, o.nBackColor);
            break;
        case kObjectPolygon: {
            const int32_t count = o.UsablePoints();
            kv_.COPolygon(id, o.nNumber, o.pXPoints.data(), o.pYPoints.data(), count, o.nBackColor, o.nLineColor, o.nLineType, o.nTransparency);
            break;
        }
        default:
            break;
        }
    }

private:
    void DataAxes(const RegionRecord& reg, int32_t n) {
        tKVR_DATAAXIS first{};
        FillAxis(first, reg.dataAxis);
        kv_.AddDataAxisI(id_, n, &first);
        if (reg.nDataAxis2On != 0) {
            // The second axis always takes the side opposite the first; the side chosen
            // on the region page is not used here.
            tKVR_DATAAXIS second{};
            second.nAlignment = OppositeDataAxisSide(reg.dataAxis.nAlignment);
            second.nMinValue = reg.dataAxis2.nMinValue;
            second.nMaxValue = reg.dataAxis2.nMaxValue;
            second.nDecimalDigits = reg.dataAxis2.nDecimalDigits;
            Put(second.sUnit, CleanText(reg.dataAxis2.sUnit.View()));
            Put(second.sText, CleanText(reg.dataAxis2.sText.View()));
            kv_.AddDataAxisI(id_, n, &second);
        }
        const LabelAxisGroup& la = reg.labelAxis;
        tKVR_LABELAXIS label{};
        label.nCount = la.nCount;
        label.nTickCount = la.nTickCount;
        label.nAlignment = la.nAlignment;
        label.nFontsize = la.nFontsize;
        label.nTextColor = la.nTextColor;
        label.nTextAlignment = la.nTextAlignment;
        label.nLineColor = la.nLineColor;
        label.nLineStyle = la.nLineStyle;
        Put(label.sText, CleanText(la.sText.View()));
        kv_.AddLabelAxisI(id_, n, LinesToStars(la.sLabels.View()).c_str(), &label);
    }

    void XYAxes(const RegionRecord& reg, int32_t n) {
        tKVR_XYAXIS axis{};
        FillAxis(axis, reg.xAxis1);
        kv_.AddXAxisI(id_, n, &axis);
        axis = {};
        FillAxis(axis, reg.yAxis1);
        kv_.AddYAxisI(id_, n, &axis);
        // The second pair exists when its X axis has a side.
        if (reg.xAxis2.nAlignment != 0) {
            axis = {};
            FillAxis(axis, reg.xAxis2);
            kv_.AddXAxisI(id_, n, &axis);
            axis = {};
            FillAxis(axis, reg.yAxis2);
            kv_.AddYAxisI(id_, n, &axis);
        }
    }

    std::vector<double> Values(const SeriesRecord& s) { return SplitDoubles(kv_, s.sValues.Value()); }
    std::vector<int32_t> Columns(const SeriesRecord& s) { return SplitLongs(kv_, s.sPointsPerColumn.Value()); }

    void DataFile(int32_t n, int32_t series, const SeriesRecord& s) {
        kv_.SetSeriesDataFile(id_, n, series, s.sDataFile.Value().c_str(), s.sDataLines.Value().c_str(),
                              s.sDataFields.Value().c_str(), s.sDataSeparator.Value().c_str(), 0);
    }
    void DataFile2(int32_t n, int32_t series, const SeriesRecord& s) {
        kv_.SetSeriesDataFile(id_, n, series, s.sDataFile2.Value().c_str(),
                              s.sDataLines2.Value().c_str(), s.sDataFields2.Value().c_str(),
                              s.sDataSeparator2.Value().c_str(), 1);
    }

    void Series(const RegionRecord& reg, int32_t n, const SeriesRecord& s) {
        const Family family = FamilyOf(s.nType);
        if (family == Family::None) return;
        const bool manual = s.nDataSource == kSourceManual;
        if (!manual && s.nDataSource != kSourceFile) return;
        const int32_t axis = s.nSecondAxis != 0 ? 2 : 1;
        const int32_t id = id_;
        std::vector<double> values;
        if (manual) values = Values(s);
        int32_t number = 0;  // the library's number of the new series

        switch (family) {
        case Family::Bar: {
            tKVR_BARSERIES rec{};
            rec.nType = s.nType;
            rec.nStyle = s.nStyle;
            rec.nIsLucent = s.nIsLucent;
            rec.nColor = s.nMultiColor != 0 ? KVR_COLOR_MULTI : s.nColor;
            rec.nIsHorizontal = s.nIsHorizontal;
            rec.nWhichDataAxis = axis;
            rec.nValueLabelOn = s.nValueLabelOn;
            rec.nPointsPerColumn = s.nPointsPerColumn;
            rec.nHatchMode = s.nHatchMode;
            number = kv_.AddBarSeriesI(id, n, values.data(), Count(values), &rec);
            break;
        }
        case Family::Line: {
            tKVR_LINESERIES rec{};
            rec.nType = s.nType;
            rec.nStyle = s.nStyle;
            rec.nLineStyle = s.nLineStyle;
            rec.nIsLucent = s.nIsLucent;
            rec.nColor = s.nColor;
            rec.nSeriesSymbol = s.nSeriesSymbol;
            rec.nWhichDataAxis = axis;
            rec.nValueLabelOn = s.nValueLabelOn;
            rec.nHatchMode = s.nHatchMode;
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddLineSeriesI(id, n, values.data(), Count(values), columns.data(), Count(columns), &rec);
            break;
        }
        case Family::Volume: {
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddVolumeBarSeries(id, n, values.data(), Count(values), columns.data(), Count(columns),
                                            s.nColor, axis);
            break;
        }
        case Family::HighLow: {
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddHighLowSeries(id, n, values.data(), Count(values), columns.data(), Count(columns),
                                          s.nStyle, axis, 0, 0);
            break;
        }
        case Family::Gridless: {
            tKVR_GRIDLESSSERIES rec{};
            rec.nStyle = s.nStyle;
            rec.nPieAlignment = s.nPieAlignment;
            rec.nExplodemode = s.nExplodemode;
            rec.nIsLucent = s.nIsLucent;
            rec.nValueLabelOn = s.nValueLabelOn;
            rec.nHatchMode = s.nHatchMode;
            rec.nStartAngle = s.nStartAngle;
            // The slice colours go to the library as stored, padding included.
            const std::vector<int32_t> colors = SplitLongs(kv_, RawUpToNul(s.sColors.Raw()));
            number = kv_.AddGridlessSeriesI(id, n, values.data(), Count(values), colors.data(), Count(colors), &rec);
            break;
        }
        case Family::XY: {
            tKVR_XYSERIES rec{};
            rec.nColor = s.nColor;
            rec.nStyle = s.nStyle;
            rec.nLineStyle = s.nLineStyle;
            rec.nSeriesSymbol = s.nSeriesSymbol;
            const bool firstPair = s.nXYAxisPair == 1;
            rec.nWhichXAxis = firstPair ? reg.xAxis1.nAlignment : reg.xAxis2.nAlignment;
            rec.nWhichYAxis = firstPair ? reg.yAxis1.nAlignment : reg.yAxis2.nAlignment;
            rec.nValueLabelOn = s.nValueLabelOn;
            // Each list follows its own source: the series dialog lets X be typed in
            // while Y comes from a file, and the other way round.
            const bool yFromFile = s.nDataSource2 == kSourceFile;
            std::vector<double> ys;
            if (!yFromFile) ys = SplitDoubles(kv_, s.sValues2.Value());
            number = kv_.AddXYSeriesI(id, n, values.data(), Count(values), ys.data(), Count(ys), &rec);
            if (number < 1) return;
            if (!manual) DataFile(n, number, s);
            if (yFromFile) DataFile2(n, number, s);
            return;
        }
        case Family::None:
            return;
        }
        // A series the library rejected has no number to fill.
        if (!manual && number >= 1) DataFile(n, number, s);
    }

    const ChartDocument& doc_;
    KelvraSink& kv_;
    int32_t id_;
};

}  // namespace

std::string TextObjectProperties(int32_t fontSize, int32_t bold, int32_t textAlign) {
    std::string size = std::to_string(fontSize < 0 ? -static_cast<int64_t>(fontSize) : fontSize);
    if (size.size() < 2) size.insert(0, 2 - size.size(), '0');
    std::string props = (fontSize < 0 ? "-" : "") + size;
    if (bold != 0) props += 'B';
    switch (textAlign) {
    case KVR_TEXTCENTER: props += 'C'; break;
    case KVR_TEXTLEFT: props += 'L'; break;
    case KVR_TEXTRIGHT: props += 'R'; break;
    default: break;
    }
    return props;
}

int32_t OppositeDataAxisSide(int32_t alignment) {
    switch (alignment) {
    case KVR_DATAAXISLEFT: return KVR_DATAAXISRIGHT;
    case KVR_DATAAXISRIGHT: return KVR_DATAAXISLEFT;
    case KVR_DATAAXISTOP: return KVR_DATAAXISBOTTOM;
    case KVR_DATAAXISBOTTOM: return KVR_DATAAXISTOP;
    default: return 0;
    }
}

int32_t TranslateChart(const ChartDocument& doc, KelvraSink& kv, const ChartPlacement& place, bool bCreate) {
    const ControlProps& c = doc.control;

    tKVR_CHART chart{};
    chart.nTop = place.top;
    chart.nLeft = place.left;
    chart.nWidth = c.nWidth;
    chart.nHeight = c.nHeight;
    chart.nBackColor = c.nBackColor;
    chart.nCtrlStyle = c.nCtrlStyle;
    Put(chart.sBgImage, c.sBgImage.View());
    Put(chart.sFontName, c.sFontName.View());  // the record keeps 49 characters
    chart.nToolTipWidth = c.nToolTipWidth;
    chart.nBitmapBKColor = c.nBitmapBKColor;

    const int32_t result = bCreate ? kv.CreateChartI(place.parent, place.ctrlId, &chart) : kv.RESET(place.ctrlId);
    // Without graphics there is no chart to build.
    if (result == KVR_ERR_NOGRAPHICS) return result;

    Builder builder(doc, kv, place.ctrlId);
    for (int r = 1; r <= kRegionCount; ++r) {
        if (doc.Region(r).nUsed != 0) builder.Region(r);
    }
    for (int k = 1; k <= kObjectCount; ++k) {
        if (doc.Object(k).nNumber > 0) builder.Object(doc.Object(k));
    }
    kv.SetHelpingGrid(place.ctrlId, c.nHelpingGridSize, c.nHelpingGridColor);
    kv.Draw(place.ctrlId);
    return result;
}

namespace {

// A split call of the library, its values copied out and its array released.
template <typename T, typename Array>
std::vector<T> SplitWith(KelvraSink& sink, const std::string& text, int32_t (KelvraSink::*split)(const char*, Array*),
                         void (KelvraSink::*release)(Array*)) {
    Array array{};
    const int32_t n = (sink.*split)(text.c_str(), &array);
    std::vector<T> values;
    if (n > 0 && array.pData) values.assign(array.pData, array.pData + n);
    (sink.*release)(&array);
    return values;
}

}  // namespace

std::vector<double> SplitDoubles(KelvraSink& sink, const std::string& text) {
    return SplitWith<double>(sink, text, &KelvraSink::SPLIT2DOUBLE, &KelvraSink::FreeDoubleArray);
}

std::vector<int32_t> SplitLongs(KelvraSink& sink, const std::string& text) {
    return SplitWith<int32_t>(sink, text, &KelvraSink::SPLIT2LONG, &KelvraSink::FreeLongArray);
}

}  // namespace kvr
