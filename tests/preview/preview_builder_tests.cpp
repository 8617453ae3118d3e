// The preview builder, checked through the calls it makes.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform.h"
#include "preview_fixture.h"

using namespace kvr;

namespace {

// Binary mode keeps line endings byte for byte, so the golden comparison also checks them. A
// missing file makes the streaming extract nothing and yields an empty string, so the test fails
// rather than throws.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The lines of the log that start with one of the call names.
std::vector<std::string> Only(const std::vector<std::string>& lines, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        for (const char* name : names) {
            // This is a prefix test: rfind from position 0 can only match at the start. The
            // appended "(" makes a name match only the whole call name, so "KVR_AddData" would not
            // pick up "KVR_AddDataAxisI(5101, ...". A line starts with at most one distinct call
            // name followed by "(", so it is pushed at most once.
            if (line.rfind(std::string(name) + "(", 0) == 0) out.push_back(line);
        }
    }
    return out;
}

}  // namespace

// With create true, the first call creates chart 5101 under the fixture's window value 0x5000, and
// the record's position comes from the fixture's layout. The rest is the plain sequence for an
// empty chart: one region, the helping grid, then the paint.
TEST_F(PreviewTest, NewChartCreatesOrResetsThenBuildsItsRegionAndPaints) {
    EXPECT_EQ(Build(true), (std::vector<std::string>{
                               "KVR_CreateChartI(0x5000, 5101, {nTop=39, nLeft=330, nWidth=600, nHeight=450, "
                               "nBackColor=0, nCtrlStyle=0, nReserved=0, sBgImage=\"\", sFontName=\"Tahoma\", "
                               "nToolTipWidth=0, nBitmapBKColor=0})",
                               "KVR_AddRegionI(5101, {nTop=5, nLeft=5, nWidth=-5, nHeight=-5, sFooter=\"\", "
                               "nShowBorder=0})",
                               "KVR_SetHelpingGrid(5101, 0, 0)",
                               "KVR_Draw(5101)",
                           }));
    // Without create, KVR_RESET takes the place of creation and the following calls are unchanged,
    // so only the names are compared.
    EXPECT_EQ(Names(Build(false)), (std::vector<std::string>{"KVR_RESET", "KVR_AddRegionI", "KVR_SetHelpingGrid",
                                                             "KVR_Draw"}));
}

TEST_F(PreviewTest, ChartRecordKeepsFortyNineCharactersOfTheFont) {
    // The font is 60 characters, and the record carries its first 49.
    doc.control.sFontName.Set(std::string(60, 'F'));
    const std::string line = Build(true).front();
    EXPECT_NE(line.find("sFontName=\"" + std::string(49, 'F') + "\""), std::string::npos) << line;
}

TEST_F(PreviewTest, MissingGraphicsShowsTheMessageAndCallsNothingElse) {
    // Both paths start with a different first call, and each must stop right after it.
    for (bool create : {true, false}) {
        SCOPED_TRACE(create);
        // Each iteration gets its own boxes, so the expected count of one applies to a single
        // build.
        FakeMessageBoxes boxes;
        ScopedMessages guard(boxes);
        // Makes the sink answer the first call with the no-graphics code, which the builder must
        // pass back as its own result.
        sink.startResult = KVR_ERR_NOGRAPHICS;
        // Build() is not used here because it drops BuildPreview's return value, so the shared log
        // is cleared by hand.
        sink.lines.clear();
        EXPECT_EQ(BuildPreview(ctx, create), KVR_ERR_NOGRAPHICS);
        EXPECT_EQ(Names(sink.lines), std::vector<std::string>{create ? "KVR_CreateChartI" : "KVR_RESET"});
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "GDIplus.dll not found");
        EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
        EXPECT_EQ(boxes.shown[0].style, kMbOk);
    }
}

