// What a Ctrl+click reports: the record of notification 534 for points inside
// a bar, a pie slice, an XY point, a custom object and outside every region.
#include <cmath>

#include "hittest.h"
#include "kelvra_fixture.h"

using namespace kelvra;

namespace {

// TearDown deletes the chart after every test, including one that an ASSERT ended early.
class HitTestTest : public ::testing::Test {
protected:
    void TearDown() override { KVR_DeleteChart(kChart); }
};

// Builds the scene with ApproxMeasurer at the chart's own size, the same fixed metrics SceneOf and
// LayoutOf use, so coordinates taken from them land on the shapes HitTest sees.
tKVR_INFO At(double x, double y) {
    ApproxMeasurer m;
    const ChartDef& d = FindChart(kChart)->def;
    Scene s = BuildScene(d, m, d.width, d.height);
    return HitTest(d, s, m, x, y);
}

}  // namespace

TEST_F(HitTestTest, InsideABarGivesItsSeriesPointValuesAndRectangles) {
    MakeChart();
    AddBars({10, 20, 30}, BarRec(3));
    AddBars({30, 20, 10}, BarRec(3));
    Scene s = SceneOf();
    RegionLayout L = LayoutOf();
    // FillBounds lists fills in drawing order, so index 1 is series 2's second column; its centre
    // is the click.
    Rect bar = FillBounds(s, Role::Bar, 2)[1];  // series 2, column 2
    tKVR_INFO i = At(bar.Cx(), bar.Cy());
    EXPECT_EQ(i.nXPos, int32_t(std::lround(bar.Cx())));
    EXPECT_EQ(i.nRegionIndex, 1);
    // MakeChart's region is inset 5 pixels on each side of the 600 x 450 chart, hence left 5 and
    // bottom 445.
    EXPECT_EQ(i.nRLeft, 5);
    EXPECT_EQ(i.nRBottom, 445);
    EXPECT_EQ(i.nSeriesIndex, 2);
    EXPECT_EQ(i.nDataIndex, 1);
    EXPECT_EQ(i.nChartType, KVR_BARSTACKED);
    EXPECT_NEAR(i.nSLeft, bar.x, 1);
    EXPECT_NEAR(i.nSBottom, bar.Bottom(), 1);
    EXPECT_EQ(i.nGLeft, int32_t(std::lround(L.frame.plot.x)));
    EXPECT_EQ(i.nGCol, 2);
    EXPECT_GE(i.nGRow, 1);
    EXPECT_DOUBLE_EQ(i.nData1, 20);
    // The column's stack is 20 + 20 = 40, so series 2's 20 is 50 % of it.
    EXPECT_DOUBLE_EQ(i.nData2, 50) << "share of the stack";
    // The value under the click, interpolated from the plot's bottom edge: a click at the bottom
    // gives scale.min, at the top scale.max.
    EXPECT_NEAR(i.nVirtData1, L.data[0].scale.min + (L.frame.plot.Bottom() - bar.Cy()) / L.frame.plot.h *
                                                          (L.data[0].scale.max - L.data[0].scale.min),
                0.01);
    // The tooltip numbers points from 1 although nDataIndex counts from 0.
    EXPECT_EQ(TooltipText(FindChart(kChart)->def, i), "Series 2, point 2: 20");
}

TEST_F(HitTestTest, InsideAPieSliceGivesTheSliceAndItsShare) {
    tKVR_CHART c{};
    c.nWidth = 400, c.nHeight = 400;
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    tKVR_REGION r{};
    // The region fills the whole 400 x 400 chart, so the pie's centre is near (200, 200).
    r.nWidth = 400, r.nHeight = 400;
    KVR_AddRegionI(kChart, &r);
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 9;
    KVR_AddLegendI(kChart, 1, "Rent*Food", &lg);
    tKVR_GRIDLESSSERIES g{};
    g.nStyle = 51, g.nPieAlignment = 1;
    std::vector<double> v = {3, 1};
    KVR_AddGridlessSeriesI(kChart, 1, v.data(), 2, nullptr, 0, &g);
    // The first slice runs clockwise from 12 o'clock over three quarters: the
    // right half is in it, a point left of the top in the second.
    tKVR_INFO right = At(260, 200), second = At(180, 120);
    EXPECT_EQ(right.nSeriesIndex, 1);
    EXPECT_EQ(right.nDataIndex, 0);
    EXPECT_EQ(right.nChartType, KVR_GRIDLESS);
    EXPECT_DOUBLE_EQ(right.nData1, 3);
    // nData2 is the slice's percentage of the pie: 3 of 3 + 1 is 75.
    EXPECT_DOUBLE_EQ(right.nData2, 75);
    EXPECT_EQ(second.nDataIndex, 1);
    EXPECT_DOUBLE_EQ(second.nData2, 25);
    // A chart without a grid reports an all-zero grid rectangle.
    EXPECT_EQ(right.nGLeft + right.nGRight, 0) << "no grid";
    // The legend text supplies the slice name, and the tooltip adds the share with one decimal.
    EXPECT_EQ(TooltipText(FindChart(kChart)->def, second), "Food, point 2: 1 (25.0 %)");
}

