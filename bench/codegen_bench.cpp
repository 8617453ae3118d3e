// Generating source for the largest possible chart: every region in use with its four
// XY axes and all texts at capacity, 45 XY series with both value lists full, and 30
// custom objects (polygons with many points, long texts), in every style for every DLL
// system and every ActiveX system.
#include <benchmark/benchmark.h>

#include <string>

#include "activex_source.h"
#include "doc_fixture.h"
#include "dll_source.h"
#include "source_names.h"

namespace {

std::string Repeat(const std::string& piece, std::size_t size) {
    std::string s;
    while (s.size() < size) s += piece;
    s.resize(size);
    return s;
}

std::unique_ptr<kvr::ChartDocument> LargestChart() {
    using namespace kvr;
    auto doc = NewChart();
    const std::string values = FullValueList();
    const std::string labels = Repeat("Label\r\n", 499);
    for (int i = 1; i <= kRegionCount; ++i) {
        RegionRecord& r = doc->Region(i);
        r.nUsed = 1;
        r.nAxisKind = 2;
        r.caption.sText.Set(Repeat("Caption ", 99));
        r.sFooter.Set(Repeat("Footer ", 199));
        r.legend.nLegendAlign = 1;
        r.legend.sLegendText.Set(labels);
        r.xAxis2.nAlignment = 11;
        r.yAxis2.nAlignment = 10;
        for (XYAxisGroup* a : {&r.xAxis1, &r.yAxis1, &r.xAxis2, &r.yAxis2}) {
            a->sLabels.Set(labels);
            a->sUnit.Set(Repeat("u", 14));
            a->sText.Set(Repeat("Axis ", 99));
        }
        r.nSeriesCount = 9;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = r.Series(j);
            s.nUsed = 1;
            s.nType = 70;
            s.nStyle = 70;
            s.nSeriesKind = 21;
            s.nXYAxisPair = j % 2 + 1;
            s.nDataSource = 1;
            s.nDataSource2 = 1;
            s.sValues.Set(values);
            s.sValues2.Set(values);
        }
    }
    const std::string text = Repeat("A long text of a custom object\r\n", 2000);
    for (int n = 1; n <= kObjectCount; ++n) {
        CustomObjectRecord& o = doc->Object(n);
        o.nNumber = n;
        o.nType = n % 2 ? 7 : 1;
        if (o.nType == 7)
            SetManyObjectPoints(*doc, n);
        else
            SetObjectText(*doc, n, text);
    }
    return doc;
}

void BM_GenerateLargest(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    const int style = static_cast<int>(state.range(1));
    const int complete = static_cast<int>(state.range(2));
    auto doc = LargestChart();
    const kvr::SourceContext ctx;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = kvr::GenerateDllSource(*doc, style, complete, code, ctx);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void AllSystemsAndStyles(benchmark::internal::Benchmark* b) {
    b->ArgNames({"system", "style", "complete"});
    for (int code : {kvr::kDevPowerBasic, kvr::kDevVb6Dll, kvr::kDevBcx, kvr::kDevVbNetDll})
        for (int style : {kvr::kStyleExtended, kvr::kStyleCompact, kvr::kStyleDataString}) b->Args({code, style, 0});
    b->Args({kvr::kDevPowerBasic, kvr::kStyleCompact, 1});
}
BENCHMARK(BM_GenerateLargest)->Apply(AllSystemsAndStyles)->Unit(benchmark::kMillisecond);

void BM_GenerateLargestActiveX(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    const int style = static_cast<int>(state.range(1));
    auto doc = LargestChart();
    const kvr::SourceContext ctx;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = kvr::GenerateActiveXSource(*doc, style, code, ctx);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void AllActiveXSystemsAndStyles(benchmark::internal::Benchmark* b) {
    b->ArgNames({"system", "style"});
    for (int code : {kvr::kDevVb6ActiveX, kvr::kDevVbNetActiveX, kvr::kDevXailer, kvr::kDevAsp})
        for (int style : {kvr::kActiveXExtended, kvr::kActiveXCompact, kvr::kActiveXDataString}) b->Args({code, style});
}
BENCHMARK(BM_GenerateLargestActiveX)->Apply(AllActiveXSystemsAndStyles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
