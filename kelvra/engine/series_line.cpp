// Line and area series: plain, indexed, stacked and 100 % stacked; drawn as
// line, spline or stair, with or without the area below, in flat, shadow,
// cable, 3D and gradient styles.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "series.h"
#include "style.h"

namespace kelvra::lines {

namespace {

// Type codes overlap: 22 is a plain area, 24 an indexed area, 25 a stacked area, 26 a
// percent-stacked area, 27 a stacked line, 28 a percent-stacked line and 23 an indexed line.
bool AreaType(int t) { return t == 22 || t == 24 || t == 25 || t == 26; }
bool StackedType(int t) { return t >= 25 && t <= 28; }
bool PercentType(int t) { return t == 26 || t == 28; }
bool IndexedType(int t) { return t == 23 || t == 24; }
// Line styles outside 1 to 6 fall back to 1. Styles 4 to 6 draw like 1 to 3 but add the area
// below, which WithArea tests with Rep >= 4.
int Rep(const SeriesDef& s) { return s.lineStyle >= 1 && s.lineStyle <= 6 ? s.lineStyle : 1; }
bool WithArea(const SeriesDef& s) { return AreaType(s.type) || Rep(s) >= 4; }
// 3D only for area types with styles 29 to 32; AreaPaint gives 30 to 32 the same gradients as 26
// to 28.
bool Area3D(const SeriesDef& s) { return AreaType(s.type) && s.style >= 29 && s.style <= 32; }

// One series' points after stacking: value top and bottom per point. A plain series
// reads its own values and computes its category positions, so that a series of
// millions of points is not copied for every drawing.
struct Track {
    // Chooses how Cat places point i along the category axis.
    enum class Slots { Listed, Spread, Indexed };
    // Borrowed from the SeriesDef, so the region must outlive its tracks. It stays null for series
    // that are not lines.
    const std::vector<double>* values = nullptr;
    bool stacked = false;
    // Filled by Tracks for stacked series only; a plain series leaves them empty.
    std::vector<double> top, base;  // stacked series only
    Slots slots = Slots::Spread;
    std::vector<double> cat;        // Listed: from the points-per-column list
    double columns = 1;

    // A stacked point reads its precomputed top. A plain point reads its own value and stands on
    // zero.
    double Top(size_t i) const { return stacked ? top[i] : (*values)[i]; }
    double Base(size_t i) const { return stacked ? base[i] : 0.0; }
    // Every stacked point is valid, because non-finite values were stacked as 0.
    bool Ok(size_t i) const { return stacked || std::isfinite((*values)[i]); }
    // As PointSlots spreads them (Spread), or from the grid's left edge to its right (Indexed).
    double Cat(size_t i) const {
        const size_t n = values->size();
        switch (slots) {
        case Slots::Listed: return cat[i];
        // Indexed points run from 0 to columns: with 5 points over 4 columns they fall at 0, 1, 2,
        // 3 and 4. A single point sits in the middle.
        case Slots::Indexed: return n > 1 ? double(i) * columns / double(n - 1) : columns / 2.0;
        case Slots::Spread: break;
        }
        // Spread places each point at the centre of n equal slots over at least one column: with 4
        // points over 2 columns they fall at 0.25, 0.75, 1.25 and 1.75.
        return (double(i) + 0.5) * (std::max(1.0, columns) / double(n));
    }
};

// Stacks are kept apart by axis and by plain/percent.
int StackKey(const SeriesDef& s) { return AxisIndex(s) * 2 + (PercentType(s.type) ? 1 : 0); }

// Two passes. The first sums, per stack, the absolute finite values of every percent series at
// each index. The second sets up each line series and stacks it on the running total of the
// earlier series in the same stack, in series order.
std::vector<Track> Tracks(const RegionDef& region, int columns) {
    // One track per series, so tracks[k] matches region.series[k].
    std::vector<Track> tracks(region.series.size());
    std::map<int, std::vector<double>> sums, running;
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::Line || !PercentType(s.type)) continue;
        std::vector<double>& sum = sums[StackKey(s)];
        // The sum grows to the longest series; a shorter series adds nothing beyond its end.
        if (sum.size() < s.values.size()) sum.resize(s.values.size(), 0.0);
        for (size_t i = 0; i < s.values.size(); ++i)
            if (std::isfinite(s.values[i])) sum[i] += std::fabs(s.values[i]);
    }
    for (size_t k = 0; k < region.series.size(); ++k) {
        const SeriesDef& s = region.series[k];
        if (s.kind != SeriesKind::Line) continue;
        Track& t = tracks[k];
        t.values = &s.values;
        t.columns = columns;
        size_t n = s.values.size();
        if (IndexedType(s.type)) {
            t.slots = Track::Slots::Indexed;
        } else if (!s.columns.empty()) {
            t.slots = Track::Slots::Listed;
            t.cat = PointSlots(n, s.columns, columns);
        }
        // Plain series stop here and read their values directly.
        if (!StackedType(s.type)) continue;
        t.stacked = true;
        t.top.resize(n), t.base.resize(n);
        std::vector<double>& run = running[StackKey(s)];
        // An index beyond every earlier series in the stack starts from 0.
        if (run.size() < n) run.resize(n, 0.0);
        const std::vector<double>* sum = PercentType(s.type) ? &sums[StackKey(s)] : nullptr;
        for (size_t i = 0; i < n; ++i) {
            // A missing value stacks as 0, so the band carries on unbroken.
            double v = std::isfinite(s.values[i]) ? s.values[i] : 0.0;
            // A percent series stacks its share of the absolute sum: with values 1 and 3 at an
            // index, the bands are 0 to 25 and 25 to 100. A zero sum gives 0. Only percent mode
            // drops the sign.
            if (sum) v = (*sum)[i] > 0 ? std::fabs(v) * 100.0 / (*sum)[i] : 0.0;
            // The base is the total before this series, and the top is the total after it.
            t.base[i] = run[i];
            run[i] += v;
            t.top[i] = run[i];
        }
    }
    return tracks;
}