// The whole log of a chart with every kind of region, series and object. Review the
// golden file by eye when it changes.
TEST_F(PreviewTest, RichChartMatchesItsGoldenLog) {
    auto rich = RichChart();
    // A context of its own over the rich document, sharing the fixture's sink and layout. The sink
    // is fresh for each test, so sink.Text() holds only this build.
    PreviewContext richCtx{*rich, sink, layout};
    BuildPreview(richCtx, true);
    const std::string path = std::string(KVR_GOLDEN_DIR) + "/rich_chart.log";
    // Any value of the variable rewrites the golden file from the current output and skips the
    // test, so the comparison below never runs in that mode.
    if (std::getenv("KVR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << sink.Text();
        GTEST_SKIP() << "rewrote " << path;
    }
    EXPECT_EQ(sink.Text(), ReadText(path));
}

TEST_F(PreviewTest, AxisKindDecidesGridAndAxes) {
    // Kind 0 gets neither grid nor axes, kind 1 a data and a label axis, kind 2 an X and a Y axis.
    // Any other kind falls through to a grid alone.
    const std::vector<std::tuple<int, std::vector<std::string>>> cases = {
        {0, {"KVR_AddRegionI", "KVR_SPLIT2DOUBLE", "KVR_AddBarSeriesI"}},
        {1,
         {"KVR_AddRegionI", "KVR_AddGridI", "KVR_AddDataAxisI", "KVR_AddLabelAxisI", "KVR_SPLIT2DOUBLE",
          "KVR_AddBarSeriesI"}},
        {2, {"KVR_AddRegionI", "KVR_AddGridI", "KVR_AddXAxisI", "KVR_AddYAxisI", "KVR_SPLIT2DOUBLE",
             "KVR_AddBarSeriesI"}},
        // Kinds the pages never store: a grid, no axes.
        {3, {"KVR_AddRegionI", "KVR_AddGridI", "KVR_SPLIT2DOUBLE", "KVR_AddBarSeriesI"}},
    };
    // One typed bar series with three values, so every build ends in a split followed by the bar
    // series.
    TypedSeries(doc, 1, 1, 1, "1*2*3");
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        // The same region record is reused, so only the kind differs between iterations.
        doc.Region(1).nAxisKind = kind;
        std::vector<std::string> names = Names(Build());
        names.erase(names.begin());  // reset
        names.resize(names.size() - 2);  // helping grid, paint
        EXPECT_EQ(names, expected);
    }
}

TEST_F(PreviewTest, SecondDataAxisTakesTheOppositeSideAndOnlyItsOwnFields) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = 1;
    // These values on the first axis must not leak into the second one, whose log line shows zero
    // ticks, colour 0 and no labels.
    r.dataAxis.nTickCount = 7;
    r.dataAxis.nTextColor = -65536;
    r.dataAxis.sLabels.Set("a\r\nb");
    r.dataAxis2.nMinValue = -1;
    r.dataAxis2.nMaxValue = 1.5;
    r.dataAxis2.nDecimalDigits = 2;
    r.dataAxis2.nAlignment = 3;  // the page's choice is not what the preview uses
    // Unit and title are trimmed in the log: " % " becomes "%" and "  Share " becomes "Share".
    r.dataAxis2.sUnit.Set(" % ");
    r.dataAxis2.sText.Set("  Share ");

    r.nDataAxis2On = 0;
    // With the switch off, only the first data axis is added.
    EXPECT_EQ(Only(Build(), {"KVR_AddDataAxisI"}).size(), 1u);

    r.nDataAxis2On = 1;
    // The second axis takes the opposite side of the first: 1 and 2 swap, 3 and 4 swap, and any
    // other side, such as 7 or 0, gives 0.
    for (auto [first, second] : {std::pair{1, 2}, {2, 1}, {3, 4}, {4, 3}, {7, 0}, {0, 0}}) {
        SCOPED_TRACE(first);
        r.dataAxis.nAlignment = first;
        const std::vector<std::string> axes = Only(Build(), {"KVR_AddDataAxisI"});
        ASSERT_EQ(axes.size(), 2u);
        EXPECT_NE(axes[0].find("{nAlignment=" + std::to_string(first) + ", "), std::string::npos);
        EXPECT_EQ(axes[1], "KVR_AddDataAxisI(5101, 1, {nAlignment=" + std::to_string(second) +
                               ", nMinValue=-1, nMaxValue=1.5, nTickCount=0, nFontsize=0, nTextColor=0, "
                               "nLineColor=0, nLineStyle=0, nDecimalDigits=2, nLabelAlignment=0, sUnit=\"%\", "
                               "sText=\"Share\", sLabels=\"\"})");
    }
}

