// A dialog with one of each of the designer's own controls, for the Windows tests and
// for looking at the controls (controls_demo.exe). Not part of the program.
#pragma once

#include <windows.h>

#include <vector>

namespace kvrtest {

// Control ids, in tab order.
constexpr int kDemoNumber = 101;         // mode 1, starts at 1234.5
constexpr int kDemoWhole = 102;          // mode 2, starts at 1234.56
constexpr int kDemoPlain = 103;          // mode 0
constexpr int kDemoGrid = 201;           // 10 cells in 120 x 80 pixels
constexpr int kDemoAfterGrid = 202;      // a plain edit after the grid
constexpr int kDemoSelection = 301;      // 8 rows in 138 x 80 dialog units
constexpr int kDemoColorList = 401;
constexpr int kDemoPickerButton = 402;   // opens the picker for kDemoColorList
constexpr int kDemoFileButton = 403;
constexpr int kDemoCheck = 404;
constexpr int kDemoRadioFirst = 405;     // 405..407
constexpr int kDemoRadioLast = 407;
constexpr int kDemoText = 408;

constexpr int kDemoGridCells = 10;
constexpr int kDemoSelectionRows = 8;
// Top of the colour list in dialog units (the picker opens 12 units below it).
constexpr int kDemoColorListTop = 100;

// What reached the dialog from its controls: the numeric edits' messages, ColorChosen,
// and the command messages of the grid and the selection list, with the window that had
// the focus at that moment.
struct DemoEvent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    HWND focus;
};
std::vector<DemoEvent>& DemoEvents();
// Called for each event as it arrives (tests use it to wait across threads).
void SetDemoEventHook(void (*hook)(const DemoEvent&));

// Creates the demo dialog, visible, modeless.
HWND CreateControlsDemo();
// Replaces its controls by new ones, as they were when it was created.
void ResetControlsDemo(HWND dlg);

}  // namespace kvrtest
