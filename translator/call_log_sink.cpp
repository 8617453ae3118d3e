#include "call_log_sink.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <type_traits>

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

// A list passed as pointer and count: "[1, 2.5], 2".
template <typename T>
std::string List(const T* values, int32_t count) {
    std::string out = "[";
    for (int32_t i = 0; values && i < count; ++i) {
        if (i) out += ", ";
        out += Num(values[i]);
    }
    out += "], " + std::to_string(count);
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


// One argument as the log writes it; records with every field.
std::string Arg(int32_t v) { return Num(v); }
std::string Arg(double v) { return Num(v); }
std::string Arg(const char* text) { return Quote(text); }
std::string Arg(void* p) { return Pointer(p); }
std::string Arg(tKVR_INFO* p) { return Pointer(p); }

std::string Arg(const tKVR_CHART* c) {
    if (!c) return "null";
    return Fields()("nTop", c->nTop)("nLeft", c->nLeft)("nWidth", c->nWidth)("nHeight", c->nHeight)(
               "nBackColor", c->nBackColor)("nCtrlStyle", c->nCtrlStyle)("nReserved", c->nReserved)(
               "sBgImage", Quote(c->sBgImage))("sFontName", Quote(c->sFontName))("nToolTipWidth", c->nToolTipWidth)(
               "nBitmapBKColor", c->nBitmapBKColor)
        .Str();
}

std::string Arg(const tKVR_CHARTVB* c) {
    if (!c) return "null";
    return Fields()("nTop", c->nTop)("nLeft", c->nLeft)("nWidth", c->nWidth)("nHeight", c->nHeight)(
               "nBackColor", c->nBackColor)("nCtrlStyle", c->nCtrlStyle)("nReserved", c->nReserved)(
               "sBgImage", Quote(c->sBgImage))("sFontName", Quote(c->sFontName))("nToolTipWidth", c->nToolTipWidth)(
               "nBitmapBKColor", c->nBitmapBKColor)
        .Str();
}

std::string Arg(const tKVR_REGION* r) {
    if (!r) return "null";
    return Fields()("nTop", r->nTop)("nLeft", r->nLeft)("nWidth", r->nWidth)("nHeight", r->nHeight)(
               "sFooter", Quote(r->sFooter))("nShowBorder", r->nShowBorder)
        .Str();
}

std::string Arg(const tKVR_CAPTION* c) {
    if (!c) return "null";
    return Fields()("nBackColor", c->nBackColor)("nTextColor", c->nTextColor)("nFontSize", c->nFontSize)(
               "nIsBold", c->nIsBold)("sText", Quote(c->sText))
        .Str();
}

std::string Arg(const tKVR_GRID* g) {
    if (!g) return "null";
    return Fields()("nGridBackColor", g->nGridBackColor)("nAsGradient", g->nAsGradient)("nBicolor", g->nBicolor)(
               "nLeft", g->nLeft)("nTop", g->nTop)("nWidth", g->nWidth)("nHeight", g->nHeight)
        .Str();
}

std::string Arg(const tKVR_DATAAXIS* a) { return a ? Axis(*a) : "null"; }

std::string Arg(const tKVR_LABELAXIS* a) {
    if (!a) return "null";
    return Fields()("nCount", a->nCount)("nTickCount", a->nTickCount)("nAlignment", a->nAlignment)(
               "nFontsize", a->nFontsize)("nTextColor", a->nTextColor)("nTextAlignment", a->nTextAlignment)(
               "nLineColor", a->nLineColor)("nLineStyle", a->nLineStyle)("sText", Quote(a->sText))
        .Str();
}

std::string Arg(const tKVR_LEGEND* l) {
    if (!l) return "null";
    return Fields()("nLegendAlign", l->nLegendAlign)("nLegendBackColor", l->nLegendBackColor)(
               "nLegendStyle", l->nLegendStyle)("nLegendTextColor", l->nLegendTextColor)(
               "nLegendFontSize", l->nLegendFontSize)("nLegendIsBold", l->nLegendIsBold)
        .Str();
}

std::string Arg(const tKVR_BARSERIES* s) {
    if (!s) return "null";
    return Fields()("nType", s->nType)("nStyle", s->nStyle)("nIsLucent", s->nIsLucent)("nColor", s->nColor)(
               "nIsHorizontal", s->nIsHorizontal)("nWhichDataAxis", s->nWhichDataAxis)(
               "nValueLabelOn", s->nValueLabelOn)("nPointsPerColumn", s->nPointsPerColumn)(
               "nHatchMode", s->nHatchMode)
        .Str();
}

std::string Arg(const tKVR_LINESERIES* s) {
    if (!s) return "null";
    return Fields()("nType", s->nType)("nStyle", s->nStyle)("nLineStyle", s->nLineStyle)("nIsLucent", s->nIsLucent)(
               "nColor", s->nColor)("nSeriesSymbol", s->nSeriesSymbol)("nWhichDataAxis", s->nWhichDataAxis)(
               "nValueLabelOn", s->nValueLabelOn)("nHatchMode", s->nHatchMode)
        .Str();
}

std::string Arg(const tKVR_GRIDLESSSERIES* s) {
    if (!s) return "null";
    return Fields()("nStyle", s->nStyle)("nPieAlignment", s->nPieAlignment)("nExplodemode", s->nExplodemode)(
               "nIsLucent", s->nIsLucent)("nValueLabelOn", s->nValueLabelOn)("nHatchMode", s->nHatchMode)(
               "nStartAngle", s->nStartAngle)
        .Str();
}

std::string Arg(const tKVR_XYSERIES* s) {
    if (!s) return "null";
    return Fields()("nColor", s->nColor)("nStyle", s->nStyle)("nLineStyle", s->nLineStyle)(
               "nSeriesSymbol", s->nSeriesSymbol)("nWhichXAxis", s->nWhichXAxis)("nWhichYAxis", s->nWhichYAxis)(
               "nValueLabelOn", s->nValueLabelOn)
        .Str();
}

template <typename T>
constexpr bool kIsList = std::is_same_v<T, const double*> || std::is_same_v<T, const int32_t*>;

// Whether argument I of the tuple is a list pointer.
template <std::size_t I, typename Tuple>
constexpr bool ListAt() {
    if constexpr (I < std::tuple_size_v<Tuple>)
        return kIsList<std::decay_t<std::tuple_element_t<I, Tuple>>>;
    else
        return false;
}

// The arguments from position I on. A list is a pointer followed by its count; two
// lists followed by one count (the points of lines and polygons) share it.
template <std::size_t I, typename Tuple>
void ArgsFrom(const Tuple& t, std::string& out) {
    if constexpr (I < std::tuple_size_v<Tuple>) {
        auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
        if constexpr (ListAt<I, Tuple>() && ListAt<I + 1, Tuple>()) {
            const int32_t count = std::get<I + 2>(t);
            add(List(std::get<I>(t), count));
            add(List(std::get<I + 1>(t), count));
            ArgsFrom<I + 3>(t, out);
        } else if constexpr (ListAt<I, Tuple>()) {
            add(List(std::get<I>(t), std::get<I + 1>(t)));
            ArgsFrom<I + 2>(t, out);
        } else {
            add(Arg(std::get<I>(t)));
            ArgsFrom<I + 1>(t, out);
        }
    }
}

template <typename... A>
std::string ArgText(const A&... args) {
    std::string out;
    ArgsFrom<0>(std::forward_as_tuple(args...), out);
    return out;
}

// The region number of a call whose second argument is one.
template <typename... A>
int32_t RegionArg(const A&... args) {
    if constexpr (sizeof...(A) >= 2) {
        const auto& second = std::get<1>(std::forward_as_tuple(args...));
        if constexpr (std::is_same_v<std::decay_t<decltype(second)>, int32_t>) return second;
    }
    return 0;
}

// Fills a list array as the library does, with memory that its release call frees.
template <typename Array, typename T>
int32_t FillArray(Array* array, const std::vector<T>& values) {
    if (!array) return KVR_ERR_BADARG;
    array->pData = static_cast<T*>(std::malloc(std::max<std::size_t>(values.size(), 1) * sizeof(T)));
    if (!array->pData) return KVR_ERR_NOMEMORY;
    std::copy(values.begin(), values.end(), array->pData);
    array->nCount = static_cast<int32_t>(values.size());
    array->nCapacity = static_cast<int32_t>(std::max<std::size_t>(values.size(), 1));
    return array->nCount;
}

template <typename Array>
void FreeArray(Array* array) {
    if (!array) return;
    std::free(array->pData);
    *array = Array{nullptr, 0, 0};
}

}  // namespace

