// The DLL source generator: series of every kind and custom objects.
#include <gtest/gtest.h>

#include <string>

#include "codegen_fixture.h"
#include "dll_source.h"
#include "source_names.h"
#include "test_text.h"

using namespace kvr;

namespace {

// Checks the series and custom-object sections that GenerateDllSource writes, by comparing each
// section against exact expected lines. OneSeries and OneObject start from NewChart and fill one
// series in region 1 or one object in slot 5. Each test then changes fields of that record and
// generates source for one or more of the four systems, in the compact or the extended style.
// SeriesText and ObjectText cut one section out of the whole source, so the chart and region lines
// around it cannot affect the comparison. kCheck is the error test expected after each generated
// call, including its CR LF.
const std::string kCheck = "    IF nRetVal < 0 THEN GOTO IsError\r\n";

// Fixes the third argument at 0 and the context at a default SourceContext, so the document, style
// and system code are the only inputs a test varies.
std::string Generate(ChartDocument& doc, int style, int code) {
    return GenerateDllSource(doc, style, 0, code, SourceContext{});
}

// A new chart whose region 1 holds one series in slot 1.
std::unique_ptr<ChartDocument> OneSeries(int type, int axisKind = 1) {
    auto doc = NewChart();
    // The region and series are edited through references into the document that NewChart
    // returned, so every change lands in the returned document.
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = axisKind;
    // Both bar-chart axes are switched off, so this region adds no data-axis or label-axis calls
    // around the series.
    r.nDataAxisOn = 0;
    r.nLabelAxisOn = 0;
    // A count of 1 makes slot 1 the only slot the generator reads; GapsAndUnknownTypes shows that
    // a used slot beyond the count is skipped.
    r.nSeriesCount = 1;
    SeriesRecord& s = r.Series(1);
    s.nUsed = 1;
    s.nType = type;
    // Data source 1 takes the values inline from sValues; SeriesFromDataFile sets 2 to name a file
    // instead.
    s.nDataSource = 1;
    return doc;
}

// The text between the series comment of region 1, slot `slot` and the watermark block.
std::string SeriesText(const std::string& text, int slot = 1) {
    // The " to" after the slot number keeps slot 1 from matching slot 10, and the blank after
    // "region 1" keeps region 1 from matching region 10.
    const std::string comment = "    '************** Add Series " + std::to_string(slot) + " to region 1 ";
    std::size_t from = text.find(comment);
    // A section ends at the first CR LF, blank, CR LF after its heading, which the generator
    // writes between blocks. When the heading is absent, from is npos and this find also returns
    // npos.
    std::size_t to = text.find("\r\n \r\n", from);
    // An empty result makes the comparing EXPECT_EQ fail with a readable difference instead of
    // reaching substr with npos.
    if (from == std::string::npos || to == std::string::npos) return {};
    // Adding 2 to `to` keeps the CR LF of the section's last line but drops the blank separator
    // line, so each expected string ends in kCheck with its line break.
    return text.substr(from, to + 2 - from);
}

TEST(DllSeriesTest, BarSeriesBothStyles) {
    auto doc = OneSeries(3);
    SeriesRecord& s = doc->Region(1).Series(1);
    // One record drives both styles: the compact call passes each setting as an argument, while
    // the extended style fills tBarSeries field by field and passes the record.
    s.nStyle = 6;
    s.nColor = -16776961;
    s.nIsLucent = 1;
    // The flag is written as an axis number: nSecondAxis 1 gives nWhichDataAxis 2, and the default
    // 0 gives 1, as in MultiColorBarsAreTransparent.
    s.nSecondAxis = 1;
    // According to the expected text, value label 5 becomes KVR_VLABEL_PERCENT, type 3
    // KVR_BARSTACKED, style 6 KVR_BAR_3D and hatch mode 1 KVR_HATCHBRUSH_ON, in both styles.
    s.nValueLabelOn = 5;
    s.nPointsPerColumn = 2;
    s.nHatchMode = 1;
    // Three values give REDIM aData[3] in BCX, which sizes by count, and REDIM aData(2) in VB.NET,
    // which takes the upper bound; -2 is written without a leading blank.
    s.sValues.Set("1.5*-2*3");
    // BCX passes the array by name, aData, where the other systems pass its first element
    // aData(0).
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleCompact, kDevBcx)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    '****** Read data values ******\r\n"
              "    REDIM aData[3] AS DOUBLE\r\n"
              "    aData[0] = 1.5 : aData[1] = -2 : aData[2] = 3\r\n"
              "    nRetVal = KVR_AddBarSeries(ID_KVR1,1,aData, 3,KVR_BARSTACKED,KVR_BAR_3D,TRUE,ColorBlue,FALSE,2,KVR_VLABEL_PERCENT,2,KVR_HATCHBRUSH_ON) \r\n" +
                  kCheck);
    // The extended style writes the record fields before the data block, and each named value
    // takes its VB.NET enum prefix, such as Kelvra.BarSeriesType.
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleExtended, kDevVbNetDll)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    tBarSeries.nType             = Kelvra.BarSeriesType.KVR_BARSTACKED\r\n"
              "    tBarSeries.nStyle            = Kelvra.BarSeriesStyle.KVR_BAR_3D\r\n"
              "    tBarSeries.nIsLucent         = TRUE\r\n"
              "    tBarSeries.nColor            = Kelvra.KVR_Colors.Blue\r\n"
              "    tBarSeries.nIsHorizontal     = FALSE\r\n"
              "    tBarSeries.nWhichDataAxis    = 2\r\n"
              "    tBarSeries.nValueLabelOn     = Kelvra.ValueLabels.KVR_VLABEL_PERCENT\r\n"
              "    tBarSeries.nPointsPerColumn  = 2\r\n"
              "    tBarSeries.nHatchMode        = Kelvra.Hatchmodes.KVR_HATCHBRUSH_ON\r\n"
              "    '****** Read data values ******\r\n"
              "    REDIM aData(2)\r\n"
              "    aData(0) = 1.5 : aData(1) = -2 : aData(2) = 3\r\n"
              "    nRetVal = KVR_AddBarSeriesI(ID_KVR1, 1, aData(0), 3, tBarSeries)\r\n" +
                  kCheck);
}

