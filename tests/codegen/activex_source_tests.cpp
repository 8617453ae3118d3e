// The ActiveX source generator: the worked example, spelling per system, long literals,
// the three styles and the elements whose text depends on the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activex_source.h"
#include "activex_spelling.h"
#include "clipboard.h"
#include "clipboard_delivery.h"
#include "codegen_fixture.h"
#include "datastring.h"
#include "platform.h"
#include "source_names.h"
#include "source_text.h"
#include "test_text.h"

using namespace kvr;

namespace {

constexpr int kActiveXSystems[] = {kDevVb6ActiveX, kDevVbNetActiveX, kDevXailer, kDevAsp};

std::string Generate(ChartDocument& doc, int style, int code, const std::string& classId = "") {
    SourceContext ctx;
    ctx.sClassId = classId;
    return GenerateActiveXSource(doc, style, code, ctx);
}

// The text from the first line that starts with `from` (after the indentation) up to the
// line before the first later line that starts with `to`; empty when `from` is missing.
std::string Block(const std::string& text, std::string_view from, std::string_view to) {
    const std::vector<std::string> lines = SplitLines(text);
    auto startsWith = [](const std::string& line, std::string_view what) {
        const std::size_t b = line.find_first_not_of(' ');
        return b != std::string::npos && line.compare(b, what.size(), what) == 0;
    };
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& l : lines) {
        if (!inside && startsWith(l, from)) inside = true;
        else if (inside && startsWith(l, to)) break;
        if (inside) out.push_back(l);
    }
    return JoinLines(out);
}

// A new chart whose region 1 has data and label axes, as in the worked example.
std::unique_ptr<ChartDocument> AxisChart() {
    auto doc = NewChart();
    doc->Region(1).nAxisKind = 1;
    return doc;
}

// Region 1 without axes holding one series of the type, values "1*2".
std::unique_ptr<ChartDocument> OneSeries(int type) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nLabelAxisOn = 0;
    r.nSeriesCount = 1;
    SeriesRecord& s = r.Series(1);
    s.nUsed = 1;
    s.nType = type;
    s.nDataSource = 1;
    s.sValues.Set("1*2");
    return doc;
}

TEST(ActiveXSourceTest, WorkedExample) {
    auto doc = AxisChart();
    const std::vector<std::string> lines = {
        "Sub DoTheChart()",
        "    Dim nRetval AS LONG",
        " ",
        "    With KelvraX1",
        "        .Reset",
        "        .SetProperties 600, 450, Default, KVR_CTRLSTYLEFLAT,\"\", \"Tahoma\", 0, 0, Default, Default",
        "        '************** Add Region 1 ***************************** ",
        "        .AddRegion",
        "        With .Region(1)",
        "            .SetProperties 5, 5, -5, -5, \"\"",
        "            '************** Add grid to region 1 ***************************** ",
        "            .AddGrid",
        "            With .Grid",
        "                .SetProperties Default, FALSE, 0, 0, 0, 0, KVR_BICOLOR_NONE",
        "            End With 'Grid",
        "            '************** Add data axis to region 1 ***************************** ",
        "            .AddDataAxis",
        "            With .DataAxis(1)",
        "                .SetProperties KVR_DATAAXISLEFT, 0, 100, 11, 8, Default, Default, KVR_LINESTYLESOLID, 0, \"\", "
        "\"\", \"\", KVR_TEXTCENTER",
        "            End With 'DataAxis(1)",
        "            '************** Add label axis to region 1 ***************************** ",
        "            .AddLabelAxis",
        "            With .LabelAxis",
        "                .SetProperties 0, 5, KVR_LABELAXISBOTTOM, 8, Default, KVR_TEXTCENTER, Default, "
        "KVR_LINESTYLESOLID, \"\"",
        "            End With 'LabelAxis",
        "        End With 'Region(1)",
        "        nRetVal = .DRAW(TRUE)",
        "    End With 'KelvraX1",
    };
    EXPECT_EQ(Generate(*doc, kActiveXCompact, kDevVb6ActiveX), JoinLines(lines) + "END SUB");
    // The setting's default (0) and unknown values give the compact style too.
    EXPECT_EQ(Generate(*doc, 0, kDevVb6ActiveX), JoinLines(lines) + "END SUB");
    EXPECT_EQ(Generate(*doc, 7, kDevVb6ActiveX), JoinLines(lines) + "END SUB");
}

