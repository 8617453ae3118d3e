// Bars: every type both ways, every style, colours, transparency, hatching, value labels.
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

constexpr Named kBarTypes[] = {
    {KVR_BARSINGLE, "single"},         {KVR_BARGROUP, "grouped"},
    {KVR_BARSTACKED, "stacked"},       {KVR_BARSTACKED100, "stacked100"},
    {KVR_FLOATINGBAR, "floating"},     {KVR_FLOATINGBARGROUP, "floating_grouped"},
};
constexpr Named kBarStyles[] = {{KVR_BAR_FLAT, "flat"},
                                {KVR_BAR_FLAT_GRADIENT1, "gradient1"},
                                {KVR_BAR_FLAT_GRADIENT2, "gradient2"},
                                {KVR_BAR_HOVER, "hover"},
                                {KVR_COLUMN_FLAT, "column_flat"},
                                {KVR_BAR_3D, "3d"},
                                {KVR_BAR_3D_GRADIENT, "3d_gradient"},
                                {KVR_COLUMN_3D, "column_3d"},
                                {KVR_COLUMN_3D_GRADIENT, "column_3d_gradient"}};

struct ValueLabels {
    int type, mode;
    const char* name;
};
constexpr ValueLabels kValueLabels[] = {
    {KVR_BARGROUP, KVR_VLABEL_DEFAULT, "default"},
    {KVR_BARGROUP, KVR_VLABEL_DEFAULT_NOZERO, "default_nozero"},
    {KVR_BARSTACKED, KVR_VLABEL_PERCENT, "percent"},
    {KVR_BARSTACKED, KVR_VLABEL_DEFAULT, "stacked_default"},
    {KVR_BARSTACKED100, KVR_VLABEL_DEFAULT, "stacked100_default"},
    {KVR_BARSTACKED100, KVR_VLABEL_ABSOLUTE, "absolute"},
    {KVR_BARSTACKED100, KVR_VLABEL_ABSOLUTE_NOZERO, "absolute_nozero"},
    {KVR_BARSTACKED, KVR_VLABEL_TWIN, "twin"},
    {KVR_BARSTACKED100, KVR_VLABEL_TWIN_NOZERO, "twin_nozero"},
};

// One bar type, vertical or horizontal: one series for the single and the floating
// bar, three otherwise; floating bars take start, length pairs.
void BarType(int type, const char* name, bool horizontal) {
    const bool floating = type == KVR_FLOATINGBAR || type == KVR_FLOATINGBARGROUP;
    Opt o;
    o.title = std::string("Bar ") + name + (horizontal ? ", horizontal" : ", vertical");
    o.dataAlign = horizontal ? KVR_DATAAXISBOTTOM : KVR_DATAAXISLEFT;
    o.labelAlign = horizontal ? KVR_LABELAXISLEFT : KVR_LABELAXISBOTTOM;
    if (type == KVR_BARSINGLE) o.legend = "North";
    Base(o);
    const int series = type == KVR_BARSINGLE || type == KVR_FLOATINGBAR ? 1 : 3;
    for (int k = 0; k < series; ++k) {
        tKVR_BARSERIES b = Bar(type, KVR_BAR_FLAT);
        b.nIsHorizontal = horizontal;
        b.nValueLabelOn = type == KVR_BARSTACKED100 ? KVR_VLABEL_DEFAULT : KVR_VLABEL_NONE;
        if (floating) {
            std::vector<double> f = Floating();
            for (size_t i = 0; i < f.size(); i += 2) f[i] += k * 8;
            AddBar(f, b);
        } else {
            AddBar(k == 0 ? kA : k == 1 ? kB : kC, b);
        }
    }
}

}  // namespace