TEST_F(PreviewTest, XYRegionAddsTheSecondAxisPairOnlyWhenItsXAxisHasASide) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = 2;
    // The second Y axis has a side, but without one on the second X axis the pair is still left
    // out.
    r.yAxis2.nAlignment = 10;
    r.yAxis2.nMaxValue = 5;
    SeriesRecord& first = TypedSeries(doc, 1, 1, 70, "1*2");
    first.nXYAxisPair = 1;
    first.sValues2.Set("3*4");
    // Series 2 is tied to the second axis pair.
    TypedSeries(doc, 1, 2, 70, "5").nXYAxisPair = 2;

    std::vector<std::string> log = Build();
    // Only the first X and Y axes are added at this point.
    EXPECT_EQ(Only(log, {"KVR_AddXAxisI", "KVR_AddYAxisI"}).size(), 2u);

    // Giving the second X axis a side adds the second pair after the first.
    r.xAxis2.nAlignment = 11;
    log = Build();
    const std::vector<std::string> axes = Only(log, {"KVR_AddXAxisI", "KVR_AddYAxisI"});
    ASSERT_EQ(axes.size(), 4u);
    EXPECT_EQ(Names(axes), (std::vector<std::string>{"KVR_AddXAxisI", "KVR_AddYAxisI", "KVR_AddXAxisI",
                                                     "KVR_AddYAxisI"}));
    // The fourth axis is the second Y axis, carrying its own side 10 and maximum 5.
    EXPECT_NE(axes[3].find("{nAlignment=10, nMinValue=0, nMaxValue=5, "), std::string::npos) << axes[3];

    // Each series names the sides of its pair.
    const std::vector<std::string> series = Only(log, {"KVR_AddXYSeriesI"});
    ASSERT_EQ(series.size(), 2u);
    // Both lists are followed by their counts: "1*2" gives [1, 2], 2 and sValues2 "3*4" gives [3,
    // 4], 2. The sides 12 and 9 belong to pair 1's axes.
    EXPECT_EQ(series[0], "KVR_AddXYSeriesI(5101, 1, [1, 2], 2, [3, 4], 2, {nColor=0, nStyle=0, nLineStyle=0, "
                         "nSeriesSymbol=0, nWhichXAxis=12, nWhichYAxis=9, nValueLabelOn=0})");
    // Pair 2 uses the sides set above: 11 from xAxis2 and 10 from yAxis2.
    EXPECT_NE(series[1].find("nWhichXAxis=11, nWhichYAxis=10"), std::string::npos) << series[1];
}

TEST_F(PreviewTest, LegendNeedsAnAlignmentOtherThanMinusOne) {
    RegionRecord& r = doc.Region(1);
    // Each CRLF becomes a star, including the trailing one, so the text goes as "North*South*".
    r.legend.sLegendText.Set("North\r\nSouth\r\n");
    // An alignment of -1 means no legend, so the call is skipped.
    r.legend.nLegendAlign = -1;
    EXPECT_TRUE(Only(Build(), {"KVR_AddLegendI"}).empty());

    // 0 is a real alignment, so the legend is added.
    r.legend.nLegendAlign = 0;
    EXPECT_EQ(Only(Build(), {"KVR_AddLegendI"}),
              std::vector<std::string>{"KVR_AddLegendI(5101, 1, \"North*South*\", {nLegendAlign=0, "
                                       "nLegendBackColor=0, nLegendStyle=2, nLegendTextColor=0, "
                                       "nLegendFontSize=8, nLegendIsBold=0})"});
}

TEST_F(PreviewTest, CaptionIsAddedForAnyTextEvenBlanks) {
    // A null expectation means no caption call at all. Text made only of blanks still gets a
    // caption, kept untrimmed, unlike axis titles.
    const std::vector<std::tuple<const char*, const char*>> cases = {
        {"", nullptr},
        {"   ", "\"   \""},
        {" Sales ", "\" Sales \""},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        doc.Region(1).caption.sText.Set(text);
        const std::vector<std::string> captions = Only(Build(), {"KVR_AddCaptionI"});
        if (!shown) {
            EXPECT_TRUE(captions.empty());
            continue;
        }
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0], std::string("KVR_AddCaptionI(5101, 1, {nBackColor=0, nTextColor=0, nFontSize=10, "
                                           "nIsBold=1, sText=") +
                                   shown + "})");
    }
}