// The frame of the worked example in each system: prologue, control, nesting, closing.
TEST(ActiveXSourceTest, SpellingPerSystem) {
    struct Case {
        int code;
        std::vector<std::string> head;
        std::string grid;  // the grid block of region 1
        std::string tail;
    };
    const Case cases[] = {
        {kDevVbNetActiveX,
         {"Sub DoTheChart()", "    Dim nRetval AS LONG", "    Dim oRegion AS Kelvra.clRegion", " ",
          "    With AxKelvraX1", "        .Reset",
          // VB .NET takes arguments only between brackets.
          "        .SetProperties (600, 450, Kelvra.KVR_Colors.Default, Kelvra.CtrlStyle.KVR_CTRLSTYLEFLAT,\"\", "
          "\"Tahoma\", 0, 0, Kelvra.KVR_Colors.Default, Kelvra.KVR_Colors.Default)",
          "        '************** Add Region 1 ***************************** ", "        .AddRegion",
          "        oRegion = .get_KVRRegion(1)", "        With oRegion"},
         "            '************** Add grid to region 1 ***************************** \r\n"
         "            .AddGrid\r\n"
         "            With .Grid\r\n"
         "                .SetProperties (Kelvra.KVR_Colors.Default, FALSE, 0, 0, 0, 0, "
         "Kelvra.GridBicolorMode.KVR_BICOLOR_NONE)\r\n"
         "            End With 'Grid\r\n",
         "        End With 'Region(1)\r\n        nRetVal = .DRAW(TRUE)\r\n    End With 'KelvraX1\r\nEND SUB"},
        {kDevXailer,
         {"METHOD MakeChart( oKelvra )", "", "   LOCAL nRetval := 0", " ", "   WITH OBJECT oKelvra", "      :Reset()",
          "      :SetProperties (600, 450, Default, KVR_CTRLSTYLEFLAT,\"\", \"Tahoma\", 0, 0, Default, Default)",
          "      //************** Add Region 1 ***************************** ", "      :AddRegion()",
          "      WITH object :Region(1)", "         :SetProperties (5, 5, -5, -5, \"\")"},
         "         //************** Add grid to region 1 ***************************** \r\n"
         "         :AddGrid()\r\n"
         "         WITH object :Grid\r\n"
         "            :SetProperties (Default, .F., 0, 0, 0, 0, KVR_BICOLOR_NONE)\r\n"
         "         END WITH //Grid\r\n",
         "      END WITH //Region(1)\r\n      nRetVal := :DRAW(.T.)\r\n   END WITH //oKelvra\r\n \r\nRETURN nRetVal"},
        {kDevAsp,
         {"    ' <OBJECT ID=\"KelvraX1\" WIDTH=100% HEIGHT=100% "
          "CLASSID=\"CLSID:8856F961-340A-11D0-A96B-00C04FD705A2\"></OBJECT>",
          " ", "    With KelvraX1", "        .Reset", "        .SetProperties 600, 450,  0,  0,\"\", \"Tahoma\", 0, 0,  0,  0",
          "        '************** Add Region 1 ***************************** ", "        .AddRegion",
          "        With .Region(1)"},
         "            '************** Add grid to region 1 ***************************** \r\n"
         "            .AddGrid\r\n"
         "            With .Grid\r\n"
         "                .SetProperties  0, 0, 0, 0, 0, 0,  0\r\n"
         "            End With 'Grid\r\n",
         "        End With 'Region(1)\r\n        .Draw(TRUE)\r\n    End With 'KelvraX1\r\n"},
    };
    auto doc = AxisChart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string text = Generate(*doc, kActiveXCompact, c.code, "{8856F961-340A-11D0-A96B-00C04FD705A2}");
        const std::string head = JoinLines(c.head);
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_EQ(Block(text, c.code == kDevXailer ? "//************** Add grid" : "'************** Add grid",
                        c.code == kDevXailer ? "//************** Add data" : "'************** Add data"),
                  c.grid);
        ASSERT_GE(text.size(), c.tail.size());
        EXPECT_EQ(text.substr(text.size() - c.tail.size()), c.tail);
    }
}

TEST(ActiveXSourceTest, OnlyTheActiveXSystemsHaveText) {
    auto doc = AxisChart();
    for (int code : {0, 1, 2, 3, 7, 9, 10}) EXPECT_EQ(Generate(*doc, kActiveXCompact, code), "") << code;
}

TEST(ActiveXSourceTest, SplitLiteral) {
    const ActiveXSpelling& vb = *ActiveXSpellingFor(kDevVb6ActiveX);
    const ActiveXSpelling& xailer = *ActiveXSpellingFor(kDevXailer);
    const std::string a80(80, 'a');
    const std::string b80(80, 'b');
    struct Case {
        std::string text;
        const ActiveXSpelling& sp;
        std::string expected;
    };
    const Case cases[] = {
        {"", vb, ""},
        {"***", vb, ""},  // trailing "*" go first, then nothing is left
        {"x*y**", vb, "\"x*y\""},
        {a80, vb, "\"" + a80 + "\""},
        {a80 + "c", vb, "\"" + a80 + "\" _\r\n     + \"c\""},
        {a80 + b80 + "c", vb, "\"" + a80 + "\" _\r\n     + \"" + b80 + "\" _\r\n     + \"c\""},
        {a80 + "c", xailer, "\"" + a80 + "\" + ;\r\n        \"c\""},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLiteral(c.text, 5, c.sp), c.expected) << c.text;
}

// No target system lets a literal run over a line end: line breaks in a text are joined in.
TEST(ActiveXSourceTest, LineBreaksInTextsStayInsideTheLiteral) {
    EXPECT_EQ(QuoteText("a\r\nb", kDevVb6ActiveX), "\"a\"+CHR(13) + CHR(10)+\"b\"");
    EXPECT_EQ(QuoteText("a\rb\nc", kDevVb6ActiveX), "\"a\"+CHR(13)+\"b\"+CHR(10)+\"c\"");
    // A pair cut in two by the 80-character pieces keeps both halves.
    const ActiveXSpelling& vb = *ActiveXSpellingFor(kDevVb6ActiveX);
    EXPECT_EQ(SplitLiteral(std::string(79, 'a') + "\r\nb", 0, vb),
              "\"" + std::string(79, 'a') + "\"+CHR(13)+\"\" _\r\n+ \"\"+CHR(10)+\"b\"");

    auto doc = NewChart();
    doc->Region(1).nUsed = 0;
    CustomObjectRecord& o = doc->Object(1);
    o.nNumber = 1;
    o.nType = 1;
    SetObjectText(*doc, 1, "Two\r\nlines");
    const std::string text = Generate(*doc, kActiveXExtended, kDevVb6ActiveX);
    EXPECT_TRUE(Contains(text, "\r\n            .Text = \"Two\"+CHR(13) + CHR(10)+\"lines\"\r\n")) << text;
}

