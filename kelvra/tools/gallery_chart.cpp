// The chart as a whole: defaults, control styles, regions and the grid.
#include <string>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

constexpr Named kCtrlStyles[] = {
    {KVR_CTRLSTYLEFLAT, "flat"},        {KVR_CTRLSTYLEFLATSHADOW, "flat_shadow"},
    {KVR_CTRLSTYLE3D, "3d_wide"},       {KVR_CTRLSTYLE3DLIGHT, "3d_small"},
    {KVR_CTRLSTYLEIMAGE, "image"},      {KVR_CTRLSTYLEIMAGETILED, "image_tiled"},
};

// Three regions: bars, an area and lines.
void ThreeRegions() {
    // The chart is built directly with the lib calls rather than through Base and Opt: a 600 by
    // 450 chart is created under kId before any region, caption, axis or series is added to it.
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    lib::CreateChartI(nullptr, kId, &c);
    // Each row holds left, top, width and height for one region and is passed to the library as it
    // stands. Region 1 has fixed sizes in both directions, region 2 uses -5 for its width, and
    // region 3 uses -5 for both width and height.
    const int rects[3][4] = {{5, 5, 290, 215}, {305, 5, -5, 215}, {5, 230, -5, -5}};
    for (int i = 0; i < 3; ++i) {
        // Every later call in this pass addresses the region as i + 1, so the numbers run 1, 2, 3
        // in step with the AddRegionI calls.
        const int region = i + 1;
        tKVR_REGION r{};
        r.nLeft = rects[i][0], r.nTop = rects[i][1], r.nWidth = rects[i][2], r.nHeight = rects[i][3];
        r.nShowBorder = 1;
        lib::AddRegionI(kId, &r);
        tKVR_CAPTION cap{};
        cap.nFontSize = 9, cap.nIsBold = 1;
        // The caption text becomes "Region 1", "Region 2" or "Region 3".
        Copy(cap.sText, "Region " + std::to_string(region));
        lib::AddCaptionI(kId, region, &cap);
        tKVR_GRID g{};
        lib::AddGridI(kId, region, &g);
        tKVR_DATAAXIS d{};
        d.nAlignment = KVR_DATAAXISLEFT;
        lib::AddDataAxisI(kId, region, &d);
        tKVR_LABELAXIS l{};
        l.nTickCount = 6, l.nAlignment = KVR_LABELAXISBOTTOM;
        // Each region has six label-axis ticks, and every series below passes a value count of 6.
        lib::AddLabelAxisI(kId, region, kMonths, &l);
        // Region 1 gets a single flat bar series, region 2 a vertical-gradient area, and region 3
        // three spline lines with bullet symbols.
        if (region == 1) {
            tKVR_BARSERIES b = Bar(KVR_BARSINGLE, KVR_BAR_FLAT);
            lib::AddBarSeriesI(kId, region, kA.data(), 6, &b);
        } else if (region == 2) {
            tKVR_LINESERIES ls = Line(KVR_AREA, KVR_AREA_FLAT_GRADIENT_V);
            lib::AddLineSeriesI(kId, region, kB.data(), 6, nullptr, 0, &ls);
        } else {
            // Adds one spline series per array in the list, all with the same style, so this
            // region ends up holding three series.
            for (const auto* v : {&kA, &kB, &kC}) {
                tKVR_LINESERIES ls = Line(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_SPLINE, KVR_SYMBOL_BULLET);
                lib::AddLineSeriesI(kId, region, v->data(), 6, nullptr, 0, &ls);
            }
        }
    }
}

}  // namespace

// Appends entries to e, each a name and a callable that takes a directory string. Only the image
// control styles use that directory. The order of the push_back calls sets the order of the
// entries in e.
void AddChartEntries(Entries& e) {
    e.push_back({"chart_defaults", [](const std::string&) {
                     Opt o;
                     o.title = "All defaults";
                     Base(o);
                     ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                 }});
    // s is captured by value because the lambda runs later, after the loop has moved on.
    for (Named s : kCtrlStyles) {
        e.push_back({"ctrl_" + std::to_string(s.value) + "_" + s.name, [s](const std::string& dir) {
                         // The two image styles drop the fixed back colour, load dir +
                         // "/_background.png" and give the grid its own back colour. Every other
                         // style keeps a fixed back colour and a default grid back. For example,
                         // "image_tiled" loads the tile and "flat" does not.
                         const bool image = s.value == KVR_CTRLSTYLEIMAGE || s.value == KVR_CTRLSTYLEIMAGETILED;
                         Opt o;
                         o.title = std::string("Control style ") + s.name;
                         o.ctrlStyle = s.value;
                         o.back = image ? KVR_COLOR_DEFAULT : int32_t(0xFFE8EEF4);
                         if (image) o.bgImage = dir + "/_background.png";
                         o.gridBack = image ? int32_t(0xC0FFFFFF) : KVR_COLOR_DEFAULT;
                         Base(o);
                         ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                     }});
    }
    e.push_back({"region_border_footer", [](const std::string&) {
                     Opt o;
                     o.title = "Region with border and footer";
                     o.border = true;
                     o.footer = "Source: made-up figures, 2024";
                     o.captionBack = int32_t(0xFF1F4E79), o.captionText = int32_t(0xFFFFFFFF);
                     Base(o);
                     ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT_GRADIENT1);
                 }});
    // This entry skips Opt and Base because ThreeRegions builds the whole chart itself.
    e.push_back({"regions_three", [](const std::string&) { ThreeRegions(); }});

    e.push_back({"grid_gradient", [](const std::string&) {
                     Opt o;
                     o.title = "Grid with gradient";
                     o.gradient = 1;
                     o.gridBack = int32_t(0xFFE6F0FA);
                     Base(o);
                     ThreeLines(KVR_LINE, KVR_LINE_FLAT, KVR_LSTYLE_LINE, KVR_SYMBOL_BULLET);
                 }});
    // Makes three entries named by the constant's numeric value. The title wording is chosen from
    // that same value, and any value other than the first two gets "both axes".
    for (int b : {KVR_BICOLOR_DATAAXIS, KVR_BICOLOR_LABELAXIS, KVR_BICOLOR_BOTH})
        e.push_back({"grid_bicolor_" + std::to_string(b), [b](const std::string&) {
                         Opt o;
                         o.title = std::string("Bichromatic grid along ") +
                                   (b == KVR_BICOLOR_DATAAXIS    ? "the data axis"
                                    : b == KVR_BICOLOR_LABELAXIS ? "the label axis"
                                                                 : "both axes");
                         o.bicolor = b;
                         Base(o);
                         ThreeLines(KVR_LINE, KVR_LINE_FLAT);
                     }});
    e.push_back({"grid_fixed_rect", [](const std::string&) {
                     Opt o;
                     o.title = "Grid at 80, 60, -40, -60";
                     // The same four numbers appear in the title string, so a change here needs a
                     // matching change to the title.
                     o.gridRect[0] = 80, o.gridRect[1] = 60, o.gridRect[2] = -40, o.gridRect[3] = -60;
                     Base(o);
                     ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
                 }});
}

}  // namespace kelvra::gallery
