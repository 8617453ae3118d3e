/*
 * Shared drawing helpers for chart series. They map category and value coordinates to pixels
 * inside a plot rectangle, where a horizontal flag swaps the axes, and map XY pixels back to data.
 * They also smooth points into cubic curves, thin dense polylines, approximate elliptical arcs
 * with cubics, pick colours and hatching, lay out points in category columns, and draw marker
 * symbols and value labels. PolylineThinner keeps per-run state across Add calls, and Finish
 * flushes the last run and moves the collected output out.
 */
#include <algorithm>
#include <cmath>

#include "series.h"
#include "style.h"
#include "text_util.h"

namespace kelvra {

// Takes the value's fraction of the scale span, and a zero span maps every value to the min edge.
// Vertical frames grow upward from the bottom: with a scale of 0..100, v 25, plot.y 10 and h 200,
// the result is 210 − 0.25·200 = 160.
double PlotFrame::ValuePx(double v, int axis) const {
    const Scale& s = scale[axis];
    double span = s.max - s.min;
    double f = span != 0 ? (v - s.min) / span : 0;
    return horizontal ? plot.x + f * plot.w : plot.Bottom() - f * plot.h;
}

// Category positions are in column units. With c 1.5, 3 columns, x 0 and w 300, the result is 150.
// With zero columns, every category sits at the plot's start edge.
double PlotFrame::CatPx(double c) const {
    double f = columns > 0 ? c / columns : 0;
    return horizontal ? plot.y + f * plot.h : plot.x + f * plot.w;
}

// A non-positive column count is treated as 1, so the whole extent is one column.
double PlotFrame::ColumnPx() const { return (horizontal ? plot.h : plot.w) / std::max(1, columns); }

Point PlotFrame::At(double cat, double v, int axis) const {
    return horizontal ? Point{ValuePx(v, axis), CatPx(cat)} : Point{CatPx(cat), ValuePx(v, axis)};
}

// In horizontal frames the value pixels become the x edges and the category pixels the y edges, so
// one call serves both orientations.
Rect PlotFrame::Band(double c0, double c1, double v0, double v1, int axis) const {
    double a = CatPx(c0), b = CatPx(c1), p = ValuePx(v0, axis), q = ValuePx(v1, axis);
    return horizontal ? FromEdges(p, a, q, b) : FromEdges(a, p, b, q);
}

// Ordering min and max first keeps an inverted scale (max below min) clamping correctly.
double PlotFrame::Clamp(double v, int axis) const {
    double lo = std::min(scale[axis].min, scale[axis].max), hi = std::max(scale[axis].min, scale[axis].max);
    return std::clamp(v, lo, hi);
}

namespace {
double Frac(double v, const Scale& s) {
    double span = s.max - s.min;
    return span != 0 ? (v - s.min) / span : 0;
}
}  // namespace

Point XYFrame::At(double xv, double yv, int pair) const {
    return {plot.x + Frac(xv, x[pair]) * plot.w, plot.Bottom() - Frac(yv, y[pair]) * plot.h};
}

// Inverse of the x part of At for the same pair. A zero-width plot returns the scale min instead
// of dividing by zero.
double XYFrame::XAt(double px, int pair) const {
    return plot.w > 0 ? x[pair].min + (px - plot.x) / plot.w * (x[pair].max - x[pair].min) : x[pair].min;
}

double XYFrame::YAt(double py, int pair) const {
    return plot.h > 0 ? y[pair].min + (plot.Bottom() - py) / plot.h * (y[pair].max - y[pair].min) : y[pair].min;
}

// Builds Bézier control points at one sixth of the neighbours' difference, then samples 8 points
// per segment after the first point. An open run of 4 points gives 3 segments and 25 points. Open
// ends repeat the end point as their missing neighbour, and closed runs wrap around and finish
// back at p[0].
std::vector<Point> SplineThrough(const std::vector<Point>& p, bool closed) {
    size_t n = p.size();
    if (n < 2 || (closed && n < 3)) return p;
    auto at = [&](long i) {
        // Modulo twice so that negative indices wrap: with i −1 and n 4, ((−1 % 4) + 4) % 4 gives
        // 3.
        if (closed) return p[size_t(((i % long(n)) + long(n)) % long(n))];
        return p[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    std::vector<Point> out;
    out.reserve(n * 8 + 1);
    out.push_back(p[0]);
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        long k = long(i);
        Point p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
        Point c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        Point c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        for (int j = 1; j <= 8; ++j) {
            double t = j / 8.0, u = 1 - t;
            double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            out.push_back({a * p1.x + b * c1.x + c * c2.x + d * p2.x, a * p1.y + b * c1.y + c * c2.y + d * p2.y});
        }
    }
    return out;
}

// Consecutive vertices whose along-coordinate falls in the same floor(along / sliver_) bucket form
// one run. The run keeps its first and last vertex plus its lowest and highest across-value, each
// with its position in the run.
void PolylineThinner::Add(Point p) {
    const double along = alongX_ ? p.x : p.y, across = alongX_ ? p.y : p.x;
    const double sliver = std::floor(along / sliver_);
    // A vertex off the drawing (NaN) never matches and stays a run of its own.
    if (count_ > 0 && sliver != run_) Flush();
    if (count_ == 0) {
        run_ = sliver;
        first_ = lo_ = hi_ = p;
        loAt_ = hiAt_ = 0;
    } else {
        // Strict comparisons keep the earliest vertex when several share an extreme value.
        if (across < (alongX_ ? lo_.y : lo_.x)) lo_ = p, loAt_ = count_;
        if (across > (alongX_ ? hi_.y : hi_.x)) hi_ = p, hiAt_ = count_;
    }
    last_ = p;
    ++count_;
}

// Emits at most four points per run, in index order. A run of one vertex has every index at 0, so
// it yields a single point.
void PolylineThinner::Flush() {
    if (count_ == 0) return;
    // First, the two extremes in their order, last; none twice.
    const bool loFirst = loAt_ <= hiAt_;
    const std::pair<size_t, Point> keep[4] = {{0, first_},
                                              {loFirst ? loAt_ : hiAt_, loFirst ? lo_ : hi_},
                                              {loFirst ? hiAt_ : loAt_, loFirst ? hi_ : lo_},
                                              {count_ - 1, last_}};
    size_t written = count_;  // no index yet
    for (const auto& [at, p] : keep) {
        // The four entries are sorted by index (0 ≤ earlier extreme ≤ later extreme ≤ count_ − 1),
        // so equal indices are adjacent and skipping a repeat of the previous one drops every
        // duplicate.
        if (at == written) continue;
        out_.push_back(p);
        written = at;
    }
    // Resetting the count makes the next Add open a new run.
    count_ = 0;
}

std::vector<Point> PolylineThinner::Finish() {
    Flush();
    return std::move(out_);
}

std::vector<Point> ThinPolyline(const std::vector<Point>& pts, bool alongX, double sliver) {
    // Inputs of at most kThinFrom points are returned unchanged.
    if (pts.size() <= kThinFrom) return pts;
    PolylineThinner thinner(alongX, sliver);
    for (const Point& p : pts) thinner.Add(p);
    return thinner.Finish();
}

// Starts the path at the arc's first point, or joins an existing path to it with a line. It splits
// the span into pieces of at most 90°, each a cubic whose handles lie along the tangent with
// length k = 4/3·tan(step/4). A span of π gives 2 pieces with k ≈ 0.552. A negative span runs the
// other way.
void AppendArc(Path& path, Point c, double rx, double ry, double a0, double a1) {
    auto pt = [&](double a) { return Point{c.x + rx * std::cos(a), c.y + ry * std::sin(a)}; };
    Point start = pt(a0);
    if (path.Empty())
        path.MoveTo(start.x, start.y);
    else
        path.LineTo(start.x, start.y);
    double span = a1 - a0;
    // A zero or non-finite span leaves only the start point.
    if (!std::isfinite(span) || span == 0) return;
    int pieces = std::max(1, int(std::ceil(std::fabs(span) / (kPi / 2))));
    double step = span / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        double t0 = a0 + step * i, t1 = t0 + step;
        Point p0 = pt(t0), p1 = pt(t1);
        Point c1{p0.x - k * rx * std::sin(t0), p0.y + k * ry * std::cos(t0)};
        Point c2{p1.x + k * rx * std::sin(t1), p1.y - k * ry * std::cos(t1)};
        path.CubicTo(c1, c2, p1);
    }
}

Argb SeriesColor(const SeriesDef& s, int seriesIndex) { return ResolveColor(s.color, PaletteColor(seriesIndex)); }

Argb FillColor(const SeriesDef& s, Argb c) {
    // Translucent series cap the alpha at kLucentAlpha and never raise it.
    return s.lucent ? WithAlpha(c, std::min<unsigned>(Alpha(c), kLucentAlpha)) : c;
}

Paint HatchOr(const SeriesDef& s, int seriesIndex, const Paint& plain, bool printing) {
    // Hatch mode 1 always hatches, and mode 2 hatches only when printing. The series index picks
    // one of six patterns, and the lightened second colour keeps the original alpha.
    if (s.hatch == 1 || (s.hatch == 2 && printing)) {
        Argb c = plain.c0;
        return Paint::Hatch(c, WithAlpha(Lighten(c, 0.8), Alpha(c)), seriesIndex % 6);
    }
    return plain;
}

// Axis 2 selects scale index 1, and any other value selects 0.
int AxisIndex(const SeriesDef& s) { return s.axis == 2 ? 1 : 0; }

// With no per-column counts, each point gets its own column, capped at 100000. Otherwise it counts
// listed columns until they cover n: with n 5 and counts {2, 2, 2} it returns 3. Negative counts
// add no points but still count as a column.
int ColumnsNeeded(size_t n, const std::vector<int32_t>& perColumn) {
    if (perColumn.empty()) return int(std::min<size_t>(n, 100000));
    size_t covered = 0;
    int cols = 0;
    for (int32_t k : perColumn) {
        if (covered >= n) break;
        covered += size_t(std::max(0, k));
        ++cols;
    }
    return cols;
}

void NeedColumns(FitResult& fit, size_t n, const std::vector<int32_t>& perColumn) {
    // Without per-column counts the need goes to the soft minimum, otherwise to the fixed column
    // count. Either one only ever grows.
    int& target = perColumn.empty() ? fit.soft : fit.columns;
    target = std::max(target, ColumnsNeeded(n, perColumn));
}

// Returns each point's centre in column units. With no counts, n 4 and 2 columns, the slots are
// 0.25, 0.75, 1.25 and 1.75. With counts {3}, they are 1/6, 0.5 and 5/6.
std::vector<double> PointSlots(size_t n, const std::vector<int32_t>& perColumn, int columns) {
    std::vector<double> out(n);
    if (n == 0) return out;
    if (perColumn.empty()) {
        double w = double(std::max(1, columns)) / double(n);
        for (size_t i = 0; i < n; ++i) out[i] = (double(i) + 0.5) * w;
        return out;
    }
    size_t i = 0;
    for (size_t c = 0; c < perColumn.size() && i < n; ++c) {
        int k = std::max(0, perColumn[c]);
        for (int j = 0; j < k && i < n; ++j) out[i++] = double(c) + (j + 0.5) / k;
    }
    // Points beyond the listed columns go one per further column.
    for (size_t c = perColumn.size(); i < n; ++c) out[i++] = double(c) + 0.5;
    return out;
}

// Codes 11–20 are smaller versions of 1–10 (radius 3.5 instead of 5), and 22 is a small form of
// 21. Non-positive codes draw nothing, and unlisted kinds fall to the default case.
void DrawSymbol(Scene& scene, int symbol, Point c, Argb color) {
    if (symbol <= 0) return;
    bool small = (symbol >= 11 && symbol <= 20) || symbol == 22;
    int kind = symbol >= 11 && symbol <= 20 ? symbol - 10 : symbol == 22 ? 21 : symbol;
    double r = small ? 3.5 : 5.0;
    Argb edge = Darken(color, 0.35);
    Pen pen{edge, 1, Dash::Solid, true};
    Rect box{c.x - r, c.y - r, 2 * r, 2 * r};
    switch (kind) {
    case 1:  // round
        scene.Fill(Path::Ellipse(box), Paint::Solid(color));
        scene.Stroke(Path::Ellipse(box), pen);
        break;
    case 2:  // diamond
        scene.Fill(Path::Polygon({{c.x, c.y - r * 1.2}, {c.x + r, c.y}, {c.x, c.y + r * 1.2}, {c.x - r, c.y}}),
                   Paint::Solid(color));
        break;
    case 3:  // square
        scene.Fill(Path::Rectangle(box.Inset(0.5)), Paint::Solid(color));
        scene.Stroke(Path::Rectangle(box.Inset(0.5)), pen);
        break;
    case 4: {  // five-pointed star
        std::vector<Point> pts;
        for (int k = 0; k < 10; ++k) {
            double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r * 1.25;
            pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
        }
        scene.Fill(Path::Polygon(pts), Paint::Solid(color));
        break;
    }
    case 5:  // arrow down
        scene.Fill(Path::Polygon({{c.x - r, c.y - r * 0.8}, {c.x + r, c.y - r * 0.8}, {c.x, c.y + r}}),
                   Paint::Solid(color));
        break;
    case 6:  // arrow up
        scene.Fill(Path::Polygon({{c.x - r, c.y + r * 0.8}, {c.x + r, c.y + r * 0.8}, {c.x, c.y - r}}),
                   Paint::Solid(color));
        break;
    case 7: {  // point: a small dot
        double p = r * 0.6;
        scene.Fill(Path::Ellipse({c.x - p, c.y - p, 2 * p, 2 * p}), Paint::Solid(color));
        break;
    }
    case 8:  // circle: open ring
        // The white fill covers whatever lies under the open shapes before their outline is
        // stroked.
        scene.Fill(Path::Ellipse(box), Paint::Solid(0xFFFFFFFF));
        scene.Stroke(Path::Ellipse(box.Inset(0.75)), Pen{color, 1.5, Dash::Solid, true});
        break;
    case 9:  // rectangle: open square
        scene.Fill(Path::Rectangle(box), Paint::Solid(0xFFFFFFFF));
        scene.Stroke(Path::Rectangle(box.Inset(0.75)), Pen{color, 1.5, Dash::Solid, false});
        break;
    case 10: {  // cross
        Path p;
        p.MoveTo(c.x - r, c.y - r);
        p.LineTo(c.x + r, c.y + r);
        p.MoveTo(c.x + r, c.y - r);
        p.LineTo(c.x - r, c.y + r);
        scene.Stroke(std::move(p), Pen{color, small ? 1.5 : 2, Dash::Solid, true});
        break;
    }
    case 21: {  // bullet: a shaded ball
        double rr = r + 0.5;
        Rect b{c.x - rr, c.y - rr, 2 * rr, 2 * rr};
        scene.Fill(Path::Ellipse(b), Paint::Radial(Lighten(color, 0.75), Darken(color, 0.2),
                                                   {c.x - rr * 0.35, c.y - rr * 0.35}, rr * 1.3));
        break;
    }
    default:
        break;
    }
}

// Non-finite values give an empty string, which DrawValueLabel then skips. With zero decimals, a
// fractional value below 1e12 is formatted to two places and trailing zeros and a bare point are
// trimmed, so 2.50 becomes 2.5.
std::string ValueText(double v, int decimals) {
    if (!std::isfinite(v)) return {};
    if (decimals == 0 && std::fabs(v - std::round(v)) > 1e-9 && std::fabs(v) < 1e12) {
        // Fractions stay visible even when the axis shows whole numbers.
        std::string s = FormatNumber(v, 2);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    return FormatNumber(v, decimals);
}

// The box is centred on the anchor with 1 px of padding. When above is set, vertical frames move
// it 2 px above the anchor, while horizontal frames put it 3 px to the right and left-align the
// text. valueFont is used unless a font is given.
void DrawValueLabel(const SeriesEnv& env, const std::string& text, Point anchor, bool above, Argb color,
                    const Font* font) {
    if (text.empty()) return;
    const Font& f = font ? *font : env.valueFont;
    TextSize ts = env.measure.Measure(text, f);
    Rect box{anchor.x - ts.w / 2 - 1, anchor.y - ts.h / 2, ts.w + 2, ts.h};
    if (above) {
        if (env.frame.horizontal)
            box.x = anchor.x + 3;
        else
            box.y = anchor.y - ts.h - 2;
    }
    TextItem t;
    t.text = text;
    t.font = f;
    t.color = color;
    t.box = box;
    t.align = above && env.frame.horizontal ? HAlign::Left : HAlign::Center;
    env.scene.Text(std::move(t));
}

}  // namespace kelvra
