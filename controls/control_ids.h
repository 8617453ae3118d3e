// Messages, notification codes and fixed ids of the designer's own controls. The editor's
// pages and dialogs include this to understand what the controls tell them.
#pragma once

namespace kvr {

// Window message from the colour picker to the window that opened it: first parameter the
// colour list's control id, second the colour (ARGB).
constexpr unsigned ColorChosen = 11000;

// Window messages a numeric edit sends its parent, first parameter 0 and second the
// control's window.
constexpr unsigned kNumEditFocus = 4000;  // the control got the focus
constexpr unsigned kNumEditUp = 4001;     // up arrow
constexpr unsigned kNumEditDown = 4002;   // down arrow or Enter
constexpr unsigned kNumEditTab = 4003;    // Tab, after the focus has moved on
// Posted by a cell of a data input grid to the grid: Ctrl+V, Ctrl+C, Ctrl+Z.
constexpr unsigned kNumEditPaste = 4004;
constexpr unsigned kNumEditCopy = 4005;
constexpr unsigned kNumEditUndo = 4006;

// The value that stands for "no value" (empty or automatic): shown and stored literally,
// never formatted. F11 in a numeric edit puts it there.
constexpr double kNoValue = -987654321.0;
constexpr const char* kNoValueText = "-987654321";

// Data input grid: codes in the high word of the command message it sends its parent
// (the grid's id in the low word).
constexpr int kGridShiftTab = 11100;
constexpr int kGridFirstCellFocus = 11101;
constexpr int kGridTab = 11102;
// Ctrl+V, Ctrl+C and Ctrl+Z in a cell: the parent pastes a block into the grid (from the
// row that has the focus), copies its values, or takes the last paste back.
constexpr int kGridPaste = 11103;
constexpr int kGridCopy = 11104;
constexpr int kGridUndo = 11105;
// Cell n (1..count) has the id 999 + n.
constexpr int kGridFirstCellId = 1000;
constexpr int GridCellId(int n) { return kGridFirstCellId - 1 + n; }

// Selection list: code in the high word of its command message; the second parameter is
// the row (after a choice in a row's list) or the row's list id (after a picked colour).
constexpr int kSelectionChanged = 11200;
// Row r (1..count): label 3000 + r, colour list 1000 + r, picker button 2000 + r.
constexpr int SelectionLabelId(int row) { return 3000 + row; }
constexpr int SelectionListId(int row) { return 1000 + row; }
constexpr int SelectionButtonId(int row) { return 2000 + row; }

// Bitmap resources the controls and the editor show on their buttons.
constexpr const char* kPickerButtonBitmap = "FIND1";
constexpr const char* kFileButtonBitmap = "FOPEN";

}  // namespace kvr
