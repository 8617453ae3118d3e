// The DLL source generator: skeleton, spelling per system, chart and region elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen_fixture.h"
#include "dll_source.h"
#include "source_names.h"
#include "test_text.h"

using namespace kvr;

namespace {

// Checks the rest of GenerateDllSource's output: the declarations at the top, the chart, region,
// caption, legend, grid and axis sections, the closing steps, and the data-string style. Tests
// build a document with NewChart, ExampleChart or SourceChart, then edit region or control fields.
// They either compare whole line lists joined or split at CR LF, or look for fragments with
// Contains. kCheck here carries no line break, because JoinLines supplies it or the expected
// fragment adds "\r\n" itself. PowerBASIC names take a % prefix, and VB.NET names take a Kelvra
// enum path.
const std::string kCheck = "    IF nRetVal < 0 THEN GOTO IsError";

// The third argument is held at 0 and the context at a default SourceContext; tests vary only the
// document, style and system code.
std::string Generate(ChartDocument& doc, int style, int code) {
    return GenerateDllSource(doc, style, 0, code, SourceContext{});
}

TEST(DllSourceTest, WorkedExample) {
    auto doc = ExampleChart();
    const std::string text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    // The head covers everything from the local declarations through the label axis of region 1.
    // Separator lines hold a single blank.
    const std::vector<std::string> head = {
        "    Local i AS LONG",
        "    Local nC AS LONG",
        "    Local nDataCount AS LONG",
        "    Local nRetVal AS LONG",
        "    Local sTemp AS STRING",
        "    Local szTemp AS ASCIIZ * 2000",
        "    ReDim aData(0) AS DOUBLE",
        "    ReDim aData2(0) AS DOUBLE",
        "    ReDim aPPC(0) AS LONG",
        "    ReDim aColor(0) AS LONG",
        " ",
        " ",
        "    '************** Create the chart ********************** ",
        "    nRetVal = KVR_CreateChart(hParentDlg,%ID_KVR1,10,10,600,450,%ColorDefault,%KVR_CTRLSTYLEFLAT,%FALSE,\"\",\"Tahoma\", 0, %ColorDefault)",
        kCheck,
        "    '************** Add Region 1 ***************************** ",
        "    nRetVal = KVR_AddRegion(%ID_KVR1,5,5,-5,-5,\"\",%FALSE) ",
        kCheck,
        "    '************** Add grid to region 1 ***************************** ",
        "    nRetVal = KVR_AddGrid(%ID_KVR1,1,%ColorDefault,%FALSE,0,0,0,0,%KVR_BICOLOR_NONE) ",
        kCheck,
        "    '************** Add data axis to region 1 ***************************** ",
        "    nRetVal = KVR_AddDataAxis(%ID_KVR1,1,%KVR_DATAAXISLEFT,0,100,11,8,%ColorDefault,%ColorDefault,%KVR_LINESTYLESOLID,0,\"\",\"\",\"\",%KVR_TEXTCENTER) ",
        kCheck,
        "    '************** Add label axis to region 1 ***************************** ",
        "    szTemp = \"\"",
        "    nRetVal = KVR_AddLabelAxis(%ID_KVR1,1, szTemp,0,5,%KVR_LABELAXISBOTTOM,8,%ColorDefault,%KVR_TEXTCENTER,%ColorDefault,%KVR_LINESTYLESOLID,\"\") ",
        kCheck,
    };
    // Comparing a prefix the length of the joined head pins the order of the head's lines,
    // whatever follows it.
    EXPECT_EQ(text.substr(0, JoinLines(head).size()), JoinLines(head));
    // The example chart's single bar series of three values, in compact PowerBASIC form.
    const std::vector<std::string> series = {
        "    '************** Add Series 1 to region 1 ******************************* ",
        "    '****** Read data values ******",
        "    REDIM aData(2)",
        "    aData(0) = 1 : aData(1) = 2 : aData(2) = 3",
        "    nRetVal = KVR_AddBarSeries(%ID_KVR1,1,aData(0), 3,%KVR_BARSINGLE,%KVR_BAR_FLAT,%FALSE,%ColorDefault,%FALSE,1,%KVR_VLABEL_NONE,0,%KVR_HATCHBRUSH_OFF) ",
        kCheck,
    };
    // The closing steps start with a blank line and end with the IsError label; this chart has no
    // helping-grid call.
    const std::vector<std::string> tail = {
        " ",
        "    nRetVal = KVR_SetWatermark($KVR_USERWM,%KVR_USERWMCOLOR,%KVR_USERWMLUCENT,%KVR_USERWMALIGN,%KVR_USERFONTSIZE)",
        "    nRetVal = KVR_Draw(%ID_KVR1)",
        kCheck,
        "    Exit SUB ",
        " ",
        "    IsError: ",
    };
    // The whole text must equal head, series and tail exactly, so any further section in the
    // example chart would break this test.
    EXPECT_EQ(text, JoinLines(head) + JoinLines(series) + JoinLines(tail));
}

// One new chart's expected compact lines for one system, at fixed positions in the split source.
struct SystemCase {
    int code;
    const char* firstLine;
    const char* textDecl;  // the last declaration line before the arrays
    const char* firstArray;
    const char* chartCall;
    const char* drawCall;
};

TEST(DllSourceTest, SpellingPerSystem) {
    // VB6 and VB.NET create the chart on a DC with KVR_CreateChartOnDC and no tooltip-width
    // argument; PowerBASIC and BCX pass hParentDlg.
    const SystemCase cases[] = {
        {kDevPowerBasic, "    Local i AS LONG", "    Local szTemp AS ASCIIZ * 2000", "    ReDim aData(0) AS DOUBLE",
         "    nRetVal = KVR_CreateChart(hParentDlg,%ID_KVR1,10,10,600,450,%ColorDefault,%KVR_CTRLSTYLEFLAT,%FALSE,\"\",\"Tahoma\", 0, %ColorDefault)",
         "    nRetVal = KVR_Draw(%ID_KVR1)"},
        {kDevVb6Dll, "    Dim i AS LONG", "    Dim sTemp AS STRING", "    ReDim aData(0) AS DOUBLE",
         "    nRetVal = KVR_CreateChartOnDC(Me.hDC,ID_KVR1,10,10,600,450,Default,KVR_CTRLSTYLEFLAT,FALSE,\"\",\"Tahoma\", Default)",
         "    nRetVal = KVR_Draw(ID_KVR1)"},
        {kDevBcx, "    Dim i AS LONG", "    Dim sTemp AS STRING", "    DIM DYNAMIC aData[0] AS DOUBLE",
         "    nRetVal = KVR_CreateChart(hParentDlg,ID_KVR1,10,10,600,450,ColorDefault,KVR_CTRLSTYLEFLAT,FALSE,\"\",\"Tahoma\", 0, ColorDefault)",
         "    nRetVal = KVR_Draw(ID_KVR1)"},
        {kDevVbNetDll, "    Dim i AS INTEGER", "    Dim sTemp AS STRING", "    Dim aData(0) AS DOUBLE",
         "    nRetVal = KVR_CreateChartOnDC(hDC,ID_KVR1,10,10,600,450,Kelvra.KVR_Colors.ColorDefault,Kelvra.CtrlStyle.KVR_CTRLSTYLEFLAT,FALSE,\"\",\"Tahoma\", Kelvra.KVR_Colors.ColorDefault)",
         "    nRetVal = KVR_Draw(ID_KVR1)"},
    };
    for (const SystemCase& c : cases) {
        // Each case uses a fresh chart, so no edit carries over from one system to the next.
        auto doc = NewChart();
        const auto lines = SplitLines(Generate(*doc, kStyleCompact, c.code));
        // At least 15 lines keep the indexes below within range, including lines.size() - 5.
        ASSERT_GT(lines.size(), 14u);
        EXPECT_EQ(lines[0], c.firstLine) << c.code;
        // PowerBASIC declares one text variable more.
        const std::size_t extra = c.code == kDevPowerBasic ? 1 : 0;
        // The text declaration sits at index 4 and the first array at index 5, each one later for
        // PowerBASIC. The create call moves down with them, from index 12 to 13.
        EXPECT_EQ(lines[4 + extra], c.textDecl) << c.code;
        EXPECT_EQ(lines[5 + extra], c.firstArray) << c.code;
        EXPECT_EQ(lines[12 + extra], c.chartCall) << c.code;
        // The draw call is fifth from the end, followed by the check, Exit SUB, a blank line and
        // the IsError label.
        EXPECT_EQ(lines[lines.size() - 5], c.drawCall) << c.code;
    }
}

TEST(DllSourceTest, ArrayDeclarationsPerSystem) {
    auto doc = NewChart();
    doc->Object(3).nNumber = 3;  // an occupied slot declares the point arrays
    // BCX declares with DIM DYNAMIC and brackets, VB.NET with Dim and INTEGER in place of LONG,
    // and VB6 with ReDim; each list ends with a blank line.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevBcx),
                         "    DIM DYNAMIC aData[0] AS DOUBLE\r\n    DIM DYNAMIC aData2[0] AS DOUBLE\r\n"
                         "    DIM DYNAMIC aPPC[0]  AS LONG\r\n    DIM DYNAMIC aColor[0] AS LONG\r\n"
                         "    DIM DYNAMIC aXPos[0] AS LONG\r\n    DIM DYNAMIC aYPos[0] AS LONG\r\n \r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevVbNetDll),
                         "    Dim aData(0) AS DOUBLE\r\n    Dim aData2(0) AS DOUBLE\r\n    Dim aPPC(0) AS INTEGER\r\n"
                         "    Dim aColor(0) AS INTEGER\r\n    Dim aXPos(0) AS INTEGER\r\n    Dim aYPos(0) AS INTEGER\r\n \r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevVb6Dll),
                         "    ReDim aColor(0) AS LONG\r\n    ReDim aXPos(0) AS LONG\r\n    ReDim aYPos(0) AS LONG\r\n \r\n"));
    // A chart with no occupied object slot declares no point arrays.
    auto plain = NewChart();
    EXPECT_FALSE(Contains(Generate(*plain, kStyleCompact, kDevVb6Dll), "aXPos"));
}