// Only the prologue, the chart text in pieces, Reset, KVRFile and the epilogue.
TEST(ActiveXSourceTest, DataStringStyle) {
    auto doc = SourceChart();
    doc->Object(1).pText.clear();  // no line breaks in the chart text
    doc->Object(1).nType = 2;  // two boxes: VB .NET still declares each kind once
    const std::string dataString = WriteDataString(*doc, "");
    for (int code : kActiveXSystems) {
        SCOPED_TRACE(code);
        const std::string text = Generate(*doc, kActiveXDataString, code);
        const ActiveXSpelling& sp = *ActiveXSpellingFor(code);
        const std::string pad(static_cast<std::size_t>(sp.indent), ' ');
        const std::string piece = pad + "sTemp" + std::string(sp.assign) + "sTemp + \"";
        std::vector<std::string> lines = SplitLines(text);
        std::string joined;
        std::vector<std::string> others;
        for (const std::string& l : lines) {
            if (l.compare(0, piece.size(), piece) == 0) {
                EXPECT_LE(l.size(), piece.size() + 81);
                joined += l.substr(piece.size(), l.size() - piece.size() - 1);
            } else {
                others.push_back(l);
            }
        }
        EXPECT_EQ(joined, dataString);
        std::vector<std::string> expected;
        switch (code) {
            case kDevXailer:
                expected = {"METHOD MakeChart( oKelvra )", "", "   LOCAL nRetval := 0", "   LOCAL sTemp   := \"\"", " ",
                            "   WITH OBJECT oKelvra", "      :Reset()", "      :KVRFile := sTemp",
                            "      nRetVal := :DRAW(.T.)", "   END WITH //oKelvra", " ", "RETURN nRetVal"};
                break;
            case kDevAsp:
                expected = {"    ' <OBJECT ID=\"KelvraX1\" WIDTH=100% HEIGHT=100% "
                            "CLASSID=\"CLSID:00000000-0000-0000-0000-000000000000\"></OBJECT>",
                            "    Dim sTemp", " ", "    With KelvraX1", "        .Reset", "        .KVRFile = sTemp",
                            "        .Draw(TRUE)", "    End With 'KelvraX1"};
                break;
            case kDevVbNetActiveX:
                expected = {"Sub DoTheChart()",
                            "    Dim nRetval AS LONG",
                            "    Dim sTemp AS STRING",
                            "    Dim oRegion AS Kelvra.clRegion",
                            "    Dim oCOBox AS Kelvra.clCOBox",
                            "    Dim oCOCircle AS Kelvra.clCOCircle",
                            "    Dim oCOLine AS Kelvra.clCOLine",
                            "    Dim oCOImage AS Kelvra.clCOImage",
                            "    Dim oCOSymbol AS Kelvra.clCOSymbol",
                            "    Dim oCOPolygon AS Kelvra.clCOPolygon",
                            " ",
                            "    With AxKelvraX1",
                            "        .Reset",
                            "        .KVRFile = sTemp",
                            "        nRetVal = .DRAW(TRUE)",
                            "    End With 'KelvraX1",
                            "END SUB"};
                break;
            default:
                expected = {"Sub DoTheChart()",   "    Dim nRetval AS LONG", "    Dim sTemp AS STRING",
                            " ",                  "    With KelvraX1",       "        .Reset",
                            "        .KVRFile = sTemp", "        nRetVal = .DRAW(TRUE)", "    End With 'KelvraX1",
                            "END SUB"};
                break;
        }
        EXPECT_EQ(others, expected);
    }
}

// Only a use flag of exactly 1 puts a region in the generated text.
TEST(ActiveXSourceTest, RegionWithUseFlagTwoIsSkipped) {
    auto doc = NewChart();
    doc->Region(1).nUsed = 2;
    doc->Region(3).nUsed = 1;
    for (int code : kActiveXSystems) {
        const std::string text = Generate(*doc, kActiveXExtended, code);
        EXPECT_FALSE(Contains(text, "Add Region 1 ")) << code;
        EXPECT_TRUE(Contains(text, "Add Region 3 ")) << code;
    }
}

// Axis limits become whole numbers, halves going to the even neighbour; the second data
// axis keeps its fractions.
TEST(ActiveXSourceTest, AxisLimits) {
    auto doc = AxisChart();
    RegionRecord& r = doc->Region(1);
    r.nLabelAxisOn = 0;
    r.dataAxis.nMinValue = 0.5;
    r.dataAxis.nMaxValue = 10.5;
    r.nDataAxis2On = 1;
    r.dataAxis2.nMinValue = 0.5;
    r.dataAxis2.nMaxValue = 10.5;
    r.dataAxis2.nAlignment = 2;
    const std::string extended = Generate(*doc, kActiveXExtended, kDevVb6ActiveX);
    EXPECT_EQ(Block(extended, "'************** Add data axis", "End With 'DataAxis(1)"),
              "            '************** Add data axis to region 1 ***************************** \r\n"
              "            .AddDataAxis\r\n"
              "            With .DataAxis(1)\r\n"
              "                .Alignment = KVR_DATAAXISLEFT\r\n"
              "                .MinValue = 0\r\n"
              "                .MaxValue = 10\r\n"
              "                .TickCount = 11\r\n"
              "                .Fontsize = 8\r\n"
              "                .TextColor = Default\r\n"
              "                .LineColor = Default\r\n"
              "                .LineStyle = KVR_LINESTYLESOLID\r\n"
              "                .DecimalDigits = 0\r\n"
              "                .AxisUnit = \"\"\r\n"
              "                .AxisText = \"\"\r\n");
    EXPECT_EQ(Block(extended, "'************** Add second data axis", "nRetVal"),
              "            '************** Add second data axis to region 1 ***************************** \r\n"
              "            .AddDataAxis\r\n"
              "            With .DataAxis(2)\r\n"
              "                .Alignment = KVR_DATAAXISRIGHT\r\n"
              "                .MinValue = .5\r\n"
              "                .MaxValue = 10.5\r\n"
              "                .DecimalDigits = 0\r\n"
              "                .AxisUnit = \"\"\r\n"
              "                .AxisText = \"\"\r\n"
              "            End With 'DataAxis(2)\r\n"
              "        End With 'Region(1)\r\n");
    const std::string compact = Generate(*doc, kActiveXCompact, kDevVb6ActiveX);
    EXPECT_TRUE(Contains(compact, ".SetProperties KVR_DATAAXISLEFT, 0, 10, 11,"));
    EXPECT_TRUE(Contains(compact, ".SetProperties KVR_DATAAXISRIGHT, .5, 10.5,0,0,0,0,0, 0, \"\", \"\"\r\n"));

    // XY axes round the same way, negative halves included.
    r.nAxisKind = 2;
    r.xAxis1.nMinValue = -2.5;
    r.xAxis1.nMaxValue = 3.5;
    r.yAxis1.nMinValue = -0.4;
    r.yAxis1.nMaxValue = 1.5;
    const std::string xy = Generate(*doc, kActiveXCompact, kDevVb6ActiveX);
    EXPECT_TRUE(Contains(xy, ".SetProperties KVR_XAXISBOTTOM, -2, 4, 11,")) << xy;
    EXPECT_TRUE(Contains(xy, ".SetProperties KVR_YAXISLEFT, 0, 2, 11,")) << xy;
    // A single pair: no "first" in the comments; the first X axis has one more blank.
    EXPECT_TRUE(Contains(xy, "'************** Add X-axis to region 1 ***************************** \r\n"));
    EXPECT_TRUE(Contains(xy, "'************** Add Y-axis to region 1 ***************************** \r\n"));
    EXPECT_FALSE(Contains(xy, "XAxis(2)"));
    const std::string xyExtended = Generate(*doc, kActiveXExtended, kDevXailer);
    EXPECT_TRUE(Contains(xyExtended, "            :Alignment :=  KVR_XAXISBOTTOM\r\n"));
    EXPECT_TRUE(Contains(xyExtended, "            :Alignment := KVR_YAXISLEFT\r\n"));
}

