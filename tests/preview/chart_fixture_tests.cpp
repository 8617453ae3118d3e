// The chart fixtures under charts/: hand-made chart files that together use every kind
// of region, series and custom object, opened as the designer opens a chart and built
// through the call log. They are the pictures to look at when the library draws them.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "datastring.h"
#include "preview_fixture.h"

using namespace kvr;

namespace {

namespace fs = std::filesystem;

// Set at build time, this is the one folder that the charts and every file they name are looked up
// in.
const fs::path kCharts = KVR_CHARTS_DIR;

// One chart file after it was read and built: its file name for failure messages, the document,
// and each call the build made, as a line of text.
struct Fixture {
    std::string name;
    std::unique_ptr<ChartDocument> doc;
    std::vector<std::string> log;
};

// Every chart file, opened as the designer's Open does and built through the call log.
std::vector<Fixture> BuildAll() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kCharts)) {
        if (entry.path().extension() == ".kvr") files.push_back(entry.path());
    }
    // The directory order is unspecified, so the files are sorted to build and report the fixtures
    // in the same order on every run.
    std::sort(files.begin(), files.end());
    std::vector<Fixture> out;
    for (const fs::path& file : files) {
        // OpenState gives the document the state the designer's Open starts from, before the
        // file's data is read into it.
        Fixture f{file.filename().string(), OpenState(), {}};
        EXPECT_TRUE(ReadDataString(*f.doc, file.string())) << file;
        CallLogSink sink;
        FixedLayout layout;
        PreviewContext ctx{*f.doc, sink, layout};
        // The call log sink makes no library calls; it only records each one, and true asks for
        // the chart to be created before it is filled.
        EXPECT_EQ(BuildPreview(ctx, true), KVR_OK) << file;
        f.log = sink.lines;
        out.push_back(std::move(f));
    }
    return out;
}

// A line counts when it starts with the prefix, because rfind from position 0 can only match
// there.
int Count(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// The quoted texts of a call's arguments, in order.
std::vector<std::string> Quoted(const std::string& line) {
    std::vector<std::string> out;
    // A double-quoted text whose inner quotes and backslashes are escaped with a backslash; group
    // 1 is the text without its quotes, with the escapes left as written.
    const std::regex quoted("\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted); it != std::sregex_iterator(); ++it) {
        out.push_back((*it)[1]);
    }
    return out;
}

}  // namespace

class ChartFixtures : public ::testing::Test {
protected:
    // Every chart is read and built once for the whole suite, and the tests share the result
    // read-only; the vector is deleted when the suite ends.
    static void SetUpTestSuite() { fixtures_ = new std::vector<Fixture>(BuildAll()); }
    static void TearDownTestSuite() { delete fixtures_; }
    static const std::vector<Fixture>& All() { return *fixtures_; }

private:
    static inline std::vector<Fixture>* fixtures_ = nullptr;
};

