// Charts built through the C interface, checked on their layout and scene:
// how many primitives of a kind, where they are, which scale was chosen.
#include <algorithm>
#include <cmath>

#include "kelvra_fixture.h"
#include "style.h"

using namespace kelvra;

namespace {

// Deletes the shared chart kChart after each test, so a test that stops at a failed assertion
// still leaves no chart behind. Tests that build several charts delete each one themselves before
// making the next.
class SceneTest : public ::testing::Test {
protected:
    void TearDown() override { KVR_DeleteChart(kChart); }
};

// kA peaks at 60 in column 4, and kA[i] + kB[i] is the height of each stacked column in the
// stacking tests.
const std::vector<double> kA = {32, 45, 28, 51, 60, 48};
const std::vector<double> kB = {21, 30, 35, 40, 38, 44};

// Positions are taken as equal within 0.6 px unless another eps is given.
bool Near(double a, double b, double eps = 0.6) { return std::fabs(a - b) <= eps; }

// Two bar series and a legend of their names at that position.
void BarsWithLegendAt(int pos) {
    AddBars(kA, BarRec(2));
    AddBars(kB, BarRec(2));
    tKVR_LEGEND lg{};
    lg.nLegendAlign = pos, lg.nLegendStyle = 2;
    // The names are one string split at '*', one per series, so the legend gets two entries. An
    // ASSERT inside this void helper only returns from the helper, which is why its callers check
    // HasFatalFailure.
    ASSERT_EQ(KVR_AddLegendI(kChart, 1, "North*South", &lg), KVR_OK);
}

}  // namespace

// The outer box runs from 5, 5 to 595, 445, which is 590 by 440. After the axes take their room,
// the plot must still keep more than 400 of that width.
TEST_F(SceneTest, DefaultRegionFillsTheChartWithAMargin) {
    MakeChart();
    RegionLayout L = LayoutOf();
    EXPECT_DOUBLE_EQ(L.outer.x, 5);
    EXPECT_DOUBLE_EQ(L.outer.y, 5);
    EXPECT_DOUBLE_EQ(L.outer.Right(), 595);
    EXPECT_DOUBLE_EQ(L.outer.Bottom(), 445);
    EXPECT_TRUE(L.hasPlot);
    EXPECT_GT(L.frame.plot.w, 400);
    // Without data the automatic scale still has round ticks.
    EXPECT_EQ(L.data[0].scale.min, 0);
    EXPECT_GT(L.data[0].scale.ticks, 2);
}

// Type 2 puts the series side by side in each column. Series 1's bar must end before series 2's
// starts, and both must stay within the column's span CatPx(i)..CatPx(i + 1).
TEST_F(SceneTest, GroupedBarsSitSideBySideWithHeightsFromTheScale) {
    MakeChart();
    AddBars(kA, BarRec(2));
    AddBars(kB, BarRec(2));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_EQ(L.data[0].scale.min, 0);
    EXPECT_EQ(L.data[0].scale.max, 70);  // 60 plus headroom, rounded
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1), b = FillBounds(s, Role::Bar, 2);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // The 0.01 lets the two bars touch.
        EXPECT_LT(a[i].Right(), b[i].x + 0.01) << "series 1 left of series 2 in column " << i;
        EXPECT_TRUE(Near(a[i].Bottom(), L.frame.plot.Bottom())) << "bars stand on zero";
        EXPECT_TRUE(Near(a[i].y, L.frame.ValuePx(kA[i], 0)));
        EXPECT_GE(a[i].x, L.frame.CatPx(double(i)));
        EXPECT_LE(b[i].Right(), L.frame.CatPx(double(i + 1)));
    }
}

// Type 3 stacks the series. Series 2 starts where series 1 ends, at the same x, so its top lies at
// the pixel of the sum; in column 0 that is 32 + 21 = 53.
TEST_F(SceneTest, StackedBarsContinueWhereThePreviousSeriesEnds) {
    MakeChart();
    AddBars(kA, BarRec(3));
    AddBars(kB, BarRec(3));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1), b = FillBounds(s, Role::Bar, 2);
    ASSERT_EQ(a.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(b[i].Bottom(), a[i].y));
        EXPECT_TRUE(Near(a[i].x, b[i].x));
        EXPECT_TRUE(Near(b[i].y, L.frame.ValuePx(kA[i] + kB[i], 0)));
    }
    EXPECT_GE(L.data[0].scale.max, 60 + 48 - 0.0);  // the largest stack fits
}

// Type 4 scales each column's stack to 100. Whatever the raw sums are, the top of the last series
// reaches the plot's top edge in every column.
TEST_F(SceneTest, HundredPercentStacksAllReachTheTop) {
    MakeChart();
    AddBars(kA, BarRec(4));
    AddBars(kB, BarRec(4));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_EQ(L.data[0].scale.min, 0);
    EXPECT_EQ(L.data[0].scale.max, 100);
    for (const Rect& r : FillBounds(s, Role::Bar, 2)) EXPECT_TRUE(Near(r.y, L.frame.plot.y));
}