// The drawn vertices between points: straight, smoothed or in steps.
std::vector<Point> Flatten(std::vector<Point> p, int rep, bool horizontal) {
    // Fewer than two points need no joining.
    if (p.size() < 2) return p;
    // Styles 4 to 6 join the same way as 1 to 3.
    int r = rep > 3 ? rep - 3 : rep;
    std::vector<Point> out;
    // Each step adds two vertices at the midpoint: from (0,5) to (10,7) the path runs (0,5),
    // (5,5), (5,7), (10,7). Horizontal charts step along y instead.
    if (r == 3) {  // stair: steps halfway between points
        out.push_back(p[0]);
        for (size_t i = 1; i < p.size(); ++i) {
            if (horizontal) {
                double my = (p[i - 1].y + p[i].y) / 2;
                out.push_back({p[i - 1].x, my});
                out.push_back({p[i].x, my});
            } else {
                double mx = (p[i - 1].x + p[i].x) / 2;
                out.push_back({mx, p[i - 1].y});
                out.push_back({mx, p[i].y});
            }
            out.push_back(p[i]);
        }
        return out;
    }
    // Any style other than 2 or 3 joins the points with straight lines.
    if (r == 2) return SplineThrough(p);  // spline through the points
    return p;
}

// Runs of consecutive valid points.
std::vector<std::pair<size_t, size_t>> Runs(const Track& t) {
    // Half-open runs [start, end) of consecutive valid points. A track with no values, as for
    // non-line series, gives no runs.
    std::vector<std::pair<size_t, size_t>> runs;
    const size_t n = t.values ? t.values->size() : 0;
    size_t i = 0;
    while (i < n) {
        while (i < n && !t.Ok(i)) ++i;
        size_t start = i;
        while (i < n && t.Ok(i)) ++i;
        if (i > start) runs.push_back({start, i});
    }
    return runs;
}

Path Translated(const std::vector<Point>& pts, double dx, double dy) {
    Path p;
    for (const Point& q : pts) p.LineTo(q.x + dx, q.y + dy);
    return p;
}

// Styles 26/30 fade vertically to a lighter bottom, 27/31 fade horizontally from a lighter left,
// and 28/32 run colour, lighter, colour. Each lightened stop keeps the original alpha.
Paint AreaPaint(int style, Argb c, const Rect& plot) {
    switch (style) {
    case 26:
    case 30: return Paint::Linear(c, WithAlpha(Lighten(c, 0.75), Alpha(c)), {0, plot.y}, {0, plot.Bottom()});
    case 27:
    case 31: return Paint::Linear(WithAlpha(Lighten(c, 0.7), Alpha(c)), c, {plot.x, 0}, {plot.Right(), 0});
    case 28:
    case 32:
        return Paint::Linear3(c, WithAlpha(Lighten(c, 0.65), Alpha(c)), c, {0, plot.y}, {0, plot.Bottom()});
    default: return Paint::Solid(c);
    }
}