TEST(DllSeriesTest, MultiColorBarsAreTransparent) {
    auto doc = OneSeries(1);
    doc->Region(1).Series(1).nColor = -16776961;
    // With nMultiColor set, the colour argument becomes ColorTransparent even though nColor holds
    // a table colour; both styles follow this.
    doc->Region(1).Series(1).nMultiColor = 1;
    // The trailing ,1, is the data axis written for the default nSecondAxis of 0.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic), ",%FALSE,%ColorTransparent,%FALSE,1,"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic), "    tBarSeries.nColor            = %ColorTransparent\r\n"));
}

TEST(DllSeriesTest, SeriesFromDataFile) {
    auto doc = OneSeries(2);
    SeriesRecord& s = doc->Region(1).Series(1);
    s.nDataSource = 2;
    s.sValues.Set("1*2");  // not used: the values come from the file
    s.sDataFile.Set("c:\\data\\sales.csv");
    // The lines, fields and separator strings reach KVR_SetSeriesDataFile as string literals, in
    // that order and unchanged.
    s.sDataLines.Set("2,20");
    s.sDataFields.Set("3");
    s.sDataSeparator.Set(";");
    // With data source 2 no data block is written: the add call gets aData(0) and count 0, and the
    // datafile call follows with a check of its own. The final argument is 0 here;
    // XYSeriesTypedXAndFileY shows FALSE for an X file and TRUE for a Y file.
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    nRetVal = KVR_AddBarSeries(%ID_KVR1,1,aData(0), 0,%KVR_BARGROUP,0,%FALSE,%ColorDefault,%FALSE,1,%KVR_VLABEL_NONE,0,%KVR_HATCHBRUSH_OFF) \r\n" +
                  kCheck +
                  "    '****** Set name and parameters for the datafile for series 1 ******\r\n"
                  "    nRetVal = KVR_SetSeriesDataFile(%ID_KVR1,1,1,\"c:\\data\\sales.csv\",\"2,20\",\"3\",\";\",0)\r\n" +
                  kCheck);
}

