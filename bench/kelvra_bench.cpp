// Kelvra drawing speed: layout, scene building and Cairo rasterising of a
// typical chart (600 x 450, one region, three series of twelve points,
// legend, caption) and of a heavy one (five regions, 45 series of 1,000
// points). Goal for the typical chart: a full redraw under 3 ms. The chart
// control hit-tests on every mouse move for its tooltips: goal under 1 ms on
// the typical chart. A line series of ten million points (the most a series
// may hold) on the typical chart's size: its drawing time should follow the
// pixels, not the points (goal: about a second, written to a PNG file).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "backend.h"
#include "cairo_paint.h"
#include "hittest.h"
#include "kelvra.h"
#include "layout.h"
#include "registry.h"

namespace {

constexpr int kTypical = 1, kHeavy = 2, kLong = 3;

void AddRegion(int id, int n, int top, int height, int series, int points, const char* caption) {
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = top, r.nWidth = -5, r.nHeight = height;
    KVR_AddRegionI(id, &r);
    tKVR_CAPTION cap{};
    cap.nFontSize = 11, cap.nIsBold = 1;
    std::snprintf(cap.sText, sizeof cap.sText, "%s", caption);
    KVR_AddCaptionI(id, n, &cap);
    tKVR_GRID g{};
    g.nBicolor = 1;
    KVR_AddGridI(id, n, &g);
    tKVR_DATAAXIS d{};
    d.nAlignment = 1;
    KVR_AddDataAxisI(id, n, &d);
    tKVR_LABELAXIS l{};
    l.nTickCount = 12, l.nAlignment = 8;
    KVR_AddLabelAxisI(id, n, "Jan*Feb*Mar*Apr*May*Jun*Jul*Aug*Sep*Oct*Nov*Dec", &l);
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 3, lg.nLegendStyle = 2;
    KVR_AddLegendI(id, n, "North*South*West*East*Centre*Coast*Hills*Lakes*Islands", &lg);
    for (int s = 0; s < series; ++s) {
        std::vector<double> v(static_cast<size_t>(points), 0.0);
        for (int i = 0; i < points; ++i) v[size_t(i)] = 50 + 30 * std::sin(i * 0.37 + s) + s * 3;
        if (s == 0 && points <= 12) {
            tKVR_BARSERIES b{};
            b.nType = 1, b.nStyle = 2, b.nWhichDataAxis = 1, b.nPointsPerColumn = 1;
            KVR_AddBarSeriesI(id, n, v.data(), points, &b);
        } else {
            tKVR_LINESERIES ls{};
            ls.nType = 21, ls.nStyle = 21, ls.nLineStyle = 1, ls.nWhichDataAxis = 1;
            ls.nSeriesSymbol = points <= 12 ? 21 : 0;
            KVR_AddLineSeriesI(id, n, v.data(), points, nullptr, 0, &ls);
        }
    }
}

void Build() {
    static bool built = false;
    if (built) return;
    built = true;
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    KVR_CreateChartI(nullptr, kTypical, &c);
    AddRegion(kTypical, 1, 5, -5, 3, 12, "Sales 2024");
    c.nWidth = 1200, c.nHeight = 1500;
    KVR_CreateChartI(nullptr, kHeavy, &c);
    for (int r = 0; r < 5; ++r) AddRegion(kHeavy, r + 1, 5 + r * 300, 290, 9, 1000, "Sensor block");
}

// One line series of KVR_MAX_POINTS values: a noisy signal, so that every
// pixel column holds a spread of values.
void BuildLong() {
    static bool built = false;
    if (built) return;
    built = true;
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    KVR_CreateChartI(nullptr, kLong, &c);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    KVR_AddRegionI(kLong, &r);
    tKVR_GRID g{};
    KVR_AddGridI(kLong, 1, &g);
    tKVR_DATAAXIS d{};
    d.nAlignment = 1;
    KVR_AddDataAxisI(kLong, 1, &d);
    tKVR_LABELAXIS l{};
    l.nTickCount = 10, l.nAlignment = 8;
    KVR_AddLabelAxisI(kLong, 1, "", &l);
    std::vector<double> v(KVR_MAX_POINTS);
    uint32_t seed = 12345;
    for (size_t i = 0; i < v.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        v[i] = 50 + 30 * std::sin(double(i) * 2e-6) + double(seed >> 24) / 32.0;
    }
    tKVR_LINESERIES ls{};
    ls.nType = 21, ls.nStyle = 21, ls.nLineStyle = 1, ls.nWhichDataAxis = 1;
    KVR_AddLineSeriesI(kLong, 1, v.data(), int32_t(v.size()), nullptr, 0, &ls);
}

// Ten million points as Draw2File writes them: layout, scene, pixels, PNG.
void BM_TenMillionPoints(benchmark::State& state) {
    BuildLong();
    std::string out = (std::filesystem::temp_directory_path() / "kelvra_bench_long.png").string();
    for (auto _ : state) {
        if (KVR_Draw2File(kLong, out.c_str(), 0, 0, 0) != KVR_OK) state.SkipWithError("Draw2File failed");
    }
    std::filesystem::remove(out);
}

const kelvra::ChartDef& Def(int id) { return kelvra::FindChart(id)->def; }

void BM_Layout(benchmark::State& state) {
    Build();
    const kelvra::ChartDef& d = Def(int(state.range(0)));
    for (auto _ : state) {
        for (size_t i = 0; i < d.regions.size(); ++i) {
            kelvra::RegionLayout L =
                kelvra::LayoutRegion(d, d.regions[i], int(i) + 1, d.width, d.height, kelvra::BackendMeasurer());
            benchmark::DoNotOptimize(L);
        }
    }
}

void BM_Scene(benchmark::State& state) {
    Build();
    const kelvra::ChartDef& d = Def(int(state.range(0)));
    size_t prims = 0;
    for (auto _ : state) {
        kelvra::Scene s = kelvra::BuildScene(d, kelvra::BackendMeasurer(), d.width, d.height);
        prims = s.prims.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["primitives"] = double(prims);
}

void BM_CairoRender(benchmark::State& state) {
    Build();
    const kelvra::ChartDef& d = Def(int(state.range(0)));
    kelvra::Scene s = kelvra::BuildScene(d, kelvra::BackendMeasurer(), d.width, d.height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        kelvra::PaintScene(cr, s);
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// What a redraw costs: layout and scene from the chart, then the pixels.
void BM_FullRedraw(benchmark::State& state) {
    Build();
    const kelvra::ChartDef& d = Def(int(state.range(0)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        kelvra::Scene s = kelvra::BuildScene(d, kelvra::BackendMeasurer(), d.width, d.height);
        kelvra::PaintScene(cr, s);
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The tooltip's question on each mouse move, over the middle of the chart.
void BM_HitTest(benchmark::State& state) {
    Build();
    const kelvra::ChartDef& d = Def(int(state.range(0)));
    kelvra::Scene s = kelvra::BuildScene(d, kelvra::BackendMeasurer(), d.width, d.height);
    for (auto _ : state) {
        tKVR_INFO info = kelvra::HitTest(d, s, kelvra::BackendMeasurer(), d.width / 2.0, d.height / 2.0);
        benchmark::DoNotOptimize(info);
    }
}

}  // namespace

BENCHMARK(BM_HitTest)->Arg(kTypical)->Arg(kHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Arg(kTypical)->Arg(kHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scene)->Arg(kTypical)->Arg(kHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CairoRender)->Arg(kTypical)->Arg(kHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Arg(kTypical)->Arg(kHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenMillionPoints)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