// Label strings and the label alignment only with labels; the compact call always has
// the empty labels argument and the alignment.
TEST(ActiveXSourceTest, AxisLabels) {
    auto doc = AxisChart();
    RegionRecord& r = doc->Region(1);
    r.dataAxis.nLabelAlignment = 1;
    r.dataAxis.sLabels.Set(" low\r\nhigh\r\n");  // as stored: the blank stays, the last "*" goes
    r.labelAxis.sLabels.Set(std::string(85, 'q'));
    const std::string text = Generate(*doc, kActiveXExtended, kDevVb6ActiveX);
    EXPECT_TRUE(Contains(text, "                .AxisText = \"\"\r\n"
                               "                .LabelTextAlignment = KVR_TEXTLEFT\r\n"
                               "                .LabelString = \" low*high\"\r\n"
                               "            End With 'DataAxis(1)\r\n"));
    EXPECT_TRUE(Contains(text, "                .LabelString = \"" + std::string(80, 'q') + "\" _\r\n" +
                                   std::string(29, ' ') + "+ \"qqqqq\"\r\n            End With 'LabelAxis\r\n"));
    const std::string compact = Generate(*doc, kActiveXCompact, kDevVb6ActiveX);
    EXPECT_TRUE(Contains(compact, ", 0, \"\", \"\", \"\", KVR_TEXTLEFT\r\n                .LabelString = \" low*high\"\r\n"));
}

TEST(ActiveXSourceTest, Legend) {
    auto doc = NewChart();
    LegendGroup& g = doc->Region(1).legend;
    g.nLegendAlign = 3;
    g.nLegendIsBold = 2;  // bold only for exactly 1
    g.nLegendBackColor = -1;
    // No entries: the assignment takes the empty literal (nothing after the sign would
    // not compile).
    EXPECT_EQ(Block(Generate(*doc, kActiveXExtended, kDevVb6ActiveX), "'************** Add legend", "End With 'Region"),
              "            '************** Add legend to region 1 ******************************* \r\n"
              "            .AddLegend\r\n"
              "            With .Legend\r\n"
              "                .Alignment = KVR_LEGEND_RIGHT\r\n"
              "                .BackColor = White\r\n"
              "                .Style = KVR_LEGENDRECT\r\n"
              "                .TextColor = Default\r\n"
              "                .Fontsize = 8\r\n"
              "                .Bold = FALSE\r\n"
              "                .LegendString = \"\"\r\n"
              "            End With 'Legend\r\n");
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevXailer),
                         "            :SetProperties (KVR_LEGEND_RIGHT, White, KVR_LEGENDRECT, Default, 8, .F.)\r\n"
                         "            :LegendString := \"\"\r\n"));
    // On the value labels: neither back colour nor style.
    g.nLegendAlign = 9;
    g.nLegendIsBold = 1;
    g.sLegendText.Set("A\r\nB");
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevAsp),
                         "                .SetProperties  9, 0, 0,  0, 8, -1\r\n"
                         "                .LegendString = \"A*B\"\r\n"));
    const std::string extended = Generate(*doc, kActiveXExtended, kDevVb6ActiveX);
    EXPECT_FALSE(Contains(extended, ".BackColor = White"));
    EXPECT_FALSE(Contains(extended, ".Style ="));
    // No legend for -1 and 0.
    for (int align : {-1, 0}) {
        g.nLegendAlign = align;
        EXPECT_FALSE(Contains(Generate(*doc, kActiveXExtended, kDevVb6ActiveX), "AddLegend"));
    }
}

// A caption loses its blanks at both ends; an empty one is not added.
TEST(ActiveXSourceTest, Caption) {
    auto doc = NewChart();
    doc->Region(1).caption.sText.Set("  Title  ");
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX),
                         "                .SetProperties \"Title\", Default, Default, 10, TRUE\r\n"));
    doc->Region(1).caption.sText.Set("   ");
    EXPECT_FALSE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX), "AddCaption"));
}

TEST(ActiveXSourceTest, MultiColorBarsAreTransparentEverywhere) {
    auto doc = OneSeries(1);
    doc->Region(1).Series(1).nColor = -16776961;
    doc->Region(1).Series(1).nMultiColor = 1;
    for (int code : kActiveXSystems) {
        const std::string compact = Generate(*doc, kActiveXCompact, code);
        const std::string extended = Generate(*doc, kActiveXExtended, code);
        const std::string lucent(code == kDevXailer ? ".F." : code == kDevAsp ? "0" : "FALSE");
        const std::string transparent = code == kDevVbNetActiveX ? "Kelvra.KVR_Colors.Transparent"
                                        : code == kDevAsp        ? "-2"
                                                                 : "Transparent";
        EXPECT_TRUE(Contains(compact, ", " + lucent + ", " + transparent + ", " + lucent + ", 1, ")) << code << compact;
        EXPECT_TRUE(Contains(extended, std::string(code == kDevXailer ? ":Color := " : ".Color = ") + transparent + "\r\n"))
            << code;
    }
}

TEST(ActiveXSourceTest, BarSeriesWithDataFile) {
    auto doc = OneSeries(3);
    SeriesRecord& s = doc->Region(1).Series(1);
    s.nStyle = 6;
    s.nIsHorizontal = 1;
    s.nSecondAxis = 1;
    s.nPointsPerColumn = 3;
    s.nDataSource = 2;
    s.sDataFile.Set("c:\\data\\sales.csv");
    s.sDataLines.Set("2,20");
    s.sDataFields.Set("3");
    s.sDataSeparator.Set(";");
    EXPECT_EQ(Block(Generate(*doc, kActiveXExtended, kDevXailer), "//************** Add Series", "END WITH //Region"),
              "         //************** Add Series 1 to region 1 ******************************* \r\n"
              "         :AddBarSeries()\r\n"
              "         WITH object :BarSeries(1)\r\n"
              "            :SeriesType := KVR_BARSTACKED\r\n"
              "            :SeriesStyle := KVR_BAR_3D\r\n"
              "            :Lucent := .F.\r\n"
              "            :Color := Default\r\n"
              "            :Horizontal := .T.\r\n"
              "            :WhichDataAxis := 2\r\n"
              "            :ValueLabelOn := KVR_VLABEL_NONE\r\n"
              "            :PointsPerColumn := 3\r\n"
              "            :HatchMode := KVR_HATCHBRUSH_OFF\r\n"
              "            //****** Set data values ******\r\n"
              "            :SetDataFile (\"c:\\data\\sales.csv\",\"2,20\",\"3\",\";\")\r\n"
              "         END WITH //BarSeries(1)\r\n");
}

