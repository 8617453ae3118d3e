#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "datastring.h"
#include "doc_fixture.h"
#include "temp_dir.h"

using namespace kvr;

namespace {

std::unique_ptr<ChartDocument> Read(const std::string& text) {
    auto doc = OpenState();
    ReadDataStringText(*doc, text);
    return doc;
}

}  // namespace

TEST(ReadDataString, NothingToReadLeavesTheCallersState) {
    TempDir dir;
    const std::string reset = WriteDataString(*OpenState(), "");
    for (const std::string& text : {std::string(), std::string("00003999"), std::string("\r\n")}) {
        auto doc = Read(text);
        EXPECT_EQ(WriteDataString(*doc, ""), reset) << text;
    }
    auto doc = OpenState();
    ReadDataString(*doc, dir.Path("missing.kvr"));
    EXPECT_EQ(WriteDataString(*doc, ""), reset);
}

// Some "|" in a file of another kind is no chart: without an item of a five-digit code
// the document keeps the caller's state (it used to become a chart of size 0 x 0).
TEST(ReadDataString, TextWithoutAnyItemCodeHoldsNoChart) {
    const std::string reset = WriteDataString(*OpenState(), "");
    for (const std::string& text : {std::string("|"), std::string("||\r\n|"), std::string("a|b"),
                                    std::string("name|age\n1234|x"), std::string("\x89PNG|\x1a\n")}) {
        auto doc = OpenState();
        EXPECT_FALSE(ReadDataStringText(*doc, text)) << text;
        EXPECT_FALSE(HoldsChartText(text)) << text;
        EXPECT_EQ(WriteDataString(*doc, ""), reset) << text;
    }
    // One item with a code is enough, wherever it stands; old codes with a blank count.
    for (const std::string& text : {std::string("junk|00003300"), std::string("0000 3300|x"), std::string("|01001 1")}) {
        auto doc = OpenState();
        EXPECT_TRUE(ReadDataStringText(*doc, text)) << text;
        EXPECT_TRUE(HoldsChartText(text)) << text;
    }
}

TEST(ReadDataString, ItemsAndNumbers) {
    auto doc = Read("00001 600|00009412|00003999999999999|00004-3000000000|000082.6|10001 1|10020-.25|10021 1E+3x");
    EXPECT_EQ(doc->control.nHelpingGridSize, 600);  // old form with a blank in the code
    EXPECT_EQ(doc->control.nWidth, INT32_MAX);      // saturated
    EXPECT_EQ(doc->control.nHeight, INT32_MIN);
    EXPECT_EQ(doc->control.nBackColor, 3);  // rounded
    EXPECT_EQ(doc->Region(1).dataAxis.nMinValue, -0.25);
    EXPECT_EQ(doc->Region(1).dataAxis.nMaxValue, 1000);
}

// Lower-case "&o" and "&q" are no octal prefixes; such a value reads as no number.
TEST(ReadDataString, OctalPrefixesAreUpperCaseOnly) {
    for (const char* text : {"00003&o1130|00009412", "00003&q1130|00009412"}) {
        auto doc = Read(text);
        EXPECT_EQ(doc->control.nWidth, 0) << text;
        EXPECT_EQ(WriteDataString(*doc, "").rfind("00003", 0), std::string::npos) << text;
    }
    EXPECT_EQ(Read("00003&O1130|00009412")->control.nWidth, 600);
    EXPECT_EQ(Read("00003&Q1130|00009412")->control.nWidth, 600);
}

// Double fields take a radix number at its plain value: neither as a 32-bit two's
// complement nor stopped at 64 bits. Integer fields keep BASIC's reading.
TEST(ReadDataString, RadixNumbersInDoubleFields) {
    struct Case {
        const char* value;
        double expected;
        const char* written;
    } cases[] = {
        {"&H10000000000000000000", 7.5557863725914323e22, "7.55578637259143E+22"},
        {"&HFFFFFFFF", 4294967295.0, "4294967295"},
        {"&B11", 3, "3"},
        {"&O777", 511, "511"},
    };
    for (const Case& c : cases) {
        auto doc = Read(std::string("00009412|100011|100111|10020") + c.value);
        const RegionRecord& r = doc->Region(1);
        EXPECT_EQ(r.dataAxis.nMinValue, c.expected) << c.value;
        EXPECT_NE(WriteDataString(*doc, "").find(std::string("|10020") + c.written + "|"), std::string::npos)
            << c.value;
        // The object's double is read the same way.
        doc = Read(std::string("00009412|01001 1|010052|01021") + c.value);
        EXPECT_EQ(doc->Object(1).nReserved20, c.expected) << c.value;
    }
    auto doc = Read("00009412|00008&HFFFFFFFF|100011|10022&HFFFFFFFF");
    EXPECT_EQ(doc->control.nBackColor, -1);
    EXPECT_EQ(doc->Region(1).dataAxis.nTickCount, -1);
}

