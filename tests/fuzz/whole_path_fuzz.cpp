// Fuzzes the whole way a chart file takes: opened as the designer opens it, written back
// as a DataString, turned into every source text the get-source dialog offers (36), and
// drawn by the library off-screen through the translator the preview uses, then hit
// tested. The chart is laid out small and painted into a small picture that is never
// encoded, so that one run takes milliseconds: a PNG file per run would make the
// fuzzer too slow to find anything.
#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "activex_source.h"
#include "backend.h"
#include "cairo_paint.h"
#include "chart_document.h"
#include "chart_translator.h"
#include "datastring.h"
#include "dev_systems.h"
#include "dll_source.h"
#include "hittest.h"
#include "layout.h"
#include "kelvra.h"
#include "library_sink.h"
#include "registry.h"

namespace {

constexpr int32_t kCtrlId = 5101;
constexpr int kMaxWidth = 240, kMaxHeight = 180;

void GenerateEverySource(kvr::ChartDocument& doc) {
    kvr::SourceContext ctx;
    ctx.sAppPath = "C:\\Program Files\\KVRDesigner";
    ctx.sIncPath = "C:\\PB\\INC";
    ctx.sClassId = "{00000000-0000-0000-0000-000000000000}";
    for (const kvr::DevSystemRow& row : kvr::kDevSystems) {
        for (int style = 0; style < 3; ++style) {
            if (row.usesDll) {
                for (int complete = 0; complete < 2; ++complete)
                    kvr::GenerateDllSource(doc, style, complete, row.code, ctx);
            } else {
                kvr::GenerateActiveXSource(doc, style + 1, row.code, ctx);
            }
        }
    }
}

void DrawSmall(const kelvra::ChartDef& def) {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kMaxWidth, kMaxHeight);
    const double w = std::clamp(def.width, 0, kMaxWidth), h = std::clamp(def.height, 0, kMaxHeight);
    kelvra::Scene scene = kelvra::BuildScene(def, kelvra::BackendMeasurer(), w, h);
    cairo_t* cr = cairo_create(surface);
    kelvra::PaintScene(cr, scene);
    cairo_destroy(cr);
    for (double x : {w / 4, w / 2, w * 3 / 4})
        (void)kelvra::HitTest(def, scene, kelvra::BackendMeasurer(), x, h / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static auto doc = std::make_unique<kvr::ChartDocument>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    kvr::LoadChartText(*doc, text, "fuzz.kvr");
    kvr::PurgeUnusedSeries(*doc);
    const std::string written = kvr::WriteDataString(*doc, "");
    GenerateEverySource(*doc);

    // Small, so that the library's own drawing at the chart's size stays cheap too.
    doc->control.nWidth = std::min(doc->control.nWidth, kMaxWidth);
    doc->control.nHeight = std::min(doc->control.nHeight, kMaxHeight);
    kvr::LibrarySink sink;
    if (kvr::TranslateChart(*doc, sink, kvr::ChartPlacement{nullptr, kCtrlId, 0, 0}, true) == KVR_OK) {
        if (const kelvra::ChartEntry* chart = kelvra::FindChart(kCtrlId)) DrawSmall(chart->def);
    }
    KVR_DeleteChart(kCtrlId);

    // What the writer wrote must read back as a chart.
    if (!kvr::HoldsChartText(written)) __builtin_trap();
    return 0;
}