TEST(DllSeriesTest, LineSeries) {
    auto doc = OneSeries(22);
    SeriesRecord& s = doc->Region(1).Series(1);
    // Type 22 with style 25 comes out as KVR_AREA and KVR_AREA_FLAT, and line style 2 comes out as
    // KVR_LSTYLE_SPLINE.
    s.nStyle = 25;
    s.nLineStyle = 2;
    s.nColor = -65536;
    // Symbol 4 becomes KVR_SYMBOL_STAR; the colour value is written as Red in VB6 and as %ColorRed
    // in PowerBASIC.
    s.nSeriesSymbol = 4;
    s.sValues.Set("5*6");
    // Without points per column: "0,0" and no aPPC lines.
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleCompact, kDevVb6Dll)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    '****** Read data values ******\r\n"
              "    REDIM aData(1)\r\n"
              "    aData(0) = 5 : aData(1) = 6\r\n"
              "    nRetVal = KVR_AddLineSeries(ID_KVR1,1, aData(0), 2,0,0,KVR_AREA,KVR_AREA_FLAT,KVR_LSTYLE_SPLINE,FALSE, _\r\n"
              "                                    Red,KVR_SYMBOL_STAR,1,KVR_VLABEL_NONE,KVR_HATCHBRUSH_OFF) \r\n" +
                  kCheck);
    // Two points-per-column entries add an aPPC block ahead of the data block, and the call then
    // passes aPPC(0) and the count 2 where the compact call above had 0,0.
    s.sPointsPerColumn.Set("1*1");
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleExtended, kDevPowerBasic)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    tLineSeries.nType             = %KVR_AREA\r\n"
              "    tLineSeries.nStyle            = %KVR_AREA_FLAT\r\n"
              "    tLineSeries.nLineStyle        = %KVR_LSTYLE_SPLINE\r\n"
              "    tLineSeries.nIsLucent         = %FALSE\r\n"
              "    tLineSeries.nColor            = %ColorRed\r\n"
              "    tLineSeries.nSeriesSymbol     = %KVR_SYMBOL_STAR\r\n"
              "    tLineSeries.nWhichDataAxis    = 1\r\n"
              "    tLineSeries.nValueLabelOn     = %KVR_VLABEL_NONE\r\n"
              "    tLineSeries.nHatchMode        = %KVR_HATCHBRUSH_OFF\r\n"
              "    '****** Read points per column ******\r\n"
              "    REDIM aPPC(1)\r\n"
              "    aPPC(0) = 1 : aPPC(1) = 1\r\n"
              "    '****** Read data values ******\r\n"
              "    REDIM aData(1)\r\n"
              "    aData(0) = 5 : aData(1) = 6\r\n"
              "    nRetVal = KVR_AddLineSeriesI(%ID_KVR1, 1, aData(0), 2,aPPC(0),2, tLineSeries)\r\n" +
                  kCheck);
}

// Volume bars and high-low series have no record: the compact call in both styles.
TEST(DllSeriesTest, VolumeAndHighLow) {
    auto doc = OneSeries(31);
    RegionRecord& r = doc->Region(1);
    // Raising the count to 2 is what lets the generator read slot 2 at all.
    r.nSeriesCount = 2;
    // The expected volume call shows this colour value as %ColorGray.
    r.Series(1).nColor = -8355712;
    r.Series(1).sValues.Set("100*200");
    SeriesRecord& hl = r.Series(2);
    hl.nUsed = 1;
    hl.nType = 41;
    hl.nStyle = 2;
    hl.nSecondAxis = 1;
    // A single entry of 4 gives REDIM aPPC(0), and the call passes aPPC(0) with a
    // points-per-column count of 1 beside the value count of 4.
    hl.sPointsPerColumn.Set("4");
    hl.sValues.Set("1*5*0*3");
    // Contains is used because both sections are checked inside one source, and the text for these
    // two types is expected to be identical in both styles.
    for (int style : {kStyleCompact, kStyleExtended}) {
        const std::string text = Generate(*doc, style, kDevPowerBasic);
        EXPECT_TRUE(Contains(text, "    '************** Add Series 1 to region 1 ******************************* \r\n"
                                   "    '****** Read data values ******\r\n    REDIM aData(1)\r\n    aData(0) = 100 : aData(1) = 200\r\n"
                                   "    nRetVal = KVR_AddVolumeBarSeries(%ID_KVR1,1, aData(0), 2,0,0,%ColorGray,1) \r\n" + kCheck));
        EXPECT_TRUE(Contains(text, "    '************** Add Series 2 to region 1 ******************************* \r\n"
                                   "    '****** Read points per column ******\r\n    REDIM aPPC(0)\r\n    aPPC(0) = 4\r\n"
                                   "    '****** Read data values ******\r\n    REDIM aData(3)\r\n"
                                   "    aData(0) = 1 : aData(1) = 5 : aData(2) = 0 : aData(3) = 3\r\n"
                                   "    nRetVal = KVR_AddHighLowSeries(%ID_KVR1,1, aData(0), 4,aPPC(0),1,%KVR_CANDLESTICK,2,0,0) \r\n" + kCheck));
    }
}

