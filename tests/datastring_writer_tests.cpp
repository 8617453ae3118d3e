#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "datastring.h"
#include "doc_fixture.h"
#include "temp_dir.h"

using namespace kvr;

namespace {

// True when the DataString holds exactly this item.
bool HasItem(const std::string& ds, const std::string& item) {
    return ("|" + ds + "|").find("|" + item + "|") != std::string::npos;
}

bool HasCode(const std::string& ds, const std::string& code) {
    return ("|" + ds).find("|" + code) != std::string::npos;
}

}  // namespace

TEST(WriteDataString, NewChart) {
    auto doc = NewChart();
    EXPECT_EQ(WriteDataString(*doc, ""),
              "00003600|00004450|000051|000061|00009412|00011Tahoma|100011|100035|100045|10005-5|10006-5|"
              "1000910|100101|100181|10063-1|100652");
}

TEST(WriteDataString, ValueForms) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.caption.nBackColor = -16777216;
    r.caption.nTextColor = 255;
    r.grid.nGridBackColor = INT32_MIN;  // no 32-bit negation exists
    doc->control.nBitmapBKColor = -1;
    doc->control.nHelpingGridColor = 255;  // written as stored
    r.nAxisKind = 1;
    r.dataAxis.nMinValue = -0.25;
    r.dataAxis.nMaxValue = 0.5;
    r.nDataAxis2On = 1;
    r.dataAxis2.nMaxValue = 1e20;
    std::memset(r.caption.sText.buf, 0, sizeof r.caption.sText.buf);
    std::memcpy(r.caption.sText.buf, "Sales  ", 7);
    std::string ds = WriteDataString(*doc, "");
    for (const char* item : {"10051-16777216", "10052-255", "10053-2147483648", "00013-1", "00002255",
                             "10020-.25", "10021.5", "100300", "100311E+20", "10181Sales"})
        EXPECT_TRUE(HasItem(ds, item)) << item << " in " << ds;
}

TEST(WriteDataString, VersionIsRaisedTo412) {
    auto doc = NewChart();
    doc->control.nDataVersion = 110;
    EXPECT_TRUE(HasItem(WriteDataString(*doc, ""), "00009412"));
    EXPECT_EQ(doc->control.nDataVersion, 412);
    doc->control.nDataVersion = 500;
    EXPECT_TRUE(HasItem(WriteDataString(*doc, ""), "00009500"));
}

TEST(WriteDataString, ListsAndValueLists) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.legend.nLegendAlign = 1;
    r.legend.sLegendText.Set("North\r\nSouth\r\n");
    r.Series(1).nUsed = 1;
    r.Series(1).sValues.Set("1; 2 ;3\r\n4;");
    std::string ds = WriteDataString(*doc, "");
    EXPECT_TRUE(HasItem(ds, "10182North*South"));
    EXPECT_TRUE(HasItem(ds, "100468"));  // legend font only with a legend
    EXPECT_TRUE(HasItem(ds, "110531*2*3*4"));

    r.legend.nLegendAlign = -1;
    ds = WriteDataString(*doc, "");
    EXPECT_FALSE(HasCode(ds, "10182"));
    EXPECT_FALSE(HasCode(ds, "10046"));
}

// Value lists are normalised straight into the text; the list rules come first and
// a "|" is dropped afterwards, as for every text.
TEST(WriteDataString, ValueListEdgeCases) {
    const std::string full(kvr::SeriesRecord{}.sValues.capacity / 2, '7');
    struct Case {
        std::string raw;
        const char* item;  // nullptr: no item at all
    };
    const Case cases[] = {
        {"", nullptr},
        {"   ", nullptr},
        {";;\r\n", nullptr},
        {"1;2;;3", "110531*2**3"},
        {"1*|", "110531*"},
        {"|", "11053"},
        {"4|5 6", "11053456"},
        {"\r|\n", "11053\r\n"},
        {full + "*" + full, nullptr},  // checked below: the whole text, cut to the capacity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.substr(0, 20));
        auto doc = NewChart();
        doc->Region(1).Series(1).nUsed = 1;
        doc->Region(1).Series(1).sValues.Set(c.raw);
        const std::string ds = WriteDataString(*doc, "");
        if (c.raw.size() > 1000) {
            EXPECT_TRUE(HasItem(ds, "11053" + full + "*" + full.substr(0, full.size() - 1)));
        } else if (c.item) {
            EXPECT_TRUE(HasItem(ds, c.item)) << ds;
        } else {
            EXPECT_FALSE(HasCode(ds, "11053")) << ds;
        }
    }
}