TEST(ActiveXSourceTest, LineVolumeAndHighLowSeries) {
    auto doc = OneSeries(21);
    RegionRecord& r = doc->Region(1);
    r.nSeriesCount = 3;
    SeriesRecord& line = r.Series(1);
    line.nStyle = 21;
    line.nSeriesSymbol = 4;
    line.sPointsPerColumn.Set(" 2\r\n3 ");
    SeriesRecord& vol = r.Series(2);
    vol = line;
    vol.nType = 31;
    vol.nColor = -8355712;
    vol.nDataSource = 2;
    vol.sDataFile.Set("v.csv");
    vol.sPointsPerColumn.Set("");
    SeriesRecord& hl = r.Series(3);
    hl = line;
    hl.nType = 41;
    hl.nStyle = 1;
    hl.nSecondAxis = 1;
    EXPECT_EQ(Block(Generate(*doc, kActiveXCompact, kDevVb6ActiveX), "'************** Add Series", "End With 'Region"),
              "            '************** Add Series 1 to region 1 ******************************* \r\n"
              "            .AddLineSeries\r\n"
              "            With .LineSeries(1)\r\n"
              "                .SetProperties KVR_LINE, KVR_LINE_FLAT, 0, FALSE, Default, KVR_SYMBOL_STAR, 1 ,"
              "KVR_VLABEL_NONE, KVR_HATCHBRUSH_OFF\r\n"
              "                .PointsPerColumnString = \"2*3\"\r\n"
              "                '****** Set data values ******\r\n"
              "                .DataString = \"1*2\"\r\n"
              "            End With 'LineSeries(1)\r\n"
              "            '************** Add Series 2 to region 1 ******************************* \r\n"
              "            .AddVolumeBarSeries\r\n"
              "            With .VolumeBarSeries\r\n"
              "                .SetProperties KVR_VOLUMEBAR, 1, Gray,0,0\r\n"
              "                '****** Set data values ******\r\n"
              "                .SetDataFile       \"v.csv\",\"\",\"\",\"\"\r\n"
              "            End With 'VolumeBarSeries\r\n"
              "            '************** Add Series 3 to region 1 ******************************* \r\n"
              "            .AddHighLowSeries\r\n"
              "            With .HighLowSeries\r\n"
              "                .SetProperties KVR_OHLC, 2,0,0,0\r\n"
              "                .PointsPerColumnString = \"2*3\"\r\n"
              "                '****** Set data values ******\r\n"
              "                .DataString = \"1*2\"\r\n"
              "            End With 'HighLowSeries\r\n");
    const std::string extended = Generate(*doc, kActiveXExtended, kDevVbNetActiveX);
    EXPECT_TRUE(Contains(extended, "                .Color = Kelvra.KVR_Colors.Gray\r\n"
                                   "                .WhichDataAxis = 1\r\n"
                                   "                '****** Set data values ******\r\n"));
    EXPECT_TRUE(Contains(extended, "                .SeriesStyle = Kelvra.HighLowSeriesStyle.KVR_OHLC\r\n"
                                   "                .WhichDataAxis = 2\r\n"
                                   "                .PointsPerColumnString = \"2*3\"\r\n"));
}

TEST(ActiveXSourceTest, GridlessSeries) {
    auto doc = OneSeries(51);
    SeriesRecord& s = doc->Region(1).Series(1);
    s.nStyle = 55;
    s.nPieAlignment = 2;
    s.nStartAngle = 45;
    s.sColors.Set("0*-65536");  // every colour is written, the default one too
    struct Case {
        int code;
        int32_t explode;
        std::string explodeText;
    };
    const Case cases[] = {
        {kDevVb6ActiveX, 0, "KVR_EXPLODE_NONE"},
        {kDevXailer, -1, "KVR_EXPLODE_SMALLEST"},
        {kDevVbNetActiveX, -2, "Kelvra.ExplodeMode.KVR_EXPLODE_BIGGEST"},
        {kDevVb6ActiveX, 3, "3"},
        {kDevAsp, 0, " 0"},
        {kDevAsp, -2, "-2"},
    };
    for (const Case& c : cases) {
        s.nExplodemode = c.explode;
        const std::string text = Generate(*doc, kActiveXExtended, c.code);
        const std::string assign = c.code == kDevXailer ? ":Explodemode := " : ".Explodemode = ";
        EXPECT_TRUE(Contains(text, assign + c.explodeText + "\r\n")) << c.code << " " << c.explode;
    }
    s.nExplodemode = 0;
    EXPECT_EQ(Block(Generate(*doc, kActiveXCompact, kDevXailer), "//************** Add Series", "END WITH //Region"),
              "         //************** Add Series 1 to region 1 ******************************* \r\n"
              "         :AddGridlessSeries()\r\n"
              "         WITH object :GridLessSeries\r\n"
              "            :SetProperties (KVR_DONUT_FLAT, KVR_HALF_TOP, KVR_EXPLODE_NONE, .F., KVR_VLABEL_NONE, "
              "KVR_HATCHBRUSH_OFF, 45)\r\n"
              "            //****** Set color values ******\r\n"
              "            :SetColorValue( 1, Default)\r\n"
              "            :SetColorValue( 2, Red)\r\n"
              "            //****** Set data values ******\r\n"
              "            :DataString := \"1*2\"\r\n"
              "         END WITH //GridLessSeries \r\n");
    // Without colours only the comment.
    s.sColors.Set("");
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX),
                         "'****** Set color values ******\r\n                '****** Set data values ******\r\n"));
}

