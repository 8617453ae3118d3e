// Lines and areas: every type and style, representations, symbols, many points;
// and the stock-market series: high-low and volume bars.
#include <cmath>
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

// These are eight line types. IsArea decides which of them get an area style and which get a line
// style.
constexpr Named kLineTypes[] = {{KVR_LINE, "line"},
                                {KVR_AREA, "area"},
                                {KVR_LINE_INDEXED, "indexed_line"},
                                {KVR_AREA_INDEXED, "indexed_area"},
                                {KVR_AREA_STACKED, "stacked_area"},
                                {KVR_AREA_STACKED100, "stacked100_area"},
                                {KVR_LINE_STACKED, "stacked_line"},
                                {KVR_LINE_STACKED100, "stacked100_line"}};
// These are twelve line styles, each drawn on a KVR_LINE series.
constexpr Named kLineStyles[] = {{KVR_LINE_FLAT, "flat"},
                                 {KVR_LINE_FLAT_DOT, "dot"},
                                 {KVR_LINE_FLAT_DASH, "dash"},
                                 {KVR_LINE_FLAT_DASHDOT, "dashdot"},
                                 {KVR_LINE_FLAT_DASHDOTDOT, "dashdotdot"},
                                 {KVR_LINE_FASTLINE, "fastline"},
                                 {KVR_LINE_CABLE, "cable"},
                                 {KVR_LINE_CABLE_SHADOW, "cable_shadow"},
                                 {KVR_LINE_FLAT_SHADOW, "flat_shadow"},
                                 {KVR_LINE_3D, "3d"},
                                 {KVR_LINE_3D_GRADIENT, "3d_gradient"},
                                 {KVR_LINE_SYMBOLONLY, "symbols_only"}};
// These are eight area styles, each shown on a single KVR_AREA series with a one-name legend.
constexpr Named kAreaStyles[] = {{KVR_AREA_FLAT, "flat"},
                                 {KVR_AREA_FLAT_GRADIENT_V, "gradient_v"},
                                 {KVR_AREA_FLAT_GRADIENT_H, "gradient_h"},
                                 {KVR_AREA_FLAT_GRADIENT_C, "gradient_c"},
                                 {KVR_AREA_3D, "3d"},
                                 {KVR_AREA_3D_GRADIENT_V, "3d_gradient_v"},
                                 {KVR_AREA_3D_GRADIENT_H, "3d_gradient_h"},
                                 {KVR_AREA_3D_GRADIENT_C, "3d_gradient_c"}};
// These are six representations, each passed as the third argument of Line and drawn without
// symbols.
constexpr Named kRepresentations[] = {
    {KVR_LSTYLE_LINE, "line"},           {KVR_LSTYLE_SPLINE, "spline"},
    {KVR_LSTYLE_STAIR, "stair"},         {KVR_LSTYLE_LINE_AREA, "line_area"},
    {KVR_LSTYLE_SPLINE_AREA, "spline_area"}, {KVR_LSTYLE_STAIR_AREA, "stair_area"},
};
// The names here are used directly as the entry names in AddStockEntries.
constexpr Named kHighLowStyles[] = {{KVR_OHLC, "highlow_ohlc"}, {KVR_CANDLESTICK, "highlow_candlestick"}};

// Returns true for the four area types in kLineTypes and false for the four line types and for any
// other value.
bool IsArea(int type) {
    return type == KVR_AREA || type == KVR_AREA_INDEXED || type == KVR_AREA_STACKED || type == KVR_AREA_STACKED100;
}

// Made-up trading volume of 20 days.
std::vector<double> Volumes() {
    // Makes 20 values from 1000 + 600 times |sin(0.9 i)|, so each value lies between 1000 and
    // 1600. For example, i = 0 gives 1000 and i = 2 gives about 1000 + 600 times 0.974, roughly
    // 1584.
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) v.push_back(1000 + 600 * std::fabs(std::sin(i * 0.9)));
    return v;
}

// Weekly labels under 20 trading days.
Opt Weeks(const char* title, const char* legend) {
    // Five labels over 20 values puts 20 / 5 = 4 trading days under each week label.
    Opt o;
    o.title = title;
    o.labels = "W1*W2*W3*W4*W5";
    o.labelTicks = 5;
    o.legend = legend;
    return o;
}

