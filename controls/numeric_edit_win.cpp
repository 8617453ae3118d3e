#include "numeric_edit.h"

#include <commctrl.h>

#include <vector>

#include "control_ids.h"
#include "data_grid.h"
#include "win_util.h"

namespace kvr {

using namespace ctl;

namespace {

constexpr UINT_PTR kSubclassId = 0x4E554D45;  // "NUME"
HWND g_lastFocused = nullptr;

int ModeOf(HWND edit) { return static_cast<int>(GetWindowLongPtrA(edit, GWLP_USERDATA)); }

void Notify(HWND edit, UINT message) {
    SendMessageA(GetParent(edit), message, 0, reinterpret_cast<LPARAM>(edit));
}

// Only a real change reaches the edit control, which tells the parent about each one.
void ShowText(HWND edit, const std::string& text) {
    if (WindowTextOf(edit) != text) SetWindowTextA(edit, text.c_str());
}

std::string TextFor(double value, int mode) {
    return NumEditText(value, mode, SystemNumberLocale(), SystemFormatNumber);
}

// Ctrl+V, Ctrl+C and Ctrl+Z arrive as these characters.
UINT GridClipboardKey(unsigned ch) {
    switch (ch) {
    case 0x16: return kNumEditPaste;
    case 0x03: return kNumEditCopy;
    case 0x1A: return kNumEditUndo;
    default: return 0;
    }
}

bool InDataGrid(HWND edit) {
    char cls[16] = {};
    return GetClassNameA(GetParent(edit), cls, sizeof cls) > 0 && lstrcmpiA(cls, kDataGridClass) == 0;
}

LRESULT CALLBACK NumEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_GETDLGCODE:
        // Tab, Enter and the arrows must reach the control inside dialogs.
        return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN:
        // The click never reaches the edit control, so the whole text stays selected.
        SetFocus(edit);
        return 0;
    case WM_CHAR:
        if (wParam == '\t') {
            const bool back = GetKeyState(VK_SHIFT) < 0;
            if (HWND next = GetNextDlgTabItem(GetParent(edit), edit, back)) SetFocus(next);
            Notify(edit, kNumEditTab);
            return 0;
        }
        if (const UINT clip = GridClipboardKey(static_cast<unsigned>(wParam)); clip && InDataGrid(edit)) {
            // Posted: what the grid's parent does may replace this very cell.
            PostMessageA(GetParent(edit), clip, 0, reinterpret_cast<LPARAM>(edit));
            return 0;
        }
        if (!NumEditAcceptsChar(static_cast<unsigned>(wParam))) return 0;
        break;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_DOWN:
        case VK_RETURN: Notify(edit, kNumEditDown); break;
        case VK_UP: Notify(edit, kNumEditUp); break;
        case VK_F11: ShowText(edit, kNoValueText); break;
        default: return 0;  // the caret keys, Delete and the rest do nothing
        }
        break;
    case WM_KILLFOCUS: {
        // Formatted before the edit control tells the parent, which then sees the result.
        const double value = ReadNumber(WindowTextOf(edit), SystemNumberLocale());
        ShowText(edit, TextFor(value, ModeOf(edit)));
        break;
    }
    case WM_SETFOCUS:
        Notify(edit, kNumEditFocus);
        g_lastFocused = edit;
        ShowText(edit, StripThousands(WindowTextOf(edit), SystemNumberLocale()));
        SendMessageA(edit, EM_SETSEL, 0, -1);
        break;
    case WM_NCDESTROY:
        if (g_lastFocused == edit) g_lastFocused = nullptr;
        RemoveWindowSubclass(edit, NumEditProc, kSubclassId);
        break;
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

std::string LocaleText(LCTYPE type, const char* fallback) {
    char buf[16] = {};
    const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buf, sizeof buf);
    return n > 1 ? std::string(buf, static_cast<std::size_t>(n - 1)) : std::string(fallback);
}

