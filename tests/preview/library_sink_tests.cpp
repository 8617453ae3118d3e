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
    InChartsFolder() : previous_(fs::current_path()) { fs::current_path(KVR_CHARTS_DIR); }
    ~InChartsFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

std::string Describe(const std::vector<LibrarySink::Failure>& failures) {
    std::string out;
    for (const auto& f : failures) out += f.call + " = " + std::to_string(f.result) + "\n";
    return out;
}

}  // namespace

TEST(LibrarySink, ChartFixturesBuildWithoutARefusedCall) {
    InChartsFolder here;
    int charts = 0;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().extension() != ".kvr") continue;
        SCOPED_TRACE(entry.path().string());
        ++charts;
        auto doc = OpenState();
        ASSERT_TRUE(ReadDataString(*doc, entry.path().string()));
        LibrarySink sink;
        FixedLayout offScreen;
        PreviewContext ctx{*doc, sink, offScreen};
        for (bool create : {true, false}) {
            EXPECT_EQ(BuildPreview(ctx, create), KVR_OK);
            EXPECT_TRUE(sink.Failures().empty()) << Describe(sink.Failures());
        }
        KVR_DeleteChart(kChartCtrlId);
    }
    EXPECT_GT(charts, 0);
}

TEST(LibrarySink, ReportsRefusedCallsUntilTheNextRebuild) {
    auto doc = NewChart();
    FileSeries(*doc, 1, 1, 1, "no such file.csv");
    LibrarySink sink;
    FixedLayout offScreen;
    PreviewContext ctx{*doc, sink, offScreen};
    BuildPreview(ctx, true);
    ASSERT_EQ(sink.Failures().size(), 1u) << Describe(sink.Failures());
    EXPECT_EQ(sink.Failures()[0].call, "KVR_SetSeriesDataFile");
    EXPECT_LT(sink.Failures()[0].result, 0);

    doc->Region(1).Series(1).nUsed = 0;
    BuildPreview(ctx, false);
    EXPECT_TRUE(sink.Failures().empty()) << Describe(sink.Failures());
    KVR_DeleteChart(kChartCtrlId);
}