// MakeChart(4) gives a horizontal frame. Each bar starts at the plot's left edge and ends at its
// value's pixel, the label axis stands on the left, and column 0 is drawn topmost.
TEST_F(SceneTest, HorizontalBarsGrowAlongX) {
    MakeChart(4);
    AddBars(kA, BarRec(1));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_TRUE(L.frame.horizontal);
    EXPECT_EQ(L.label[0].side, kLeft);
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1);
    ASSERT_EQ(a.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(a[i].x, L.frame.plot.x));
        EXPECT_TRUE(Near(a[i].Right(), L.frame.ValuePx(kA[i], 0)));
    }
    EXPECT_LT(a[0].y, a[1].y) << "the first column is at the top";
}

// Type 5 reads the values in pairs of start and length. {10, 20} spans 10..30 and {15, 25} spans
// 15..40, so four values make two bars.
TEST_F(SceneTest, FloatingBarsSpanStartToStartPlusLength) {
    MakeChart();
    AddBars({10, 20, 15, 25}, BarRec(5));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(Near(a[0].Bottom(), L.frame.ValuePx(10, 0)));
    EXPECT_TRUE(Near(a[0].y, L.frame.ValuePx(30, 0)));
    EXPECT_TRUE(Near(a[1].y, L.frame.ValuePx(40, 0)));
}

// The negative value widens the scale below zero. Both bars meet at the zero line: the positive
// one stands on it, and the negative one hangs from it down to the pixel of -8.
TEST_F(SceneTest, NegativeBarsHangBelowZero) {
    MakeChart();
    AddBars({12, -8}, BarRec(1));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_LT(L.data[0].scale.min, -8 + 1e-9);
    double zero = L.frame.ValuePx(0, 0);
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(Near(a[0].Bottom(), zero));
    EXPECT_TRUE(Near(a[1].y, zero));
    EXPECT_TRUE(Near(a[1].Bottom(), L.frame.ValuePx(-8, 0)));
}

// With nPointsPerColumn = 2, value i goes to column i / 2 by integer division. Values 0 and 1 land
// in Q1, 2 and 3 in Q2, and 4 and 5 in Q3, each within its column's span.
TEST_F(SceneTest, PointsPerColumnPutSeveralBarsInOneColumn) {
    MakeChart(1, 3, "Q1*Q2*Q3");
    tKVR_BARSERIES b = BarRec(1);
    b.nPointsPerColumn = 2;
    AddBars(kA, b);
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_EQ(L.frame.columns, 3);
    std::vector<Rect> a = FillBounds(s, Role::Bar, 1);
    ASSERT_EQ(a.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        double c = double(i / 2);
        EXPECT_GE(a[i].x, L.frame.CatPx(c));
        EXPECT_LE(a[i].Right(), L.frame.CatPx(c + 1));
    }
}

// Line points may share a column, so 20 line values keep the 4 named columns. Bars may not share
// one, so 7 bar values grow the frame to 7 columns.
TEST_F(SceneTest, ColumnsGrowForBarsButNotForSpreadPoints) {
    MakeChart(1, 4, "A*B*C*D");
    AddLine(std::vector<double>(20, 5.0), LineRec(21));
    EXPECT_EQ(LayoutOf().frame.columns, 4);  // 20 line points spread over 4 columns
    AddBars(std::vector<double>(7, 5.0), BarRec(1));
    EXPECT_EQ(LayoutOf().frame.columns, 7);  // no bar is dropped
}

// nAlignment 2 puts a data axis on the right, and a third axis in the region is refused with
// KVR_ERR_LIMIT. Series with nWhichDataAxis = 2 use the right axis. That axis gets its own range
// but the same tick count as the left one, so their ticks fall on the same grid lines. ValuePx's
// second argument picks the axis by index.
TEST_F(SceneTest, SecondDataAxisHasItsOwnScaleOnTheSameGridLines) {
    MakeChart();
    tKVR_DATAAXIS d2{};
    d2.nAlignment = 2;
    ASSERT_EQ(KVR_AddDataAxisI(kChart, 1, &d2), KVR_OK);
    EXPECT_EQ(KVR_AddDataAxisI(kChart, 1, &d2), KVR_ERR_LIMIT);
    AddBars(kA, BarRec(2));
    tKVR_BARSERIES b = BarRec(2);
    b.nWhichDataAxis = 2;
    AddBars({1200, 1850, 990, 2400, 2650, 2100}, b);
    RegionLayout L = LayoutOf();
    EXPECT_EQ(L.data[1].side, kRight);
    EXPECT_EQ(L.data[0].scale.ticks, L.data[1].scale.ticks);
    EXPECT_LE(L.data[0].scale.max, 100);
    EXPECT_GE(L.data[1].scale.max, 2650);
    Scene s = SceneOf();
    std::vector<Rect> big = FillBounds(s, Role::Bar, 2);
    ASSERT_EQ(big.size(), 6u);
    // Bar 4 holds 2650, the largest value on the right axis. Its top must sit at that value's
    // pixel and not above the plot's top by more than half a pixel.
    EXPECT_TRUE(Near(big[4].y, L.frame.ValuePx(2650, 1)));
    EXPECT_GE(big[4].y, L.frame.plot.y - 0.5);
}

