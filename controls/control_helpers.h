// Creation helpers and the list, text field, check box and radio helpers the editor's
// pages and dialogs use. Lists are drop-down combo boxes whose items carry an integer
// value; texts read back are trimmed as document texts are (CleanText).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

// Visible children in the ANSI variable-pitch font, at pixel positions.
// A drop-down list with a scroll bar; `height` includes the opened list.
HWND MakeColorList(HWND parent, int id, int left, int top, int width, int height);
// The 174 named colours, each carrying its value, "Default" selected.
void FillColorList(HWND list);
// A bitmap button showing the picker bitmap (FIND1) of the program's resources.
HWND MakePickerButton(HWND parent, int id, int left, int top, int width, int height);
// A bitmap button with any bitmap resource of the program (FOPEN for file buttons).
HWND MakeBitmapButton(HWND parent, int id, const char* bitmap, int left, int top, int width, int height);
HWND MakeLabel(HWND parent, int id, std::string_view text, int left, int top, int width, int height);

// Lists.
int ListSelectionPosition(HWND parent, int id);  // -1 when nothing is selected
void ListSelectPosition(HWND parent, int id, int position);
// The first item with this value, else the first item.
void ListSelectValue(HWND parent, int id, int32_t value);
// The first item whose trimmed text is `text`, else the first item.
void ListSelectText(HWND parent, int id, std::string_view text);
int32_t ListSelectedValue(HWND parent, int id);  // 0 when nothing is selected
int32_t ListValueAt(HWND parent, int id, int position);
std::string ListSelectedText(HWND parent, int id);
std::string ListTextAt(HWND parent, int id, int position);  // "0" when empty
int ListAdd(HWND parent, int id, std::string_view text, int32_t value);  // its position
void ListClear(HWND parent, int id);

// Text fields.
double FieldNumber(HWND parent, int id);
std::string FieldText(HWND parent, int id);
void SetFieldText(HWND parent, int id, std::string_view text);

// Check boxes and radio groups.
bool CheckState(HWND parent, int id);
void SetCheckState(HWND parent, int id, bool checked);
// The first checked id of firstId..lastId, 0 when none is checked.
int CheckedRadio(HWND parent, int firstId, int lastId);

}  // namespace kvr
