// Driving the custom object editor of a running designer from outside: choosing an
// object type on the control page, opening the editor, typing into its fields and
// leaving them, choosing list items, Ctrl+clicking the preview.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "designer_driver.h"

namespace kvrtest {

// A window's text, asked of the window itself (it may be another process's).
std::string TextOf(HWND w);

// Selects the first item of a combo box with that item value and tells its parent, as
// a user's choice does; false when no item has the value.
bool ChooseItem(HWND combo, int32_t value);
// The item value of a combo box's selection; 0 when nothing is selected.
int32_t ChosenItem(HWND combo);

// A left click into a control, then the characters typed one by one.
void ClickInto(HWND control);
void TypeChars(HWND control, const std::string& text);
// The Tab key in a numeric edit or a grid cell.
void PressTab(HWND control);
void PressDown(HWND control);
// The button pressed with the mouse.
void PushButton(HWND button);

// Chooses the type in the object slot's list on the control page and presses its
// "Edit object" button; returns the editor's dialog, or nullptr when none came up.
HWND OpenObjectEditor(Designer& d, int slot, int type);

// Ctrl+click into the preview; returns the text of the information box it shows.
std::string PointerInfoAt(Designer& d, int x, int y);
// A number of the custom-object part of that text ("Top position:"), or -99999.
int ObjectInfoValue(const std::string& info, const std::string& label);

}  // namespace kvrtest
