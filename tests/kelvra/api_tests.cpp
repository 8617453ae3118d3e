// The C interface under bad input: unknown ids, bad counts, NaN, missing
// records and files, empty charts. Nothing may crash; every rejection has a
// documented code and changes nothing.
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "kelvra_fixture.h"

namespace {

class ApiTest : public ::testing::Test {
protected:
    // Chart 99 is deleted as well in case a test's refused create of id 99 ever left a chart
    // behind. On an id with no chart, KVR_DeleteChart only returns KVR_ERR_NOCHART, as the first
    // test checks, so both calls are harmless when nothing was made.
    void TearDown() override {
        KVR_DeleteChart(kChart);
        KVR_DeleteChart(99);
    }
};

}  // namespace

// The id 424242 is never created, the records are zero-initialised and the arrays hold two usable
// entries each. So the id is the one thing that can make these calls fail, and every one must say
// KVR_ERR_NOCHART rather than some other code.
TEST_F(ApiTest, UnknownIdsAreRejectedByEveryCall) {
    const int id = 424242;
    tKVR_REGION r{};
    tKVR_CAPTION cap{};
    tKVR_GRID g{};
    tKVR_DATAAXIS d{};
    tKVR_LABELAXIS l{};
    tKVR_LEGEND lg{};
    tKVR_BARSERIES b{};
    tKVR_LINESERIES ls{};
    tKVR_GRIDLESSSERIES gs{};
    tKVR_XYSERIES xs{};
    double v[2] = {1, 2};
    int32_t p[2] = {1, 2};
    // A braced initialiser list is evaluated left to right, so index i in a failure message is the
    // i-th call counted from 0. KVR_DeleteChart is among the calls, so deleting an unknown id must
    // give KVR_ERR_NOCHART too.
    int32_t results[] = {
        KVR_RESET(id), KVR_Draw(id), KVR_DeleteChart(id), KVR_SETCTRLBGCOLOR(id, 0), KVR_SETCTRLSTYLE(id, 1),
        KVR_SETCTRLFONT(id, "Arial"), KVR_SETTOOLTIPWIDTH(id, 5), KVR_AddRegionI(id, &r),
        KVR_AddCaptionI(id, 1, &cap), KVR_AddGridI(id, 1, &g), KVR_AddDataAxisI(id, 1, &d),
        KVR_AddXAxisI(id, 1, &d), KVR_AddYAxisI(id, 1, &d), KVR_AddLabelAxisI(id, 1, "a", &l),
        KVR_AddLegendI(id, 1, "a", &lg), KVR_AddBarSeriesI(id, 1, v, 2, &b),
        KVR_AddLineSeriesI(id, 1, v, 2, p, 2, &ls), KVR_AddGridlessSeriesI(id, 1, v, 2, p, 2, &gs),
        KVR_AddXYSeriesI(id, 1, v, 2, v, 2, &xs), KVR_AddVolumeBarSeries(id, 1, v, 2, p, 2, 0, 1),
        KVR_AddHighLowSeries(id, 1, v, 2, p, 2, 1, 1, 0, 0),
        KVR_SetSeriesDataFile(id, 1, 1, "x.csv", "", "", ",", 0), KVR_COBox(id, 1, 0, 0, 5, 5, 1, 0, 0, 0),
        KVR_COCircle(id, 1, 5, 5, 5, 1, 0, 0, 0), KVR_COLine(id, 1, p, p, 2, 21, 0, 0, 1, 0, 0),
        KVR_COText(id, 1, "t", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "09BC"), KVR_COImage(id, 1, "a.png", 0, 0, 0, 0),
        KVR_COPolygon(id, 1, p, p, 2, 0, 0, 0, 0), KVR_COSymbol(id, 1, 5, 5, 21, 0),
        KVR_SetHelpingGrid(id, 10, 0), KVR_Draw2File(id, "x.png", 0, 0, 0),
        KVR_Draw2Printer(id, &r, 0, 0, 0, 0, 0), KVR_WRITEKVRFILE(id, "x.txt"),
    };
    // The count comes from sizeof, so a call added to the list above is checked without touching
    // this loop.
    for (size_t i = 0; i < sizeof results / sizeof results[0]; ++i)
        EXPECT_EQ(results[i], KVR_ERR_NOCHART) << "call " << i;
}

