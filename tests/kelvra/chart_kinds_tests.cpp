// Pies, donuts and pyramids, XY series and their axes, custom objects and the
// helping grid, checked on their scene: which shapes, where, in which colour.
#include <algorithm>
#include <cmath>
#include <map>

#include "kelvra_fixture.h"
#include "style.h"

using namespace kelvra;

namespace {

// Each test builds its chart under the shared id kChart, and TearDown deletes it afterwards. A
// test that calls Bare, XYChart or MakeChart more than once builds its next chart under that same
// id.
class KindsTest : public ::testing::Test {
protected:
    void TearDown() override { KVR_DeleteChart(kChart); }
};

// A 600 x 450 chart with one region and nothing else: for pies and objects.
void Bare(const char* legend = nullptr, int legendAlign = 3) {
    // The chart is 600 x 450, so layout checks and the helping-grid line counts below depend on
    // these numbers. The region is given left and top 5 with width and height -5, and it must come
    // back as region 1, because every helper adds its series, axes and legends to region 1.
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    ASSERT_EQ(KVR_AddRegionI(kChart, &r), 1);
    // A legend is added only when names are passed. The names are separated by '*', as in "A*B*C".
    if (legend) {
        tKVR_LEGEND lg{};
        lg.nLegendAlign = legendAlign, lg.nLegendStyle = 2;
        ASSERT_EQ(KVR_AddLegendI(kChart, 1, legend, &lg), KVR_OK);
    }
}

// The result is whatever KVR_AddGridlessSeriesI returns, which the tests expect to be the new
// series number (1, 2, 3, ...). When no colours are given, the pointer is that of an empty vector
// and the count is 0.
int AddPie(const std::vector<double>& v, int style = 51, int align = 1, int labels = 0, int explode = 0,
           const std::vector<int32_t>& colors = {}) {
    tKVR_GRIDLESSSERIES g{};
    g.nStyle = style, g.nPieAlignment = align, g.nValueLabelOn = labels, g.nExplodemode = explode;
    return KVR_AddGridlessSeriesI(kChart, 1, v.data(), int32_t(v.size()), colors.data(), int32_t(colors.size()), &g);
}

// The outline of a path as a polygon, cubics sampled finely.
std::vector<Point> Outline(const Path& p) {
    // Point indexes run ahead of op indexes. Move and Line each take one point, a Cubic takes
    // three (two controls and its end), and any other op takes none. For example, ops Move, Line,
    // Cubic over pts p0, p1, c1, c2, e give p0, p1 and then 32 samples, the last of which is e: 34
    // points in all.
    std::vector<Point> out;
    size_t k = 0;
    for (PathOp op : p.ops) {
        if (op == PathOp::Move || op == PathOp::Line) {
            out.push_back(p.pts[k++]);
        } else if (op == PathOp::Cubic) {
            // The curve starts at the last point emitted. If a path opened with a Cubic, it would
            // start at its own first control point instead.
            Point a = out.empty() ? p.pts[k] : out.back(), b = p.pts[k], c = p.pts[k + 1], d = p.pts[k + 2];
            for (int i = 1; i <= 32; ++i) {
                double t = i / 32.0, u = 1 - t;
                out.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                               u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
            }
            k += 3;
        }
    }
    return out;
}

double Area(const Path& p) {
    // This is the shoelace formula over the sampled outline, closed from the last point back to
    // the first by the modulo. The absolute value makes the winding direction irrelevant. For the
    // square (0,0), (2,0), (2,2), (0,2) the sum is 0 + 4 + 4 + 0 = 8, so the area is 4. An empty
    // outline gives 0.
    std::vector<Point> o = Outline(p);
    double a = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const Point &s = o[i], &e = o[(i + 1) % o.size()];
        a += s.x * e.y - e.x * s.y;
    }
    return std::fabs(a) / 2;
}

// The first fill of each slice of series 1, by slice index.
std::map<int, const Prim*> SliceFills(const Scene& s, int series = 1) {
    // The map is keyed by the prim's point, which is the slice's index in the data, so skipped
    // values leave gaps in the keys. Later fills for the same slice are ignored; a 3D slice may
    // have more than one.
    std::map<int, const Prim*> out;
    for (const Prim* p : s.Find(Role::Slice, 1, series))
        if (p->kind == PrimKind::Fill && !out.count(p->point)) out[p->point] = p;
    return out;
}

std::vector<std::string> Texts(const Scene& s, Role role) {
    // Texts are returned in scene order, so the expected vectors also fix the drawing order.
    std::vector<std::string> out;
    for (const Prim* p : s.Find(role))
        if (p->kind == PrimKind::Text) out.push_back(s.TextOf(*p)->text);
    return out;
}

Rect Union(const std::vector<Rect>& rs) {
    // rs must not be empty. Starting from front() and folding it in again changes nothing.
    Rect u = rs.front();
    for (const Rect& r : rs)
        u = FromEdges(std::min(u.x, r.x), std::min(u.y, r.y), std::max(u.Right(), r.Right()),
                      std::max(u.Bottom(), r.Bottom()));
    return u;
}

}  // namespace