TEST(DllSeriesTest, PieColours) {
    // Axis kind 0 is passed through to nAxisKind; the series then uses KVR_AddGridlessSeries.
    auto doc = OneSeries(51, 0);
    SeriesRecord& s = doc->Region(1).Series(1);
    s.nStyle = 55;
    s.nPieAlignment = 2;
    // An explode mode of -1 is passed through as the number -1 in both styles, and the start angle
    // 90 is written last.
    s.nExplodemode = -1;
    s.nStartAngle = 90;
    s.sValues.Set("3*4");
    // Only default colours (0 and a colour outside the table): no colour lines, "0,0".
    s.sColors.Set("0*1");
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    '****** Read data values ******\r\n    REDIM aData(1)\r\n    aData(0) = 3 : aData(1) = 4\r\n"
              "    nRetVal = KVR_AddGridlessSeries(%ID_KVR1,1, aData(0), 2,0,0,%KVR_DONUT_FLAT,%KVR_HALF_TOP,-1,%FALSE,%KVR_VLABEL_NONE,%KVR_HATCHBRUSH_OFF, 90) \r\n" +
                  kCheck);
    // VB.NET also writes no colour block when every entry is a default.
    EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, kDevVbNetDll), "Read color values"));
    // One colour of the table: every entry is written, the defaults by their name.
    s.sColors.Set("0*-65536*1");
    // Three entries give Redim aColor(2) and count 3; the unmatched values 0 and 1 both come out
    // as ColorDefault.
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleExtended, kDevVbNetDll)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    tGridlessSeries.nStyle              = Kelvra.GridlessSeriesStyle.KVR_DONUT_FLAT\r\n"
              "    tGridlessSeries.nPieAlignment       = Kelvra.PieDonutAlignment.KVR_HALF_TOP\r\n"
              "    tGridlessSeries.nExplodemode        = -1\r\n"
              "    tGridlessSeries.nIsLucent           = FALSE\r\n"
              "    tGridlessSeries.nValueLabelOn       = Kelvra.ValueLabels.KVR_VLABEL_NONE\r\n"
              "    tGridlessSeries.nHatchMode          = Kelvra.Hatchmodes.KVR_HATCHBRUSH_OFF\r\n"
              "    tGridlessSeries.nStartAngle         = 90\r\n"
              "    '****** Read color values ******\r\n"
              "    Redim aColor(2)\r\n"
              "    aColor(0) = Kelvra.KVR_Colors.ColorDefault\r\n"
              "    aColor(1) = Kelvra.KVR_Colors.Red\r\n"
              "    aColor(2) = Kelvra.KVR_Colors.ColorDefault\r\n"
              "    '****** Read data values ******\r\n    REDIM aData(1)\r\n    aData(0) = 3 : aData(1) = 4\r\n"
              "    nRetVal = KVR_AddGridlessSeriesI(ID_KVR1,1, aData(0), 2,aColor(0),3, tGridlessSeries)\r\n" +
                  kCheck);
    // BCX sizes aColor[3] AS LONG by count and prefixes its colour names with Color.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx),
                         "    '****** Read color values ******\r\n    REDIM aColor[3] AS LONG\r\n"
                         "    aColor[0] = ColorDefault\r\n    aColor[1] = ColorRed\r\n    aColor[2] = ColorDefault\r\n"));
    // As with aData, BCX passes aColor by name rather than by its first element.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx), ", aData, 2,aColor,3,KVR_DONUT_FLAT,"));
}

