/*
 * Builds the designer's main window and runs its message loop for one Designer, which holds the
 * document, shell state, window handles, page windows, preview, edit history and library sink. The
 * Designer's address travels through CreateDialogIndirectParamA into DWLP_USER, and every handler
 * reads it back from there. Commands that read the chart first take the text of the focused field,
 * and the main loop settles pending page edits into one undo step after every message. Tab changes
 * hide, store, refresh and re-scroll the shared region container. Undo, redo and the file commands
 * rebuild the preview and set the caption with its modified marker.
 */
#include "main_window_win.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "caption.h"
#include "chart_picture_win.h"
#include "commands.h"
#include "dialog_template_win.h"
#include "flat_button_win.h"
#include "kelvra.h"
#include "pages_win.h"
#include "platform.h"
#include "preview_builder.h"
#include "settings.h"
#include "shell_commands.h"
#include "shell_rules.h"
#include "small_dialogs_win.h"
#include "win_util.h"

namespace kvr {

namespace {

// Null until WM_INITDIALOG has stored the pointer passed to CreateDialogIndirectParamA.
Designer* DesignerOf(HWND main) { return reinterpret_cast<Designer*>(GetWindowLongPtrA(main, DWLP_USER)); }

// Where the library writes its own description of the chart on notification 531.
std::string ChartDiagnosticPath() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    // Only a returned length that fits is a path; otherwise the file goes to the current folder.
    std::string path = (n > 0 && n < sizeof folder) ? std::string(folder, n) : std::string(".\\");
    if (path.back() != '\\') path += '\\';
    return path + "KVRDesigner_chart.txt";
}

// ---- geometry -----------------------------------------------------------------------

constexpr COLORREF kPreviewMessageColor = RGB(160, 0, 0);

void CenterOnWorkArea(HWND w) {
    const ScreenRect work = ctl::WorkAreaOf(w);
    const ScreenRect r = ctl::WindowRectOf(w);
    // A window larger than the work area is placed at its top-left corner instead of off it; a
    // 1000-pixel width on a 1920-pixel work area starting at 0 gives x 460.
    const int x = work.left + std::max(work.Width() - r.Width(), 0) / 2;
    const int y = work.top + std::max(work.Height() - r.Height(), 0) / 2;
    SetWindowPos(w, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceInUnits(HWND main, HWND w, int x, int y, int cx, int cy) {
    const RECT r = DialogUnitsToPixels(main, RECT{x, y, x + cx, y + cy});
    SetWindowPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's size in dialog units; a minimised or maximised window counts with its
// normal size, so that the next start gets a usable window.
WindowSize OuterSizeUnits(HWND w) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    RECT r{};
    if (GetWindowPlacement(w, &wp))
        r = wp.rcNormalPosition;
    else
        GetWindowRect(w, &r);
    return {PixelsToUnitsX(w, r.right - r.left), PixelsToUnitsY(w, r.bottom - r.top)};
}

// Returns -1 when nothing is selected.
int CurrentTab(const Designer& d) { return TabCtrl_GetCurSel(d.win.hTab); }

// Tab 0 maps to container 1; every other value, -1 included, maps to the shared region container
// 2.
HWND PageOfTab(const Designer& d, int tab) { return d.win.hPage[tab == 0 ? 1 : 2]; }

void SetPageScrollBar(Designer& d, int container) {
    HWND page = d.win.hPage[container];
    // The region page's range is that of the region on show.
    const auto tab = static_cast<std::size_t>(container == 1 ? 0 : std::max(d.pages.activeTab, 1));
    RECT r{};
    GetWindowRect(page, &r);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nPage = kScrollPage;
    si.nMin = 0;
    // SIF_DISABLENOSCROLL greys the bar when the content fits rather than hiding it.
    si.nMax = PageScrollMax(r.bottom - r.top, d.pages.nPageContentHeight[tab]);
    si.nPos = d.pages.nPageScroll[tab];
    SetScrollInfo(page, SB_VERT, &si, TRUE);
}

// ---- the view the file commands work on ---------------------------------------------

void RebuildPreview(Designer& d, bool bCreate) {
    PreviewContext ctx{d.doc, d.sink, d.preview};
    BuildPreview(ctx, bCreate);
}

class MainView final : public ShellView {
public:
    // Holds only a reference and is built per command or question, so it never outlives the
    // Designer it wraps.
    explicit MainView(Designer& d) : d_(d) {}

    void* Owner() override { return d_.win.hMainDlg; }

    // After a file command, returns the editor to the control tab, scrolled to the top and
    // refilled, with the caption and a freshly built preview.
    void ResetEditorView() override {
        const int tab = std::max(CurrentTab(d_), 0);
        HWND page = PageOfTab(d_, tab);
        // Scrolled back while still on show: a hidden window's children do not move.
        ScrollWindow(page, 0, d_.pages.nPageScroll[static_cast<std::size_t>(tab)], nullptr, nullptr);
        ShowWindow(page, SW_HIDE);
        d_.pages.nPageScroll.fill(0);
        for (int c = 1; c <= 2; ++c) SetScrollPos(d_.win.hPage[c], SB_VERT, 0, TRUE);
        d_.pageWindows.RefreshPage(0);
        TabCtrl_SetCurSel(d_.win.hTab, 0);
        // activeTab must follow the selection, since SetPageScrollBar and ShowRestoredChart read
        // it.
        d_.pages.activeTab = 0;
        ShowWindow(d_.win.hPage[1], SW_SHOW);
        // The caption carries the modified marker as the edit history reports it.
        SetCaption(CaptionWithMarker(d_.doc.sFileName, d_.edits.Modified()));
        d_.preview.ScrollHome();
        RebuildPreview(d_, true);
        d_.preview.ShowWholeChart();
    }

    void SetCaption(const std::string& caption) override { SetWindowTextA(d_.win.hMainDlg, caption.c_str()); }

    WindowSize OuterSize() override { return OuterSizeUnits(d_.win.hMainDlg); }

private:
    Designer& d_;
};

// ---- commands -------------------------------------------------------------------------

bool RegionInUse(const Designer& d, int tab);
// Declared ahead because ShowRestoredChart uses both before they are defined.
void TakeRegionPageForm(Designer& d, int tab);

void Print(Designer& d) {
    HDC printer = nullptr;
    if (!ChoosePrinter(d.win.hMainDlg, printer)) return;
    // Repaint what the dialog covered before the library takes its time.
    RedrawWindow(d.win.hMainDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The library draws onto the page; the print job around it is ours.
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "KVRDesigner chart";
    // Stays empty on success, so the warning below appears only when there is a reason to give.
    std::string failed;
    if (StartDocA(printer, &doc) > 0) {
        StartPage(printer);
        const int32_t drawn = d.sink.Draw2Printer(kChartCtrlId, printer, 0, 0, 0, 0, 0);
        // A negative result from the library is an error code; it is turned into text, and the job
        // is aborted instead of ended.
        if (drawn < 0) failed = d.sink.ErrorText(drawn);
        EndPage(printer);
        if (drawn < 0)
            AbortDoc(printer);
        else
            EndDoc(printer);
    } else {
        failed = "the printer did not start the print job";
    }
    // The DC is deleted on every path past ChoosePrinter, before the warning box is shown.
    DeleteDC(printer);
    if (!failed.empty())
        Messages().Show(d.win.hMainDlg, PrintFailedText(failed), kProgramName, kMbIconWarning);
}

void ChartNotification(Designer& d, int code, LPARAM lParam) {
    if (code == KVR_NOTIFY_INFO && lParam) {
        ShowPointerInfo(d.win.hMainDlg, *reinterpret_cast<const tKVR_INFO*>(lParam));
    } else if (code == KVR_NOTIFY_CLICK) {
        const std::string path = ChartDiagnosticPath();
        d.sink.WRITEKVRFILE(kChartCtrlId, path.c_str());
    }
}

void ShowCaption(Designer& d) {
    SetWindowTextA(d.win.hMainDlg, CaptionWithMarker(d.doc.sFileName, d.edits.Modified()).c_str());
}

// After undo or redo: the pages and the preview show the chart as it is now. A region
// tab whose region went away gives way to the "Control" tab.
void ShowRestoredChart(Designer& d) {
    // The control page is refreshed first, because RegionInUse reads its "Add region" boxes to
    // decide whether the active region tab still stands.
    d.pageWindows.RefreshPage(0);
    const int tab = d.pages.activeTab;
    if (tab > 0 && !RegionInUse(d, tab)) {
        // The container is scrolled back while still visible and only then hidden, as in
        // ResetEditorView.
        ScrollWindow(d.win.hPage[2], 0, d.pages.nPageScroll[static_cast<std::size_t>(tab)], nullptr, nullptr);
        ShowWindow(d.win.hPage[2], SW_HIDE);
        TabCtrl_SetCurSel(d.win.hTab, 0);
        d.pages.activeTab = 0;
        ShowWindow(d.win.hPage[1], SW_SHOW);
    } else if (tab > 0) {
        d.pageWindows.RefreshPage(tab);
        d.pageWindows.ArrangeRegionPage(tab);
        SetPageScrollBar(d, 2);
        // The refreshed page's own form of the values is taken without counting as an edit.
        TakeRegionPageForm(d, tab);
    }
    // Undo and redo always rebuild the preview from scratch.
    RebuildPreview(d, true);
    ShowCaption(d);
}

// What is typed in the field with the focus is taken before a command reads the chart,
// as leaving the field would take it: the field's own rules, its rebuild and its undo
// step. The field then gets the focus back, as long as it is still on show.
HWND TakeFocusedField(Designer& d) {
    HWND focus = GetFocus();
    // When the focus is outside the main window, or already on the tab control, no field is being
    // typed in.
    if (!focus || focus == d.win.hTab || !IsChild(d.win.hMainDlg, focus)) return nullptr;
    // Moving the focus away makes the field commit its text through its normal leave handling.
    SetFocus(d.win.hTab);
    // Settle returns true when a change was recorded, so the modified marker in the caption is
    // brought up to date.
    if (d.edits.Settle()) ShowCaption(d);
    return focus;
}

void GiveFocusBack(Designer& d, HWND field) {
    // The focus is returned only if nothing moved it meanwhile; a command that destroyed the
    // window or put the focus elsewhere is left as it is.
    if (!field || !IsWindow(d.win.hMainDlg) || !IsWindow(field) || GetFocus() != d.win.hTab) return;
    // A field that the command hid or disabled is not given the focus again.
    if (IsWindowVisible(field) && IsWindowEnabled(field)) SetFocus(field);
}

void UndoOrRedo(Designer& d, bool undo) {
    // Undo and Redo return false when there is no step, and a beep is then the only response.
    if (undo ? d.edits.Undo() : d.edits.Redo())
        ShowRestoredChart(d);
    else
        MessageBeep(0);
}

void RunCommand(Designer& d, int id, int code, LPARAM lParam) {
    MainView view(d);
    // The edit history goes into the Shell, so the file commands see it.
    Shell shell{d.doc, d.state, view, &d.edits};
    switch (id) {
    case kCmdUndo: UndoOrRedo(d, true); break;
    case kCmdRedo: UndoOrRedo(d, false); break;
    case kCmdCopyPicture: CopyChartPicture(d.win.hMainDlg, d.sink); break;
    case kCmdRedraw: RebuildPreview(d, false); break;
    case kCmdNew: NewChart(shell); break;
    case kCmdOpen: OpenChart(shell, ""); break;
    case kCmdSave: SaveChart(shell); break;
    case kCmdSaveAs: SaveChartAs(shell); break;
    case kCmdSaveBitmap: SaveChartBitmap(d.win.hMainDlg, d.sink, d.doc.sFileName); break;
    case kCmdGetSource: GetSourceDialog(d.win.hMainDlg, d.doc, d.state); break;
    case kCmdGetDataString: ShowDataStringDialog(d.win.hMainDlg, d.doc); break;
    case kCmdPrint: Print(d); break;
    case kCmdExit:
        // The window is destroyed only when MayDiscardChanges agrees.
        if (MayDiscardChanges(shell)) DestroyWindow(d.win.hMainDlg);
        break;
    case kCmdHelp: ShowHelp(shell); break;
    case kCmdAbout: ShowAbout(d.win.hMainDlg, d.sink.GETVERSION()); break;
    case kChartCtrlId: ChartNotification(d, code, lParam); break;
    default:
        if (id >= kCmdRecentFile1 && id < kCmdRecentFile1 + 4) OpenRecentFile(shell, id - kCmdRecentFile1 + 1);
        break;
    }
}

void MsgCommand(Designer& d, int id, int code, LPARAM lParam) {
    // Only commands that read the chart take the focused field; all others leave it untouched.
    HWND field = CommandReadsChart(id) ? TakeFocusedField(d) : nullptr;
    RunCommand(d, id, code, lParam);
    // This also runs when the command destroyed the window; GiveFocusBack checks IsWindow for that
    // case.
    GiveFocusBack(d, field);
}

// ---- sizing, tooltips, tabs -------------------------------------------------------------

void MsgSize(Designer& d, UINT kind) {
    if (kind == SIZE_MINIMIZED || !d.win.hTab) return;
    RECT outer{};
    GetWindowRect(d.win.hMainDlg, &outer);
    const int height = PixelsToUnitsY(d.win.hMainDlg, outer.bottom - outer.top);
    auto keepWidth = [&d](HWND w, int heightUnits) {
        RECT r{};
        GetWindowRect(w, &r);
        const RECT px = DialogUnitsToPixels(d.win.hMainDlg, RECT{0, 0, 0, heightUnits});
        SetWindowPos(w, nullptr, 0, 0, r.right - r.left, px.bottom > 0 ? px.bottom : 0,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    keepWidth(d.win.hTab, height - 53);
    for (int c = 1; c <= 2; ++c) {
        keepWidth(d.win.hPage[c], height - 71);
        SetPageScrollBar(d, c);
    }
    // The preview is laid out after the pages, for the new window size.
    d.preview.Layout();
}

bool RegionInUse(const Designer& d, int tab) {
    // The control page's "Add region" box, once the page has one; until then the document.
    if (HWND box = GetDlgItem(d.win.hPage[1], AddRegionCheckId(tab)))
        return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Before the control page has its check boxes, the document decides.
    return RegionTabMayOpen(d.doc, tab);
}

// The region page stores some values in another form than a chart file may have them
// (an unused series slot's kind, the label axis count 0 as 1). Stored right after the
// page was filled, that is no edit; what the page stores when it is left is then only
// what the user changed.
void TakeRegionPageForm(Designer& d, int tab) {
    // Pending edits are settled before the page stores its own form, so a real change is not
    // absorbed together with it.
    if (d.edits.Settle()) ShowCaption(d);
    d.pageWindows.ApplyPage(tab);
    d.edits.Absorb();
}

// The region page is scrolled back before it is hidden and scrolled to the entered
// tab's position after it is shown: a hidden window's children do not move.
void LeaveTab(Designer& d, int tab) {
    // Notes a possible edit before the fields are stored, so whatever they change becomes an undo
    // step when the main loop next settles.
    d.edits.Note();
    if (tab > 0)
        ScrollWindow(d.win.hPage[2], 0, d.pages.nPageScroll[static_cast<std::size_t>(tab)], nullptr, nullptr);
    ShowWindow(PageOfTab(d, tab), SW_HIDE);
    d.pageWindows.ApplyPage(tab);
}

void EnterTab(Designer& d, int tab) {
    // A region tab whose region is not in use cannot be opened: the selection and activeTab go
    // back to the control tab, with a beep.
    if (tab > 0 && !RegionInUse(d, tab)) {
        TabCtrl_SetCurSel(d.win.hTab, 0);
        d.pages.activeTab = 0;
        ShowWindow(d.win.hPage[1], SW_SHOW);
        MessageBeep(0);
        return;
    }
    // Set before the page is filled, so anything that reads activeTab during refresh sees the
    // entered tab.
    d.pages.activeTab = tab;
    if (tab > 0) {
        // The document's current region follows the tab, and the region container is filled and
        // arranged for it.
        d.doc.nCurRegion = tab;
        d.pageWindows.RefreshPage(tab);
        d.pageWindows.ArrangeRegionPage(tab);
        TakeRegionPageForm(d, tab);
    }
    ShowWindow(PageOfTab(d, tab), SW_SHOW);
    if (tab > 0) {
        const int scroll = d.pages.nPageScroll[static_cast<std::size_t>(tab)];
        // Applied after ShowWindow: the negative offset moves the children up to this tab's stored
        // position, and the bar is set to match.
        ScrollWindow(d.win.hPage[2], 0, -scroll, nullptr, nullptr);
        SetScrollPos(d.win.hPage[2], SB_VERT, scroll, TRUE);
    }
}

void ToolTip(NMHDR* hdr) {
    // The tooltip asks by control id; an empty text leaves the tooltip as it is.
    const std::string_view text = ToolTipText(static_cast<int>(hdr->idFrom));
    if (text.empty()) return;
    if (hdr->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(hdr);
        lstrcpynA(tip->szText, std::string(text).c_str(), sizeof tip->szText);
    } else {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(hdr);
        const std::string ansi(text);
        MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, tip->szText, sizeof tip->szText / sizeof tip->szText[0]);
    }
}

LRESULT MsgNotify(Designer& d, NMHDR* hdr) {
    if (hdr->code == TTN_NEEDTEXTA || hdr->code == TTN_NEEDTEXTW) {
        ToolTip(hdr);
        return 0;
    }
    if (hdr->idFrom == static_cast<UINT_PTR>(kTabControlId)) {
        // SELCHANGING arrives while the old tab is still selected and SELCHANGE after the new one
        // is; returning 0 lets the change go ahead.
        if (hdr->code == TCN_SELCHANGING) LeaveTab(d, CurrentTab(d));
        if (hdr->code == TCN_SELCHANGE) EnterTab(d, CurrentTab(d));
    }
    return 0;  // tab changes are always allowed
}

// The close box and the end of the session ask about the chart as the user sees it.
bool MayClose(Designer& d) {
    // The field's text is taken first, so a change that was typed but not yet left counts when
    // asking about unsaved changes.
    HWND field = TakeFocusedField(d);
    MainView view(d);
    Shell shell{d.doc, d.state, view, &d.edits};
    const bool may = MayDiscardChanges(shell);
    // The focus goes back only when closing was refused; otherwise the window is about to be
    // destroyed.
    if (!may) GiveFocusBack(d, field);
    return may;
}

void MsgDropFiles(Designer& d, HDROP drop) {
    std::vector<std::string> files;
    // Passed 0xFFFFFFFF as the index, DragQueryFileA returns the number of dropped files.
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Called without a buffer, DragQueryFileA returns the name length without terminator, so
        // one more char makes room; a 20-character path gets a 21-character buffer and is trimmed
        // back to 20.
        std::string name(DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
        name.resize(DragQueryFileA(drop, i, name.data(), static_cast<UINT>(name.size())));
        files.push_back(name);
    }
    // Frees the drop data once all names have been copied.
    DragFinish(drop);
    SetForegroundWindow(d.win.hMainDlg);
    HWND field = TakeFocusedField(d);
    MainView view(d);
    Shell shell{d.doc, d.state, view, &d.edits};
    OpenDroppedFiles(shell, files);
    GiveFocusBack(d, field);
}

// Undo and redo are only there when there is something to take back or reapply.
void MsgInitMenu(Designer& d, HMENU menu) {
    // WM_INITMENUPOPUP arrives for every popup, but only the Edit menu is updated.
    if (menu != d.win.hEditMenu) return;
    // Settled first, so an edit still pending counts as one that can be undone.
    if (d.edits.Settle()) ShowCaption(d);
    EnableMenuItem(menu, kCmdUndo, MF_BYCOMMAND | (d.edits.CanUndo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, kCmdRedo, MF_BYCOMMAND | (d.edits.CanRedo() ? MF_ENABLED : MF_GRAYED));
}

void MsgDestroy(Designer& d) {
    MainView view(d);
    // No edit history is passed; only the settings are saved here.
    Shell shell{d.doc, d.state, view};
    SaveSettingsOnExit(shell);
    // The callback holds the File menu handle, which goes away with the window.
    d.state.setMenuText = nullptr;
    PostQuitMessage(0);
}

INT_PTR CALLBACK MainWindowCallback(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lParam is the Designer address passed by CreateMainDialog; it is stored so every later
        // message can find it.
        SetWindowLongPtrA(dlg, DWLP_USER, lParam);
        return TRUE;
    }
    Designer* d = DesignerOf(dlg);
    // Messages that arrive before WM_INITDIALOG go to the default dialog handling.
    if (!d) return FALSE;
    switch (message) {
    case WM_COMMAND: MsgCommand(*d, LOWORD(wParam), HIWORD(wParam), lParam); return TRUE;
    case WM_SIZE: MsgSize(*d, static_cast<UINT>(wParam)); return TRUE;
    case WM_NOTIFY:
        SetWindowLongPtrA(dlg, DWLP_MSGRESULT, MsgNotify(*d, reinterpret_cast<NMHDR*>(lParam)));
        return TRUE;
    case WM_CLOSE:
        if (MayClose(*d)) DestroyWindow(dlg);
        return TRUE;
    case WM_QUERYENDSESSION:
        // TRUE lets the session end; FALSE, when the user keeps the changes, holds it back.
        SetWindowLongPtrA(dlg, DWLP_MSGRESULT, MayClose(*d) ? TRUE : FALSE);
        return TRUE;
    case WM_DROPFILES: MsgDropFiles(*d, reinterpret_cast<HDROP>(wParam)); return TRUE;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // Sent to the window with the focus and passed up to here: the preview scrolls
        // when the mouse is over it.
        return d->preview.Wheel(message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? TRUE : FALSE;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == d->preview.MessageLine()) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kPreviewMessageColor);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            // For WM_CTLCOLORSTATIC a dialog procedure returns the brush itself; the preview's
            // message line gets dark red text on the button-face colour, and other static controls
            // keep their defaults.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;
    case WM_INITMENUPOPUP: MsgInitMenu(*d, reinterpret_cast<HMENU>(wParam)); return TRUE;
    case WM_DESTROY: MsgDestroy(*d); return TRUE;
    default: return FALSE;
    }
}

// ---- building the window ------------------------------------------------------------------

bool RegisterMainWindowClass(HINSTANCE instance) {
    // A dialog class of our own, so that tests and the shell can find the main window.
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "PROGRAM");
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, "PROGRAM", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateMainDialog(HINSTANCE instance, WindowSize size, Designer& d) {
    const DialogFrame frame{"KVRDesigner2",
                            WS_OVERLAPPEDWINDOW | DS_CENTER | WS_CLIPCHILDREN,
                            WS_EX_CONTROLPARENT,
                            0,
                            0,
                            static_cast<short>(size.width),
                            static_cast<short>(size.height),
                            kMainWindowClass};
    const std::vector<BYTE> dlg = BuildDialogTemplate(frame, {});
    HWND main = CreateDialogIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(dlg.data()), nullptr,
                                           MainWindowCallback, reinterpret_cast<LPARAM>(&d));
    if (!main) return nullptr;
    SendMessageA(main, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconA(instance, "PROGRAM")));

    // The size counts as frame, caption and menu included, so that the stored size gives
    // the same window again; centred on the work area, and no larger than it.
    const RECT px = DialogUnitsToPixels(main, RECT{0, 0, size.width + kFrameWidthUnits, size.height + kFrameHeightUnits});
    const ScreenRect work = ctl::WorkAreaOf(main);
    // The window is sized first, without moving, and no larger than the work area; it is then
    // centred with its final size.
    SetWindowPos(main, nullptr, 0, 0, std::min<int>(px.right, work.Width()), std::min<int>(px.bottom, work.Height()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterOnWorkArea(main);
    return main;
}

void CreateTabControl(Designer& d, WindowSize size, int& itemHeightUnits) {
    HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                               d.win.hMainDlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabControlId)),
                               GetModuleHandleA(nullptr), nullptr);
    d.win.hTab = tab;
    SendMessageA(tab, WM_SETFONT, SendMessageA(d.win.hMainDlg, WM_GETFONT, 0, 0), FALSE);
    PlaceInUnits(d.win.hMainDlg, tab, 0, 19, 217, size.height - 32);
    // Before the items, which take their width from it.
    TabCtrl_SetPadding(tab, 4, 2);
    for (int i = 0; i < kTabCount; ++i) {
        std::string text(kTabTexts[static_cast<std::size_t>(i)]);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    TabCtrl_SetCurSel(tab, 0);
    RECT item{};
    TabCtrl_GetItemRect(tab, 0, &item);
    // With 12 units and a window height of 300, the page containers start at y 35 and are 250
    // units high.
    itemHeightUnits = PixelsToUnitsY(d.win.hMainDlg, item.bottom - item.top);
}

void CreatePageContainers(Designer& d, WindowSize size, int itemHeightUnits) {
    for (int i = 1; i <= 2; ++i) {
        const std::string caption = "Page " + std::to_string(i);
        const DialogFrame frame{caption,
                                WS_CHILD | WS_DLGFRAME | WS_VSCROLL | DS_CONTROL,
                                0,
                                2,
                                static_cast<short>(19 + itemHeightUnits + 4),
                                211,
                                static_cast<short>(size.height - 32 - itemHeightUnits - 6)};
        const std::vector<BYTE> dlg = BuildDialogTemplate(frame, {});
        HWND page = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(dlg.data()),
                                               d.win.hMainDlg, PageCallback, reinterpret_cast<LPARAM>(&d.pageWindows));
        d.win.hPage[i] = page;
        // Both the window set and the page state keep the container handles.
        d.pages.hPage[static_cast<std::size_t>(i)] = page;
        // Above the tab control, which would otherwise paint over them.
        SetWindowPos(page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void CreateToolbar(Designer& d) {
    for (const CommandRow& b : kCommands) {
        // Rows with no tool button id are commands that have no button.
        if (b.toolButtonId == 0) continue;
        CREATEFLATBUTTON(d.win.hMainDlg, b.toolButtonId, b.command, b.image, nullptr, b.toolX, kToolButtonY,
                         kToolButtonSize, kToolButtonSize, b.ownBitmap ? 1 : 0);
    }
}

void AppendItem(HMENU menu, int command) {
    const CommandRow* row = FindCommand(command);
    // A command with no row in kCommands becomes a separator.
    if (!row) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(command), std::string(row->menuText).c_str());
}

void CreateMainMenu(Designer& d) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    for (const int command : kFileMenu) {
        // kRecentFilesHere marks where the four recent-file entries go.
        if (command != kRecentFilesHere) {
            AppendItem(file, command);
            continue;
        }
        // The four recent files are always there, empty ones as "1: " and so on.
        for (int k = 1; k <= 4; ++k) {
            const std::string text = std::to_string(k) + ": " + d.state.sRecentFiles[static_cast<std::size_t>(k)];
            AppendMenuA(file, MF_STRING, static_cast<UINT_PTR>(kCmdRecentFile1 + k - 1), text.c_str());
        }
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    }
    HMENU edit = CreatePopupMenu();
    for (const int command : kEditMenu) AppendItem(edit, command);
    HMENU help = CreatePopupMenu();
    for (const int command : kHelpMenu) AppendItem(help, command);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), std::string(kFileMenuTitle).c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), std::string(kEditMenuTitle).c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), std::string(kHelpMenuTitle).c_str());
    SetMenu(d.win.hMainDlg, bar);
    d.win.hFileMenu = file;
    // Kept so that MsgInitMenu can tell the Edit menu apart from the other popups.
    d.win.hEditMenu = edit;
    // Captures the File menu handle itself; MsgDestroy clears this callback when the window goes.
    d.state.setMenuText = [file](int command, const std::string& text) {
        ModifyMenuA(file, static_cast<UINT>(command), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(command),
                    text.c_str());
    };
}

