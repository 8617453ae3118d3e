// The whole chart: background in the control style, then every region.
#include <algorithm>
#include <cmath>

#include "layout.h"
#include "style.h"

namespace kelvra {

namespace {

void Bevel(Scene& sc, Rect r, Argb light, Argb dark, double w) {
    Path lt, rb;
    lt.MoveTo(r.x + w / 2, r.Bottom() - w / 2);
    lt.LineTo(r.x + w / 2, r.y + w / 2);
    lt.LineTo(r.Right() - w / 2, r.y + w / 2);
    rb.MoveTo(r.Right() - w / 2, r.y + w / 2);
    rb.LineTo(r.Right() - w / 2, r.Bottom() - w / 2);
    rb.LineTo(r.x + w / 2, r.Bottom() - w / 2);
    sc.Stroke(std::move(lt), Pen{light, w});
    sc.Stroke(std::move(rb), Pen{dark, w});
}

void DrawBackground(const ChartDef& chart, Scene& sc) {
    Rect all{0, 0, sc.width, sc.height};
    Argb back = ResolveColor(chart.backColor, kChartBack);
    sc.Tag(Role::Background);
    switch (chart.ctrlStyle) {
    case 1: {  // flat with a drop shadow
        Rect body{0, 0, all.w - 5, all.h - 5};
        sc.Tag(Role::Shadow);
        sc.Fill(Path::RoundRect({5, 5, all.w - 5, all.h - 5}, 3), Paint::Solid(0x30000000));
        sc.Tag(Role::Background);
        sc.FillRect(body, back);
        sc.Tag(Role::Frame);
        sc.Stroke(Path::Rectangle(body.Inset(0.5)), Pen{kBorder, 1});
        break;
    }
    case 2:  // 3D, wide: raised outer and sunken inner bevel
        sc.FillRect(all, back);
        sc.Tag(Role::Frame);
        Bevel(sc, all, Lighten(back, 0.85), Darken(back, 0.4), 3);
        Bevel(sc, all.Inset(4), Darken(back, 0.25), Lighten(back, 0.85), 2);
        break;
    case 3:  // 3D, small
        sc.FillRect(all, back);
        sc.Tag(Role::Frame);
        Bevel(sc, all, Lighten(back, 0.85), Darken(back, 0.35), 1.5);
        break;
    case 4:
    case 5:
        sc.FillRect(all, back);
        if (!chart.bgImage.empty()) {
            sc.Tag(Role::Image);
            sc.Image({chart.bgImage, all, chart.ctrlStyle == 5});
        }
        break;
    default: sc.FillRect(all, back); break;
    }
}

// Lines every n pixels to place objects by; above everything else so that
// nothing hides them.
void DrawHelpingGrid(const ChartDef& chart, Scene& sc) {
    if (chart.helpingGridSize <= 0) return;
    double step = std::max(2, chart.helpingGridSize);
    Path p;
    // Half-pixel offsets keep one-pixel lines sharp.
    for (double x = step; x < sc.width; x += step) p.MoveTo(x + 0.5, 0), p.LineTo(x + 0.5, sc.height);
    for (double y = step; y < sc.height; y += step) p.MoveTo(0, y + 0.5), p.LineTo(sc.width, y + 0.5);
    sc.Tag(Role::HelpingGrid);
    sc.Stroke(std::move(p), Pen{ResolveColor(chart.helpingGridColor, 0x60808080), 1});
}

}  // namespace

Scene BuildScene(const ChartDef& chart, TextMeasurer& tm, double width, double height, bool printing) {
    Scene sc;
    sc.width = std::clamp(width, 0.0, 16384.0);
    sc.height = std::clamp(height, 0.0, 16384.0);
    sc.exportBack = ResolveColor(chart.bitmapBackColor, 0xFFFFFFFF);
    if (!(sc.width >= 1) || !(sc.height >= 1)) return sc;
    DrawBackground(chart, sc);
    for (size_t i = 0; i < chart.regions.size(); ++i) {
        const RegionDef& r = chart.regions[i];
        RegionLayout L = LayoutRegion(chart, r, int(i) + 1, sc.width, sc.height, tm);
        DrawRegion(chart, r, L, sc, tm, printing);
    }
    DrawObjects(chart, sc, tm);
    DrawHelpingGrid(chart, sc);
    return sc;
}

}  // namespace kelvra