TEST(DllSourceTest, XYCountsDeclaredOnlyForUsedXYSeries) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(2);
    // This is an XY series in slot 2. The two extra counters are declared only when region 2 is
    // used and slot 2 lies within nSeriesCount.
    r.Series(2).nUsed = 1;
    r.Series(2).nType = 70;
    r.nSeriesCount = 2;
    // Region 2 is not in use.
    EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic), "nDataXCount"));
    r.nUsed = 1;
    // The X and Y counters come right after nDataCount and before nRetVal.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic),
                         "    Local nDataCount AS LONG\r\n    Local nDataXCount AS LONG\r\n    Local nDataYCount AS LONG\r\n"
                         "    Local nRetVal AS LONG\r\n"));
    // Outside the first nSeriesCount slots it does not count.
    r.nSeriesCount = 1;
    EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic), "nDataXCount"));
}

TEST(DllSourceTest, ExtendedRecordsAndChart) {
    auto doc = NewChart();
    // The extended style declares a record variable for each element kind, then writes two blank
    // lines.
    const std::string vbnet = Generate(*doc, kStyleExtended, kDevVbNetDll);
    EXPECT_TRUE(Contains(vbnet, "    Dim tChart AS Kelvra.tKVR_CHART\r\n    Dim tRegion AS Kelvra.tKVR_REGION\r\n"
                                "    Dim tCaption AS Kelvra.tKVR_CAPTION\r\n    Dim tLegend AS Kelvra.tKVR_LEGEND\r\n"
                                "    Dim tGrid AS Kelvra.tKVR_GRID\r\n    Dim tDataAxis AS Kelvra.tKVR_DATAAXIS\r\n"
                                "    Dim tLabelAxis AS Kelvra.tKVR_LABELAXIS\r\n    Dim tBarSeries AS Kelvra.tKVR_BARSERIES\r\n"
                                "    Dim tLineSeries AS Kelvra.tKVR_LINESERIES\r\n"
                                "    Dim tGridlessSeries AS Kelvra.tKVR_GRIDLESSSERIES\r\n"
                                "    Dim tXYAxis AS Kelvra.tKVR_XYAXIS\r\n    Dim tXYSeries AS Kelvra.tKVR_XYSERIES\r\n \r\n \r\n"));
    const std::string bcx = Generate(*doc, kStyleExtended, kDevBcx);
    EXPECT_TRUE(Contains(bcx, "    Dim tChart AS tKVR_CHART\r\n"));
    // Some values carry trailing blanks, such as nLeft and nTop; the create call follows the
    // record with its check.
    EXPECT_TRUE(Contains(bcx,
                         "    tChart.nLeft        = 10  \r\n    tChart.nTop         = 10  \r\n"
                         "    tChart.nWidth       = 600\r\n    tChart.nHeight      = 450\r\n"
                         "    tChart.nBackColor   = ColorDefault\r\n    tChart.nCtrlStyle   = KVR_CTRLSTYLEFLAT\r\n"
                         "    tChart.sBgImage     = \"\"\r\n    tChart.sFontName    = \"Tahoma\"\r\n"
                         "    tChart.nToolTipWidth= 0\r\n    tChart.nBitmapBKColor= ColorDefault\r\n"
                         "    nRetVal = KVR_CreateChartI(hParentDlg, ID_KVR1, &tChart)\r\n" + kCheck + "\r\n"));
    EXPECT_TRUE(Contains(bcx, "    tRegion.nLeft       = 5\r\n    tRegion.nTop        = 5\r\n"
                              "    tRegion.nWidth      = -5\r\n    tRegion.nHeight     = -5\r\n"
                              "    tRegion.sFooter     = \"\"\r\n    tRegion.nShowBorder = FALSE\r\n"
                              "    nRetVal = KVR_AddRegionI(ID_KVR1, &tRegion) \r\n"));
    // The record reaches the create call with & only in BCX; VB6 and VB.NET use the OnDC variant,
    // and PowerBASIC and BCX pass hParentDlg.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevVb6Dll), "    nRetVal = KVR_CreateChartOnDCI(Me.hDC, ID_KVR1, tChart)\r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic), "    nRetVal = KVR_CreateChartI(hParentDlg, %ID_KVR1, tChart)\r\n"));
    EXPECT_TRUE(Contains(vbnet, "    nRetVal = KVR_CreateChartOnDCI(hDC, ID_KVR1, tChart)\r\n"));
}

