// The custom object editor as a modal dialog beside the control page.
#pragma once

#include <windows.h>

#include "page_state.h"

namespace kvr {

// Edits object slot `slot` (1..30) as an object of `type` and returns when the editor is
// closed; a type without an editor opens nothing.
void RunObjectEditor(HWND controlPage, EditorContext& ctx, int slot, int type);

}  // namespace kvr