TEST(DllSeriesTest, XYSeriesTypedXAndFileY) {
    auto doc = OneSeries(70, 2);
    RegionRecord& r = doc->Region(1);
    // With axis pair 2, these alignments come out as KVR_XAXISTOP and KVR_YAXISRIGHT in the call.
    r.xAxis2.nAlignment = 11;
    r.yAxis2.nAlignment = 10;
    SeriesRecord& s = r.Series(1);
    s.nStyle = 70;
    s.nLineStyle = 3;
    s.nXYAxisPair = 2;
    s.sValues.Set("1*2*3");
    // Only Y comes from a file here: the X values are written inline under "Read X-data values",
    // the call passes aData2(0) with count 0, and the Y-datafile call follows with TRUE last.
    s.nDataSource2 = 2;
    s.sDataFile2.Set("y.csv");
    s.sDataLines2.Set("1,3");
    s.sDataFields2.Set("1");
    s.sDataSeparator2.Set(",");
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    '****** Read X-data values ******\r\n    REDIM aData(2)\r\n    aData(0) = 1 : aData(1) = 2 : aData(2) = 3\r\n"
              "    nRetVal = KVR_AddXYSeries(%ID_KVR1,1, aData(0), 3,aData2(0),0,%ColorDefault,%KVR_XY_LINE,%KVR_LSTYLE_STAIR,%KVR_SYMBOL_NONE,%KVR_XAXISTOP,%KVR_YAXISRIGHT, %KVR_VLABEL_NONE)\r\n" +
                  kCheck +
                  "    '****** Set name and parameters for the Y-datafile for series 1 ******\r\n"
                  "    nRetVal = KVR_SetSeriesDataFile(%ID_KVR1,1,1,\"y.csv\",\"1,3\",\"1\",\",\",%TRUE)\r\n" + kCheck);
    // X from a file too, symbols only, the first axis pair.
    s.nDataSource = 2;
    // With X read from a file as well, neither data block is written, both counts are 0, and the
    // X-datafile call comes before the Y one. Its lines, fields and separator were never set, so
    // it passes empty strings.
    s.sDataFile.Set("x.csv");
    s.nStyle = 71;
    // Pair 1 gives the bottom X and left Y axes. Style 71 is KVR_XY_SYMBOL, and the stored line
    // style 3 is then written as 0.
    s.nXYAxisPair = 1;
    // BCX passes the arrays by name and the record by address, &tXYSeries.
    EXPECT_EQ(SeriesText(Generate(*doc, kStyleExtended, kDevBcx)),
              "    '************** Add Series 1 to region 1 ******************************* \r\n"
              "    tXYSeries.nColor        = ColorDefault\r\n"
              "    tXYSeries.nStyle        = KVR_XY_SYMBOL\r\n"
              "    tXYSeries.nLineStyle    = 0\r\n"
              "    tXYSeries.nSeriesSymbol = KVR_SYMBOL_NONE\r\n"
              "    tXYSeries.nWhichXAxis   = KVR_XAXISBOTTOM\r\n"
              "    tXYSeries.nWhichYAxis   = KVR_YAXISLEFT\r\n"
              "    tXYSeries.nValueLabelOn = KVR_VLABEL_NONE\r\n"
              "    nRetVal = KVR_AddXYSeriesI(ID_KVR1, 1, aData, 0,aData2,0,&tXYSeries)\r\n" +
                  kCheck +
                  "    '****** Set name and parameters for the X-datafile for series 1 ******\r\n"
                  "    nRetVal = KVR_SetSeriesDataFile(ID_KVR1,1,1,\"x.csv\",\"\",\"\",\"\",FALSE)\r\n" + kCheck +
                  "    '****** Set name and parameters for the Y-datafile for series 1 ******\r\n"
                  "    nRetVal = KVR_SetSeriesDataFile(ID_KVR1,1,1,\"y.csv\",\"1,3\",\"1\",\",\",TRUE)\r\n" + kCheck);
}

TEST(DllSeriesTest, GapsAndUnknownTypes) {
    auto doc = OneSeries(1);
    RegionRecord& r = doc->Region(1);
    // A count of 4 admits slots 1 to 4; slot 4 is never marked used.
    r.nSeriesCount = 4;
    r.Series(1).nUsed = 0;  // a gap: nothing at all
    r.Series(2).nUsed = 1;
    r.Series(2).nType = 99;  // unknown: only the comment
    r.Series(2).nDataSource = 2;
    r.Series(3).nUsed = 1;
    r.Series(3).nType = 1;
    r.Series(5).nUsed = 1;  // beyond nSeriesCount
    r.Series(5).nType = 1;
    // Slot 2 has data source 2 but writes no datafile call because its type is unknown; the final
    // check confirms this.
    const std::string text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    EXPECT_FALSE(Contains(text, "Add Series 1 "));
    // Slot 2's heading is followed directly by slot 3's. Slot 3 has no values, which still gives
    // REDIM aData(0) and count 0.
    EXPECT_TRUE(Contains(text, "    '************** Add Series 2 to region 1 ******************************* \r\n"
                               "    '************** Add Series 3 to region 1 ******************************* \r\n"
                               "    '****** Read data values ******\r\n    REDIM aData(0)\r\n"
                               "    nRetVal = KVR_AddBarSeries(%ID_KVR1,1,aData(0), 0,"));
    EXPECT_FALSE(Contains(text, "Add Series 5 "));
    EXPECT_FALSE(Contains(text, "datafile"));
}

