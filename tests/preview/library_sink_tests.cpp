// The production sink on the real library: the chart fixtures must go through without
// a single call refused, and refused calls are reported.
#include <filesystem>

#include "datastring.h"
#include "library_sink.h"
#include "preview_fixture.h"

using namespace kvr;

namespace {

namespace fs = std::filesystem;

// Runs the test in the charts folder, where the fixtures' data files are named from.
class InChartsFolder {
public:
    // Changes the working directory for the object's lifetime and restores the previous one when
    // it is destroyed, so the fixtures' relative file names resolve while a test runs.
    InChartsFolder() : previous_(fs::current_path()) { fs::current_path(KVR_CHARTS_DIR); }
    ~InChartsFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// Gives one line per refused call, with the call's name and the result the library returned.
std::string Describe(const std::vector<LibrarySink::Failure>& failures) {
    std::string out;
    for (const auto& f : failures) out += f.call + " = " + std::to_string(f.result) + "\n";
    return out;
}

}  // namespace

TEST(LibrarySink, ChartFixturesBuildWithoutARefusedCall) {
    InChartsFolder here;
    int charts = 0;
    // Lists the working directory, which at this point is the charts folder.
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().extension() != ".kvr") continue;
        SCOPED_TRACE(entry.path().string());
        ++charts;
        auto doc = OpenState();
        ASSERT_TRUE(ReadDataString(*doc, entry.path().string()));
        LibrarySink sink;
        FixedLayout offScreen;
        PreviewContext ctx{*doc, sink, offScreen};
        // The chart is first created and then rebuilt in place, and each build must report no
        // refused call.
        for (bool create : {true, false}) {
            EXPECT_EQ(BuildPreview(ctx, create), KVR_OK);
            EXPECT_TRUE(sink.Failures().empty()) << Describe(sink.Failures());
        }
        // The chart is deleted before the next fixture creates one under the same control id.
        KVR_DeleteChart(kChartCtrlId);
    }
    EXPECT_GT(charts, 0);
}

TEST(LibrarySink, ReportsRefusedCallsUntilTheNextRebuild) {
    auto doc = NewChart();
    // The series names a file that does not exist, which gives exactly one refused call, from
    // KVR_SetSeriesDataFile.
    FileSeries(*doc, 1, 1, 1, "no such file.csv");
    LibrarySink sink;
    FixedLayout offScreen;
    PreviewContext ctx{*doc, sink, offScreen};
    BuildPreview(ctx, true);
    ASSERT_EQ(sink.Failures().size(), 1u) << Describe(sink.Failures());
    EXPECT_EQ(sink.Failures()[0].call, "KVR_SetSeriesDataFile");
    EXPECT_LT(sink.Failures()[0].result, 0);

    doc->Region(1).Series(1).nUsed = 0;
    // With the series unused, the rebuild makes no refused call, and the earlier failure is no
    // longer reported.
    BuildPreview(ctx, false);
    EXPECT_TRUE(sink.Failures().empty()) << Describe(sink.Failures());
    KVR_DeleteChart(kChartCtrlId);
}

namespace {

// An off-screen chart whose layout keeps the lines the last build left.
class ListeningLayout final : public PreviewLayout {
public:
    // Built is a const override, so the fields it writes are mutable; each build replaces the
    // lines and adds one to the count.
    mutable std::vector<std::string> lines;
    mutable int builds = 0;
    void* ParentWindow() const override { return nullptr; }
    ChartOrigin Origin() const override { return {}; }
    void Built(int32_t, const std::vector<std::string>& problems) const override {
        lines = problems;
        ++builds;
    }
};

}  // namespace

TEST(PreviewProblems, TheLayoutHearsWhichSeriesAndWhichFileWereLeftOut) {
    auto doc = NewChart();
    TypedSeries(*doc, 1, 1, 1, "1*2*3");
    FileSeries(*doc, 1, 2, 1, "no such file.csv");
    LibrarySink sink;
    ListeningLayout layout;
    PreviewContext ctx{*doc, sink, layout};
    BuildPreview(ctx, true);
    EXPECT_EQ(layout.lines,
              std::vector<std::string>{"Region 1, series 2: data file no such file.csv: a file could not be read or written"});

    // The file's name taken away, then the series back to typed values: each build says
    // what it found, the last one nothing.
    doc->Region(1).Series(2).sDataFile.Set("");
    BuildPreview(ctx, false);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"Region 1, series 2: no data file given"});
    doc->Region(1).Series(2).nDataSource = 1;
    BuildPreview(ctx, false);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_EQ(layout.builds, 3);
    KVR_DeleteChart(kChartCtrlId);

    // A chart the library will not make at all.
    doc->control.nWidth = KVR_MAX_SIZE + 1;
    BuildPreview(ctx, true);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].rfind("The chart cannot be drawn: ", 0), 0u) << layout.lines[0];
    KVR_DeleteChart(kChartCtrlId);
}

TEST(PreviewProblems, TextsNameTheRegionSeriesAndFile) {
    const struct {
        SeriesProblem problem;
        const char* text;
    } cases[] = {
        {{3, 7, SeriesProblem::What::Series, "", KVR_ERR_LIMIT}, "Region 3, series 7: the series was refused: why"},
        {{1, 2, SeriesProblem::What::DataFile, "C:\\d\\a.csv", KVR_ERR_FILE},
         "Region 1, series 2: data file C:\\d\\a.csv: why"},
        {{1, 2, SeriesProblem::What::YDataFile, "y.csv", KVR_ERR_FILE},
         "Region 1, series 2: data file of the Y values y.csv: why"},
        {{1, 2, SeriesProblem::What::YDataFile, "  ", KVR_ERR_FILE}, "Region 1, series 2: no data file of the Y values given"},
    };
    // The text given as the second argument stands in for the error's own description, so an empty
    // or blank file name gives the "no data file given" wording instead.
    for (const auto& c : cases) EXPECT_EQ(PreviewProblemText(c.problem, "why"), c.text);
}
