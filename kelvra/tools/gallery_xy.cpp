// XY series: styles, representations, every symbol, automatic and fixed scales,
// both axes pairs, gaps.
#include <cmath>
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

constexpr Named kStyles[] = {
    {KVR_XY_LINE, "solid"},
    {KVR_XY_LINE_DOT, "dot"},
    {KVR_XY_LINE_DASH, "dash"},
    {KVR_XY_LINE_DASHDOT, "dashdot"},
    {KVR_XY_LINE_DASHDOTDOT, "dashdotdot"},
    {KVR_XY_CABLE, "cable"},
    {KVR_XY_SYMBOL, "symbol"},
};
constexpr Named kRepresentations[] = {
    {KVR_LSTYLE_LINE, "line"}, {KVR_LSTYLE_SPLINE, "spline"}, {KVR_LSTYLE_STAIR, "stair"}};

// A fixed scale on both axes and a missing point in the middle of the line.
void FixedScaleWithGap() {
    const std::vector<double> xs = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5};
    const std::vector<double> ys = {0, 1, 1.5, 1, std::nan(""), -1, -1.5, -1, 0, 0.5, 1};
    Plain("Fixed scale 0..5 / -2..2, a missing point breaks the line", "With gap", KVR_LEGEND_BOTTOM);
    tKVR_GRID g{};
    lib::AddGridI(kId, 1, &g);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = KVR_XAXISBOTTOM, x.nMinValue = 0, x.nMaxValue = 5, x.nTickCount = 6;
    y.nAlignment = KVR_YAXISLEFT, y.nMinValue = -2, y.nMaxValue = 2, y.nTickCount = 5, y.nDecimalDigits = 1;
    lib::AddXAxisI(kId, 1, &x);
    lib::AddYAxisI(kId, 1, &y);
    AddXY(xs, ys, XY(KVR_XY_LINE, KVR_LSTYLE_LINE, KVR_SYMBOL_BULLET));
}

}  // namespace

void AddXYEntries(Entries& e) {
    for (Named s : kStyles)
        e.push_back({"xy_style_" + std::to_string(s.value) + "_" + s.name, [s](const std::string&) {
                         XYBase(std::string("XY style ") + s.name, "First*Second");
                         std::vector<double> x = Range(21, 0, 0.5);
                         AddXY(x, Wave(x, 1, 0), XY(s.value));
                         AddXY(x, Wave(x, 0.6, 1.5), XY(s.value, KVR_LSTYLE_LINE, KVR_SYMBOL_SQUARE));
                     }});
    for (Named r : kRepresentations)
        e.push_back({"xy_linestyle_" + std::to_string(r.value) + "_" + r.name, [r](const std::string&) {
                         XYBase(std::string("XY drawn as ") + r.name, "Samples");
                         std::vector<double> x = {0, 1.5, 2.5, 4, 6, 7, 8.5, 10};
                         AddXY(x, Wave(x, 1, 0.3), XY(KVR_XY_LINE, r.value, KVR_SYMBOL_BULLET));
                     }});
    e.push_back({"xy_symbols_all", [](const std::string&) {
                     XYBase("Every symbol, 1 to 22", nullptr);
                     for (int sym = KVR_SYMBOL_ROUND; sym <= KVR_SYMBOL_BULLET_SMALL; ++sym) {
                         std::vector<double> x = Range(6, 1, 1.6), y(6, double(sym));
                         AddXY(x, y, XY(KVR_XY_SYMBOL, KVR_LSTYLE_LINE, sym));
                     }
                 }});
    e.push_back({"xy_value_labels_auto_scale", [](const std::string&) {
                     XYBase("Automatic scales from the data, value labels", "Measured");
                     std::vector<double> x = {-40, -25, -10, 5, 20, 35}, y = {-1250, -300, 420, 980, 310, -560};
                     tKVR_XYSERIES s = XY(KVR_XY_LINE, KVR_LSTYLE_LINE, KVR_SYMBOL_ROUND);
                     s.nValueLabelOn = KVR_VLABEL_DEFAULT;
                     AddXY(x, y, s);
                 }});
    e.push_back({"xy_axes_top_right", [](const std::string&) {
                     XYBase("X axis on top, Y axis on the right", "Wave", false, KVR_XAXISTOP, KVR_YAXISRIGHT);
                     std::vector<double> x = Range(21, 0, 0.5);
                     AddXY(x, Wave(x, 1, 0),
                           XY(KVR_XY_LINE, KVR_LSTYLE_SPLINE, KVR_SYMBOL_BULLET_SMALL, KVR_XAXISTOP, KVR_YAXISRIGHT));
                 }});
    e.push_back({"xy_two_axis_pairs", [](const std::string&) {
                     XYBase("Two X/Y axes pairs", "Wave (pair 1)*Load (pair 2)", true);
                     std::vector<double> x = Range(21, 0, 0.5);
                     AddXY(x, Wave(x, 1, 0), XY(KVR_XY_CABLE));
                     AddXY({100, 300, 500, 700, 900}, {12, 18, 24, 30, 36},
                           XY(KVR_XY_SYMBOL, KVR_LSTYLE_LINE, KVR_SYMBOL_SQUARE, KVR_XAXISTOP, KVR_YAXISRIGHT));
                 }});
    e.push_back({"xy_fixed_scale_gaps", [](const std::string&) { FixedScaleWithGap(); }});
}

}  // namespace kelvra::gallery