void CreateAccelerators(Designer& d) {
    std::vector<ACCEL> table;
    for (const CommandRow& a : kCommands) {
        // Rows with key 0 have no shortcut; Ctrl and Shift are added as the row asks.
        if (a.key == 0) continue;
        table.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | (a.ctrl ? FCONTROL : 0) | (a.shift ? FSHIFT : 0)),
                              static_cast<WORD>(a.key), static_cast<WORD>(a.command)});
    }
    d.win.hAccel = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
}

std::string ModulePath(HINSTANCE instance) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(instance, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string CurrentFolder() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    return n > 0 && n < sizeof folder ? std::string(folder, n) : std::string{};
}

// Whether a key the text fields keep goes to the window with the focus: an edit field
// (also that of a combo box) that can be typed in.
bool TextFieldKeepsKey(const MSG& msg) {
    // Only key-down messages with Ctrl held are candidates; bit 0x8000 of GetKeyState is set while
    // the key is down.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    if (!(GetKeyState(VK_CONTROL) & 0x8000)) return false;
    const CommandRow* row = nullptr;
    for (const CommandRow& r : kCommands)
        if (r.textFieldsKeep && r.key == static_cast<int>(msg.wParam)) row = &r;
    if (!row) return false;
    HWND focus = GetFocus();
    char cls[16] = {};
    // The class name is compared case-insensitively and must be exactly "Edit"; a longer name is
    // cut by the buffer and cannot match.
    if (!focus || !GetClassNameA(focus, cls, sizeof cls) || lstrcmpiA(cls, "Edit") != 0) return false;
    // A read-only edit does not keep the key, so the shortcut still runs.
    return (GetWindowLongA(focus, GWL_STYLE) & ES_READONLY) == 0;
}