// Share prices above their volume, one region each.
void StockTwoRegions() {
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    lib::CreateChartI(nullptr, kId, &c);
    // Region 1 runs from top 5 with height 300, and region 2 starts at top 300 with -5 for both
    // its width and height.
    const int rects[2][4] = {{5, 5, -5, 300}, {5, 300, -5, -5}};
    for (int i = 0; i < 2; ++i) {
        const int region = i + 1;
        tKVR_REGION r{};
        r.nLeft = rects[i][0], r.nTop = rects[i][1], r.nWidth = rects[i][2], r.nHeight = rects[i][3];
        lib::AddRegionI(kId, &r);
        // Only the upper region gets the caption.
        if (region == 1) {
            tKVR_CAPTION cap{};
            cap.nFontSize = 11, cap.nIsBold = 1;
            Copy(cap.sText, "Share price and volume");
            lib::AddCaptionI(kId, region, &cap);
        }
        tKVR_GRID g{};
        // Both regions get the same grid, a right-hand data axis with 0 decimal digits, and the
        // same five week labels.
        g.nBicolor = KVR_BICOLOR_LABELAXIS;
        lib::AddGridI(kId, region, &g);
        tKVR_DATAAXIS d{};
        d.nAlignment = KVR_DATAAXISRIGHT, d.nDecimalDigits = 0;
        lib::AddDataAxisI(kId, region, &d);
        tKVR_LABELAXIS l{};
        l.nTickCount = 5, l.nAlignment = KVR_LABELAXISBOTTOM;
        lib::AddLabelAxisI(kId, region, "W1*W2*W3*W4*W5", &l);
    }
    // The prices go to region 1 as candlesticks and the volumes to region 2. Each series has 20
    // values, matching four days per label.
    std::vector<double> p = Prices(20);
    lib::AddHighLowSeries(kId, 1, p.data(), int32_t(p.size()), nullptr, 0, KVR_CANDLESTICK, 1, 0, 0);
    std::vector<double> v = Volumes();
    lib::AddVolumeBarSeries(kId, 2, v.data(), int32_t(v.size()), nullptr, 0, int32_t(0xFF7F8C99), 1);
}

}  // namespace

