// Data and label axes: sides, a second axis, texts, units, line styles, label alignments.
#include <cmath>
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

constexpr Named kDataSides[] = {
    {KVR_DATAAXISLEFT, "left"}, {KVR_DATAAXISRIGHT, "right"}, {KVR_DATAAXISTOP, "top"},
    {KVR_DATAAXISBOTTOM, "bottom"}};
constexpr Named kLineStyles[] = {{KVR_LINESTYLESOLID, "solid"},
                                 {KVR_LINESTYLEDASH, "dash"},
                                 {KVR_LINESTYLEDOT, "dot"},
                                 {KVR_LINESTYLEDASHDOT, "dashdot"},
                                 {KVR_LINESTYLENONE, "none"}};
constexpr Named kTextAligns[] = {{KVR_TEXTCENTER, "center"},
                                 {KVR_TEXTLEFT, "left"},
                                 {KVR_TEXTRIGHT, "right"},
                                 {KVR_TEXTDOWNWARD, "downward"},
                                 {KVR_TEXTUPWARD, "upward"}};

bool Horizontal(int dataAlign) { return dataAlign == KVR_DATAAXISTOP || dataAlign == KVR_DATAAXISBOTTOM; }

void AddDataAxisEntries(Entries& e) {
    for (Named a : kDataSides)
        e.push_back({std::string("axis_data_") + a.name, [a](const std::string&) {
                         Opt o;
                         o.title = std::string("Data axis ") + a.name;
                         o.dataAlign = a.value;
                         o.labelAlign = Horizontal(a.value) ? KVR_LABELAXISLEFT : KVR_LABELAXISBOTTOM;
                         o.dataTitle = "Sales in thousands";
                         o.labelTitle = "Month";
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT, Horizontal(a.value));
                     }});
    e.push_back({"axis_second", [](const std::string&) {
                     Opt o;
                     o.title = "Second data axis";
                     o.second = true;
                     o.dataTitle = "Units";
                     o.legend = "Units*Revenue";
                     Base(o);
                     AddBar(kA, Bar(KVR_BARSINGLE, KVR_BAR_FLAT));
                     tKVR_LINESERIES l = Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_BULLET);
                     l.nWhichDataAxis = 2;
                     AddLine({1200, 1850, 990, 2400, 2650, 2100}, l);
                 }});
    e.push_back({"axis_string_labels", [](const std::string&) {
                     Opt o;
                     o.title = "String labels on the data axis";
                     o.dataMin = 0, o.dataMax = 4;
                     o.dataLabels = "none*low*medium*high*top";
                     o.legend = "Rating";
                     Base(o);
                     AddLine({1, 3, 2, 4, 3, 2}, Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_STAIR, KVR_SYMBOL_SQUARE));
                 }});
    e.push_back({"axis_unit_decimals", [](const std::string&) {
                     Opt o;
                     o.title = "Unit and two decimals, fixed 0..1.5";
                     o.dataMin = 0, o.dataMax = 1.5, o.unit = " %", o.dataDecimals = 2;
                     Base(o);
                     AddLine({0.2, 0.75, 1.1, 0.95, 1.3, 0.6}, Line(KVR_AREA, KVR_AREA_FLAT_GRADIENT_V));
                 }});
    for (Named s : kLineStyles)
        e.push_back({std::string("axis_linestyle_") + s.name, [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Axis line style ") + s.name;
                         o.dataLineStyle = s.value, o.labelLineStyle = s.value;
                         Base(o);
                         ThreeLines(KVR_LINE, KVR_LINE_FLAT);
                     }});
    for (int la : {KVR_TEXTLEFT, KVR_TEXTRIGHT})
        e.push_back({"axis_data_labelalign_" + std::to_string(la), [la](const std::string&) {
                         Opt o;
                         o.title = la == KVR_TEXTLEFT ? "Data labels left aligned" : "Data labels right aligned";
                         o.dataLabelAlign = la, o.unit = " units";
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                     }});
    for (int la : {KVR_TEXTDOWNWARD, KVR_TEXTUPWARD}) {
        const std::string way = la == KVR_TEXTDOWNWARD ? "downward" : "upward";
        e.push_back({"axis_data_bottom_labels_" + way, [la, way](const std::string&) {
                         Opt o;
                         o.title = "Bottom data axis, labels " + way;
                         o.dataAlign = KVR_DATAAXISBOTTOM, o.labelAlign = KVR_LABELAXISLEFT;
                         o.dataLabelAlign = la, o.unit = " kg";
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT, true);
                     }});
    }
}

void AddLabelAxisEntries(Entries& e) {
    for (Named t : kTextAligns)
        e.push_back({std::string("axis_label_text_") + t.name, [t](const std::string&) {
                         Opt o;
                         o.title = std::string("Label text ") + t.name;
                         o.labelText = t.value;
                         o.labels = "January*February*March*April*May*June";
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                     }});
    e.push_back({"axis_label_second", [](const std::string&) {
                     Opt o;
                     o.title = "Second label axis";
                     o.labelCount = 2;
                     o.labelTitle = "Month";
                     Base(o);
                     ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                 }});
    e.push_back({"axis_label_many", [](const std::string&) {
                     Opt o;
                     o.title = "Thirty labels thinned out";
                     o.labelTicks = 30;
                     o.labels = "d01*d02*d03*d04*d05*d06*d07*d08*d09*d10*d11*d12*d13*d14*d15*d16*d17*d18*d19*d20*"
                                "d21*d22*d23*d24*d25*d26*d27*d28*d29*d30";
                     o.legendAlign = KVR_LEGEND_NONE;
                     Base(o);
                     std::vector<double> v;
                     for (int i = 0; i < 30; ++i) v.push_back(40 + 20 * std::sin(i / 4.0));
                     AddLine(v, Line(KVR_AREA, KVR_AREA_FLAT_GRADIENT_V));
                 }});
}

}  // namespace

void AddAxisEntries(Entries& e) {
    AddDataAxisEntries(e);
    AddLabelAxisEntries(e);
}

}  // namespace kelvra::gallery