TEST(DllSourceTest, RegionWithoutAxesHasNoGridOrAxes) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    // Axis kind 0 removes the grid and every axis section in both styles, while the caption and
    // legend are still written.
    r.nAxisKind = 0;
    r.caption.sText.Set("Pie");
    // The legend section is written for alignment 3; the Legend test shows that -1 and 0 write
    // none.
    r.legend.nLegendAlign = 3;
    for (int style : {kStyleExtended, kStyleCompact}) {
        const std::string text = Generate(*doc, style, kDevPowerBasic);
        EXPECT_TRUE(Contains(text, "Add caption to region 1"));
        EXPECT_TRUE(Contains(text, "Add legend to region 1"));
        EXPECT_FALSE(Contains(text, "grid"));
        EXPECT_FALSE(Contains(text, "axis"));
    }
}

TEST(DllSourceTest, XYRegionSecondPairOnlyWithSecondXAxis) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 2;
    // Only the second Y axis is set, and no "second" section appears in either style. The second
    // pair is written only once the second X axis is set below.
    r.yAxis2.nAlignment = 10;
    for (int style : {kStyleExtended, kStyleCompact}) {
        const std::string text = Generate(*doc, style, kDevVb6Dll);
        EXPECT_TRUE(Contains(text, "'************** Add first X axis to region 1 "));
        EXPECT_TRUE(Contains(text, "'************** Add first Y axis to region 1 "));
        EXPECT_FALSE(Contains(text, "second")) << style;
    }
    // Alignments 11 and 10 come out as KVR_XAXISTOP and KVR_YAXISRIGHT, and in VB6 the colours
    // appear as Default.
    r.xAxis2.nAlignment = 11;
    const std::string text = Generate(*doc, kStyleCompact, kDevVb6Dll);
    EXPECT_TRUE(Contains(text, "    '************** Add second X axis to region 1 ***************************** \r\n"
                               "    nRetVal = KVR_AddXAxis(ID_KVR1,1,KVR_XAXISTOP,0,100,11,8,Default,Default,KVR_LINESTYLESOLID,0,\"\",\"\",\"\",KVR_TEXTCENTER) \r\n"));
    EXPECT_TRUE(Contains(text, "    '************** Add second Y axis to region 1 ***************************** \r\n"
                               "    nRetVal = KVR_AddYAxis(ID_KVR1,1,KVR_YAXISRIGHT,"));
}

