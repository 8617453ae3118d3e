// The preview: the whole chart document turned into Kelvra calls that rebuild the
// chart control from scratch and paint it, after every accepted edit.
#pragma once

#include <cstdint>
#include <string>

#include "chart_document.h"
#include "kelvra_sink.h"

namespace kvr {

constexpr int32_t kChartCtrlId = 5101;
// The control page's colour list of the chart background: picked colours go straight
// to the library there, without a rebuild.
constexpr int kCtrlBackColorList = 10005;

// Top-left corner of the chart control in its parent window, in pixels.
struct ChartOrigin {
    int32_t top = 0;
    int32_t left = 0;
};

// Where the chart control lives. The designer puts it beside the tab control of the
// main window; the kvr tool draws off-screen at a fixed origin.
class PreviewLayout {
public:
    virtual ~PreviewLayout() = default;
    // The window that owns the chart control and the preview's messages; null for an
    // off-screen chart.
    virtual void* ParentWindow() const = 0;
    virtual ChartOrigin Origin() const = 0;
};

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

// Rebuilds the chart from the document and paints it. bCreate creates the chart control
// (start-up, New, Open, properties only creation applies); otherwise the existing one is
// emptied. When the graphics cannot be started, "GDIplus.dll not found" is shown and
// nothing else is called. Returns the result of the create or reset call.
//
// Regions and series are handed to the library under the numbers it gave them when
// they were added, so a skipped slot never shifts another element's calls, and the
// elements of a region the library rejected are not sent at all.
int32_t BuildPreview(PreviewContext& ctx, bool bCreate);

// The option text of a text object: font size with at least two digits, "B" when bold,
// then "L", "C" or "R" for the alignment 1, 0 or 2 ("09BC").
std::string TextObjectProperties(int32_t fontSize, int32_t bold, int32_t textAlign);

// The opposite side of the data axis, for the second data axis: left and right, top and
// bottom swap; any other alignment gives 0.
int32_t OppositeDataAxisSide(int32_t alignment);

// The editor's part of a colour pick.
class ColorPickEditor {
public:
    virtual ~ColorPickEditor() = default;
    // Selects entry `position` (0-based) in the colour list.
    virtual void SelectColor(void* hCombo, int position) = 0;
    // Stores the values of the picker's owner into the document: target -1 the series
    // dialog, 0..10 the region page of that tab, any other value the custom-object
    // dialog whose window it is.
    virtual void ApplyTarget(intptr_t target) = 0;
};

// The 0-based position of the first named colour equal to `color`, or -1.
int NamedColorPosition(int32_t color);

// Completes a colour pick (one ColorChosen message). A named colour is selected in the
// list; the chart background list (10005) then sets the library's background colour,
// paints and stores nBackColor without a rebuild; any other list lets the editor store
// its values and rebuilds the preview. A colour that is not named changes nothing.
// Returns whether the colour was named.
bool ApplyPickedColor(PreviewContext& ctx, ColorPickEditor& editor, intptr_t target, void* hCombo, int nCtrlId,
                      int32_t nColor);

}  // namespace kvr