TEST(DllSeriesTest, SeriesOfEveryRegionNumbered) {
    auto doc = OneSeries(1);
    // Copying region 1's record copies its series too. The region number then appears in the
    // heading and as the second argument of the call.
    doc->Region(4) = doc->Region(1);
    doc->Region(4).nUsed = 1;
    const std::string text = Generate(*doc, kStyleExtended, kDevVb6Dll);
    EXPECT_TRUE(Contains(text, "    '************** Add Series 1 to region 4 ******************************* \r\n"));
    // With no values the extended call passes a count of 0.
    EXPECT_TRUE(Contains(text, "    nRetVal = KVR_AddBarSeriesI(ID_KVR1, 4, aData(0), 0, tBarSeries)\r\n"));
}

std::unique_ptr<ChartDocument> OneObject(int type) {
    auto doc = NewChart();
    // The record sits in slot 5 with nNumber 5 as well; each generated object call passes 5 as its
    // number. A top of -20 checks how negative coordinates are formatted.
    CustomObjectRecord& o = doc->Object(5);
    o.nNumber = 5;
    // A slot counts only with a type: WhichSlotsCount shows that a number without a type is
    // skipped.
    o.nType = type;
    o.nLeft = 10;
    o.nTop = -20;
    o.nWidth = 300;
    o.nHeight = 40;
    return doc;
}

std::string ObjectText(const std::string& text) {
    // Unlike SeriesText, the heading itself is cut off, so a result starts at the first object
    // line; the section ends at the same blank separator.
    const std::string comment = "    '************** Add CustomObjects ******************************* \r\n";
    std::size_t from = text.find(comment);
    std::size_t to = text.find("\r\n \r\n", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    // Starting after the heading, the length to + 2 - from - comment.size() ends just after the
    // last CR LF before the blank line.
    return text.substr(from + comment.size(), to + 2 - from - comment.size());
}

TEST(DllObjectsTest, BoxCircleSymbolImage) {
    auto doc = OneObject(2);
    CustomObjectRecord& o = doc->Object(5);
    // Style 7 of box type 2 is KVR_BOX_FLAT_SHADOW; the expected text writes background -256 as
    // ColorYellow and the transparency 128 with a leading blank.
    o.nStyle = 7;
    o.nBackColor = -256;
    o.nTransparency = 128;
    // Numbers and coordinates carry STR's blank.
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    nRetVal = KVR_COBox(%ID_KVR1, 5,  10, -20,  300,  40, %KVR_BOX_FLAT_SHADOW, %ColorYellow, %ColorDefault,  128)\r\n" + kCheck);
    // Type 3 is written as KVR_COCircle and takes no height, so only 300 follows the coordinates;
    // VB6 writes the default colour as Default.
    o.nType = 3;
    o.nStyle = 2;
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleExtended, kDevVb6Dll)),
              "    nRetVal = KVR_COCircle(ID_KVR1, 5,  10, -20,  300, KVR_CIRCLE_BULLET, Yellow, Default,  128)\r\n" + kCheck);
    // Type 6 is written as KVR_COSymbol and takes only left and top, followed by the symbol style
    // and one colour.
    o.nType = 6;
    o.nStyle = 21;
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevBcx)),
              "    nRetVal = KVR_COSymbol(ID_KVR1, 5,  10, -20, KVR_SYMBOL_BULLET, ColorYellow)\r\n" + kCheck);
    // Type 5 is written as KVR_COImage, and the stored text goes in as the path with its blanks
    // kept.
    o.nType = 5;
    SetObjectText(*doc, 5, " c:\\logo.png ");  // the path as stored
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevVbNetDll)),
              "    nRetVal = KVR_COImage(ID_KVR1, 5, \" c:\\logo.png \",  10, -20,  300,  40)\r\n" + kCheck);
}

