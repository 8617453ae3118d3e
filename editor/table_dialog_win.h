// A modal dialog whose controls are the rows of a dialog logic's table.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "dialog_logic.h"
#include "win_surface_win.h"

namespace kvr {

struct TableDialogFrame {
    std::string title;
    short cx, cy;      // dialog units
    POINT topLeft;     // screen pixels
};

using DialogLogicMaker = std::function<std::unique_ptr<DialogLogic>(ControlSurface& surface, EditorUi& ui)>;

// Runs the dialog: the logic is made once its window exists, opened, and fed every
// notification, colour pick and the close; returns when the dialog is closed.
void RunTableDialog(HWND owner, const TableDialogFrame& frame, const DialogLogicMaker& make);

// Where a dialog cx x cy units large goes: `left` units from the left of the window's
// client area and centred vertically in it (at its top when it is lower than the dialog).
POINT DialogPlaceBeside(HWND window, int leftUnits, int cx, int cy);
// `left` and `top` units from the top-left corner of a window's client area.
POINT DialogPlaceAt(HWND window, int leftUnits, int topUnits);

}  // namespace kvr