TEST_F(HitTestTest, OnAnXYPointGivesBothValuesAndTheSectors) {
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    KVR_AddRegionI(kChart, &r);
    tKVR_GRID g{};
    KVR_AddGridI(kChart, 1, &g);
    tKVR_XYAXIS x{}, y{}, x2{}, y2{};
    x.nAlignment = 12, x.nMaxValue = 10, x.nTickCount = 6;
    y.nAlignment = 9, y.nMaxValue = 100, y.nTickCount = 5;
    x2.nAlignment = 11, x2.nMaxValue = 1;
    y2.nAlignment = 10, y2.nMaxValue = 1;
    KVR_AddXAxisI(kChart, 1, &x), KVR_AddYAxisI(kChart, 1, &y);
    KVR_AddXAxisI(kChart, 1, &x2), KVR_AddYAxisI(kChart, 1, &y2);
    tKVR_XYSERIES s{};
    // The series takes its axes by alignment value: 12 and 9 are the values set on x and y, not
    // those of x2 and y2.
    s.nStyle = 70, s.nSeriesSymbol = 3, s.nWhichXAxis = 12, s.nWhichYAxis = 9;
    std::vector<double> xs = {1, 5, 9}, ys = {10, 60, 90};
    KVR_AddXYSeriesI(kChart, 1, xs.data(), 3, ys.data(), 3, &s);
    RegionLayout L = LayoutOf();
    Point p = L.xyFrame.At(5, 60, 0);
    tKVR_INFO i = At(p.x, p.y);
    EXPECT_EQ(i.nSeriesIndex, 1);
    EXPECT_EQ(i.nDataIndex, 1);
    EXPECT_EQ(i.nChartType, KVR_XY);
    EXPECT_DOUBLE_EQ(i.nData1, 5);
    EXPECT_DOUBLE_EQ(i.nData2, 60);
    EXPECT_NEAR(i.nVirtData1, 5, 0.01);
    EXPECT_NEAR(i.nVirtData2, 60, 0.01);
    // The third and fourth virtual values are read on the secondary axes, which run 0..1: x 5 of
    // 0..10 gives 0.5, y 60 of 0..100 gives 0.6.
    EXPECT_NEAR(i.nVirtData3, 0.5, 0.01);
    EXPECT_NEAR(i.nVirtData4, 0.6, 0.01);
    // x 5 of 0..10 in 5 cells is the third column; y 60 of 0..100 in 4 cells
    // is the second row from the top: sector (2 - 1) * 5 + 3.
    EXPECT_EQ(i.nGCol, 8);
    EXPECT_GT(i.nGRow, 0);
    // Between the points on the line: the nearest point.
    Point q = L.xyFrame.At(8.4, 60 + 30 * 0.85, 0);
    tKVR_INFO onLine = At(q.x, q.y);
    EXPECT_EQ(onLine.nSeriesIndex, 1);
    EXPECT_EQ(onLine.nDataIndex, 2);
}

TEST_F(HitTestTest, CustomObjectsAndEmptyPlaces) {
    MakeChart();
    KVR_COBox(kChart, 7, 100, 100, 80, 40, 1, 0, 0, 0);
    KVR_COCircle(kChart, 12, 400, 300, 60, 1, 0, 0, 0);
    tKVR_INFO box = At(120, 110);
    // A custom object reports its id negated in nDataIndex and series 0.
    EXPECT_EQ(box.nDataIndex, -7);
    EXPECT_EQ(box.nChartType, KVR_CO_BOX);
    EXPECT_EQ(box.nSeriesIndex, 0);
    EXPECT_NEAR(box.nSLeft, 100, 1);
    EXPECT_NEAR(box.nSRight, 180, 1);
    EXPECT_EQ(box.nRegionIndex, 1) << "the region under the object";
    tKVR_INFO circle = At(400, 300);
    EXPECT_EQ(circle.nDataIndex, -12);
    EXPECT_EQ(circle.nChartType, KVR_CO_CIRCLE);
    // The circle of diameter 60 centred on (400, 300) has a box from 370 to 430; (372, 272) lies
    // inside that box but about 39.6 from the centre, beyond the radius of 30.
    EXPECT_EQ(At(372, 272).nDataIndex, 0) << "inside the circle's box, outside the circle";
    // Custom objects get no tooltip.
    EXPECT_EQ(TooltipText(FindChart(kChart)->def, box), "");

    tKVR_INFO outside = At(2, 2);  // in the margin around the region
    EXPECT_EQ(outside.nRegionIndex, 0);
    EXPECT_EQ(outside.nSeriesIndex, 0);
    EXPECT_EQ(outside.nDataIndex, 0);
    EXPECT_EQ(outside.nGLeft + outside.nGRight, 0);
    tKVR_INFO margin = At(10, 10);  // in the region, outside the grid
    EXPECT_EQ(margin.nRegionIndex, 1);
    EXPECT_GT(margin.nGRight, 0);
    EXPECT_EQ(margin.nGCol, 0);
    // A NaN coordinate falls in no region.
    tKVR_INFO nan = At(std::nan(""), 5);
    EXPECT_EQ(nan.nRegionIndex, 0);
}

TEST_F(HitTestTest, ThroughTheInterface) {
    MakeChart();
    AddBars({10, 20, 30}, BarRec(1));
    tKVR_INFO i{};
    // A null record pointer is refused, and an id without a chart is refused as well.
    EXPECT_EQ(KVR_GETINFO(kChart, 300, 440, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_GETINFO(kChart + 1, 300, 440, &i), KVR_ERR_NOCHART);
    ASSERT_EQ(KVR_Draw(kChart), KVR_OK);
    RegionLayout L = LayoutOf();
    // x 1.5 is the middle of the second label, y 19 just below the top of its bar of 20, so the
    // truncated pixel still lies inside bar 2.
    Point top = L.frame.At(1.5, 19, 0);
    ASSERT_EQ(KVR_GETINFO(kChart, int32_t(top.x), int32_t(top.y), &i), KVR_OK);
    EXPECT_EQ(i.nSeriesIndex, 1);
    EXPECT_EQ(i.nDataIndex, 1);
}
