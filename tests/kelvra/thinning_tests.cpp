// Long series are thinned to what their pixels show. The thinned line must draw the same
// picture as the full one: both are drawn here and compared pixel by pixel.
//
// Drawn as one stroke each (the exact line), the pictures differ only on antialiased
// edges, by at most kExactLevels of 255. The chart's Cairo canvas draws a long line in
// overlapping pieces (one stroke of thousands of crossing segments is slow), and the
// antialiased edges of overlapping pieces add up; so, drawn that way, the full line's
// edges come out darker by up to kCanvasLevels. In neither way may a pixel that is
// visibly inked in one picture be background in the other.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "cairo_paint.h"
#include "kelvra_fixture.h"
#include "series.h"

using namespace kelvra;

namespace {

constexpr int kW = 400, kH = 300;

struct Picture {
    std::vector<uint32_t> px;
};

// Draws the polyline through the chart's canvas, or, `exact`, as one Cairo stroke with
// the same pen. An area is filled below the polyline and outlined along it with a pen of
// 1.3 pixels, as the chart draws areas.
Picture Draw(const std::vector<Point>& pts, const Pen& linePen, bool area, bool exact) {
    const Pen pen = area ? Pen{0xFF204060, 1.3, Dash::Solid, true} : linePen;
    Scene scene;
    scene.width = kW, scene.height = kH;
    Path fill = Path::Polygon(pts, false);
    fill.LineTo(pts.back().x, kH - 10);
    fill.LineTo(pts.front().x, kH - 10);
    fill.Close();
    if (!exact && area) scene.Fill(fill, Paint::Solid(0xFF4080C0));
    if (!exact) scene.Stroke(Path::Polygon(pts, false), pen);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(s);
    PaintScene(cr, scene);  // the background, and the canvas's drawing
    auto trace = [&] {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (const Point& q : pts) cairo_line_to(cr, q.x, q.y);
    };
    if (exact && area) {
        trace();
        cairo_line_to(cr, pts.back().x, kH - 10);
        cairo_line_to(cr, pts.front().x, kH - 10);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.25, 0.5, 0.75);
        cairo_fill(cr);
    }
    if (exact) {
        trace();
        cairo_set_source_rgb(cr, 0.125, 0.25, 0.375);
        cairo_set_line_width(cr, pen.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Picture out;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) out.px.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(s);
    return out;
}

struct Difference {
    int largest = 0;     // largest difference of one colour channel, 0..255
    size_t pixels = 0;   // pixels that differ at all
    size_t flipped = 0;  // background in one picture, visibly inked (> 32 levels) in the other
};

Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    for (size_t i = 0; i < a.px.size(); ++i) {
        if (a.px[i] == b.px[i]) continue;
        ++d.pixels;
        int largest = 0;
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(int(a.px[i] >> shift & 0xFF) - int(b.px[i] >> shift & 0xFF)));
        d.largest = std::max(d.largest, largest);
        if ((a.px[i] == 0xFFFFFFFF) != (b.px[i] == 0xFFFFFFFF) && largest > 32) ++d.flipped;
    }
    return d;
}

// A noisy signal across the plot: many points per pixel column.
std::vector<Point> Signal(size_t n, double x0, double x1, uint32_t seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 12);
    std::vector<Point> pts;
    double walk = 0;
    for (size_t i = 0; i < n; ++i) {
        walk = walk * 0.995 + noise(rng) * 0.3;
        double x = x0 + (x1 - x0) * double(i) / double(n - 1);
        double y = 150 + 80 * std::sin(double(i) * 12.0 / double(n)) + walk + noise(rng);
        pts.push_back({x, std::clamp(y, 20.0, 280.0)});
    }
    return pts;
}

}  // namespace

constexpr int kExactLevels = 40, kCanvasLevels = 96;

