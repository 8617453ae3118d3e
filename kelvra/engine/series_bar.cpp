// Bar series: single, grouped, stacked, 100 % stacked, floating and grouped
// floating, vertical or horizontal. All bars of a region are laid out
// together because they share the columns.
#include <algorithm>
#include <cmath>
#include <map>

#include "series.h"
#include "style.h"
#include "text_util.h"

namespace kelvra::bars {

namespace {

// Types 5 and 6 are floating, with values read as (start, length) pairs; types 3 and 4 stack, and
// 4 scales each column to 100.
bool Floating(int type) { return type == 5 || type == 6; }
bool Stacked(int type) { return type == 3 || type == 4; }

// The first bar series sets the type for every bar in the region; a type outside 1..6 falls back
// to 1, as does a region without bars.
int RegionBarType(const RegionDef& region) {
    for (const SeriesDef& s : region.series)
        if (s.kind == SeriesKind::Bar) return s.type >= 1 && s.type <= 6 ? s.type : 1;
    return 1;
}

// Floating bars take values in pairs, so a trailing odd value is dropped: 7 values give 3 bars.
size_t BarCount(const SeriesDef& s, int type) { return Floating(type) ? s.values.size() / 2 : s.values.size(); }

// Kept in 1..1000, so the division and modulo in Render never divide by zero.
int PerColumn(const SeriesDef& s) { return std::clamp(s.pointsPerColumn, 1, 1000); }

// NaN and infinities count as 0 in sums.
double Val(double v) { return std::isfinite(v) ? v : 0.0; }

// Column sums of the stacked bars of one axis: positives and negatives apart.
struct Stack {
    // Indexed by point; abs holds the sum of magnitudes, which is the base for 100 % scaling and
    // percent labels.
    std::vector<double> pos, neg, abs;
};

// One Stack per axis index, built from every bar series whatever the type. The vectors grow to the
// longest series, so a shorter series adds nothing to later entries.
std::map<int, Stack> Stacks(const RegionDef& region) {
    std::map<int, Stack> stacks;
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::Bar) continue;
        Stack& st = stacks[AxisIndex(s)];
        if (st.pos.size() < s.values.size()) {
            st.pos.resize(s.values.size()), st.neg.resize(s.values.size()), st.abs.resize(s.values.size());
        }
        for (size_t i = 0; i < s.values.size(); ++i) {
            double v = Val(s.values[i]);
            (v >= 0 ? st.pos[i] : st.neg[i]) += v;
            st.abs[i] += std::fabs(v);
        }
    }
    return stacks;
}