// The unequal-columns fix-up of old files looks at the list as the writer does, NULs
// removed, so a NUL in front does not hide it.
TEST(ReadDataString, OldPointsPerColumnListBehindANul) {
    auto doc = Read(std::string("00009110|10001 1|11001 1|11052") + '\0' + "5");
    const SeriesRecord& s = doc->Region(1).Series(1);
    EXPECT_EQ(s.nUnequalColumns, 2);
    const std::string written = WriteDataString(*doc, "");
    EXPECT_NE(written.find("|110262|"), std::string::npos) << written;
    EXPECT_NE(written.find("|110525"), std::string::npos) << written;
}

TEST(ReadDataString, RegionsNotMentionedGetDefaultsMentionedOnesZero) {
    auto doc = Read("00009412|20001 1|20181Second");
    EXPECT_EQ(doc->Region(1).nUsed, 0);
    EXPECT_EQ(doc->Region(1).nLeft, 5);
    EXPECT_EQ(doc->Region(1).dataAxis.nMaxValue, 100);
    const RegionRecord& r2 = doc->Region(2);
    EXPECT_EQ(r2.nUsed, 1);
    EXPECT_EQ(r2.nLeft, 0);
    EXPECT_EQ(r2.dataAxis.nMaxValue, 0);
    EXPECT_EQ(r2.legend.nLegendAlign, 0);
    EXPECT_EQ(r2.caption.sText.View(), "Second");
    EXPECT_EQ(doc->control.nWidth, 0);
    EXPECT_EQ(doc->control.sFontName.View(), "Tahoma");  // font fallback
}

TEST(ReadDataString, TextsAndLists) {
    auto doc = Read("00009412|00011  |10001 1|10182North*South|10187Q1*Q2*|11001 1|11053 1; 2 ;3*4;|"
                    "11051-1*-2|11055  data.csv|10181" + std::string(150, 'c'));
    const RegionRecord& r = doc->Region(1);
    EXPECT_EQ(doc->control.sFontName.View(), "Tahoma");
    EXPECT_EQ(r.legend.sLegendText.View(), "North\r\nSouth");
    EXPECT_EQ(r.labelAxis.sLabels.View(), "Q1\r\nQ2\r\n");
    EXPECT_EQ(r.caption.sText.View().size(), 99u);
    EXPECT_EQ(r.Series(1).sValues.Value(), "1*2*3*4");
    EXPECT_EQ(r.Series(1).sColors.Value(), "-1*-2");
    EXPECT_EQ(r.Series(1).sDataFile.Raw().substr(0, 9), " data.csv");  // fixed width keeps the blank
}

TEST(ReadDataString, ListHeldToCapacityAfterLineBreaks) {
    // 499 characters of stars grow to 998 characters of line breaks; the field holds 499.
    auto doc = Read("00009412|10001 1|10182" + std::string(499, '*'));
    EXPECT_EQ(doc->Region(1).legend.sLegendText.View().size(), 499u);
}

TEST(ReadDataString, FixUps) {
    struct Case {
        const char* text;
        int (*get)(const ChartDocument&);
        int expected;
    } cases[] = {
        // Always: old style and symbol numbers.
        {"00009412|10001 1|11004 72", [](const ChartDocument& d) { return d.Region(1).Series(1).nStyle; }, 70},
        {"00009412|10001 1|11004 74", [](const ChartDocument& d) { return d.Region(1).Series(1).nStyle; }, 73},
        {"00009412|10001 1|11014 1", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesSymbol; }, 7},
        {"00009412|10001 1|11014 11", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesSymbol; }, 17},
        // Up to 220: decimals become 2.
        {"00009220|10001 1|10027 1", [](const ChartDocument& d) { return d.Region(1).dataAxis.nDecimalDigits; }, 2},
        {"00009220|10001 1|10108 3", [](const ChartDocument& d) { return d.Region(1).yAxis2.nDecimalDigits; }, 2},
        {"00009221|10001 1|10027 1", [](const ChartDocument& d) { return d.Region(1).dataAxis.nDecimalDigits; }, 1},
        // Up to 110: the legend needed its switch.
        {"00009110|10001 1|100630", [](const ChartDocument& d) { return d.Region(1).legend.nLegendAlign; }, -1},
        {"00009110|10001 1|100411|100630", [](const ChartDocument& d) { return d.Region(1).legend.nLegendAlign; }, 0},
        {"00009412|10001 1|100630", [](const ChartDocument& d) { return d.Region(1).legend.nLegendAlign; }, 0},
        // Up to 110: series kinds from types, unequal columns from the list.
        {"00009110|10001 1|11002 3", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesKind; }, 11},
        {"00009110|10001 1|11002 70", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesKind; }, 21},
        {"00009110|10001 1|11021 5|11002 99", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesKind; }, 5},
        {"00009412|10001 1|11002 3", [](const ChartDocument& d) { return d.Region(1).Series(1).nSeriesKind; }, 0},
        {"00009110|10001 1|110522*3", [](const ChartDocument& d) { return d.Region(1).Series(1).nUnequalColumns; }, 2},
        // Without a version item everything old applies.
        {"10001 1|10027 5", [](const ChartDocument& d) { return d.Region(1).dataAxis.nDecimalDigits; }, 2},
        {"10001 1|10027 5", [](const ChartDocument& d) { return d.control.nDataVersion; }, 0},
    };
    for (const Case& c : cases) {
        auto doc = Read(c.text);
        EXPECT_EQ(c.get(*doc), c.expected) << c.text;
    }
}