TEST(DllSourceTest, XYAxisLabels) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 2;
    // Label lines are joined with *, so "a\r\nb" becomes "a*b" in szTemp, and szTemp replaces the
    // labels argument.
    r.xAxis1.sLabels.Set("a\r\nb");
    r.yAxis1.sLabels.Set("c\r\nd");
    const std::string compact = Generate(*doc, kStyleCompact, kDevPowerBasic);
    // The comment comes first, except for the first Y axis, whose labels come first.
    EXPECT_TRUE(Contains(compact, "    '************** Add first X axis to region 1 ***************************** \r\n"
                                  "    szTemp = \"a*b\"\r\n    nRetVal = KVR_AddXAxis(%ID_KVR1,1,%KVR_XAXISBOTTOM,0,100,11,8,%ColorDefault,%ColorDefault,%KVR_LINESTYLESOLID,0,\"\",\"\",szTemp,%KVR_TEXTCENTER) \r\n"));
    EXPECT_TRUE(Contains(compact, "    szTemp = \"c*d\"\r\n    '************** Add first Y axis to region 1 ***************************** \r\n"
                                  "    nRetVal = KVR_AddYAxis(%ID_KVR1,1,%KVR_YAXISLEFT,"));
    // Emptying the Y labels removes that record's nLabelAlignment line.
    r.yAxis1.sLabels.Set("");
    // Label alignment 4 appears as KVR_TEXTUPWARD in the X record.
    r.xAxis1.nLabelAlignment = 4;
    const std::string extended = Generate(*doc, kStyleExtended, kDevBcx);
    EXPECT_TRUE(Contains(extended,
                         "    '************** Add first X axis to region 1 ***************************** \r\n"
                         "    tXYAxis.nAlignment        = KVR_XAXISBOTTOM\r\n    tXYAxis.nMinValue         = 0\r\n"
                         "    tXYAxis.nMaxValue         = 100\r\n    tXYAxis.nTickCount        = 11\r\n"
                         "    tXYAxis.nFontsize         = 8\r\n    tXYAxis.nTextColor        = ColorDefault\r\n"
                         "    tXYAxis.nLineColor        = ColorDefault\r\n    tXYAxis.nLineStyle        = KVR_LINESTYLESOLID\r\n"
                         "    tXYAxis.nDecimalDigits    = 0\r\n    tXYAxis.nLabelAlignment   = KVR_TEXTUPWARD\r\n"
                         "    tXYAxis.sUnit             = \"\"\r\n    tXYAxis.sText             = \"\"\r\n"
                         "    tXYAxis.sLabels           = \"a*b\"\r\n    nRetVal = KVR_AddXAxisI(ID_KVR1, 1, &tXYAxis)\r\n"));
    // Without labels: no label alignment, but the labels line all the same.
    EXPECT_TRUE(Contains(extended, "    tXYAxis.nDecimalDigits    = 0\r\n    tXYAxis.sUnit             = \"\"\r\n"
                                   "    tXYAxis.sText             = \"\"\r\n    tXYAxis.sLabels           = \"\"\r\n"
                                   "    nRetVal = KVR_AddYAxisI(ID_KVR1, 1, &tXYAxis)\r\n"));
}

