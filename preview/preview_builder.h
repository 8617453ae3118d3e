// The designer's preview: the chart document rebuilt in the chart control beside the
// tabs after every accepted edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart_document.h"
#include "chart_translator.h"
#include "kelvra_sink.h"

namespace kvr {

// The designer's chart control.
constexpr int32_t kChartCtrlId = 5101;

// Top-left corner of the chart control in its parent window, in pixels.
struct ChartOrigin {
    int32_t top = 0;
    int32_t left = 0;
};

// Where the chart control lives. The designer puts it beside the tab control of the
// main window; tests place it at a fixed origin.
class PreviewLayout {
public:
    virtual ~PreviewLayout() = default;
    // The window that owns the chart control and the preview's messages; null for an
    // off-screen chart.
    virtual void* ParentWindow() const = 0;
    virtual ChartOrigin Origin() const = 0;
    // After every build: the result of the create or reset call and what the chart left
    // out, one line each (see PreviewProblemText); the designer shows them under the
    // preview. The chart control has its new size by then.
    virtual void Built(int32_t /*result*/, const std::vector<std::string>& /*problems*/) const {}
};

// The line for a series the library refused or a data file it could not read, with the
// library's words for the code ("Region 1, series 2: data file C:\x.csv: a file could
// not be read or written").
std::string PreviewProblemText(const SeriesProblem& problem, std::string_view why);
// The line for a chart the library would not create (too large, say).
std::string ChartRefusedText(std::string_view why);

// The designer's rule: 5 pixels right of the tab control's right edge, 20 pixels below
// its top edge (both edges in pixels of the main window).
inline ChartOrigin OriginBesideTabs(int32_t tabTop, int32_t tabRight) { return {tabTop + 20, tabRight + 5}; }

class FixedLayout final : public PreviewLayout {
public:
    explicit FixedLayout(ChartOrigin origin = {}, void* parent = nullptr) : origin_(origin), parent_(parent) {}
    void* ParentWindow() const override { return parent_; }
    ChartOrigin Origin() const override { return origin_; }

private:
    ChartOrigin origin_;
    void* parent_;
};

// What the preview works on: the document, the road to the library and the place.
struct PreviewContext {
    ChartDocument& doc;
    KelvraSink& sink;
    const PreviewLayout& layout;
};

// Rebuilds the chart from the document and paints it (see TranslateChart). When the
// graphics cannot be started, "GDIplus.dll not found" is shown and nothing else is
// called. Then the layout is told what came of it. Returns the result of the create or
// reset call.
int32_t BuildPreview(PreviewContext& ctx, bool bCreate);

}  // namespace kvr
