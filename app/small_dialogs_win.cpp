#include "small_dialogs_win.h"

#include <commdlg.h>

#include <vector>

#include "chart_files.h"
#include "commands.h"
#include "dialog_template_win.h"
#include "file_dialogs.h"
#include "platform.h"
#include "pointer_info.h"
#include "preview_builder.h"
#include "shell_commands.h"
#include "shell_rules.h"

namespace kvr {

namespace {

// The owner's client width in its dialog units.
int ClientWidthUnits(HWND owner) {
    RECT r{};
    GetClientRect(owner, &r);
    return PixelsToUnitsX(owner, r.right);
}

// ---- About -------------------------------------------------------------------------

constexpr const char* kAboutLine3 = "A chart designer for Kelvra";
constexpr const char* kMakerLink = "www.orvand.com;https://www.orvand.com";

INT_PTR CALLBACK AboutProc(HWND dlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kIdCancel || LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) EndDialog(dlg, 0);
        return TRUE;
    default: return FALSE;
    }
}

// ---- Get data string ---------------------------------------------------------------

INT_PTR CALLBACK DataStringProc(HWND dlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(dlg, kIdDataPlain, kIdDataFormatted, kIdDataPlain);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kIdOk:
        case IDOK:
            // 2: formatted, 1: plain
            EndDialog(dlg, IsDlgButtonChecked(dlg, kIdDataFormatted) == BST_CHECKED ? 2 : 1);
            return TRUE;
        case kIdCancel:
        case IDCANCEL: EndDialog(dlg, 0); return TRUE;
        default: break;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void ShowAbout(HWND parent, double libraryVersion) {
    RegisterLinkClass();
    const std::string line1 = ProgramVersionLine();
    const std::string line2 = LibraryVersionLine(libraryVersion);
    const DWORD label = SS_CENTER | SS_NOPREFIX;
    const std::vector<DialogItem> items = {
        {kStaticClass, line1, -1, label, 10, 10, 120, 10},
        {kStaticClass, line2, -1, label, 10, 20, 120, 10},
        {kStaticClass, kAboutLine3, -1, label, 10, 40, 120, 10},
        {"PBURL32", kMakerLink, kIdAboutLink, 0, 40, 62, 120, 10},
        {kButtonClass, "&OK", kIdCancel, BS_DEFPUSHBUTTON | WS_TABSTOP, (145 - 50) / 2, 100 - 16, 50, 12},
    };
    // Centred over the 217 units of the tab area, at the top of the main window.
    const DialogFrame frame{"About", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 36, 0, 145, 100};
    ShowModalDialog(parent, frame, items, AboutProc, 0);
}

void ShowDataStringDialog(HWND owner, ChartDocument& doc) {
    const std::vector<DialogItem> items = {
        {kButtonClass, "String layout", kIdDataLayoutFrame, BS_GROUPBOX, 5, 5, 150, 45},
        {kButtonClass, "Plain, unformatted string", kIdDataPlain, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 15,
         135, 14},
        {kButtonClass, "Formatted string", kIdDataFormatted, BS_AUTORADIOBUTTON, 10, 30, 135, 14},
        {kButtonClass, "&Ok", kIdOk, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 25, 64, 50, 12},
        {kButtonClass, "&Cancel", kIdCancel, BS_PUSHBUTTON | WS_TABSTOP, 85, 64, 50, 12},
    };
    const DialogFrame frame{"Get data string",
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                            0,
                            static_cast<short>(DataStringDialogX(ClientWidthUnits(owner))),
                            20,
                            160,
                            80};
    const INT_PTR layout = ShowModalDialog(owner, frame, items, DataStringProc, 0);
    if (layout <= 0) return;
    CopyDataStringToClipboard(owner, DataStringForClipboard(doc, layout == 2));
}

void ShowPointerInfo(HWND owner, const tKVR_INFO& info) {
    Messages().Show(owner, PointerInfoText(info), kPointerInfoCaption, kMbIconInfo);
}

int ChoosePrinter(HWND owner, HDC& printer) {
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = owner;
    pd.Flags = PD_RETURNDC | PD_SHOWHELP;
    pd.nCopies = 1;
    pd.nFromPage = 1;
    pd.nToPage = 1;
    pd.nMinPage = 1;
    pd.nMaxPage = 1;
    const BOOL ok = PrintDlgA(&pd);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (!ok || !pd.hDC) return 0;
    printer = pd.hDC;
    return 1;
}

void SaveChartBitmap(HWND owner, KelvraSink& sink, const std::string& chartFile) {
    std::string path;
    if (!FileDialogsInUse().AskSave(owner, SaveBitmapDialogSpec(chartFile), path)) return;
    if (path.size() > 999) path.resize(999);
    const int32_t written = sink.Draw2File(kChartCtrlId, path.c_str(), 0, 0, 0);
    if (written < 0) Messages().Show(owner, PictureFailedText(path, sink.ErrorText(written)), kProgramName, kMbIconWarning);
}

}  // namespace kvr
