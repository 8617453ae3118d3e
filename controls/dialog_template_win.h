// In-memory dialog templates: the designer's windows and dialogs are described as tables
// of controls in dialog units and built from them, so no resource script has to keep
// the texts and positions in step with the code.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Class names of the predefined controls as they appear in a template.
constexpr const char* kButtonClass = "BUTTON";
constexpr const char* kStaticClass = "STATIC";
constexpr const char* kComboClass = "COMBOBOX";

struct DialogItem {
    const char* className;
    std::string_view text;
    int id;
    DWORD style;  // WS_CHILD | WS_VISIBLE are added
    short x, y, cx, cy;
};

struct DialogFrame {
    std::string_view caption;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* className = nullptr;  // a registered class, or the system's dialog class
};

// The dialog font of every window of the designer.
constexpr const char* kDialogFontName = "MS Shell Dlg";
constexpr WORD kDialogFontPoints = 8;

// A DLGTEMPLATEEX with its items, ready for CreateDialogIndirectParam or
// DialogBoxIndirectParam. DS_SETFONT is added to the frame's style.
std::vector<BYTE> BuildDialogTemplate(const DialogFrame& frame, const std::vector<DialogItem>& items);

// Runs a modal dialog from a template.
INT_PTR ShowModalDialog(HWND owner, const DialogFrame& frame, const std::vector<DialogItem>& items, DLGPROC proc,
                        LPARAM param);

// Dialog units of a window's dialog (the window itself or its nearest dialog ancestor,
// else the system's base units) to pixels, and back.
RECT DialogUnitsToPixels(HWND window, RECT units);
int PixelsToUnitsX(HWND dialog, int pixels);
int PixelsToUnitsY(HWND dialog, int pixels);

}  // namespace kvr
