// Draws one region from its layout: frame, caption, footer, grid, series,
// axes and legend, in that order.
#include <algorithm>
#include <cmath>

#include "layout.h"
#include "style.h"

namespace kelvra {

namespace {

// Axis and grid line styles 1 to 3 pick a dash, and any other value draws solid; callers check
// style 6 separately to hide the line.
Dash LineDash(int style) {
    switch (style) {
    case 1: return Dash::Dash;
    case 2: return Dash::Dot;
    case 3: return Dash::DashDot;
    default: return Dash::Solid;
    }
}

bool Vertical(Side s) { return s == kLeft || s == kRight; }

void Label(Scene& sc, const std::string& text, const Font& f, Argb color, Rect box, HAlign align, int rotation) {
    TextItem t;
    t.text = text;
    t.font = f;
    t.color = color;
    t.box = box;
    t.align = align;
    t.rotation = rotation;
    sc.Text(std::move(t));
}

void GridBack(const GridDef& g, const Rect& p, Scene& sc) {
    Argb back = ResolveColor(g.backColor, kGridBack);
    sc.Tag(Role::Grid);
    // The gradient is used only when the back colour is not fully transparent. It runs from a
    // lightened top to a bottom mixed 35% toward a fixed colour.
    if (g.gradient && Alpha(back))
        sc.Fill(Path::Rectangle(p), Paint::Linear(Lighten(back, 0.55), Mix(back, 0xFFB8C4D2, 0.35), {0, p.y},
                                                  {0, p.Bottom()}));
    else
        sc.Fill(Path::Rectangle(p), Paint::Solid(back));
}

// XY grid: lines at the ticks of the first X and Y axes.
void DrawGridXY(const RegionDef& region, const RegionLayout& L, Scene& sc) {
    const Rect& p = L.frame.plot;
    // The background is drawn only for a present grid; the grid lines below are drawn either way.
    if (region.grid.present) GridBack(region.grid, p, sc);
    sc.Tag(Role::GridLine);
    for (int dir = 0; dir < 2; ++dir) {
        const AxisLayout& A = dir == 0 ? L.xAxis[0] : L.yAxis[0];
        if (!A.present || A.def.lineStyle == 6) continue;
        Path lines;
        // Only inner ticks get lines; the first and last ticks are skipped.
        for (int i = 1; i + 1 < A.scale.ticks; ++i) {
            // The tick value is mapped with 0 on the other axis, and only the matching coordinate
            // is used.
            Point at = dir == 0 ? L.xyFrame.At(A.scale.Tick(i), 0, 0) : L.xyFrame.At(0, A.scale.Tick(i), 0);
            if (dir == 0)
                lines.MoveTo(at.x, p.y), lines.LineTo(at.x, p.Bottom());
            else
                lines.MoveTo(p.x, at.y), lines.LineTo(p.Right(), at.y);
        }
        sc.Stroke(std::move(lines), Pen{ResolveColor(A.def.lineColor, kGridLine), 1, LineDash(A.def.lineStyle)});
    }
}

void DrawGrid(const RegionDef& region, const RegionLayout& L, Scene& sc) {
    const Rect& p = L.frame.plot;
    const PlotFrame& f = L.frame;
    const GridDef& g = region.grid;
    if (g.present) {
        GridBack(g, p, sc);
        // Bands: every other interval of the data ticks and/or of the columns.
        sc.Tag(Role::GridBand);
        // One translucent band colour serves both kinds of band.
        const Argb band = 0x12203040;
        if (g.bicolor == 1 || g.bicolor == 3) {
            const Scale& s = f.scale[0];
            // For bicolor 1 or 3, tick intervals 0-1, 2-3 and so on are shaded across all columns;
            // 5 ticks shade two intervals.
            for (int i = 0; i + 1 < s.ticks; i += 2) sc.Fill(Path::Rectangle(f.Band(0, f.columns, s.Tick(i), s.Tick(i + 1), 0)), Paint::Solid(band));
        }
        if (g.bicolor == 2 || g.bicolor == 3) {
            const Scale& s = f.scale[0];
            // For bicolor 2 or 3, columns 0, 2, 4 and so on are shaded over the full scale.
            for (int c = 0; c < f.columns; c += 2) sc.Fill(Path::Rectangle(f.Band(c, c + 1, s.min, s.max, 0)), Paint::Solid(band));
        }
    }
    // Grid lines: across at the data ticks, along at the column edges.
    sc.Tag(Role::GridLine);
    const AxisLayout& a = L.data[0];
    if (a.present && a.def.lineStyle != 6) {
        Path lines;
        for (int i = 1; i + 1 < a.scale.ticks; ++i) {
            Point s = f.At(0, a.scale.Tick(i), 0), e = f.At(f.columns, a.scale.Tick(i), 0);
            lines.MoveTo(s.x, s.y);
            lines.LineTo(e.x, e.y);
        }
        sc.Stroke(std::move(lines), Pen{ResolveColor(a.def.lineColor, kGridLine), 1, LineDash(a.def.lineStyle)});
    }
    const LabelAxisLayout& x = L.label[0];
    // Lines at column edges are drawn only for 200 columns or fewer, and only at the inner edges 1
    // to columns-1.
    if (x.present && region.labelAxis.lineStyle != 6 && f.columns <= 200) {
        Path lines;
        for (int c = 1; c < f.columns; ++c) {
            Point s = f.At(c, f.scale[0].min, 0), e = f.At(c, f.scale[0].max, 0);
            lines.MoveTo(s.x, s.y);
            lines.LineTo(e.x, e.y);
        }
        sc.Stroke(std::move(lines), Pen{ResolveColor(region.labelAxis.lineColor, kGridLine), 1,
                                        LineDash(region.labelAxis.lineStyle)});
    }
    // The zero line where values change sign.
    const Scale& s0 = f.scale[0];
    // The zero line needs a scale that strictly spans zero.
    if (s0.min < 0 && s0.max > 0) {
        Point s = f.At(0, 0, 0), e = f.At(f.columns, 0, 0);
        Path z;
        z.MoveTo(s.x, s.y);
        z.LineTo(e.x, e.y);
        sc.Stroke(std::move(z), Pen{kAxisLine, 1});
    }
}

// The edge of the grid on one side, as a line from a to b.
void Edge(const Rect& p, Side side, Point& a, Point& b) {
    switch (side) {
    case kLeft: a = {p.x, p.y}, b = {p.x, p.Bottom()}; break;
    case kRight: a = {p.Right(), p.y}, b = {p.Right(), p.Bottom()}; break;
    case kTop: a = {p.x, p.y}, b = {p.Right(), p.y}; break;
    default: a = {p.x, p.Bottom()}, b = {p.Right(), p.Bottom()}; break;
    }
}

// Outward unit direction of a side.
Point Out(Side s) { return s == kLeft ? Point{-1, 0} : s == kRight ? Point{1, 0} : s == kTop ? Point{0, -1} : Point{0, 1}; }

void DrawDataAxis(const AxisLayout& A, int axis, const PlotFrame& f, Scene& sc, TextMeasurer& tm) {
    if (!A.present) return;
    const Rect& p = f.plot;
    Point a, b, o = Out(A.side);
    Edge(p, A.side, a, b);
    Argb lineColor = ResolveColor(A.def.lineColor, kAxisLine);
    Argb textColor = ResolveColor(A.def.textColor, kAxisText);
    sc.Tag(Role::AxisLine);
    if (A.def.lineStyle != 6) {
        Path line;
        line.MoveTo(a.x, a.y);
        line.LineTo(b.x, b.y);
        sc.Stroke(std::move(line), Pen{lineColor, 1});
    }
    Path ticks;
    // This is the axis's fixed coordinate: x for a left or right axis, y for a top or bottom one.
    double edge = Vertical(A.side) ? a.x : a.y;
    for (int i = 0; i < A.scale.ticks; ++i) {
        double v = f.ValuePx(A.scale.Tick(i), axis);
        Point t0 = Vertical(A.side) ? Point{edge, v} : Point{v, edge};
        ticks.MoveTo(t0.x, t0.y);
        // Ticks stick 4 px outward from the grid edge.
        ticks.LineTo(t0.x + o.x * 4, t0.y + o.y * 4);
    }
    sc.Tag(Role::Tick);
    sc.Stroke(std::move(ticks), Pen{lineColor, 1});
    sc.Tag(Role::TickLabel);
    // Labels start 7 px out: the 4 px tick plus a 3 px gap.
    double start = 4 + 3;
    for (int i = 0; i < A.scale.ticks && size_t(i) < A.tickText.size(); ++i) {
        double v = f.ValuePx(A.scale.Tick(i), axis);
        const std::string& t = A.tickText[size_t(i)];
        Rect box;
        HAlign align = HAlign::Center;
        if (Vertical(A.side)) {
            // On a vertical axis each label box is 1.3 font sizes high, centred on its tick, and
            // labelExtent wide, on the outer side.
            double h = A.font.size * 1.3;
            double x = A.side == kLeft ? edge - start - A.labelExtent : edge + start;
            box = {x, v - h / 2, A.labelExtent, h};
            int la = A.def.labelAlign;
            // labelAlign 1 aligns left and 2 aligns right; 0 aligns toward the axis unless custom
            // labels are set, in which case it centres them.
            align = la == 1 ? HAlign::Left : la == 2 ? HAlign::Right : A.side == kLeft ? HAlign::Right : HAlign::Left;
            if (la == 0 && !A.def.labels.empty()) align = HAlign::Center;
        } else {
            // Rotated labels on a horizontal axis get a box 1.3 font sizes wide; unrotated ones
            // get their measured width plus 2.
            double w = A.rotation ? A.font.size * 1.3 : tm.Measure(t, A.font).w + 2;
            double y = A.side == kTop ? edge - start - A.labelExtent : edge + start;
            box = {v - w / 2, y, w, A.labelExtent};
        }
        Label(sc, t, A.font, textColor, box, align, A.rotation);
    }
    if (!A.def.title.empty()) {
        sc.Tag(Role::AxisTitle);
        // The title sits beyond the labels, at 7 + labelExtent + 2 from the edge, with a thickness
        // of titleExtent - 4. On a left axis it reads upward, on a right axis downward.
        double off = start + A.labelExtent + 2;
        double th = A.titleExtent - 4;
        Rect box;
        int rot = 0;
        switch (A.side) {
        case kLeft: box = {a.x - off - th, p.y, th, p.h}, rot = 90; break;
        case kRight: box = {a.x + off, p.y, th, p.h}, rot = -90; break;
        case kTop: box = {p.x, a.y - off - th, p.w, th}; break;
        default: box = {p.x, a.y + off, p.w, th}; break;
        }
        std::vector<std::string> lines = TextLines(A.def.title);
        // Each title line gets an equal share of the thickness.
        DrawTextLines(sc, lines, A.titleFont, textColor, box, HAlign::Center, rot,
                      th / double(std::max<size_t>(1, lines.size())));
    }
}

void DrawLabelAxis(const LabelAxisLayout& X, const LabelAxisDef& def, const RegionLayout& L, Scene& sc) {
    if (!X.present) return;
    const PlotFrame& f = L.frame;
    const Rect& p = f.plot;
    Point a, b, o = Out(X.side);
    Edge(p, X.side, a, b);
    Argb lineColor = ResolveColor(def.lineColor, kAxisLine);
    Argb textColor = ResolveColor(def.textColor, kAxisText);
    sc.Tag(Role::AxisLine);
    if (def.lineStyle != 6) {
        Path line;
        line.MoveTo(a.x, a.y);
        line.LineTo(b.x, b.y);
        sc.Stroke(std::move(line), Pen{lineColor, 1});
    }
    double edge = Vertical(X.side) ? a.x : a.y;
    // Ticks at the column edges, columns+1 of them, are drawn only for 500 columns or fewer.
    if (f.columns <= 500) {
        Path ticks;
        for (int c = 0; c <= f.columns; ++c) {
            double v = f.CatPx(c);
            Point t0 = Vertical(X.side) ? Point{edge, v} : Point{v, edge};
            ticks.MoveTo(t0.x, t0.y);
            ticks.LineTo(t0.x + o.x * 4, t0.y + o.y * 4);
        }
        sc.Tag(Role::Tick);
        sc.Stroke(std::move(ticks), Pen{lineColor, 1});
    }
    sc.Tag(Role::TickLabel);
    double start = 4 + 3, colPx = f.ColumnPx();
    // Only every step-th label is drawn, with a step below 1 treated as 1. Each label is centred
    // in its column and spans step columns: with step 3 and 20 px columns, label 0 is centred at
    // 10 px in a 60 px box.
    for (size_t c = 0; c < X.text.size(); c += size_t(std::max(1, X.step))) {
        if (X.text[c].empty()) continue;
        double mid = f.CatPx(double(c) + 0.5);
        double span = colPx * X.step;
        Rect box;
        if (Vertical(X.side)) {
            double x = X.side == kLeft ? edge - start - X.labelExtent : edge + start;
            box = {x, mid - span / 2, X.labelExtent, span};
        } else {
            double y = X.side == kTop ? edge - start - X.labelExtent : edge + start;
            box = {mid - span / 2, y, span, X.labelExtent};
        }
        HAlign align = X.align;
        if (X.rotation != 0) {
            // Rotated texts start at the axis.
            bool towardsAxis = (X.side == kBottom) == (X.rotation == 90);
            align = towardsAxis ? HAlign::Right : HAlign::Left;
            if (X.side == kTop) align = X.rotation == 90 ? HAlign::Left : HAlign::Right;
        } else if (Vertical(X.side) && def.textAlign == 0) {
            // Unrotated labels on a vertical side with textAlign 0 align toward the axis.
            align = X.side == kLeft ? HAlign::Right : HAlign::Left;
        }
        Label(sc, X.text[c], X.font, textColor, box, align, X.rotation);
    }
    if (!def.title.empty()) {
        sc.Tag(Role::AxisTitle);
        double off = start + X.labelExtent + 2, th = X.titleExtent - 4;
        Rect box;
        int rot = 0;
        switch (X.side) {
        case kLeft: box = {a.x - off - th, p.y, th, p.h}, rot = 90; break;
        case kRight: box = {a.x + off, p.y, th, p.h}, rot = -90; break;
        case kTop: box = {p.x, a.y - off - th, p.w, th}; break;
        default: box = {p.x, a.y + off, p.w, th}; break;
        }
        std::vector<std::string> lines = TextLines(def.title);
        DrawTextLines(sc, lines, X.titleFont, textColor, box, HAlign::Center, rot,
                      th / double(std::max<size_t>(1, lines.size())));
    }
}

}  // namespace

// Splits on newlines, strips one trailing carriage return per line and drops trailing empty lines.
// "a\r\n\nb\n" gives {"a", "", "b"}, and an empty string gives no lines.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void DrawTextLines(Scene& sc, const std::vector<std::string>& lines, const Font& font, Argb color, Rect box,
                   HAlign align, int rotation, double lineHeight) {
    double n = double(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        Rect b = box;
        if (rotation == 0) {
            // Lines are stacked as a block centred on the box: 3 lines of height 10 around a
            // centre of 50 get tops at 35, 45 and 55.
            b = {box.x, box.Cy() - n * lineHeight / 2 + double(i) * lineHeight, box.w, lineHeight};
        } else {
            // Upward text has its first line on the left, downward text on the right.
            double k = rotation == 90 ? double(i) : n - 1 - double(i);
            b = {box.Cx() - n * lineHeight / 2 + k * lineHeight, box.y, lineHeight, box.h};
        }
        Label(sc, lines[i], font, color, b, align, rotation);
    }
}