TEST(ReadDataString, OldAxisTextsMoveToTheXYAxes) {
    auto doc = Read("00009110|10001 1|10011 2|10184Time|10186Value|20001 1|20184Kept");
    EXPECT_EQ(doc->Region(1).xAxis1.sText.View(), "Time");
    EXPECT_EQ(doc->Region(1).yAxis1.sText.View(), "Value");
    EXPECT_TRUE(doc->Region(1).dataAxis.sText.Empty());
    EXPECT_TRUE(doc->Region(1).dataAxis2.sText.Empty());
    EXPECT_EQ(doc->Region(2).dataAxis.sText.View(), "Kept");
}

TEST(ReadDataString, LegacyDataFileSpecifications) {
    TempDir dir;
    // 4 lines of 3 fields for the separator "#" (";" would not survive the value-list
    // normalising that comes first).
    const std::string csv = dir.Write("values.csv", "a#b#c\r\n1#2#3\r\n4#5#6\r\n7#8#9");
    struct Case {
        std::string list;
        const char* lines;
        const char* fields;
        const char* sep;
    } cases[] = {
        {csv, "1,4", "1", ","},  // with "," the first line has one field
        {csv + "*2", "1,2", "1", ","},
        {csv + "*2,3*1,3*#", "2,3", "1,3", "#"},
        {csv + "*0*2*#", "1,4", "2", "#"},
        {csv + "*2*0*#*1", "4,3", "1,2,3", "#"},
        {csv + "*2*0*0*0", "1,2", "1", ","},
        {csv + "*2,3*0*0*1", "3,3", "1", ","},
        {csv + "*0*0*0*1", "4,1", "1", ","},
    };
    for (const Case& c : cases) {
        auto doc = Read("10001 1|11001 1|11053" + c.list);
        const SeriesRecord& s = doc->Region(1).Series(1);
        EXPECT_EQ(s.nDataSource, 2) << c.list;
        EXPECT_EQ(s.sValues.Value(), "") << c.list;
        EXPECT_EQ(s.sDataFile.Value(), csv) << c.list;
        EXPECT_EQ(s.sDataLines.Value(), c.lines) << c.list;
        EXPECT_EQ(s.sDataFields.Value(), c.fields) << c.list;
        EXPECT_EQ(s.sDataSeparator.Value(), c.sep) << c.list;
    }

    // No such file: the list holds values. The second list feeds the second fields.
    auto doc = Read("10001 1|11001 1|110531*2*3|11054" + csv + "*1,2");
    const SeriesRecord& s = doc->Region(1).Series(1);
    EXPECT_EQ(s.nDataSource, 1);
    EXPECT_EQ(s.nDataCount, 3);
    EXPECT_EQ(s.sValues.Value(), "1*2*3");
    EXPECT_EQ(s.nDataSource2, 2);
    EXPECT_EQ(s.sDataFile2.Value(), csv);
    EXPECT_EQ(s.sDataLines2.Value(), "1,2");

    // A present file in a current-version chart is just a value text.
    doc = Read("00009412|10001 1|11001 1|11053" + csv);
    EXPECT_EQ(doc->Region(1).Series(1).nDataSource, 0);
}

TEST(ReadDataString, ItemsForRegionsTheChartLacksAreIgnored) {
    auto doc = Read("00009412|10001 1|60001 1|70181x|96003 5|x0003 7");
    EXPECT_EQ(doc->control.nWidth, 7);  // a non-digit region digit makes a control item
    EXPECT_EQ(doc->Region(1).nUsed, 1);
}