TEST_F(KindsTest, PieSlicesAreAsLargeAsTheirShareAndSkipEmptyValues) {
    Bare();
    // The values drawn are 10, 20 and 30, which total 60. Slice 1 is therefore twice slice 0
    // (20/10) and slice 5 three times it (30/10). The tolerances allow for the sampled curves.
    ASSERT_EQ(AddPie({10, 20, 0, std::nan(""), -5, 30}), 1);
    Scene s = SceneOf();
    std::map<int, const Prim*> fills = SliceFills(s);
    ASSERT_EQ(fills.size(), 3u) << "zero, missing and negative values draw no slice";
    double a0 = Area(fills[0]->path), a1 = Area(fills[1]->path), a5 = Area(fills[5]->path);
    EXPECT_NEAR(a1 / a0, 2.0, 0.03);
    EXPECT_NEAR(a5 / a0, 3.0, 0.05);
    // A donut keeps the shares but has a hole.
    Bare();
    // Style 55 is the donut. Its slice 0 has the same share (10 of 60) as the pie's slice 0 on a
    // chart of the same size, so being more than 10% smaller shows the hole.
    AddPie({10, 20, 30}, 55);
    Scene ds = SceneOf();
    std::map<int, const Prim*> donut = SliceFills(ds);
    EXPECT_NEAR(Area(donut[2]->path) / Area(donut[0]->path), 3.0, 0.05);
    EXPECT_LT(Area(donut[0]->path), a0 * 0.9);
}

TEST_F(KindsTest, ExplodeMovesTheChosenSliceOutOnly) {
    // Negative modes count from 1 (-1 moves slice 1, -2 moves slice 2), positive modes count from
    // 0 plus one (1 moves slice 0, 4 moves slice 3), and 0 or a mode past the four slices moves
    // none.
    struct Case {
        int mode, moved;  // -1: none moves
    } cases[] = {{-1, 1}, {-2, 2}, {1, 0}, {4, 3}, {0, -1}, {9, -1}};
    for (const Case& c : cases) {
        Bare();
        AddPie({20, 10, 40, 30}, 51, 1, 0, c.mode);
        Scene s = SceneOf();
        std::map<int, const Prim*> f = SliceFills(s);
        ASSERT_EQ(f.size(), 4u);
        // A slice starts at its pie's centre; the others still meet there.
        Point common = f[c.moved == 0 ? 1 : 0]->path.pts[0];
        for (int i = 0; i < 4; ++i) {
            Point own = f[i]->path.pts[0];
            // A start point more than 5 px from the others counts as moved.
            bool apart = std::hypot(own.x - common.x, own.y - common.y) > 5;
            EXPECT_EQ(apart, i == c.moved) << "mode " << c.mode << " slice " << i;
        }
    }
}

TEST_F(KindsTest, HalfCirclesSweepTheirHalfFromTheirStart) {
    struct Case {
        int align;
        bool wide;  // flat side horizontal
    } cases[] = {{2, true}, {3, false}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        Bare();
        AddPie({1, 1, 1, 1}, 51, c.align);
        Scene s = SceneOf();
        std::map<int, const Prim*> f = SliceFills(s);
        ASSERT_EQ(f.size(), 4u);
        std::vector<Rect> rs;
        for (auto& [i, p] : f) rs.push_back(PathBounds(p->path));
        Rect u = Union(rs);
        if (c.wide)
            EXPECT_NEAR(u.w / u.h, 2.0, 0.1) << c.align;
        else
            EXPECT_NEAR(u.h / u.w, 2.0, 0.1) << c.align;
        // rs follows the map's ascending keys, so rs[0] is slice 0. Its start point is the centre
        // on the flat side.
        Point centre = f[0]->path.pts[0];
        // The first slice starts at the left for the top half, at the top for the right half, ...
        switch (c.align) {
        // Alignment 2 starts at the left with the flat side at the bottom. Alignment 3 starts at
        // the top with the flat side on the left. Alignment 4 starts at the right with the flat
        // side at the top. Alignment 5 starts at the bottom with the flat side on the right.
        case 2: EXPECT_NEAR(rs[0].x, u.x, 1); EXPECT_NEAR(centre.y, u.Bottom(), 1); break;
        case 3: EXPECT_NEAR(rs[0].y, u.y, 1); EXPECT_NEAR(centre.x, u.x, 1); break;
        case 4: EXPECT_NEAR(rs[0].Right(), u.Right(), 1); EXPECT_NEAR(centre.y, u.y, 1); break;
        case 5: EXPECT_NEAR(rs[0].Bottom(), u.Bottom(), 1); EXPECT_NEAR(centre.x, u.Right(), 1); break;
        }
    }
}

