// The preview on a typical chart (a fixture) and on the largest chart a file can hold:
// opening the file as Open does, rebuilding the preview through the library (reset,
// every region, series and object, paint) and drawing it to a PNG.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "datastring.h"
#include "doc_fixture.h"
#include "library_sink.h"
#include "preview_builder.h"

namespace {

namespace fs = std::filesystem;

// Every region in use with all nine series and full value lists, across the series
// families, and thirty objects with many points.
std::unique_ptr<kvr::ChartDocument> LargestChart() {
    using namespace kvr;
    auto doc = NewChart();
    const std::string values = FullValueList();
    const int types[kRegionCount][3] = {{2, 2, 2}, {21, 22, 23}, {25, 26, 27}, {70, 70, 70}, {41, 31, 41}};
    for (int i = 1; i <= kRegionCount; ++i) {
        RegionRecord& r = doc->Region(i);
        r.nUsed = 1;
        r.nLeft = 5 + (i - 1) * 200;
        r.nWidth = 190;
        r.nAxisKind = types[i - 1][0] == 70 ? 2 : 1;
        r.caption.sText.Set("Region caption");
        r.legend.nLegendAlign = 1;
        r.legend.sLegendText.Set("One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix\r\nSeven\r\nEight\r\nNine");
        r.labelAxis.sLabels.Set("Jan\r\nFeb\r\nMar\r\nApr\r\nMay\r\nJun");
        r.nSeriesCount = kSeriesPerRegion;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = r.Series(j);
            s.nUsed = 1;
            s.nType = types[i - 1][j % 3];
            s.nDataSource = 1;
            s.nDataSource2 = 1;
            s.sValues.Set(values);
            s.sValues2.Set(values);
        }
    }
    for (int n = 1; n <= kObjectCount; ++n) {
        doc->Object(n).nNumber = n;
        doc->Object(n).nType = n % 2 ? 7 : 4;
        SetManyObjectPoints(*doc, n);
    }
    doc->control.nWidth = 1000;
    return doc;
}

// The chart file of a case: 0 the typical fixture, 1 the largest chart (written once).
std::string ChartFile(int which) {
    if (which == 0) return std::string(KVR_CHARTS_DIR) + "/bars.kvr";
    static const std::string largest = [] {
        std::string path = (fs::temp_directory_path() / "kvr_preview_bench_largest.kvr").string();
        auto doc = LargestChart();
        kvr::WriteDataString(*doc, path);
        return path;
    }();
    return largest;
}

std::unique_ptr<kvr::ChartDocument> Open(const std::string& file) {
    auto doc = OpenState();
    kvr::ReadDataString(*doc, file);
    return doc;
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "typical" : "largest"); }

void BM_OpenChart(benchmark::State& state) {
    const std::string file = ChartFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Open(file));
    state.counters["file bytes"] = static_cast<double>(fs::file_size(file));
    Label(state);
}

// One rebuild as after an edit in the designer: reset, add everything, paint.
void BM_BuildPreview(benchmark::State& state) {
    fs::current_path(KVR_CHARTS_DIR);  // the fixture's data files are named from there
    auto doc = Open(ChartFile(static_cast<int>(state.range(0))));
    kvr::LibrarySink sink;
    kvr::FixedLayout offScreen;
    kvr::PreviewContext ctx{*doc, sink, offScreen};
    kvr::BuildPreview(ctx, true);
    for (auto _ : state) kvr::BuildPreview(ctx, false);
    state.counters["calls refused"] = static_cast<double>(sink.Failures().size());
    KVR_DeleteChart(kvr::kChartCtrlId);
    Label(state);
}

// The built chart drawn to a PNG at its own size.
void BM_RenderPng(benchmark::State& state) {
    fs::current_path(KVR_CHARTS_DIR);
    auto doc = Open(ChartFile(static_cast<int>(state.range(0))));
    kvr::LibrarySink sink;
    kvr::FixedLayout offScreen;
    kvr::PreviewContext ctx{*doc, sink, offScreen};
    kvr::BuildPreview(ctx, true);
    const std::string out = (fs::temp_directory_path() / "kvr_preview_bench.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(KVR_Draw2File(kvr::kChartCtrlId, out.c_str(), 0, 0, 0));
    KVR_DeleteChart(kvr::kChartCtrlId);
    std::remove(out.c_str());
    Label(state);
}

}  // namespace

BENCHMARK(BM_OpenChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