TEST_F(PreviewTest, MultiLineTextsGoWithStarsAndAxisTitlesTrimmed) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = 1;
    // Labels keep their blanks: " Q1\r\nQ2\r\n\r\nQ4" becomes " Q1*Q2**Q4", and the empty line
    // becomes an empty item between two stars.
    r.labelAxis.sLabels.Set(" Q1\r\nQ2\r\n\r\nQ4");
    // The axis title alone is trimmed, to "Quarter".
    r.labelAxis.sText.Set("  Quarter  ");
    r.dataAxis.sUnit.Set(" EUR");
    r.dataAxis.sText.Set("Revenue ");
    r.dataAxis.sLabels.Set("low\r\nhigh");
    const std::vector<std::string> log = Build();
    EXPECT_EQ(Only(log, {"KVR_AddLabelAxisI"}),
              std::vector<std::string>{"KVR_AddLabelAxisI(5101, 1, \" Q1*Q2**Q4\", {nCount=0, nTickCount=5, "
                                       "nAlignment=8, nFontsize=8, nTextColor=0, nTextAlignment=0, nLineColor=0, "
                                       "nLineStyle=0, sText=\"Quarter\"})"});
    const std::string axis = Only(log, {"KVR_AddDataAxisI"}).at(0);
    EXPECT_NE(axis.find("sUnit=\"EUR\", sText=\"Revenue\", sLabels=\"low*high\""), std::string::npos) << axis;
}

TEST_F(PreviewTest, BarRecordTakesMultiColourAndTheSecondAxis) {
    struct Case {
        int multi, second;
        const char* color;
        const char* axis;
    };
    // nMultiColor 1 replaces the stored colour with -2. A nonzero nSecondAxis, such as 7, selects
    // data axis 2; 0 keeps axis 1.
    for (const Case& c : {Case{0, 0, "nColor=-16776961", "nWhichDataAxis=1"},
                          Case{1, 0, "nColor=-2", "nWhichDataAxis=1"},
                          Case{1, 7, "nColor=-2", "nWhichDataAxis=2"}}) {
        // Slot 1 is rewritten in each iteration, and the fields below are all set again each time,
        // so no case inherits the one before it.
        SeriesRecord& s = TypedSeries(doc, 1, 1, 2, "10*20");
        s.nColor = -16776961;
        s.nMultiColor = c.multi;
        s.nSecondAxis = c.second;
        const std::string bar = Only(Build(), {"KVR_AddBarSeriesI"}).at(0);
        EXPECT_NE(bar.find(c.color), std::string::npos) << bar;
        EXPECT_NE(bar.find(c.axis), std::string::npos) << bar;
    }
}

// Slots in use are visited 1..nSeriesCount; whatever the builder skips must not shift
// the number under which the library knows a later series.
TEST_F(PreviewTest, SkippedSeriesSlotsLeaveTheLibraryNumbersRight) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = 1;
    TypedSeries(doc, 1, 1, 1, "1*2");
    // Slots 2 to 6 are all skipped, and none of them takes a library series number.
    TypedSeries(doc, 1, 2, 1, "9").nUsed = 0;    // a gap
    TypedSeries(doc, 1, 3, 0, "9");              // no type
    TypedSeries(doc, 1, 4, 99, "9");             // unknown type
    TypedSeries(doc, 1, 5, 1, "9").nDataSource = 0;
    TypedSeries(doc, 1, 6, 1, "9").nDataSource = 3;
    // This line series from a file is the second series the library receives, so its data-file
    // call names series 2, not slot 7.
    FileSeries(doc, 1, 7, 21, "data/sales.csv");
    TypedSeries(doc, 1, 8, 1, "8");
    // Slot 8 is used, but the count makes the builder stop at slot 7.
    r.nSeriesCount = 7;  // slot 8 is used but beyond the count

    std::vector<std::string> log = Build();
    EXPECT_EQ(Only(log, {"KVR_AddBarSeriesI", "KVR_AddLineSeriesI", "KVR_SetSeriesDataFile"}),
              (std::vector<std::string>{
                  "KVR_AddBarSeriesI(5101, 1, [1, 2], 2, {nType=1, nStyle=0, nIsLucent=0, nColor=0, "
                  "nIsHorizontal=0, nWhichDataAxis=1, nValueLabelOn=0, nPointsPerColumn=0, nHatchMode=0})",
                  "KVR_AddLineSeriesI(5101, 1, [], 0, [], 0, {nType=21, nStyle=0, nLineStyle=0, nIsLucent=0, "
                  "nColor=0, nSeriesSymbol=0, nWhichDataAxis=1, nValueLabelOn=0, nHatchMode=0})",
                  "KVR_SetSeriesDataFile(5101, 1, 2, \"data/sales.csv\", \"2,13\", \"2\", \",\", 0)",
              }));

    // A count beyond the nine slots from a foreign file stops at slot 9.
    r.nSeriesCount = 42;
    log = Build();
    // The count is clamped to nine slots, so slot 8's bar now joins slot 1's.
    EXPECT_EQ(Only(log, {"KVR_AddBarSeriesI"}).size(), 2u);
}