TEST_F(KindsTest, SliceColoursTransparencyAndHatch) {
    Bare("A*B*C");
    // The colours are ARGB: opaque red for slice 0, 0 for slice 1 and -2 for slice 2.
    AddPie({1, 1, 1}, 51, 1, 0, 0, {int32_t(0xFFFF0000), 0, -2});
    Scene s = SceneOf();
    std::map<int, const Prim*> f = SliceFills(s);
    EXPECT_EQ(f[0]->paint.c0, 0xFFFF0000u);
    // The palette is indexed by the slice's position, here 1.
    EXPECT_EQ(f[1]->paint.c0, PaletteColor(1)) << "0 takes the palette";
    EXPECT_EQ(f.count(2), 0u) << "a transparent slice fills nothing";
    // The legend shows the slice colours.
    std::vector<const Prim*> markers = s.Find(Role::LegendMarker);
    ASSERT_GE(markers.size(), 2u);
    EXPECT_EQ(markers[0]->paint.c0, 0xFFFF0000u);

    Bare();
    tKVR_GRIDLESSSERIES g{};
    // Style 53 with lucent and hatch set must give at least one hatched fill whose colour carries
    // kLucentAlpha as its alpha.
    g.nStyle = 53, g.nIsLucent = 1, g.nHatchMode = 1;
    std::vector<double> v = {2, 3};
    KVR_AddGridlessSeriesI(kChart, 1, v.data(), 2, nullptr, 0, &g);
    Scene h = SceneOf();
    bool hatched = false;
    for (const Prim* p : h.Find(Role::Slice))
        if (p->kind == PrimKind::Fill && p->paint.kind == PaintKind::Hatch) {
            hatched = true;
            EXPECT_EQ(Alpha(p->paint.c0), kLucentAlpha);
        }
    EXPECT_TRUE(hatched);
}

TEST_F(KindsTest, PieValueLabelModesAndTheLegendOnTheLabels) {
    struct Case {
        int mode, legendAlign;
        std::vector<std::string> labels;
        bool legendBox;
    } cases[] = {
        {0, 3, {}, true},
        {1, 3, {"75%", "25%", "0%"}, true},
        {5, 3, {"75%", "25%", "0%"}, true},
        {6, 3, {"3", "1", "0"}, true},
        {7, 3, {"3 (75%)", "1 (25%)", "0 (0%)"}, true},
        {8, 3, {"Up", "Down", "Flat"}, true},
        {11, 3, {"75%", "25%"}, true},
        {17, 3, {"3 (75%)", "1 (25%)"}, true},
        {6, 9, {"Up: 3", "Down: 1", "Flat: 0"}, false},
        {0, 9, {"Up", "Down", "Flat"}, false},
    };
    for (const Case& c : cases) {
        // The trailing '*' makes an empty fourth name, so a boxed legend still shows three texts.
        Bare("Up*Down*Flat*", c.legendAlign);
        AddPie({3, 1, 0}, 51, 1, c.mode);
        Scene s = SceneOf();
        EXPECT_EQ(Texts(s, Role::ValueLabel), c.labels) << "mode " << c.mode << " legend " << c.legendAlign;
        EXPECT_EQ(!Texts(s, Role::LegendText).empty(), c.legendBox);
        if (c.legendBox) {
            EXPECT_EQ(Texts(s, Role::LegendText).size(), 3u) << "the final empty entry names nothing";
        }
    }
}

TEST_F(KindsTest, PyramidBandsStackFromTheApexAsHighAsTheirShare) {
    // Styles 59 and 60 are both checked for order: each band lies no higher and is wider than the
    // one before. Only style 59 is also checked for height shares.
    for (int style : {59, 60}) {
        Bare();
        AddPie({10, 20, 30, 40}, style);
        Scene s = SceneOf();
        std::map<int, std::vector<Rect>> bands;
        // A band can be drawn as several fills, so its bounds are the union of all fills with the
        // same point.
        for (const Prim* p : s.Find(Role::Slice, 1, 1))
            if (p->kind == PrimKind::Fill) bands[p->point].push_back(PathBounds(p->path));
        ASSERT_EQ(bands.size(), 4u);
        double total = 0;
        std::vector<Rect> u;
        for (auto& [i, rs] : bands) u.push_back(Union(rs));
        for (const Rect& r : u) total += r.h;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                EXPECT_GE(u[size_t(i)].y, u[size_t(i - 1)].y) << "style " << style << ": band " << i;
                EXPECT_GT(u[size_t(i)].w, u[size_t(i - 1)].w) << "wider towards the base";
            }
            if (style == 59) {
                // The values 10, 20, 30 and 40 total 100, so band i should take (i + 1)/10 of the
                // summed band heights.
                EXPECT_NEAR(u[size_t(i)].h / total, (i + 1) / 10.0, 0.02);
            }
        }
    }
}

namespace {

// An XY chart: first pair X bottom 0..10, Y left 0..100; second pair X top
// 0..1000, Y right -1..1 when asked.
void XYChart(bool second, bool fixed = true) {
    // The grid is needed before axes are added. Minimum values stay 0 unless set. With fixed false
    // the maxima also stay 0, which leaves both scales automatic.
    Bare("One*Two");
    tKVR_GRID g{};
    KVR_AddGridI(kChart, 1, &g);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = 12, y.nAlignment = 9;
    if (fixed) x.nMaxValue = 10, y.nMaxValue = 100, x.nTickCount = 6, y.nTickCount = 6;
    ASSERT_EQ(KVR_AddXAxisI(kChart, 1, &x), KVR_OK);
    ASSERT_EQ(KVR_AddYAxisI(kChart, 1, &y), KVR_OK);
    if (second) {
        tKVR_XYAXIS x2{}, y2{};
        // The second pair is chosen by alignment codes 11 (top X) and 10 (right Y), against 12 and
        // 9 for the first pair.
        x2.nAlignment = 11, x2.nMaxValue = 1000, y2.nAlignment = 10, y2.nMinValue = -1, y2.nMaxValue = 1;
        ASSERT_EQ(KVR_AddXAxisI(kChart, 1, &x2), KVR_OK);
        ASSERT_EQ(KVR_AddYAxisI(kChart, 1, &y2), KVR_OK);
    }
}

int AddXY(const std::vector<double>& x, const std::vector<double>& y, int style = 70, int lineStyle = 1,
          int symbol = 0, int xAxis = 12, int yAxis = 9) {
    // The series picks its axes by the alignment codes 12 and 9 unless told otherwise.
    tKVR_XYSERIES s{};
    s.nStyle = style, s.nLineStyle = lineStyle, s.nSeriesSymbol = symbol, s.nWhichXAxis = xAxis,
    s.nWhichYAxis = yAxis;
    return KVR_AddXYSeriesI(kChart, 1, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()), &s);
}