// Entries are appended in this order: types, line styles, area styles, the hatched area,
// representations, value labels, symbols and point counts. Each entry calls Base before it adds
// any series.
void AddLineEntries(Entries& e) {
    for (Named t : kLineTypes)
        e.push_back({"line_type_" + std::to_string(t.value) + "_" + t.name, [t](const std::string&) {
                         Opt o;
                         o.title = std::string("Type ") + t.name;
                         Base(o);
                         // Area types get an area style and no symbol. Line types get a flat line
                         // with bullets.
                         if (IsArea(t.value))
                             ThreeLines(t.value, KVR_AREA_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_NONE);
                         else
                             ThreeLines(t.value, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_BULLET);
                     }});
    for (Named s : kLineStyles)
        e.push_back({"line_style_" + std::to_string(s.value) + "_" + s.name, [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Line style ") + s.name;
                         Base(o);
                         ThreeLines(KVR_LINE, s.value);
                     }});
    for (Named s : kAreaStyles)
        e.push_back({"area_style_" + std::to_string(s.value) + "_" + s.name, [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Area style ") + s.name;
                         o.legend = "North";
                         Base(o);
                         AddLine(kA, Line(KVR_AREA, s.value));
                     }});
    e.push_back({"area_hatch_lucent", [](const std::string&) {
                     Opt o;
                     o.title = "Transparent areas and a hatched one";
                     Base(o);
                     // One struct is reused for all three series. nIsLucent is never reset, so the
                     // third series is both lucent and hatched.
                     tKVR_LINESERIES l = Line(KVR_AREA, KVR_AREA_FLAT);
                     l.nIsLucent = 1;
                     AddLine(kA, l);
                     AddLine(kB, l);
                     l.nHatchMode = KVR_HATCHBRUSH_ON;
                     AddLine(kC, l);
                 }});
    for (Named r : kRepresentations)
        e.push_back({"line_repr_" + std::to_string(r.value) + "_" + r.name, [r](const std::string&) {
                         Opt o;
                         o.title = std::string("Drawn as ") + r.name;
                         Base(o);
                         ThreeLines(KVR_LINE, KVR_LINE_FLAT, r.value, KVR_SYMBOL_NONE);
                     }});
    e.push_back({"line_value_labels", [](const std::string&) {
                     Opt o;
                     o.title = "Line with value labels";
                     o.legend = "North";
                     Base(o);
                     tKVR_LINESERIES l = Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_CIRCLE);
                     l.nValueLabelOn = KVR_VLABEL_DEFAULT;
                     AddLine(kA, l);
                 }});
    // Makes one entry per integer from KVR_SYMBOL_ROUND to KVR_SYMBOL_BULLET_SMALL, inclusive.
    // Each entry shows the symbol on a plain line and on a symbol-only series.
    for (int s = KVR_SYMBOL_ROUND; s <= KVR_SYMBOL_BULLET_SMALL; ++s)
        e.push_back({"symbol_" + std::to_string(s), [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Symbol: ") + SymbolName(s);
                         o.legend = "North*South";
                         Base(o);
                         AddLine(kA, Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, s));
                         AddLine(kC, Line(KVR_LINE, KVR_LINE_SYMBOLONLY, KVR_LSTYLE_LINE, s));
                     }});
    e.push_back({"line_points_equal", [](const std::string&) {
                     Opt o;
                     o.title = "24 points spread over 6 columns";
                     o.legend = "Hourly";
                     Base(o);
                     std::vector<double> v;
                     // Makes 24 values of 30 + 15 sin(i / 3), which stay between 15 and 45. The
                     // title's six columns give four points per column.
                     for (int i = 0; i < 24; ++i) v.push_back(30 + 15 * std::sin(i / 3.0));
                     AddLine(v, Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_POINT_SMALL));
                 }});
    e.push_back({"line_1000_points", [](const std::string&) {
                     Opt o;
                     o.title = "Three series of 1,000 points";
                     o.labels = "0*100*200*300*400*500*600*700*800*900";
                     o.labelTicks = 10;
                     Base(o);
                     // Three series of 1000 points each: a slow sine whose period grows with k,
                     // plus a small ripple, so the values stay within 19 to 81. The third series,
                     // k == 2, uses the cable style.
                     for (int k = 0; k < 3; ++k) {
                         std::vector<double> v;
                         for (int i = 0; i < 1000; ++i)
                             v.push_back(50 + 25 * std::sin(i / (40.0 + 15 * k)) + 6 * std::sin(i * 0.7 + k));
                         AddLine(v, Line(KVR_LINE, k == 2 ? KVR_LINE_CABLE : KVR_LINE_FLAT));
                     }
                 }});
    e.push_back({"line_points_unequal", [](const std::string&) {
                     Opt o;
                     o.title = "Points per column 1, 2, 3, 4, 2, 1";
                     o.legend = "Readings";
                     Base(o);
                     std::vector<double> v;
                     // Makes 13 values; for example, i = 4 gives 20 + 8 + 5 = 33. The column
                     // counts 1 + 2 + 3 + 4 + 2 + 1 add up to 13, matching the number of values.
                     for (int i = 0; i < 13; ++i) v.push_back(20 + i * 2 + (i % 3) * 5);
                     const std::vector<int32_t> columns = {1, 2, 3, 4, 2, 1};
                     tKVR_LINESERIES l = Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_SQUARE);
                     // AddLineSeriesI is called directly here because the column counts have to be
                     // passed in. The other entries pass nullptr and 0.
                     lib::AddLineSeriesI(kId, 1, v.data(), int32_t(v.size()), columns.data(), int32_t(columns.size()),
                                         &l);
                 }});
}

// Adds two high-low entries and a volume entry, each built on Weeks, and then the two-region
// chart.
void AddStockEntries(Entries& e) {
    for (Named st : kHighLowStyles)
        e.push_back({st.name, [st](const std::string&) {
                         // The title is picked from the style and the legend reads "Share".
                         Base(Weeks(st.value == KVR_OHLC ? "Open-High-Low-Close" : "Candlestick", "Share"));
                         std::vector<double> p = Prices(20);
                         lib::AddHighLowSeries(kId, 1, p.data(), int32_t(p.size()), nullptr, 0, st.value, 1, 0, 0);
                     }});
    e.push_back({"volume_bars", [](const std::string&) {
                     Base(Weeks("Volume bars", "Volume"));
                     std::vector<double> v = Volumes();
                     // This uses the default colour, where the two-region chart passes a fixed
                     // colour for the same kind of series.
                     lib::AddVolumeBarSeries(kId, 1, v.data(), int32_t(v.size()), nullptr, 0, KVR_COLOR_DEFAULT, 1);
                 }});
    e.push_back({"stock_two_regions", [](const std::string&) { StockTwoRegions(); }});
}

}  // namespace kelvra::gallery