std::string CallLogSink::Text() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::size_t CallLogSink::Count(const std::string& name) const {
    const std::string call = name + "(";
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.compare(0, call.size(), call) == 0;
    return n;
}

bool CallLogSink::Log(const char* name, const std::string& args) {
    lines.push_back(std::string(name) + "(" + args + ")");
    if (reject.empty()) return false;
    if (reject.count(name) != 0) return true;
    return reject.count(std::string(name) + "#" + std::to_string(Count(name))) != 0;
}

int32_t CallLogSink::Outcome(const char* name, bool rejected, int32_t region) {
    const std::string_view call(name);
    if (call == "KVR_CreateChartI" || call == "KVR_RESET") {
        seriesPerRegion_.clear();
        return rejected ? KVR_ERR_BADARG : startResult;
    }
    if (rejected) return KVR_ERR_BADARG;
    if (call == "KVR_AddRegionI") {
        seriesPerRegion_.push_back(0);
        return static_cast<int32_t>(seriesPerRegion_.size());
    }
    if (call.starts_with("KVR_Add") && (call.ends_with("Series") || call.ends_with("SeriesI"))) {
        if (region < 1 || static_cast<std::size_t>(region) > seriesPerRegion_.size()) return KVR_ERR_NOREGION;
        return ++seriesPerRegion_[static_cast<std::size_t>(region) - 1];
    }
    return KVR_OK;
}