Point Centre(const Prim* p) {
    // A symbol's position is the centre of its path bounds.
    Rect b = PathBounds(p->path);
    return {b.Cx(), b.Cy()};
}

}  // namespace

TEST_F(KindsTest, XYSeriesAreDrawnAgainstTheirAxesPair) {
    XYChart(true);
    // Point (5, 50) on X 0..10 and Y 0..100 gives 5/10 = 0.5 across and (100 - 50)/100 = 0.5 from
    // the top.
    AddXY({5}, {50}, 71, 1, 3);                 // pair 1: the middle
    // Point (250, 0.5) on the top X scale 0..1000 and the right Y scale -1..1 gives 250/1000 =
    // 0.25 across and (1 - 0.5)/2 = 0.25 from the top.
    AddXY({250}, {0.5}, 71, 1, 3, 11, 10);      // pair 2 by alignment
    // Here the axes are named by their number, 2 and 2, instead of by alignment, and both ways
    // must reach the same pair. Point (750, -0.5) gives 0.75 and (1 + 0.5)/2 = 0.75.
    AddXY({750}, {-0.5}, 71, 1, 3, 2, 2);       // pair 2 by number
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    ASSERT_TRUE(L.xy);
    const Rect& p = L.frame.plot;
    EXPECT_EQ(L.xAxis[0].side, kBottom);
    EXPECT_EQ(L.xAxis[1].side, kTop);
    EXPECT_EQ(L.yAxis[1].side, kRight);
    struct Want {
        int series;
        double fx, fy;  // fractions of the grid from its left and top
    } want[] = {{1, 0.5, 0.5}, {2, 0.25, 0.25}, {3, 0.75, 0.75}};
    for (const Want& w : want) {
        std::vector<const Prim*> sym = s.Find(Role::Symbol, 1, w.series);
        ASSERT_FALSE(sym.empty()) << w.series;
        Point c = Centre(sym[0]);
        EXPECT_NEAR(c.x, p.x + w.fx * p.w, 1) << w.series;
        EXPECT_NEAR(c.y, p.y + w.fy * p.h, 1) << w.series;
    }
    // Style 71 draws symbols with no connecting line.
    EXPECT_EQ(s.Count(Role::Line, PrimKind::Stroke), 0u) << "symbols only";
}

TEST_F(KindsTest, XYScalesFollowTheDataWhenMinAndMaxAreZero) {
    XYChart(false, false);
    // The data spans 75 on X and 2230 on Y. The automatic scale must enclose it and stay under 150
    // wide on X.
    AddXY({-40, 5, 35}, {-1250, 980, 300});
    RegionLayout L = LayoutOf();
    EXPECT_LE(L.xyFrame.x[0].min, -40);
    EXPECT_GE(L.xyFrame.x[0].max, 35);
    EXPECT_LE(L.xyFrame.y[0].min, -1250);
    EXPECT_GE(L.xyFrame.y[0].max, 980);
    EXPECT_LT(L.xyFrame.x[0].max - L.xyFrame.x[0].min, 150) << "a scale near the data, not a blind one";
    // Without any data the scale is still usable.
    XYChart(false, false);
    RegionLayout E = LayoutOf();
    EXPECT_LT(E.xyFrame.x[0].min, E.xyFrame.x[0].max);
}

TEST_F(KindsTest, XYLineStylesShapesAndGaps) {
    struct Case {
        int style, lineStyle;
        Dash dash;
        size_t strokes;  // per run of points
    } cases[] = {{70, 1, Dash::Solid, 1}, {69, 1, Dash::Dot, 1},       {68, 1, Dash::Dash, 1},
                 {67, 1, Dash::DashDot, 1}, {66, 1, Dash::DashDotDot, 1}, {73, 1, Dash::Solid, 3},
                 {70, 3, Dash::Solid, 1}, {70, 2, Dash::Solid, 1}};
    for (const Case& c : cases) {
        XYChart(false);
        // The NaN X at index 3 drops that point and splits the data into the runs {1, 2, 3} and
        // {5, 6}. Hence 2 runs times the strokes per run, and lines[0] is the three-point run.
        AddXY({1, 2, 3, std::nan(""), 5, 6}, {10, 40, 20, 50, 30, 60}, c.style, c.lineStyle);
        Scene s = SceneOf();
        std::vector<const Prim*> lines = s.Find(Role::Line, 1, 1);
        ASSERT_EQ(lines.size(), 2 * c.strokes) << "a missing X breaks the line: style " << c.style;
        EXPECT_EQ(lines[0]->pen.dash, c.dash);
        const std::vector<Point>& pts = lines[0]->path.pts;
        // Line style 3 draws stairs, so every step is either horizontal or vertical. Line style 2
        // draws a sampled spline. The plain line keeps just its three points.
        if (c.lineStyle == 3) {
            for (size_t i = 1; i < pts.size(); ++i)
                EXPECT_TRUE(pts[i].x == pts[i - 1].x || pts[i].y == pts[i - 1].y) << "stairs run level or plumb";
        } else if (c.lineStyle == 2) {
            EXPECT_GT(pts.size(), 10u) << "a spline is sampled";
        } else {
            EXPECT_EQ(pts.size(), 3u);
        }
    }
}

