/*
 * Builds the designer's main window from in-memory dialog templates and runs its message loop
 * until the window is destroyed. Three file-level objects are shared by every handler here and
 * handed out through TheDocument, TheShellState and TheWindows: the chart document, the shell
 * state and the window handles. RunDesigner first reads the settings, then creates the main
 * dialog, the tab control, the two page containers, the toolbar, the menu and the accelerators, in
 * that order. The order matters because the page containers are sized from the tab item height.
 * Menu commands reach MsgCommand, which wraps the globals in a Shell for the file commands, and
 * tab notifications hide, store and refresh the pages.
 */
#include "main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "caption.h"
#include "commands.h"
#include "dialog_template.h"
#include "editor_pages.h"
#include "flat_button.h"
#include "kelvra.h"
#include "preview_builder.h"
#include "preview_win.h"
#include "settings.h"
#include "shell_commands.h"
#include "small_dialogs.h"

namespace kvr {

namespace {

// The single chart document of the run; TheDocument returns this object, so every caller works on
// the same one.
ChartDocument g_doc;
ShellState g_state;
// Window handles are filled in step by step during RunDesigner and stay null until their create
// step has run.
DesignerWindows g_win;

// Where the library writes its own description of the chart on notification 531.
std::string ChartDiagnosticPath() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    // GetTempPathA returns the length without terminator when the path fits and the needed size
    // when it does not, so only 0 < n < buffer size is usable; otherwise the current folder ".\"
    // is used, which also keeps back() off an empty string.
    std::string path = (n > 0 && n < sizeof folder) ? std::string(folder, n) : std::string(".\\");
    if (path.back() != '\\') path += '\\';
    return path + "KVRDesigner_chart.txt";
}

// ---- geometry -----------------------------------------------------------------------

void PlaceInUnits(HWND w, int x, int y, int cx, int cy) {
    // The whole rectangle is converted, so the position and the size both follow the main dialog's
    // font; w is a child, so x and y are offsets inside the main dialog.
    const RECT r = DialogUnitsToPixels(g_win.hMainDlg, RECT{x, y, x + cx, y + cy});
    SetWindowPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's size in dialog units; a minimised or maximised window counts with its
// normal size, so that the next start gets a usable window.
WindowSize OuterSizeUnits(HWND w) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    RECT r{};
    // Only width and height of rcNormalPosition are used, so its coordinate origin does not
    // matter.
    if (GetWindowPlacement(w, &wp))
        r = wp.rcNormalPosition;
    else
        GetWindowRect(w, &r);
    return {PixelsToUnitsX(w, r.right - r.left), PixelsToUnitsY(w, r.bottom - r.top)};
}

// Returns -1 when no tab is selected; callers clamp that to 0.
int CurrentTab() { return TabCtrl_GetCurSel(g_win.hTab); }

// Tab 0 is the control page in container 1; every other tab number, region tabs included, maps to
// the shared container 2.
HWND PageOfTab(int tab) { return g_win.hPage[tab == 0 ? 1 : 2]; }

void SetPageScrollBar(int container) {
    HWND page = g_win.hPage[container];
    // Scroll state is kept per tab; container 2 here always uses tab 1's slot.
    const std::size_t tab = container == 1 ? 0 : 1;
    RECT r{};
    GetWindowRect(page, &r);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nPage = kScrollPage;
    si.nMin = 0;
    // PageScrollMax derives the range from the visible height and the content height recorded for
    // the tab; SIF_DISABLENOSCROLL greys the bar instead of hiding it when nothing needs
    // scrolling.
    si.nMax = PageScrollMax(r.bottom - r.top, g_state.nPageContentHeight[tab]);
    si.nPos = g_state.nPageScroll[tab];
    SetScrollInfo(page, SB_VERT, &si, TRUE);
}

// ---- the view the file commands work on ---------------------------------------------

class MainView final : public ShellView {
public:
    void* Owner() override { return g_win.hMainDlg; }