// A bar in one of the styles of the list; r is the bar in pixels.
void DrawBarShape(Scene& sc, const Rect& r, Argb color, int style, bool horizontal, const Paint& face) {
    if (r.Empty()) return;
    Argb edge = Darken(color, 0.3);
    // thick is the bar's size across its length. a0 to a1 runs across the bar; l0 to l1 runs along
    // it from the base (bottom for upright bars, left for sideways ones).
    double thick = horizontal ? r.h : r.w;
    Point a0 = horizontal ? Point{r.x, r.y} : Point{r.x, r.y};
    Point a1 = horizontal ? Point{r.x, r.Bottom()} : Point{r.Right(), r.y};  // across the bar
    Point l0 = horizontal ? Point{r.x, r.y} : Point{r.x, r.Bottom()};
    Point l1 = horizontal ? Point{r.Right(), r.y} : Point{r.x, r.y};  // along the bar, base to end
    bool hatched = face.kind == PaintKind::Hatch;
    // A hatched face replaces the gradient fills so the hatch still shows; caps and 3D top and
    // side faces keep their solid or radial colours.
    auto faceOr = [&](const Paint& p) { return hatched ? face : p; };
    switch (style) {
    case 2:  // flat, gradient across the bar
        sc.Fill(Path::Rectangle(r), faceOr(Paint::Linear(Lighten(color, 0.55), Darken(color, 0.1), a0, a1)));
        sc.Stroke(Path::Rectangle(r), Pen{edge, 0.8});
        break;
    case 3:  // flat, gradient along the bar
        sc.Fill(Path::Rectangle(r), faceOr(Paint::Linear(Darken(color, 0.15), Lighten(color, 0.5), l0, l1)));
        sc.Stroke(Path::Rectangle(r), Pen{edge, 0.8});
        break;
    case 4: {  // hover: lifted off the grid by its shadow
        // The shadow is offset 4 px right and down and tagged Shadow; the role is restored so that
        // only the shadow leaves the Bar role.
        Rect sh = r;
        sh.x += 4, sh.y += 4;
        Role keep = sc.role;
        sc.role = Role::Shadow;
        sc.Fill(Path::RoundRect(sh, 2), Paint::Solid(0x38000000));
        sc.role = keep;
        sc.Fill(Path::Rectangle(r), face);
        sc.Stroke(Path::Rectangle(r), Pen{edge, 0.8});
        break;
    }
    case 5:
    case 8:
    case 9:
    case 10: {  // columns: cylinders
        // The end ellipse is 32 % of the thickness, at most 12 px: a 20 px wide bar gets 6.4 px.
        // Each ellipse straddles its end of the rectangle by half.
        double e = std::min(thick * 0.32, 12.0);
        Rect top, bottom, body;
        if (horizontal) {
            top = {r.Right() - e / 2, r.y, e, r.h};
            bottom = {r.x - e / 2, r.y, e, r.h};
            body = {r.x, r.y, r.w, r.h};
        } else {
            top = {r.x, r.y - e / 2, r.w, e};
            bottom = {r.x, r.Bottom() - e / 2, r.w, e};
            body = {r.x, r.y, r.w, r.h};
        }
        // Style 5 has solid sides; 8 and 10 get a three-stop gradient across the bar; 9 gets a
        // stronger one and a radial cap.
        Paint side = style == 5 ? Paint::Solid(color)
                                : Paint::Linear3(Darken(color, style == 9 ? 0.4 : 0.25),
                                                 Lighten(color, style == 9 ? 0.6 : 0.4),
                                                 Darken(color, style == 9 ? 0.45 : 0.3), a0, a1);
        // The bottom ellipse and body come first so the top cap covers the body's end.
        sc.Fill(Path::Ellipse(bottom), faceOr(side));
        sc.Fill(Path::Rectangle(body), faceOr(side));
        Paint cap = style == 9 ? Paint::Radial(Lighten(color, 0.7), Lighten(color, 0.15), {top.Cx(), top.Cy()},
                                               std::max(top.w, top.h) / 2)
                               : Paint::Solid(Lighten(color, 0.3));
        sc.Fill(Path::Ellipse(top), cap);
        sc.Stroke(Path::Ellipse(top), Pen{edge, 0.6});
        break;
    }
    case 6:
    case 7: {  // box with a top and a side face
        // d is 45 % of the thickness, at most 14 px. The extra faces are offset 0.8 d to the right
        // and 0.6 d upwards, also for sideways bars.
        double d = std::min(thick * 0.45, 14.0);
        double dx = d * 0.8, dy = d * 0.6;
        Path topFace = Path::Polygon({{r.x, r.y}, {r.x + dx, r.y - dy}, {r.Right() + dx, r.y - dy}, {r.Right(), r.y}});
        Path sideFace = Path::Polygon(
            {{r.Right(), r.y}, {r.Right() + dx, r.y - dy}, {r.Right() + dx, r.Bottom() - dy}, {r.Right(), r.Bottom()}});
        // Side and top faces come before the front so that the front covers their joints.
        sc.Fill(std::move(sideFace), Paint::Solid(Darken(color, 0.3)));
        sc.Fill(std::move(topFace), Paint::Solid(Lighten(color, 0.3)));
        Paint front = style == 7 ? Paint::Linear(Lighten(color, 0.45), Darken(color, 0.15), a0, a1) : face;
        sc.Fill(Path::Rectangle(r), faceOr(front));
        sc.Stroke(Path::Rectangle(r), Pen{edge, 0.6});
        break;
    }
    default:  // 1 and unknown styles: flat
        sc.Fill(Path::Rectangle(r), face);
        // Only bars at least 4 px thick get an edge, so thin bars are not drawn as outline alone.
        if (thick >= 4) sc.Stroke(Path::Rectangle(r), Pen{edge, 0.8});
        break;
    }
}