TEST(DllObjectsTest, TextObject) {
    auto doc = OneObject(1);
    CustomObjectRecord& o = doc->Object(5);
    o.nFontSize = 8;
    o.nBold = 1;
    o.nTextAlign = 1;
    o.nLineAlign = 3;
    o.nStyle = 1;
    o.nTextColor = -16777216;
    // The outer blanks are trimmed, and the CR LF becomes the system's line-break expression
    // between two quoted pieces.
    SetObjectText(*doc, 5, "  Hello\r\nworld  ");
    // PowerBASIC builds the text in szTemp with $CRLF, and VB6 builds it in sTemp with CHR(13) +
    // CHR(10). The options string closes the call.
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    szTemp = \"Hello\"+$CRLF+\"world\"\r\n"
              "    nRetVal = KVR_COText(%ID_KVR1, 5, szTemp,  10, -20,  300,  40, %KVR_BOX_FLAT, %ColorDefault, %ColorDefault,  0, %KVR_LINE_DOWNWARD, %ColorBlack, \"08BL\")\r\n" +
                  kCheck);
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevVb6Dll), "    sTemp = \"Hello\"+CHR(13) + CHR(10)+\"world\"\r\n"));
    struct OptionCase {
        int size, bold, align;
        const char* options;
    };
    // The options are the font size padded to at least two digits, then B when bold, then C, L or
    // R for text alignment 0, 1 or 2. Other alignments such as 7 add no letter. For example, size
    // 120, bold and alignment 0 give "120BC".
    const OptionCase options[] = {{5, 0, 0, "05C"}, {12, 0, 2, "12R"}, {10, 1, 7, "10B"}, {0, 0, 1, "00L"}, {120, 1, 0, "120BC"}};
    for (const OptionCase& c : options) {
        o.nFontSize = c.size;
        o.nBold = c.bold;
        o.nTextAlign = c.align;
        // The streamed c.options labels a failure with the case it came from.
        EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx), std::string(", \"") + c.options + "\")\r\n")) << c.options;
    }
}

TEST(DllObjectsTest, LongTextObject) {
    auto doc = OneObject(1);
    // According to the expected text, the 140 characters are split after the 70 a's: a second line
    // appends to sTemp, and an empty line comes before the call.
    SetObjectText(*doc, 5, std::string(70, 'a') + std::string(70, 'b'));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx),
                         "    sTemp = \"" + std::string(70, 'a') + "\"\r\n    sTemp = sTemp + \"" + std::string(70, 'b') +
                             "\"\r\n\r\n    nRetVal = KVR_COText(ID_KVR1, 5, sTemp, "));
}

TEST(DllObjectsTest, LineAndPolygon) {
    auto doc = OneObject(4);
    CustomObjectRecord& o = doc->Object(5);
    o.nStyle = 18;
    o.nLineColor = -65536;
    o.nLineType = 1;
    o.nPenSize = 3;
    // The caps appear as KVR_ANCHOR_ROUND and KVR_ANCHOR_ARROW_CLOSED, and the numbers 1 and 3
    // follow the colour in the call.
    o.nStartCap = 1;
    o.nEndCap = 3;
    // Three points give REDIM aXPos(2) and aYPos(2) in VB6 and PowerBASIC, and aXPos[3] AS LONG in
    // BCX; the call passes the count 3.
    SetObjectPoints(*doc, 5, {0, 100, -200}, {10, 20, 30});
    // VB6 names the dash style from the custom line styles, the others from the series styles.
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevVb6Dll)),
              "    REDIM aXPos(2)\r\n    aXPos(0) = 0 : aXPos(1) = 100 : aXPos(2) = -200\r\n"
              "    REDIM aYPos(2)\r\n    aYPos(0) = 10 : aYPos(1) = 20 : aYPos(2) = 30\r\n"
              "    nRetVal = KVR_COLine(ID_KVR1, 5, aXPos(0), aYPos(0), 3, KVR_DASH_LINE, Red, 1, 3, KVR_ANCHOR_ROUND, KVR_ANCHOR_ARROW_CLOSED)\r\n" +
                  kCheck);
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic),
                         "    nRetVal = KVR_COLine(%ID_KVR1, 5, aXPos(0), aYPos(0), 3, %KVR_LINE_FLAT_DASH, %ColorRed, 1, 3, %KVR_ANCHOR_ROUND, %KVR_ANCHOR_ARROW_CLOSED)\r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx),
                         "    REDIM aXPos[3] AS LONG\r\n    aXPos[0] = 0 : aXPos[1] = 100 : aXPos[2] = -200\r\n"
                         "    REDIM aYPos[3] AS LONG\r\n    aYPos[0] = 10 : aYPos[1] = 20 : aYPos[2] = 30\r\n"
                         "    nRetVal = KVR_COLine(ID_KVR1, 5, aXPos, aYPos, 3, KVR_LINE_FLAT_DASH,"));
    // Type 7 keeps the same points. The polygon call adds the background colour before the line
    // colour, then TRUE and the transparency with its leading blank.
    o.nType = 7;
    o.nBackColor = -16776961;
    o.nTransparency = 100;
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevVbNetDll),
                         "    REDIM aYPos(2)\r\n    aYPos(0) = 10 : aYPos(1) = 20 : aYPos(2) = 30\r\n"
                         "    nRetVal = KVR_COPolygon(ID_KVR1, 5, aXPos(0), aYPos(0), 3, Kelvra.KVR_Colors.Blue, Kelvra.KVR_Colors.Red, TRUE,  100)\r\n" +
                             kCheck));
}