    // Puts the editor back to a freshly opened state after a file command: the visible page is
    // scrolled back by its stored offset, all offsets are zeroed, the control page is refilled and
    // selected, and the caption and preview are rebuilt from the document.
    void ResetEditorView() override {
        const int tab = CurrentTab();
        HWND page = PageOfTab(tab < 0 ? 0 : tab);
        ShowWindow(page, SW_HIDE);
        // A positive dy moves the children down by the amount they were scrolled up, undoing the
        // page's scroll before the offsets are reset.
        ScrollWindow(page, 0, g_state.nPageScroll[static_cast<std::size_t>(tab < 0 ? 0 : tab)], nullptr, nullptr);
        g_state.nPageScroll.fill(0);
        for (int c = 1; c <= 2; ++c) SetScrollPos(g_win.hPage[c], SB_VERT, 0, TRUE);
        RefreshPage(0);
        TabCtrl_SetCurSel(g_win.hTab, 0);
        ShowWindow(g_win.hPage[1], SW_SHOW);
        SetCaption(MainWindowCaption(g_doc.sFileName));
        BuildMainPreview(g_win.hMainDlg, g_win.hTab, g_doc, true);
    }

    void SetCaption(const std::string& caption) override { SetWindowTextA(g_win.hMainDlg, caption.c_str()); }