TEST_F(PreviewTest, RegionsAreAddressedByTheNumberTheLibraryGave) {
    for (int r : {2, 3, 4}) {
        // Regions 2 to 4 each get a caption naming them and one bar series read from a file.
        doc.Region(r).nUsed = 1;
        doc.Region(r).caption.sText.Set("region " + std::to_string(r));
        FileSeries(doc, r, 1, 1, "data/sales.csv");
    }
    doc.Region(1).nUsed = 0;  // only from a foreign chart file
    // The second KVR_AddRegionI call is refused. Region 1 is unused, so that call is for region 3.
    sink.reject = {"KVR_AddRegionI#2"};  // the library refuses region 3
    const std::vector<std::string> log =
        Only(Build(), {"KVR_AddCaptionI", "KVR_AddBarSeriesI", "KVR_SetSeriesDataFile"});
    // Caption, bar and data-file call for each of the two regions the library accepted. Region 3
    // adds nothing.
    ASSERT_EQ(log.size(), 6u);
    // Region 2 is library region 1, and region 4 becomes library region 2, so nothing after the
    // refusal is shifted.
    EXPECT_NE(log[0].find("KVR_AddCaptionI(5101, 1, {"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("\"region 2\""), std::string::npos) << log[0];
    EXPECT_EQ(log[2].rfind("KVR_SetSeriesDataFile(5101, 1, 1, ", 0), 0u) << log[2];
    EXPECT_NE(log[3].find("KVR_AddCaptionI(5101, 2, {"), std::string::npos) << log[3];
    EXPECT_NE(log[3].find("\"region 4\""), std::string::npos) << log[3];
    EXPECT_EQ(log[5].rfind("KVR_SetSeriesDataFile(5101, 2, 1, ", 0), 0u) << log[5];
}

TEST_F(PreviewTest, FileSeriesAreAddedEmptyThenFilledFromTheirFile) {
    doc.Region(1).nAxisKind = 1;
    FileSeries(doc, 1, 1, 3, "bar.csv");
    // The line series' points per column go through KVR_SPLIT2LONG first and land in the call as
    // [2, 3], 2.
    FileSeries(doc, 1, 2, 22, "line.csv").sPointsPerColumn.Set("2*3");
    FileSeries(doc, 1, 3, 31, "volume.csv");
    FileSeries(doc, 1, 4, 41, "stock.csv").nStyle = 2;
    // A pie's colour string is padded to 500 characters before the split: "-65536" is 6 characters
    // plus 494 blanks.
    FileSeries(doc, 1, 5, 51, "pie.csv").sColors.Set("-65536");
    SeriesRecord& xy = FileSeries(doc, 1, 6, 70, "x.csv");
    // Source 2 on the second list sends the Y values through a second data-file call that carries
    // its own lines, fields and separator, with 1 as its last argument.
    xy.nDataSource2 = 2;
    xy.sDataFile2.Set("y.csv");
    xy.sDataLines2.Set("1,5");
    xy.sDataFields2.Set("3");
    xy.sDataSeparator2.Set(";");
    std::vector<std::string> log = Build();
    // With axis kind 1 the skipped calls are the reset, the region, the grid, the data axis and
    // the label axis.
    log.erase(log.begin(), log.begin() + 5);  // reset, region, grid, axes
    // Drops the helping grid and the paint.
    log.resize(log.size() - 2);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "KVR_AddBarSeriesI(5101, 1, [], 0, {nType=3, nStyle=0, nIsLucent=0, nColor=0, "
                       "nIsHorizontal=0, nWhichDataAxis=1, nValueLabelOn=0, nPointsPerColumn=0, nHatchMode=0})",
                       "KVR_SetSeriesDataFile(5101, 1, 1, \"bar.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_SPLIT2LONG(\"2*3\")",
                       "KVR_AddLineSeriesI(5101, 1, [], 0, [2, 3], 2, {nType=22, nStyle=0, nLineStyle=0, "
                       "nIsLucent=0, nColor=0, nSeriesSymbol=0, nWhichDataAxis=1, nValueLabelOn=0, nHatchMode=0})",
                       "KVR_SetSeriesDataFile(5101, 1, 2, \"line.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_SPLIT2LONG(\"\")",
                       "KVR_AddVolumeBarSeries(5101, 1, [], 0, [], 0, 0, 1)",
                       "KVR_SetSeriesDataFile(5101, 1, 3, \"volume.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_SPLIT2LONG(\"\")",
                       "KVR_AddHighLowSeries(5101, 1, [], 0, [], 0, 2, 1, 0, 0)",
                       "KVR_SetSeriesDataFile(5101, 1, 4, \"stock.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_SPLIT2LONG(\"-65536\"+494 blanks)",
                       "KVR_AddGridlessSeriesI(5101, 1, [], 0, [-65536], 1, {nStyle=0, nPieAlignment=0, "
                       "nExplodemode=0, nIsLucent=0, nValueLabelOn=0, nHatchMode=0, nStartAngle=0})",
                       "KVR_SetSeriesDataFile(5101, 1, 5, \"pie.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_AddXYSeriesI(5101, 1, [], 0, [], 0, {nColor=0, nStyle=0, nLineStyle=0, "
                       "nSeriesSymbol=0, nWhichXAxis=0, nWhichYAxis=0, nValueLabelOn=0})",
                       "KVR_SetSeriesDataFile(5101, 1, 6, \"x.csv\", \"2,13\", \"2\", \",\", 0)",
                       "KVR_SetSeriesDataFile(5101, 1, 6, \"y.csv\", \"1,5\", \"3\", \";\", 1)",
                   }));
}