TEST_F(ApiTest, RegionsAndSeriesAreNumberedInOrderAndCheckedOnUse) {
    MakeChart();
    tKVR_REGION r{};
    // The fixture's chart already holds region 1, so the next region is numbered 2. Region numbers
    // start at 1, which is why 0, -1 and 3 (one past the last) are refused and 2 is accepted.
    EXPECT_EQ(KVR_AddRegionI(kChart, &r), 2);
    tKVR_CAPTION cap{};
    EXPECT_EQ(KVR_AddCaptionI(kChart, 0, &cap), KVR_ERR_NOREGION);
    EXPECT_EQ(KVR_AddCaptionI(kChart, 3, &cap), KVR_ERR_NOREGION);
    EXPECT_EQ(KVR_AddCaptionI(kChart, -1, &cap), KVR_ERR_NOREGION);
    EXPECT_EQ(KVR_AddCaptionI(kChart, 2, &cap), KVR_OK);
    std::vector<double> v = {1, 2, 3};
    EXPECT_EQ(AddBars(v, BarRec(1)), 1);
    EXPECT_EQ(AddLine(v, LineRec(21)), 2);
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 3, "x.csv", "", "", ",", 0), KVR_ERR_NOSERIES);
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 0, "x.csv", "", "", ",", 0), KVR_ERR_NOSERIES);
    // Any list number but 0 is the Y list (a BASIC TRUE may be -1): here its file is missing.
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, "no such x.csv", "", "", ",", -1), KVR_ERR_FILE);
    // Two regions exist already, so KVR_MAX_REGIONS - 2 more fill the chart exactly and the next
    // add gets KVR_ERR_LIMIT instead of a number. ASSERT stops the test at once if a region is
    // refused before the limit.
    for (int i = 0; i < KVR_MAX_REGIONS - 2; ++i) ASSERT_GT(KVR_AddRegionI(kChart, &r), 0);
    EXPECT_EQ(KVR_AddRegionI(kChart, &r), KVR_ERR_LIMIT);
}