int LocaleNumber(LCTYPE type, int fallback) {
    DWORD value = 0;
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type | LOCALE_RETURN_NUMBER, reinterpret_cast<LPSTR>(&value),
                       sizeof value / sizeof(char)) > 0)
        return static_cast<int>(value);
    return fallback;
}

}  // namespace

NumberLocale SystemNumberLocale() {
    NumberLocale l;
    l.decimalSep = LocaleText(LOCALE_SDECIMAL, ".");
    l.thousandSep = LocaleText(LOCALE_STHOUSAND, "");
    l.decimals = LocaleNumber(LOCALE_IDIGITS, 2);
    l.grouping = LocaleText(LOCALE_SGROUPING, "3;0");
    l.leadingZero = LocaleNumber(LOCALE_ILZERO, 1) != 0;
    l.negativeOrder = LocaleNumber(LOCALE_INEGNUMBER, 1);
    l.negativeSign = LocaleText(LOCALE_SNEGATIVESIGN, "-");
    return l;
}

std::string SystemFormatNumber(std::string_view plain, const NumberLocale& locale) {
    const std::string in(plain);
    const int n = GetNumberFormatA(LOCALE_USER_DEFAULT, 0, in.c_str(), nullptr, nullptr, 0);
    if (n > 0) {
        std::vector<char> out(static_cast<std::size_t>(n));
        if (GetNumberFormatA(LOCALE_USER_DEFAULT, 0, in.c_str(), nullptr, out.data(), n) > 0) return out.data();
    }
    return FormatLocaleNumber(plain, locale);
}

HWND CreateNumEdit(HWND parent, int id, int left, int top, int width, double value, int mode, bool tabStop,
                   int height, bool dialogUnits, bool group) {
    RECT r{left, top, left + width, top + height};
    if (dialogUnits) r = DialogUnitsToPixels(parent, r);
    const bool rightAligned = mode == 0 || mode == -1 || mode == 1 || mode == 2;
    const bool sunken = mode == 1 || mode == 2;
    int h = r.bottom - r.top;
    if (height == 0) h = sunken ? 19 : 14;

    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (rightAligned ? ES_RIGHT : ES_LEFT);
    if (tabStop) style |= WS_TABSTOP;
    if (group) style |= WS_GROUP;
    HWND edit = CreateWindowExA(sunken ? WS_EX_CLIENTEDGE : 0, "EDIT", "", style, r.left, r.top, r.right - r.left,
                                h, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    if (!edit) return nullptr;
    SetWindowLongPtrA(edit, GWLP_USERDATA, mode);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetWindowSubclass(edit, NumEditProc, kSubclassId, 0);
    SetWindowTextA(edit, TextFor(value, mode).c_str());
    return edit;
}

double GetNumEditValue(HWND parent, int id) {
    HWND edit = GetDlgItem(parent, id);
    return edit ? ReadNumber(WindowTextOf(edit), SystemNumberLocale()) : 0;
}

bool SetNumEditValue(HWND parent, int id, double value) {
    HWND edit = GetDlgItem(parent, id);
    if (!edit) return false;
    ShowText(edit, TextFor(value, ModeOf(edit)));
    return true;
}

void SetNumEditShowState(HWND parent, int id, int state) {
    HWND edit = GetDlgItem(parent, id);
    if (!edit) return;
    switch (state) {
    case 0: ShowWindow(edit, SW_SHOW); break;
    case 1:
    case -1: ShowWindow(edit, SW_HIDE); break;
    case 2: EnableWindow(edit, FALSE); break;
    case 3: EnableWindow(edit, TRUE); break;
    case 4:
        EnableWindow(edit, FALSE);
        ShowWindow(edit, SW_SHOW);
        break;
    case 5:
        EnableWindow(edit, TRUE);
        ShowWindow(edit, SW_SHOW);
        break;
    default: break;
    }
}

HWND LastFocusedNumEdit() { return g_lastFocused; }

}  // namespace kvr
