// Gridless series: pies and donuts (flat, gradient, 3D, 3D gradient; a full
// circle or one of four half circles) and pyramids (flat or triangular),
// with exploded slices, slice colours, hatching and value labels.
#include <algorithm>
#include <cmath>

#include "layout.h"
#include "series.h"
#include "style.h"
#include "text_util.h"

namespace kelvra::gridless {

namespace {

bool Pyramid(int style) { return style == 59 || style == 60; }
bool Donut(int style) { return style >= 55 && style <= 58; }
bool ThreeD(int style) { return style == 53 || style == 54 || style == 57 || style == 58; }
bool Gradient(int style) { return style == 52 || style == 54 || style == 56 || style == 58; }
int Style(const SeriesDef& s) { return s.style >= 51 && s.style <= 60 ? s.style : 51; }

constexpr double kTilt = 0.55;   // 3D: the ellipse's height over its width
constexpr double kDepth = 0.16;  // 3D: the side wall, in radii
constexpr double kExplode = 0.12;

double SliceValue(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

struct Slice {
    size_t index;
    double value, percent;
    double a0, a1;  // radians, clockwise from 3 o'clock
    bool exploded;
    Argb color;
    std::string label;
};

std::string PercentText(double p) {
    std::string t = FormatNumber(p, 1);
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
    return t + "%";
}

// The label of one slice for a value-label mode; legend texts go first when
// the legend sits on the labels.
std::string LabelText(int mode, double v, double percent, const std::string& legend, bool onLabels) {
    bool noZero = mode >= 11 && mode <= 17;
    int base = noZero ? mode - 10 : mode;
    if (noZero && v == 0) return {};
    std::string value;
    switch (base) {
    case 1:
    case 5: value = PercentText(percent); break;
    case 6: value = ValueText(v, 0); break;
    case 7: value = ValueText(v, 0) + " (" + PercentText(percent) + ")"; break;
    case 8: return legend;
    default: break;
    }
    if (!onLabels || legend.empty()) return value;
    return value.empty() ? legend : legend + ": " + value;
}

int ExplodedIndex(const SeriesDef& s) {
    if (s.explode >= 1) return s.explode - 1;
    if (s.explode != -1 && s.explode != -2) return -1;
    int best = -1;
    for (size_t i = 0; i < s.values.size(); ++i) {
        double v = SliceValue(s.values[i]);
        if (v <= 0) continue;
        double b = best < 0 ? 0 : SliceValue(s.values[size_t(best)]);
        if (best < 0 || (s.explode == -1 ? v < b : v > b)) best = int(i);
    }
    return best;
}

// Angle range of the circle or half circle.
void Sweep(const SeriesDef& s, double& from, double& span) {
    span = kPi;
    switch (s.pieAlign) {
    case 2: from = kPi; break;          // top half
    case 3: from = -kPi / 2; break;     // right half
    case 4: from = 0; break;            // bottom half
    case 5: from = kPi / 2; break;      // left half
    default:
        from = -kPi / 2 + (std::isfinite(double(s.startAngle)) ? s.startAngle * kPi / 180.0 : 0);
        span = 2 * kPi;
        break;
    }
}

std::vector<Slice> Slices(const SeriesDef& s, const std::vector<std::string>& legend, bool onLabels) {
    std::vector<Slice> out;
    double total = 0;
    for (double v : s.values) total += SliceValue(v);
    double from, span;
    Sweep(s, from, span);
    int exploded = ExplodedIndex(s);
    double a = from;
    for (size_t i = 0; i < s.values.size(); ++i) {
        double v = SliceValue(s.values[i]);
        double pct = total > 0 ? v * 100 / total : 0;
        double sweep = total > 0 ? span * v / total : 0;
        const std::string& text = i < legend.size() ? legend[i] : std::string();
        Slice sl{i, v, pct, a, a + sweep, int(i) == exploded && !Pyramid(Style(s)), SliceColor(s, i),
                 LabelText(s.valueLabels, v, pct, text, onLabels)};
        if (!std::isfinite(s.values[i])) sl.label.clear();
        out.push_back(std::move(sl));
        a += sweep;
    }
    return out;
}

Paint Face(const SeriesDef& s, size_t i, const Paint& plain, bool printing) {
    return HatchOr(s, int(i), plain, printing);
}

struct Pie {
    Point c;
    double rx = 0, ry = 0, depth = 0, inner = 0;
};

Point OnPie(const Pie& p, double a, double scale = 1) {
    return {p.c.x + p.rx * scale * std::cos(a), p.c.y + p.ry * scale * std::sin(a)};
}

// The pie that fits the box: the bounds of the swept shape in radii decide
// its size and centre, so half circles fill their box as well as full ones.
Pie FitPie(const SeriesDef& s, Rect box, bool threeD, bool exploded) {
    double from, span;
    Sweep(s, from, span);
    double tilt = threeD ? kTilt : 1.0, depth = threeD ? kDepth : 0.0;
    double l = 0, r = 0, t = 0, b = 0;  // the centre is part of every slice
    for (int k = 0; k <= 64; ++k) {
        double a = from + span * k / 64;
        double x = std::cos(a), y = tilt * std::sin(a);
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y + depth);
    }
    double grow = exploded ? 1 + kExplode : 1.0;
    double radius = std::min(box.w / ((r - l) * grow), box.h / ((b - t) * grow));
    radius = std::max(radius, 0.0);
    Pie p;
    p.rx = radius, p.ry = radius * tilt, p.depth = radius * depth;
    p.c = {box.Cx() - radius * (l + r) / 2, box.Cy() - radius * (t + b) / 2};
    return p;
}

Path SliceTop(const Pie& p, double a0, double a1) {
    Path path;
    if (p.inner > 0) {
        AppendArc(path, p.c, p.rx, p.ry, a0, a1);
        AppendArc(path, p.c, p.rx * p.inner, p.ry * p.inner, a1, a0);
    } else {
        path.MoveTo(p.c.x, p.c.y);
        AppendArc(path, p.c, p.rx, p.ry, a0, a1);
    }
    path.Close();
    return path;
}

// The wall below an arc of radius scale, for the part of a0..a1 within lo..hi
// (angles taken modulo a full turn).
void Wall(Scene& sc, const Pie& p, double a0, double a1, double lo, double hi, double scale, const Paint& paint) {
    for (int turn = -2; turn <= 2; ++turn) {
        double s0 = std::max(a0, lo + turn * 2 * kPi), s1 = std::min(a1, hi + turn * 2 * kPi);
        if (s1 - s0 < 1e-6) continue;
        Path w;
        AppendArc(w, p.c, p.rx * scale, p.ry * scale, s0, s1);
        AppendArc(w, {p.c.x, p.c.y + p.depth}, p.rx * scale, p.ry * scale, s1, s0);
        w.Close();
        sc.Fill(std::move(w), paint);
    }
}

bool InSweep(double a, double from, double span) {
    double d = std::fmod(a - from, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    return d <= span + 1e-9;
}

// The far part of a donut's hole wall below a0..a1, cut off where the near
// rim of the ring (when the pie has one there) hides it.
void InnerWall(Scene& sc, const Pie& p, double a0, double a1, double from, double span, const Paint& paint) {
    double rx = p.rx * p.inner, ry = p.ry * p.inner;
    for (int turn = -2; turn <= 2; ++turn) {
        double s0 = std::max(a0, kPi + turn * 2 * kPi), s1 = std::min(a1, 2 * kPi + turn * 2 * kPi);
        if (s1 - s0 < 1e-6) continue;
        Path w;
        AppendArc(w, p.c, rx, ry, s0, s1);
        int steps = std::max(2, int(std::ceil((s1 - s0) / (kPi / 90))));
        for (int i = steps; i >= 0; --i) {
            double a = s0 + (s1 - s0) * i / steps;
            double below = p.depth + ry * std::sin(a);
            if (InSweep(2 * kPi - a, from, span)) below = std::min(below, -ry * std::sin(a));
            w.LineTo(p.c.x + rx * std::cos(a), p.c.y + below);
        }
        w.Close();
        sc.Fill(std::move(w), paint);
    }
}

// Which cut faces of a slice lie open: beside an exploded slice, or at the
// ends of a half circle.
struct Open {
    bool start = false, end = false;
};

std::vector<Open> OpenFaces(const std::vector<const Slice*>& order, bool full) {
    size_t n = order.size();
    std::vector<Open> open(n);
    for (size_t i = 0; i < n; ++i) {
        bool first = i == 0, last = i + 1 == n;
        const Slice* prev = first ? (full ? order[n - 1] : nullptr) : order[i - 1];
        const Slice* next = last ? (full ? order[0] : nullptr) : order[i + 1];
        if (n == 1 && full) prev = next = nullptr;  // one slice is the whole pie: no cuts
        bool alone = n == 1 && full;
        open[i].start = !alone && (!prev || prev->exploded || order[i]->exploded);
        open[i].end = !alone && (!next || next->exploded || order[i]->exploded);
    }
    return open;
}

void DrawLabel(Scene& sc, TextMeasurer& tm, const Font& f, const std::string& text, Point at, HAlign align) {
    if (text.empty()) return;
    TextSize ts = tm.Measure(text, f);
    double x = align == HAlign::Left ? at.x : align == HAlign::Right ? at.x - ts.w : at.x - ts.w / 2;
    TextItem t;
    t.text = text;
    t.font = f;
    t.color = kCaptionText;
    t.box = {x - 1, at.y - ts.h / 2, ts.w + 2, ts.h};
    t.align = align;
    sc.Text(std::move(t));
}

void RenderPie(const Env& env, const SeriesDef& s, int k, Rect box, const std::vector<Slice>& slices) {
    Scene& sc = env.scene;
    int style = Style(s);
    bool threeD = ThreeD(style), grad = Gradient(style);
    // Room for the labels around the pie.
    const Rect outer = box;
    double labelW = 0, labelH = env.measure.Measure("Ag", env.labelFont).h;
    for (const Slice& sl : slices)
        if (!sl.label.empty()) labelW = std::max(labelW, env.measure.Measure(sl.label, env.labelFont).w);
    if (labelW > 0) {
        double mx = std::min(labelW + 18, box.w * 0.3), my = labelH + 8;
        box = {box.x + mx, box.y + my, box.w - 2 * mx, box.h - 2 * my};
    }
    if (box.Empty()) return;
    bool anyExploded = std::any_of(slices.begin(), slices.end(), [](const Slice& sl) { return sl.exploded; });
    Pie base = FitPie(s, box, threeD, anyExploded);
    // A big pie's leaders reach further than the room kept for the labels:
    // shrink it once so that every label still ends inside the cell.
    auto labelOverflow = [&](const Pie& p) {
        double over = 0;
        for (const Slice& sl : slices) {
            if (sl.label.empty()) continue;
            double mid = (sl.a0 + sl.a1) / 2, grow = sl.exploded ? 1.12 + kExplode : 1.12;
            double x = p.c.x + p.rx * grow * std::cos(mid), w = env.measure.Measure(sl.label, env.labelFont).w;
            over = std::cos(mid) >= 0 ? std::max(over, x + 10 + w - outer.Right()) : std::max(over, outer.x - (x - 10 - w));
        }
        return over;
    };
    if (double over = labelW > 0 ? labelOverflow(base) : 0; over > 0 && box.w > 2 * over + 8) {
        box = {box.x + over, box.y, box.w - 2 * over, box.h};
        base = FitPie(s, box, threeD, anyExploded);
    }
    if (Donut(style)) base.inner = 0.5;
    if (base.rx < 2) return;

    auto pieOf = [&](const Slice& sl) {
        Pie p = base;
        if (sl.exploded) {
            double mid = (sl.a0 + sl.a1) / 2, off = base.rx * kExplode;
            p.c.x += off * std::cos(mid), p.c.y += off * std::sin(mid) * (base.ry / base.rx);
        }
        return p;
    };

    // Only the faces a viewer sees are painted, so a translucent pie shows
    // the background through its tops and never a hidden wall. Slices in
    // place do not overlap one another; an exploded slice goes first when it
    // moved away from the viewer and last when it moved towards them.
    std::vector<const Slice*> order;
    for (const Slice& sl : slices)
        if (sl.a1 - sl.a0 > 1e-9) order.push_back(&sl);
    double from, span;
    Sweep(s, from, span);
    std::vector<Open> open = OpenFaces(order, span > kPi + 1e-9);
    auto depthKey = [](const Slice* sl) {
        double sn = std::sin((sl->a0 + sl->a1) / 2);
        return sl->exploded ? (sn > 0 ? 2.0 : -2.0) : sn;
    };
    std::vector<size_t> draw(order.size());
    for (size_t i = 0; i < draw.size(); ++i) draw[i] = i;
    if (threeD)
        std::stable_sort(draw.begin(), draw.end(),
                         [&](size_t a, size_t b) { return depthKey(order[a]) < depthKey(order[b]); });
    for (size_t i : draw) {
        const Slice* sl = order[i];
        Pie p = pieOf(*sl);
        Argb c = sl->color;
        sc.Tag(Role::Slice, k + 1, int(sl->index));
        if (threeD) {
            if (p.inner > 0) InnerWall(sc, p, sl->a0, sl->a1, from, span, Paint::Solid(Darken(c, 0.4)));
            // A cut face is seen when it lies open and turns towards the viewer.
            for (bool end : {false, true}) {
                double a = end ? sl->a1 : sl->a0;
                bool facing = end ? std::cos(a) > 1e-9 : std::cos(a) < -1e-9;
                if (!facing || !(end ? open[i].end : open[i].start)) continue;
                Point o = OnPie(p, a), in = OnPie(p, a, p.inner);
                sc.Fill(Path::Polygon({in, o, {o.x, o.y + p.depth}, {in.x, in.y + p.depth}}),
                        Paint::Solid(Darken(c, 0.38)));
            }
            Paint side = grad ? Paint::Linear3(Darken(c, 0.45), Darken(c, 0.1), Darken(c, 0.45), {p.c.x - p.rx, 0},
                                               {p.c.x + p.rx, 0})
                              : Paint::Solid(Darken(c, 0.3));
            Wall(sc, p, sl->a0, sl->a1, 0, kPi, 1, side);
        }
        Paint top = grad ? Paint::Radial(Lighten(c, 0.6), c, {p.c.x - p.rx * 0.25, p.c.y - p.ry * 0.3}, p.rx * 1.15)
                         : Paint::Solid(c);
        sc.Fill(SliceTop(p, sl->a0, sl->a1), Face(s, sl->index, top, env.printing));
        sc.Stroke(SliceTop(p, sl->a0, sl->a1), Pen{threeD ? Darken(c, 0.35) : 0xFFFFFFFF, threeD ? 0.6 : 1.2});
    }
    // Labels outside the rim with a short leader.
    for (const Slice& sl : slices) {
        if (sl.label.empty()) continue;  // a zero slice keeps its label unless told otherwise
        Pie p = pieOf(sl);
        double mid = (sl.a0 + sl.a1) / 2;
        double dy = std::sin(mid) > 0 ? p.depth : 0;
        Point rim = OnPie(p, mid), out = OnPie(p, mid, 1.12);
        rim.y += dy, out.y += dy;
        bool right = std::cos(mid) >= 0;
        Point end{out.x + (right ? 8 : -8), out.y};
        sc.Tag(Role::ValueLabel, k + 1, int(sl.index));
        Path leader;
        leader.MoveTo(rim.x, rim.y);
        leader.LineTo(out.x, out.y);
        leader.LineTo(end.x, end.y);
        sc.Stroke(std::move(leader), Pen{kAxisLine, 0.8});
        DrawLabel(sc, env.measure, env.labelFont, sl.label, {end.x + (right ? 2 : -2), end.y},
                  right ? HAlign::Left : HAlign::Right);
    }
}

// Pyramids: bands from the apex down, each as high as its share. The flat
// pyramid is a triangle in two shades; the triangular one shows two faces of
// a three-sided pyramid seen from slightly above.
void RenderPyramid(const Env& env, const SeriesDef& s, int k, Rect box, const std::vector<Slice>& slices) {
    Scene& sc = env.scene;
    bool triangular = Style(s) == 60;
    double labelW = 0;
    for (const Slice& sl : slices)
        if (!sl.label.empty()) labelW = std::max(labelW, env.measure.Measure(sl.label, env.labelFont).w);
    double room = labelW > 0 ? std::min(labelW + 16, box.w * 0.45) : 0;
    double h = box.h - 8, w = std::min(box.w - room - 8, h * 1.1);
    if (w < 4 || h < 4) return;
    double x0 = box.x + (box.w - room - w) / 2, top = box.Cy() - h / 2, bottom = top + h;
    double d = triangular ? h * 0.08 : 0;
    bottom -= d;
    Point apex{x0 + w / 2, top};
    Point left{x0, bottom}, right{x0 + w, bottom - d * 0.6}, front{x0 + w * (triangular ? 0.42 : 0.5), bottom + d};
    if (!triangular) right.y = bottom, front.y = bottom;
    auto along = [&](Point b, double t) { return Point{apex.x + (b.x - apex.x) * t, apex.y + (b.y - apex.y) * t}; };
    double total = 0;
    for (const Slice& sl : slices) total += sl.value;
    if (total <= 0) return;
    double gap = std::min(2.0 / h, 0.01), t = 0;
    for (const Slice& sl : slices) {
        double t0 = t, t1 = t + sl.value / total;
        t = t1;
        if (sl.value <= 0) continue;
        double a = t0 > 0 ? t0 + gap / 2 : 0, b = t1 < 1 - 1e-9 ? t1 - gap / 2 : 1;
        if (b <= a) b = a + 1e-6;
        Argb c = sl.color;
        sc.Tag(Role::Slice, k + 1, int(sl.index));
        Path l = Path::Polygon({along(left, a), along(front, a), along(front, b), along(left, b)});
        Path r = Path::Polygon({along(front, a), along(right, a), along(right, b), along(front, b)});
        Argb lc = triangular ? Lighten(c, 0.12) : Lighten(c, 0.18);
        Argb rc = triangular ? Darken(c, 0.28) : c;
        sc.Fill(std::move(l), Face(s, sl.index, Paint::Solid(lc), env.printing));
        sc.Fill(std::move(r), Face(s, sl.index, Paint::Solid(rc), env.printing));
        if (!sl.label.empty()) {
            Point m = along(right, (a + b) / 2);
            sc.Tag(Role::ValueLabel, k + 1, int(sl.index));
            DrawLabel(sc, env.measure, env.labelFont, sl.label, {m.x + 8, m.y}, HAlign::Left);
        }
    }
}

}  // namespace

Argb SliceColor(const SeriesDef& s, size_t slice) {
    int32_t own = slice < s.colors.size() ? s.colors[slice] : 0;
    return FillColor(s, ResolveColor(own, PaletteColor(int(slice))));
}

bool LegendOnLabels(const RegionDef& region) {
    if (!region.legend.present || region.legend.align != 9) return false;
    return std::any_of(region.series.begin(), region.series.end(),
                       [](const SeriesDef& s) { return s.kind == SeriesKind::Gridless; });
}

void Render(const Env& env) {
    std::vector<int> list;
    for (size_t k = 0; k < env.region.series.size(); ++k)
        if (env.region.series[k].kind == SeriesKind::Gridless) list.push_back(int(k));
    if (list.empty() || env.area.Empty()) return;
    bool onLabels = LegendOnLabels(env.region);
    // Several gridless series share the area side by side.
    double cellW = env.area.w / double(list.size());
    for (size_t n = 0; n < list.size(); ++n) {
        const SeriesDef& s = env.region.series[size_t(list[n])];
        Rect cell{env.area.x + cellW * double(n), env.area.y, cellW, env.area.h};
        std::vector<Slice> slices = Slices(s, env.region.legend.entries, onLabels);
        if (Pyramid(Style(s)))
            RenderPyramid(env, s, list[n], cell.Inset(4), slices);
        else
            RenderPie(env, s, list[n], cell.Inset(4), slices);
    }
    env.scene.Tag(Role::Slice);
}

}  // namespace kelvra::gridless
