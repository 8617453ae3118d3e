// kvr gallery DIR: renders one PNG per chart type and style through the
// library's C interface, so that they can all be looked at together.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kvr_commands.h"
#include "kelvra.h"

namespace {

constexpr int kId = 7001;

const std::vector<double> kA = {32, 45, 28, 51, 60, 48};
const std::vector<double> kB = {21, 30, 35, 40, 38, 44};
const std::vector<double> kC = {12, 18, 22, 15, 25, 30};
const char* kMonths = "Jan*Feb*Mar*Apr*May*Jun";

template <size_t N>
void Copy(char (&dst)[N], const std::string& s) {
    std::snprintf(dst, N, "%s", s.c_str());
}

struct Opt {
    std::string title;
    int width = 600, height = 450;
    int back = 0, ctrlStyle = 0;
    std::string bgImage;
    int dataAlign = 1, labelAlign = 8, labelText = 0, labelCount = 1, labelTicks = 6;
    const char* labels = kMonths;
    std::string dataTitle, labelTitle, unit, dataLabels;
    int dataDecimals = 0, dataLabelAlign = 0, dataLineStyle = 0, labelLineStyle = 0;
    double dataMin = 0, dataMax = 0;
    bool second = false;
    int legendAlign = 3, legendStyle = 2;
    const char* legend = "North*South*West";
    int gridBack = 0, gradient = 0, bicolor = 0;
    int gridRect[4] = {0, 0, 0, 0};
    bool border = false;
    std::string footer;
    int captionBack = 0, captionText = 0;
};

// Chart, region, caption, grid, axes and legend of a typical chart.
void Base(const Opt& o) {
    tKVR_CHART c{};
    c.nWidth = o.width, c.nHeight = o.height, c.nBackColor = o.back, c.nCtrlStyle = o.ctrlStyle;
    Copy(c.sFontName, "Tahoma");
    Copy(c.sBgImage, o.bgImage);
    KVR_CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5, r.nShowBorder = o.border;
    Copy(r.sFooter, o.footer);
    KVR_AddRegionI(kId, &r);
    if (!o.title.empty()) {
        tKVR_CAPTION cap{};
        cap.nFontSize = 11, cap.nIsBold = 1, cap.nBackColor = o.captionBack, cap.nTextColor = o.captionText;
        Copy(cap.sText, o.title);
        KVR_AddCaptionI(kId, 1, &cap);
    }
    tKVR_GRID g{};
    g.nGridBackColor = o.gridBack, g.nAsGradient = o.gradient, g.nBicolor = o.bicolor;
    g.nLeft = o.gridRect[0], g.nTop = o.gridRect[1], g.nWidth = o.gridRect[2], g.nHeight = o.gridRect[3];
    KVR_AddGridI(kId, 1, &g);
    tKVR_DATAAXIS d{};
    d.nAlignment = o.dataAlign, d.nMinValue = o.dataMin, d.nMaxValue = o.dataMax, d.nFontsize = 8;
    d.nDecimalDigits = o.dataDecimals, d.nLabelAlignment = o.dataLabelAlign, d.nLineStyle = o.dataLineStyle;
    Copy(d.sText, o.dataTitle);
    Copy(d.sUnit, o.unit);
    Copy(d.sLabels, o.dataLabels);
    KVR_AddDataAxisI(kId, 1, &d);
    if (o.second) {
        tKVR_DATAAXIS d2{};
        d2.nAlignment = o.dataAlign == 1 ? 2 : o.dataAlign == 2 ? 1 : o.dataAlign == 3 ? 4 : 3;
        Copy(d2.sText, "Second axis");
        KVR_AddDataAxisI(kId, 1, &d2);
    }
    tKVR_LABELAXIS l{};
    l.nCount = o.labelCount, l.nTickCount = o.labelTicks, l.nAlignment = o.labelAlign, l.nFontsize = 8;
    l.nTextAlignment = o.labelText, l.nLineStyle = o.labelLineStyle;
    Copy(l.sText, o.labelTitle);
    KVR_AddLabelAxisI(kId, 1, o.labels, &l);
    if (o.legendAlign != -1) {
        tKVR_LEGEND lg{};
        lg.nLegendAlign = o.legendAlign, lg.nLegendStyle = o.legendStyle, lg.nLegendFontSize = 8;
        KVR_AddLegendI(kId, 1, o.legend, &lg);
    }
}

tKVR_BARSERIES Bar(int type, int style = 1) {
    tKVR_BARSERIES b{};
    b.nType = type, b.nStyle = style, b.nWhichDataAxis = 1, b.nPointsPerColumn = 1;
    return b;
}

tKVR_LINESERIES Line(int type, int style = 21, int lineStyle = 1, int symbol = 0) {
    tKVR_LINESERIES l{};
    l.nType = type, l.nStyle = style, l.nLineStyle = lineStyle, l.nSeriesSymbol = symbol, l.nWhichDataAxis = 1;
    return l;
}

void AddBar(const std::vector<double>& v, tKVR_BARSERIES b) {
    KVR_AddBarSeriesI(kId, 1, v.data(), int32_t(v.size()), &b);
}
void AddLine(const std::vector<double>& v, tKVR_LINESERIES l) {
    KVR_AddLineSeriesI(kId, 1, v.data(), int32_t(v.size()), nullptr, 0, &l);
}
void ThreeBars(int type, int style, bool horizontal = false) {
    for (const auto* v : {&kA, &kB, &kC}) {
        tKVR_BARSERIES b = Bar(type, style);
        b.nIsHorizontal = horizontal;
        AddBar(*v, b);
    }
}
void ThreeLines(int type, int style, int lineStyle = 1, int symbol = 0) {
    for (const auto* v : {&kA, &kB, &kC}) AddLine(*v, Line(type, style, lineStyle, symbol));
}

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

struct Entry {
    std::string name;
    std::function<void()> build;
};

// A chart with one region, a caption and a legend, but no grid or axes:
// for pies, pyramids and custom objects.
void Plain(const std::string& title, const char* legend = nullptr, int legendAlign = 3, int width = 600,
           int height = 450) {
    tKVR_CHART c{};
    c.nWidth = width, c.nHeight = height;
    Copy(c.sFontName, "Tahoma");
    KVR_CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    KVR_AddRegionI(kId, &r);
    tKVR_CAPTION cap{};
    cap.nFontSize = 11, cap.nIsBold = 1;
    Copy(cap.sText, title);
    KVR_AddCaptionI(kId, 1, &cap);
    if (legend) {
        tKVR_LEGEND lg{};
        lg.nLegendAlign = legendAlign, lg.nLegendStyle = 2, lg.nLegendFontSize = 8;
        KVR_AddLegendI(kId, 1, legend, &lg);
    }
}

const std::vector<double> kShares = {35, 25, 22, 18, 12};
const char* kShareNames = "Rent*Food*Travel*Fun*Other";

tKVR_GRIDLESSSERIES Pie(int style, int align = 1, int labels = 1) {
    tKVR_GRIDLESSSERIES g{};
    g.nStyle = style, g.nPieAlignment = align, g.nValueLabelOn = labels;
    return g;
}

void AddPie(const std::vector<double>& v, tKVR_GRIDLESSSERIES g, const std::vector<int32_t>& colors = {}) {
    KVR_AddGridlessSeriesI(kId, 1, v.data(), int32_t(v.size()), colors.empty() ? nullptr : colors.data(),
                           int32_t(colors.size()), &g);
}

// An XY chart: grid and the first X/Y axes pair, optionally a second pair.
void XYBase(const std::string& title, const char* legend, bool secondPair = false, int xAlign = 12, int yAlign = 9) {
    Plain(title, legend, 4);
    tKVR_GRID g{};
    KVR_AddGridI(kId, 1, &g);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = xAlign, y.nAlignment = yAlign;
    x.nDecimalDigits = 1, y.nDecimalDigits = 1;
    Copy(x.sText, "Time"), Copy(x.sUnit, "s"), Copy(y.sText, "Amplitude");
    KVR_AddXAxisI(kId, 1, &x);
    KVR_AddYAxisI(kId, 1, &y);
    if (secondPair) {
        tKVR_XYAXIS x2{}, y2{};
        x2.nAlignment = xAlign == 12 ? 11 : 12, y2.nAlignment = yAlign == 9 ? 10 : 9;
        Copy(x2.sText, "Distance"), Copy(x2.sUnit, "m"), Copy(y2.sText, "Load\r\n(kilonewton)"), Copy(y2.sUnit, "kN");
        KVR_AddXAxisI(kId, 1, &x2);
        KVR_AddYAxisI(kId, 1, &y2);
    }
}

tKVR_XYSERIES XY(int style, int lineStyle = 1, int symbol = 0, int xAxis = 12, int yAxis = 9) {
    tKVR_XYSERIES s{};
    s.nStyle = style, s.nLineStyle = lineStyle, s.nSeriesSymbol = symbol, s.nWhichXAxis = xAxis, s.nWhichYAxis = yAxis;
    return s;
}

void AddXY(const std::vector<double>& x, const std::vector<double>& y, tKVR_XYSERIES s) {
    KVR_AddXYSeriesI(kId, 1, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()), &s);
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

void Line2(int number, std::vector<int32_t> xs, std::vector<int32_t> ys, int style, int32_t color, int type, int pen,
           int start, int end) {
    KVR_COLine(kId, number, xs.data(), ys.data(), int32_t(xs.size()), style, color, type, pen, start, end);
}

std::vector<Entry> Entries(const std::string& dir) {
    std::vector<Entry> e;
    // Chart as a whole.
    e.push_back({"chart_defaults", [] {
                     Opt o;
                     o.title = "All defaults";
                     Base(o);
                     ThreeBars(2, 1);
                 }});
    static const char* const ctrlNames[] = {"flat", "flat_shadow", "3d_wide", "3d_small", "image", "image_tiled"};
    for (int s = 0; s <= 5; ++s) {
        e.push_back({"ctrl_" + std::to_string(s) + "_" + ctrlNames[s], [s, dir] {
                         Opt o;
                         o.title = std::string("Control style ") + ctrlNames[s];
                         o.ctrlStyle = s;
                         o.back = s >= 4 ? 0 : int32_t(0xFFE8EEF4);
                         if (s >= 4) o.bgImage = dir + "/_background.png";
                         o.gridBack = s >= 4 ? int32_t(0xC0FFFFFF) : 0;
                         Base(o);
                         ThreeBars(2, 1);
                     }});
    }
    e.push_back({"region_border_footer", [] {
                     Opt o;
                     o.title = "Region with border and footer";
                     o.border = true;
                     o.footer = "Source: made-up figures, 2024";
                     o.captionBack = int32_t(0xFF1F4E79), o.captionText = int32_t(0xFFFFFFFF);
                     Base(o);
                     ThreeBars(2, 2);
                 }});
    e.push_back({"regions_three", [] {
                     tKVR_CHART c{};
                     c.nWidth = 600, c.nHeight = 450;
                     KVR_CreateChartI(nullptr, kId, &c);
                     int rects[3][4] = {{5, 5, 290, 215}, {305, 5, -5, 215}, {5, 230, -5, -5}};
                     for (int i = 0; i < 3; ++i) {
                         tKVR_REGION r{};
                         r.nLeft = rects[i][0], r.nTop = rects[i][1], r.nWidth = rects[i][2], r.nHeight = rects[i][3];
                         r.nShowBorder = 1;
                         KVR_AddRegionI(kId, &r);
                         tKVR_CAPTION cap{};
                         cap.nFontSize = 9, cap.nIsBold = 1;
                         std::snprintf(cap.sText, sizeof cap.sText, "Region %d", i + 1);
                         KVR_AddCaptionI(kId, i + 1, &cap);
                         tKVR_GRID g{};
                         KVR_AddGridI(kId, i + 1, &g);
                         tKVR_DATAAXIS d{};
                         d.nAlignment = 1;
                         KVR_AddDataAxisI(kId, i + 1, &d);
                         tKVR_LABELAXIS l{};
                         l.nTickCount = 6, l.nAlignment = 8;
                         KVR_AddLabelAxisI(kId, i + 1, kMonths, &l);
                         if (i == 0) {
                             tKVR_BARSERIES b = Bar(1, 1);
                             KVR_AddBarSeriesI(kId, 1, kA.data(), 6, &b);
                         } else if (i == 1) {
                             tKVR_LINESERIES ls = Line(22, 26);
                             KVR_AddLineSeriesI(kId, 2, kB.data(), 6, nullptr, 0, &ls);
                         } else {
                             for (const auto* v : {&kA, &kB, &kC}) {
                                 tKVR_LINESERIES ls = Line(21, 21, 2, 21);
                                 KVR_AddLineSeriesI(kId, 3, v->data(), 6, nullptr, 0, &ls);
                             }
                         }
                     }
                 }});
    // Grid.
    e.push_back({"grid_gradient", [] {
                     Opt o;
                     o.title = "Grid with gradient";
                     o.gradient = 1;
                     o.gridBack = int32_t(0xFFE6F0FA);
                     Base(o);
                     ThreeLines(21, 21, 1, 21);
                 }});
    for (int b = 1; b <= 3; ++b)
        e.push_back({"grid_bicolor_" + std::to_string(b), [b] {
                         Opt o;
                         o.title = "Bichromatic grid, mode " + std::to_string(b);
                         o.bicolor = b;
                         Base(o);
                         ThreeLines(21, 21);
                     }});
    e.push_back({"grid_fixed_rect", [] {
                     Opt o;
                     o.title = "Grid at 80, 60, -40, -60";
                     o.gridRect[0] = 80, o.gridRect[1] = 60, o.gridRect[2] = -40, o.gridRect[3] = -60;
                     Base(o);
                     ThreeBars(2, 1);
                 }});
    // Data axis.
    static const char* const sides[] = {"", "left", "right", "top", "bottom"};
    for (int a = 1; a <= 4; ++a)
        e.push_back({std::string("axis_data_") + sides[a], [a] {
                         Opt o;
                         o.title = std::string("Data axis ") + sides[a];
                         o.dataAlign = a;
                         o.labelAlign = a <= 2 ? 8 : 5;
                         o.dataTitle = "Sales in thousands";
                         o.labelTitle = "Month";
                         Base(o);
                         ThreeBars(2, 1, a >= 3);
                     }});
    e.push_back({"axis_second", [] {
                     Opt o;
                     o.title = "Second data axis";
                     o.second = true;
                     o.dataTitle = "Units";
                     o.legend = "Units*Revenue";
                     Base(o);
                     AddBar(kA, Bar(1, 1));
                     tKVR_LINESERIES l = Line(21, 21, 1, 21);
                     l.nWhichDataAxis = 2;
                     std::vector<double> rev = {1200, 1850, 990, 2400, 2650, 2100};
                     AddLine(rev, l);
                 }});
    e.push_back({"axis_string_labels", [] {
                     Opt o;
                     o.title = "String labels on the data axis";
                     o.dataMin = 0, o.dataMax = 4;
                     o.dataLabels = "none*low*medium*high*top";
                     o.legend = "Rating";
                     Base(o);
                     AddLine({1, 3, 2, 4, 3, 2}, Line(21, 21, 3, 3));
                 }});
    e.push_back({"axis_unit_decimals", [] {
                     Opt o;
                     o.title = "Unit and two decimals, fixed 0..1.5";
                     o.dataMin = 0, o.dataMax = 1.5, o.unit = " %", o.dataDecimals = 2;
                     Base(o);
                     AddLine({0.2, 0.75, 1.1, 0.95, 1.3, 0.6}, Line(22, 26));
                 }});
    static const char* const lineNames[] = {"solid", "dash", "dot", "dashdot"};
    for (int s = 0; s <= 3; ++s)
        e.push_back({std::string("axis_linestyle_") + lineNames[s], [s] {
                         Opt o;
                         o.title = std::string("Axis line style ") + lineNames[s];
                         o.dataLineStyle = s, o.labelLineStyle = s;
                         Base(o);
                         ThreeLines(21, 21);
                     }});
    e.push_back({"axis_linestyle_none", [] {
                     Opt o;
                     o.title = "Axis line style none";
                     o.dataLineStyle = 6, o.labelLineStyle = 6;
                     Base(o);
                     ThreeLines(21, 21);
                 }});
    for (int la : {1, 2})
        e.push_back({"axis_data_labelalign_" + std::to_string(la), [la] {
                         Opt o;
                         o.title = la == 1 ? "Data labels left aligned" : "Data labels right aligned";
                         o.dataLabelAlign = la, o.unit = " units";
                         Base(o);
                         ThreeBars(2, 1);
                     }});
    for (int la : {3, 4})
        e.push_back({"axis_data_bottom_labels_" + std::string(la == 3 ? "downward" : "upward"), [la] {
                         Opt o;
                         o.title = la == 3 ? "Bottom data axis, labels downward" : "Bottom data axis, labels upward";
                         o.dataAlign = 4, o.labelAlign = 5, o.dataLabelAlign = la, o.unit = " kg";
                         Base(o);
                         ThreeBars(2, 1, true);
                     }});
    // Label axis.
    static const char* const textAligns[] = {"center", "left", "right", "downward", "upward"};
    for (int t = 0; t <= 4; ++t)
        e.push_back({std::string("axis_label_text_") + textAligns[t], [t] {
                         Opt o;
                         o.title = std::string("Label text ") + textAligns[t];
                         o.labelText = t;
                         o.labels = "January*February*March*April*May*June";
                         Base(o);
                         ThreeBars(2, 1);
                     }});
    e.push_back({"axis_label_second", [] {
                     Opt o;
                     o.title = "Second label axis";
                     o.labelCount = 2;
                     o.labelTitle = "Month";
                     Base(o);
                     ThreeBars(2, 1);
                 }});
    e.push_back({"axis_label_many", [] {
                     Opt o;
                     o.title = "Thirty labels thinned out";
                     o.labelTicks = 30;
                     o.labels = "d01*d02*d03*d04*d05*d06*d07*d08*d09*d10*d11*d12*d13*d14*d15*d16*d17*d18*d19*d20*"
                                "d21*d22*d23*d24*d25*d26*d27*d28*d29*d30";
                     o.legendAlign = -1;
                     Base(o);
                     std::vector<double> v;
                     for (int i = 0; i < 30; ++i) v.push_back(40 + 20 * std::sin(i / 4.0));
                     AddLine(v, Line(22, 26));
                 }});
    // Legend positions and styles.
    int positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int p : positions)
        e.push_back({"legend_pos_" + std::to_string(p), [p] {
                         Opt o;
                         o.title = "Legend position " + std::to_string(p);
                         o.legendAlign = p;
                         Base(o);
                         ThreeLines(21, 21, 1, 21);
                     }});
    for (int s = 1; s <= 5; ++s)
        e.push_back({"legend_style_" + std::to_string(s), [s] {
                         Opt o;
                         o.title = "Legend style " + std::to_string(s);
                         o.legendStyle = s;
                         o.legendAlign = 16;
                         Base(o);
                         ThreeBars(2, 1);
                     }});
    e.push_back({"legend_colors_bold", [] {
                     Opt o;
                     o.title = "Legend with colours, size 10, bold";
                     Base(o);
                     tKVR_LEGEND lg{};
                     lg.nLegendAlign = 4, lg.nLegendStyle = 5, lg.nLegendBackColor = int32_t(0xFFFFF8DC);
                     lg.nLegendTextColor = int32_t(0xFF8B0000), lg.nLegendFontSize = 10, lg.nLegendIsBold = 1;
                     KVR_AddLegendI(kId, 1, "North*South*West", &lg);
                     ThreeBars(2, 1);
                 }});
    // Bars: every type both ways, every style.
    static const char* const barTypes[] = {"", "single", "grouped", "stacked", "stacked100", "floating", "floating_grouped"};
    for (int t = 1; t <= 6; ++t)
        for (int h = 0; h <= 1; ++h)
            e.push_back({std::string("bar_type_") + std::to_string(t) + "_" + barTypes[t] + (h ? "_horizontal" : ""),
                         [t, h] {
                             Opt o;
                             o.title = std::string("Bar ") + barTypes[t] + (h ? ", horizontal" : ", vertical");
                             o.dataAlign = h ? 4 : 1;
                             o.labelAlign = h ? 5 : 8;
                             if (t == 1) o.legend = "North";
                             Base(o);
                             int n = t == 1 || t == 5 ? 1 : 3;
                             for (int k = 0; k < n; ++k) {
                                 tKVR_BARSERIES b = Bar(t, 1);
                                 b.nIsHorizontal = h;
                                 b.nValueLabelOn = t == 4 ? 1 : 0;
                                 if (t >= 5) {
                                     std::vector<double> f = Floating();
                                     for (size_t i = 0; i < f.size(); i += 2) f[i] += k * 8;
                                     AddBar(f, b);
                                 } else {
                                     AddBar(k == 0 ? kA : k == 1 ? kB : kC, b);
                                 }
                             }
                         }});
    static const char* const barStyles[] = {"", "flat", "gradient1", "gradient2", "hover", "column_flat",
                               "3d", "3d_gradient", "column_3d", "column_3d_gradient"};
    for (int s = 1; s <= 9; ++s)
        e.push_back({std::string("bar_style_") + std::to_string(s) + "_" + barStyles[s], [s] {
                         Opt o;
                         o.title = std::string("Bar style ") + barStyles[s];
                         Base(o);
                         ThreeBars(2, s);
                     }});
    e.push_back({"bar_style_3d_stacked", [] {
                     Opt o;
                     o.title = "Stacked 3D bars";
                     Base(o);
                     ThreeBars(3, 6);
                 }});
    e.push_back({"bar_multicolor", [] {
                     Opt o;
                     o.title = "A different colour per bar";
                     o.legend = kMonths;
                     Base(o);
                     tKVR_BARSERIES b = Bar(1, 2);
                     b.nColor = -2;
                     AddBar(kA, b);
                 }});
    e.push_back({"bar_lucent", [] {
                     Opt o;
                     o.title = "Transparent bars over bands";
                     o.bicolor = 1;
                     Base(o);
                     for (const auto* v : {&kA, &kB, &kC}) {
                         tKVR_BARSERIES b = Bar(2, 1);
                         b.nIsLucent = 1;
                         AddBar(*v, b);
                     }
                 }});
    e.push_back({"bar_hatch", [] {
                     Opt o;
                     o.title = "Hatch brushes";
                     Base(o);
                     for (const auto* v : {&kA, &kB, &kC}) {
                         tKVR_BARSERIES b = Bar(2, 1);
                         b.nHatchMode = 1;
                         AddBar(*v, b);
                     }
                 }});
    e.push_back({"bar_points_per_column", [] {
                     Opt o;
                     o.title = "Two points per column";
                     o.labels = "Q1*Q2*Q3";
                     o.labelTicks = 3;
                     o.legend = "Sales";
                     Base(o);
                     tKVR_BARSERIES b = Bar(1, 1);
                     b.nPointsPerColumn = 2;
                     AddBar(kA, b);
                 }});
    e.push_back({"bar_second_axis", [] {
                     Opt o;
                     o.title = "Bars on two data axes";
                     o.second = true;
                     o.legend = "Units*Revenue";
                     Base(o);
                     AddBar(kA, Bar(2, 1));
                     tKVR_BARSERIES b = Bar(2, 1);
                     b.nWhichDataAxis = 2;
                     std::vector<double> rev = {1200, 1850, 990, 2400, 2650, 2100};
                     AddBar(rev, b);
                 }});
    e.push_back({"bar_negative", [] {
                     Opt o;
                     o.title = "Negative values";
                     o.legend = "Profit*Loss";
                     Base(o);
                     AddBar({12, -8, 15, -3, 20, 7}, Bar(2, 1));
                     AddBar({-5, 10, -12, 8, -2, 4}, Bar(2, 1));
                 }});
    struct VL {
        int type, mode;
        const char* name;
    };
    for (VL v : {VL{2, 1, "default"}, VL{2, 11, "default_nozero"}, VL{3, 5, "percent"}, VL{3, 1, "stacked_default"},
                 VL{4, 1, "stacked100_default"}, VL{4, 6, "absolute"}, VL{4, 16, "absolute_nozero"},
                 VL{3, 7, "twin"}, VL{4, 17, "twin_nozero"}})
        e.push_back({std::string("bar_vlabel_") + std::to_string(v.mode) + "_" + v.name, [v] {
                         Opt o;
                         o.title = std::string("Value labels: ") + v.name;
                         Base(o);
                         for (const auto* d : {&kA, &kB, &kC}) {
                             tKVR_BARSERIES b = Bar(v.type, 1);
                             b.nValueLabelOn = v.mode;
                             std::vector<double> vals = *d;
                             vals[2] = d == &kB ? 0 : vals[2];
                             AddBar(vals, b);
                         }
                     }});
    // Lines and areas.
    static const char* const lineTypes[] = {"line", "area", "indexed_line", "indexed_area", "stacked_area", "stacked100_area",
                               "stacked_line", "stacked100_line"};
    for (int t = 21; t <= 28; ++t)
        e.push_back({"line_type_" + std::to_string(t) + "_" + lineTypes[t - 21], [t] {
                         Opt o;
                         o.title = std::string("Type ") + lineTypes[t - 21];
                         Base(o);
                         bool area = t == 22 || t == 24 || t == 25 || t == 26;
                         ThreeLines(t, area ? 25 : 21, 1, area ? 0 : 21);
                     }});
    struct LS {
        int style;
        const char* name;
    };
    for (LS s : {LS{21, "flat"}, LS{19, "dot"}, LS{18, "dash"}, LS{17, "dashdot"}, LS{16, "dashdotdot"},
                 LS{15, "fastline"}, LS{22, "cable"}, LS{34, "cable_shadow"}, LS{33, "flat_shadow"}, LS{23, "3d"},
                 LS{24, "3d_gradient"}, LS{35, "symbols_only"}})
        e.push_back({"line_style_" + std::to_string(s.style) + "_" + s.name, [s] {
                         Opt o;
                         o.title = std::string("Line style ") + s.name;
                         Base(o);
                         ThreeLines(21, s.style);
                     }});
    for (LS s : {LS{25, "flat"}, LS{26, "gradient_v"}, LS{27, "gradient_h"}, LS{28, "gradient_c"}, LS{29, "3d"},
                 LS{30, "3d_gradient_v"}, LS{31, "3d_gradient_h"}, LS{32, "3d_gradient_c"}})
        e.push_back({"area_style_" + std::to_string(s.style) + "_" + s.name, [s] {
                         Opt o;
                         o.title = std::string("Area style ") + s.name;
                         o.legend = "North";
                         Base(o);
                         AddLine(kA, Line(22, s.style));
                     }});
    e.push_back({"area_hatch_lucent", [] {
                     Opt o;
                     o.title = "Transparent areas and a hatched one";
                     Base(o);
                     tKVR_LINESERIES l = Line(22, 25);
                     l.nIsLucent = 1;
                     AddLine(kA, l);
                     AddLine(kB, l);
                     l.nHatchMode = 1;
                     AddLine(kC, l);
                 }});
    static const char* const reps[] = {"", "line", "spline", "stair", "line_area", "spline_area", "stair_area"};
    for (int r = 1; r <= 6; ++r)
        e.push_back({std::string("line_repr_") + std::to_string(r) + "_" + reps[r], [r] {
                         Opt o;
                         o.title = std::string("Drawn as ") + reps[r];
                         Base(o);
                         ThreeLines(21, 21, r, 0);
                     }});
    e.push_back({"line_value_labels", [] {
                     Opt o;
                     o.title = "Line with value labels";
                     o.legend = "North";
                     Base(o);
                     tKVR_LINESERIES l = Line(21, 21, 1, 8);
                     l.nValueLabelOn = 1;
                     AddLine(kA, l);
                 }});
    for (int s = 1; s <= 22; ++s)
        e.push_back({"symbol_" + std::to_string(s), [s] {
                         Opt o;
                         o.title = "Symbol " + std::to_string(s);
                         o.legend = "North*South";
                         Base(o);
                         AddLine(kA, Line(21, 21, 1, s));
                         AddLine(kC, Line(21, 35, 1, s));
                     }});
    e.push_back({"line_points_equal", [] {
                     Opt o;
                     o.title = "24 points spread over 6 columns";
                     o.legend = "Hourly";
                     Base(o);
                     std::vector<double> v;
                     for (int i = 0; i < 24; ++i) v.push_back(30 + 15 * std::sin(i / 3.0));
                     AddLine(v, Line(21, 21, 1, 17));
                 }});
    e.push_back({"line_1000_points", [] {
                     Opt o;
                     o.title = "Three series of 1,000 points";
                     o.labels = "0*100*200*300*400*500*600*700*800*900";
                     o.labelTicks = 10;
                     Base(o);
                     for (int k = 0; k < 3; ++k) {
                         std::vector<double> v;
                         for (int i = 0; i < 1000; ++i)
                             v.push_back(50 + 25 * std::sin(i / (40.0 + 15 * k)) + 6 * std::sin(i * 0.7 + k));
                         AddLine(v, Line(21, k == 2 ? 22 : 21));
                     }
                 }});
    e.push_back({"line_points_unequal", [] {
                     Opt o;
                     o.title = "Points per column 1, 2, 3, 4, 2, 1";
                     o.legend = "Readings";
                     Base(o);
                     std::vector<double> v;
                     for (int i = 0; i < 13; ++i) v.push_back(20 + i * 2 + (i % 3) * 5);
                     std::vector<int32_t> cols = {1, 2, 3, 4, 2, 1};
                     tKVR_LINESERIES l = Line(21, 21, 1, 3);
                     KVR_AddLineSeriesI(kId, 1, v.data(), int32_t(v.size()), cols.data(), 6, &l);
                 }});
    // Volume and high-low.
    for (int st = 1; st <= 2; ++st)
        e.push_back({st == 1 ? "highlow_ohlc" : "highlow_candlestick", [st] {
                         Opt o;
                         o.title = st == 1 ? "Open-High-Low-Close" : "Candlestick";
                         o.labels = "W1*W2*W3*W4*W5";
                         o.labelTicks = 5;
                         o.legend = "Share";
                         Base(o);
                         std::vector<double> p = Prices(20);
                         KVR_AddHighLowSeries(kId, 1, p.data(), int32_t(p.size()), nullptr, 0, st, 1, 0, 0);
                     }});
    e.push_back({"volume_bars", [] {
                     Opt o;
                     o.title = "Volume bars";
                     o.labels = "W1*W2*W3*W4*W5";
                     o.labelTicks = 5;
                     o.legend = "Volume";
                     Base(o);
                     std::vector<double> v;
                     for (int i = 0; i < 20; ++i) v.push_back(1000 + 600 * std::fabs(std::sin(i * 0.9)));
                     KVR_AddVolumeBarSeries(kId, 1, v.data(), int32_t(v.size()), nullptr, 0, 0, 1);
                 }});
    e.push_back({"stock_two_regions", [] {
                     tKVR_CHART c{};
                     c.nWidth = 600, c.nHeight = 450;
                     KVR_CreateChartI(nullptr, kId, &c);
                     int rects[2][4] = {{5, 5, -5, 300}, {5, 300, -5, -5}};
                     for (int i = 0; i < 2; ++i) {
                         tKVR_REGION r{};
                         r.nLeft = rects[i][0], r.nTop = rects[i][1], r.nWidth = rects[i][2], r.nHeight = rects[i][3];
                         KVR_AddRegionI(kId, &r);
                         if (i == 0) {
                             tKVR_CAPTION cap{};
                             cap.nFontSize = 11, cap.nIsBold = 1;
                             std::snprintf(cap.sText, sizeof cap.sText, "Share price and volume");
                             KVR_AddCaptionI(kId, 1, &cap);
                         }
                         tKVR_GRID g{};
                         g.nBicolor = 2;
                         KVR_AddGridI(kId, i + 1, &g);
                         tKVR_DATAAXIS d{};
                         d.nAlignment = 2, d.nDecimalDigits = 0;
                         KVR_AddDataAxisI(kId, i + 1, &d);
                         tKVR_LABELAXIS l{};
                         l.nTickCount = 5, l.nAlignment = 8;
                         KVR_AddLabelAxisI(kId, i + 1, "W1*W2*W3*W4*W5", &l);
                     }
                     std::vector<double> p = Prices(20);
                     KVR_AddHighLowSeries(kId, 1, p.data(), int32_t(p.size()), nullptr, 0, 2, 1, 0, 0);
                     std::vector<double> v;
                     for (int i = 0; i < 20; ++i) v.push_back(1000 + 600 * std::fabs(std::sin(i * 0.9)));
                     KVR_AddVolumeBarSeries(kId, 2, v.data(), int32_t(v.size()), nullptr, 0, int32_t(0xFF7F8C99), 1);
                 }});
    // Pies, donuts and pyramids.
    static const char* const pieStyles[] = {"pie_flat", "pie_gradient", "pie_3d", "pie_3d_gradient", "donut_flat",
                                            "donut_gradient", "donut_3d", "donut_3d_gradient", "pyramid",
                                            "pyramid_triangular"};
    for (int st = 51; st <= 60; ++st)
        e.push_back({"gridless_style_" + std::to_string(st) + "_" + pieStyles[st - 51], [st] {
                         Plain(std::string("Style ") + pieStyles[st - 51], kShareNames);
                         AddPie(kShares, Pie(st));
                     }});
    static const char* const aligns[] = {"", "full", "half_top", "half_right", "half_bottom", "half_left"};
    for (int a = 2; a <= 5; ++a)
        for (int st : {51, 54, 57})
            e.push_back({"gridless_align_" + std::to_string(a) + "_" + aligns[a] + "_" + std::to_string(st), [a, st] {
                             Plain(std::string("Alignment ") + aligns[a] + ", style " + std::to_string(st),
                                   kShareNames);
                             AddPie(kShares, Pie(st, a, 6));
                         }});
    struct Ex {
        int mode;
        const char* name;
    };
    for (Ex x : {Ex{0, "none"}, Ex{-1, "smallest"}, Ex{-2, "biggest"}, Ex{3, "slice_3"}})
        for (int st : {51, 53})
            e.push_back({"gridless_explode_" + std::string(x.name) + "_" + std::to_string(st), [x, st] {
                             Plain(std::string("Explode ") + x.name, kShareNames);
                             tKVR_GRIDLESSSERIES g = Pie(st);
                             g.nExplodemode = x.mode;
                             AddPie(kShares, g);
                         }});
    for (int angle : {0, 90, 200})
        e.push_back({"gridless_start_angle_" + std::to_string(angle), [angle] {
                         Plain("Start angle " + std::to_string(angle), kShareNames);
                         tKVR_GRIDLESSSERIES g = Pie(55);
                         g.nStartAngle = angle;
                         AddPie(kShares, g);
                     }});
    e.push_back({"gridless_colors_lucent_hatch", [] {
                     Plain("Own colours (0 = palette), transparent, hatched", kShareNames);
                     tKVR_GRIDLESSSERIES g = Pie(51, 1, 7);
                     g.nIsLucent = 1, g.nHatchMode = 1;
                     AddPie(kShares, g, {int32_t(0xFF1F4E79), 0, int32_t(0xFFDC143C), 0, int32_t(0xFF2E8B57)});
                 }});
    e.push_back({"gridless_two_pies", [] {
                     Plain("Two series side by side", kShareNames, 4);
                     AddPie(kShares, Pie(52));
                     AddPie({10, 20, 30, 25, 15}, Pie(56));
                 }});
    struct PieLabel {
        int mode;
        const char* name;
    };
    for (PieLabel v : {PieLabel{0, "none"}, PieLabel{1, "default"}, PieLabel{5, "percent"}, PieLabel{6, "absolute"},
                       PieLabel{7, "twin"}, PieLabel{8, "legend_only"}, PieLabel{11, "default_nozero"},
                       PieLabel{16, "absolute_nozero"}, PieLabel{17, "twin_nozero"}})
        e.push_back({"gridless_vlabel_" + std::to_string(v.mode) + "_" + v.name, [v] {
                         Plain(std::string("Value labels ") + v.name + " (one value is 0)", kShareNames);
                         AddPie({35, 25, 0, 18, 12}, Pie(51, 1, v.mode));
                     }});
    for (int st : {51, 57, 59, 60})
        e.push_back({"gridless_legend_on_labels_" + std::to_string(st), [st] {
                         Plain("Legend on the value labels", kShareNames, 9);
                         AddPie(kShares, Pie(st, 1, 7));
                     }});
    // XY series.
    static const char* const xyStyles[] = {"dashdotdot", "dashdot", "dash", "dot", "solid", "symbol", "", "cable"};
    for (int st : {70, 69, 68, 67, 66, 73, 71})
        e.push_back({"xy_style_" + std::to_string(st) + "_" + xyStyles[st - 66], [st] {
                         XYBase(std::string("XY style ") + xyStyles[st - 66], "First*Second");
                         std::vector<double> x = Range(21, 0, 0.5);
                         AddXY(x, Wave(x, 1, 0), XY(st));
                         AddXY(x, Wave(x, 0.6, 1.5), XY(st, 1, 3));
                     }});
    static const char* const xyLines[] = {"", "line", "spline", "stair"};
    for (int ls = 1; ls <= 3; ++ls)
        e.push_back({"xy_linestyle_" + std::to_string(ls) + "_" + xyLines[ls], [ls] {
                         XYBase(std::string("XY drawn as ") + xyLines[ls], "Samples");
                         std::vector<double> x = {0, 1.5, 2.5, 4, 6, 7, 8.5, 10};
                         AddXY(x, Wave(x, 1, 0.3), XY(70, ls, 21));
                     }});
    e.push_back({"xy_symbols_all", [] {
                     XYBase("Every symbol, 1 to 22", nullptr);
                     for (int sym = 1; sym <= 22; ++sym) {
                         std::vector<double> x = Range(6, 1, 1.6), y(6, double(sym));
                         AddXY(x, y, XY(71, 1, sym));
                     }
                 }});
    e.push_back({"xy_value_labels_auto_scale", [] {
                     XYBase("Automatic scales from the data, value labels", "Measured");
                     std::vector<double> x = {-40, -25, -10, 5, 20, 35}, y = {-1250, -300, 420, 980, 310, -560};
                     tKVR_XYSERIES s = XY(70, 1, 1);
                     s.nValueLabelOn = 1;
                     AddXY(x, y, s);
                 }});
    e.push_back({"xy_axes_top_right", [] {
                     XYBase("X axis on top, Y axis on the right", "Wave", false, 11, 10);
                     std::vector<double> x = Range(21, 0, 0.5);
                     AddXY(x, Wave(x, 1, 0), XY(70, 2, 22, 11, 10));
                 }});
    e.push_back({"xy_two_axis_pairs", [] {
                     XYBase("Two X/Y axes pairs", "Wave (pair 1)*Load (pair 2)", true);
                     std::vector<double> x = Range(21, 0, 0.5);
                     AddXY(x, Wave(x, 1, 0), XY(73));
                     AddXY({100, 300, 500, 700, 900}, {12, 18, 24, 30, 36}, XY(71, 1, 3, 11, 10));
                 }});
    e.push_back({"xy_fixed_scale_gaps", [] {
                     std::vector<double> xs = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5};
                     std::vector<double> ys = {0, 1, 1.5, 1, std::nan(""), -1, -1.5, -1, 0, 0.5, 1};
                     Plain("Fixed scale 0..5 / -2..2, a missing point breaks the line", "With gap", 4);
                     tKVR_GRID g{};
                     KVR_AddGridI(kId, 1, &g);
                     tKVR_XYAXIS x{}, y{};
                     x.nAlignment = 12, x.nMinValue = 0, x.nMaxValue = 5, x.nTickCount = 6;
                     y.nAlignment = 9, y.nMinValue = -2, y.nMaxValue = 2, y.nTickCount = 5, y.nDecimalDigits = 1;
                     KVR_AddXAxisI(kId, 1, &x);
                     KVR_AddYAxisI(kId, 1, &y);
                     AddXY(xs, ys, XY(70, 1, 21));
                 }});
    // Custom objects.
    e.push_back({"object_text", [] {
                     Plain("Text objects", nullptr);
                     int n = 1;
                     for (int st = 0; st <= 10; ++st) {
                         int col = st % 4, row = st / 4;
                         std::string text = "Box style " + std::to_string(st);
                         KVR_COText(kId, n++, text.c_str(), 20 + col * 145, 50 + row * 60, 130, 40, st,
                                    int32_t(0xFFFFF8DC), int32_t(0xFF8B4513), 0, 0, int32_t(0xFF1F2933), "09C");
                     }
                     KVR_COText(kId, n++, "Left aligned\r\nsecond line", 20, 240, 160, 50, 1, 0, 0, 0, 0, 0, "10L");
                     KVR_COText(kId, n++, "Right, bold\r\nsecond line", 200, 240, 160, 50, 1, 0, 0, 0, 0,
                                int32_t(0xFF8B0000), "10BR");
                     KVR_COText(kId, n++, "Sized by its text", 380, 240, 0, 0, 7, int32_t(0xFFE0FFFF), 0, 0, 0, 0,
                                "12B");
                     KVR_COText(kId, n++, "Upward", 40, 310, 40, 120, 1, 0, 0, 0, 1, 0, "11BC");
                     KVR_COText(kId, n++, "Downward", 100, 310, 40, 120, 1, 0, 0, 0, 3, 0, "11BC");
                     KVR_COBox(kId, n++, 170, 320, 380, 100, 5, int32_t(0xFF4682B4), 0, 0);
                     KVR_COText(kId, n++, "Transparency 120 over a box", 200, 350, 320, 40, 1, int32_t(0xFFFFFFFF),
                                0, 120, 0, int32_t(0xFF000000), "12BC");
                 }});
    e.push_back({"object_box_styles", [] {
                     Plain("Box styles 1 to 10, and transparency", nullptr);
                     for (int st = 1; st <= 10; ++st) {
                         int col = (st - 1) % 5, row = (st - 1) / 5;
                         KVR_COBox(kId, st, 25 + col * 115, 60 + row * 120, 90, 80, st, int32_t(0xFF6495ED),
                                   int32_t(0xFF1F4E79), 0);
                     }
                     KVR_COBox(kId, 11, 60, 310, 300, 100, 1, int32_t(0xFFDC143C), 0, 0);
                     KVR_COBox(kId, 12, 200, 340, 300, 90, 2, int32_t(0xFF2E8B57), 0, 110);
                 }});
    e.push_back({"object_circles_symbols", [] {
                     Plain("Circles (flat, bullet, transparent) and every symbol", nullptr);
                     KVR_COCircle(kId, 1, 90, 120, 100, 1, int32_t(0xFFFFA500), int32_t(0xFF8B4513), 0);
                     KVR_COCircle(kId, 2, 230, 120, 100, 2, int32_t(0xFF4169E1), int32_t(0xFF00008B), 0);
                     KVR_COCircle(kId, 3, 300, 140, 100, 1, int32_t(0xFF2E8B57), 0, 120);
                     for (int sym = 1; sym <= 22; ++sym) {
                         int col = (sym - 1) % 11, row = (sym - 1) / 11;
                         KVR_COSymbol(kId, 10 + sym, 50 + col * 50, 270 + row * 60, sym,
                                      int32_t(sym % 2 ? 0xFFDC143C : 0xFF1F4E79));
                         std::string t = std::to_string(sym);
                         KVR_COText(kId, 40 + sym, t.c_str(), 40 + col * 50, 282 + row * 60, 20, 16, 0, 0, 0, 0, 0, 0,
                                    "07C");
                     }
                 }});
    e.push_back({"object_lines", [] {
                     Plain("Lines: dash styles, pen sizes 1-5, spline, every anchor", nullptr);
                     int styles[] = {21, 19, 18, 17, 16};
                     for (int i = 0; i < 5; ++i)
                         Line2(i + 1, {30, 250}, {60 + i * 30, 60 + i * 30}, styles[i], int32_t(0xFF1F4E79), 0, i + 1,
                               0, 0);
                     for (int cap = 0; cap <= 4; ++cap)
                         Line2(10 + cap, {310, 560}, {60 + cap * 30, 60 + cap * 30}, 21, int32_t(0xFF8B0000), 0, 2,
                               cap, cap);
                     Line2(20, {40, 140, 240, 340, 440, 540}, {360, 240, 380, 250, 390, 260}, 21, int32_t(0xFF2E8B57),
                           1, 3, 2, 3);
                     Line2(21, {40, 140, 240, 340, 440, 540}, {410, 290, 430, 300, 440, 310}, 18, int32_t(0xFFFF8C00),
                           0, 2, 1, 4);
                 }});
    e.push_back({"object_polygons_images", [dir] {
                     Plain("Polygons (line, spline, transparent) and images", nullptr);
                     KVR_COPolygon(kId, 1, std::vector<int32_t>{40, 200, 170, 60}.data(),
                                   std::vector<int32_t>{60, 80, 200, 180}.data(), 4, int32_t(0xFF9ACD32),
                                   int32_t(0xFF556B2F), 0, 0);
                     KVR_COPolygon(kId, 2, std::vector<int32_t>{250, 400, 370, 270}.data(),
                                   std::vector<int32_t>{60, 80, 200, 180}.data(), 4, int32_t(0xFFBA55D3),
                                   int32_t(0xFF4B0082), 1, 0);
                     KVR_COPolygon(kId, 3, std::vector<int32_t>{330, 560, 480}.data(),
                                   std::vector<int32_t>{120, 140, 240}.data(), 3, int32_t(0xFF1E90FF), 0, 0, 120);
                     std::string bg = dir + "/_background.png";
                     KVR_COImage(kId, 4, bg.c_str(), 40, 260, 0, 0);
                     KVR_COImage(kId, 5, bg.c_str(), 120, 260, 150, 150);
                     KVR_COImage(kId, 6, bg.c_str(), 300, 260, 96, 0);
                     KVR_COImage(kId, 7, (dir + "/no_such_image.png").c_str(), 420, 260, 100, 100);
                     KVR_COText(kId, 8, "natural, 150x150, width 96; a missing file draws nothing", 40, 420, 520, 20,
                                0, 0, 0, 0, 0, 0, "08L");
                 }});
    e.push_back({"object_helping_grid", [] {
                     Opt o;
                     o.title = "Helping grid of 25 pixels above the chart";
                     Base(o);
                     ThreeBars(2, 1);
                     KVR_COText(kId, 1, "An object at 100, 100", 100, 100, 175, 50, 7, int32_t(0xFFFFFACD), 0, 0, 0,
                                0, "10BC");
                     KVR_SetHelpingGrid(kId, 25, int32_t(0x804682B4));
                 }});
    return e;
}

