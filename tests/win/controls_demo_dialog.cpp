#include "controls_demo_dialog.h"

#include "color_picker.h"
#include "control_helpers.h"
#include "control_ids.h"
#include "data_grid.h"
#include "numeric_edit.h"
#include "selection_list.h"
#include "win_util.h"

namespace kvrtest {

namespace {

void (*g_hook)(const DemoEvent&) = nullptr;

void Record(UINT message, WPARAM wParam, LPARAM lParam) {
    DemoEvents().push_back({message, wParam, lParam, GetFocus()});
    if (g_hook) g_hook(DemoEvents().back());
}

RECT Units(HWND dlg, int x, int y, int w, int h) { return kvr::DialogUnitsToPixels(dlg, RECT{x, y, x + w, y + h}); }

void Build(HWND dlg) {
    using namespace kvr;
    MakeLabel(dlg, -1, "Numbers", 7, 9, 60, 14);
    CreateNumEdit(dlg, kDemoNumber, 45, 7, 70, 1234.5, 1, true, 0, true);
    CreateNumEdit(dlg, kDemoWhole, 45, 22, 70, 1234.56, 2, true, 0, true);
    CreateNumEdit(dlg, kDemoPlain, 45, 37, 70, 0, 0, true, 0, true);

    const RECT g = Units(dlg, 7, 55, 0, 0);
    MakeLabel(dlg, -1, "Values", g.left, g.top - 16, 60, 14);
    CreateDataGrid(dlg, kDemoGrid, g.left, g.top, 120, 80, kDemoGridCells, false, 0);
    const RECT after = Units(dlg, 7, 120, 70, 12);
    CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, after.left, after.top,
                    after.right - after.left, after.bottom - after.top, dlg,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDemoAfterGrid)), GetModuleHandleA(nullptr), nullptr);

    CreateSelectionList(dlg, kDemoSelection, 130, 7, 138, 80, kDemoSelectionRows, true);

    const RECT list = Units(dlg, 130, kDemoColorListTop, 100, 12);
    FillColorList(MakeColorList(dlg, kDemoColorList, list.left, list.top, list.right - list.left, 200));
    MakePickerButton(dlg, kDemoPickerButton, list.right + 2, list.top, 22, 19);
    MakeBitmapButton(dlg, kDemoFileButton, kFileButtonBitmap, list.right + 26, list.top, 22, 19);

    const RECT box = Units(dlg, 130, 120, 60, 10);
    HWND check = CreateWindowExA(0, "BUTTON", "Check", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                                 box.left, box.top, box.right - box.left, box.bottom - box.top, dlg,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDemoCheck)), nullptr, nullptr);
    SendMessageA(check, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
    for (int id = kDemoRadioFirst; id <= kDemoRadioLast; ++id) {
        const RECT r = Units(dlg, 130 + 35 * (id - kDemoRadioFirst), 134, 34, 10);
        const char* names[] = {"One", "Two", "Three"};
        DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (id == kDemoRadioFirst ? WS_GROUP | WS_TABSTOP : 0);
        HWND radio = CreateWindowExA(0, "BUTTON", names[id - kDemoRadioFirst], style, r.left, r.top,
                                     r.right - r.left, r.bottom - r.top, dlg,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        SendMessageA(radio, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
    }
    const RECT text = Units(dlg, 130, 148, 100, 12);
    HWND field = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "  Sales  ",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, text.left, text.top,
                                 text.right - text.left, text.bottom - text.top, dlg,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDemoText)), nullptr, nullptr);
    SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
}

INT_PTR CALLBACK DemoProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace kvr;
    switch (message) {
    case WM_INITDIALOG:
        Build(dlg);
        return TRUE;
    case kNumEditFocus:
    case kNumEditUp:
    case kNumEditDown:
    case kNumEditTab:
        Record(message, wParam, lParam);
        return TRUE;
    case ColorChosen:
        // As the pages do: the colour goes into its list at once.
        Record(message, wParam, lParam);
        ListSelectValue(dlg, static_cast<int>(wParam), static_cast<int32_t>(lParam));
        return TRUE;
    case WM_COMMAND: {
        const WORD id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == kDemoGrid || id == kDemoSelection) Record(message, wParam, lParam);
        if (id == kDemoPickerButton && code == BN_CLICKED)
            OpenColorPicker(dlg, 0, kDemoColorListTop + 12, kDemoColorList, ListSelectedValue(dlg, kDemoColorList));
        if (id == IDCANCEL) DestroyWindow(dlg);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(dlg);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

std::vector<DemoEvent>& DemoEvents() {
    static std::vector<DemoEvent> events;
    return events;
}

void SetDemoEventHook(void (*hook)(const DemoEvent&)) { g_hook = hook; }

HWND CreateControlsDemo() {
    const std::vector<BYTE> tmpl = kvr::BuildDialogTemplate(
        {"KVRDesigner controls", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_CENTER, 0, 0, 0, 280, 170}, {});
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()),
                                      nullptr, DemoProc, 0);
}

void ResetControlsDemo(HWND dlg) {
    while (HWND child = GetWindow(dlg, GW_CHILD)) DestroyWindow(child);
    Build(dlg);
    // The first field has the focus, as after WM_INITDIALOG.
    SetFocus(GetNextDlgTabItem(dlg, nullptr, FALSE));
}

}  // namespace kvrtest