void AddBarEntries(Entries& e) {
    for (Named t : kBarTypes)
        for (bool horizontal : {false, true})
            e.push_back({"bar_type_" + std::to_string(t.value) + "_" + t.name + (horizontal ? "_horizontal" : ""),
                         [t, horizontal](const std::string&) { BarType(t.value, t.name, horizontal); }});
    for (Named s : kBarStyles)
        e.push_back({"bar_style_" + std::to_string(s.value) + "_" + s.name, [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Bar style ") + s.name;
                         Base(o);
                         ThreeBars(KVR_BARGROUP, s.value);
                     }});
    e.push_back({"bar_style_3d_stacked", [](const std::string&) {
                     Opt o;
                     o.title = "Stacked 3D bars";
                     Base(o);
                     ThreeBars(KVR_BARSTACKED, KVR_BAR_3D);
                 }});
    e.push_back({"bar_multicolor", [](const std::string&) {
                     Opt o;
                     o.title = "A different colour per bar";
                     o.legend = kMonths;
                     Base(o);
                     tKVR_BARSERIES b = Bar(KVR_BARSINGLE, KVR_BAR_FLAT_GRADIENT1);
                     b.nColor = KVR_COLOR_MULTI;
                     AddBar(kA, b);
                 }});
    e.push_back({"bar_lucent", [](const std::string&) {
                     Opt o;
                     o.title = "Transparent bars over bands";
                     o.bicolor = KVR_BICOLOR_DATAAXIS;
                     Base(o);
                     for (const auto* v : {&kA, &kB, &kC}) {
                         tKVR_BARSERIES b = Bar(KVR_BARGROUP, KVR_BAR_FLAT);
                         b.nIsLucent = 1;
                         AddBar(*v, b);
                     }
                 }});
    e.push_back({"bar_hatch", [](const std::string&) {
                     Opt o;
                     o.title = "Hatch brushes";
                     Base(o);
                     for (const auto* v : {&kA, &kB, &kC}) {
                         tKVR_BARSERIES b = Bar(KVR_BARGROUP, KVR_BAR_FLAT);
                         b.nHatchMode = KVR_HATCHBRUSH_ON;
                         AddBar(*v, b);
                     }
                 }});
    e.push_back({"bar_points_per_column", [](const std::string&) {
                     Opt o;
                     o.title = "Two points per column";
                     o.labels = "Q1*Q2*Q3";
                     o.labelTicks = 3;
                     o.legend = "Sales";
                     Base(o);
                     tKVR_BARSERIES b = Bar(KVR_BARSINGLE, KVR_BAR_FLAT);
                     b.nPointsPerColumn = 2;
                     AddBar(kA, b);
                 }});
    e.push_back({"bar_second_axis", [](const std::string&) {
                     Opt o;
                     o.title = "Bars on two data axes";
                     o.second = true;
                     o.legend = "Units*Revenue";
                     Base(o);
                     AddBar(kA, Bar(KVR_BARGROUP, KVR_BAR_FLAT));
                     tKVR_BARSERIES b = Bar(KVR_BARGROUP, KVR_BAR_FLAT);
                     b.nWhichDataAxis = 2;
                     AddBar({1200, 1850, 990, 2400, 2650, 2100}, b);
                 }});
    e.push_back({"bar_negative", [](const std::string&) {
                     Opt o;
                     o.title = "Negative values";
                     o.legend = "Profit*Loss";
                     Base(o);
                     AddBar({12, -8, 15, -3, 20, 7}, Bar(KVR_BARGROUP, KVR_BAR_FLAT));
                     AddBar({-5, 10, -12, 8, -2, 4}, Bar(KVR_BARGROUP, KVR_BAR_FLAT));
                 }});
    // The middle series has a 0 in its third column.
    for (ValueLabels v : kValueLabels)
        e.push_back({"bar_vlabel_" + std::to_string(v.mode) + "_" + v.name, [v](const std::string&) {
                         Opt o;
                         o.title = std::string("Value labels: ") + v.name;
                         Base(o);
                         for (const auto* d : {&kA, &kB, &kC}) {
                             tKVR_BARSERIES b = Bar(v.type, KVR_BAR_FLAT);
                             b.nValueLabelOn = v.mode;
                             std::vector<double> values = *d;
                             if (d == &kB) values[2] = 0;
                             AddBar(values, b);
                         }
                     }});
}

}  // namespace kelvra::gallery