// The region's only data axis is rebuilt with a fixed range of 0..1.5, 4 ticks and 2 decimals for
// each unit in the table. The expected first tick shows the unit's own blanks dropped. One blank
// is put back before any unit except a percent sign.
TEST_F(SceneTest, FixedScaleStringLabelsUnitsAndDecimals) {
    MakeChart();
    tKVR_DATAAXIS d{};
    RegionDef& r = FindChart(kChart)->def.regions[0];
    r.dataAxes.clear();
    d.nAlignment = 1, d.nMinValue = 0, d.nMaxValue = 1.5, d.nTickCount = 4, d.nDecimalDigits = 2;
    // A blank before the unit sets it apart, except a percent sign's.
    const struct {
        const char* unit;
        const char* first;
    } units[] = {{" %", "0.00%"}, {"%", "0.00%"}, {" units", "0.00 units"}, {"   kg  ", "0.00 kg"}, {"s", "0.00s"}};
    // Clearing dataAxes before each add keeps data[0] the axis just added.
    for (const auto& u : units) {
        r.dataAxes.clear();
        SetText(d.sUnit, u.unit);
        ASSERT_EQ(KVR_AddDataAxisI(kChart, 1, &d), KVR_OK);
        EXPECT_EQ(LayoutOf().data[0].tickText.front(), u.first) << "'" << u.unit << "'";
    }
    RegionLayout L = LayoutOf();
    SetText(d.sUnit, " %");
    r.dataAxes.clear();
    ASSERT_EQ(KVR_AddDataAxisI(kChart, 1, &d), KVR_OK);
    L = LayoutOf();
    // Four ticks over 0..1.5 give steps of 0.5.
    EXPECT_EQ(L.data[0].tickText, (std::vector<std::string>{"0.00%", "0.50%", "1.00%", "1.50%"}));

    r.dataAxes.clear();
    // s leaves nTickCount at zero. The three string labels alone give three ticks, and they
    // replace the numbers in the tick texts.
    tKVR_DATAAXIS s{};
    s.nAlignment = 1, s.nMinValue = 0, s.nMaxValue = 2;
    SetText(s.sLabels, "low*mid*high");
    ASSERT_EQ(KVR_AddDataAxisI(kChart, 1, &s), KVR_OK);
    L = LayoutOf();
    EXPECT_EQ(L.data[0].scale.ticks, 3) << "one tick per string label";
    EXPECT_EQ(L.data[0].tickText, (std::vector<std::string>{"low", "mid", "high"}));
}

// All sixty labels stay in the layout, but the scene may draw only ceil(60 / step) of them. With a
// step of 4, for example, it draws 15.
TEST_F(SceneTest, LabelAxisTextsThinOutWhenTheyWouldOverlap) {
    std::string labels;
    for (int i = 0; i < 60; ++i) labels += (i ? "*" : "") + std::string("Label") + std::to_string(i);
    MakeChart(1, 60, labels.c_str());
    RegionLayout L = LayoutOf();
    ASSERT_TRUE(L.label[0].present);
    EXPECT_EQ(L.label[0].text.size(), 60u);
    EXPECT_GT(L.label[0].step, 1);
    Scene s = SceneOf();
    size_t drawn = 0;
    for (const Prim* p : s.Find(Role::TickLabel, 1))
        if (s.TextOf(*p)->text.rfind("Label", 0) == 0) ++drawn;
    EXPECT_EQ(drawn, (60 + size_t(L.label[0].step) - 1) / size_t(L.label[0].step));
}

TEST_F(SceneTest, SecondLabelAxisMirrorsTheFirst) {
    MakeChart();
    // Setting count to 2 directly in the definition adds a second label axis, which must sit at
    // the top, opposite the first.
    FindChart(kChart)->def.regions[0].labelAxis.count = 2;
    RegionLayout L = LayoutOf();
    ASSERT_TRUE(L.label[1].present);
    EXPECT_EQ(L.label[0].side, kBottom);
    EXPECT_EQ(L.label[1].side, kTop);
}

