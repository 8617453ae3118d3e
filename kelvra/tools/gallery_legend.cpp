// Legends: every position and style, own colours.
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

// Makes 19 position entries and 5 style entries, then one entry with a hand-built legend, 25
// entries in all.
void AddLegendEntries(Entries& e) {
    for (int p : {KVR_LEGEND_TOP, KVR_LEGEND_LEFT, KVR_LEGEND_RIGHT, KVR_LEGEND_BOTTOM, KVR_LEGEND_UL, KVR_LEGEND_UR,
                  KVR_LEGEND_LL, KVR_LEGEND_LR, KVR_LEGEND_CUSTOM_TOP, KVR_LEGEND_CUSTOM_LEFT, KVR_LEGEND_CUSTOM_RIGHT,
                  KVR_LEGEND_CUSTOM_BOTTOM, KVR_LEGEND_CUSTOM_UL, KVR_LEGEND_CUSTOM_UR, KVR_LEGEND_CUSTOM_LL,
                  KVR_LEGEND_CUSTOM_LR, KVR_LEGEND_CUSTOM_CENTER, KVR_LEGEND_CUSTOM_CR, KVR_LEGEND_CUSTOM_CL})
        e.push_back({"legend_pos_" + std::to_string(p), [p](const std::string&) {
                         Opt o;
                         o.title = std::string("Legend position: ") + LegendPositionName(p);
                         o.legendAlign = p;
                         Base(o);
                         ThreeLines(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_BULLET);
                     }});
    for (int s : {KVR_LEGENDNORECT, KVR_LEGENDRECT, KVR_LEGENDRECTSHADOW, KVR_LEGENDROUNDRECT,
                  KVR_LEGENDROUNDRECTSHADOW})
        e.push_back({"legend_style_" + std::to_string(s), [s](const std::string&) {
                         Opt o;
                         o.title = std::string("Legend style: ") + LegendStyleName(s);
                         o.legendStyle = s;
                         // The position is fixed to the custom upper right, so only the legend
                         // style changes from one entry to the next.
                         o.legendAlign = KVR_LEGEND_CUSTOM_UR;
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                     }});
    e.push_back({"legend_colors_bold", [](const std::string&) {
                     Opt o;
                     o.title = "Legend with colours, size 10, bold";
                     // Base runs first. The legend is then added for region 1 with its own
                     // colours, size 10 and bold, and its names are joined by "*".
                     Base(o);
                     tKVR_LEGEND lg{};
                     lg.nLegendAlign = KVR_LEGEND_BOTTOM, lg.nLegendStyle = KVR_LEGENDROUNDRECTSHADOW;
                     lg.nLegendBackColor = int32_t(0xFFFFF8DC), lg.nLegendTextColor = int32_t(0xFF8B0000);
                     lg.nLegendFontSize = 10, lg.nLegendIsBold = 1;
                     lib::AddLegendI(kId, 1, "North*South*West", &lg);
                     ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                 }});
}

}  // namespace kelvra::gallery