TEST(Thinning, ThinnedLinesDrawTheSamePicture) {
    struct Case {
        const char* what;
        std::vector<Point> pts;
        Pen pen;
        bool area;
    } cases[] = {
        {"line, 2 px", Signal(24000, 20, 380, 1), Pen{0xFF2060A0, 2, Dash::Solid, true}, false},
        {"fast line, 1 px", Signal(24000, 20, 380, 2), Pen{0xFF2060A0, 1, Dash::Solid, true}, false},
        {"cable rim, 5.5 px", Signal(24000, 20, 380, 3), Pen{0xFF102040, 5.5, Dash::Solid, true}, false},
        {"area", Signal(24000, 20, 380, 4), Pen{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point> thin = ThinPolyline(c.pts, true);
        EXPECT_LT(thin.size(), c.pts.size() / 2);
        for (bool exact : {true, false}) {
            Difference d = Compare(Draw(c.pts, c.pen, c.area, exact), Draw(thin, c.pen, c.area, exact));
            EXPECT_LE(d.largest, exact ? kExactLevels : kCanvasLevels) << (exact ? "exact: " : "canvas: ") << d.pixels
                                                                       << " pixels differ";
            EXPECT_EQ(d.flipped, 0u) << (exact ? "exact" : "canvas");
        }
    }
    // A line of one point in ten pixels has nothing to thin: the same vertices.
    std::vector<Point> sparse = Signal(3000, -15000, 15000, 5);
    EXPECT_EQ(ThinPolyline(sparse, true).size(), sparse.size());
}

TEST(Thinning, KeepsEveryExtremeAndTheEnds) {
    std::vector<Point> pts = Signal(100000, 20, 380, 7);
    std::vector<Point> thin = ThinPolyline(pts, true);
    // Four vertices at most per sliver of an eighth of a pixel: in proportion to the
    // pixels, not to the points.
    EXPECT_LE(thin.size(), 4 * size_t(360 / kThinSliver + 2));
    EXPECT_EQ(thin.front().x, pts.front().x);
    EXPECT_EQ(thin.back().y, pts.back().y);
    // Per pixel column the same highest and lowest point.
    auto extremes = [](const std::vector<Point>& p) {
        std::vector<std::pair<double, double>> e(kW, {1e9, -1e9});
        for (const Point& q : p) {
            auto& [lo, hi] = e[size_t(q.x)];
            lo = std::min(lo, q.y), hi = std::max(hi, q.y);
        }
        return e;
    };
    EXPECT_EQ(extremes(thin), extremes(pts));
    // Short polylines and those running back and forth stay correct; sideways charts
    // thin along y.
    std::vector<Point> few = Signal(kThinFrom, 20, 380, 8);
    EXPECT_EQ(ThinPolyline(few, true).size(), few.size());
    std::vector<Point> sideways;
    for (const Point& q : pts) sideways.push_back({q.y, q.x});
    std::vector<Point> thinSideways = ThinPolyline(sideways, false);
    ASSERT_EQ(thinSideways.size(), thin.size());
    EXPECT_EQ(thinSideways[1].x, thin[1].y);
}

// The chart's scene holds the thinned line: its size follows the plot's width.
TEST(Thinning, ALongSeriesDrawsInProportionToItsPixels) {
    MakeChart(1, 10, "");
    std::vector<double> v;
    for (int i = 0; i < 500000; ++i) v.push_back(std::sin(i * 1e-4) * 40 + (i * 7919LL % 100) / 10.0);
    ASSERT_EQ(AddLine(v, LineRec(21)), 1);
    tKVR_LINESERIES dashed = LineRec(21, 18);
    ASSERT_EQ(AddLine({1, 2, 3}, dashed), 2);
    Scene s = SceneOf();
    std::vector<const Prim*> lines = s.Find(Role::Line, 1, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0]->path.pts.size(), 4 * size_t(600 / kThinSliver));
    EXPECT_EQ(s.Find(Role::Line, 1, 2)[0]->path.pts.size(), 3u) << "short series stay as they are";
    KVR_DeleteChart(kChart);

    // A series with symbols keeps its points in memory for them; one without streams its
    // points into the thinning. Both ways draw the same line, straight and in steps.
    const std::vector<double> some(v.begin(), v.begin() + 20000);
    for (int lineStyle : {1, 3}) {
        MakeChart(1, 10, "");
        ASSERT_EQ(AddLine(some, LineRec(21, 21, lineStyle)), 1);
        ASSERT_EQ(AddLine(some, LineRec(21, 21, lineStyle, 7)), 2);
        Scene both = SceneOf();
        ASSERT_EQ(both.Find(Role::Line, 1, 1).size(), 1u);
        ASSERT_EQ(both.Find(Role::Line, 1, 2).size(), 1u);
        const std::vector<Point>& streamed = both.Find(Role::Line, 1, 1)[0]->path.pts;
        const std::vector<Point>& kept = both.Find(Role::Line, 1, 2)[0]->path.pts;
        ASSERT_EQ(streamed.size(), kept.size()) << lineStyle;
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(streamed[i].x, kept[i].x) << lineStyle << " vertex " << i;
            EXPECT_EQ(streamed[i].y, kept[i].y) << lineStyle << " vertex " << i;
        }
        KVR_DeleteChart(kChart);
    }

    // XY lines too, in steps as well; a line with symbols keeps every point for them.
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    tKVR_REGION r{};
    r.nWidth = -5, r.nHeight = -5;
    ASSERT_EQ(KVR_AddRegionI(kChart, &r), 1);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = 12, y.nAlignment = 9;
    ASSERT_EQ(KVR_AddXAxisI(kChart, 1, &x), KVR_OK);
    ASSERT_EQ(KVR_AddYAxisI(kChart, 1, &y), KVR_OK);
    std::vector<double> xs(v.size());
    for (size_t i = 0; i < xs.size(); ++i) xs[i] = double(i);
    for (int lineStyle : {1, 3}) {
        tKVR_XYSERIES xy{};
        xy.nStyle = 70, xy.nLineStyle = lineStyle, xy.nWhichXAxis = 12, xy.nWhichYAxis = 9;
        ASSERT_GT(KVR_AddXYSeriesI(kChart, 1, xs.data(), int32_t(xs.size()), v.data(), int32_t(v.size()), &xy), 0);
    }
    s = SceneOf();
    for (int series : {1, 2}) {
        ASSERT_EQ(s.Find(Role::Line, 1, series).size(), 1u);
        EXPECT_LT(s.Find(Role::Line, 1, series)[0]->path.pts.size(), 4 * size_t(600 / kThinSliver)) << series;
    }
    KVR_DeleteChart(kChart);
}