// Outer positions 1 to 8 must keep the legend clear of the plot, and custom positions 11 to 21
// must put it inside the plot. Every position keeps it within the region. Each pass makes and
// deletes its own chart.
TEST_F(SceneTest, LegendPositions) {
    for (int pos : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
        MakeChart();
        BarsWithLegendAt(pos);
        // This catches a failed ASSERT inside BarsWithLegendAt, which only left that helper.
        if (HasFatalFailure()) return;
        RegionLayout L = LayoutOf();
        const Rect& b = L.legend.box;
        const Rect& p = L.frame.plot;
        ASSERT_TRUE(L.legend.present) << pos;
        EXPECT_EQ(L.legend.items.size(), 2u);
        EXPECT_GE(b.x, L.outer.x) << pos;
        EXPECT_LE(b.Right(), L.outer.Right()) << pos;
        EXPECT_GE(b.y, L.outer.y) << pos;
        EXPECT_LE(b.Bottom(), L.outer.Bottom()) << pos;
        bool inside = b.x >= p.x && b.Right() <= p.Right() && b.y >= p.y && b.Bottom() <= p.Bottom();
        bool apart = b.Right() <= p.x || b.x >= p.Right() || b.Bottom() <= p.y || b.y >= p.Bottom();
        if (pos >= 11)
            EXPECT_TRUE(inside) << "custom position " << pos << " lies in the grid";
        else
            EXPECT_TRUE(apart) << "outer position " << pos << " keeps clear of the grid";
        Scene s = SceneOf();
        EXPECT_EQ(s.Count(Role::LegendText), 2u) << pos;
        KVR_DeleteChart(kChart);
    }
}

TEST_F(SceneTest, LegendNoneAndStyles) {
    // nLegendAlign -1 draws no legend text. The counts below expect each later KVR_AddLegendI to
    // leave one legend box. Style 1 draws neither fill nor stroke, styles 3 and 5 add a shadow
    // fill, and the others draw one fill and one stroke.
    MakeChart();
    AddBars(kA, BarRec(1));
    tKVR_LEGEND lg{};
    lg.nLegendAlign = -1;
    KVR_AddLegendI(kChart, 1, "North", &lg);
    EXPECT_EQ(SceneOf().Count(Role::LegendText), 0u);
    for (int style = 1; style <= 5; ++style) {
        lg.nLegendAlign = 3, lg.nLegendStyle = style;
        KVR_AddLegendI(kChart, 1, "North", &lg);
        Scene s = SceneOf();
        size_t fills = s.Count(Role::Legend, PrimKind::Fill), strokes = s.Count(Role::Legend, PrimKind::Stroke);
        bool shadow = style == 3 || style == 5;
        EXPECT_EQ(fills, shadow ? 2u : style == 1 ? 0u : 1u) << style;
        EXPECT_EQ(strokes, style == 1 ? 0u : 1u) << style;
    }
}

// Caption, footer and border each add their own primitives. The caption pushes the plot's top down
// by more than 12, and the footer lifts its bottom by more than 8. Both heights are measured
// against the plain chart read first.
TEST_F(SceneTest, CaptionFooterAndBorderTakeTheirRoom) {
    MakeChart();
    RegionDef& r = FindChart(kChart)->def.regions[0];
    double plotTop = LayoutOf().frame.plot.y, plotBottom = LayoutOf().frame.plot.Bottom();
    tKVR_CAPTION cap{};
    cap.nFontSize = 12, cap.nIsBold = 1, cap.nBackColor = int32_t(0xFF1F4E79);
    SetText(cap.sText, "Sales");
    KVR_AddCaptionI(kChart, 1, &cap);
    r.footer = "Source";
    r.border = true;
    RegionLayout L = LayoutOf();
    EXPECT_GT(L.frame.plot.y, plotTop + 12);
    EXPECT_LT(L.frame.plot.Bottom(), plotBottom - 8);
    EXPECT_LE(L.caption.Bottom(), L.frame.plot.y);
    Scene s = SceneOf();
    EXPECT_EQ(s.Count(Role::Caption, PrimKind::Text), 1u);
    EXPECT_EQ(s.Count(Role::Caption, PrimKind::Fill), 1u);
    EXPECT_EQ(s.Count(Role::Footer, PrimKind::Text), 1u);
    EXPECT_EQ(s.Count(Role::RegionBorder), 1u);
}