// Lines default to 2 px, solid, with round joins. Style 15 is 1 px; styles 16 to 19 are dashed,
// with round joins turned off.
Pen LinePen(const SeriesDef& s, Argb c) {
    Pen pen{c, 2, Dash::Solid, true};
    switch (s.style) {
    case 15: pen.width = 1; break;
    case 16: pen.dash = Dash::DashDotDot; break;
    case 17: pen.dash = Dash::DashDot; break;
    case 18: pen.dash = Dash::Dash; break;
    case 19: pen.dash = Dash::Dot; break;
    default: break;
    }
    if (pen.dash != Dash::Solid) pen.round = false;
    return pen;
}

// The drawable shape of one run of valid points.
struct Geometry {
    std::vector<Point> top, base;  // flattened, and thinned where the series is dense
    std::vector<Point> points;     // the data points themselves (for symbols and labels)
    // Runs parallel to points. Both stay empty unless Build is asked to keep the points.
    std::vector<size_t> index;     // data index of each point
};

// Dense series are thinned to what their pixels show; a dash pattern (drawn with
// mitred joins) would not survive.
bool Thinnable(const SeriesDef& s) { return AreaType(s.type) || LinePen(s, 0).round; }

// The vertices of one run as Flatten draws them, handed to `add` one by one: straight
// or in steps (splines need their neighbours and are flattened whole).
template <typename Add>
void StreamFlattened(size_t a, size_t b, int rep, bool horizontal, const std::function<Point(size_t)>& at, Add add) {
    // Same style mapping as Flatten, but only stairs add vertices here. Splines are never
    // streamed, because Build routes style 2 through Flatten.
    const bool stair = (rep > 3 ? rep - 3 : rep) == 3;
    // Read only from the second point on, once it holds the previous point.
    Point prev{};
    for (size_t i = a; i < b; ++i) {
        const Point p = at(i);
        if (stair && i > a) {
            if (horizontal) {
                const double my = (prev.y + p.y) / 2;
                add(Point{prev.x, my}), add(Point{p.x, my});
            } else {
                const double mx = (prev.x + p.x) / 2;
                add(Point{mx, prev.y}), add(Point{mx, p.y});
            }
        }
        add(p);
        prev = p;
    }
}

// Returns one Geometry per run. The top follows Top. The base follows the stacked base or, for
// unstacked series, the zero line.
std::vector<Geometry> Build(const SeriesEnv& env, const SeriesDef& s, const Track& t, bool keepPoints) {
    const PlotFrame& f = env.frame;
    int axis = AxisIndex(s);
    // Zero is clamped to the axis, so an area closes at the plot's edge when 0 lies outside the
    // range.
    const double zero = f.Clamp(0, axis);
    const std::function<Point(size_t)> top = [&](size_t i) { return f.At(t.Cat(i), t.Top(i), axis); };
    const std::function<Point(size_t)> base = [&](size_t i) {
        return f.At(t.Cat(i), StackedType(s.type) ? t.Base(i) : zero, axis);
    };
    const int rep = Rep(s) > 3 ? Rep(s) - 3 : Rep(s);
    std::vector<Geometry> out;
    for (auto [a, b] : Runs(t)) {
        Geometry g;
        // Estimated vertex count: 3 per point for stairs, 8 for splines, 1 for straight lines.
        // Thinning starts above kThinFrom.
        const size_t vertices = rep == 3 ? 3 * (b - a) : rep == 2 ? 8 * (b - a) : b - a;
        const bool thin = Thinnable(s) && vertices > kThinFrom;
        // Streams only when no per-point symbols or labels are needed and the line is not a
        // spline.
        if (thin && !keepPoints && rep != 2) {
            // Millions of points go straight into the thinning, never all into memory.
            PolylineThinner topThin(!f.horizontal), baseThin(!f.horizontal);
            StreamFlattened(a, b, Rep(s), f.horizontal, top, [&](Point p) { topThin.Add(p); });
            StreamFlattened(a, b, Rep(s), f.horizontal, base, [&](Point p) { baseThin.Add(p); });
            g.top = topThin.Finish();
            g.base = baseThin.Finish();
            out.push_back(std::move(g));
            continue;
        }
        std::vector<Point> points, bottom;
        points.reserve(b - a), bottom.reserve(b - a);
        // In the other cases, every point of the run is collected first.
        for (size_t i = a; i < b; ++i) points.push_back(top(i)), bottom.push_back(base(i));
        if (keepPoints) {
            // Copied before points is moved into Flatten below.
            g.points = points;
            for (size_t i = a; i < b; ++i) g.index.push_back(i);
        }
        g.top = Flatten(std::move(points), Rep(s), f.horizontal);
        g.base = Flatten(std::move(bottom), Rep(s), f.horizontal);
        // Dense splines, and dense runs that keep their points, are thinned after flattening
        // instead.
        if (thin) {
            g.top = ThinPolyline(g.top, !f.horizontal);
            g.base = ThinPolyline(g.base, !f.horizontal);
        }
        out.push_back(std::move(g));
    }
    return out;
}

