// Pies, donuts and pyramids: styles, half alignments, exploded slices, start angles,
// colours, value labels and the legend on the labels.
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

// The table is walked twice: once to make one entry per style, and once by StyleName to put the
// style's name into the alignment titles.
constexpr Named kStyles[] = {{KVR_PIE_FLAT, "pie_flat"},
                             {KVR_PIE_GRADIENT, "pie_gradient"},
                             {KVR_PIE_3D, "pie_3d"},
                             {KVR_PIE_3D_GRADIENT, "pie_3d_gradient"},
                             {KVR_DONUT_FLAT, "donut_flat"},
                             {KVR_DONUT_GRADIENT, "donut_gradient"},
                             {KVR_DONUT_3D, "donut_3d"},
                             {KVR_DONUT_3D_GRADIENT, "donut_3d_gradient"},
                             {KVR_PYRAMIDE, "pyramid"},
                             {KVR_PYRAMIDE3, "pyramid_triangular"}};
// Each of these four halves is combined with three styles in AddGridlessEntries, which gives 12
// entries.
constexpr Named kHalves[] = {
    {KVR_HALF_TOP, "half_top"}, {KVR_HALF_RIGHT, "half_right"}, {KVR_HALF_BOTTOM, "half_bottom"},
    {KVR_HALF_LEFT, "half_left"}};
// Explode modes: 0 none, -1 the smallest slice, -2 the biggest, n slice n.
constexpr Named kExplode[] = {{0, "none"}, {-1, "smallest"}, {-2, "biggest"}, {3, "slice_3"}};
// These are nine value-label modes. Each one gets an entry whose data holds a zero, so the _NOZERO
// variants can be compared side by side with their plain forms.
constexpr Named kValueLabels[] = {{KVR_VLABEL_NONE, "none"},
                                  {KVR_VLABEL_DEFAULT, "default"},
                                  {KVR_VLABEL_PERCENT, "percent"},
                                  {KVR_VLABEL_ABSOLUTE, "absolute"},
                                  {KVR_VLABEL_TWIN, "twin"},
                                  {KVR_VLABEL_LEGENDONLY, "legend_only"},
                                  {KVR_VLABEL_DEFAULT_NOZERO, "default_nozero"},
                                  {KVR_VLABEL_ABSOLUTE_NOZERO, "absolute_nozero"},
                                  {KVR_VLABEL_TWIN_NOZERO, "twin_nozero"}};

// Does a linear search of kStyles. A style that is not listed returns an empty string, and the
// alignment title then ends with ", " and no name.
const char* StyleName(int style) {
    for (Named s : kStyles)
        if (s.value == style) return s.name;
    return "";
}

}  // namespace

// Entries are appended in this order: 10 styles, 12 alignments, 8 explode modes, 3 start angles, 1
// colour entry, 1 two-pie entry, 9 value-label modes and 4 legend-on-label styles, 48 in all.
// Every entry calls Plain before any AddPie.
void AddGridlessEntries(Entries& e) {
    for (Named s : kStyles)
        e.push_back({"gridless_style_" + std::to_string(s.value) + "_" + s.name, [s](const std::string&) {
                         Plain(std::string("Style ") + s.name, kShareNames);
                         AddPie(kShares, Pie(s.value));
                     }});
    // The style value is appended to the name so that the three entries for one half do not share
    // a name.
    for (Named a : kHalves)
        for (int st : {KVR_PIE_FLAT, KVR_PIE_3D_GRADIENT, KVR_DONUT_3D})
            e.push_back({"gridless_align_" + std::to_string(a.value) + "_" + a.name + "_" + std::to_string(st),
                         [a, st](const std::string&) {
                             Plain(std::string("Alignment ") + a.name + ", " + StyleName(st), kShareNames);
                             AddPie(kShares, Pie(st, a.value, KVR_VLABEL_ABSOLUTE));
                         }});
    // This makes 4 modes times 2 styles, or 8 entries. The mode overwrites nExplodemode in the
    // struct that Pie returns.
    for (Named x : kExplode)
        for (int st : {KVR_PIE_FLAT, KVR_PIE_3D})
            e.push_back({"gridless_explode_" + std::string(x.name) + "_" + std::to_string(st),
                         [x, st](const std::string&) {
                             Plain(std::string("Explode ") + x.name, kShareNames);
                             tKVR_GRIDLESSSERIES g = Pie(st);
                             g.nExplodemode = x.value;
                             AddPie(kShares, g);
                         }});
    // The angle is zero-padded to three digits so the names sort by angle: 0 becomes "000", 90
    // becomes "090" and 200 stays "200".
    for (int angle : {0, 90, 200})
        e.push_back({"gridless_start_angle_" + std::string(angle < 10 ? "00" : angle < 100 ? "0" : "") + std::to_string(angle),
                     [angle](const std::string&) {
                         Plain("Start angle " + std::to_string(angle), kShareNames);
                         tKVR_GRIDLESSSERIES g = Pie(KVR_DONUT_FLAT);
                         g.nStartAngle = angle;
                         AddPie(kShares, g);
                     }});
    e.push_back({"gridless_colors_lucent_hatch", [](const std::string&) {
                     Plain("Own colours (0 = palette), transparent, hatched", kShareNames);
                     // The colour list places KVR_COLOR_DEFAULT in the second and fourth
                     // positions, which the title describes as 0 = palette. The other three
                     // positions are fixed colours.
                     tKVR_GRIDLESSSERIES g = Pie(KVR_PIE_FLAT, KVR_FULL, KVR_VLABEL_TWIN);
                     g.nIsLucent = 1, g.nHatchMode = KVR_HATCHBRUSH_ON;
                     AddPie(kShares, g,
                            {int32_t(0xFF1F4E79), KVR_COLOR_DEFAULT, int32_t(0xFFDC143C), KVR_COLOR_DEFAULT,
                             int32_t(0xFF2E8B57)});
                 }});
    // Plain's third argument places the legend at the bottom. The second series is given inline
    // with five values.
    e.push_back({"gridless_two_pies", [](const std::string&) {
                     Plain("Two series side by side", kShareNames, KVR_LEGEND_BOTTOM);
                     AddPie(kShares, Pie(KVR_PIE_GRADIENT));
                     AddPie({10, 20, 30, 25, 15}, Pie(KVR_DONUT_GRADIENT));
                 }});
    for (Named v : kValueLabels)
        e.push_back({"gridless_vlabel_" + std::to_string(v.value) + "_" + v.name, [v](const std::string&) {
                         Plain(std::string("Value labels ") + v.name + " (one value is 0)", kShareNames);
                         // The third value is 0, which is the case the _NOZERO modes treat
                         // differently from their plain forms.
                         AddPie({35, 25, 0, 18, 12}, Pie(KVR_PIE_FLAT, KVR_FULL, v.value));
                     }});
    // Both pyramid styles are included. Each style gets KVR_LEGEND_ONVLABELS through Plain and
    // twin value labels on the series.
    for (int st : {KVR_PIE_FLAT, KVR_DONUT_3D, KVR_PYRAMIDE, KVR_PYRAMIDE3})
        e.push_back({"gridless_legend_on_labels_" + std::to_string(st), [st](const std::string&) {
                         Plain("Legend on the value labels", kShareNames, KVR_LEGEND_ONVLABELS);
                         AddPie(kShares, Pie(st, KVR_FULL, KVR_VLABEL_TWIN));
                     }});
}

}  // namespace kelvra::gallery