TEST_F(ApiTest, MissingRecordsAndBadCountsChangeNothing) {
    MakeChart();
    std::vector<double> v = {1, 2, 3};
    int32_t cols[1] = {3};
    EXPECT_EQ(KVR_CreateChartI(nullptr, 99, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddRegionI(kChart, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddGridI(kChart, 1, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddLegendI(kChart, 1, "a", nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddBarSeriesI(kChart, 1, v.data(), 3, nullptr), KVR_ERR_BADARG);
    tKVR_BARSERIES b = BarRec(1);
    // A negative count or a null list with a non-zero count is a bad argument. A count far beyond
    // any limit gives KVR_ERR_LIMIT instead, so a caller can tell a list that is too long from one
    // that is malformed.
    EXPECT_EQ(KVR_AddBarSeriesI(kChart, 1, v.data(), -1, &b), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddBarSeriesI(kChart, 1, nullptr, 3, &b), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddBarSeriesI(kChart, 1, v.data(), INT32_MAX, &b), KVR_ERR_LIMIT);
    tKVR_LINESERIES l = LineRec(21);
    // The line series' second list (`cols` here) is checked like the first: a negative count, or a
    // count of 1 with a null pointer, is refused.
    EXPECT_EQ(KVR_AddLineSeriesI(kChart, 1, v.data(), 3, cols, -5, &l), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddLineSeriesI(kChart, 1, v.data(), 3, nullptr, 1, &l), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_AddHighLowSeries(kChart, 1, v.data(), -4, nullptr, 0, 1, 1, 0, 0), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_COLine(kChart, 1, nullptr, nullptr, 3, 21, 0, 0, 1, 0, 0), KVR_ERR_BADARG);
    // Object number 0 and one past KVR_MAX_OBJECTS are both refused with KVR_ERR_BADARG, not
    // KVR_ERR_LIMIT.
    EXPECT_EQ(KVR_COBox(kChart, 0, 0, 0, 5, 5, 1, 0, 0, 0), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_COBox(kChart, KVR_MAX_OBJECTS + 1, 0, 0, 5, 5, 1, 0, 0, 0), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_SetHelpingGrid(kChart, -3, 0), KVR_ERR_BADARG);
    // regions[0] is region 1. After all the refusals above it still holds no series, and the chart
    // holds no objects, so no failing call left anything behind.
    EXPECT_TRUE(kelvra::FindChart(kChart)->def.regions[0].series.empty());
    EXPECT_TRUE(kelvra::FindChart(kChart)->def.objects.empty());
    EXPECT_FALSE(kelvra::FindChart(99));
    // Empty lists are fine: count 0 with or without a pointer.
    EXPECT_EQ(KVR_AddBarSeriesI(kChart, 1, nullptr, 0, &b), 1);
    EXPECT_EQ(KVR_AddLineSeriesI(kChart, 1, nullptr, 0, nullptr, 0, &l), 2);
    // A null label text together with a null record is still refused, even though empty lists are
    // accepted.
    EXPECT_EQ(KVR_AddLabelAxisI(kChart, 1, nullptr, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
}

TEST_F(ApiTest, NanAndHugeValuesBecomeGapsAndTheChartStillDraws) {
    MakeChart();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> v = {NAN, 5, inf, -inf, 1e308, -1e308, 7};
    // Every bar type from 1 to 6 and every line type from 21 to 28 takes the same list of odd
    // values and returns a series number.
    for (int type : {1, 2, 3, 4, 5, 6}) EXPECT_GT(AddBars(v, BarRec(type)), 0);
    for (int type = 21; type <= 28; ++type) EXPECT_GT(AddLine(v, LineRec(type, 21, 2, 21)), 0);
    EXPECT_GT(KVR_AddHighLowSeries(kChart, 1, v.data(), 7, nullptr, 0, 2, 1, 0, 0), 0);
    EXPECT_GT(KVR_AddVolumeBarSeries(kChart, 1, v.data(), 7, nullptr, 0, 0, 2), 0);
    // series[0] is the first bar series. Of its seven values, NaN (index 0), +inf (2) and 1e308
    // (4) are checked to be stored as NaN gaps, while 5 at index 1 is kept as it is.
    const kelvra::SeriesDef& s = kelvra::FindChart(kChart)->def.regions[0].series[0];
    EXPECT_TRUE(std::isnan(s.values[0]) && std::isnan(s.values[2]) && std::isnan(s.values[4]));
    EXPECT_EQ(s.values[1], 5);
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
    kelvra::RegionLayout L = LayoutOf();
    // The first data axis comes out with a finite scale of at most 1000, so the infinities and the
    // 1e308 values did not reach the scale.
    EXPECT_TRUE(std::isfinite(L.data[0].scale.min) && std::isfinite(L.data[0].scale.max));
    EXPECT_LE(L.data[0].scale.max, 1000);
    // NaN in an axis record falls back to an automatic scale.
    tKVR_DATAAXIS d{};
    d.nAlignment = 1, d.nMinValue = NAN, d.nMaxValue = inf;
    // The region's data axes are cleared straight in the definition, so the NaN/inf record becomes
    // the only one and must fall back to an automatic scale.
    kelvra::FindChart(kChart)->def.regions[0].dataAxes.clear();
    EXPECT_EQ(KVR_AddDataAxisI(kChart, 1, &d), KVR_OK);
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
}

TEST_F(ApiTest, OddChartsStillDraw) {
    // Each call replaces chart kChart with a new one, because creating with an id in use replaces
    // the chart. The record is zero apart from its size.
    auto create = [](int w, int h) {
        tKVR_CHART c{};
        c.nWidth = w, c.nHeight = h;
        return KVR_CreateChartI(nullptr, kChart, &c);
    };
    // Zero and negative sizes: nothing to draw, and export says so.
    for (auto [w, h] : {std::pair{0, 0}, {-50, 100}, {100, 0}}) {
        // KVR_Draw still returns KVR_OK for a chart with no area, while export reports
        // KVR_ERR_EMPTYCHART. The region's own return value is not checked here.
        ASSERT_EQ(create(w, h), KVR_OK);
        tKVR_REGION r{};
        r.nWidth = -5, r.nHeight = -5;
        KVR_AddRegionI(kChart, &r);
        EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
        EXPECT_EQ(KVR_Draw2File(kChart, "never.png", 0, 0, 0), KVR_ERR_EMPTYCHART);
    }
    // Sizes beyond the limits are refused and change nothing: each side up to
    // KVR_MAX_SIZE, both together up to KVR_MAX_PIXELS (a 256 MB picture).
    ASSERT_EQ(create(300, 200), KVR_OK);
    for (auto [w, h] : {std::pair{100000, 5}, {5, KVR_MAX_SIZE + 1}, {KVR_MAX_SIZE, KVR_MAX_SIZE}, {8193, 8192}}) {
        EXPECT_EQ(create(w, h), KVR_ERR_LIMIT) << w << " x " << h;
        EXPECT_EQ(kelvra::FindChart(kChart)->def.width, 300);
    }
    // Integer division rounds down, so this is the tallest picture of full width that still fits
    // within KVR_MAX_PIXELS.
    ASSERT_EQ(create(KVR_MAX_SIZE, KVR_MAX_PIXELS / KVR_MAX_SIZE), KVR_OK);
    ASSERT_EQ(create(8192, 8192), KVR_OK);
    // Regions larger than the chart or turned inside out are fine.
    ASSERT_EQ(create(300, 200), KVR_OK);
    tKVR_REGION r{};
    r.nLeft = 250, r.nTop = 190, r.nWidth = -280, r.nHeight = 4000;
    // The replaced chart starts without regions, so this odd region still gets number 1. It starts
    // at left 250 and top 190 in a 300 x 200 chart, with width -280 and height 4000.
    EXPECT_EQ(KVR_AddRegionI(kChart, &r), 1);
    tKVR_GRID g{};
    g.nWidth = -1000;
    KVR_AddGridI(kChart, 1, &g);
    tKVR_DATAAXIS d{};
    // The return values of these adds are not checked; the only demand is that the chart still
    // draws.
    d.nTickCount = 1000000, d.nFontsize = -4, d.nDecimalDigits = 9999;
    KVR_AddDataAxisI(kChart, 1, &d);
    tKVR_LABELAXIS l{};
    l.nTickCount = 2000000000, l.nFontsize = 100000;
    KVR_AddLabelAxisI(kChart, 1, "", &l);
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 77, lg.nLegendStyle = -3;
    KVR_AddLegendI(kChart, 1, "*", &lg);
    std::vector<double> v = {1, 2};
    tKVR_BARSERIES b = BarRec(99, 99);
    b.nPointsPerColumn = -7;
    AddBars(v, b);
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
    // A region without series, grid or axes draws its caption only.
    ASSERT_EQ(create(300, 200), KVR_OK);
    // The same odd region is added to a fresh chart with nothing else in it, and its layout must
    // report no plot area.
    KVR_AddRegionI(kChart, &r);
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
    EXPECT_FALSE(LayoutOf().hasPlot);
}

TEST_F(ApiTest, CreatingWithAnIdInUseReplacesTheChart) {
    MakeChart();
    AddBars({1, 2}, BarRec(1));
    tKVR_CHART c{};
    c.nWidth = 200, c.nHeight = 100;
    SetText(c.sFontName, "");
    // Replacing the chart drops its regions and takes the new size. An empty font name becomes
    // "Tahoma".
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    const kelvra::ChartDef& d = kelvra::FindChart(kChart)->def;
    EXPECT_TRUE(d.regions.empty());
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.fontName, "Tahoma");
    // Reset keeps the chart's own settings and drops its content.
    MakeChart();
    // The colour is set after MakeChart, so the check below shows that KVR_RESET keeps settings
    // made with calls like KVR_SETCTRLBGCOLOR while it empties the regions.
    KVR_SETCTRLBGCOLOR(kChart, int32_t(0xFF112233));
    EXPECT_EQ(KVR_RESET(kChart), KVR_OK);
    EXPECT_TRUE(kelvra::FindChart(kChart)->def.regions.empty());
    EXPECT_EQ(kelvra::FindChart(kChart)->def.backColor, int32_t(0xFF112233));
}

TEST_F(ApiTest, TextsFromRecordsAreReadWithinTheirFields) {
    MakeChart();
    tKVR_CAPTION cap{};
    // The caption text comes out exactly sizeof cap.sText characters long, so reading stops at the
    // end of the field rather than running past it to look for a zero.
    std::memset(cap.sText, 'x', sizeof cap.sText);  // no terminating zero at all
    ASSERT_EQ(KVR_AddCaptionI(kChart, 1, &cap), KVR_OK);
    EXPECT_EQ(kelvra::FindChart(kChart)->def.regions[0].caption.text.size(), sizeof cap.sText);
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 3;
    // Legend entries are split at '*' and their surrounding spaces trimmed: " North * South "
    // gives "North" and "South".
    ASSERT_EQ(KVR_AddLegendI(kChart, 1, " North * South ", &lg), KVR_OK);
    EXPECT_EQ(kelvra::FindChart(kChart)->def.regions[0].legend.entries, (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
}

// The table shows how the list is split. An empty entry between stars gives 0 ("1**2" gives 1, 0,
// 2). Text that is no number gives 0 ("abc"). A number's leading digits are kept ("12kg" gives
// 12). A value out of double's range gives 0 ("1e999"). Empty, blank or null text gives no entries
// at all.
TEST(Split, DoubleListsLikeTheDesignerWritesThem) {
    struct Case {
        const char* text;
        std::vector<double> values;
    } cases[] = {
        {"1.5*2*3", {1.5, 2, 3}},
        {".5*-.25", {0.5, -0.25}},
        {"", {}},
        {"   ", {}},
        {nullptr, {}},
        {"7", {7}},
        {"1**2", {1, 0, 2}},
        {" 4 * abc * 1e3 ", {4, 0, 1000}},
        {"12kg*1e999", {12, 0}},
    };
    // One array is reused for every case, so each call overwrites it from index 0. pData must not
    // be null even when the count is 0.
    KVR_DOUBLEARRAY a{};
    for (const Case& c : cases) {
        int32_t n = KVR_SPLIT2DOUBLE(c.text, &a);
        ASSERT_EQ(n, int32_t(c.values.size())) << (c.text ? c.text : "(null)");
        ASSERT_NE(a.pData, nullptr) << "usable as a pointer to an empty array";
        for (int32_t i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(a.pData[i], c.values[size_t(i)]) << c.text;
    }
    // The array grows as needed and is released by the library.
    std::string big;
    // The text "0*1*...*5000" has 5001 entries, which makes the array grow well past the small
    // earlier cases; entry 4999 holds 4999.
    for (int i = 0; i < 5000; ++i) big += std::to_string(i) + "*";
    big += "5000";
    EXPECT_EQ(KVR_SPLIT2DOUBLE(big.c_str(), &a), 5001);
    EXPECT_EQ(a.pData[4999], 4999);
    EXPECT_GE(a.nCapacity, 5001);
    // Freeing resets pData to null and nCount to 0, so the array can be used again. A null array
    // is accepted and does nothing.
    KVR_FreeDoubleArray(&a);
    EXPECT_EQ(a.pData, nullptr);
    EXPECT_EQ(a.nCount, 0);
    // A null output array is refused, not ignored.
    EXPECT_EQ(KVR_SPLIT2DOUBLE("1", nullptr), KVR_ERR_BADARG);
    KVR_FreeDoubleArray(nullptr);
}

// Both "&H" and "0x" mark hex. "4294967294" wraps to -2 as a 32-bit pattern. Fractions round half
// away from zero (2.6 gives 3, -2.5 gives -3). 99999999999 is clamped to INT32_MAX. A comma is no
// separator, so "1,2" yields only 1.
TEST(Split, LongListsReadColoursInEveryForm) {
    struct Case {
        const char* text;
        std::vector<int32_t> values;
    } cases[] = {
        {"-16777216*-2*0", {-16777216, -2, 0}},
        {"&HFFF0F8FF*0xFF000000", {int32_t(0xFFF0F8FF), int32_t(0xFF000000)}},
        {"4294967294", {-2}},
        {"2.6*-2.5*99999999999", {3, -3, INT32_MAX}},
        {"", {}},
        {"1,2", {1}},
    };
    KVR_LONGARRAY a{};
    for (const Case& c : cases) {
        int32_t n = KVR_SPLIT2LONG(c.text, &a);
        ASSERT_EQ(n, int32_t(c.values.size())) << c.text;
        for (int32_t i = 0; i < n; ++i) EXPECT_EQ(a.pData[i], c.values[size_t(i)]) << c.text;
    }
    KVR_FreeLongArray(&a);
    EXPECT_EQ(a.pData, nullptr);
}

TEST(Version, IsOneWithTwoDecimals) {
    // The version is KVR_VERSION_NUMBER in hundredths: a number of 105, for example, gives 1.05.
    EXPECT_DOUBLE_EQ(KVR_GETVERSION(), KVR_VERSION_NUMBER / 100.0);
    EXPECT_GE(KVR_GETVERSION(), 1.0);
}

TEST(ErrorText, EveryCodeHasItsOwnWords) {
    const int32_t codes[] = {KVR_ERR_NOCHART, KVR_ERR_NOREGION,   KVR_ERR_NOSERIES, KVR_ERR_NOMEMORY,
                             KVR_ERR_BADARG,  KVR_ERR_LIMIT,      KVR_ERR_FILE,     KVR_ERR_FORMAT,
                             KVR_ERR_EMPTYCHART, KVR_ERR_NOTSUPPORTED, KVR_ERR_NOGRAPHICS};
    std::set<std::string> seen;
    // Each code must have text of its own: not null, not the fallback "unknown error", and not
    // shared with any other code (the set insert fails on a repeat).
    for (int32_t code : codes) {
        const char* text = KVR_ErrorText(code);
        ASSERT_NE(text, nullptr) << code;
        EXPECT_STRNE(text, "unknown error") << code;
        EXPECT_TRUE(seen.insert(text).second) << code << ": " << text;
    }
    EXPECT_STREQ(KVR_ErrorText(KVR_ERR_FILE), "a file could not be read or written");
    // Success and counts are no error; codes the library never returns are unknown.
    for (int32_t ok : {KVR_OK, 1, 255}) EXPECT_STREQ(KVR_ErrorText(ok), "no error");
    // INT32_MIN is among the values to check that the lookup handles the extreme end of the range.
    for (int32_t odd : {-11, -13, -15, -1000, std::numeric_limits<int32_t>::min()})
        EXPECT_STREQ(KVR_ErrorText(odd), "unknown error") << odd;
}