// Walks the top forwards and the base backwards, then closes the path, outlining the band between
// them. The offset moves it for the 3D back face.
Path AreaPath(const Geometry& g, double dx = 0, double dy = 0) {
    Path p;
    for (const Point& q : g.top) p.LineTo(q.x + dx, q.y + dy);
    for (size_t i = g.base.size(); i-- > 0;) p.LineTo(g.base[i].x + dx, g.base[i].y + dy);
    p.Close();
    return p;
}

void DrawArea(const SeriesEnv& env, const SeriesDef& s, int k, const Geometry& g, Argb color) {
    Scene& sc = env.scene;
    const Rect& plot = env.frame.plot;
    Argb fill = FillColor(s, color);
    // A line style drawn with an area gets a wash of the line colour at alpha 0x48 rather than
    // FillColor.
    if (!AreaType(s.type)) {  // line drawn "and area": a light wash below the line
        sc.Tag(Role::Area, k + 1);
        sc.Fill(AreaPath(g), HatchOr(s, k, Paint::Solid(WithAlpha(color, 0x48)), env.printing));
        return;
    }
    sc.Tag(Role::Area, k + 1);
    // Draws 3D areas back to front. First the back face, offset by (10,-9) and darkened. Then a
    // lightened side quad for each top segment. Then an end cap at the last point. The front face
    // drawn after them covers their lower parts.
    if (Area3D(s)) {
        double dx = 10, dy = -9;
        sc.Fill(AreaPath(g, dx, dy), Paint::Solid(Darken(fill, 0.25)));
        for (size_t i = 0; i + 1 < g.top.size(); ++i) {
            Point a = g.top[i], b = g.top[i + 1];
            sc.Fill(Path::Polygon({a, b, {b.x + dx, b.y + dy}, {a.x + dx, a.y + dy}}),
                    Paint::Solid(Lighten(fill, 0.3)));
        }
        Point e = g.top.back(), eb = g.base.back();
        sc.Fill(Path::Polygon({e, {e.x + dx, e.y + dy}, {eb.x + dx, eb.y + dy}, eb}), Paint::Solid(Darken(fill, 0.35)));
    }
    // The front fill, then its top edge, stroked 1.3 px wide.
    sc.Fill(AreaPath(g), HatchOr(s, k, AreaPaint(s.style, fill, plot), env.printing));
    sc.Stroke(Path::Polygon(g.top, false), Pen{Darken(color, 0.25), 1.3, Dash::Solid, true});
}

void DrawLine(const SeriesEnv& env, const SeriesDef& s, int k, const Geometry& g, Argb color) {
    Scene& sc = env.scene;
    sc.Tag(Role::Line, k + 1);
    const std::vector<Point>& pts = g.top;
    switch (s.style) {
    // Style 35 draws no line; RenderLines gives it symbol 21 when none is set.
    case 35: return;  // symbols only
    case 33:
    case 34: {
        // The shadow is tagged as Shadow, then the previous role is restored.
        Role keep = sc.role;
        sc.role = Role::Shadow;
        // Shadows are offset by 3 px each way, 2.5 px wide for style 33 and 5 px for 34. Style 34
        // then falls through to the cable.
        sc.Stroke(Translated(pts, 3, 3), Pen{0x40000000, s.style == 34 ? 5.0 : 2.5, Dash::Solid, true});
        sc.role = keep;
        if (s.style == 33) {
            sc.Stroke(Path::Polygon(pts, false), Pen{color, 2, Dash::Solid, true});
            return;
        }
        [[fallthrough]];
    }
    case 22:  // cable: a tube of a dark rim, the colour and a highlight
        sc.Stroke(Path::Polygon(pts, false), Pen{Darken(color, 0.35), 5.5, Dash::Solid, true});
        sc.Stroke(Path::Polygon(pts, false), Pen{color, 3.5, Dash::Solid, true});
        sc.Stroke(Translated(pts, -0.6, -0.9), Pen{Lighten(color, 0.6), 1.2, Dash::Solid, true});
        return;
    case 23:
    case 24: {  // 3D ribbon
        // Draws a ribbon that is one quad per segment toward an offset of (7,-5). Style 24 fills
        // it with a gradient, 23 with a lightened solid. The offset edge and the front line are
        // stroked over it.
        double dx = 7, dy = -5;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Point a = pts[i], b = pts[i + 1];
            Paint p = s.style == 24 ? Paint::Linear(Lighten(color, 0.1), Lighten(color, 0.6), a, {a.x + dx, a.y + dy})
                                    : Paint::Solid(Lighten(color, 0.25));
            sc.Fill(Path::Polygon({a, b, {b.x + dx, b.y + dy}, {a.x + dx, a.y + dy}}), p);
        }
        sc.Stroke(Translated(pts, dx, dy), Pen{Darken(color, 0.1), 1, Dash::Solid, true});
        sc.Stroke(Path::Polygon(pts, false), Pen{Darken(color, 0.2), 1.6, Dash::Solid, true});
        return;
    }
    default: sc.Stroke(Path::Polygon(pts, false), LinePen(s, color)); return;
    }
}

}  // namespace

