// Volume bars: thin bars from zero, one per point, placed like line points
// so that they line up with a high-low series above them.
#include <algorithm>
#include <cmath>

#include "series.h"
#include "style.h"

namespace kelvra::volume {

void Fit(const RegionDef& region, FitResult& fit) {
    for (const SeriesDef& s : region.series) {
        if (s.kind != SeriesKind::Volume) continue;
        NeedColumns(fit, s.values.size(), s.columns);
        Extent& e = fit.axis[AxisIndex(s)];
        e.zero = true;
        for (double v : s.values) e.Add(v);
    }
}

void Render(const SeriesEnv& env) {
    const PlotFrame& f = env.frame;
    for (size_t k = 0; k < env.region.series.size(); ++k) {
        const SeriesDef& s = env.region.series[k];
        if (s.kind != SeriesKind::Volume || s.values.empty()) continue;
        int axis = AxisIndex(s);
        std::vector<double> cat = PointSlots(s.values.size(), s.columns, f.columns);
        // Bar width from the closest neighbours, so bars never overlap.
        double gap = f.columns;
        for (size_t i = 1; i < cat.size(); ++i) gap = std::min(gap, cat[i] - cat[i - 1]);
        if (cat.size() == 1) gap = 1;
        double w = std::max(gap * 0.7, 0.0);
        Argb color = FillColor(s, SeriesColor(s, int(k)));
        for (size_t i = 0; i < s.values.size(); ++i) {
            double v = s.values[i];
            if (!std::isfinite(v)) continue;
            env.scene.Tag(Role::Volume, int(k) + 1, int(i));
            Rect r = f.Band(cat[i] - w / 2, cat[i] + w / 2, f.Clamp(0, axis), f.Clamp(v, axis), axis);
            env.scene.Fill(Path::Rectangle(r), HatchOr(s, int(k), Paint::Solid(color), env.printing));
            if ((f.horizontal ? r.h : r.w) >= 5) env.scene.Stroke(Path::Rectangle(r), Pen{Darken(color, 0.3), 0.7});
        }
    }
    env.scene.Tag(Role::Volume);
}

}  // namespace kelvra::volume