// A negative width or height is measured in from the far edge. With the region's width at -30, its
// right edge sits at 570. With the grid's width at -20 and height at -40, the plot's right is 570
// - 20 = 550 and its bottom is 20 + 200 - 40 = 180. Left and top are offsets: 10 + 50 = 60 and 20
// + 10 = 30.
TEST_F(SceneTest, RegionAndGridRectanglesMeasureNegativeSizesFromTheFarEdge) {
    MakeChart();
    RegionDef& r = FindChart(kChart)->def.regions[0];
    r.left = 10, r.top = 20, r.width = -30, r.height = 200;
    r.grid.left = 50, r.grid.top = 10, r.grid.width = -20, r.grid.height = -40;
    RegionLayout L = LayoutOf();
    EXPECT_DOUBLE_EQ(L.outer.Right(), 570);
    EXPECT_DOUBLE_EQ(L.outer.Bottom(), 220);
    EXPECT_DOUBLE_EQ(L.frame.plot.x, 60);
    EXPECT_DOUBLE_EQ(L.frame.plot.y, 30);
    EXPECT_DOUBLE_EQ(L.frame.plot.Right(), 550);
    EXPECT_DOUBLE_EQ(L.frame.plot.Bottom(), 180);
}

TEST_F(SceneTest, GridBandsGradientAndLines) {
    MakeChart();
    AddLine(kA, LineRec(21));
    RegionDef& r = FindChart(kChart)->def.regions[0];
    RegionLayout L = LayoutOf();
    int ticks = L.data[0].scale.ticks, cols = L.frame.columns;
    // bicolor 1 bands every other data-axis interval (ticks / 2), bicolor 2 every other column
    // ((cols + 1) / 2), and bicolor 3 both. For example, 11 ticks and 6 columns give 5, 3 and 8
    // bands.
    struct Case {
        int bicolor;
        size_t bands;
    } cases[] = {{0, 0}, {1, size_t(ticks / 2)}, {2, size_t((cols + 1) / 2)}, {3, size_t(ticks / 2 + (cols + 1) / 2)}};
    for (const Case& c : cases) {
        r.grid.bicolor = c.bicolor;
        EXPECT_EQ(SceneOf().Count(Role::GridBand), c.bands) << c.bicolor;
    }
    // gradient turns the grid's own fill into a linear paint.
    r.grid.gradient = true;
    const Prim* grid = SceneOf().Find(Role::Grid, 1).at(0);
    EXPECT_EQ(grid->paint.kind, PaintKind::Linear);
    // Line style "no line" removes the grid lines of that axis.
    r.dataAxes[0].lineStyle = 6;
    r.labelAxis.lineStyle = 6;
    EXPECT_EQ(SceneOf().Count(Role::GridLine), 0u);
}

TEST_F(SceneTest, LinesBreakAtMissingValuesAndDrawSymbols) {
    MakeChart();
    // The NaN splits the line into two strokes, 10..20 and 30..50, and gets no symbol, which
    // leaves five symbols for six values.
    AddLine({10, 20, NAN, 30, 40, 50}, LineRec(21, 21, 1, 21));
    Scene s = SceneOf();
    EXPECT_EQ(s.Count(Role::Line, PrimKind::Stroke), 2u) << "two runs around the gap";
    EXPECT_EQ(s.Count(Role::Symbol), 5u);
    RegionLayout L = LayoutOf();
    EXPECT_GT(L.data[0].scale.min, 0) << "lines do not force zero into the scale";
}

// Type 27 stacks lines, so series 2's symbols sit at 10 + 5 = 15 and 20 + 5 = 25. Type 28 makes
// each column's stack 100, so the last series' symbols sit on the plot's top.
TEST_F(SceneTest, StackedLinesAddUpAndPercentLinesEndAtTheTop) {
    MakeChart();
    AddLine({10, 20}, LineRec(27, 21, 1, 3));
    AddLine({5, 5}, LineRec(27, 21, 1, 3));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    std::vector<Rect> sym = FillBounds(s, Role::Symbol, 2);
    ASSERT_EQ(sym.size(), 2u);
    EXPECT_TRUE(Near(sym[0].Cy(), L.frame.ValuePx(15, 0)));
    EXPECT_TRUE(Near(sym[1].Cy(), L.frame.ValuePx(25, 0)));

    KVR_DeleteChart(kChart);
    MakeChart();
    AddLine({10, 20}, LineRec(28, 21, 1, 3));
    AddLine({30, 5}, LineRec(28, 21, 1, 3));
    s = SceneOf();
    L = LayoutOf();
    EXPECT_EQ(L.data[0].scale.max, 100);
    for (const Rect& r : FillBounds(s, Role::Symbol, 2)) EXPECT_TRUE(Near(r.Cy(), L.frame.plot.y));
}

TEST_F(SceneTest, IndexedLinesRunFromEdgeToEdge) {
    MakeChart();
    // With type 23, the first point's symbol is centred on the plot's left edge and the last one's
    // on its right edge.
    AddLine({1, 2, 3, 4}, LineRec(23, 21, 1, 3));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    std::vector<Rect> sym = FillBounds(s, Role::Symbol, 1);
    ASSERT_EQ(sym.size(), 4u);
    EXPECT_TRUE(Near(sym.front().Cx(), L.frame.plot.x));
    EXPECT_TRUE(Near(sym.back().Cx(), L.frame.plot.Right()));
}

