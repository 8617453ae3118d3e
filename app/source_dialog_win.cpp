// The get-source dialog's window; its choices and rules are in source_dialog.cpp.
#include <vector>

#include "commands.h"
#include "dialog_template_win.h"
#include "shell_rules.h"
#include "small_dialogs_win.h"
#include "source_dialog.h"

namespace kvr {

namespace {

struct SourceDialogData {
    SourceChoices choices;
    bool accepted = false;
};

constexpr int kLayoutGroup[] = {kIdSrcLayoutFrame, kIdSrcComplete, kIdSrcOnly};
constexpr int kDllGroup[] = {kIdSrcDllFrame, kIdSrcDllExtended, kIdSrcDllCompact, kIdSrcDllDataString};
constexpr int kAxGroup[] = {kIdSrcAxFrame, kIdSrcAxExtended, kIdSrcAxCompact, kIdSrcAxDataString};

void Enable(HWND dlg, int id, bool on) { EnableWindow(GetDlgItem(dlg, id), on ? TRUE : FALSE); }

void ShowChoices(HWND dlg, const SourceChoices& c) {
    SendDlgItemMessageA(dlg, kIdSrcSystemList, CB_SETCURSEL, static_cast<WPARAM>(c.systemIndex), 0);
    CheckRadioButton(dlg, kIdSrcComplete, kIdSrcOnly, c.complete ? kIdSrcComplete : kIdSrcOnly);
    CheckRadioButton(dlg, kIdSrcDllExtended, kIdSrcDllDataString, kIdSrcDllExtended + c.dllStyle - 1);
    CheckRadioButton(dlg, kIdSrcAxExtended, kIdSrcAxDataString, kIdSrcAxExtended + c.axStyle - 1);
}

// Disabling never moves a check mark; only VB .NET using the DLL checks "Only".
void ApplyEnabling(HWND dlg, const SourceChoices& c) {
    const SourceEnabling e = SourceEnablingFor(kDevSystems[static_cast<std::size_t>(c.systemIndex)].code);
    for (int id : kLayoutGroup) Enable(dlg, id, e.dllGroup);
    for (int id : kDllGroup) Enable(dlg, id, e.dllGroup);
    for (int id : kAxGroup) Enable(dlg, id, e.axGroup);
    if (e.dllGroup) {
        Enable(dlg, kIdSrcComplete, e.completeOption);
        Enable(dlg, kIdSrcDllExtended, e.dllExtended);
    }
    if (e.axGroup) Enable(dlg, kIdSrcAxDataString, e.axDataString);
    if (e.forceOnly) CheckRadioButton(dlg, kIdSrcComplete, kIdSrcOnly, kIdSrcOnly);
}

int CheckedOf(HWND dlg, int first, int count) {
    for (int i = 0; i < count; ++i)
        if (IsDlgButtonChecked(dlg, first + i) == BST_CHECKED) return i + 1;
    return 1;
}

SourceChoices ReadChoices(HWND dlg, SourceChoices c) {
    const LRESULT sel = SendDlgItemMessageA(dlg, kIdSrcSystemList, CB_GETCURSEL, 0, 0);
    if (sel >= 0 && sel < static_cast<LRESULT>(kDevSystems.size())) c.systemIndex = static_cast<int>(sel);
    c.complete = IsDlgButtonChecked(dlg, kIdSrcComplete) == BST_CHECKED;
    c.dllStyle = CheckedOf(dlg, kIdSrcDllExtended, 3);
    c.axStyle = CheckedOf(dlg, kIdSrcAxExtended, 3);
    return c;
}

INT_PTR CALLBACK SourceProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* data = reinterpret_cast<SourceDialogData*>(GetWindowLongPtrA(dlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        data = reinterpret_cast<SourceDialogData*>(lParam);
        SetWindowLongPtrA(dlg, DWLP_USER, lParam);
        for (const DevSystemRow& entry : kDevSystems) {
            const std::string text(entry.listText);
            const LRESULT i = SendDlgItemMessageA(dlg, kIdSrcSystemList, CB_ADDSTRING, 0,
                                                  reinterpret_cast<LPARAM>(text.c_str()));
            SendDlgItemMessageA(dlg, kIdSrcSystemList, CB_SETITEMDATA, static_cast<WPARAM>(i), entry.code);
        }
        ShowChoices(dlg, data->choices);
        ApplyEnabling(dlg, data->choices);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kIdSrcSystemList:
            if (HIWORD(wParam) == CBN_SELCHANGE && data) {
                data->choices = ReadChoices(dlg, data->choices);
                ApplyEnabling(dlg, data->choices);
            }
            return TRUE;
        case kIdOk:
        case IDOK:
            if (data) {
                data->choices = ReadChoices(dlg, data->choices);
                data->accepted = true;
            }
            EndDialog(dlg, 1);
            return TRUE;
        case kIdCancel:
        case IDCANCEL: EndDialog(dlg, 0); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

int ClientHeightUnits(HWND owner) {
    RECT r{};
    GetClientRect(owner, &r);
    return PixelsToUnitsY(owner, r.bottom);
}

}  // namespace

void GetSourceDialog(HWND owner, ChartDocument& doc, ShellState& state) {
    const DWORD radio = BS_AUTORADIOBUTTON | WS_TABSTOP;
    const DWORD first = radio | WS_GROUP;
    const std::vector<DialogItem> items = {
        {kButtonClass, "Development system", kIdSrcSystemFrame, BS_GROUPBOX, 5, 5, 150, 33},
        {kComboClass, "", kIdSrcSystemList, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 10, 17, 140, 120},
        {kButtonClass, "Source layout (Using the DLL)", kIdSrcLayoutFrame, BS_GROUPBOX | WS_GROUP, 5, 43, 150, 45},
        {kButtonClass, "Complete, ready-to-go source", kIdSrcComplete, first, 10, 53, 135, 14},
        {kButtonClass, "Only  KVR-related source", kIdSrcOnly, radio, 10, 68, 135, 14},
        {kButtonClass, "Source style (Using the DLL)", kIdSrcDllFrame, BS_GROUPBOX | WS_GROUP, 5, 93, 150, 60},
        {kButtonClass, "Extended (using UDTs)", kIdSrcDllExtended, first, 10, 103, 135, 14},
        {kButtonClass, "Compact (no use of UDTs)", kIdSrcDllCompact, radio, 10, 118, 135, 14},
        {kButtonClass, "Use data string", kIdSrcDllDataString, radio, 10, 133, 135, 14},
        {kButtonClass, "Source style (Using the ActiveX)", kIdSrcAxFrame, BS_GROUPBOX | WS_GROUP, 5, 158, 150, 60},
        {kButtonClass, "Extended (set each property apart)", kIdSrcAxExtended, first, 10, 168, 140, 14},
        {kButtonClass, "Compact (use method SetProperties)", kIdSrcAxCompact, radio, 10, 183, 140, 14},
        {kButtonClass, "Use data string", kIdSrcAxDataString, radio, 10, 198, 135, 14},
        {kButtonClass, "&Ok", kIdOk, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 25, 234, 50, 12},
        {kButtonClass, "&Cancel", kIdCancel, BS_PUSHBUTTON | WS_TABSTOP, 85, 234, 50, 12},
    };
    const DialogFrame frame{"Get source",
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                            0,
                            20,
                            static_cast<short>(SourceDialogY(ClientHeightUnits(owner))),
                            160,
                            250};
    SourceDialogData data{InitialSourceChoices(state.source)};
    ShowModalDialog(owner, frame, items, SourceProc, reinterpret_cast<LPARAM>(&data));
    if (!data.accepted) return;

    state.source = OptionsFromChoices(data.choices, state.source);
    SourceContext ctx;
    ctx.sIncPath = state.source.IncPath;
    ctx.sAppPath = state.sAppPath;
    // The main window's dialog base units size the complete programs' dialogs.
    RECT base{0, 0, 4, 8};
    MapDialogRect(owner, &base);
    if (base.right > 0 && base.bottom > 0) {
        ctx.nBaseUnitX = base.right;
        ctx.nBaseUnitY = base.bottom;
    }
    RunSourceGenerator(doc, state.source, ctx);
}

}  // namespace kvr