// A small tile for the image control styles, drawn by the library itself.
void MakeBackground(const std::string& path) {
    tKVR_CHART c{};
    c.nWidth = 48, c.nHeight = 48, c.nBackColor = int32_t(0xFFDCE8F5);
    KVR_CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nWidth = 48, r.nHeight = 48;
    KVR_AddRegionI(kId, &r);
    tKVR_GRID g{};
    g.nGridBackColor = int32_t(0xFFC5D9EE), g.nAsGradient = 1, g.nLeft = 4, g.nTop = 4, g.nWidth = 40, g.nHeight = 40;
    KVR_AddGridI(kId, 1, &g);
    KVR_Draw2File(kId, path.c_str(), 0, 0, 0);
}

}  // namespace

int CmdGallery(int argc, char** argv) {
    if (argc < 1 || !argv[0] || !*argv[0]) {
        std::fprintf(stderr, "usage: kvr gallery DIR\n");
        return 2;
    }
    std::string dir = argv[0];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    MakeBackground(dir + "/_background.png");
    int failed = 0, count = 0;
    for (const Entry& entry : Entries(dir)) {
        entry.build();
        std::string file = dir + "/" + entry.name + ".png";
        int32_t rc = KVR_Draw2File(kId, file.c_str(), 0, 0, 0);
        if (rc != KVR_OK) {
            std::fprintf(stderr, "kvr: %s: error %d\n", file.c_str(), int(rc));
            ++failed;
        }
        ++count;
    }
    KVR_DeleteChart(kId);
    std::printf("%d pictures in %s\n", count - failed, dir.c_str());
    return failed ? 1 : 0;
}
