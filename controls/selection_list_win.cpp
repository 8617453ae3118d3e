#include "selection_list.h"

#include <string>

#include "color_picker.h"
#include "control_helpers.h"
#include "control_ids.h"
#include "control_rules.h"
#include "win_util.h"

namespace kvr {

using namespace ctl;

namespace {

constexpr int kExtraBytes = 36;
// The picker opens at the list's left edge plus this, in dialog units.
constexpr int kPickerLeft = 19;
// Pixels per dialog unit for the picker's top.
constexpr double kPixelsPerUnit = 1.6;

int RowCount(HWND sel) { return GetSlot(sel, kSelSlotCount); }
int AskedHeight(HWND sel) { return HIWORD(static_cast<DWORD>(GetSlot(sel, kSelSlotSize))); }
ScrollLayout LayoutOf(HWND sel) { return SelectionLayout(AskedHeight(sel), RowCount(sel)); }

void Notify(HWND sel, LPARAM detail) {
    SendMessageA(GetParent(sel), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(sel), kSelectionChanged), detail);
}

void ScrollTo(HWND sel, int position) {
    const int old = GetSlot(sel, kSelSlotPosition);
    SetScrollPos(sel, SB_VERT, position, TRUE);
    if (position != old) ScrollWindow(sel, 0, ScreenPixels(old) - ScreenPixels(position), nullptr, nullptr);
    SetSlot(sel, kSelSlotPosition, position);
}

void DestroyRows(HWND sel) {
    for (int r = 1, n = RowCount(sel); r <= n; ++r) {
        for (int id : {SelectionLabelId(r), SelectionListId(r), SelectionButtonId(r)})
            if (HWND w = GetDlgItem(sel, id)) DestroyWindow(w);
    }
    SetSlot(sel, kSelSlotCount, 0);
}

void CreateRows(HWND sel, int count) {
    const int dropHeight = AskedHeight(sel);
    for (int r = 1; r <= count; ++r) {
        const int y = kSelectionRowPitch * (r - 1);
        const auto px = ScreenPixels;
        MakeLabel(sel, SelectionLabelId(r), "# " + std::to_string(r), 0, px(y + 5), px(25), px(14));
        FillColorList(MakeColorList(sel, SelectionListId(r), px(30), px(y + 2), px(134), px(dropHeight)));
        MakePickerButton(sel, SelectionButtonId(r), px(165), px(y + 3), px(22), px(19));
    }
    const ScrollLayout layout = SelectionLayout(dropHeight, count);
    SetSlot(sel, kSelSlotFirstId, SelectionListId(1));
    SetSlot(sel, kSelSlotLastId, SelectionListId(count));
    SetSlot(sel, kSelSlotRows, layout.visibleRows);
    SetSlot(sel, kSelSlotPosition, 0);
    SetSlot(sel, kSelSlotCount, count);
    SetSlot(sel, kSelSlotMaximum, layout.maximum);
    SetVerticalScroll(sel, layout, 0, true);
    RECT r{};
    GetWindowRect(sel, &r);
    RECT frame{0, 0, 0, ScreenPixels(layout.visibleHeight)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(sel, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(sel, GWL_EXSTYLE)));
    SetWindowPos(sel, nullptr, 0, 0, r.right - r.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenPickerForRow(HWND sel, int row) {
    const int listId = SelectionListId(row);
    const int position = GetSlot(sel, kSelSlotPosition);
    const int top = static_cast<int>((kSelectionRowPitch * row - position) / kPixelsPerUnit);
    OpenColorPicker(sel, kPickerLeft, top, listId, ListSelectedValue(sel, listId));
}

void OnCommand(HWND sel, WORD id, WORD code) {
    const int count = RowCount(sel);
    if (id >= SelectionListId(1) && id <= SelectionListId(count)) {
        if (code == CBN_SELCHANGE) Notify(sel, id - SelectionListId(0));
    } else if (id >= SelectionButtonId(1) && id <= SelectionButtonId(count)) {
        if (code == BN_CLICKED) OpenPickerForRow(sel, id - SelectionButtonId(0));
    }
}

void OnScroll(HWND sel, WORD code) {
    const ScrollAction action = ScrollActionOf(code);
    if (action == ScrollAction::Other) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(sel, SB_VERT, &si);
    const int position = GetSlot(sel, kSelSlotPosition);
    ScrollTo(sel, NextScrollPosition(action, position, kSelectionRowPitch, LayoutOf(sel), si.nTrackPos));
}

LRESULT CALLBACK SelectionProc(HWND sel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case ColorChosen: {
        const int listId = static_cast<int>(wParam);
        ListSelectValue(sel, listId, static_cast<int32_t>(lParam));
        Notify(sel, listId);
        return 0;
    }
    case WM_COMMAND: OnCommand(sel, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_VSCROLL: OnScroll(sel, LOWORD(wParam)); return 0;
    case WM_CREATE:
    case WM_ACTIVATE:
    case WM_ENABLE: return 0;
    default: return DefWindowProcA(sel, message, wParam, lParam);
    }
}

void RegisterSelectionClass() {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kSelectionListClass, &existing)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SelectionProc;
    wc.cbWndExtra = kExtraBytes;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kSelectionListClass;
    RegisterClassExA(&wc);
}

}  // namespace

int SelectionListSlotValue(HWND list, SelectionListSlot slot) { return GetSlot(list, slot); }

HWND CreateSelectionList(HWND parent, int id, int left, int top, int width, int height, int count,
                         bool dialogUnits) {
    RegisterSelectionClass();
    RECT r{left, top, left + width, top + height};
    if (dialogUnits) r = DialogUnitsToPixels(parent, r);
    // A control parent, so that Tab walks through the rows' lists and buttons.
    HWND sel = CreateWindowExA(WS_EX_CONTROLPARENT, kSelectionListClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                               r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!sel) return nullptr;
    SetSlot(sel, kSelSlotPlace, PackWords(r.left, r.top));
    // Sizes in pixels of a 96 DPI screen, as the rows are laid out.
    SetSlot(sel, kSelSlotSize, PackWords(Pixels96(r.right - r.left), Pixels96(r.bottom - r.top)));
    CreateRows(sel, count < 0 ? 0 : count);
    return sel;
}

void SetSelectionListRowCount(HWND parent, int id, int count) {
    HWND sel = GetDlgItem(parent, id);
    if (!sel) return;
    DestroyRows(sel);
    ScrollTo(sel, 0);
    CreateRows(sel, count < 0 ? 0 : count);
}

std::vector<int32_t> GetSelectionListColors(HWND parent, int id) {
    std::vector<int32_t> colors;
    HWND sel = GetDlgItem(parent, id);
    if (!sel) return colors;
    for (int r = 1, n = RowCount(sel); r <= n; ++r) colors.push_back(ListSelectedValue(sel, SelectionListId(r)));
    return colors;
}

void SetSelectionListColors(HWND parent, int id, std::span<const int32_t> colors) {
    HWND sel = GetDlgItem(parent, id);
    if (!sel) return;
    for (int r = 1, n = RowCount(sel); r <= n && static_cast<std::size_t>(r) <= colors.size(); ++r)
        ListSelectValue(sel, SelectionListId(r), colors[static_cast<std::size_t>(r - 1)]);
}

}  // namespace kvr