TEST_F(KindsTest, XYValueLabelsAndAxisSides) {
    Bare();
    tKVR_GRID g{};
    KVR_AddGridI(kChart, 1, &g);
    tKVR_XYAXIS x{}, y{};
    x.nAlignment = 11, y.nAlignment = 10;
    SetText(y.sText, "First line\r\nsecond line");
    KVR_AddXAxisI(kChart, 1, &x);
    KVR_AddYAxisI(kChart, 1, &y);
    tKVR_XYSERIES s{};
    s.nStyle = 70, s.nValueLabelOn = 1, s.nWhichXAxis = 11, s.nWhichYAxis = 10;
    std::vector<double> xs = {1, 2}, ys = {3.5, 7};
    KVR_AddXYSeriesI(kChart, 1, xs.data(), 2, ys.data(), 2, &s);
    Scene sc = SceneOf();
    RegionLayout L = LayoutOf();
    // Value labels are printed without trailing zeros: 3.5 and 7.
    EXPECT_EQ(Texts(sc, Role::ValueLabel), (std::vector<std::string>{"3.5", "7"}));
    // With X on the top (11) and Y on the right (10), each tick label must end above the plot or
    // start right of it, within 1 px.
    for (const Prim* p : sc.Find(Role::TickLabel)) {
        Rect b = p->bounds;
        EXPECT_TRUE(b.Bottom() <= L.frame.plot.y + 1 || b.x >= L.frame.plot.Right() - 1) << "top and right only";
    }
    // The CRLF in the axis text splits the title into two lines.
    EXPECT_EQ(Texts(sc, Role::AxisTitle), (std::vector<std::string>{"First line", "second line"}));
}

TEST_F(KindsTest, EachObjectKindDrawsWhereItWasPut) {
    std::vector<int32_t> lx = {100, 200}, ly = {300, 300}, px = {300, 400, 350}, py = {300, 300, 400};
    KelvraTempDir dir;
    // A 3 x 2 picture: placed at its own size when none is given.
    MakeChart();
    // A 3 x 2 PNG is first drawn from a MakeChart chart. Bare then builds the chart that the
    // objects go on.
    std::string png = dir.Path("tiny.png");
    ASSERT_EQ(KVR_Draw2File(kChart, png.c_str(), 3, 2, 0), KVR_OK);
    Bare();
    ASSERT_EQ(KVR_COImage(kChart, 8, png.c_str(), 40, 400, 0, 0), KVR_OK);
    // Width 30 with height 0 keeps the 3 : 2 proportion, giving a height of 30 * 2 / 3 = 20.
    ASSERT_EQ(KVR_COImage(kChart, 9, png.c_str(), 60, 400, 30, 0), KVR_OK);
    // An image file that is missing is still accepted as object 5, but it draws nothing.
    ASSERT_EQ(KVR_COImage(kChart, 5, "/no/such/file.png", 0, 0, 50, 50), KVR_OK);
    ASSERT_EQ(KVR_COBox(kChart, 2, 10, 20, 100, 50, 1, 0, 0, 0), KVR_OK);
    ASSERT_EQ(KVR_COCircle(kChart, 3, 200, 100, 60, 2, 0, 0, 0), KVR_OK);
    ASSERT_EQ(KVR_COLine(kChart, 4, lx.data(), ly.data(), 2, 18, 0, 0, 3, 0, 3), KVR_OK);
    ASSERT_EQ(KVR_COSymbol(kChart, 6, 500, 50, 3, int32_t(0xFF00FF00)), KVR_OK);
    ASSERT_EQ(KVR_COPolygon(kChart, 7, px.data(), py.data(), 3, 0, 0, 0, 0), KVR_OK);
    ASSERT_EQ(KVR_COText(kChart, 1, "Hi", 400, 200, 80, 30, 1, 0, 0, 0, 0, 0, "10C"), KVR_OK);
    Scene s = SceneOf();
    std::map<int, Rect> bounds;
    std::vector<int> order;
    for (const Prim& p : s.prims) {
        if (p.role != Role::Object) continue;
        // Fills and strokes are measured by their path, and other prims by their bounds. All prims
        // with the same object number are merged.
        Rect b = p.kind == PrimKind::Fill || p.kind == PrimKind::Stroke ? PathBounds(p.path) : p.bounds;
        auto it = bounds.find(p.point);
        if (it == bounds.end())
            bounds[p.point] = b;
        else
            it->second = Union({it->second, b});
        // Each object number is recorded when its first prim appears, so the order check also
        // shows that an object's prims are drawn together.
        if (order.empty() || order.back() != p.point) order.push_back(p.point);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9})) << "in number order; the missing image draws nothing";
    EXPECT_NEAR(bounds[8].w, 3, 0.01);
    EXPECT_NEAR(bounds[8].h, 2, 0.01);
    EXPECT_NEAR(bounds[9].h, 20, 0.01) << "one size given: the other keeps the proportions";
    EXPECT_NEAR(bounds[2].x, 10, 1.5);
    // The box starts at x 10 and is 100 wide, so it ends at 110.
    EXPECT_NEAR(bounds[2].Right(), 110, 1.5);
    EXPECT_NEAR(bounds[3].Cx(), 200, 1);
    EXPECT_NEAR(bounds[3].w, 60, 2);
    EXPECT_NEAR(bounds[4].x, 100, 3);
    EXPECT_NEAR(bounds[4].Right(), 200, 1) << "the arrow's tip at the end point";
    EXPECT_NEAR(bounds[6].Cx(), 500, 1);
    // The polygon's lowest point is at y 400.
    EXPECT_NEAR(bounds[7].Bottom(), 400, 1);
    EXPECT_NEAR(bounds[1].x, 400, 0.5);
    // Every object kind is found by the same bounds the hit test uses.
    ApproxMeasurer m;
    // ApproxMeasurer stands in for text measuring. The centre of ObjectBounds must lie within 2 px
    // of the drawn bounds for every drawn object.
    for (auto& [n, b] : bounds) {
        Rect ob = ObjectBounds(FindChart(kChart)->def.objects.at(n), FindChart(kChart)->def, m);
        EXPECT_NEAR(ob.Cx(), b.Cx(), 2) << n;
    }
}

