// The pipeline every grid-based series kind follows: get its data, fit the
// axes (Fit), map values to pixels and emit primitives (Render).
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart.h"
#include "scale.h"
#include "scene.h"

namespace kelvra {

struct Extent {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool zero = false;  // the scale must include 0 (bars, areas)
    bool fixedPercent = false;
    // Points drawn with symbols or value labels want room at the scale's ends.
    bool symbols = false, valueLabels = false;
    void Add(double v) {
        if (!std::isfinite(v)) return;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    bool Valid() const { return lo <= hi; }
};

// What the series of a region need from the axes.
struct FitResult {
    Extent axis[2];
    int columns = 0;  // columns the data must have (bars, explicit per-column counts)
    int soft = 0;     // columns that suit points spread evenly
};

// Maps data to pixels inside the plot rectangle. Category positions run in
// column units 0..columns along the label axis; values along the data axis.
struct PlotFrame {
    Rect plot;
    bool horizontal = false;  // data axis runs along x (bars grow sideways)
    Scale scale[2];
    int columns = 1;

    double ValuePx(double v, int axis) const;  // axis 0 or 1
    double CatPx(double c) const;
    Point At(double cat, double v, int axis) const;
    // The rectangle between two category positions and two values.
    Rect Band(double c0, double c1, double v0, double v1, int axis) const;
    double ColumnPx() const;  // pixels per column
    // v clamped into the axis range.
    double Clamp(double v, int axis) const;
};

// Maps XY data to pixels: pair 0 is the first X/Y axes pair, pair 1 the second.
struct XYFrame {
    Rect plot;
    Scale x[2], y[2];
    Point At(double xv, double yv, int pair) const;
    double XAt(double px, int pair) const;  // the value under a pixel
    double YAt(double py, int pair) const;
};

struct SeriesEnv {
    const RegionDef& region;
    int regionIndex;  // 1-based
    const PlotFrame& frame;
    Scene& scene;
    TextMeasurer& measure;
    const Font& valueFont;
    bool printing;
    int decimals[2];  // value-label digits per axis
};

// Shared helpers.
Argb SeriesColor(const SeriesDef& s, int seriesIndex);
Argb FillColor(const SeriesDef& s, Argb c);  // applies transparency
Paint HatchOr(const SeriesDef& s, int seriesIndex, const Paint& plain, bool printing);
int AxisIndex(const SeriesDef& s);  // 0 or 1
// Category position of each point: from an explicit per-column list, or
// spread evenly so that n == columns puts one point in each column's middle.
std::vector<double> PointSlots(size_t n, const std::vector<int32_t>& perColumn, int columns);
int ColumnsNeeded(size_t n, const std::vector<int32_t>& perColumn);
// Records the columns n points ask for: evenly spread points only suggest a count.
void NeedColumns(FitResult& fit, size_t n, const std::vector<int32_t>& perColumn);
void DrawSymbol(Scene& scene, int symbol, Point c, Argb color);
// A smooth curve through the points (Catmull-Rom), sampled; closed joins the end
// back to the start.
std::vector<Point> SplineThrough(const std::vector<Point>& p, bool closed = false);
// A long polyline reduced to what its pixels show, so that drawing a series of millions
// of points costs about as much as drawing one that fills the plot once. Of every run of
// consecutive vertices inside one sliver of kThinSliver pixels along the axis the series
// runs along (x for upright charts, y for sideways ones), only the first, the lowest,
// the highest and the last stay, in their order: the line through them covers the same
// pixels, since the full line is continuous inside the sliver and reaches both extremes.
// Only antialiased edges differ, by the inner vertices' offsets within a sliver: at most
// 40 of 255 levels with slivers of an eighth of a pixel (the thinning tests measure it).
// A dash pattern or a mitred join would not survive, so only solid lines with round
// joins are thinned. Polylines of up to kThinFrom vertices stay as they are.
constexpr double kThinSliver = 0.125;
constexpr size_t kThinFrom = 2048;
std::vector<Point> ThinPolyline(const std::vector<Point>& pts, bool alongX, double sliver = kThinSliver);
// The same, fed one vertex at a time, so that millions of points never need to be in
// memory at once; thins whatever it is given.
class PolylineThinner {
public:
    explicit PolylineThinner(bool alongX, double sliver = kThinSliver) : alongX_(alongX), sliver_(sliver) {}
    void Add(Point p);
    std::vector<Point> Finish();

private:
    void Flush();
    bool alongX_;
    double sliver_;
    std::vector<Point> out_;
    size_t count_ = 0;  // vertices in the open run
    double run_ = 0;    // its sliver
    Point first_{}, lo_{}, hi_{}, last_{};
    size_t loAt_ = 0, hiAt_ = 0;
};
// An elliptic arc from angle a0 to a1 (radians, clockwise on screen) appended to
// the path; a fresh path starts at the arc's first point.
void AppendArc(Path& path, Point c, double rx, double ry, double a0, double a1);
std::string ValueText(double v, int decimals);
// font: another than the region's value font (a label made smaller to fit).
void DrawValueLabel(const SeriesEnv& env, const std::string& text, Point anchor, bool above, Argb color,
                    const Font* font = nullptr);

namespace bars {
void Fit(const RegionDef& region, FitResult& fit);
void Render(const SeriesEnv& env);
}  // namespace bars
namespace lines {
void Fit(const RegionDef& region, FitResult& fit);
void RenderAreas(const SeriesEnv& env);
void RenderLines(const SeriesEnv& env);
}  // namespace lines
namespace volume {
void Fit(const RegionDef& region, FitResult& fit);
void Render(const SeriesEnv& env);
}  // namespace volume
namespace highlow {
void Fit(const RegionDef& region, FitResult& fit);
void Render(const SeriesEnv& env);
}  // namespace highlow

// Pie, donut and pyramid: drawn into the region's free area, no grid.
namespace gridless {
struct Env {
    const RegionDef& region;
    Rect area;
    Scene& scene;
    TextMeasurer& measure;
    const Font& labelFont;
    bool printing;
};
void Render(const Env& env);
// Slice colour: the series' own list (0 takes the palette), transparency applied.
Argb SliceColor(const SeriesDef& s, size_t slice);
// Whether the legend texts go onto the value labels instead of a legend box.
bool LegendOnLabels(const RegionDef& region);
}  // namespace gridless

// XY series against one of two X/Y axes pairs.
namespace xy {
// The pair (0 or 1) a series is drawn against.
int Pair(const RegionDef& region, const SeriesDef& s);
void Fit(const RegionDef& region, Extent x[2], Extent y[2]);
void Render(const RegionDef& region, const XYFrame& frame, Scene& scene, TextMeasurer& tm, const Font& valueFont,
            const int decimals[2]);
}  // namespace xy

}  // namespace kelvra