    WindowSize OuterSize() override { return OuterSizeUnits(g_win.hMainDlg); }
};

MainView g_view;

// Built anew on each call from the three file-level objects and the one view object.
Shell TheShell() { return Shell{g_doc, g_state, g_view}; }

// ---- commands -------------------------------------------------------------------------

void Print() {
    HDC printer = nullptr;
    // A false return ends the command before any print job starts.
    if (!ChoosePrinter(g_win.hMainDlg, printer)) return;
    // Repaint what the dialog covered before the library takes its time.
    RedrawWindow(g_win.hMainDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The library draws onto the page; the print job around it is ours.
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "KVRDesigner chart";
    // StartDocA returns a positive job id on success; on failure the page calls are skipped, but
    // the DC is still deleted below.
    if (StartDocA(printer, &doc) > 0) {
        StartPage(printer);
        KVR_Draw2Printer(kChartCtrlId, printer, 0, 0, 0, 0, 0);
        EndPage(printer);
        EndDoc(printer);
    }
    DeleteDC(printer);
}

void ChartNotification(int code, LPARAM lParam) {
    // The info notification carries a pointer to a tKVR_INFO in lParam; a zero lParam is ignored
    // rather than dereferenced.
    if (code == kChartNotifyInfo && lParam) {
        ShowPointerInfo(g_win.hMainDlg, *reinterpret_cast<const tKVR_INFO*>(lParam));
    } else if (code == kChartNotifyWriteFile) {
        const std::string path = ChartDiagnosticPath();
        // The file name is fixed, so each such notification overwrites the description written by
        // the previous one.
        KVR_WRITEKVRFILE(kChartCtrlId, path.c_str());
    }
}

void MsgCommand(int id, int code, LPARAM lParam) {
    Shell shell = TheShell();
    // Besides menu and accelerator commands, the chart control's notifications arrive here under
    // its control id, with the notification code from the high word of wParam.
    switch (id) {
    case kCmdNew: NewChart(shell); break;
    case kCmdOpen: OpenChart(shell, ""); break;
    case kCmdSave: SaveChart(shell); break;
    case kCmdSaveAs: SaveChartAs(shell); break;
    case kCmdSaveBitmap: SaveChartBitmap(g_win.hMainDlg, g_doc.sFileName); break;
    case kCmdGetSource: GetSourceDialog(g_win.hMainDlg, g_doc, g_state); break;
    case kCmdGetDataString: ShowDataStringDialog(g_win.hMainDlg, g_doc); break;
    case kCmdPrint: Print(); break;
    case kCmdExit: DestroyWindow(g_win.hMainDlg); break;
    case kCmdHelp: ShowHelp(shell); break;
    case kCmdAbout: ShowAbout(g_win.hMainDlg); break;
    case kChartCtrlId: ChartNotification(code, lParam); break;
    default:
        // Recent-file ids are consecutive, so kCmdRecentFile1 + 2 opens entry 3; entries are
        // numbered 1 to 4, as in sRecentFiles.
        if (id >= kCmdRecentFile1 && id < kCmdRecentFile1 + 4) OpenRecentFile(shell, id - kCmdRecentFile1 + 1);
        break;
    }
}

// ---- sizing, tooltips, tabs -------------------------------------------------------------

void MsgSize(UINT kind) {
    // A minimised window has nothing to lay out, and WM_SIZE sent while CreateMainDialog sizes the
    // window arrives before the tab control exists.
    if (kind == SIZE_MINIMIZED || !g_win.hTab) return;
    RECT outer{};
    GetWindowRect(g_win.hMainDlg, &outer);
    // Heights follow the outer window height in dialog units while widths are kept; for example,
    // an outer height of 300 units gives the tab control 247 and each page 229.
    const int height = PixelsToUnitsY(g_win.hMainDlg, outer.bottom - outer.top);
    auto keepWidth = [](HWND w, int heightUnits) {
        RECT r{};
        GetWindowRect(w, &r);
        const RECT px = DialogUnitsToPixels(g_win.hMainDlg, RECT{0, 0, 0, heightUnits});
        // A window shorter than the fixed margins gets height 0 instead of a negative size.
        SetWindowPos(w, nullptr, 0, 0, r.right - r.left, px.bottom > 0 ? px.bottom : 0,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    keepWidth(g_win.hTab, height - 53);
    for (int c = 1; c <= 2; ++c) {
        keepWidth(g_win.hPage[c], height - 71);
        // The scroll range depends on the page's new height, so it is recomputed after each
        // resize.
        SetPageScrollBar(c);
    }
}

bool RegionInUse(int tab) {
    // The control page's "Add region" box, once the page has one; until then the document.
    if (HWND box = GetDlgItem(g_win.hPage[1], AddRegionCheckId(tab)))
        return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Before the control page has built its check boxes, the document decides whether the region
    // tab may be entered.
    return RegionTabMayOpen(g_doc, tab);
}

// Runs on TCN_SELCHANGING while the old tab is still selected, so the page being left stores its
// fields through ApplyPage.
void LeaveTab(int tab) {
    ShowWindow(PageOfTab(tab), SW_HIDE);
    // All region tabs share container 2, so its children are scrolled back by this region's offset
    // before another region fills it.
    if (tab > 0) ScrollWindow(g_win.hPage[2], 0, g_state.nPageScroll[static_cast<std::size_t>(tab)], nullptr, nullptr);
    ApplyPage(tab);
}

void EnterTab(int tab) {
    // A region tab whose region is not in use cannot be shown: the selection is forced back to the
    // control tab with a beep.
    if (tab > 0 && !RegionInUse(tab)) {
        TabCtrl_SetCurSel(g_win.hTab, 0);
        ShowWindow(g_win.hPage[1], SW_SHOW);
        MessageBeep(0);
        return;
    }
    if (tab > 0) {
        // The document's current region follows the tab, so RefreshPage and ArrangeRegionPage fill
        // container 2 for that region.
        g_doc.nCurRegion = tab;
        RefreshPage(tab);
        ArrangeRegionPage(tab);
        // Reapplies this region's stored offset, a negative dy moving the children up, and sets
        // the scroll bar to match.
        ScrollWindow(g_win.hPage[2], 0, -g_state.nPageScroll[static_cast<std::size_t>(tab)], nullptr, nullptr);
        SetScrollPos(g_win.hPage[2], SB_VERT, g_state.nPageScroll[static_cast<std::size_t>(tab)], TRUE);
    }
    ShowWindow(PageOfTab(tab), SW_SHOW);
}

void ToolTip(NMHDR* hdr) {
    // The tooltip asks by the control's id; a control without text leaves the tooltip as it is.
    const std::string_view text = ToolTipText(static_cast<int>(hdr->idFrom));
    if (text.empty()) return;
    if (hdr->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(hdr);
        // szText is a fixed-size array; lstrcpynA cuts longer text and always terminates it.
        lstrcpynA(tip->szText, std::string(text).c_str(), sizeof tip->szText);
    } else {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(hdr);
        const std::string ansi(text);
        // The size is counted in wide characters, not bytes; -1 converts up to and including the
        // terminator.
        MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, tip->szText, sizeof tip->szText / sizeof tip->szText[0]);
    }
}

LRESULT MsgNotify(NMHDR* hdr) {
    if (hdr->code == TTN_NEEDTEXTA || hdr->code == TTN_NEEDTEXTW) {
        ToolTip(hdr);
        return 0;
    }
    // SELCHANGING fires while the old tab is selected and SELCHANGE after the new one is, so
    // CurrentTab gives the tab left and then the tab entered.
    if (hdr->idFrom == static_cast<UINT_PTR>(kTabControlId)) {
        if (hdr->code == TCN_SELCHANGING) LeaveTab(CurrentTab());
        if (hdr->code == TCN_SELCHANGE) EnterTab(CurrentTab());
    }
    return 0;  // tab changes are always allowed
}

void MsgDestroy() {
    Shell shell = TheShell();
    // Settings are written while the window still exists, before the quit message ends the loop.
    SaveSettingsOnExit(shell);
    // The menu-text callback writes into the File menu, which goes with the window; clearing it
    // leaves no callback pointing at a destroyed menu.
    g_state.setMenuText = nullptr;
    ReleasePreview();
    // Ends RunMainLoop; the 0 becomes the WM_QUIT wParam that RunDesigner returns.
    PostQuitMessage(0);
}

INT_PTR CALLBACK MainWindowCallback(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The controls are created after CreateDialogIndirectParamA returns, so there is nothing to
    // set up; TRUE lets the dialog manager set the default focus.
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND: MsgCommand(LOWORD(wParam), HIWORD(wParam), lParam); return TRUE;
    case WM_SIZE: MsgSize(static_cast<UINT>(wParam)); return TRUE;
    case WM_NOTIFY:
        // A dialog procedure's return value only says the message was handled, so the
        // notification's own result has to go into DWLP_MSGRESULT.
        SetWindowLongPtrA(dlg, DWLP_MSGRESULT, MsgNotify(reinterpret_cast<NMHDR*>(lParam)));
        return TRUE;
    // Returning FALSE when the preview did not paint leaves WM_PAINT to the default dialog
    // handling.
    case WM_PAINT: return PaintPreviewPicture(dlg) ? TRUE : FALSE;
    case WM_CLOSE: DestroyWindow(dlg); return TRUE;  // never asks to save
    case WM_DESTROY: MsgDestroy(); return TRUE;
    default: return FALSE;
    }
}

// ---- building the window ------------------------------------------------------------------

bool RegisterMainWindowClass(HINSTANCE instance) {
    // A dialog class of our own, so that tests and the shell can find the main window.
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    // A class named in a dialog template must use DefDlgProcA and reserve DLGWINDOWEXTRA bytes;
    // the dialog procedure itself comes from CreateDialogIndirectParamA.
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "PROGRAM");
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, "PROGRAM", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // System colour brushes are given as the colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateMainDialog(HINSTANCE instance, WindowSize size) {
    // Template sizes are in dialog units and stored as shorts; kMainWindowClass makes the dialog
    // use the class registered above.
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
                                           MainWindowCallback, 0);
    if (!main) return nullptr;
    SendMessageA(main, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconA(instance, "PROGRAM")));

    // The size counts as frame, caption and menu included, so that the stored size gives
    // the same window again; centred on the work area, and no larger than it.
    const RECT px = DialogUnitsToPixels(main, RECT{0, 0, size.width + kFrameWidthUnits, size.height + kFrameHeightUnits});
    // This covers the whole screen if the work area cannot be read. Example: a 1000-pixel-wide
    // window on a 1920-pixel work area starting at 0 is placed at x 460; a window wider than the
    // work area is cut to its width and placed at its left edge.
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int cx = std::min<int>(px.right, work.right - work.left);
    const int cy = std::min<int>(px.bottom, work.bottom - work.top);
    SetWindowPos(main, nullptr, work.left + (work.right - work.left - cx) / 2, work.top + (work.bottom - work.top - cy) / 2,
                 cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return main;
}

