// XY series: points given by an X and a Y value, joined as line, spline or
// stair (solid, dotted, dashed or as a cable) or shown as symbols only, drawn
// against the first or the second X/Y axes pair.
#include <algorithm>
#include <cmath>

#include "series.h"
#include "style.h"

namespace kelvra::xy {

namespace {

size_t Points(const SeriesDef& s) { return std::min(s.values.size(), s.values2.size()); }

bool Matches(const std::vector<AxisDef>& axes, int which, size_t k) {
    if (axes.size() <= k) return false;
    return which == int(k) + 1 || which == axes[k].align;
}

Pen LinePen(int style, Argb c) {
    Pen pen{c, 2, Dash::Solid, true};
    switch (style) {
    case 66: pen.dash = Dash::DashDotDot; break;
    case 67: pen.dash = Dash::DashDot; break;
    case 68: pen.dash = Dash::Dash; break;
    case 69: pen.dash = Dash::Dot; break;
    default: break;
    }
    if (pen.dash != Dash::Solid) pen.round = false;
    return pen;
}

std::vector<Point> Shape(const std::vector<Point>& p, int rep) {
    if (rep == 2) return SplineThrough(p);
    if (rep != 3 || p.size() < 2) return p;
    std::vector<Point> out{p[0]};  // stair: along X first, then up or down
    for (size_t i = 1; i < p.size(); ++i) {
        out.push_back({p[i].x, p[i - 1].y});
        out.push_back(p[i]);
    }
    return out;
}

}  // namespace

int Pair(const RegionDef& region, const SeriesDef& s) {
    if (region.xAxes.size() < 2 && region.yAxes.size() < 2) return 0;
    // The series names its axes by alignment (or by number); the first pair
    // wins where both pairs share an alignment.
    bool x2 = Matches(region.xAxes, s.xAxis, 1) && !Matches(region.xAxes, s.xAxis, 0);
    bool y2 = Matches(region.yAxes, s.yAxis, 1) && !Matches(region.yAxes, s.yAxis, 0);
    return x2 || y2 ? 1 : 0;
}

void Fit(const RegionDef& region, Extent x[2], Extent y[2]) {
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::XY) continue;
        int p = Pair(region, s);
        bool symbols = s.symbol > 0 || s.style == 71;
        x[p].symbols |= symbols, y[p].symbols |= symbols;
        x[p].valueLabels |= s.valueLabels != 0, y[p].valueLabels |= s.valueLabels != 0;
        for (size_t i = 0; i < Points(s); ++i) {
            if (!std::isfinite(s.values[i]) || !std::isfinite(s.values2[i])) continue;
            x[p].Add(s.values[i]);
            y[p].Add(s.values2[i]);
        }
    }
}

void Render(const RegionDef& region, const XYFrame& frame, Scene& sc, TextMeasurer& tm, const Font& valueFont,
            const int decimals[2]) {
    for (size_t k = 0; k < region.series.size(); ++k) {
        const SeriesDef& s = region.series[k];
        if (s.kind != SeriesKind::XY) continue;
        int pair = Pair(region, s);
        Argb color = SeriesColor(s, int(k));
        bool symbolsOnly = s.style == 71;
        int symbol = s.symbol > 0 ? s.symbol : symbolsOnly ? 21 : 0;
        int rep = s.lineStyle >= 1 && s.lineStyle <= 3 ? s.lineStyle : 1;
        const bool solid = LinePen(s.style, color).round;
        // Runs [a, b) of valid points; a missing X or Y breaks the line.
        std::vector<std::pair<size_t, size_t>> runs;
        for (size_t i = 0; i < Points(s);) {
            while (i < Points(s) && !(std::isfinite(s.values[i]) && std::isfinite(s.values2[i]))) ++i;
            const size_t a = i;
            while (i < Points(s) && std::isfinite(s.values[i]) && std::isfinite(s.values2[i])) ++i;
            if (i > a) runs.push_back({a, i});
        }
        for (auto [a, b] : runs) {
            auto at = [&](size_t i) { return frame.At(s.values[i], s.values2[i], pair); };
            const bool marks = symbol > 0 || s.valueLabels;
            std::vector<Point> line, pts;
            if (!symbolsOnly && b - a >= 2 && solid && !marks && rep != 2 && b - a > kThinFrom) {
                // Millions of points go straight into the thinning, never all into memory.
                // XY lines may run any way; the slivers are taken along x.
                PolylineThinner thinner(true);
                for (size_t i = a; i < b; ++i) {
                    if (rep == 3 && i > a) thinner.Add({at(i).x, at(i - 1).y});
                    thinner.Add(at(i));
                }
                line = thinner.Finish();
            } else {
                for (size_t i = a; i < b; ++i) pts.push_back(at(i));
                if (!symbolsOnly && pts.size() >= 2) line = Shape(pts, rep);
                if (solid) line = ThinPolyline(line, true);
            }
            if (!symbolsOnly && line.size() >= 2) {
                sc.Tag(Role::Line, int(k) + 1);
                if (s.style == 73) {  // cable: dark rim, colour, highlight
                    sc.Stroke(Path::Polygon(line, false), Pen{Darken(color, 0.35), 5.5, Dash::Solid, true});
                    sc.Stroke(Path::Polygon(line, false), Pen{color, 3.5, Dash::Solid, true});
                    std::vector<Point> hi = line;
                    for (Point& q : hi) q.x -= 0.6, q.y -= 0.9;
                    sc.Stroke(Path::Polygon(hi, false), Pen{Lighten(color, 0.6), 1.2, Dash::Solid, true});
                } else {
                    sc.Stroke(Path::Polygon(line, false), LinePen(s.style, color));
                }
            }
            for (size_t j = 0; j < pts.size() && marks; ++j) {
                const size_t i = a + j;
                if (symbol > 0) {
                    sc.Tag(Role::Symbol, int(k) + 1, int(i));
                    DrawSymbol(sc, symbol, pts[j], color);
                }
                if (s.valueLabels) {
                    sc.Tag(Role::ValueLabel, int(k) + 1, int(i));
                    std::string text = ValueText(s.values2[i], decimals[pair]);
                    TextSize ts = tm.Measure(text, valueFont);
                    TextItem t;
                    t.text = text;
                    t.font = valueFont;
                    t.color = kCaptionText;
                    t.box = {pts[j].x - ts.w / 2 - 1, pts[j].y - ts.h - (symbol ? 5 : 3), ts.w + 2, ts.h};
                    sc.Text(std::move(t));
                }
            }
        }
    }
    sc.Tag(Role::Line);
}

}  // namespace kelvra::xy
