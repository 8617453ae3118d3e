// High-low series: values in groups of four (open, high, low, close), drawn
// as open-high-low-close bars or as candlesticks.
#include <algorithm>
#include <cmath>

#include "series.h"
#include "style.h"

namespace kelvra::highlow {

namespace {
// Counts whole bars only: integer division drops trailing values that do not fill a group of four,
// so 10 values give 2 bars.
size_t Points(const SeriesDef& s) { return s.values.size() / 4; }
}  // namespace

// For each high-low series, asks for enough columns for its bars and widens its axis by every
// value of each complete bar.
void Fit(const RegionDef& region, FitResult& fit) {
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::HighLow) continue;
        NeedColumns(fit, Points(s), s.columns);
        Extent& e = fit.axis[AxisIndex(s)];
        // Stops at Points(s) * 4, so a partial last group never widens the axis.
        for (size_t i = 0; i < Points(s) * 4; ++i) e.Add(s.values[i]);
    }
}

void Render(const SeriesEnv& env) {
    const PlotFrame& f = env.frame;
    for (size_t k = 0; k < env.region.series.size(); ++k) {
        const SeriesDef& s = env.region.series[k];
        if (s.kind != SeriesKind::HighLow || Points(s) == 0) continue;
        int axis = AxisIndex(s);
        size_t n = Points(s);
        std::vector<double> cat = PointSlots(n, s.columns, f.columns);
        double gap = f.columns;
        // The narrowest spacing between neighbouring slots. Starting from f.columns keeps the bar
        // width within the grid's column count.
        for (size_t i = 1; i < n; ++i) gap = std::min(gap, cat[i] - cat[i - 1]);
        // A single bar has no neighbour, so it is given one column of room.
        if (n == 1) gap = 1;
        // Half of the candle body's width: 32 % of the gap, so a gap of 1 column gives a body 0.64
        // columns wide. The max keeps it from going negative if slots come out descending.
        double half = std::max(gap * 0.32, 0.0);
        // Tick length in pixels is the half-width converted to pixels, held within 1 to 8. For
        // example, 0.32 columns at 20 px per column gives 6.4 px.
        double tickPx = std::max(1.0, std::min(half * f.ColumnPx(), 8.0));
        // Bar line width is a quarter of the tick, held within 1 to 2 px, so a 6.4 px tick gives
        // 1.6 px.
        double lineW = std::clamp(tickPx / 4, 1.0, 2.0);
        // Style 2 selects candlesticks; every other style draws open-high-low-close bars.
        bool candle = s.style == 2;
        for (size_t i = 0; i < n; ++i) {
            double o = s.values[4 * i], h = s.values[4 * i + 1], l = s.values[4 * i + 2], c = s.values[4 * i + 3];
            // A bar with any non-finite value is skipped, but i still advances, so later tags keep
            // their data index.
            if (!std::isfinite(o) || !std::isfinite(h) || !std::isfinite(l) || !std::isfinite(c)) continue;
            // Tolerate high and low given the wrong way round.
            double hi = std::max({o, h, l, c}), lo = std::min({o, h, l, c});
            // A bar whose close equals its open counts as up.
            bool up = c >= o;
            Argb color = ResolveColor(s.color, up ? kUpColor : kDownColor);
            // With no series colour, up and down take the default pair; with one, down bars are
            // that colour darkened by 0.35.
            if (s.color != 0 && !up) color = Darken(color, 0.35);
            env.scene.Tag(Role::HighLow, int(k) + 1, int(i));
            Point top = f.At(cat[i], f.Clamp(hi, axis), axis), bottom = f.At(cat[i], f.Clamp(lo, axis), axis);
            Point po = f.At(cat[i], f.Clamp(o, axis), axis), pc = f.At(cat[i], f.Clamp(c, axis), axis);
            Path wick;
            wick.MoveTo(top.x, top.y);
            wick.LineTo(bottom.x, bottom.y);
            // For bars, the ticks join the wick in one path and are stroked once, and continue
            // skips the candle body.
            if (!candle) {
                // Open to the left, close to the right (up and down for horizontal charts).
                if (f.horizontal) {
                    wick.MoveTo(po.x, po.y);
                    wick.LineTo(po.x, po.y - tickPx);
                    wick.MoveTo(pc.x, pc.y);
                    wick.LineTo(pc.x, pc.y + tickPx);
                } else {
                    wick.MoveTo(po.x - tickPx, po.y);
                    wick.LineTo(po.x, po.y);
                    wick.MoveTo(pc.x, pc.y);
                    wick.LineTo(pc.x + tickPx, pc.y);
                }
                env.scene.Stroke(std::move(wick), Pen{color, lineW + 0.3, Dash::Solid, false});
                continue;
            }
            // The wick is stroked before the body so that the body's fill covers it between open
            // and close.
            env.scene.Stroke(std::move(wick), Pen{Darken(color, 0.25), 1, Dash::Solid, false});
            Rect body = f.Band(cat[i] - half, cat[i] + half, f.Clamp(o, axis), f.Clamp(c, axis), axis);
            // A body thinner than one pixel along the value axis is widened to 1 px, shifted by
            // half a pixel so it centres on its position.
            if (f.horizontal ? body.w < 1 : body.h < 1) {  // a doji: open equals close
                if (f.horizontal) body.x -= 0.5, body.w = 1;
                else body.y -= 0.5, body.h = 1;
            }
            // Up bodies are filled lightened by 0.15, down bodies in the full colour, and both get
            // a darker outline.
            env.scene.Fill(Path::Rectangle(body), Paint::Solid(up ? Lighten(color, 0.15) : color));
            env.scene.Stroke(Path::Rectangle(body), Pen{Darken(color, 0.3), 0.8});
        }
    }
    // Ends with the role alone, without series or point numbers.
    env.scene.Tag(Role::HighLow);
}

}  // namespace kelvra::highlow
