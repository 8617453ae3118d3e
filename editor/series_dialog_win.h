// The series dialog as a modal Win32 dialog.
#pragma once

#include <windows.h>

#include "page_state.h"

namespace kvr {

// Runs the series dialog for series slot `series` of region `region`, modal to `owner`
// (the main window): 5 units from its left edge, centred vertically in it. Returns when
// the dialog is closed; a slot of no known series kind opens nothing.
void RunSeriesDialog(HWND owner, EditorContext& ctx, int region, int series);

}  // namespace kvr
