#include "call_log_sink.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "text_rules.h"

namespace kvr {

namespace {

std::string Num(double v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string Num(int32_t v) { return std::to_string(v); }

std::string Quote(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    std::size_t trailing = s.size() - end;
    if (trailing <= 8) end = s.size();
    std::string out = "\"";
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    if (end < s.size()) out += "+" + std::to_string(s.size() - end) + " blanks";
    return out;
}

// A NUL-terminated record field.
template <std::size_t N>
std::string Quote(const char (&field)[N]) {
    return Quote(std::string_view(field, strnlen(field, N)));
}

std::string Quote(const char* text) { return text ? Quote(std::string_view(text)) : "null"; }

template <typename T>
std::string List(std::span<const T> values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += Num(values[i]);
    }
    out += "], " + std::to_string(values.size());
    return out;
}

// "{a=1, b=2}"
class Fields {
public:
    Fields& operator()(const char* name, const std::string& value) {
        text_ += text_.empty() ? "{" : ", ";
        text_ += name;
        text_ += '=';
        text_ += value;
        return *this;
    }
    Fields& operator()(const char* name, int32_t v) { return (*this)(name, Num(v)); }
    Fields& operator()(const char* name, double v) { return (*this)(name, Num(v)); }
    std::string Str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

std::string Axis(const tKVR_DATAAXIS& a) {
    return Fields()("nAlignment", a.nAlignment)("nMinValue", a.nMinValue)("nMaxValue", a.nMaxValue)(
               "nTickCount", a.nTickCount)("nFontsize", a.nFontsize)("nTextColor", a.nTextColor)(
               "nLineColor", a.nLineColor)("nLineStyle", a.nLineStyle)("nDecimalDigits", a.nDecimalDigits)(
               "nLabelAlignment", a.nLabelAlignment)("sUnit", Quote(a.sUnit))("sText", Quote(a.sText))(
               "sLabels", Quote(a.sLabels))
        .Str();
}

std::string Args(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

std::string Pointer(void* p) {
    if (!p) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    return buf;
}

// The items of a "*"-list as the library reads them: a blank text has none.
std::vector<std::string_view> Items(const char* text) {
    std::vector<std::string_view> items;
    std::string_view all = text ? text : "";
    if (all.find_first_not_of(' ') == std::string_view::npos) return items;
    std::size_t start = 0;
    for (;;) {
        std::size_t star = all.find('*', start);
        items.push_back(all.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    return items;
}

}  // namespace

std::string CallLogSink::Text() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

bool CallLogSink::Log(const char* name, const std::string& args) {
    const std::string call = std::string(name) + "(";
    lines.push_back(call + args + ")");
    if (reject.empty()) return false;
    if (reject.count(name) != 0) return true;
    std::size_t nth = 0;
    for (const std::string& line : lines) nth += line.compare(0, call.size(), call) == 0;
    return reject.count(std::string(name) + "#" + std::to_string(nth)) != 0;
}

int32_t CallLogSink::AddSeries(const char* name, int32_t region, const std::string& args) {
    if (Log(name, args)) return KVR_ERR_BADARG;
    if (region < 1 || static_cast<std::size_t>(region) > seriesPerRegion_.size()) return KVR_ERR_NOREGION;
    return ++seriesPerRegion_[static_cast<std::size_t>(region) - 1];
}

int32_t CallLogSink::CreateChartI(void* parent, int32_t ctrlId, const tKVR_CHART& c) {
    const std::string rec = Fields()("nTop", c.nTop)("nLeft", c.nLeft)("nWidth", c.nWidth)("nHeight", c.nHeight)(
                                "nBackColor", c.nBackColor)("nCtrlStyle", c.nCtrlStyle)("nReserved", c.nReserved)(
                                "sBgImage", Quote(c.sBgImage))("sFontName", Quote(c.sFontName))(
                                "nToolTipWidth", c.nToolTipWidth)("nBitmapBKColor", c.nBitmapBKColor)
                                .Str();
    seriesPerRegion_.clear();
    if (Log("KVR_CreateChartI", Args({Pointer(parent), Num(ctrlId), rec}))) return KVR_ERR_BADARG;
    return startResult;
}

int32_t CallLogSink::Reset(int32_t ctrlId) {
    seriesPerRegion_.clear();
    if (Log("KVR_RESET", Num(ctrlId))) return KVR_ERR_BADARG;
    return startResult;
}

int32_t CallLogSink::Draw(int32_t ctrlId) { return Log("KVR_Draw", Num(ctrlId)) ? KVR_ERR_BADARG : KVR_OK; }

int32_t CallLogSink::SetCtrlBgColor(int32_t ctrlId, int32_t color) {
    return Log("KVR_SETCTRLBGCOLOR", Args({Num(ctrlId), Num(color)})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddRegionI(int32_t ctrlId, const tKVR_REGION& r) {
    const std::string rec = Fields()("nTop", r.nTop)("nLeft", r.nLeft)("nWidth", r.nWidth)("nHeight", r.nHeight)(
                                "sFooter", Quote(r.sFooter))("nShowBorder", r.nShowBorder)
                                .Str();
    if (Log("KVR_AddRegionI", Args({Num(ctrlId), rec}))) return KVR_ERR_BADARG;
    seriesPerRegion_.push_back(0);
    return static_cast<int32_t>(seriesPerRegion_.size());
}

int32_t CallLogSink::AddCaptionI(int32_t ctrlId, int32_t region, const tKVR_CAPTION& c) {
    const std::string rec = Fields()("nBackColor", c.nBackColor)("nTextColor", c.nTextColor)(
                                "nFontSize", c.nFontSize)("nIsBold", c.nIsBold)("sText", Quote(c.sText))
                                .Str();
    return Log("KVR_AddCaptionI", Args({Num(ctrlId), Num(region), rec})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddGridI(int32_t ctrlId, int32_t region, const tKVR_GRID& g) {
    const std::string rec = Fields()("nGridBackColor", g.nGridBackColor)("nAsGradient", g.nAsGradient)(
                                "nBicolor", g.nBicolor)("nLeft", g.nLeft)("nTop", g.nTop)("nWidth", g.nWidth)(
                                "nHeight", g.nHeight)
                                .Str();
    return Log("KVR_AddGridI", Args({Num(ctrlId), Num(region), rec})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddDataAxisI(int32_t ctrlId, int32_t region, const tKVR_DATAAXIS& axis) {
    return Log("KVR_AddDataAxisI", Args({Num(ctrlId), Num(region), Axis(axis)})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddXAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) {
    return Log("KVR_AddXAxisI", Args({Num(ctrlId), Num(region), Axis(axis)})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddYAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) {
    return Log("KVR_AddYAxisI", Args({Num(ctrlId), Num(region), Axis(axis)})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddLabelAxisI(int32_t ctrlId, int32_t region, const char* labels, const tKVR_LABELAXIS& a) {
    const std::string rec = Fields()("nCount", a.nCount)("nTickCount", a.nTickCount)("nAlignment", a.nAlignment)(
                                "nFontsize", a.nFontsize)("nTextColor", a.nTextColor)(
                                "nTextAlignment", a.nTextAlignment)("nLineColor", a.nLineColor)(
                                "nLineStyle", a.nLineStyle)("sText", Quote(a.sText))
                                .Str();
    return Log("KVR_AddLabelAxisI", Args({Num(ctrlId), Num(region), Quote(labels), rec})) ? KVR_ERR_BADARG
                                                                                           : KVR_OK;
}

int32_t CallLogSink::AddLegendI(int32_t ctrlId, int32_t region, const char* entries, const tKVR_LEGEND& l) {
    const std::string rec = Fields()("nLegendAlign", l.nLegendAlign)("nLegendBackColor", l.nLegendBackColor)(
                                "nLegendStyle", l.nLegendStyle)("nLegendTextColor", l.nLegendTextColor)(
                                "nLegendFontSize", l.nLegendFontSize)("nLegendIsBold", l.nLegendIsBold)
                                .Str();
    return Log("KVR_AddLegendI", Args({Num(ctrlId), Num(region), Quote(entries), rec})) ? KVR_ERR_BADARG : KVR_OK;
}

int32_t CallLogSink::AddBarSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                   const tKVR_BARSERIES& s) {
    const std::string rec = Fields()("nType", s.nType)("nStyle", s.nStyle)("nIsLucent", s.nIsLucent)(
                                "nColor", s.nColor)("nIsHorizontal", s.nIsHorizontal)(
                                "nWhichDataAxis", s.nWhichDataAxis)("nValueLabelOn", s.nValueLabelOn)(
                                "nPointsPerColumn", s.nPointsPerColumn)("nHatchMode", s.nHatchMode)
                                .Str();
    return AddSeries("KVR_AddBarSeriesI", region, Args({Num(ctrlId), Num(region), List(values), rec}));
}

int32_t CallLogSink::AddLineSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                    std::span<const int32_t> columns, const tKVR_LINESERIES& s) {
    const std::string rec = Fields()("nType", s.nType)("nStyle", s.nStyle)("nLineStyle", s.nLineStyle)(
                                "nIsLucent", s.nIsLucent)("nColor", s.nColor)("nSeriesSymbol", s.nSeriesSymbol)(
                                "nWhichDataAxis", s.nWhichDataAxis)("nValueLabelOn", s.nValueLabelOn)(
                                "nHatchMode", s.nHatchMode)
                                .Str();
    return AddSeries("KVR_AddLineSeriesI", region,
                     Args({Num(ctrlId), Num(region), List(values), List(columns), rec}));
}

int32_t CallLogSink::AddGridlessSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                        std::span<const int32_t> colors, const tKVR_GRIDLESSSERIES& s) {
    const std::string rec = Fields()("nStyle", s.nStyle)("nPieAlignment", s.nPieAlignment)(
                                "nExplodemode", s.nExplodemode)("nIsLucent", s.nIsLucent)(
                                "nValueLabelOn", s.nValueLabelOn)("nHatchMode", s.nHatchMode)(
                                "nStartAngle", s.nStartAngle)
                                .Str();
    return AddSeries("KVR_AddGridlessSeriesI", region,
                     Args({Num(ctrlId), Num(region), List(values), List(colors), rec}));
}

int32_t CallLogSink::AddXYSeriesI(int32_t ctrlId, int32_t region, std::span<const double> x,
                                  std::span<const double> y, const tKVR_XYSERIES& s) {
    const std::string rec = Fields()("nColor", s.nColor)("nStyle", s.nStyle)("nLineStyle", s.nLineStyle)(
                                "nSeriesSymbol", s.nSeriesSymbol)("nWhichXAxis", s.nWhichXAxis)(
                                "nWhichYAxis", s.nWhichYAxis)("nValueLabelOn", s.nValueLabelOn)
                                .Str();
    return AddSeries("KVR_AddXYSeriesI", region, Args({Num(ctrlId), Num(region), List(x), List(y), rec}));
}

int32_t CallLogSink::AddVolumeBarSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                        std::span<const int32_t> columns, int32_t color, int32_t whichAxis) {
    return AddSeries("KVR_AddVolumeBarSeries", region,
                     Args({Num(ctrlId), Num(region), List(values), List(columns), Num(color), Num(whichAxis)}));
}

int32_t CallLogSink::AddHighLowSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                      std::span<const int32_t> columns, int32_t style, int32_t whichAxis,
                                      int32_t reserved1, int32_t reserved2) {
    return AddSeries("KVR_AddHighLowSeries", region,
                     Args({Num(ctrlId), Num(region), List(values), List(columns), Num(style), Num(whichAxis),
                           Num(reserved1), Num(reserved2)}));
}

int32_t CallLogSink::SetSeriesDataFile(int32_t ctrlId, int32_t region, int32_t series, const char* file,
                                       const char* lines, const char* fields, const char* separator,
                                       int32_t which) {
    return Log("KVR_SetSeriesDataFile", Args({Num(ctrlId), Num(region), Num(series), Quote(file), Quote(lines),
                                              Quote(fields), Quote(separator), Num(which)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COBox(int32_t ctrlId, int32_t number, int32_t left, int32_t top, int32_t width,
                           int32_t height, int32_t style, int32_t backColor, int32_t lineColor,
                           int32_t transparency) {
    return Log("KVR_COBox", Args({Num(ctrlId), Num(number), Num(left), Num(top), Num(width), Num(height),
                                  Num(style), Num(backColor), Num(lineColor), Num(transparency)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COCircle(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t width,
                              int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency) {
    return Log("KVR_COCircle", Args({Num(ctrlId), Num(number), Num(centerX), Num(centerY), Num(width), Num(style),
                                     Num(backColor), Num(lineColor), Num(transparency)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COLine(int32_t ctrlId, int32_t number, std::span<const int32_t> x, std::span<const int32_t> y,
                            int32_t style, int32_t lineColor, int32_t lineType, int32_t penSize, int32_t startCap,
                            int32_t endCap) {
    return Log("KVR_COLine", Args({Num(ctrlId), Num(number), List(x), List(y), Num(style), Num(lineColor),
                                   Num(lineType), Num(penSize), Num(startCap), Num(endCap)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COText(int32_t ctrlId, int32_t number, const char* text, int32_t left, int32_t top,
                            int32_t width, int32_t height, int32_t style, int32_t backColor, int32_t lineColor,
                            int32_t transparency, int32_t lineAlign, int32_t textColor, const char* properties) {
    return Log("KVR_COText", Args({Num(ctrlId), Num(number), Quote(text), Num(left), Num(top), Num(width),
                                   Num(height), Num(style), Num(backColor), Num(lineColor), Num(transparency),
                                   Num(lineAlign), Num(textColor), Quote(properties)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COImage(int32_t ctrlId, int32_t number, const char* file, int32_t left, int32_t top,
                             int32_t width, int32_t height) {
    return Log("KVR_COImage",
               Args({Num(ctrlId), Num(number), Quote(file), Num(left), Num(top), Num(width), Num(height)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COPolygon(int32_t ctrlId, int32_t number, std::span<const int32_t> x,
                               std::span<const int32_t> y, int32_t backColor, int32_t lineColor, int32_t lineType,
                               int32_t transparency) {
    return Log("KVR_COPolygon", Args({Num(ctrlId), Num(number), List(x), List(y), Num(backColor), Num(lineColor),
                                      Num(lineType), Num(transparency)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::COSymbol(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t style,
                              int32_t color) {
    return Log("KVR_COSymbol",
               Args({Num(ctrlId), Num(number), Num(centerX), Num(centerY), Num(style), Num(color)}))
               ? KVR_ERR_BADARG
               : KVR_OK;
}

int32_t CallLogSink::SetHelpingGrid(int32_t ctrlId, int32_t size, int32_t color) {
    return Log("KVR_SetHelpingGrid", Args({Num(ctrlId), Num(size), Num(color)})) ? KVR_ERR_BADARG : KVR_OK;
}

std::vector<double> CallLogSink::Split2Double(const char* text) {
    Log("KVR_SPLIT2DOUBLE", Quote(text));
    std::vector<double> values;
    for (std::string_view item : Items(text)) values.push_back(ValueOf(item));
    return values;
}

std::vector<int32_t> CallLogSink::Split2Long(const char* text) {
    Log("KVR_SPLIT2LONG", Quote(text));
    std::vector<int32_t> values;
    for (std::string_view item : Items(text)) values.push_back(ToInt32(ValueOf(item)));
    return values;
}

}  // namespace kvr