// A line without points: empty lists, dimensioned for one element, count 0.
TEST(DllObjectsTest, LineWithoutPoints) {
    auto doc = OneObject(4);
    // Each empty list is dimensioned but gets no assignment line, and both caps fall back to
    // KVR_ANCHOR_NONE.
    EXPECT_EQ(ObjectText(Generate(*doc, kStyleCompact, kDevPowerBasic)),
              "    REDIM aXPos(0)\r\n    REDIM aYPos(0)\r\n"
              "    nRetVal = KVR_COLine(%ID_KVR1, 5, aXPos(0), aYPos(0), 0, 0, %ColorDefault, 0, 0, %KVR_ANCHOR_NONE, %KVR_ANCHOR_NONE)\r\n" +
                  kCheck);
}

// A stated point count beyond the point lists: only the points that are there count.
TEST(DllObjectsTest, PointCountBeyondThePoints) {
    auto doc = OneObject(7);
    SetObjectPoints(*doc, 5, {1, 2}, {3, 4});
    // A stated count of 9 with only two points: the REDIMs and the count argument all use 2.
    doc->Object(5).nPointCount = 9;
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic),
                         "    REDIM aXPos(1)\r\n    aXPos(0) = 1 : aXPos(1) = 2\r\n    REDIM aYPos(1)\r\n    aYPos(0) = 3 : aYPos(1) = 4\r\n"
                         "    nRetVal = KVR_COPolygon(%ID_KVR1, 5, aXPos(0), aYPos(0), 2, "));
}

TEST(DllObjectsTest, WhichSlotsCount) {
    auto doc = NewChart();
    doc->Object(2).nNumber = 2;  // no type: skipped
    doc->Object(3).nNumber = 3;
    doc->Object(3).nType = 9;  // unknown type: the heading, but no lines
    std::string text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    // The unknown type still brings the heading, which is followed straight away by the blank
    // separator line.
    EXPECT_TRUE(Contains(text, "    '************** Add CustomObjects ******************************* \r\n \r\n"));
    // With no typed slot left, the whole CustomObjects section disappears.
    doc->Object(3).nType = 0;
    text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    EXPECT_FALSE(Contains(text, "CustomObjects"));
    // The point arrays are declared for any occupied slot all the same.
    EXPECT_TRUE(Contains(text, "aXPos(0) AS LONG"));
}

TEST(DllObjectsTest, ObjectsComeAfterAllRegions) {
    auto doc = SourceChart();
    const std::string text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    // The objects heading must come after region 4's second series and before the helping-grid
    // call. If either text is not found, find returns npos and the comparison fails.
    const std::size_t objects = text.find("Add CustomObjects");
    ASSERT_NE(objects, std::string::npos);
    EXPECT_GT(objects, text.find("Add Series 2 to region 4"));
    EXPECT_LT(objects, text.find("KVR_SetHelpingGrid"));
}

}  // namespace