TEST_F(KindsTest, TextObjectsBreakLinesTurnAndTakeTheirOptions) {
    Bare();
    // The options "12BR" give 12 pt, bold and right-aligned. The trailing CRLF adds no third line.
    KVR_COText(kChart, 1, "one\r\ntwo\r\n", 10, 10, 200, 80, 0, 0, 0, 0, 0, int32_t(0xFF112233), "12BR");
    KVR_COText(kChart, 2, "up", 300, 10, 0, 0, 0, 0, 0, 0, 1, 0, "");
    // Object 3 has red fill with transparency 128, so the fill should be 0x80FF0000: alpha 0x80,
    // which is 128.
    KVR_COText(kChart, 3, "half", 10, 200, 100, 40, 1, int32_t(0xFFFF0000), 0, 128, 0, 0, "9");
    Scene s = SceneOf();
    std::vector<const TextItem*> t;
    for (const Prim* p : s.Find(Role::Object))
        if (p->kind == PrimKind::Text) t.push_back(s.TextOf(*p));
    // The four texts in drawing order are "one", "two", "up" and "half".
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->text, "one");
    EXPECT_EQ(t[1]->text, "two");
    EXPECT_LT(t[0]->box.y, t[1]->box.y);
    EXPECT_TRUE(t[0]->font.bold);
    EXPECT_EQ(t[0]->align, HAlign::Right);
    EXPECT_NEAR(t[0]->font.size, PtToPx(12), 0.01);
    EXPECT_EQ(t[0]->color, 0xFF112233u);
    // The 1 passed for "up" turns it to 90 degrees, so its box, sized to the text, stands taller
    // than wide.
    EXPECT_EQ(t[2]->rotation, 90);
    EXPECT_GT(t[2]->box.h, t[2]->box.w) << "sized by its text, standing";
    bool halfFill = false;
    for (const Prim* p : s.Find(Role::Object))
        if (p->kind == PrimKind::Fill && p->point == 3) halfFill = p->paint.c0 == 0x80FF0000u;
    EXPECT_TRUE(halfFill) << "transparency 128 is the box's opacity";
}

TEST_F(KindsTest, HelpingGridLiesAboveEverythingInItsColour) {
    MakeChart();
    AddBars({1, 2, 3}, BarRec(1));
    KVR_COBox(kChart, 1, 10, 10, 50, 50, 1, 0, 0, 0);
    ASSERT_EQ(KVR_SetHelpingGrid(kChart, 50, int32_t(0xFF0000FF)), KVR_OK);
    Scene s = SceneOf();
    ASSERT_FALSE(s.prims.empty());
    // The helping grid must be the very last prim, so it lies above the bars and the box.
    const Prim& last = s.prims.back();
    EXPECT_EQ(last.role, Role::HelpingGrid);
    EXPECT_EQ(last.pen.color, 0xFF0000FFu);
    // 11 vertical lines (50..550) and 8 horizontal ones (50..400), each one move and one line.
    EXPECT_EQ(last.path.ops.size(), 2u * (11 + 8));
    // A size of 0 removes the grid, and a negative size is refused.
    ASSERT_EQ(KVR_SetHelpingGrid(kChart, 0, 0), KVR_OK);
    EXPECT_EQ(SceneOf().Count(Role::HelpingGrid), 0u);
    EXPECT_EQ(KVR_SetHelpingGrid(kChart, -1, 0), KVR_ERR_BADARG);
}

