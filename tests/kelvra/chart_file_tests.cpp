// Charts as DataStrings: KVR_CreateChartFromFile reads the designer's chart
// text or files, KVR_WRITEKVRFILE writes one into the user's own folder.
#include <filesystem>
#include <map>

#include "chart_file.h"
#include "kelvra_fixture.h"

using namespace kelvra;

namespace {

class ChartFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        KVR_DeleteChart(kChart);
        KVR_DeleteChart(kChart + 1);
    }
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shapes per role: two charts that draw alike have the same counts.
std::map<Role, size_t> Census(int id) {
    std::map<Role, size_t> n;
    for (const Prim& p : SceneOf(id).prims) ++n[p.role];
    return n;
}

}  // namespace

TEST_F(ChartFileTest, EveryChartFixtureLoadsFromItsFileAndFromItsText) {
    // Data files are named relative to the charts folder.
    std::filesystem::path keep = std::filesystem::current_path();
    std::filesystem::current_path(KVR_CHARTS_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().extension() != ".kvr") continue;
        std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 10, 20, 0, file.c_str()), KVR_OK);
        const ChartDef& d = FindChart(kChart)->def;
        EXPECT_EQ(d.left, 10);
        EXPECT_EQ(d.top, 20);
        EXPECT_FALSE(d.regions.empty());
        EXPECT_NE(FindChart(kChart)->shown, nullptr) << "built and drawn";
        ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart + 1, 0, 0, 0, Read(file).c_str()), KVR_OK);
        EXPECT_EQ(Census(kChart), Census(kChart + 1));
    }
    std::filesystem::current_path(keep);
}

// Items written with a blank inside their code, and a first item that is no item at all,
// are read as the designer reads them: as text and from a file.
TEST_F(ChartFileTest, OldFormTextsAndAJunkFirstItemGiveTheSameChart) {
    std::filesystem::path keep = std::filesystem::current_path();
    std::filesystem::current_path(KVR_CHARTS_DIR);
    KelvraTempDir dir;
    for (const char* name : {"bars.kvr", "objects.kvr", "xy.kvr"}) {
        SCOPED_TRACE(name);
        const std::string text = Read(name);
        std::string old;  // "10003 9|..." as "1 0003 9|..."
        for (size_t start = 0; start < text.size();) {
            size_t bar = text.find('|', start);
            std::string item = text.substr(start, bar == std::string::npos ? bar : bar - start);
            if (item.size() > 5) item.insert(1, " ");
            old += item + (bar == std::string::npos ? "" : "|");
            start = bar == std::string::npos ? text.size() : bar + 1;
        }
        ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, text.c_str()), KVR_OK);
        const std::string want = dir.Path("want.png"), got = dir.Path("got.png");
        ASSERT_EQ(KVR_Draw2File(kChart, want.c_str(), 0, 0, 0), KVR_OK);
        for (const std::string& variant : {old, "junk|" + text}) {
            ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart + 1, 0, 0, 0, variant.c_str()), KVR_OK);
            ASSERT_EQ(KVR_Draw2File(kChart + 1, got.c_str(), 0, 0, 0), KVR_OK);
            EXPECT_EQ(Read(got), Read(want)) << variant.substr(0, 40);
            std::ofstream(dir.Path("old.kvr"), std::ios::binary) << variant;
            ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart + 1, 0, 0, 0, dir.Path("old.kvr").c_str()), KVR_OK);
            ASSERT_EQ(KVR_Draw2File(kChart + 1, got.c_str(), 0, 0, 0), KVR_OK);
            EXPECT_EQ(Read(got), Read(want)) << "from a file";
        }
    }
    std::filesystem::current_path(keep);
}