TEST(DllSourceTest, DataAxisLabels) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    r.dataAxis.sLabels.Set("a\r\nb");
    // Label alignment 2 appears as KVR_TEXTRIGHT, the last argument of the compact call and a
    // field of the record.
    r.dataAxis.nLabelAlignment = 2;
    const std::string compact = Generate(*doc, kStyleCompact, kDevPowerBasic);
    EXPECT_TRUE(Contains(compact, "    '************** Add data axis to region 1 ***************************** \r\n"
                                  "    szTemp = \"a*b\"\r\n"
                                  "    nRetVal = KVR_AddDataAxis(%ID_KVR1,1,%KVR_DATAAXISLEFT,0,100,11,8,%ColorDefault,%ColorDefault,%KVR_LINESTYLESOLID,0,\"\",\"\",szTemp,%KVR_TEXTRIGHT) \r\n"));
    const std::string extended = Generate(*doc, kStyleExtended, kDevPowerBasic);
    EXPECT_TRUE(Contains(extended, "    tDataAxis.nDecimalDigits  = 0\r\n    tDataAxis.nLabelAlignment   = %KVR_TEXTRIGHT\r\n"
                                   "    tDataAxis.sUnit           = \"\"\r\n    tDataAxis.sText           = \"\"\r\n"
                                   "    tDataAxis.sLabels         = \"a*b\"\r\n"
                                   "    nRetVal = KVR_AddDataAxisI(%ID_KVR1, 1, tDataAxis)\r\n"));
    // With no labels, the extended data axis drops both the nLabelAlignment line and the sLabels
    // line.
    r.dataAxis.sLabels.Set("");
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic),
                         "    tDataAxis.nDecimalDigits  = 0\r\n    tDataAxis.sUnit           = \"\"\r\n"
                         "    tDataAxis.sText           = \"\"\r\n    nRetVal = KVR_AddDataAxisI(%ID_KVR1, 1, tDataAxis)\r\n"));
}

TEST(DllSourceTest, SecondDataAxisAndSwitches) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    r.nDataAxis2On = 1;
    r.dataAxis2.nAlignment = 2;
    r.dataAxis2.nMinValue = 0.5;
    // The minimum 0.5 and maximum -0.25 are written without a leading zero, as .5 and -.25, and
    // the unit " % " is trimmed to "%".
    r.dataAxis2.nMaxValue = -0.25;
    r.dataAxis2.nDecimalDigits = 2;
    r.dataAxis2.sUnit.Set(" % ");
    // Five zeros stand where the first data axis has tick count, font size, both colours and line
    // style, and this call ends after the unit and text.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevVb6Dll),
                         "    '************** Add second data axis to region 1 ***************************** \r\n"
                         "    nRetVal = KVR_AddDataAxis(ID_KVR1,1,KVR_DATAAXISRIGHT,.5,-.25,0,0,0,0,0,2,\"%\",\"\") \r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevVb6Dll),
                         "    '************** Add second data axis to region 1 ***************************** \r\n"
                         "    tDataAxis.nAlignment      = KVR_DATAAXISRIGHT\r\n    tDataAxis.nMinValue       = .5\r\n"
                         "    tDataAxis.nMaxValue       = -.25\r\n    tDataAxis.nDecimalDigits  = 2\r\n"
                         "    tDataAxis.sUnit           = \"%\"\r\n    tDataAxis.sText           = \"\"\r\n"
                         "    nRetVal = KVR_AddDataAxisI(ID_KVR1, 1, tDataAxis)\r\n"));
    // Switching off the first data axis and the label axis leaves the second data axis, which has
    // its own switch, nDataAxis2On.
    r.nDataAxisOn = 0;
    r.nLabelAxisOn = 0;
    const std::string text = Generate(*doc, kStyleCompact, kDevVb6Dll);
    EXPECT_FALSE(Contains(text, "Add data axis"));
    EXPECT_FALSE(Contains(text, "Add label axis"));
    EXPECT_TRUE(Contains(text, "Add second data axis"));
}

