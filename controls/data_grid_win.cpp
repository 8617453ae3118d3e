#include "data_grid.h"

#include <algorithm>

#include "control_ids.h"
#include "control_rules.h"
#include "numeric_edit.h"
#include "win_util.h"

namespace kvr {

using namespace ctl;

namespace {

constexpr int kExtraBytes = 36;

void DefaultBeep() { MessageBeep(MB_OK); }
GridBeep g_beep = DefaultBeep;

int CellCount(HWND grid) { return GetSlot(grid, kGridSlotCount); }
int AskedHeight(HWND grid) { return HIWORD(static_cast<DWORD>(GetSlot(grid, kGridSlotSize))); }
ScrollLayout LayoutOf(HWND grid) { return GridLayout(AskedHeight(grid), CellCount(grid)); }
HWND Cell(HWND grid, int n) { return GetDlgItem(grid, GridCellId(n)); }

void Notify(HWND grid, int code) {
    const int id = GetDlgCtrlID(grid);
    SendMessageA(GetParent(grid), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(grid));
}

void ScrollTo(HWND grid, int position) {
    const int old = GetSlot(grid, kGridSlotPosition);
    SetScrollPos(grid, SB_VERT, position, TRUE);
    if (position != old) ScrollWindow(grid, 0, ScreenPixels(old) - ScreenPixels(position), nullptr, nullptr);
    SetSlot(grid, kGridSlotPosition, position);
}

// The client height is the visible rows; the border comes on top.
void FitHeight(HWND grid, const ScrollLayout& layout) {
    RECT r{};
    GetWindowRect(grid, &r);
    RECT frame{0, 0, 0, ScreenPixels(layout.visibleHeight)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(grid, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(grid, GWL_EXSTYLE)));
    SetWindowPos(grid, nullptr, 0, 0, r.right - r.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CreateCells(HWND grid, int count, int mode) {
    const int width = ScreenPixels(LOWORD(static_cast<DWORD>(GetSlot(grid, kGridSlotSize))) - 20);
    for (int n = 1; n <= count; ++n) {
        // Only the first cell is a tab stop: Tab enters the grid there.
        CreateNumEdit(grid, GridCellId(n), 1, ScreenPixels(GridCellTop(n)), width, 0, mode, n == 1,
                      ScreenPixels(kGridCellHeight), false, n == 1);
    }
    const ScrollLayout layout = GridLayout(AskedHeight(grid), count);
    SetSlot(grid, kGridSlotFirstId, kGridFirstCellId);
    SetSlot(grid, kGridSlotLastId, GridCellId(count));
    SetSlot(grid, kGridSlotRows, layout.visibleRows);
    SetSlot(grid, kGridSlotPosition, 0);
    SetSlot(grid, kGridSlotCount, count);
    SetSlot(grid, kGridSlotMaximum, layout.maximum);
    SetVerticalScroll(grid, layout, 0, IsWindowEnabled(grid) != FALSE);
    FitHeight(grid, layout);
}

void OnCellFocus(HWND grid, HWND cell) {
    const int n = GetDlgCtrlID(cell) - kGridFirstCellId + 1;
    const int position = GetSlot(grid, kGridSlotPosition);
    const int wanted = GridPositionShowingCell(n, position, LayoutOf(grid));
    if (wanted != position) ScrollTo(grid, wanted);
    if (n == 1) Notify(grid, kGridFirstCellFocus);
}

void OnCellKey(HWND grid, UINT message, HWND cell) {
    const int id = GetDlgCtrlID(cell);
    const int first = GetSlot(grid, kGridSlotFirstId);
    const int last = GetSlot(grid, kGridSlotLastId);
    switch (message) {
    case kNumEditUp:
        SetSlot(grid, kGridSlotUpCell, id);
        if (id > first) {
            SetFocus(GetDlgItem(grid, id - 1));
        } else {
            g_beep();
            SetFocus(GetDlgItem(grid, last));
        }
        break;
    case kNumEditDown:
        if (id < last) {
            SetFocus(GetDlgItem(grid, id + 1));
        } else {
            g_beep();
            SetFocus(GetDlgItem(grid, first));
        }
        break;
    case kNumEditTab:
        if (GetKeyState(VK_SHIFT) < 0) {
            Notify(grid, kGridShiftTab);
        } else {
            // The cell is inside the grid, so the next item of the parent follows the grid.
            if (HWND next = GetNextDlgTabItem(GetParent(grid), cell, FALSE)) SetFocus(next);
            Notify(grid, kGridTab);
        }
        break;
    default: break;
    }
}

void OnScroll(HWND grid, WORD code) {
    const ScrollAction action = ScrollActionOf(code);
    if (action == ScrollAction::Other) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(grid, SB_VERT, &si);
    const int position = GetSlot(grid, kGridSlotPosition);
    ScrollTo(grid, NextScrollPosition(action, position, kGridRowPitch, LayoutOf(grid), si.nTrackPos));
}

void OnEnable(HWND grid, bool enabled) {
    for (int n = 1; n <= CellCount(grid); ++n) EnableWindow(Cell(grid, n), enabled);
    ScrollLayout layout = LayoutOf(grid);
    layout.maximum = GetSlot(grid, kGridSlotMaximum);
    SetVerticalScroll(grid, layout, GetSlot(grid, kGridSlotPosition), enabled);
}

LRESULT CALLBACK GridProc(HWND grid, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kNumEditFocus: OnCellFocus(grid, reinterpret_cast<HWND>(lParam)); return 0;
    case kNumEditUp:
    case kNumEditDown:
    case kNumEditTab: OnCellKey(grid, message, reinterpret_cast<HWND>(lParam)); return 0;
    case kNumEditPaste: Notify(grid, kGridPaste); return 0;
    case kNumEditCopy: Notify(grid, kGridCopy); return 0;
    case kNumEditUndo: Notify(grid, kGridUndo); return 0;
    case WM_VSCROLL: OnScroll(grid, LOWORD(wParam)); return 0;
    case WM_ENABLE: OnEnable(grid, wParam != 0); return 0;
    case WM_CREATE:
    case WM_NOTIFY:
    case WM_PARENTNOTIFY: return 0;
    default: return DefWindowProcA(grid, message, wParam, lParam);
    }
}

void RegisterGridClass() {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kDataGridClass, &existing)) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = GridProc;
    wc.cbWndExtra = kExtraBytes;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kDataGridClass;
    RegisterClassExA(&wc);
}

}  // namespace