TEST_F(KindsTest, BadGridlessXYAndObjectInputNeverBreaksTheChart) {
    Bare("A");
    std::vector<double> none;
    // An empty pie, an all-zero pie and a pie with out-of-range style, alignment, label and
    // explode values are each accepted and numbered 1, 2 and 3.
    EXPECT_EQ(AddPie({}), 1);
    EXPECT_EQ(AddPie({0, 0}), 2);
    EXPECT_EQ(AddPie({1, 2}, 999, 77, 99, -7), 3);
    tKVR_XYSERIES xy{};
    double nan = std::nan("");
    std::vector<double> x = {nan, 1, 2}, y = {1};
    // Three X values and one Y value are still accepted as series 4. A null X array with a
    // non-zero count is refused.
    EXPECT_EQ(KVR_AddXYSeriesI(kChart, 1, x.data(), 3, y.data(), 1, &xy), 4) << "unequal counts draw the pairs";
    EXPECT_EQ(KVR_AddXYSeriesI(kChart, 1, nullptr, 3, y.data(), 1, &xy), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_COLine(kChart, 1, nullptr, nullptr, 2, 21, 0, 0, 1, 0, 0), KVR_ERR_BADARG);
    // Object numbers 0 and KVR_MAX_OBJECTS + 1 are refused, so the valid range is
    // 1..KVR_MAX_OBJECTS.
    EXPECT_EQ(KVR_COBox(kChart, 0, 1, 1, 1, 1, 1, 0, 0, 0), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_COBox(kChart, KVR_MAX_OBJECTS + 1, 1, 1, 1, 1, 1, 0, 0, 0), KVR_ERR_BADARG);
    std::vector<int32_t> one = {5};
    // Degenerate objects are all accepted: a one-point line, null text and properties, a negative
    // circle size, a one-point polygon and a file that is not a picture.
    EXPECT_EQ(KVR_COLine(kChart, 2, one.data(), one.data(), 1, 21, 0, 0, 99, 9, 9), KVR_OK);
    EXPECT_EQ(KVR_COText(kChart, 3, nullptr, 0, 0, 0, 0, 99, 0, 0, 999, 7, 0, nullptr), KVR_OK);
    EXPECT_EQ(KVR_COCircle(kChart, 4, 1, 1, -5, 9, 0, 0, 0), KVR_OK);
    EXPECT_EQ(KVR_COPolygon(kChart, 5, one.data(), one.data(), 1, 0, 0, 1, 0), KVR_OK);
    KelvraTempDir dir;
    EXPECT_EQ(KVR_COImage(kChart, 6, dir.Write("fake.png", "not a picture").c_str(), 0, 0, 0, 0), KVR_OK);
    Scene s = SceneOf();
    EXPECT_GT(s.prims.size(), 0u);
    // The chart built from all that input must still make a scene and draw to a file.
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("bad.png").c_str(), 0, 0, 0), KVR_OK);
}

