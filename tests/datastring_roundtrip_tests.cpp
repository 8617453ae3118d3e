#include <gtest/gtest.h>

#include <string>

#include "datastring.h"
#include "doc_fixture.h"
#include "temp_dir.h"

using namespace kvr;

namespace {

std::string Reread(const std::string& text) {
    auto doc = OpenState();
    ReadDataStringText(*doc, text);
    PurgeUnusedSeries(*doc);
    return WriteDataString(*doc, "");
}

}  // namespace

TEST(DataStringRoundTrip, RichChartGivesTheSameBytes) {
    auto doc = RichChart();
    const std::string first = WriteDataString(*doc, "");
    EXPECT_EQ(Reread(first), first);
    // Spot checks that every part is really in there.
    for (const char* item : {"|20011", "|30001", "|40011", "|41002", "|21053", "|31051", "|010017", "|01026Two\r\nlines"})
        EXPECT_NE(first.find(item), std::string::npos) << item;
    EXPECT_EQ(first.find("hidden"), std::string::npos);
}

TEST(DataStringRoundTrip, ThroughAFile) {
    TempDir dir;
    auto doc = RichChart();
    const std::string path = dir.Path("rich.kvr");
    bool failed = true;
    WriteDataString(*doc, path, &failed);
    ASSERT_FALSE(failed);
    auto back = OpenState();
    ReadDataString(*back, path);
    EXPECT_EQ(back->nObjectCount, 7);
    EXPECT_EQ(back->Object(1).Text(), "Two\r\nlines");
    EXPECT_EQ(back->Region(1).legend.sLegendText.View(), "North\r\nSouth");
    EXPECT_EQ(WriteDataString(*back, ""), WriteDataString(*doc, ""));
}

TEST(DataStringRoundTrip, ThirtyObjects) {
    auto doc = NewChart();
    for (int n = 1; n <= 30; ++n) {
        doc->Object(n).nNumber = n;
        doc->Object(n).nType = 1 + n % 7;
        doc->Object(n).nLeft = n;
        SetObjectPoints(*doc, n, {n, n + 1}, {n * 2, n * 3});
    }
    const std::string text = WriteDataString(*doc, "");
    auto back = OpenState();
    ReadDataStringText(*back, text);
    EXPECT_EQ(back->nObjectCount, 30);
    EXPECT_EQ(back->Object(30).nNumber, 30);
    EXPECT_EQ(back->Object(30).pYPoints, (std::vector<int32_t>{60, 90}));
    EXPECT_EQ(WriteDataString(*back, ""), text);
}

TEST(DataStringRoundTrip, LargestDocument) {
    auto doc = NewChart();
    std::string values;
    for (int k = 0; values.size() < 10000; ++k) values += std::to_string(k % 1000) + "*";
    values.resize(10000);
    if (values.back() == '*') values.back() = '1';
    for (int i = 1; i <= kRegionCount; ++i) {
        doc->Region(i).nUsed = 1;
        doc->Region(i).nAxisKind = 2;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = doc->Region(i).Series(j);
            s.nUsed = 1;
            s.nType = 70;
            s.sValues.Set(values);
            s.sValues2.Set(values);
        }
    }
    const std::string text = WriteDataString(*doc, "");
    EXPECT_GT(text.size(), 900000u);
    EXPECT_EQ(Reread(text), text);
}