// The constant tables name no pie alignment 0 (a full pie, never chosen): an assignment
// gets the number, as an empty value or VB .NET's qualifier alone would not compile, and
// so does a SetProperties list in VB6 and VB .NET, which leave out only optional
// arguments; Xailer keeps the empty place, which means the same default.
TEST(ActiveXSourceTest, UnnamedValuesAreWrittenAsNumbers) {
    auto doc = OneSeries(51);
    doc->Region(1).Series(1).nStyle = 55;
    doc->Region(1).Series(1).nPieAlignment = 0;
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXExtended, kDevVb6ActiveX), ".Alignment = 0\r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXExtended, kDevXailer), ":Alignment := 0\r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXExtended, kDevVbNetActiveX), ".Alignment = 0\r\n"));
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX), ".SetProperties KVR_DONUT_FLAT, 0, "));
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevXailer), ":SetProperties (KVR_DONUT_FLAT, , "));
    const std::string vbNet = Generate(*doc, kActiveXCompact, kDevVbNetActiveX);
    EXPECT_TRUE(Contains(vbNet, "KVR_DONUT_FLAT, 0, ")) << vbNet;
}

TEST(ActiveXSourceTest, XYSeries) {
    auto doc = OneSeries(70);
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 2;
    r.xAxis2.nAlignment = 11;
    r.yAxis2.nAlignment = 10;
    SeriesRecord& s = r.Series(1);
    s.nStyle = 71;  // symbols only: no line style
    s.nLineStyle = 2;
    s.nSeriesSymbol = 1;
    s.nXYAxisPair = 1;
    s.sValues.Set(std::string(81, '7'));
    s.nDataSource2 = 2;
    s.sDataFile2.Set("y.csv");
    s.sDataLines2.Set("1,3");
    s.sDataFields2.Set("2");
    s.sDataSeparator2.Set(",");
    EXPECT_EQ(Block(Generate(*doc, kActiveXExtended, kDevVb6ActiveX), "'************** Add Series", "End With 'Region"),
              "            '************** Add Series 1 to region 1 ******************************* \r\n"
              "            .AddXYSeries\r\n"
              "            With .XYSeries(1)\r\n"
              "                .Color = Default\r\n"
              "                .SeriesStyle = KVR_XY_SYMBOL\r\n"
              "                .SymbolStyle = KVR_SYMBOL_ROUND\r\n"
              "                .WhichXAxis = KVR_XAXISBOTTOM\r\n"
              "                .WhichYAxis = KVR_YAXISLEFT\r\n"
              "                .ValueLabelOn = KVR_VLABEL_NONE\r\n"
              "                '****** Set data values for X-axis******\r\n"
              "                .DataXString = \"" + std::string(80, '7') + "\" _\r\n"
              "                             + \"7\"\r\n"
              "                '****** Set data values for Y-axis******\r\n"
              "                .SetDataYFile \"y.csv\",\"1,3\",\"2\",\",\"\r\n"
              "            End With 'XYSeries(1)\r\n");
    // The second pair; the line style is back.
    s.nStyle = 70;
    s.nXYAxisPair = 2;
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX),
                         ".SetProperties Default, KVR_XY_LINE, KVR_LSTYLE_SPLINE, KVR_SYMBOL_ROUND, KVR_XAXISTOP, "
                         "KVR_YAXISRIGHT, KVR_VLABEL_NONE\r\n"));
    s.nStyle = 71;
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVb6ActiveX),
                         ".SetProperties Default, KVR_XY_SYMBOL, 0, KVR_SYMBOL_ROUND,"));
}

// Bar, line and XY series are numbered apart, per region; unused slots write nothing and
// unknown types only their comment.
TEST(ActiveXSourceTest, SeriesNumbering) {
    auto doc = NewChart();
    for (int region : {1, 2}) {
        RegionRecord& r = doc->Region(region);
        r.nUsed = 1;
        r.nLabelAxisOn = 0;
        r.nSeriesCount = 7;
        const int types[] = {1, 21, 99, 2, 0, 70, 22};
        for (int slot = 1; slot <= 7; ++slot) {
            SeriesRecord& s = r.Series(slot);
            s.nType = types[slot - 1];
            s.nUsed = s.nType != 0;
        }
        r.Series(8).nUsed = 1;  // beyond the count
        r.Series(8).nType = 1;
    }
    const std::string text = Generate(*doc, kActiveXExtended, kDevVb6ActiveX);
    const std::string region2 = Block(text, "'************** Add Region 2", "End With 'Region(2)");
    std::vector<std::string> opened;
    for (const std::string& l : SplitLines(region2))
        if (Contains(l, "Add Series") || Contains(l, "    With .")) opened.push_back(l.substr(l.find_first_not_of(' ')));
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "With .Region(2)",
                          "'************** Add Series 1 to region 2 ******************************* ",
                          "With .BarSeries(1)",
                          "'************** Add Series 2 to region 2 ******************************* ",
                          "With .LineSeries(1)",
                          "'************** Add Series 3 to region 2 ******************************* ",
                          "'************** Add Series 4 to region 2 ******************************* ",
                          "With .BarSeries(2)",
                          "'************** Add Series 6 to region 2 ******************************* ",
                          "With .XYSeries(1)",
                          "'************** Add Series 7 to region 2 ******************************* ",
                          "With .LineSeries(2)",
                      }));
}

// VB .NET fetches each object into a variable of its kind, declared once; every kind is
// numbered on its own.
TEST(ActiveXSourceTest, CustomObjectsInVbNet) {
    auto doc = NewChart();
    doc->Region(1).nUsed = 0;
    const int types[] = {2, 3, 2, 8, 0};
    for (int n = 1; n <= 5; ++n) {
        CustomObjectRecord& o = doc->Object(n);
        o.nNumber = n;
        o.nType = types[n - 1];
        o.nLeft = n;
    }
    doc->Object(2).nStyle = 1;
    doc->Object(5).nNumber = 0;
    doc->Object(6).nType = 3;  // a free slot
    const std::string text = Generate(*doc, kActiveXCompact, kDevVbNetActiveX);
    EXPECT_EQ(text.substr(0, text.find(" \r\n")), "Sub DoTheChart()\r\n"
                                                  "    Dim nRetval AS LONG\r\n"
                                                  "    Dim oRegion AS Kelvra.clRegion\r\n"
                                                  "    Dim oCOBox AS Kelvra.clCOBox\r\n"
                                                  "    Dim oCOCircle AS Kelvra.clCOCircle\r\n");
    EXPECT_EQ(Block(text, "'************** Add CustomObjects", "nRetVal"),
              "        '************** Add CustomObjects ******************************* \r\n"
              "        .AddCustomObjectBox\r\n"
              "        oCOBox = .get_CustomObjectBox(1)\r\n"
              "        With oCOBox\r\n"
              "            .SetProperties (1, 0, 0, 0, Kelvra.COBoxStyle.KVR_BOX_NONE, Kelvra.KVR_Colors.Default, "
              "Kelvra.KVR_Colors.Default, 0)\r\n"
              "        End With 'CustomObjectBox # 1\r\n"
              "        .AddCustomObjectCircle\r\n"
              "        oCOCircle = .get_CustomObjectCircle(1)\r\n"
              "        With oCOCircle\r\n"
              "            .SetProperties (2, 0, 0, Kelvra.COCircleStyle.KVR_CIRCLE_FLAT, Kelvra.KVR_Colors.Default, Kelvra.KVR_Colors.Default, 0)\r\n"
              "        End With 'CustomObjectCircle # 1\r\n"
              "        .AddCustomObjectBox\r\n"
              "        oCOBox = .get_CustomObjectBox(2)\r\n"
              "        With oCOBox\r\n"
              "            .SetProperties (3, 0, 0, 0, Kelvra.COBoxStyle.KVR_BOX_NONE, Kelvra.KVR_Colors.Default, "
              "Kelvra.KVR_Colors.Default, 0)\r\n"
              "        End With 'CustomObjectBox # 2\r\n");
    // The other systems name the objects by their number.
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevXailer),
                         "      :AddCustomObjectBox()\r\n      WITH object :CustomObjectBox(2)\r\n"));
}

