// Writing and reading the largest possible chart: every region in use, all 45 series
// with full value lists in both lists, 30 objects with many points.
#include <benchmark/benchmark.h>

#include <string>

#include "datastring.h"
#include "doc_fixture.h"

namespace {

std::unique_ptr<kvr::ChartDocument> LargestChart() {
    using namespace kvr;
    auto doc = NewChart();
    const std::string values = FullValueList();
    for (int i = 1; i <= kRegionCount; ++i) {
        RegionRecord& r = doc->Region(i);
        r.nUsed = 1;
        r.nAxisKind = 2;
        r.caption.sText.Set("Region caption");
        r.legend.nLegendAlign = 1;
        r.legend.sLegendText.Set("One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix\r\nSeven\r\nEight\r\nNine");
        r.nSeriesCount = 9;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = r.Series(j);
            s.nUsed = 1;
            s.nType = 70;
            s.nSeriesKind = 21;
            s.nDataSource = 1;
            s.nDataSource2 = 1;
            s.sValues.Set(values);
            s.sValues2.Set(values);
        }
    }
    for (int n = 1; n <= kObjectCount; ++n) {
        doc->Object(n).nNumber = n;
        doc->Object(n).nType = 7;
        SetManyObjectPoints(*doc, n);
    }
    return doc;
}

void BM_WriteLargest(benchmark::State& state) {
    auto doc = LargestChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = kvr::WriteDataString(*doc, "");
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargest)->Unit(benchmark::kMillisecond);

void BM_ReadLargest(benchmark::State& state) {
    auto source = LargestChart();
    const std::string text = kvr::WriteDataString(*source, "");
    auto doc = OpenState();
    for (auto _ : state) {
        kvr::ClearObjects(*doc, 0);
        kvr::ReadDataStringText(*doc, text);
        benchmark::DoNotOptimize(doc->nObjectCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