TEST(DllSourceTest, LabelAxisExtended) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    // The trailing CR LF adds no empty label, so the labels become "Jan*Feb"; the axis text loses
    // its outer blanks.
    r.labelAxis.sLabels.Set("Jan\r\nFeb\r\n");
    r.labelAxis.sText.Set(" Months ");
    // The label string goes in sTemp and is passed beside the record; the expected record shows
    // nCount 0 and a tick count of 5.
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevVbNetDll),
                         "    '************** Add label axis to region 1 ***************************** \r\n"
                         "    tLabelAxis.nCount         = 0\r\n    tLabelAxis.nTickCount     = 5\r\n"
                         "    tLabelAxis.nAlignment     = Kelvra.LAxisAlignment.KVR_LABELAXISBOTTOM\r\n"
                         "    tLabelAxis.nFontsize      = 8\r\n    tLabelAxis.nTextColor     = Kelvra.KVR_Colors.ColorDefault\r\n"
                         "    tLabelAxis.nTextAlignment = Kelvra.TextAlignment.KVR_TEXTCENTER\r\n"
                         "    tLabelAxis.nLineColor     = Kelvra.KVR_Colors.ColorDefault\r\n"
                         "    tLabelAxis.nLineStyle     = Kelvra.AxisLineStyle.KVR_LINESTYLESOLID\r\n"
                         "    tLabelAxis.sText          = \"Months\"\r\n    sTemp = \"Jan*Feb\"\r\n"
                         "    nRetVal = KVR_AddLabelAxisI(ID_KVR1, 1, sTemp, tLabelAxis)\r\n" + kCheck + "\r\n"));
}

TEST(DllSourceTest, Caption) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    // A caption made only of blanks counts as empty, so neither style writes a caption section.
    r.caption.sText.Set("   ");
    EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic), "caption"));
    EXPECT_FALSE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic), "caption"));
    // Leading blanks stay, trailing ones go.
    r.caption.sText.Set("  Sales  ");
    // The expected text writes this background as ColorBlack; font size 10 and bold TRUE come from
    // the new chart's caption settings.
    r.caption.nBackColor = -16777216;
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic),
                         "    '************** Add caption to region 1 ******************* \r\n"
                         "    nRetVal = KVR_AddCaption(%ID_KVR1,1,\"  Sales\",%ColorBlack,%ColorDefault,10,%TRUE) \r\n" + kCheck));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevBcx),
                         "    '************** Add caption to region 1 ******************* \r\n"
                         "    tCaption.sText  =     \"  Sales\"\r\n    tCaption.nBackColor = ColorBlack\r\n"
                         "    tCaption.nTextColor = ColorDefault\r\n    tCaption.nFontSize  = 10\r\n"
                         "    tCaption.nIsBold    = TRUE\r\n    nRetVal = KVR_AddCaptionI(ID_KVR1, 1, &tCaption)\r\n" + kCheck));
}

TEST(DllSourceTest, Grid) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    // Background -1 appears as %ColorWhite and bicolor 3 as %KVR_BICOLOR_BOTH; the offsets pass
    // through as plain numbers, negative ones included.
    r.grid.nGridBackColor = -1;
    r.grid.nAsGradient = 1;
    r.grid.nBicolor = 3;
    r.grid.nLeft = 40;
    r.grid.nTop = 20;
    r.grid.nWidth = -20;
    r.grid.nHeight = -40;
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic),
                         "    '************** Add grid to region 1 ***************************** \r\n"
                         "    tGrid.nGridBackColor = %ColorWhite\r\n    tGrid.nAsGradient    = %TRUE\r\n"
                         "    tGrid.nBicolor       = %KVR_BICOLOR_BOTH\r\n    tGrid.nLeft          = 40\r\n"
                         "    tGrid.nTop           = 20\r\n    tGrid.nWidth         = -20\r\n    tGrid.nHeight        = -40\r\n"
                         "    nRetVal = KVR_AddGridI(%ID_KVR1, 1, tGrid)\r\n" + kCheck));
}

