#include "gallery_build.h"

#include <algorithm>
#include <cmath>

namespace kelvra::gallery {

std::string Words(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            out += ' ';
        } else if (text.compare(i, 2, "3d") == 0 && (i + 2 == text.size() || text[i + 2] == '_')) {
            out += "3D";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* LegendPositionName(int pos) {
    switch (pos) {
    case KVR_LEGEND_TOP: return "top";
    case KVR_LEGEND_LEFT: return "left";
    case KVR_LEGEND_RIGHT: return "right";
    case KVR_LEGEND_BOTTOM: return "bottom";
    case KVR_LEGEND_UL: return "upper left";
    case KVR_LEGEND_UR: return "upper right";
    case KVR_LEGEND_LL: return "lower left";
    case KVR_LEGEND_LR: return "lower right";
    case KVR_LEGEND_ONVLABELS: return "on the value labels";
    case KVR_LEGEND_CUSTOM_TOP: return "custom top";
    case KVR_LEGEND_CUSTOM_LEFT: return "custom left";
    case KVR_LEGEND_CUSTOM_RIGHT: return "custom right";
    case KVR_LEGEND_CUSTOM_BOTTOM: return "custom bottom";
    case KVR_LEGEND_CUSTOM_UL: return "custom upper left";
    case KVR_LEGEND_CUSTOM_UR: return "custom upper right";
    case KVR_LEGEND_CUSTOM_LL: return "custom lower left";
    case KVR_LEGEND_CUSTOM_LR: return "custom lower right";
    case KVR_LEGEND_CUSTOM_CENTER: return "custom centre";
    case KVR_LEGEND_CUSTOM_CR: return "custom centre right";
    case KVR_LEGEND_CUSTOM_CL: return "custom centre left";
    default: return "none";
    }
}

const char* LegendStyleName(int style) {
    switch (style) {
    case KVR_LEGENDNORECT: return "no border";
    case KVR_LEGENDRECT: return "rectangle";
    case KVR_LEGENDRECTSHADOW: return "rectangle with shadow";
    case KVR_LEGENDROUNDRECT: return "rounded rectangle";
    case KVR_LEGENDROUNDRECTSHADOW: return "rounded rectangle with shadow";
    default: return "default";
    }
}

const char* SymbolName(int symbol) {
    static const char* const names[] = {"none",       "round",       "diamond",    "square",     "star",
                                        "arrow down", "arrow up",    "point",      "circle",     "rectangle",
                                        "cross",      "small round", "small diamond", "small square", "small star",
                                        "small arrow down", "small arrow up", "small point", "small circle",
                                        "small rectangle", "small cross", "bullet", "small bullet"};
    return symbol >= 0 && symbol <= KVR_SYMBOL_BULLET_SMALL ? names[symbol] : "none";
}

const char* BoxStyleName(int style) {
    static const char* const names[] = {"none",         "flat",          "rounded edge",     "rhombus",
                                        "gradient H",   "gradient V",    "3D",               "flat, shadow",
                                        "grad. H, shadow", "grad. V, shadow", "3D, shadow"};
    return style >= KVR_BOX_NONE && style <= KVR_BOX_3D_SHADOW ? names[style] : "none";
}

const std::vector<double> kA = {32, 45, 28, 51, 60, 48};
const std::vector<double> kB = {21, 30, 35, 40, 38, 44};
const std::vector<double> kC = {12, 18, 22, 15, 25, 30};
const char* const kMonths = "Jan*Feb*Mar*Apr*May*Jun";
const std::vector<double> kShares = {35, 25, 22, 18, 12};
const char* const kShareNames = "Rent*Food*Travel*Fun*Other";

std::vector<double> Floating() { return {10, 20, 15, 25, 30, 15, 5, 30, 20, 20, 35, 10}; }

// Open, high, low, close of a made-up share price.
std::vector<double> Prices(int n) {
    std::vector<double> v;
    double p = 50;
    for (int i = 0; i < n; ++i) {
        double o = p, c = p + std::sin(i * 1.7) * 4 + (i % 3 - 1) * 1.5;
        v.insert(v.end(), {o, std::max(o, c) + 2 + (i % 4), std::min(o, c) - 2 - (i % 3), c});
        p = c;
    }
    return v;
}

std::vector<double> Range(int n, double from, double step) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(from + step * i);
    return v;
}

std::vector<double> Wave(const std::vector<double>& x, double amp, double phase) {
    std::vector<double> v;
    for (double t : x) v.push_back(amp * std::exp(-t / 12) * std::sin(t * 0.9 + phase));
    return v;
}

namespace {

int OppositeDataAxis(int align) {
    switch (align) {
    case KVR_DATAAXISLEFT: return KVR_DATAAXISRIGHT;
    case KVR_DATAAXISRIGHT: return KVR_DATAAXISLEFT;
    case KVR_DATAAXISTOP: return KVR_DATAAXISBOTTOM;
    default: return KVR_DATAAXISTOP;
    }
}

}  // namespace

void Base(const Opt& o) {
    tKVR_CHART c{};
    c.nWidth = o.width, c.nHeight = o.height, c.nBackColor = o.back, c.nCtrlStyle = o.ctrlStyle;
    Copy(c.sFontName, "Tahoma");
    Copy(c.sBgImage, o.bgImage);
    lib::CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5, r.nShowBorder = o.border;
    Copy(r.sFooter, o.footer);
    lib::AddRegionI(kId, &r);
    if (!o.title.empty()) {
        tKVR_CAPTION cap{};
        cap.nFontSize = 11, cap.nIsBold = 1, cap.nBackColor = o.captionBack, cap.nTextColor = o.captionText;
        Copy(cap.sText, Words(o.title));
        lib::AddCaptionI(kId, 1, &cap);
    }
    tKVR_GRID g{};
    g.nGridBackColor = o.gridBack, g.nAsGradient = o.gradient, g.nBicolor = o.bicolor;
    g.nLeft = o.gridRect[0], g.nTop = o.gridRect[1], g.nWidth = o.gridRect[2], g.nHeight = o.gridRect[3];
    lib::AddGridI(kId, 1, &g);
    tKVR_DATAAXIS d{};
    d.nAlignment = o.dataAlign, d.nMinValue = o.dataMin, d.nMaxValue = o.dataMax;
    d.nDecimalDigits = o.dataDecimals, d.nLabelAlignment = o.dataLabelAlign, d.nLineStyle = o.dataLineStyle;
    Copy(d.sText, o.dataTitle);
    Copy(d.sUnit, o.unit);
    Copy(d.sLabels, o.dataLabels);
    lib::AddDataAxisI(kId, 1, &d);
    if (o.second) {
        tKVR_DATAAXIS d2{};
        d2.nAlignment = OppositeDataAxis(o.dataAlign);
        Copy(d2.sText, "Second axis");
        lib::AddDataAxisI(kId, 1, &d2);
    }
    tKVR_LABELAXIS l{};
    l.nCount = o.labelCount, l.nTickCount = o.labelTicks, l.nAlignment = o.labelAlign;
    l.nTextAlignment = o.labelText, l.nLineStyle = o.labelLineStyle;
    Copy(l.sText, o.labelTitle);
    lib::AddLabelAxisI(kId, 1, o.labels, &l);
    if (o.legendAlign != KVR_LEGEND_NONE) {
        tKVR_LEGEND lg{};
        lg.nLegendAlign = o.legendAlign, lg.nLegendStyle = o.legendStyle;
        lib::AddLegendI(kId, 1, o.legend, &lg);
    }
}

void Plain(const std::string& title, const char* legend, int legendAlign) {
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    Copy(c.sFontName, "Tahoma");
    lib::CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    lib::AddRegionI(kId, &r);
    tKVR_CAPTION cap{};
    cap.nFontSize = 11, cap.nIsBold = 1;
    Copy(cap.sText, Words(title));
    lib::AddCaptionI(kId, 1, &cap);
    if (legend) {
        tKVR_LEGEND lg{};
        lg.nLegendAlign = legendAlign, lg.nLegendStyle = KVR_LEGENDRECT;
        lib::AddLegendI(kId, 1, legend, &lg);
    }
}

void XYBase(const std::string& title, const char* legend, bool secondPair, int xAlign, int yAlign) {
    Plain(title, legend, KVR_LEGEND_BOTTOM);
    tKVR_GRID g{};
    lib::AddGridI(kId, 1, &g);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = xAlign, y.nAlignment = yAlign;
    x.nDecimalDigits = 1, y.nDecimalDigits = 1;
    Copy(x.sText, "Time"), Copy(x.sUnit, "s"), Copy(y.sText, "Amplitude");
    lib::AddXAxisI(kId, 1, &x);
    lib::AddYAxisI(kId, 1, &y);
    if (secondPair) {
        tKVR_XYAXIS x2{}, y2{};
        x2.nAlignment = xAlign == KVR_XAXISBOTTOM ? KVR_XAXISTOP : KVR_XAXISBOTTOM;
        y2.nAlignment = yAlign == KVR_YAXISLEFT ? KVR_YAXISRIGHT : KVR_YAXISLEFT;
        Copy(x2.sText, "Distance"), Copy(x2.sUnit, "m"), Copy(y2.sText, "Load\r\n(kilonewton)"), Copy(y2.sUnit, "kN");
        lib::AddXAxisI(kId, 1, &x2);
        lib::AddYAxisI(kId, 1, &y2);
    }
}

tKVR_BARSERIES Bar(int type, int style) {
    tKVR_BARSERIES b{};
    b.nType = type, b.nStyle = style, b.nWhichDataAxis = 1, b.nPointsPerColumn = 1;
    return b;
}

tKVR_LINESERIES Line(int type, int style, int lineStyle, int symbol) {
    tKVR_LINESERIES l{};
    l.nType = type, l.nStyle = style, l.nLineStyle = lineStyle, l.nSeriesSymbol = symbol, l.nWhichDataAxis = 1;
    return l;
}

tKVR_GRIDLESSSERIES Pie(int style, int align, int labels) {
    tKVR_GRIDLESSSERIES g{};
    g.nStyle = style, g.nPieAlignment = align, g.nValueLabelOn = labels;
    return g;
}

tKVR_XYSERIES XY(int style, int lineStyle, int symbol, int xAxis, int yAxis) {
    tKVR_XYSERIES s{};
    s.nStyle = style, s.nLineStyle = lineStyle, s.nSeriesSymbol = symbol, s.nWhichXAxis = xAxis, s.nWhichYAxis = yAxis;
    return s;
}

void AddBar(const std::vector<double>& v, tKVR_BARSERIES b) {
    lib::AddBarSeriesI(kId, 1, v.data(), int32_t(v.size()), &b);
}

void AddLine(const std::vector<double>& v, tKVR_LINESERIES l) {
    lib::AddLineSeriesI(kId, 1, v.data(), int32_t(v.size()), nullptr, 0, &l);
}

void AddPie(const std::vector<double>& v, tKVR_GRIDLESSSERIES g, const std::vector<int32_t>& colors) {
    lib::AddGridlessSeriesI(kId, 1, v.data(), int32_t(v.size()), colors.empty() ? nullptr : colors.data(),
                            int32_t(colors.size()), &g);
}

void AddXY(const std::vector<double>& x, const std::vector<double>& y, tKVR_XYSERIES s) {
    lib::AddXYSeriesI(kId, 1, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()), &s);
}

void ThreeBars(int type, int style, bool horizontal) {
    for (const auto* v : {&kA, &kB, &kC}) {
        tKVR_BARSERIES b = Bar(type, style);
        b.nIsHorizontal = horizontal;
        AddBar(*v, b);
    }
}

void ThreeLines(int type, int style, int lineStyle, int symbol) {
    for (const auto* v : {&kA, &kB, &kC}) AddLine(*v, Line(type, style, lineStyle, symbol));
}

}  // namespace kelvra::gallery