// The series dialog sets the source of each XY list on its own.
TEST_F(PreviewTest, XYListsFollowTheirOwnSource) {
    doc.Region(1).nAxisKind = 2;
    // X values are typed, Y values come from a file: the series is added with [1, 2, 3], 3 and an
    // empty Y list, then filled by a data-file call for list 1.
    SeriesRecord& typedX = TypedSeries(doc, 1, 1, 70, "1*2*3");
    typedX.nDataSource2 = 2;
    typedX.sDataFile2.Set("y.csv");
    // Only the separator is set here, so the Y file call passes empty lines and fields.
    typedX.sDataSeparator2.Set(",");
    // The opposite case: X comes from the file through a call for list 0, and Y is typed as [4,
    // 5], 2.
    SeriesRecord& fileX = FileSeries(doc, 1, 2, 70, "x.csv");
    fileX.nDataSource2 = 1;
    fileX.sValues2.Set("4*5");
    const std::vector<std::string> log = Only(Build(), {"KVR_AddXYSeriesI", "KVR_SetSeriesDataFile"});
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].rfind("KVR_AddXYSeriesI(5101, 1, [1, 2, 3], 3, [], 0, {", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "KVR_SetSeriesDataFile(5101, 1, 1, \"y.csv\", \"\", \"\", \",\", 1)");
    EXPECT_EQ(log[2].rfind("KVR_AddXYSeriesI(5101, 1, [], 0, [4, 5], 2, {", 0), 0u) << log[2];
    EXPECT_EQ(log[3], "KVR_SetSeriesDataFile(5101, 1, 2, \"x.csv\", \"2,13\", \"2\", \",\", 0)");
}