template <typename R, typename... A>
R CallLogSink::Logged(const char* name, const A&... args) {
    // The list readers log the text they read and hand out real arrays, so the values
    // are the ones a program gets from the library; their releases are not logged.
    if constexpr (sizeof...(A) == 2 && std::is_same_v<std::tuple<std::decay_t<A>...>,
                                                      std::tuple<const char*, KVR_DOUBLEARRAY*>>) {
        const auto& [text, array] = std::forward_as_tuple(args...);
        Log(name, Quote(text));
        std::vector<double> values;
        for (std::string_view item : Items(text)) values.push_back(ValueOf(item));
        return FillArray(array, values);
    } else if constexpr (sizeof...(A) == 2 && std::is_same_v<std::tuple<std::decay_t<A>...>,
                                                             std::tuple<const char*, KVR_LONGARRAY*>>) {
        const auto& [text, array] = std::forward_as_tuple(args...);
        Log(name, Quote(text));
        std::vector<int32_t> values;
        for (std::string_view item : Items(text)) values.push_back(ToInt32(ValueOf(item)));
        return FillArray(array, values);
    } else if constexpr (sizeof...(A) == 1 && (std::is_same_v<std::decay_t<A>, KVR_DOUBLEARRAY*> && ...)) {
        (FreeArray(args), ...);
    } else if constexpr (sizeof...(A) == 1 && (std::is_same_v<std::decay_t<A>, KVR_LONGARRAY*> && ...)) {
        (FreeArray(args), ...);
    } else {
        const bool rejected = Log(name, ArgText(args...));
        if constexpr (std::is_same_v<R, int32_t>) {
            return Outcome(name, rejected, RegionArg(args...));
        } else if constexpr (std::is_same_v<R, double>) {
            return KVR_VERSION_NUMBER / 100.0;
        } else if constexpr (std::is_same_v<R, const char*>) {
            // A text asked for is logged; its words are the library's business.
            return "";
        }
    }
}

// CallLogSink::Logged with the call's name in front of its arguments.
template <typename R>
struct CallLogSink::Logger {
    CallLogSink& sink;
    const char* name;
    template <typename... A>
    R operator()(const A&... args) const {
        return sink.Logged<R>(name, args...);
    }
};

#define KVR_CALL_LOG_METHOD(R, NAME, PARAMS, ARGS) \
    R CallLogSink::NAME PARAMS { return Logger<R>{*this, "KVR_" #NAME} ARGS; }
KVR_CALLS(KVR_CALL_LOG_METHOD)
#undef KVR_CALL_LOG_METHOD

}  // namespace kvr