TEST(DllSourceTest, Legend) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    // Outer blanks and the trailing line break are trimmed, and the two names are joined as
    // "North*South".
    r.legend.sLegendText.Set("  North\r\nSouth\r\n  ");
    for (int align : {-1, 0}) {
        r.legend.nLegendAlign = align;
        EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, kDevPowerBasic), "legend"));
        EXPECT_FALSE(Contains(Generate(*doc, kStyleExtended, kDevPowerBasic), "legend"));
    }
    // Alignment 9, KVR_LEGEND_ONVLABELS, drops nLegendBackColor and nLegendStyle from the extended
    // record. The compact call still passes Default and KVR_LEGENDRECT in their places.
    r.legend.nLegendAlign = 9;
    r.legend.nLegendIsBold = 2;  // bold only when exactly 1
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevVb6Dll),
                         "    '************** Add legend to region 1 ******************************* \r\n"
                         "    tLegend.nLegendAlign    = KVR_LEGEND_ONVLABELS\r\n"
                         "    tLegend.nLegendTextColor= Default\r\n    tLegend.nLegendFontSize = 8\r\n"
                         "    tLegend.nLegendIsBold   = FALSE\r\n    sTemp = \"North*South\"\r\n"
                         "    nRetVal = KVR_AddLegendI(ID_KVR1, 1, sTemp, tLegend)\r\n" + kCheck));
    EXPECT_TRUE(Contains(Generate(*doc, kStyleCompact, kDevVb6Dll),
                         "    sTemp = \"North*South\"\r\n"
                         "    nRetVal = KVR_AddLegend(ID_KVR1,1,sTemp,KVR_LEGEND_ONVLABELS,Default,KVR_LEGENDRECT,Default,8,FALSE) \r\n"));
    // Alignment 4 gives KVR_LEGEND_BOTTOM together with the full record, and the bold flag 1 gives
    // TRUE.
    r.legend.nLegendAlign = 4;
    r.legend.nLegendIsBold = 1;
    EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, kDevBcx),
                         "    tLegend.nLegendAlign    = KVR_LEGEND_BOTTOM\r\n    tLegend.nLegendBackColor= ColorDefault\r\n"
                         "    tLegend.nLegendStyle    = KVR_LEGENDRECT\r\n    tLegend.nLegendTextColor= ColorDefault\r\n"
                         "    tLegend.nLegendFontSize = 8\r\n    tLegend.nLegendIsBold   = TRUE\r\n    sTemp = \"North*South\"\r\n"
                         "    nRetVal = KVR_AddLegendI(ID_KVR1, 1, sTemp, &tLegend)\r\n"));
}

TEST(DllSourceTest, UnusedRegionsAreSkipped) {
    auto doc = NewChart();
    // Regions are picked by nUsed, not by their number: region 3 is written and region 1 is not.
    doc->Region(3).nUsed = 1;
    doc->Region(1).nUsed = 0;
    const std::string text = Generate(*doc, kStyleCompact, kDevPowerBasic);
    EXPECT_FALSE(Contains(text, "Add Region 1 "));
    EXPECT_TRUE(Contains(text, "    '************** Add Region 3 ***************************** \r\n"));
}

TEST(DllSourceTest, ClosingSteps) {
    auto doc = NewChart();
    // A helping-grid size adds a KVR_SetHelpingGrid call before the watermark. The size is written
    // with a leading blank, and this colour is written as ColorBlue.
    doc->control.nHelpingGridSize = 10;
    doc->control.nHelpingGridColor = -16776961;
    const std::string text = Generate(*doc, kStyleCompact, kDevBcx);
    // The generated text ends with the IsError label and its CR LF.
    EXPECT_TRUE(text.ends_with(
        "    nRetVal = KVR_SetHelpingGrid(ID_KVR1,  10,ColorBlue)\r\n \r\n"
        "    nRetVal = KVR_SetWatermark(KVR_USERWM,KVR_USERWMCOLOR,KVR_USERWMLUCENT,KVR_USERWMALIGN,KVR_USERFONTSIZE)\r\n"
        "    nRetVal = KVR_Draw(ID_KVR1)\r\n" + kCheck + "\r\n    Exit SUB \r\n \r\n    IsError: \r\n"));
}