void CreateTabControl(WindowSize size, int& itemHeightUnits) {
    HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                               g_win.hMainDlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabControlId)),
                               GetModuleHandleA(nullptr), nullptr);
    // Stored at once, since MsgSize and the later create steps read hTab.
    g_win.hTab = tab;
    SendMessageA(tab, WM_SETFONT, SendMessageA(g_win.hMainDlg, WM_GETFONT, 0, 0), FALSE);
    PlaceInUnits(tab, 0, 19, 217, size.height - 32);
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
    // The item height decides where the page containers start: with 12 units and a window height
    // of 300, they are placed at y 35 and are 250 units high.
    itemHeightUnits = PixelsToUnitsY(g_win.hMainDlg, item.bottom - item.top);
}

void CreatePageContainers(WindowSize size, int itemHeightUnits) {
    // Each container is a child dialog with its own vertical scroll bar, and PageCallback handles
    // its messages.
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
                                               g_win.hMainDlg, PageCallback, 0);
        g_win.hPage[i] = page;
        // Above the tab control, which would otherwise paint over them.
        SetWindowPos(page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void CreateToolbar() {
    // Each row of kToolButtons becomes one flat button at kToolButtonY; ownBitmap is passed as 1
    // or 0.
    for (const ToolButton& b : kToolButtons)
        CREATEFLATBUTTON(g_win.hMainDlg, b.ctrlId, b.command, b.image, nullptr, b.x, kToolButtonY, kToolButtonSize,
                         kToolButtonSize, b.ownBitmap ? 1 : 0);
}

void AppendItem(HMENU menu, const MenuItem& item) {
    // A zero command marks a separator in the menu tables.
    if (item.command == 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(item.command), std::string(item.text).c_str());
}

void CreateMainMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    for (const MenuItem& item : kFileMenu) {
        // A command of -1 marks the place in the File menu where the recent-file entries go.
        if (item.command != -1) {
            AppendItem(file, item);
            continue;
        }
        // The four recent files are always there, empty ones as "1: " and so on.
        for (int k = 1; k <= 4; ++k) {
            // sRecentFiles is indexed from 1, matching both the number shown and the id
            // kCmdRecentFile1 + k - 1.
            const std::string text = std::to_string(k) + ": " + g_state.sRecentFiles[static_cast<std::size_t>(k)];
            AppendMenuA(file, MF_STRING, static_cast<UINT_PTR>(kCmdRecentFile1 + k - 1), text.c_str());
        }
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    }
    // Appended after the table, so Exit is always the last File entry.
    AppendItem(file, kExitItem);
    HMENU help = CreatePopupMenu();
    for (const MenuItem& item : kHelpMenu) AppendItem(help, item);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), std::string(kFileMenuTitle).c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), std::string(kHelpMenuTitle).c_str());
    SetMenu(g_win.hMainDlg, bar);
    g_win.hFileMenu = file;
    // Lets the shell relabel a File menu entry by command id without holding the menu handle.
    g_state.setMenuText = [](int command, const std::string& text) {
        ModifyMenuA(g_win.hFileMenu, static_cast<UINT>(command), MF_BYCOMMAND | MF_STRING,
                    static_cast<UINT_PTR>(command), text.c_str());
    };
}