void DrawRegion(const ChartDef& chart, const RegionDef& region, const RegionLayout& L, Scene& sc, TextMeasurer& tm,
                bool printing) {
    (void)chart;
    // An invalid layout draws nothing; otherwise primitives are tagged with the region's index
    // until the end, where the index is reset to 0.
    if (!L.valid) return;
    sc.region = L.index;
    if (region.border) {
        sc.Tag(Role::RegionBorder);
        // The 0.5 inset puts the 1 px stroke on whole pixels, inside the region.
        sc.Stroke(Path::Rectangle(L.outer.Inset(0.5)), Pen{kBorder, 1});
    }
    if (!L.caption.Empty()) {
        sc.Tag(Role::Caption);
        // The caption background falls back to 0, a colour with zero alpha.
        sc.Fill(Path::Rectangle(L.caption), Paint::Solid(ResolveColor(region.caption.backColor, 0)));
        Label(sc, region.caption.text, L.captionFont, ResolveColor(region.caption.textColor, kCaptionText), L.caption,
              HAlign::Center, 0);
    }
    if (!L.footer.Empty()) {
        sc.Tag(Role::Footer);
        Label(sc, region.footer, L.footerFont, kFooterText, L.footer, HAlign::Left, 0);
    }
    // The category plot draws grid, then series, then axes, so the axes lie over the series.
    if (L.hasPlot && !L.xy && !L.frame.plot.Empty()) {
        DrawGrid(region, L, sc);
        SeriesEnv env{region, L.index, L.frame, sc, tm, L.valueFont, printing, {L.decimals[0], L.decimals[1]}};
        Rect clip = L.frame.plot;
        // The clip reaches 12 px left of the plot, 16 px right, 16 px above and 12 px below, so
        // markers and value labels near the edges are not cut off.
        clip.x -= 12, clip.y -= 16, clip.w += 28, clip.h += 28;
        sc.Tag(Role::Bar);
        sc.PushClip(clip);
        // Each series kind is drawn over the ones before it: bars, volume, areas, lines, then
        // high-low.
        bars::Render(env);
        volume::Render(env);
        lines::RenderAreas(env);
        lines::RenderLines(env);
        highlow::Render(env);
        sc.PopClip();
        // The axes are drawn after PopClip, outside the clip.
        DrawDataAxis(L.data[0], 0, L.frame, sc, tm);
        DrawDataAxis(L.data[1], 1, L.frame, sc, tm);
        DrawLabelAxis(L.label[0], region.labelAxis, L, sc);
        DrawLabelAxis(L.label[1], region.labelAxis, L, sc);
    }
    if (L.xy && !L.frame.plot.Empty()) {
        DrawGridXY(region, L, sc);
        Rect clip = L.frame.plot.Inset(-6);
        sc.PushClip(clip);
        xy::Render(region, L.xyFrame, sc, tm, L.valueFont, L.decimals);
        sc.PopClip();
        for (int k = 0; k < 2; ++k) {
            // Each axis maps its own scale along its side of the grid.
            for (const AxisLayout* A : {&L.xAxis[k], &L.yAxis[k]}) {
                // DrawDataAxis reads axis 0 of a frame, so each XY axis gets a frame of the same
                // plot holding its own scale and orientation.
                PlotFrame f;
                f.plot = L.frame.plot;
                f.horizontal = !Vertical(A->side);
                f.scale[0] = A->scale;
                DrawDataAxis(*A, 0, f, sc, tm);
            }
        }
    }
    // Pies and pyramids take the region's free area, or the grid when it is placed by hand.
    const GridDef& g = region.grid;
    Rect area = g.present && !g.Automatic() ? L.frame.plot : L.content;
    gridless::Render({region, area, sc, tm, L.valueFont, printing});
    // The pies, pyramids and legend are drawn for every region, after any plot, so the legend lies
    // on top.
    DrawLegend(region, L.legend, sc);
    sc.Tag(Role::Region);
    sc.region = 0;
}

}  // namespace kelvra