// A line of two points sets its ends; any other number of points goes in point lists.
TEST(ActiveXSourceTest, LineObjects) {
    auto doc = NewChart();
    doc->Region(1).nUsed = 0;
    CustomObjectRecord& o = doc->Object(1);
    o.nNumber = 1;
    o.nType = 4;
    o.nStyle = 21;
    o.nLineColor = -65536;
    o.nPenSize = 2;
    o.nEndCap = 4;
    SetObjectPoints(*doc, 1, {10, 30}, {20, 40});
    EXPECT_EQ(Block(Generate(*doc, kActiveXExtended, kDevVb6ActiveX), ".AddCustomObjectLine", "nRetVal"),
              "        .AddCustomObjectLine\r\n"
              "        With .CustomObjectLine(1)\r\n"
              "            .Style = KVR_FLAT_LINE\r\n"
              "            .LineColor = Red\r\n"
              "            .AsSpline = FALSE\r\n"
              "            .LineWidth = 2\r\n"
              "            .StartCap = KVR_ANCHOR_NONE\r\n"
              "            .EndCap = KVR_ANCHOR_ARROW_OPEN\r\n"
              "            .XStart = 10\r\n"
              "            .YStart = 20\r\n"
              "            .XEnd = 30\r\n"
              "            .YEnd = 40\r\n"
              "        End With 'CustomObjectLine # 1\r\n");
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXCompact, kDevVbNetActiveX),
                         "            .SetProperties (10, 20, 30, 40, Kelvra.COLineStyle.KVR_FLAT_LINE, "
                         "Kelvra.KVR_Colors.Red, FALSE, 2, Kelvra.COAnchor.KVR_ANCHOR_NONE, "
                         "Kelvra.COAnchor.KVR_ANCHOR_ARROW_OPEN)\r\n        End With"));
    // More points than two; a stated count beyond the lists is not trusted.
    SetObjectPoints(*doc, 1, {1, 2, 3}, {4, 5, 6});
    o.nPointCount = 9;
    EXPECT_EQ(Block(Generate(*doc, kActiveXCompact, kDevAsp), ".AddCustomObjectLine", ".Draw"),
              "        .AddCustomObjectLine\r\n"
              "        With .CustomObjectLine(1)\r\n"
              "            .SetProperties 0,0,0,0, 21, -65536, 0, 2,  0,  4\r\n"
              "            '****** Set XPoints ******\r\n"
              "            .PointXString = \"1*2*3\"\r\n"
              "            '****** Set YPoints ******\r\n"
              "            .PointYString = \"4*5*6\"\r\n"
              "        End With 'CustomObjectLine # 1\r\n");
    // Without points the lists are empty.
    o.nPointCount = 0;
    EXPECT_TRUE(Contains(Generate(*doc, kActiveXExtended, kDevVb6ActiveX),
                         "            .PointXString = \"\"\r\n            '****** Set YPoints ******\r\n"
                         "            .PointYString = \"\"\r\n"));
}

TEST(ActiveXSourceTest, TextImageSymbolAndPolygonObjects) {
    auto doc = NewChart();
    doc->Region(1).nUsed = 0;
    const int types[] = {1, 5, 6, 7};
    for (int n = 1; n <= 4; ++n) {
        CustomObjectRecord& o = doc->Object(n);
        o.nNumber = n;
        o.nType = types[n - 1];
        o.nLeft = 10 * n;
        o.nTop = 5;
        o.nWidth = 50;
        o.nHeight = 30;
    }
    doc->Object(1).nFontSize = 8;
    doc->Object(1).nBold = 1;
    doc->Object(1).nTextAlign = 2;
    doc->Object(1).nLineAlign = 1;
    SetObjectText(*doc, 1, " Note ");  // as stored
    SetObjectText(*doc, 2, std::string(77, 'p') + ".png");
    doc->Object(3).nStyle = 2;
    doc->Object(3).nBackColor = -65536;
    doc->Object(4).nLineType = 1;
    doc->Object(4).nTransparency = 200;
    SetObjectPoints(*doc, 4, {1, 2}, {3, 4});
    EXPECT_EQ(Block(Generate(*doc, kActiveXCompact, kDevVb6ActiveX), "'************** Add CustomObjects", "nRetVal"),
              "        '************** Add CustomObjects ******************************* \r\n"
              "        .AddCustomObjectText\r\n"
              "        With .CustomObjectText(1)\r\n"
              "            .SetProperties \" Note \", 10, 5, 50, 30, KVR_BOX_NONE, Default, Default, 0, KVR_LINE_UPWARD, "
              "Default, KVR_TEXTRIGHT, TRUE, 8\r\n"
              "        End With 'CustomObjectText # 1\r\n"
              "        .AddCustomObjectImage\r\n"
              "        With .CustomObjectImage(1)\r\n"
              "            .SetProperties \"" + std::string(77, 'p') + ".pn\" _\r\n" +
                  std::string(23, ' ') + "+ \"g\", 20, 5, 50, 30\r\n"
              "        End With 'CustomObjectImage # 1\r\n"
              "        .AddCustomObjectSymbol\r\n"
              "        With .CustomObjectSymbol(1)\r\n"
              "            .SetProperties 30, 5, KVR_SYMBOL_DIAMOND, Red\r\n"
              "        End With 'CustomObjectSymbol # 1\r\n"
              "        .AddCustomObjectPolygon\r\n"
              "        With .CustomObjectPolygon(1)\r\n"
              "            .SetProperties Default, Default, TRUE, 200\r\n"
              "            '****** Set XPoints ******\r\n"
              "            .PointXString = \"1*2\"\r\n"
              "            '****** Set YPoints ******\r\n"
              "            .PointYString = \"3*4\"\r\n"
              "        End With 'CustomObjectPolygon # 1\r\n");
    const std::string extended = Generate(*doc, kActiveXExtended, kDevXailer);
    EXPECT_TRUE(Contains(extended, "         :Text := \" Note \"\r\n         :Left := 10\r\n"));
    EXPECT_TRUE(Contains(extended, "         :TextAlignment := KVR_TEXTRIGHT\r\n"
                                   "         :FontBold := .T.\r\n"
                                   "         :FontSize := 8\r\n"));
    EXPECT_TRUE(Contains(extended, "         :XCenter := 30\r\n"
                                   "         :YCenter := 5\r\n"
                                   "         :BGColor := Red\r\n"
                                   "         :Style := KVR_SYMBOL_DIAMOND\r\n"));
}