namespace {

bool Inside(const std::vector<Point>& poly, double x, double y) {
    // This is the even-odd ray test. An edge toggles the result when it straddles y and crosses it
    // to the right of x. The division runs only for straddling edges, whose two y values differ.
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Of the points a pie's fills cover, the share covered more than once.
double OverpaintedShare(const Scene& s) {
    // The box takes in every slice prim, strokes included, and front() needs at least one.
    std::vector<std::vector<Point>> fills;
    for (const Prim* p : s.Find(Role::Slice))
        if (p->kind == PrimKind::Fill) fills.push_back(Outline(p->path));
    Rect box = PathBounds(s.Find(Role::Slice).front()->path);
    for (const Prim* p : s.Find(Role::Slice)) box = Union({box, PathBounds(p->path)});
    long covered = 0, twice = 0;
    // Samples are taken 1 px apart and offset by 0.37 so they do not land on edges or vertices,
    // where Inside could count a shared boundary twice. A point counts as twice covered when two
    // or more fills contain it.
    for (double y = box.y + 0.37; y < box.Bottom(); y += 1)
        for (double x = box.x + 0.37; x < box.Right(); x += 1) {
            int n = 0;
            for (const auto& f : fills) n += Inside(f, x, y);
            covered += n > 0, twice += n > 1;
        }
    return covered ? double(twice) / double(covered) : 0;
}

// A cut face is recognised as a fill of exactly four points. The counts below rely on this.
bool IsCutFace(const Prim* p) { return p->kind == PrimKind::Fill && p->path.pts.size() == 4; }

}  // namespace

TEST_F(KindsTest, ThreeDPiesPaintNoFaceAViewerCannotSee) {
    // Translucent tops must not show walls or cut faces lying behind them.
    struct Case {
        int style, align;
        size_t cutFaces;  // the straight faces a half circle shows at its front
    } cases[] = {{53, 1, 0}, {54, 2, 2}, {53, 3, 0}, {53, 4, 0}, {57, 1, 0}, {57, 2, 2}, {58, 5, 0}};
    for (const Case& c : cases) {
        Bare();
        tKVR_GRIDLESSSERIES g{};
        g.nStyle = c.style, g.nPieAlignment = c.align, g.nIsLucent = 1, g.nHatchMode = 1;
        std::vector<double> v = {5, 3, 2, 4};
        ASSERT_EQ(KVR_AddGridlessSeriesI(kChart, 1, v.data(), 4, nullptr, 0, &g), 1);
        Scene s = SceneOf();
        // With translucent tops, overpainting above 1% of the covered samples would mean hidden
        // walls or faces were filled.
        EXPECT_LT(OverpaintedShare(s), 0.01) << "style " << c.style << ", alignment " << c.align;
        std::vector<const Prim*> slices = s.Find(Role::Slice);
        EXPECT_EQ(size_t(std::count_if(slices.begin(), slices.end(), IsCutFace)), c.cutFaces)
            << "style " << c.style << ", alignment " << c.align;
    }
}

TEST_F(KindsTest, AnExplodedThreeDSliceOpensCutFacesAndStacksByDepth) {
    // Slice 3 sits at the front left; it comes out towards the viewer.
    Bare();
    // Explode mode 3 moves slice index 2, following the mapping of positive modes.
    AddPie({35, 25, 22, 18, 12}, 53, 1, 0, 3);
    Scene s = SceneOf();
    std::vector<const Prim*> slices = s.Find(Role::Slice);
    auto faces = [&](int slice) {
        return std::count_if(slices.begin(), slices.end(), [&](const Prim* p) { return p->point == slice && IsCutFace(p); });
    };
    EXPECT_EQ(faces(2), 1) << "its face towards the viewer";
    EXPECT_EQ(faces(3), 1) << "the neighbour's face seen in the gap";
    EXPECT_EQ(faces(0) + faces(1) + faces(4), 0) << "faces between slices in place stay hidden";
    // Drawn last, so nothing of the slices behind covers it.
    EXPECT_EQ(slices.back()->point, 2);
    // One moved away from the viewer goes first.
    Bare();
    // Mode 5 moves slice index 4, which is drawn before all the others.
    AddPie({35, 25, 22, 18, 12}, 53, 1, 0, 5);
    EXPECT_EQ(SceneOf().Find(Role::Slice).front()->point, 4);
}

TEST_F(KindsTest, AutomaticXYScalesKeepMarksClearOfTheGridEdge) {
    struct Case {
        int style, symbol, labels;
        bool room;  // the X scale reaches past the data
    } cases[] = {{70, 0, 0, false}, {71, 0, 0, true}, {70, 3, 0, true}, {70, 0, 1, true}};
    for (const Case& c : cases) {
        XYChart(false, false);
        tKVR_XYSERIES s{};
        s.nStyle = c.style, s.nLineStyle = 1, s.nSeriesSymbol = c.symbol, s.nWhichXAxis = 12, s.nWhichYAxis = 9;
        s.nValueLabelOn = c.labels;
        std::vector<double> x = {-40, -25, -10, 5, 20, 40}, y = {-1250, -300, 420, 980, 310, -560};
        ASSERT_EQ(KVR_AddXYSeriesI(kChart, 1, x.data(), 6, y.data(), 6, &s), 1);
        RegionLayout L = LayoutOf();
        Scene sc = SceneOf();
        const Rect& p = L.frame.plot;
        SCOPED_TRACE("style " + std::to_string(c.style) + " symbol " + std::to_string(c.symbol));
        EXPECT_EQ(L.xyFrame.x[0].min < -40 && L.xyFrame.x[0].max > 40, c.room);
        EXPECT_LT(L.xyFrame.y[0].min, -1250);
        for (const Prim* m : sc.Find(Role::Symbol)) {
            Rect b = PathBounds(m->path);
            // Every symbol must fit inside the plot.
            EXPECT_TRUE(b.x >= p.x && b.Right() <= p.Right() && b.y >= p.y && b.Bottom() <= p.Bottom());
        }
        for (const Prim* t : sc.Find(Role::ValueLabel)) {
            Rect b = sc.TextOf(*t)->box;
            // Value labels are checked against the plot's left, right and top edges only.
            EXPECT_TRUE(b.x >= p.x && b.Right() <= p.Right() && b.y >= p.y) << sc.TextOf(*t)->text;
        }
    }
}

TEST_F(KindsTest, LegendEntriesStandForWhatIsDrawn) {
    // Names beyond the series (slices, bars of a multi-coloured series) are left out.
    Bare("A*B*C*D*E");
    // There are five names but three slices, so only three legend items appear.
    AddPie({1, 2, 3});
    EXPECT_EQ(LayoutOf().legend.items.size(), 3u) << "three slices";

    MakeChart();
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 3, lg.nLegendStyle = 2;
    ASSERT_EQ(KVR_AddLegendI(kChart, 1, "North*South*West", &lg), KVR_OK);
    tKVR_BARSERIES floating = BarRec(5);
    AddBars({10, 20, 15, 25}, floating);
    // One floating series takes one of the three names. After four series there are still only
    // three items, because the fourth series has no name.
    EXPECT_EQ(LayoutOf().legend.items.size(), 1u) << "one floating series";
    AddBars({1, 2}, BarRec(5));
    AddBars({1, 2}, BarRec(5));
    AddBars({1, 2}, BarRec(5));
    EXPECT_EQ(LayoutOf().legend.items.size(), 3u) << "a fourth series has no name";

    MakeChart();
    ASSERT_EQ(KVR_AddLegendI(kChart, 1, "A*B*C*D*E*F", &lg), KVR_OK);
    tKVR_BARSERIES multi = BarRec(1);
    // A colour of -2 gives one legend item per bar: four bars take four of the six names.
    multi.nColor = -2;
    AddBars({3, 4, 5, 6}, multi);
    EXPECT_EQ(LayoutOf().legend.items.size(), 4u) << "one per bar";
    EXPECT_EQ(SceneOf().Count(Role::LegendText), 4u);
}
