// Completing a colour pick: one ColorChosen message from the colour picker reaching a
// page, the series dialog or the object editor.
#pragma once

#include <cstdint>

#include "preview_builder.h"

namespace kvr {

// The control page's colour list of the chart background: picked colours go straight
// to the library there, without a rebuild.
constexpr int kCtrlBackColorList = 10005;

// The editor's part of a colour pick.
class ColorPickEditor {
public:
    virtual ~ColorPickEditor() = default;
    // Selects entry `position` (0-based) in the colour list.
    virtual void SelectColor(int listId, int position) = 0;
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
bool ApplyPickedColor(PreviewContext& ctx, ColorPickEditor& editor, intptr_t target, int nCtrlId, int32_t nColor);

}  // namespace kvr