TEST(ReadDataString, CustomObjects) {
    auto doc = Read("00009412|01005 1|01001 3|01005 1|01010 12|01026Line one\r\nLine two|"
                    "01001 9|01005 4|01022 5|01024 1*2*3|01025 4*5*6|01006 1|01021 2.5|01030255");
    EXPECT_EQ(doc->nObjectCount, 2);
    const CustomObjectRecord& a = doc->Object(1);  // filled in the order read
    EXPECT_EQ(a.nNumber, 3);
    EXPECT_EQ(a.nType, 1);
    EXPECT_EQ(a.nLeft, 12);
    EXPECT_EQ(a.Text(), "Line one\r\nLine two");
    const CustomObjectRecord& b = doc->Object(2);
    EXPECT_EQ(b.nNumber, 9);
    EXPECT_EQ(b.nPointCount, 3);  // held to the points the lists carry
    EXPECT_EQ(b.pXPoints, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(b.pYPoints, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(b.nReserved5, 1);
    EXPECT_EQ(b.nReserved20, 2.5);
    EXPECT_EQ(b.nTextColor, 255);
    EXPECT_EQ(doc->Object(3).nNumber, 0);
}

TEST(ReadDataString, EmptyValuesAndBareCodes) {
    // Empty object texts and bare five-character items are legal and read as empty.
    auto doc = Read("00009412|10001|10181|11053|01001 1|010051|01026|01024|01001 2|01026");
    EXPECT_EQ(doc->Region(1).nUsed, 0);
    EXPECT_EQ(doc->nObjectCount, 2);
    EXPECT_TRUE(doc->Object(1).HasText());
    EXPECT_EQ(doc->Object(1).Text(), "");
    EXPECT_EQ(doc->Object(1).pXPoints, (std::vector<int32_t>{0}));
    EXPECT_TRUE(doc->Object(2).HasText());
}

TEST(ReadDataString, ThirtyObjectsAtMost) {
    std::string text = "00009412";
    for (int n = 1; n <= 32; ++n) text += "|01001" + std::to_string(n) + "|010056";
    auto doc = Read(text);
    EXPECT_EQ(doc->nObjectCount, 30);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(doc->Object(n).nNumber, n);
}

TEST(ReadDataString, LineBreaksBetweenItemsOfAHandEditedFile) {
    auto doc = Read("00009412|\r\n10001 1|\r\n10181Title\r\n|\r\n01001 1|\r\n010051|\r\n01026a\r\nb");
    EXPECT_EQ(doc->Region(1).caption.sText.View(), "Title");
    EXPECT_EQ(doc->nObjectCount, 1);
    EXPECT_EQ(doc->Object(1).nType, 1);
    EXPECT_EQ(doc->Object(1).Text(), "a\r\nb");
}

TEST(HoldsChartText, TellsChartTextsFromOtherFiles) {
    struct Case {
        const char* text;
        bool chart;
    };
    const Case cases[] = {
        {"00003600|00004450", true},
        {"  \r\n00003 500|00009110", true},  // blanks before it and in a value
        {"10001 1|", true},                  // any item may come first
        {"1 0003 9|00003600", true},         // the old form, blanks inside the first code
        {"junk|00003600|00004450", true},    // a first item that is no item at all
        {"", false},
        {"00003600", false},                 // a single item
        {"|", false},
        {"garbage | with a bar", false},
        {"0003|600|", false},                // a code of four digits
        {"\x89PNG\r\n\x1a\n|", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HoldsChartText(c.text), c.chart) << '"' << c.text << '"';
}

// Open over a document that held another chart gives, byte for byte, what it gives on
// a new document; a text without a chart leaves the open state.
TEST(LoadChartText, OpenForgetsTheChartBefore) {
    auto small = NewChart();
    small->Region(1).nSeriesCount = 1;
    small->Region(1).Series(1).nUsed = 1;
    small->Region(1).Series(1).sValues.Set("1*2*3");
    const std::string smallText = WriteDataString(*small, "");
    const std::string openState = WriteDataString(*OpenState(), "");
    const struct {
        std::string text;
        bool chart;
    } cases[] = {{smallText, true}, {WriteDataString(*RichChart(), ""), true}, {"not a chart", false}, {"|", false}};
    for (const auto& c : cases) {
        auto fresh = std::make_unique<ChartDocument>();
        auto used = RichChart();
        EXPECT_EQ(LoadChartText(*fresh, c.text, "a.kvr"), c.chart) << c.text;
        EXPECT_EQ(LoadChartText(*used, c.text, "a.kvr"), c.chart) << c.text;
        EXPECT_EQ(std::memcmp(&used->control, &fresh->control, sizeof used->control), 0) << c.text;
        EXPECT_EQ(std::memcmp(used->Regions().data(), fresh->Regions().data(), used->Regions().size_bytes()), 0)
            << c.text;
        EXPECT_EQ(WriteDataString(*used, ""), WriteDataString(*fresh, "")) << c.text;
        EXPECT_EQ(used->nObjectCount, fresh->nObjectCount) << c.text;
        EXPECT_EQ(used->sFileName, "a.kvr");
        if (!c.chart) {
            EXPECT_EQ(WriteDataString(*used, ""), openState) << c.text;
        }
    }
}
