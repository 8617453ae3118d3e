// Series values from CSV files: line ranges, field lists, separators and
// how several fields fill a series.
#include <cmath>
#include <future>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "datafile.h"
#include "kelvra_fixture.h"

namespace {

const char kPrices[] =
    "date,open,high,low,close\r\n"
    "2024-01-01,10,14,8,12\r\n"
    "2024-01-02,12,13,9,10\r\n"
    "2024-01-03,10,15,10,14\r\n";

std::vector<double> Read(const std::string& file, const std::string& lines, const std::string& fields,
                         const std::string& sep, int* rc = nullptr) {
    std::vector<double> v;
    int n = kelvra::ReadDataFile({file, lines, fields, sep}, v);
    if (rc) *rc = n;
    return v;
}

}  // namespace

TEST(DataFile, LinesFieldsAndSeparators) {
    KelvraTempDir dir;
    std::string prices = dir.Write("prices.csv", kPrices);
    std::string semi = dir.Write("semi.csv", "a;b\n1,5;2\n3;4,25\n");
    std::string tabs = dir.Write("tabs.txt", "1\t2\n3\t4");
    std::string quoted = dir.Write("quoted.csv", "\"x\",\"y\"\n\"1\", \"2.5\" \n");
    struct Case {
        std::string file, lines, fields, sep;
        std::vector<double> values;
    } cases[] = {
        {prices, "", "2", ",", {10, 12, 10}},                     // the header line is skipped
        {prices, "2,3", "5", ",", {12, 10}},
        {prices, "3,-1", "5", ",", {10, 14}},                     // -1: up to the last line
        {prices, "3,0", "5", ",", {10, 14}},                      // 0 as well
        {prices, "-1,-1", "5", ",", {12, 10, 14}},                // the designer's "no range"
        {prices, "4,2", "5", ",", {}},                            // first after last: nothing
        {prices, "2,2", "2,3,4,5", ",", {10, 14, 8, 12}},         // one OHLC point per line
        {prices, "2,2", "2-5", ",", {10, 14, 8, 12}},             // the same as a range
        {prices, "2,2", "5,2", ",", {12, 10}},                    // in the order listed
        {semi, "", "1,2", ";", {1.5, 2, 3, 4.25}},                // decimal comma with ";"
        {tabs, "", "", "\t", {1, 2, 3, 4}},                       // all fields
        {quoted, "", "1,2", ",", {1, 2.5}},
        {prices, "", "", "", {}},                                 // empty separator is ","; all fields
    };
    for (const Case& c : cases) {
        std::vector<double> v = Read(c.file, c.lines, c.fields, c.sep);
        if (c.fields.empty() && c.sep.empty()) {
            // every field of the data lines; the date is not a number and becomes a gap
            ASSERT_EQ(v.size(), 15u);
            EXPECT_TRUE(std::isnan(v[0]));
            EXPECT_EQ(v[1], 10);
            continue;
        }
        EXPECT_EQ(v, c.values) << c.file << " lines '" << c.lines << "' fields '" << c.fields << "'";
    }
}

TEST(DataFile, GapsAndFailures) {
    KelvraTempDir dir;
    std::string f = dir.Write("gaps.csv", "1,2\n3,x\n\n5,6\n");
    std::vector<double> v = Read(f, "", "1,2", ",");
    ASSERT_EQ(v.size(), 6u);
    EXPECT_TRUE(std::isnan(v[3]));  // "x" in a line with numbers
    EXPECT_EQ(v[4], 5);
    std::vector<double> beyond = Read(f, "", "1,9", ",");
    EXPECT_TRUE(std::isnan(beyond[1]));  // a field the line does not have

    int rc = 0;
    Read(dir.Path("missing.csv"), "", "1", ",", &rc);
    EXPECT_EQ(rc, KVR_ERR_FILE);
    Read("", "", "1", ",", &rc);
    EXPECT_EQ(rc, KVR_ERR_FILE);
    Read(f, "", "0", ",", &rc);
    EXPECT_EQ(rc, KVR_ERR_BADARG);
    Read(f, "", "a,b", ",", &rc);
    EXPECT_EQ(rc, KVR_ERR_BADARG);
    EXPECT_TRUE(Read(dir.Write("empty.csv", ""), "", "1", ",", &rc).empty());
    EXPECT_EQ(rc, 0);
}

TEST(DataFile, FillsSeriesThroughTheInterface) {
    KelvraTempDir dir;
    std::string prices = dir.Write("prices.csv", kPrices);
    MakeChart(1, 3, "1*2*3");
    ASSERT_EQ(KVR_AddHighLowSeries(kChart, 1, nullptr, 0, nullptr, 0, 2, 1, 0, 0), 1);
    tKVR_XYSERIES xy{};
    ASSERT_EQ(KVR_AddXYSeriesI(kChart, 1, nullptr, 0, nullptr, 0, &xy), 2);
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, prices.c_str(), "-1,-1", "2,3,4,5", ",", 0), 12);
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 2, prices.c_str(), "2,3", "2", ",", 0), 2);
    // VB6 and VB .NET pass their TRUE, -1, for the Y list.
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 2, prices.c_str(), "2,3", "5", ",", -1), 2);
    const kelvra::RegionDef& r = kelvra::FindChart(kChart)->def.regions[0];
    EXPECT_EQ(r.series[0].values.size(), 12u);
    EXPECT_EQ(r.series[1].values, (std::vector<double>{10, 12}));
    EXPECT_EQ(r.series[1].values2, (std::vector<double>{12, 10}));
    kelvra::Scene s = SceneOf();
    EXPECT_EQ(s.Count(kelvra::Role::HighLow, kelvra::PrimKind::Fill), 3u);
    // A missing file leaves the series as it was.
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, dir.Path("none.csv").c_str(), "", "1", ",", 0), KVR_ERR_FILE);
    EXPECT_EQ(r.series[0].values.size(), 12u);
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, nullptr, nullptr, nullptr, nullptr, 0), KVR_ERR_FILE);
    KVR_DeleteChart(kChart);
}

// Only plain files are data files: a pipe would block the caller (and the designer's
// preview, and kvr render) forever; a folder is no file, not a limit.
TEST(DataFile, FoldersDevicesAndPipesAreRefusedAtOnce) {
    KelvraTempDir dir;
    MakeChart(1, 3, "1*2*3");
    ASSERT_EQ(AddLine({1, 2, 3}, LineRec(21)), 1);
    std::filesystem::create_directories(dir.Path("folder.csv"));
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, dir.Path("folder.csv").c_str(), "", "1", ",", 0), KVR_ERR_FILE);
#ifndef _WIN32
    EXPECT_EQ(KVR_SetSeriesDataFile(kChart, 1, 1, "/dev/null", "", "1", ",", 0), KVR_ERR_FILE);
    const std::string fifo = dir.Path("fifo.csv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto call = std::async(std::launch::async,
                           [&] { return KVR_SetSeriesDataFile(kChart, 1, 1, fifo.c_str(), "", "1", ",", 0); });
    if (call.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        int writer = open(fifo.c_str(), O_WRONLY);  // lets the blocked call go
        close(writer);
        call.wait();
        ADD_FAILURE() << "KVR_SetSeriesDataFile on a pipe did not return within a second";
    } else {
        EXPECT_EQ(call.get(), KVR_ERR_FILE);
    }
#endif
    EXPECT_EQ(kelvra::FindChart(kChart)->def.regions[0].series[0].values, (std::vector<double>{1, 2, 3}));
    KVR_DeleteChart(kChart);
}
