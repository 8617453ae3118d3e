#include <algorithm>
#include <cmath>

#include "series.h"
#include "style.h"
#include "text_util.h"

namespace kelvra {

double PlotFrame::ValuePx(double v, int axis) const {
    const Scale& s = scale[axis];
    double span = s.max - s.min;
    double f = span != 0 ? (v - s.min) / span : 0;
    return horizontal ? plot.x + f * plot.w : plot.Bottom() - f * plot.h;
}

double PlotFrame::CatPx(double c) const {
    double f = columns > 0 ? c / columns : 0;
    return horizontal ? plot.y + f * plot.h : plot.x + f * plot.w;
}

double PlotFrame::ColumnPx() const { return (horizontal ? plot.h : plot.w) / std::max(1, columns); }

Point PlotFrame::At(double cat, double v, int axis) const {
    return horizontal ? Point{ValuePx(v, axis), CatPx(cat)} : Point{CatPx(cat), ValuePx(v, axis)};
}

Rect PlotFrame::Band(double c0, double c1, double v0, double v1, int axis) const {
    double a = CatPx(c0), b = CatPx(c1), p = ValuePx(v0, axis), q = ValuePx(v1, axis);
    return horizontal ? FromEdges(p, a, q, b) : FromEdges(a, p, b, q);
}

double PlotFrame::Clamp(double v, int axis) const {
    double lo = std::min(scale[axis].min, scale[axis].max), hi = std::max(scale[axis].min, scale[axis].max);
    return std::clamp(v, lo, hi);
}

Argb SeriesColor(const SeriesDef& s, int seriesIndex) { return ResolveColor(s.color, PaletteColor(seriesIndex)); }

Argb FillColor(const SeriesDef& s, Argb c) {
    return s.lucent ? WithAlpha(c, std::min<unsigned>(Alpha(c), kLucentAlpha)) : c;
}

Paint HatchOr(const SeriesDef& s, int seriesIndex, const Paint& plain, bool printing) {
    if (s.hatch == 1 || (s.hatch == 2 && printing)) {
        Argb c = plain.c0;
        return Paint::Hatch(c, WithAlpha(Lighten(c, 0.8), Alpha(c)), seriesIndex % 6);
    }
    return plain;
}

int AxisIndex(const SeriesDef& s) { return s.axis == 2 ? 1 : 0; }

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
    int& target = perColumn.empty() ? fit.soft : fit.columns;
    target = std::max(target, ColumnsNeeded(n, perColumn));
}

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

void DrawValueLabel(const SeriesEnv& env, const std::string& text, Point anchor, bool above, Argb color) {
    if (text.empty()) return;
    TextSize ts = env.measure.Measure(text, env.valueFont);
    Rect box{anchor.x - ts.w / 2 - 1, anchor.y - ts.h / 2, ts.w + 2, ts.h};
    if (above) {
        if (env.frame.horizontal)
            box.x = anchor.x + 3;
        else
            box.y = anchor.y - ts.h - 2;
    }
    TextItem t;
    t.text = text;
    t.font = env.valueFont;
    t.color = color;
    t.box = box;
    t.align = above && env.frame.horizontal ? HAlign::Left : HAlign::Center;
    env.scene.Text(std::move(t));
}

}  // namespace kelvra
