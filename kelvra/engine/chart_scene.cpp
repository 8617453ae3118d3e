// The whole chart: background in the control style, then every region.
#include <algorithm>
#include <cmath>

#include "kelvra.h"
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

// Over the chart and its objects, under the helping grid that places them.
void DrawWatermark(const ChartDef& chart, Scene& sc, TextMeasurer& tm) {
    const WatermarkDef& wm = chart.watermark;
    if (wm.text.empty()) return;
    Font font{chart.fontName, 0, true};
    font.size = wm.fontSize > 0 ? PtToPx(std::min(wm.fontSize, 500)) : 0;
    const bool diagonal = wm.align == KVR_WATERMARK_DIAGONAL;
    // Across the chart from its lower left to its upper right corner.
    const double angle = diagonal ? std::atan2(sc.height, sc.width) * 180 / 3.14159265358979 : 0;
    if (font.size <= 0) {
        // About half the chart's width, or 60 % of its diagonal, and never taller than a
        // third of the chart.
        const double room = diagonal ? std::hypot(sc.width, sc.height) * 0.6 : sc.width * 0.5;
        font.size = 40;
        const TextSize at40 = tm.Measure(wm.text, font);
        font.size = at40.w > 0 ? 40 * room / at40.w : 40;
        if (at40.h > 0) font.size = std::min(font.size, 40 * sc.height / 3 / at40.h);
        font.size = std::clamp(font.size, 8.0, 400.0);
    }
    TextSize size = tm.Measure(wm.text, font);
    Argb color = ResolveColor(wm.color, 0xFF808080);
    if (wm.transparency > 0 && wm.transparency < 255)
        color = WithAlpha(color, std::min<unsigned>(Alpha(color), unsigned(wm.transparency)));
    TextItem t;
    t.text = wm.text, t.font = font, t.color = color;
    const double margin = 8, w = size.w + 2, h = size.h + 2;
    const int col = wm.align == 1 || wm.align == 4 || wm.align == 6 ? 0 : wm.align == 3 || wm.align == 5 || wm.align == 8 ? 2 : 1;
    const int row = wm.align >= 1 && wm.align <= 3 ? 0 : wm.align >= 6 && wm.align <= 8 ? 2 : 1;
    const double x = col == 0 ? margin : col == 2 ? sc.width - margin - w : (sc.width - w) / 2;
    const double y = row == 0 ? margin : row == 2 ? sc.height - margin - h : (sc.height - h) / 2;
    t.box = {x, y, w, h};
    t.align = col == 0 ? HAlign::Left : col == 2 ? HAlign::Right : HAlign::Center;
    if (diagonal) t.rotation = int(std::lround(angle)), t.align = HAlign::Center;
    sc.Tag(Role::Watermark);
    sc.Text(std::move(t));
}

}  // namespace

Scene BuildScene(const ChartDef& chart, TextMeasurer& tm, double width, double height, bool printing) {
    Scene sc;
    sc.width = std::clamp(width, 0.0, double(KVR_MAX_SIZE));
    sc.height = std::clamp(height, 0.0, double(KVR_MAX_SIZE));
    sc.exportBack = ResolveColor(chart.bitmapBackColor, 0xFFFFFFFF);
    if (!(sc.width >= 1) || !(sc.height >= 1)) return sc;
    DrawBackground(chart, sc);
    for (size_t i = 0; i < chart.regions.size(); ++i) {
        const RegionDef& r = chart.regions[i];
        RegionLayout L = LayoutRegion(chart, r, int(i) + 1, sc.width, sc.height, tm);
        DrawRegion(chart, r, L, sc, tm, printing);
    }
    DrawObjects(chart, sc, tm);
    DrawWatermark(chart, sc, tm);
    DrawHelpingGrid(chart, sc);
    return sc;
}

}  // namespace kelvra
