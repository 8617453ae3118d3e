// The numeric edit: a single-line edit control that takes only number characters, shows
// its value in the user's number format, selects its whole text on focus and reports
// navigation keys to its parent (messages in control_ids.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "number_format.h"

namespace kvr {

// Position and size in pixels, or in the parent's dialog units when `dialogUnits` is set;
// height 0 takes the mode's default. Modes 0 and 1 show the locale's decimals, others
// none; modes 0 and -1 are right-aligned without border (14 pixels high), 1 and 2
// right-aligned with a sunken edge (19 pixels), all others left-aligned without border.
HWND CreateNumEdit(HWND parent, int id, int left, int top, int width, double value, int mode, bool tabStop,
                   int height = 0, bool dialogUnits = false, bool group = false);

// The field's value: thousands separators removed, a decimal comma read as a point.
double GetNumEditValue(HWND parent, int id);

// Shows the value in the field's mode, the sentinel literally. False when there is no
// such control.
bool SetNumEditValue(HWND parent, int id, double value);

// 0 shows the control; 1 or -1 hide it; 2 disables, 3 enables; 4 disables and shows,
// 5 enables and shows; other states do nothing.
void SetNumEditShowState(HWND parent, int id, int state);

// The numeric edit that got the focus last (nullptr once it is gone).
HWND LastFocusedNumEdit();

// The user default locale's number format, and the system's formatting of a plain number
// with it (GetNumberFormat).
NumberLocale SystemNumberLocale();
std::string SystemFormatNumber(std::string_view plain, const NumberLocale& locale);

}  // namespace kvr