int DataGridSlotValue(HWND grid, DataGridSlot slot) { return GetSlot(grid, slot); }

int DataGridFocusRow(HWND grid) {
    HWND focus = GetFocus();
    if (!focus || GetParent(focus) != grid) return 1;
    const int n = GetDlgCtrlID(focus) - kGridFirstCellId + 1;
    return n >= 1 && n <= CellCount(grid) ? n : 1;
}

void FocusDataGridRow(HWND grid, int row) {
    if (HWND cell = Cell(grid, std::max(1, std::min(row, CellCount(grid))))) SetFocus(cell);
}

HWND CreateDataGrid(HWND parent, int id, int left, int top, int width, int height, int count, bool dialogUnits,
                    int mode) {
    RegisterGridClass();
    RECT r{left, top, left + width, top + height};
    if (dialogUnits) r = DialogUnitsToPixels(parent, r);
    // A control parent, so that the dialog's Tab enters the first cell.
    HWND grid = CreateWindowExA(WS_EX_CONTROLPARENT, kDataGridClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!grid) return nullptr;
    SetSlot(grid, kGridSlotPlace, PackWords(r.left, r.top));
    // Sizes in pixels of a 96 DPI screen, as the rows are laid out.
    SetSlot(grid, kGridSlotSize, PackWords(Pixels96(r.right - r.left), Pixels96(r.bottom - r.top)));
    CreateCells(grid, count < 0 ? 0 : count, mode);
    return grid;
}

void SetDataGridRowCount(HWND parent, int id, int count, int mode) {
    HWND grid = GetDlgItem(parent, id);
    if (!grid) return;
    DestroyDataGridCells(grid);
    // The new cells are placed for position 0, so the content goes back there first.
    ScrollTo(grid, 0);
    CreateCells(grid, count < 0 ? 0 : count, mode);
    if (!IsWindowEnabled(grid)) OnEnable(grid, false);
}

std::vector<double> GetDataGridValues(HWND grid) {
    std::vector<double> values;
    const int count = CellCount(grid);
    for (int n = 1; n <= count; ++n) values.push_back(GetNumEditValue(grid, GridCellId(n)));
    return values;
}

int SetDataGridValues(HWND grid, std::span<const double> values) {
    const int count = CellCount(grid);
    for (int n = 1; n <= count && static_cast<std::size_t>(n) <= values.size(); ++n)
        SetNumEditValue(grid, GridCellId(n), values[static_cast<std::size_t>(n - 1)]);
    return count;
}

void DestroyDataGridCells(HWND grid) {
    const int count = CellCount(grid);
    for (int n = 1; n <= count; ++n)
        if (HWND cell = Cell(grid, n)) DestroyWindow(cell);
    SetSlot(grid, kGridSlotCount, 0);
    SetSlot(grid, kGridSlotLastId, kGridFirstCellId - 1);
}

GridBeep SetDataGridBeep(GridBeep beep) {
    const GridBeep previous = g_beep;
    g_beep = beep ? beep : DefaultBeep;
    return previous;
}

}  // namespace kvr