TEST_F(SceneTest, UnequalPointsPerColumn) {
    MakeChart(1, 3, "A*B*C");
    std::vector<double> v = {1, 2, 3, 4, 5, 6};
    // cols gives the number of points in each column: 1, 3 and 2 of the six values.
    std::vector<int32_t> cols = {1, 3, 2};
    tKVR_LINESERIES l = LineRec(21, 21, 1, 3);
    ASSERT_EQ(KVR_AddLineSeriesI(kChart, 1, v.data(), 6, cols.data(), 3, &l), 1);
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    std::vector<Rect> sym = FillBounds(s, Role::Symbol, 1);
    ASSERT_EQ(sym.size(), 6u);
    int perColumn[3] = {0, 0, 0};
    // A symbol's column is its centre's offset from the plot's left edge divided by ColumnPx, with
    // the fraction dropped.
    for (const Rect& r : sym) perColumn[int((r.Cx() - L.frame.plot.x) / L.frame.ColumnPx())]++;
    EXPECT_EQ(perColumn[0], 1);
    EXPECT_EQ(perColumn[1], 3);
    EXPECT_EQ(perColumn[2], 2);
}

TEST_F(SceneTest, AreasFillDownToZero) {
    MakeChart();
    // The area runs from the zero line up to the highest value, 30, and it forces zero into the
    // scale.
    AddLine({10, 20, 30}, LineRec(22, 25));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_EQ(L.data[0].scale.min, 0);
    std::vector<Rect> a = FillBounds(s, Role::Area, 1);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(Near(a[0].Bottom(), L.frame.ValuePx(0, 0)));
    EXPECT_TRUE(Near(a[0].y, L.frame.ValuePx(30, 0)));
}

TEST_F(SceneTest, HighLowAndVolumeDrawOneMarkPerPoint) {
    MakeChart(1, 2, "W1*W2");
    // Twelve values in groups of four give three candles. The first group has its body between 10
    // and 12. The scale must take in the lowest value, 8, and the highest, 15, without going down
    // to zero; volume bars, by contrast, do start at zero.
    std::vector<double> ohlc = {10, 14, 8, 12, 12, 13, 9, 10, 10, 15, 10, 14};
    ASSERT_EQ(KVR_AddHighLowSeries(kChart, 1, ohlc.data(), 12, nullptr, 0, 2, 1, 0, 0), 1);
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    EXPECT_EQ(s.Count(Role::HighLow, PrimKind::Fill), 3u) << "three candle bodies";
    EXPECT_LE(L.data[0].scale.min, 8);
    EXPECT_GE(L.data[0].scale.max, 15);
    EXPECT_GT(L.data[0].scale.min, 0) << "prices do not force zero";
    std::vector<Rect> bodies = FillBounds(s, Role::HighLow, 1);
    EXPECT_TRUE(Near(bodies[0].y, L.frame.ValuePx(12, 0)));
    EXPECT_TRUE(Near(bodies[0].Bottom(), L.frame.ValuePx(10, 0)));

    KVR_DeleteChart(kChart);
    MakeChart(1, 2, "W1*W2");
    std::vector<double> vol = {100, 250, 175};
    ASSERT_EQ(KVR_AddVolumeBarSeries(kChart, 1, vol.data(), 3, nullptr, 0, 0, 1), 1);
    s = SceneOf();
    EXPECT_EQ(s.Count(Role::Volume, PrimKind::Fill), 3u);
    EXPECT_EQ(LayoutOf().data[0].scale.min, 0);
}

TEST_F(SceneTest, ValueLabelModes) {
    // Each case gives the bar type, the nValueLabelOn mode, the labels expected on series 1 and
    // its first label's text. Mode 11 also leaves out the zero of a plain bar. With series 2 at
    // 30, column A's 10 is 10 / (10 + 30) = 25 %, which is the first label wherever a percent is
    // shown.
    struct Case {
        int type, mode;
        size_t labels;
        const char* first;
    } cases[] = {
        {2, 0, 0, nullptr},   {2, 1, 3, "10"},     {2, 11, 2, "10"}, {3, 5, 3, "25%"},
        {4, 1, 3, "25%"},     {4, 6, 3, "10"},     {3, 7, 3, "10 (25%)"},
    };
    for (const Case& c : cases) {
        MakeChart(1, 3, "A*B*C");
        tKVR_BARSERIES b = BarRec(c.type);
        b.nValueLabelOn = c.mode;
        AddBars({10, 0, 20}, b);
        b.nValueLabelOn = 0;
        AddBars({30, 10, 20}, b);
        Scene s = SceneOf();
        std::vector<const Prim*> labels = s.Find(Role::ValueLabel, 1, 1);
        // Stacked labels need room in their segment; a zero segment has none.
        size_t expected = c.labels - ((c.type == 3 || c.type == 4) && c.mode % 10 != 0 ? 1 : 0);
        EXPECT_EQ(labels.size(), expected) << c.type << "/" << c.mode;
        if (c.first && !labels.empty()) {
            EXPECT_EQ(s.TextOf(*labels[0])->text, c.first) << c.type << "/" << c.mode;
        }
        KVR_DeleteChart(kChart);
    }
}