// The tracks are built with one column because extents use only values. Percent series fix the
// axis at 0 to 100. Series with areas and stacked series include zero. Other series add each valid
// top.
void Fit(const RegionDef& region, FitResult& fit) {
    std::vector<Track> tracks = Tracks(region, 1);
    for (size_t k = 0; k < region.series.size(); ++k) {
        const SeriesDef& s = region.series[k];
        if (s.kind != SeriesKind::Line) continue;
        NeedColumns(fit, s.values.size(), s.columns);
        Extent& e = fit.axis[AxisIndex(s)];
        if (WithArea(s) || StackedType(s.type)) e.zero = true;
        if (PercentType(s.type)) {
            e.fixedPercent = true;
            e.Add(0), e.Add(100);
            continue;
        }
        const Track& t = tracks[k];
        for (size_t i = 0; i < s.values.size(); ++i)
            if (t.Ok(i)) e.Add(t.Top(i));
    }
}

// Builds without keeping points, so dense areas can be streamed into thinning.
void RenderAreas(const SeriesEnv& env) {
    std::vector<Track> tracks = Tracks(env.region, env.frame.columns);
    for (size_t k = 0; k < env.region.series.size(); ++k) {
        const SeriesDef& s = env.region.series[k];
        if (s.kind != SeriesKind::Line || !WithArea(s)) continue;
        Argb color = SeriesColor(s, int(k));
        for (const Geometry& g : Build(env, s, tracks[k], false)) DrawArea(env, s, int(k), g, color);
    }
    env.scene.Tag(Role::Area);
}

// Draws lines only for non-area types, since DrawArea strokes the top of each area. Symbols and
// labels keep the points, which turns off streaming.
void RenderLines(const SeriesEnv& env) {
    std::vector<Track> tracks = Tracks(env.region, env.frame.columns);
    for (size_t k = 0; k < env.region.series.size(); ++k) {
        const SeriesDef& s = env.region.series[k];
        if (s.kind != SeriesKind::Line) continue;
        Argb color = SeriesColor(s, int(k));
        int axis = AxisIndex(s);
        // Uses the series' own symbol if it has one, 21 for the symbols-only style, otherwise
        // none.
        int symbol = s.symbol > 0 ? s.symbol : s.style == 35 ? 21 : 0;
        for (const Geometry& g : Build(env, s, tracks[k], symbol > 0 || s.valueLabels)) {
            if (!AreaType(s.type)) DrawLine(env, s, int(k), g, color);
            if (symbol > 0) {
                for (size_t i = 0; i < g.points.size(); ++i) {
                    env.scene.Tag(Role::Symbol, int(k) + 1, int(g.index[i]));
                    DrawSymbol(env.scene, symbol, g.points[i], color);
                }
            }
            if (s.valueLabels) {
                for (size_t i = 0; i < g.points.size(); ++i) {
                    env.scene.Tag(Role::ValueLabel, int(k) + 1, int(g.index[i]));
                    // The label shows the raw value, not the stacked top or the percentage.
                    double v = s.values[g.index[i]];
                    Point at = g.points[i];
                    // On vertical charts the label is lifted 4 px above a symbol, or 2 px when
                    // there is none.
                    if (!env.frame.horizontal) at.y -= symbol ? 4 : 2;
                    DrawValueLabel(env, ValueText(v, env.decimals[axis]), at, true, kCaptionText);
                }
            }
        }
    }
    env.scene.Tag(Role::Line);
}

}  // namespace kelvra::lines