TEST(WriteDataString, ItemsFollowTheAxisKind) {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.labelAxis.nLineStyle = 1;
    r.dataAxis.nLabelAlignment = 2;
    r.nReserved113 = 1;
    r.xAxis2.nLabelAlignment = 1;
    r.xAxis1.sText.Set("written whatever the kind");

    r.nAxisKind = 1;
    std::string ds = WriteDataString(*doc, "");
    // 094 comes between 062 and 063.
    EXPECT_NE(ds.find("100621|100942|10063-1"), std::string::npos) << ds;
    EXPECT_TRUE(HasItem(ds, "100200"));
    EXPECT_TRUE(HasItem(ds, "10021100"));
    for (int q = 68; q <= 115; ++q)
        if (q != 94) {
            EXPECT_FALSE(HasCode(ds, "10" + std::string(q < 100 ? "0" : "") + std::to_string(q))) << q;
        }
    EXPECT_FALSE(HasCode(ds, "10030"));  // no second axis
    EXPECT_TRUE(HasItem(ds, "10189written whatever the kind"));

    r.nAxisKind = 2;
    ds = WriteDataString(*doc, "");
    for (int q : {20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 54, 55, 56, 57, 58, 59, 60, 61, 62, 94})
        EXPECT_FALSE(HasCode(ds, "100" + std::string(q < 10 ? "0" : "") + std::to_string(q))) << q;
    EXPECT_TRUE(HasItem(ds, "100680"));
    EXPECT_TRUE(HasItem(ds, "101131"));
    EXPECT_TRUE(HasItem(ds, "101141"));
}

TEST(WriteDataString, UnusedRegionsAndSeriesContributeNothing) {
    auto doc = NewChart();
    doc->Region(2).caption.sText.Set("not drawn");
    doc->Region(2).nLeft = 99;
    doc->Region(1).Series(1).nUsed = 1;
    doc->Region(1).Series(1).nType = 1;
    doc->Region(1).Series(2).nType = 2;  // not in use
    doc->Region(1).Series(3).nUsed = 1;
    doc->Region(1).Series(3).nType = 3;
    std::string ds = WriteDataString(*doc, "");
    EXPECT_FALSE(HasCode(ds, "2"));
    EXPECT_FALSE(HasCode(ds, "12"));
    EXPECT_TRUE(HasItem(ds, "110021"));
    EXPECT_TRUE(HasItem(ds, "130023"));
}

TEST(WriteDataString, BarsNeverAppearInsideValues) {
    auto doc = NewChart();
    doc->Region(1).caption.sText.Set("A|B");
    doc->control.sFontName.Set("Ari|al");
    doc->Object(1).nNumber = 1;
    doc->Object(1).nType = 1;
    SetObjectText(*doc, 1, "x|y|");
    std::string ds = WriteDataString(*doc, "");
    EXPECT_TRUE(HasItem(ds, "10181AB"));
    EXPECT_TRUE(HasItem(ds, "00011Arial"));
    EXPECT_TRUE(HasItem(ds, "01026xy"));
}

TEST(WriteDataString, CustomObjects) {
    auto doc = NewChart();
    CustomObjectRecord& t = doc->Object(2);
    t.nNumber = 2;
    t.nType = 1;
    t.nLeft = 15;
    t.nTop = -4;  // only positive positions are written
    t.nTextColor = 255;
    t.nLineColor = -65536;
    SetObjectText(*doc, 2, "Hello\r\nWorld");
    CustomObjectRecord& l = doc->Object(5);
    l.nNumber = 5;
    l.nType = 4;
    l.nPenSize = 2;
    SetObjectPoints(*doc, 5, {1, 2, 3}, {4, 5, 6});
    l.nPointCount = 9;  // more than the lists hold
    doc->Object(6).nNumber = 6;  // no type: not written
    CustomObjectRecord& e = doc->Object(7);
    e.nNumber = 7;
    e.nType = 5;
    AllocObjectText(*doc, 7, 1);  // an empty text block is still written
    std::string ds = WriteDataString(*doc, "");
    std::string objects = ds.substr(ds.find("|01001") + 1);
    EXPECT_EQ(objects,
              "010012|010051|0101015|01014-65536|01026Hello\r\nWorld|01030255|"
              "010015|010054|010223|010241*2*3|010254*5*6|010272|"
              "010017|010055|01026");
}

TEST(WriteDataString, FileIsWrittenExactly) {
    TempDir dir;
    auto doc = NewChart();
    const std::string expected = WriteDataString(*doc, "");
    bool failed = true;
    EXPECT_EQ(WriteDataString(*doc, dir.Path("chart.kvr"), &failed), "");
    EXPECT_FALSE(failed);
    EXPECT_EQ(dir.Read("chart.kvr"), expected);

    // A blank name returns the text and writes nothing.
    EXPECT_EQ(WriteDataString(*doc, "   ", &failed), expected);
    EXPECT_FALSE(failed);
}

TEST(WriteDataString, FailedWriteIsReportedAndKeepsTheOldFile) {
    TempDir dir;
    auto doc = NewChart();
    const std::string path = dir.Write("old.kvr", "previous chart");
    bool failed = false;
    // A folder of that name can't be written over.
    std::filesystem::create_directory(dir.Path("sub.kvr"));
    WriteDataString(*doc, dir.Path("sub.kvr"), &failed);
    EXPECT_TRUE(failed);
    WriteDataString(*doc, dir.Path("nofolder/x.kvr"), &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(dir.Read("old.kvr"), "previous chart");

    // Replacing an existing file works and leaves no temporary file behind.
    WriteDataString(*doc, path, &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(dir.Read("old.kvr"), WriteDataString(*doc, ""));
    EXPECT_FALSE(std::filesystem::exists(path + ".kvrtmp"));
}