int RunMainLoop(Designer& d) {
    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1) return 1;
        // When a text field keeps the key, TranslateAcceleratorA is not called and the key goes on
        // to the field.
        const bool accelerated = IsWindow(d.win.hMainDlg) && !TextFieldKeepsKey(msg) &&
                                 TranslateAcceleratorA(d.win.hMainDlg, d.win.hAccel, &msg);
        if (!accelerated && !(IsWindow(d.win.hMainDlg) && IsDialogMessageA(d.win.hMainDlg, &msg))) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Back in the loop: what the pages changed meanwhile is one undo step.
        if (IsWindow(d.win.hMainDlg) && d.edits.Settle()) ShowCaption(d);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int RunDesigner(HINSTANCE instance, const std::string& cmdArgs) {
    // The chart document is large; the designer lives on the heap for the run.
    auto owned = std::make_unique<Designer>();
    // owned frees the Designer when RunDesigner returns, on the early error returns as well.
    Designer& d = *owned;
    const std::string cmdFile = CommandLineFile(cmdArgs);
    d.state.sAppPath = AppPathFromModule(ModulePath(instance), CurrentFolder());
    ReadSettings(d.doc, d.state, cmdFile);
    const WindowSize size = InitialWindowSize(d.state);

    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);

    if (!RegisterMainWindowClass(instance)) {
        MessageBoxA(nullptr, "Cannot register the main window class.", kProgramName, MB_ICONERROR);
        return 1;
    }
    d.win.hMainDlg = CreateMainDialog(instance, size, d);
    if (!d.win.hMainDlg) {
        MessageBoxA(nullptr, "Cannot create the main window.", kProgramName, MB_ICONERROR);
        return 1;
    }
    int itemHeight = 0;
    CreateTabControl(d, size, itemHeight);
    // The preview needs the tab control, so it is created right after it and before the pages.
    d.preview.Create(d.win.hMainDlg, d.win.hTab);
    CreatePageContainers(d, size, itemHeight);
    CreateToolbar(d);
    CreateMainMenu(d);
    CreateAccelerators(d);
    d.pageWindows.Create(d.win.hPage[1], d.win.hPage[2]);
    // The page code reports possible edits through this callback, which marks them for the next
    // settle.
    d.pageWindows.mayHaveEdited = [&d] { d.edits.Note(); };
    // Called once the pages are filled, so their initial contents are the starting point of the
    // edit history.
    d.edits.Fresh();
    // Lets the main window receive WM_DROPFILES.
    DragAcceptFiles(d.win.hMainDlg, TRUE);
    ShowWindow(d.win.hPage[1], SW_SHOW);
    for (int c = 1; c <= 2; ++c) SetPageScrollBar(d, c);

    // The first build lets the window grow for the chart; centred again afterwards.
    RebuildPreview(d, true);
    CenterOnWorkArea(d.win.hMainDlg);
    // The caption has no modified marker, since nothing has been edited yet.
    SetWindowTextA(d.win.hMainDlg, MainWindowCaption(d.doc.sFileName).c_str());

    ShowWindow(d.win.hMainDlg, SW_SHOW);
    UpdateWindow(d.win.hMainDlg);
    const int code = RunMainLoop(d);
    // The accelerator table belongs to no window, so it is destroyed here.
    if (d.win.hAccel) DestroyAcceleratorTable(d.win.hAccel);
    return code;
}

}  // namespace kvr