TEST_F(PreviewTest, SliceColoursGoAsStoredValuesTrimmed) {
    SeriesRecord& pie = TypedSeries(doc, 1, 1, 51, "30*70");
    // The values are trimmed before the split: "  30*70 " becomes "30*70".
    pie.sValues.Set("  30*70 ");
    // Colours keep their leading blank and are padded to 500 characters: 18 characters plus 482
    // blanks. The empty item between the stars becomes 0, giving [-65536, 0, -16776961], 3.
    pie.sColors.Set(" -65536**-16776961");
    const std::vector<std::string> log = Build();
    EXPECT_EQ(Only(log, {"KVR_SPLIT2DOUBLE", "KVR_SPLIT2LONG"}),
              (std::vector<std::string>{"KVR_SPLIT2DOUBLE(\"30*70\")",
                                        "KVR_SPLIT2LONG(\" -65536**-16776961\"+482 blanks)"}));
    EXPECT_NE(Only(log, {"KVR_AddGridlessSeriesI"}).at(0).find("[30, 70], 2, [-65536, 0, -16776961], 3"),
              std::string::npos);
}

TEST_F(PreviewTest, TextObjectOptions) {
    struct Case {
        int size, bold, align;
        const char* props;
    };
    CustomObjectRecord& o = doc.Object(3);
    o.nNumber = 3;
    o.nType = 1;
    SetObjectText(doc, 3, "Two\r\nlines");
    // The property string is the font size in at least two digits, then B for any nonzero bold,
    // then C, L or R for alignment 0, 1 or 2. Size 100 stays "100", and alignment 4 adds no
    // letter, giving "08B".
    for (const Case& c : {Case{12, 0, 1, "12L"}, Case{100, 1, 0, "100BC"}, Case{9, 1, 0, "09BC"},
                          Case{5, 0, 2, "05R"}, Case{8, 2, 4, "08B"}, Case{0, 0, 0, "00C"}}) {
        SCOPED_TRACE(c.props);
        o.nFontSize = c.size;
        o.nBold = c.bold;
        o.nTextAlign = c.align;
        const std::string text = Only(Build(), {"KVR_COText"}).at(0);
        // The object's text keeps its CRLF, shown escaped in the log, rather than being turned
        // into stars.
        EXPECT_EQ(text, "KVR_COText(5101, 3, \"Two\\r\\nlines\", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" +
                            std::string(c.props) + "\")");
    }
}

TEST_F(PreviewTest, ObjectsWithoutTextOrWithFewerPointsThanStated) {
    CustomObjectRecord& text = doc.Object(1);
    text.nNumber = 1;
    text.nType = 1;
    text.nFontSize = 10;
    CustomObjectRecord& image = doc.Object(2);
    image.nNumber = 2;
    image.nType = 5;
    // Three stored points against a stated count of five: the line carries the three stored
    // points.
    SetObjectPoints(doc, 4, {0, 100, 200}, {10, -20, 30});
    doc.Object(4).nNumber = 4;
    doc.Object(4).nType = 4;
    doc.Object(4).nPointCount = 5;
    // Four X values and three Y values with a count of -1: the polygon goes with both lists empty.
    SetObjectPoints(doc, 7, {1, 2, 3, 4}, {5, 6, 7});
    doc.Object(7).nNumber = 7;
    doc.Object(7).nType = 7;
    doc.Object(7).nPointCount = -1;
    // Slot 9 has a type but no number, so nothing is added for it.
    doc.Object(9).nType = 2;  // a type in a free slot
    doc.Object(10).nNumber = 10;
    doc.Object(10).nType = 8;  // no such type
    // The text object with no text still goes with "" and its properties "10C", and the image with
    // an empty path. Slots 9 and 10 add nothing, so no box call appears.
    EXPECT_EQ(Only(Build(), {"KVR_COText", "KVR_COImage", "KVR_COLine", "KVR_COPolygon", "KVR_COBox"}),
              (std::vector<std::string>{
                  "KVR_COText(5101, 1, \"\", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"10C\")",
                  "KVR_COImage(5101, 2, \"\", 0, 0, 0, 0)",
                  "KVR_COLine(5101, 4, [0, 100, 200], 3, [10, -20, 30], 3, 0, 0, 0, 0, 0, 0)",
                  "KVR_COPolygon(5101, 7, [], 0, [], 0, 0, 0, 0, 0)",
              }));
}