// The control takes the values of SetProperties by position, so an empty first value
// (an empty text, or a value without a constant name) keeps its place: left out where
// the system allows it (Xailer, VBScript), else as the empty literal or the number
// (VB6 and VB .NET leave out only optional arguments).
TEST(ActiveXSourceTest, EmptyFirstValueKeepsItsPlace) {
    // An image object with no path, as read from its chart file.
    ChartDocument image;
    ASSERT_TRUE(LoadChartText(image, "010011|010055|010105|010117|0101280|0101315", "img.kvr"));
    EXPECT_TRUE(Contains(Generate(image, kActiveXCompact, kDevVb6ActiveX),
                         "\r\n        With .CustomObjectImage(1)\r\n            .SetProperties \"\", 5, 7, 80, 15\r\n"));
    EXPECT_TRUE(Contains(Generate(image, kActiveXCompact, kDevAsp),
                         "\r\n        With .CustomObjectImage(1)\r\n            .SetProperties , 5, 7, 80, 15\r\n"));
    EXPECT_TRUE(Contains(Generate(image, kActiveXCompact, kDevXailer), "      :SetProperties (, 5, 7, 80, 15)\r\n"));

    struct Case {
        const char* what;
        void (*change)(ChartDocument&);
        const char* line;
    } cases[] = {
        {"gridless style and alignment without a name",
         [](ChartDocument& d) {
             RegionRecord& r = d.Region(1);
             r.nAxisKind = 0;
             r.nSeriesCount = 1;
             r.Series(1).nUsed = 1;
             r.Series(1).nType = 51;
             r.Series(1).nStyle = 99;
         },
         "                .SetProperties 99, 0, KVR_EXPLODE_NONE, FALSE, KVR_VLABEL_NONE, KVR_HATCHBRUSH_OFF, 0\r\n"},
        {"data-axis alignment without a name", [](ChartDocument& d) { d.Region(1).dataAxis.nAlignment = 0; },
         "                .SetProperties 0, 0, 100, 11, 8, Default, Default, KVR_LINESTYLESOLID, 0, \"\", \"\", \"\", "
         "KVR_TEXTCENTER\r\n"},
        {"legend alignment without a name", [](ChartDocument& d) { d.Region(1).legend.nLegendAlign = 10; },
         "                .SetProperties 10, White, KVR_LEGENDRECT, Default, 8, FALSE\r\n"},
        {"text object without text",
         [](ChartDocument& d) {
             d.Object(1).nNumber = 1;
             d.Object(1).nType = 1;
             SetObjectText(d, 1, "");
         },
         "            .SetProperties \"\", 0, 0, 0, 0, KVR_BOX_NONE, Default, Default, 0, KVR_LINE_HORIZONTAL, Default, "
         "KVR_TEXTCENTER, FALSE, 0\r\n"},
    };
    for (const Case& c : cases) {
        auto doc = NewChart();
        doc->Region(1).nAxisKind = 1;
        doc->Region(1).legend.nLegendBackColor = -1;
        c.change(*doc);
        const std::string text = Generate(*doc, kActiveXCompact, kDevVb6ActiveX);
        EXPECT_TRUE(Contains(text, c.line)) << c.what << "\n" << text;
    }
}

TEST(ActiveXSourceTest, AspClassIdentifier) {
    auto doc = AxisChart();
    const std::string tag = "    ' <OBJECT ID=\"KelvraX1\" WIDTH=100% HEIGHT=100% CLASSID=\"CLSID:";
    EXPECT_EQ(SplitLines(Generate(*doc, kActiveXCompact, kDevAsp, "{0002DF01-0000-0000-C000-000000000046}"))[0],
              tag + "0002DF01-0000-0000-C000-000000000046\"></OBJECT>");
    // Not registered: the empty identifier.
    EXPECT_EQ(SplitLines(Generate(*doc, kActiveXCompact, kDevAsp))[0],
              tag + "00000000-0000-0000-0000-000000000000\"></OBJECT>");
}

// The delivery puts exactly the generated text on the clipboard; here nothing registers
// the control, so an ASP page names the empty identifier.
TEST(ActiveXSourceTest, Delivery) {
    FakeClipboard clipboard;
    FakeMessageBoxes boxes;
    ScopedClipboard useClipboard{clipboard};
    ScopedMessages useBoxes{boxes};
    auto doc = SourceChart();
    EXPECT_EQ(DeliverActiveXSource(*doc, kActiveXExtended, kDevXailer, SourceContext{}), 0);
    EXPECT_EQ(clipboard.text, Generate(*doc, kActiveXExtended, kDevXailer));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSourceCopied);
#ifndef _WIN32
    EXPECT_EQ(DeliverActiveXSource(*doc, kActiveXCompact, kDevAsp, SourceContext{}), 0);
    EXPECT_TRUE(Contains(clipboard.text, "CLSID:00000000-0000-0000-0000-000000000000\""));
#endif
}

}  // namespace