TEST_F(ChartFixtures, TogetherUseEveryRegionSeriesAndObjectKind) {
    ASSERT_FALSE(All().empty());
    std::set<int> axisKinds, seriesTypes, highLowStyles, objectTypes, objectLineAligns;
    std::set<std::string> gridless, features;
    for (const Fixture& f : All()) {
        const ChartDocument& doc = *f.doc;
        if (doc.control.nHelpingGridSize > 0) features.insert("helping grid");
        if (!doc.control.sBgImage.Empty() && doc.control.nCtrlStyle >= 4) features.insert("background image");
        for (int r = 1; r <= kRegionCount; ++r) {
            const RegionRecord& reg = doc.Region(r);
            if (!reg.nUsed) continue;
            // Only used regions and used series count, so a fixture's leftover records cannot
            // claim a kind that is never drawn.
            axisKinds.insert(reg.nAxisKind);
            if (reg.nAxisKind == 1 && reg.nDataAxis2On) features.insert("second data axis");
            if (reg.nAxisKind == 2 && reg.xAxis2.nAlignment) features.insert("second XY pair");
            if (reg.legend.nLegendAlign != -1) features.insert("legend");
            if (!reg.sFooter.Empty()) features.insert("footer");
            if (reg.nShowBorder) features.insert("border");
            for (int j = 1; j <= reg.nSeriesCount; ++j) {
                const SeriesRecord& s = reg.Series(j);
                if (!s.nUsed) continue;
                seriesTypes.insert(s.nType);
                features.insert(s.nDataSource == 2 ? "file data" : "typed data");
                if (s.nType == 41) highLowStyles.insert(s.nStyle);
                // A gridless series is sorted by style: 59 and up counts as a pyramid, 55 to 58 as
                // a donut, and anything lower as a pie.
                if (s.nType == 51) gridless.insert(s.nStyle >= 59 ? "pyramid" : s.nStyle >= 55 ? "donut" : "pie");
                if (s.nType == 70 && s.nDataSource == 2 && s.nDataSource2 == 2) features.insert("XY from files");
                if (s.nType == 70 && s.nDataSource == 1 && s.nDataSource2 == 2) features.insert("XY mixed");
                if (s.nSecondAxis) features.insert("series on the second axis");
                if (s.nMultiColor) features.insert("multi-colour bars");
            }
        }
        for (int k = 1; k <= kObjectCount; ++k) {
            const CustomObjectRecord& o = doc.Object(k);
            if (o.nNumber <= 0) continue;
            objectTypes.insert(o.nType);
            if (o.nType == 1) objectLineAligns.insert(o.nLineAlign);
            // Only text objects are checked for a line break inside their text.
            if (o.nType == 1 && o.Text().find("\r\n") != std::string::npos) features.insert("two-line text");
        }
    }
    // Each set must hold exactly these values, so a fixture that drops a kind, or a kind that is
    // added without a matching expectation, fails here.
    EXPECT_EQ(axisKinds, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seriesTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26, 27, 28, 31, 41, 51, 70}));
    EXPECT_EQ(highLowStyles, (std::set<int>{1, 2}));
    EXPECT_EQ(gridless, (std::set<std::string>{"pie", "donut", "pyramid"}));
    EXPECT_EQ(objectTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(objectLineAligns, (std::set<int>{0, 1}));
    EXPECT_EQ(features, (std::set<std::string>{"helping grid", "background image", "second data axis",
                                               "second XY pair", "legend", "footer", "border", "file data",
                                               "typed data", "XY from files", "XY mixed",
                                               "series on the second axis", "multi-colour bars",
                                               "two-line text"}));
}

// A fixture whose series or object silently adds nothing would leave a gap in the pictures.
TEST_F(ChartFixtures, EverySeriesAndObjectReachesTheLibrary) {
    for (const Fixture& f : All()) {
        SCOPED_TRACE(f.name);
        int series = 0, objects = 0;
        for (int r = 1; r <= kRegionCount; ++r) {
            const RegionRecord& reg = f.doc->Region(r);
            // Series are counted only within a used region and only up to its nSeriesCount, the
            // same bounds the first test uses.
            for (int j = 1; reg.nUsed && j <= reg.nSeriesCount; ++j) series += reg.Series(j).nUsed != 0;
        }
        for (int k = 1; k <= kObjectCount; ++k) objects += f.doc->Object(k).nNumber > 0;
        int added = 0;
        // Each used series must produce exactly one of these six add calls, whichever kind it is.
        for (const char* call : {"KVR_AddBarSeriesI(", "KVR_AddLineSeriesI(", "KVR_AddGridlessSeriesI(",
                                 "KVR_AddXYSeriesI(", "KVR_AddVolumeBarSeries(", "KVR_AddHighLowSeries("}) {
            added += Count(f.log, call);
        }
        EXPECT_EQ(added, series);
        // Every custom-object call starts with KVR_CO, so exactly one such call is expected for
        // each numbered object.
        EXPECT_EQ(Count(f.log, "KVR_CO"), objects);
        EXPECT_GT(series + objects, 0);
    }
}

// Data and image files are named relative to the charts folder; the library tests and
// the rendering run there.
TEST_F(ChartFixtures, NamedFilesExistBesideTheCharts) {
    int named = 0;
    for (const Fixture& f : All()) {
        SCOPED_TRACE(f.name);
        for (const std::string& line : f.log) {
            std::string file;
            if (line.rfind("KVR_SetSeriesDataFile(", 0) == 0 || line.rfind("KVR_COImage(", 0) == 0) {
                // The file name is the first quoted argument of these calls; at throws when a call
                // has no quoted argument.
                file = Quoted(line).at(0);
            } else if (line.rfind("KVR_CreateChartI(", 0) == 0) {
                // The create call names the background image first, and an empty name means the
                // chart has none, so it is skipped.
                file = Quoted(line).at(0);  // sBgImage
                if (file.empty()) continue;
            } else {
                continue;
            }
            ++named;
            // Names are resolved against the charts folder, the same way the library tests resolve
            // them.
            EXPECT_TRUE(fs::is_regular_file(kCharts / file)) << file;
        }
    }
    EXPECT_GT(named, 0);
}