// Series without a colour of their own take palette entries in order, and an explicit ARGB colour
// takes precedence. nColor -2 gives each bar of the series its own colour, which makes six
// distinct colours for kA.
TEST_F(SceneTest, DefaultColoursComeFromThePalette) {
    MakeChart();
    AddBars(kA, BarRec(2));
    AddBars(kB, BarRec(2));
    tKVR_BARSERIES red = BarRec(2);
    red.nColor = int32_t(0xFFFF0000);
    AddBars(kB, red);
    Scene s = SceneOf();
    EXPECT_EQ(s.Find(Role::Bar, 1, 1)[0]->paint.c0, kPalette[0]);
    EXPECT_EQ(s.Find(Role::Bar, 1, 2)[0]->paint.c0, kPalette[1]);
    EXPECT_EQ(s.Find(Role::Bar, 1, 3)[0]->paint.c0, 0xFFFF0000u);

    KVR_DeleteChart(kChart);
    MakeChart();
    tKVR_BARSERIES multi = BarRec(1);
    multi.nColor = -2;
    AddBars(kA, multi);
    s = SceneOf();
    std::vector<Argb> colours;
    for (const Prim* p : s.Find(Role::Bar, 1, 1))
        if (p->kind == PrimKind::Fill) colours.push_back(p->paint.c0);
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(std::unique(colours.begin(), colours.end()) - colours.begin(), 6) << "one colour per bar";
}

// nIsLucent brings the alpha below opaque. Hatch mode 1 paints a hatch; mode 2 does not hatch in
// the scene built here, so it keeps a solid paint.
TEST_F(SceneTest, TransparencyAndHatch) {
    MakeChart();
    tKVR_BARSERIES b = BarRec(1);
    b.nIsLucent = 1;
    AddBars(kA, b);
    b.nIsLucent = 0, b.nHatchMode = 1;
    AddBars(kA, b);
    b.nHatchMode = 2;  // only when printing
    AddBars(kA, b);
    Scene s = SceneOf();
    EXPECT_LT(Alpha(s.Find(Role::Bar, 1, 1)[0]->paint.c0), 0xFFu);
    EXPECT_EQ(s.Find(Role::Bar, 1, 2)[0]->paint.kind, PaintKind::Hatch);
    EXPECT_EQ(s.Find(Role::Bar, 1, 3)[0]->paint.kind, PaintKind::Solid);
}

// Every type, style, representation and symbol of the lists draws something
// and keeps its primitives inside the region.
TEST_F(SceneTest, EveryStyleDrawsInsideItsRegion) {
    // check needs at least one primitive of the role. Every other primitive of region 1 must stay
    // horizontally within the region, give or take 1 px. Clip pushes and pops have no shape, and
    // texts are checked by their bounds instead of a path. check deletes the chart, so each call
    // ends one case.
    auto check = [&](const char* what, int value, Role role) {
        Scene s = SceneOf();
        RegionLayout L = LayoutOf();
        EXPECT_GT(s.Count(role), 0u) << what << " " << value;
        Rect outer = L.outer;
        for (const Prim& p : s.prims) {
            if (p.region != 1 || p.kind == PrimKind::ClipPush || p.kind == PrimKind::ClipPop) continue;
            Rect b = p.kind == PrimKind::Text ? p.bounds : PathBounds(p.path);
            EXPECT_GE(b.x, outer.x - 1) << what << " " << value;
            EXPECT_LE(b.Right(), outer.Right() + 1) << what << " " << value;
        }
        KVR_DeleteChart(kChart);
    };
    // This covers bar types 1 to 6 with styles 1 to 10, both vertical and horizontal. The value
    // passed to check names the case in failures; for example, 305 is type 3 with style 5.
    for (int type = 1; type <= 6; ++type)
        for (int style = 1; style <= 10; ++style)
            for (int horizontal = 0; horizontal <= 1; ++horizontal) {
                MakeChart(horizontal ? 4 : 1);
                tKVR_BARSERIES b = BarRec(type, style);
                b.nIsHorizontal = horizontal;
                AddBars(kA, b);
                AddBars(kB, b);
                check("bar type/style", type * 100 + style, Role::Bar);
            }
    // Types 22 and 24 to 26, and representations 4 and up, are checked by their areas. Style 35 is
    // checked by its symbols, and all other cases by their lines.
    for (int type = 21; type <= 28; ++type)
        for (int style : {15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35})
            for (int rep = 1; rep <= 6; ++rep) {
                MakeChart();
                AddLine(kA, LineRec(type, style, rep, 21));
                AddLine(kB, LineRec(type, style, rep, 0));
                bool area = type == 22 || (type >= 24 && type <= 26) || rep >= 4;
                check("line type/style/rep", type * 1000 + style * 10 + rep,
                      area ? Role::Area : style == 35 ? Role::Symbol : Role::Line);
            }
    // Symbols 1 to 22, each on a plain line.
    for (int symbol = 1; symbol <= 22; ++symbol) {
        MakeChart();
        AddLine(kA, LineRec(21, 21, 1, symbol));
        check("symbol", symbol, Role::Symbol);
    }
    // Each control style from 0 to 5 must still draw bars inside the region.
    for (int style = 0; style <= 5; ++style) {
        MakeChart();
        KVR_SETCTRLSTYLE(kChart, style);
        AddBars(kA, BarRec(1));
        check("control style", style, Role::Bar);
    }
}