TEST_F(ChartFileTest, BadTextsAndFilesAreRefused) {
    KelvraTempDir dir;
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, nullptr), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, "   "), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, dir.Path("none.kvr").c_str()), KVR_ERR_FILE);
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, dir.Path("").c_str()), KVR_ERR_FILE) << "a folder";
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, dir.Write("junk.kvr", "\x01\x02garbage").c_str()),
              KVR_ERR_FORMAT);
    // Some "|" in a file is no chart yet: it used to make a chart of size 0 x 0.
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, dir.Write("bar.kvr", "|").c_str()), KVR_ERR_FORMAT);
    EXPECT_EQ(FindChart(kChart), nullptr) << "nothing is left behind";
}

// A text that is neither a chart nor the name of a file is a format error; a text that
// could name a file but none is there is a file error.
TEST_F(ChartFileTest, GarbageTextIsAFormatErrorAMissingFileAFileError) {
    for (const char* text : {"|", "a|b", "garbage\x01\x02", "two\r\nlines", "<chart>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, text), KVR_ERR_FORMAT);
        EXPECT_EQ(FindChart(kChart), nullptr);
    }
    EXPECT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, "no such chart.kvr"), KVR_ERR_FILE);
}

TEST_F(ChartFileTest, WrittenChartFileIsADataStringInTheUsersFolderThatReadsBack) {
    MakeChart();
    AddBars({10, 20.5, 30}, BarRec(2));
    tKVR_LINESERIES l = LineRec(21, 22, 2, 3);
    l.nWhichDataAxis = 2;
    AddLine({5, 6, 7}, l);
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 4;
    KVR_AddLegendI(kChart, 1, "Bars*Line", &lg);
    KVR_COText(kChart, 3, "Note\r\nsecond", 50, 60, 0, 0, 7, 0, 0, 0, 0, 0, "12BR");
    std::vector<int32_t> x = {10, 90}, y = {10, 40};
    KVR_COLine(kChart, 4, x.data(), y.data(), 2, 18, 0, 1, 3, 2, 3);
    KVR_SetHelpingGrid(kChart, 20, int32_t(0xFF808080));

    // Only the file name counts: the folder is always the user's own.
    ASSERT_EQ(KVR_WRITEKVRFILE(kChart, "../../somewhere/else/diag.kvr"), KVR_OK);
    std::string path = ChartFilePath("diag.kvr");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path().string(), ChartFileFolder());
    EXPECT_FALSE(std::filesystem::exists("../../somewhere/else/diag.kvr"));
    std::string text = Read(path);
    ASSERT_GT(text.size(), 10u);
    EXPECT_EQ(text.rfind("00001", 0), 0u) << "items of a five-digit code and a value";
    EXPECT_NE(text.find("|01026Note\r\nsecond|"), std::string::npos) << "object texts keep their line breaks";
    EXPECT_EQ(ChartFilePath(""), ChartFilePath("kelvra.kvr"));

    ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart + 1, 0, 0, 0, path.c_str()), KVR_OK);
    const ChartDef& a = FindChart(kChart)->def;
    const ChartDef& b = FindChart(kChart + 1)->def;
    ASSERT_EQ(b.regions.size(), 1u);
    ASSERT_EQ(b.regions[0].series.size(), 2u);
    EXPECT_EQ(b.regions[0].series[0].values, a.regions[0].series[0].values);
    EXPECT_EQ(b.regions[0].series[1].axis, 2);
    EXPECT_EQ(b.regions[0].series[1].style, 22);
    EXPECT_EQ(b.regions[0].legend.entries, a.regions[0].legend.entries);
    EXPECT_EQ(b.objects.at(3).text, "Note\r\nsecond");
    EXPECT_EQ(b.objects.at(3).properties, "12BR");
    EXPECT_EQ(b.objects.at(4).xs, x);
    EXPECT_EQ(b.helpingGridSize, 20);
    EXPECT_EQ(Census(kChart), Census(kChart + 1));
    std::filesystem::remove(path);
    EXPECT_EQ(KVR_WRITEKVRFILE(kChart + 7, "x.kvr"), KVR_ERR_NOCHART);
}