void CreateAccelerators() {
    std::vector<ACCEL> table;
    for (const Accelerator& a : kAccelerators)
        table.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | (a.ctrl ? FCONTROL : 0)), static_cast<WORD>(a.key),
                              static_cast<WORD>(a.command)});
    // RunDesigner destroys this table after the loop ends.
    g_win.hAccel = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
}

std::string ModulePath(HINSTANCE instance) {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameA(instance, buffer.data(), static_cast<DWORD>(buffer.size()));
        // GetModuleFileNameA returns the buffer size when the path was cut short, so the buffer
        // doubles (260, 520, ...) until the whole path fits; a return of 0 gives an empty string.
        if (n < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string CurrentFolder() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    // A current folder longer than the buffer makes the call return its needed size, which yields
    // an empty string.
    return n > 0 && n < sizeof folder ? std::string(folder, n) : std::string{};
}

int RunMainLoop() {
    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        // GetMessageA returns -1 on error, which ends the program with code 1; a return of 0 means
        // WM_QUIT.
        if (got == -1) return 1;
        // Accelerators are tried before dialog navigation, so a shortcut key is turned into its
        // command before IsDialogMessageA can consume it.
        if (g_win.hMainDlg && TranslateAcceleratorA(g_win.hMainDlg, g_win.hAccel, &msg)) continue;
        if (g_win.hMainDlg && IsDialogMessageA(g_win.hMainDlg, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // This is the wParam of WM_QUIT, the code given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}

}  // namespace

// These hand out the three file-level objects, so other parts work on the same instances.
ChartDocument& TheDocument() { return g_doc; }
ShellState& TheShellState() { return g_state; }
DesignerWindows& TheWindows() { return g_win; }

int RunDesigner(HINSTANCE instance, const std::string& cmdArgs) {
    const std::string cmdFile = CommandLineFile(cmdArgs);
    // Settings are read before any window exists, because the initial window size comes from them.
    g_state.sAppPath = AppPathFromModule(ModulePath(instance), CurrentFolder());
    ReadSettings(g_doc, g_state, cmdFile);
    const WindowSize size = InitialWindowSize(g_state);

    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    // Registers the tab, toolbar and standard control classes before any of those controls is
    // created.
    InitCommonControlsEx(&icc);

    if (!RegisterMainWindowClass(instance)) {
        MessageBoxA(nullptr, "Cannot register the main window class.", kProgramName, MB_ICONERROR);
        return 1;
    }
    g_win.hMainDlg = CreateMainDialog(instance, size);
    if (!g_win.hMainDlg) {
        MessageBoxA(nullptr, "Cannot create the main window.", kProgramName, MB_ICONERROR);
        return 1;
    }
    int itemHeight = 0;
    // The tab control must come first: its item height sets the page containers' position and
    // size.
    CreateTabControl(size, itemHeight);
    CreatePageContainers(size, itemHeight);
    CreateToolbar();
    CreateMainMenu();
    CreateAccelerators();
    // Page contents can only be built once their containers exist.
    CreateControlPage(g_win.hPage[1]);
    CreateRegionPage(g_win.hPage[2]);
    ShowWindow(g_win.hPage[1], SW_SHOW);
    // The scroll bars are set up only after both pages have been filled.
    for (int c = 1; c <= 2; ++c) SetPageScrollBar(c);

    BuildMainPreview(g_win.hMainDlg, g_win.hTab, g_doc, true);
    SetWindowTextA(g_win.hMainDlg, MainWindowCaption(g_doc.sFileName).c_str());

    ShowWindow(g_win.hMainDlg, SW_SHOW);
    UpdateWindow(g_win.hMainDlg);
    const int code = RunMainLoop();
    if (g_win.hAccel) DestroyAcceleratorTable(g_win.hAccel);
    // Clears the handles, so TheWindows reports no window once the loop has ended.
    g_win = DesignerWindows{};
    return code;
}

}  // namespace kvr