TEST_F(SceneTest, AnOuterLegendMovesOffAGridPlacedOverItsSide) {
    // The grid record leaves 40 pixels on the right, too few for the legend there.
    for (int pos : {3, 2, 8}) {
        MakeChart();
        // The plot must keep its place 80 px from the region's left edge. For each of the
        // positions 3, 2 and 8, the legend must still end up clear of the plot and inside the
        // region.
        RegionDef& r = FindChart(kChart)->def.regions[0];
        r.grid.left = 80, r.grid.top = 60, r.grid.width = -40, r.grid.height = -60;
        BarsWithLegendAt(pos);
        if (HasFatalFailure()) return;
        RegionLayout L = LayoutOf();
        const Rect &b = L.legend.box, &p = L.frame.plot;
        EXPECT_DOUBLE_EQ(p.x, L.outer.x + 80) << "the grid stays where it was put";
        bool apart = b.Right() <= p.x || b.x >= p.Right() || b.Bottom() <= p.y || b.y >= p.Bottom();
        EXPECT_TRUE(apart) << pos;
        EXPECT_GE(b.x, L.outer.x);
        EXPECT_LE(b.Right(), L.outer.Right());
        EXPECT_LE(b.Bottom(), L.outer.Bottom());
        KVR_DeleteChart(kChart);
    }
}

TEST_F(SceneTest, StackedSegmentLabelsStayReadable) {
    // Ten narrow columns: a twin label is wider than its bar. It shrinks, then
    // sits on a light tag within its column, in dark text; so does one on a hatched face.
    struct Case {
        int columns, hatch;
        bool tag;
    } cases[] = {{3, 0, false}, {10, 0, true}, {3, 1, true}};
    for (const Case& c : cases) {
        MakeChart(1, c.columns, "");
        tKVR_BARSERIES b = BarRec(3);
        b.nValueLabelOn = 7, b.nHatchMode = c.hatch;
        // Two series of equal values give two segment labels per column, and mode 7 shows a value
        // with its percent.
        std::vector<double> v(size_t(c.columns), 40.0);
        AddBars(v, b);
        AddBars(v, b);
        Scene s = SceneOf();
        RegionLayout L = LayoutOf();
        std::vector<const Prim*> texts, tags;
        for (const Prim* p : s.Find(Role::ValueLabel)) (p->kind == PrimKind::Text ? texts : tags).push_back(p);
        SCOPED_TRACE(std::to_string(c.columns) + " columns, hatch " + std::to_string(c.hatch));
        ASSERT_EQ(texts.size(), size_t(2 * c.columns));
        EXPECT_EQ(tags.size(), c.tag ? texts.size() : 0u);
        for (const Prim* t : texts) {
            const TextItem& item = *s.TextOf(*t);
            double colPx = L.frame.ColumnPx();
            // A label's column is taken from its centre. Its box must stay within that column,
            // with half a pixel of slack, and its font may not go below 7 pt.
            double col = std::floor((item.box.Cx() - L.frame.plot.x) / colPx);
            EXPECT_GE(item.box.x, L.frame.plot.x + col * colPx - 0.5) << item.text;
            EXPECT_LE(item.box.Right(), L.frame.plot.x + (col + 1) * colPx + 0.5) << item.text;
            EXPECT_GE(item.font.size, PtToPx(7) - 1e-9);
            if (c.tag) {
                // A label drawn on a tag takes the caption text colour.
                EXPECT_EQ(item.color, kCaptionText);
            }
        }
        KVR_DeleteChart(kChart);
    }
}