// The declarations and create call expected from the data-string style for one system.
struct DataStringCase {
    int code;
    const char* declaration;
    const char* create;
};

TEST(DllSourceTest, DataStringStyle) {
    const DataStringCase cases[] = {
        {kDevPowerBasic, "    Local sTemp AS ASCIIZ * 5000\r\n    Local nRetVal AS LONG\r\n",
         "    nRetVal = KVR_CreateChartFromFile(hParentDlg,%ID_KVR1,10,10,0,sTemp)\r\n"},
        {kDevVb6Dll, "    Dim sTemp AS STRING\r\n    Dim nRetVal AS LONG\r\n",
         "    nRetVal = KVR_CreateChartFromFileOnDC(Me.hDC,ID_KVR1,10,10,0,sTemp)\r\n"},
        {kDevBcx, "    Dim sTemp AS STRING * 5000\r\n    Dim nRetVal AS LONG\r\n",
         "    nRetVal = KVR_CreateChartFromFile(hParentDlg,ID_KVR1,10,10,0,sTemp)\r\n"},
        {kDevVbNetDll, "    Dim sTemp AS STRING\r\n    Dim nRetVal AS INTEGER\r\n",
         "    nRetVal = KVR_CreateChartFromFileOnDC(hDC,ID_KVR1,10,10,0,sTemp)\r\n"},
    };
    for (const DataStringCase& c : cases) {
        auto doc = NewChart();
        // A box object in slot 1 checks that objects add no CustomObjects section in this style.
        doc->Object(1).nNumber = 1;
        doc->Object(1).nType = 2;
        const std::string text = Generate(*doc, kStyleDataString, c.code);
        // The chart's 140 characters in pieces of 80, an empty line, the create call
        // without a check, the closing steps; no custom-object lines of its own.
        const std::string expected =
            std::string(c.declaration) +
            "    sTemp = sTemp + \"00003600|00004450|000051|000061|00009412|00011Tahoma|100011|100035|100045|10005-\"\r\n"
            "    sTemp = sTemp + \"5|10006-5|1000910|100101|100181|10063-1|100652|010011|010052\"\r\n"
            "\r\n" +
            c.create + " \r\n";
        // Only the opening is compared; the end check shows the source still closes with the
        // IsError label.
        EXPECT_EQ(text.substr(0, expected.size()), expected) << c.code;
        EXPECT_FALSE(Contains(text, "CustomObjects"));
        EXPECT_TRUE(text.ends_with("    IsError: \r\n"));
    }
}

// Writing the chart text raises an old format version, as saving does; nothing else of
// the document changes.
TEST(DllSourceTest, DataStringStyleRaisesOldVersion) {
    auto doc = NewChart();
    // The document is passed by reference, and generating in this style writes 412 back into a
    // version of 300.
    doc->control.nDataVersion = 300;
    GenerateDllSource(*doc, kStyleDataString, 0, kDevPowerBasic, SourceContext{});
    EXPECT_EQ(doc->control.nDataVersion, 412);
}

// A value the constant tables do not name (pie alignment 0, a full pie) is written as
// its number: an empty value would not compile in any of the systems.
TEST(DllSourceTest, UnnamedValuesAreWrittenAsNumbers) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nLabelAxisOn = 0;
    r.nSeriesCount = 1;
    SeriesRecord& s = r.Series(1);
    s.nUsed = 1;
    // Type 51 with style 55 is the flat donut used in PieColours, and nPieAlignment keeps the new
    // chart's 0.
    s.nType = 51;
    s.nStyle = 55;
    s.nDataSource = 1;
    s.sValues.Set("1*2");
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevVbNetDll, kDevBcx}) {
        EXPECT_TRUE(Contains(Generate(*doc, kStyleExtended, code), "tGridlessSeries.nPieAlignment       = 0\r\n")) << code;
        // An unnamed value must not leave an empty argument, which would show as two adjacent
        // commas in the compact call.
        EXPECT_FALSE(Contains(Generate(*doc, kStyleCompact, code), ",,")) << code;
    }
}

TEST(DllSourceTest, SourceIsPlainCrLfText) {
    auto doc = SourceChart();
    // Every listed combination of system code and style must end with the IsError label.
    for (int code : {1, 3, 7, 9})
        for (int style : {0, 1, 2}) {
            const std::string text = Generate(*doc, style, code);
            ASSERT_TRUE(text.ends_with("    IsError: \r\n"));
            // Every LF belongs to a CR LF; line breaks of the chart's texts are joined in.
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n') {
                    // A bare LF here would come from a line break in the chart's texts that was
                    // not joined in.
                    ASSERT_EQ(text[i - 1], '\r') << code << " " << style << " at " << i;
                }
        }
}

}  // namespace