// How far a bar style reaches beyond the bar's end (3D top face, column cap).
double Depth3D(int style, double thick) {
    // For a 20 px bar, styles 6 and 7 give min(9, 14) * 0.7 = 6.3 px; columns give half the cap
    // ellipse, 3.2 px.
    if (style == 6 || style == 7) return std::min(thick * 0.45, 14.0) * 0.7;
    if (style == 5 || style >= 8) return std::min(thick * 0.32, 12.0) / 2;
    return 0;
}

std::string LabelFor(int mode, int type, double v, double percent, int decimals) {
    // Modes from 11 up act as mode minus 10 with zero values hidden. Base 1 picks percent (5) for
    // 100 % stacked bars and the value (6) otherwise; 7 shows the value with the percent in
    // parentheses.
    bool noZero = mode >= 11;
    int base = noZero ? mode - 10 : mode;
    if (base <= 0 || !std::isfinite(v)) return {};
    if (noZero && v == 0) return {};
    if (base == 1) base = type == 4 ? 5 : 6;
    std::string pct = FormatNumber(percent, 1);
    // A trailing ".0" is dropped, so 25.0 becomes "25%" while 12.5 stays "12.5%".
    if (pct.size() > 2 && pct.compare(pct.size() - 2, 2, ".0") == 0) pct.resize(pct.size() - 2);
    pct += "%";
    switch (base) {
    case 5: return pct;
    case 7: return ValueText(v, decimals) + " (" + pct + ")";
    default: return ValueText(v, decimals);
    }
}

}  // namespace

void Fit(const RegionDef& region, FitResult& fit) {
    int type = RegionBarType(region);
    bool any = false;
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::Bar) continue;
        any = true;
        size_t n = BarCount(s, type);
        int p = PerColumn(s);
        // Columns needed are ceil(n / p), capped at 100000: 10 bars at 3 per column need 4.
        fit.columns = std::max<int>(fit.columns, int(std::min<size_t>((n + size_t(p) - 1) / size_t(p), 100000)));
        Extent& e = fit.axis[AxisIndex(s)];
        if (Floating(type)) {
            // A floating bar adds its start, and its end only when the start and length are both
            // finite; the scale need not include zero.
            for (size_t i = 0; i + 1 < s.values.size(); i += 2) {
                e.Add(s.values[i]);
                if (std::isfinite(s.values[i]) && std::isfinite(s.values[i + 1])) e.Add(s.values[i] + s.values[i + 1]);
            }
        } else if (!Stacked(type)) {
            // Plain bars grow from zero, so the scale must include it.
            e.zero = true;
            for (double v : s.values) e.Add(v);
        }
    }
    // Stacked extents come from the column sums below, not from single values.
    if (!any || !Stacked(type)) return;
    for (auto& [axis, st] : Stacks(region)) {
        Extent& e = fit.axis[axis];
        e.zero = true;
        // 100 % stacks fix the range at 0..100, reaching down to -100 when any column has negative
        // values.
        if (type == 4) {
            e.fixedPercent = true;
            e.Add(0), e.Add(100);
            for (double v : st.neg)
                if (v < 0) e.Add(-100);
            continue;
        }
        // The extent spans the largest positive and the lowest negative column sum.
        for (size_t i = 0; i < st.pos.size(); ++i) e.Add(st.pos[i]), e.Add(st.neg[i]);
    }
}

