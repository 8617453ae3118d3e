// What a user's hand does in the running designer, with real keyboard and mouse input
// only: fields clicked, typed and left, boxes ticked, list items picked with the mouse,
// pages scrolled with their scroll bars, file dialogs and message boxes answered with the
// keys, series added and their dialogs opened.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_block.h"
#include "designer_driver.h"

namespace kvrtest {

// The keyboard's window in the thread of the given window.
HWND FocusIn(HWND anyOfItsWindows);
bool HasFocus(HWND control);

// A numeric field or text box: clicked (a numeric field selects its text when it gets
// the keyboard), its old text selected with the keys, the new one typed, left with Tab.
void Fill(HWND field, const std::string& text);
// Values into a data grid: a click into the first cell, Enter between the values, Tab at
// the end.
void FillGrid(HWND grid, const std::vector<std::string>& values);
// The count of a data block typed and left: the grid takes that many rows and the first
// cell the keyboard; then the values.
void TypeValues(HWND dialog, const kvr::data_ids::DataBlockIds& block, const std::vector<std::string>& values);

bool Checked(HWND control);
// A check box or radio button clicked where its box is, until it shows the tick.
void Tick(HWND button);

// The item value of a combo box's selection; -999 when nothing is selected.
int32_t ChosenValue(HWND combo);
// The open list of a drop-down list box: a window of its own on the desktop.
HWND DroppedList(DWORD pid);
// An item of a drop-down list chosen as a hand chooses it: a click opens the list, clicks
// on its scroll arrow bring the item into view, a click on the item takes it. Only the
// last click changes the selection, so the page sees one choice.
bool PickItem(HWND combo, int index);
bool PickValue(HWND combo, int32_t value);

// Scrolls a page container with clicks into its scroll bar until the control is in view.
void ScrollIntoView(HWND page, HWND control);
void ClickButton(HWND page, HWND button);

// The common file dialog: the name typed into its file name box, then Enter.
bool TypeIntoFileDialog(Designer& d, const std::string& title, const std::string& path);
// A message box answered with Enter; its text.
std::string AnswerWithEnter(Designer& d, const std::string& caption);

// Ctrl and a key.
void Ctrl(WORD key);
// The File menu opened with Alt+F and the command's line reached with the arrow keys,
// which pass over separators, then Enter.
bool FileMenuItem(int command);
// A tab of the main window clicked, and waited for.
void EnterTab(HWND main, int tab);

// Opens the series dialog of slot j of the region page after adding the slot with that
// series type.
HWND AddSeries(Designer& d, HWND page, int j, int32_t kind, const std::string& title);
// The dialog's close button; done when the main window takes input again.
bool CloseDialog(Designer& d, HWND dialog, int closeId);

}  // namespace kvrtest