void Render(const SeriesEnv& env) {
    const RegionDef& region = env.region;
    int type = RegionBarType(region);
    const PlotFrame& f = env.frame;

    // Groups side by side in a column: one per series, or one per stack.
    std::vector<int> bars;
    // Axes in first-seen order; stacked bars form one group per axis, so the order sets which
    // group sits left.
    std::vector<int> axesUsed;
    int perColumn = 1;
    for (size_t k = 0; k < region.series.size(); ++k) {
        const SeriesDef& s = region.series[k];
        if (s.kind != SeriesKind::Bar) continue;
        bars.push_back(int(k));
        perColumn = std::max(perColumn, PerColumn(s));
        if (std::find(axesUsed.begin(), axesUsed.end(), AxisIndex(s)) == axesUsed.end())
            axesUsed.push_back(AxisIndex(s));
    }
    if (bars.empty()) return;
    // Three unstacked series at 2 per column make 6 slots.
    int groups = Stacked(type) ? int(axesUsed.size()) : int(bars.size());
    int slots = groups * perColumn;
    // Bars use 60 % of a column when alone and 78 % when shared; shared slots leave 12 % of each
    // slot as a gap. With 6 slots, slotW is 0.13 and thick about 0.114 column units.
    double inner = slots == 1 ? 0.6 : 0.78;
    double slotW = inner / slots;
    double thick = slotW * (slots > 1 ? 0.88 : 1.0);

    std::map<int, Stack> stacks;
    if (Stacked(type)) stacks = Stacks(region);
    // Per axis, the running positive and negative tops of each point's stack; series stack in
    // series order.
    std::map<int, std::vector<double>> upTo, downTo;  // running stack tops per axis

    for (size_t b = 0; b < bars.size(); ++b) {
        int k = bars[b];
        const SeriesDef& s = region.series[size_t(k)];
        int axis = AxisIndex(s);
        int group = Stacked(type)
                        ? int(std::find(axesUsed.begin(), axesUsed.end(), axis) - axesUsed.begin())
                        : int(b);
        int p = PerColumn(s);
        size_t n = BarCount(s, type);
        double total = 0;
        // Sum of finite magnitudes (lengths for floating bars), the base of percent labels for
        // unstacked bars.
        for (size_t i = 0; i < n; ++i) total += std::fabs(Val(s.values[Floating(type) ? 2 * i + 1 : i]));
        Argb base = SeriesColor(s, k);
        env.scene.Tag(Role::Bar, k + 1);
        std::vector<double>& up = upTo[axis];
        std::vector<double>& down = downTo[axis];
        // The running tops only grow, so tops a longer series has stacked stay in place.
        if (up.size() < n) up.resize(n, 0.0), down.resize(n, 0.0);

        for (size_t i = 0; i < n; ++i) {
            double v0, v1, shown;
            if (Floating(type)) {
                double a = s.values[2 * i], len = s.values[2 * i + 1];
                if (!std::isfinite(a) || !std::isfinite(len)) continue;
                v0 = a, v1 = a + len, shown = len;
            } else {
                double v = s.values[i];
                if (!std::isfinite(v)) continue;
                shown = v;
                if (Stacked(type)) {
                    double scale = 1;
                    if (type == 4) {
                        double sum = stacks[axis].abs[i];
                        // In 100 % stacks each value is scaled so a column's magnitudes total 100;
                        // a column summing to zero is drawn with zero height.
                        scale = sum > 0 ? 100.0 / sum : 0;
                    }
                    double h = v * scale;
                    // Values 3, -2, 4 in one column give segments 0..3, 0..-2 and 3..7.
                    double& top = h >= 0 ? up[i] : down[i];
                    v0 = top, v1 = top + h;
                    top = v1;
                } else {
                    v0 = 0, v1 = v;
                }
            }
            // Point i lands in column i / p at sub-slot i % p, and groups interleave inside each
            // sub-slot: p 2, groups 3, i 5, group 1 gives column 2, slot 4.
            int col = int(i / size_t(p)), sub = int(i % size_t(p));
            int slot = sub * groups + group;
            // The left edge is the column start plus half the unused margin, the slot's offset and
            // the centring of the bar within its slot.
            double c0 = col + (1 - inner) / 2 + slot * slotW + (slotW - thick) / 2;
            // Clamping cuts bars that run past the axis range at the plot edge.
            Rect r = f.Band(c0, c0 + thick, f.Clamp(v0, axis), f.Clamp(v1, axis), axis);
            // A colour of -2 takes a palette colour per point.
            Argb color = s.color == -2 ? PaletteColor(int(i)) : base;
            Argb fill = FillColor(s, color);
            env.scene.point = int(i);
            DrawBarShape(env.scene, r, fill, s.style, f.horizontal, HatchOr(s, k, Paint::Solid(fill), env.printing));
            env.scene.role = Role::Bar;

            double percent = 0;
            if (Stacked(type)) {
                double sum = stacks[axis].abs[i];
                // Stacked labels show the share of their column's magnitude; the others show the
                // share of their series' total.
                percent = sum > 0 ? std::fabs(shown) * 100 / sum : 0;
            } else {
                percent = total > 0 ? std::fabs(shown) * 100 / total : 0;
            }
            std::string label = LabelFor(s.valueLabels, type, shown, percent, env.decimals[axis]);
            if (!label.empty()) {
                env.scene.Tag(Role::ValueLabel, k + 1, int(i));
                TextSize ts = env.measure.Measure(label, env.valueFont);
                // Inside a segment a label may get smaller, down to a size still read, to fit
                // across the bar. Wider still, it sits on a light tag that may reach into the
                // gap beside the bar; one that does not fit even so is left out.
                Font inside = env.valueFont;
                // Upright bars keep 2 px free on each side; sideways bars use their full height.
                double across = f.horizontal ? r.h : r.w - 4;
                if (Stacked(type) && !f.horizontal && ts.w > across && ts.w > 0)
                    inside.size = std::max(PtToPx(7), inside.size * across / ts.w);
                TextSize its = env.measure.Measure(label, inside);
                // A hatched face has no one colour a label could stand out from: it gets a tag too.
                bool hatched = HatchOr(s, k, Paint::Solid(fill), env.printing).kind == PaintKind::Hatch;
                // A tag is used for stacked labels on hatched faces, or ones still wider than the
                // segment that fit within the column with 6 px to spare.
                bool tagged = Stacked(type) && (hatched || (!f.horizontal && its.w > across && its.w + 6 <= f.ColumnPx()));
                bool fits = f.horizontal ? r.w >= its.w + 2 && across >= its.h
                                         : r.h >= its.h && (across >= its.w || tagged);
                if (Stacked(type) && !fits) {
                    // A label that does not fit its segment is left out.
                } else if (Stacked(type)) {
                    // Weights 3, 6 and 1 for red, green and blue give at most 2550; below 1280 the
                    // fill counts as dark and gets white text.
                    bool dark = ((fill >> 16 & 0xFF) * 3 + (fill >> 8 & 0xFF) * 6 + (fill & 0xFF)) < 1280;
                    if (tagged) {
                        Rect tag{r.Cx() - its.w / 2 - 3, r.Cy() - its.h / 2, its.w + 6, its.h};
                        env.scene.Fill(Path::RoundRect(tag, 3), Paint::Solid(0xE6FFFFFF));
                    }
                    DrawValueLabel(env, label, {r.Cx(), r.Cy()}, false, dark && !tagged ? 0xFFFFFFFF : kCaptionText,
                                   &inside);
                } else {
                    // Unstacked labels sit beyond the bar's end: the top or right end for positive
                    // bars, the bottom or left end for negative ones.
                    bool neg = v1 < v0;
                    Point end = f.horizontal ? Point{neg ? r.x : r.Right(), r.Cy()} : Point{r.Cx(), neg ? r.Bottom() : r.y};
                    // Clear of the top face of 3D bars and the cap of columns.
                    double lift = Depth3D(s.style, f.horizontal ? r.h : r.w);
                    if (!neg) {
                        if (f.horizontal)
                            end.x += lift;
                        else
                            end.y -= lift;
                    }
                    // Below zero, the anchor moves past the end by the label's size plus a gap.
                    if (neg) {
                        if (f.horizontal)
                            end.x -= ts.w + 6;
                        else
                            end.y += ts.h + 4;
                    }
                    DrawValueLabel(env, label, end, true, kCaptionText);
                }
                // Back to the Bar tag for the series' next points.
                env.scene.Tag(Role::Bar, k + 1);
            }
        }
    }
    // Resets series and point to none, so that later primitives are not attributed to the last bar
    // series.
    env.scene.Tag(Role::Bar);
}

}  // namespace kelvra::bars
