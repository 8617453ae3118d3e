// Starts KVRDesigner.exe as a separate process and drives its real main window with
// messages: start-up with and without a chart file, the file commands through the
// system's file dialogs, the recent files, the clipboard deliveries, the get-source
// dialog, the tabs, and the settings in the registry across two starts.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "caption.h"
#include "chart_files.h"
#include "commands.h"
#include "datastring.h"
#include "designer_driver.h"
#include "dll_source.h"
#include "source_dialog.h"

using namespace kvrtest;

namespace {

// Path of the designer executable under test, set in main from the first argument as a Windows
// path; SetUp stops every test while it is still empty.
std::string g_designerPath;

std::string DefaultDataString() {
    auto doc = std::make_unique<kvr::ChartDocument>();  // zero, as the designer's
    // Defaults applied to a zeroed document give the data string the designer is expected to copy
    // for a new chart with the plain option.
    kvr::ApplyDefaults(*doc);
    return kvr::WriteDataString(*doc, "");
}

// A chart that differs from the defaults, written out completely by our writer.
std::string SampleChart(int width) {
    // Each call writes a distinct chart: the width argument and region 2 marked in use make it
    // differ from the defaults, and different widths let the tests tell files apart by content.
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    doc->control.nWidth = width;
    doc->Region(2).nUsed = 1;
    return kvr::WriteDataString(*doc, "");
}

// Short name for GetDlgItem, used to find the main window's tab control and tool bars by id.
HWND Child(HWND parent, int id) { return GetDlgItem(parent, id); }

// Only BST_CHECKED counts, so an indeterminate button reads as unchecked.
bool Checked(HWND dlg, int id) { return SendDlgItemMessageA(dlg, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }

// Returns the text of the current system entry, or an empty string when CB_GETCURSEL reports no
// selection and the buffer stays zeroed.
std::string SelectedSystem(HWND dlg) {
    const LRESULT sel = SendDlgItemMessageA(dlg, kvr::kIdSrcSystemList, CB_GETCURSEL, 0, 0);
    // The wide form: Wine hands the narrow one across processes as UTF-16.
    wchar_t text[128] = {};
    if (sel >= 0) SendDlgItemMessageW(dlg, kvr::kIdSrcSystemList, CB_GETLBTEXT, static_cast<WPARAM>(sel),
                                      reinterpret_cast<LPARAM>(text));
    // 256 bytes leave room for the 128 wide characters in the ANSI code page.
    char narrow[256] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

// The position of the text in kDevSystems is used as the combo box index, so this relies on the
// list holding its entries in the same order as that table.
void SelectSystem(HWND dlg, const std::string& text) {
    for (int i = 0; i < static_cast<int>(kvr::kDevSystems.size()); ++i) {
        if (kvr::kDevSystems[static_cast<std::size_t>(i)].listText != text) continue;
        SendDlgItemMessageA(dlg, kvr::kIdSrcSystemList, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand; without it
        // the dialog would not enable and disable its options for the new system.
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(kvr::kIdSrcSystemList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, kvr::kIdSrcSystemList)));
        return;
    }
    // An unknown text records a non-fatal failure and leaves the selection as it was.
    ADD_FAILURE() << "no system " << text;
}

// Each test starts and ends with the stored settings deleted, so registry values from one test
// never reach the next.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body, so no designer is started without a path or
        // a file.
        ASSERT_FALSE(g_designerPath.empty()) << "usage: win_app_tests <path of KVRDesigner.exe>";
        ASSERT_NE(GetFileAttributesA(g_designerPath.c_str()), INVALID_FILE_ATTRIBUTES)
            << "designer not found: " << g_designerPath;
        DeleteSettings();
    }
    void TearDown() override { DeleteSettings(); }

    TempFolder files;
};

}  // namespace

// A start with no settings and no argument must show the untitled window and write the default
// settings when it closes.
TEST_F(DesignerTest, FirstStartShowsTheWholeUntitledWindowAndStoresTheSettingsOnClose) {
    Designer d(g_designerPath);
    HWND main = d.Main();
    ASSERT_NE(main, nullptr) << "no visible main window";
    EXPECT_EQ(d.Caption(), "KVRDesigner  [untitled]");
    EXPECT_EQ(GetParent(main), nullptr);

    // Fully on the work area and centred on it.
    RECT work{}, rc{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(main, &rc);
    EXPECT_GE(rc.left, work.left);
    EXPECT_GE(rc.top, work.top);
    EXPECT_LE(rc.right, work.right);
    EXPECT_LE(rc.bottom, work.bottom);
    // A tolerance of 1 allows for an odd leftover: with a work area 1024 wide and a window 677
    // wide, the 347 spare pixels split 173 and 174.
    EXPECT_NEAR(rc.left - work.left, work.right - rc.right, 1);
    EXPECT_NEAR(rc.top - work.top, work.bottom - rc.bottom, 1);

    // Tab control with its six tabs, both page containers, the eight flat buttons.
    HWND tab = Child(main, kvr::kTabControlId);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
    ASSERT_NE(PageContainer(main, 1), nullptr);
    ASSERT_NE(PageContainer(main, 2), nullptr);
    EXPECT_TRUE(IsWindowVisible(PageContainer(main, 1)));
    EXPECT_FALSE(IsWindowVisible(PageContainer(main, 2)));
    // Every command row with a non-zero toolButtonId has its own tool bar window holding exactly
    // that one button.
    int buttons = 0;
    for (const kvr::CommandRow& b : kvr::kCommands) {
        if (b.toolButtonId == 0) continue;
        ++buttons;
        HWND bar = Child(main, b.toolButtonId);
        ASSERT_NE(bar, nullptr) << b.toolButtonId;
        EXPECT_EQ(ClassOf(bar), TOOLBARCLASSNAMEA);
        EXPECT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), 1);
        // Index 0 from TB_COMMANDTOINDEX means the row's command is the bar's first and only
        // button.
        EXPECT_EQ(SendMessageA(bar, TB_COMMANDTOINDEX, static_cast<WPARAM>(b.command), 0), 0) << b.command;
    }
    EXPECT_EQ(buttons, 8);

    // (Wine keeps menus to their process, so the menu texts are looked at in the
    // screenshots and through the recent-file menu hook in the native tests.)
    EXPECT_NE(GetMenu(main), nullptr);

    // The settings are read only after Close, as the designer writes them when it ends.
    EXPECT_EQ(d.Close(), 0);
    EXPECT_EQ(GetSetting("LastFile"), "untitled");
    EXPECT_EQ(GetSetting("Width"), "678");
    EXPECT_EQ(GetSetting("Height"), "432");
    EXPECT_EQ(GetSetting("DevSystem"), "0");
    EXPECT_EQ(GetSetting("F1"), "");
    const std::string exe = g_designerPath;
    // AppPath is the part of the executable path before its last backslash, for example
    // C:\kvr\KVRDesigner.exe gives C:\kvr.
    EXPECT_EQ(GetSetting("AppPath"), exe.substr(0, exe.rfind('\\')));
    char command[1024] = {};
    LONG size = sizeof command;
    // RegQueryValueA reads the key's default value; size goes in and comes back as a byte count.
    ASSERT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, "KVR-File\\shell\\open\\command", command, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(command), "\"" + GetSetting("AppPath") + "\\KVRDesigner.exe\" \"%1\"");
}

TEST_F(DesignerTest, StartChartComesFromTheCommandLineElseTheLastFile) {
    const std::string last = files.Write("last.kvr", SampleChart(500));
    const std::string spaced = files.Write("my chart.kvr", SampleChart(400));
    // The last file is used only when no chart is named on the command line.
    PutSetting("LastFile", last);
    {
        Designer d(g_designerPath);
        EXPECT_EQ(d.Caption(), kvr::MainWindowCaption(last));
        EXPECT_EQ(d.Close(), 0);
    }
    {
        // Quoted, as the file association passes it.
        Designer d(g_designerPath, "\"" + spaced + "\"");
        EXPECT_EQ(d.Caption(), kvr::MainWindowCaption(spaced));
        EXPECT_EQ(d.Close(), 0);
    }
    // A chart opened from the command line becomes the new last file.
    EXPECT_EQ(GetSetting("LastFile"), spaced);
    // gone.kvr is never written, so this entry points at nothing.
    PutSetting("LastFile", files.Path("gone.kvr"));
    {
        // A last file that is gone is passed over silently.
        Designer d(g_designerPath);
        EXPECT_EQ(d.Caption(), "KVRDesigner  [untitled]");
        EXPECT_EQ(d.Close(), 0);
    }
}

// A file named on the command line that is not there, or that holds no chart, is
// reported before the window opens; the designer starts untitled, so the file is safe.
TEST_F(DesignerTest, StartFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    // A single "|" is content that parses as no chart.
    const std::string garbage = files.Write("garbage.kvr", "|");
    const std::string missing = files.Path("also gone.kvr");
    PutSetting("LastFile", files.Write("last.kvr", SampleChart(500)));
    struct Case {
        std::string file, message;
    } cases[] = {
        {missing, "The chart file " + missing + " does not exist."},
        {garbage, "The file " + garbage + " holds no chart: it is not a KVRDesigner chart file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Designer d(g_designerPath, "\"" + c.file + "\"");
        // The box is answered before the main window exists; the expected text is each case's
        // message followed by the fixed sentence about the untitled start.
        EXPECT_EQ(d.AnswerMessageBox("KVRDesigner"), c.message + " KVRDesigner starts with a new, untitled chart.");
        EXPECT_EQ(d.Caption(), "KVRDesigner  [untitled]");
        EXPECT_EQ(d.Close(), 0);
    }
    // The unreadable file is left byte for byte as it was, and LastFile is replaced by untitled
    // although last.kvr still exists.
    EXPECT_EQ(files.Read("garbage.kvr"), "|");
    EXPECT_EQ(GetSetting("LastFile"), "untitled");
}

TEST_F(DesignerTest, NewOpenSaveRoundTripThroughRealFiles) {
    const std::string chartA = SampleChart(640);
    const std::string a = files.Write("a.kvr", chartA);
    const std::string b = files.Path("b.kvr");
    Designer d(g_designerPath, "\"" + a + "\"");
    ASSERT_NE(d.Main(), nullptr);

    // Save As followed by the answered file dialog; the caption change is awaited because the
    // designer handles the command in its own process.
    d.Command(kvr::kCmdSaveAs);
    d.AnswerFileDialog("Save KVRDesigner files as", b);
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == kvr::MainWindowCaption(b); })) << d.Caption();
    // The designer must write back exactly the bytes this test's writer produced.
    EXPECT_EQ(files.Read("b.kvr"), chartA);

    d.Command(kvr::kCmdNew);
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == "KVRDesigner  [untitled]"; })) << d.Caption();

    d.Command(kvr::kCmdOpen);
    d.AnswerFileDialog("Load KVRDesigner files", a);
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == kvr::MainWindowCaption(a); })) << d.Caption();

    // Save with a name writes at once, without a dialog.
    files.Write("a.kvr", "to be replaced");
    d.Command(kvr::kCmdSave);
    ASSERT_TRUE(WaitFor([&] { return files.Read("a.kvr") == chartA; })) << files.Read("a.kvr");
    EXPECT_EQ(d.FindDialog("Save KVRDesigner files as"), nullptr);

    // Save on a new chart asks for a name instead of writing "untitled"; cancel keeps it so.
    d.Command(kvr::kCmdNew);
    d.Command(kvr::kCmdSave);
    HWND ask = d.WaitForDialog("Save KVRDesigner files as");
    ASSERT_NE(ask, nullptr);
    // Posted, so the call returns at once instead of waiting on the dialog's handling.
    PostMessageA(ask, WM_COMMAND, IDCANCEL, 0);
    d.WaitUntilGone(ask);
    EXPECT_TRUE(WaitFor([&] { return d.Caption() == "KVRDesigner  [untitled]"; }));

    EXPECT_EQ(d.Close(), 0);
    // The recent files are kept most recent first: a was opened after b was saved.
    EXPECT_EQ(GetSetting("F1"), a);
    EXPECT_EQ(GetSetting("F2"), b);
    EXPECT_EQ(GetSetting("LastFile"), "untitled");
}

// Entry F2 names a file that does not exist; the rest exist, so only that entry may vanish.
TEST_F(DesignerTest, RecentFilesKeepTheirOrderAndLoseAMissingEntry) {
    const std::string a = files.Write("a.kvr", SampleChart(300));
    const std::string c = files.Write("c.kvr", SampleChart(310));
    const std::string e = files.Write("e.kvr", SampleChart(320));
    const std::string gone = files.Path("deleted.kvr");
    PutSetting("F1", a);
    PutSetting("F2", gone);
    PutSetting("F3", c);
    PutSetting("F4", e);
    Designer d(g_designerPath, "\"" + a + "\"");
    ASSERT_NE(d.Main(), nullptr);

    // The commands follow the list's order: 5033 opens entry 2 and 5034 entry 3.
    d.Command(5033);  // the deleted file: a new chart, and the entry goes
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == "KVRDesigner  [untitled]"; })) << d.Caption();

    d.Command(5034);  // entry 3 is e now, which moves to the top
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == kvr::MainWindowCaption(e); })) << d.Caption();

    EXPECT_EQ(d.Close(), 0);
    // e moves to the top, a and c move down one, and F4 is cleared because the missing entry left
    // three files.
    EXPECT_EQ(GetSetting("F1"), e);
    EXPECT_EQ(GetSetting("F2"), a);
    EXPECT_EQ(GetSetting("F3"), c);
    EXPECT_EQ(GetSetting("F4"), "");
}

TEST_F(DesignerTest, DataStringArrivesOnTheClipboardPlainOrFormatted) {
    ClearClipboard();
    Designer d(g_designerPath);
    ASSERT_NE(d.Main(), nullptr);

    d.Command(kvr::kCmdGetDataString);
    HWND dlg = d.WaitForDialog("Get data string");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Checked(dlg, kvr::kIdDataPlain));
    EXPECT_FALSE(Checked(dlg, kvr::kIdDataFormatted));
    PostMessageA(dlg, WM_COMMAND, kvr::kIdOk, 0);
    // The message must match the designer's text exactly, spelling included.
    EXPECT_EQ(d.AnswerMessageBox("KVR Designer"), "Data string was succesfully copied to clipboard!");
    EXPECT_EQ(ClipboardText(), DefaultDataString());

    d.Command(kvr::kCmdGetDataString);
    dlg = d.WaitForDialog("Get data string");
    ASSERT_NE(dlg, nullptr);
    // BM_SETCHECK does not clear the other radio button, so both buttons are set by hand.
    SendDlgItemMessageA(dlg, kvr::kIdDataPlain, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(dlg, kvr::kIdDataFormatted, BM_SETCHECK, BST_CHECKED, 0);
    PostMessageA(dlg, WM_COMMAND, kvr::kIdOk, 0);
    EXPECT_EQ(d.AnswerMessageBox("KVR Designer"), "Data string was succesfully copied to clipboard!");
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ApplyDefaults(*doc);
    // The formatted delivery is compared with DataStringForClipboard on a defaulted document with
    // its second argument true.
    EXPECT_EQ(ClipboardText(), kvr::DataStringForClipboard(*doc, true));

    // Cancel copies nothing.
    ClearClipboard();
    d.Command(kvr::kCmdGetDataString);
    dlg = d.WaitForDialog("Get data string");
    ASSERT_NE(dlg, nullptr);
    PostMessageA(dlg, WM_COMMAND, kvr::kIdCancel, 0);
    d.WaitUntilGone(dlg);
    EXPECT_EQ(ClipboardText(), "");
    EXPECT_EQ(d.Close(), 0);
}

TEST_F(DesignerTest, GetSourceDialogDefaultsEnablingAndGeneratedSource) {
    ClearClipboard();
    Designer d(g_designerPath);
    ASSERT_NE(d.Main(), nullptr);

    d.Command(kvr::kCmdGetSource);
    HWND dlg = d.WaitForDialog("Get source");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(SelectedSystem(dlg), "PowerBASIC 7 or 8");
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcComplete));
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcDllExtended));
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcAxCompact));
    // For the default system the ActiveX options are disabled while the DLL options stay enabled.
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcAxCompact));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcAxFrame));
    EXPECT_TRUE(Enabled(dlg, kvr::kIdSrcDllDataString));

    // For ASP the ActiveX styles become enabled, while the data string, complete and layout-frame
    // options are disabled.
    SelectSystem(dlg, "ASP");
    EXPECT_TRUE(Enabled(dlg, kvr::kIdSrcAxExtended));
    EXPECT_TRUE(Enabled(dlg, kvr::kIdSrcAxCompact));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcAxDataString));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcComplete));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcLayoutFrame));

    SelectSystem(dlg, "Visual BASIC .NET (Using the DLL)");
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcOnly));
    EXPECT_FALSE(Checked(dlg, kvr::kIdSrcComplete));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcComplete));
    EXPECT_FALSE(Enabled(dlg, kvr::kIdSrcDllExtended));
    // Disabling a box does not clear its check state.
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcDllExtended));  // disabled, still checked
    EXPECT_TRUE(Enabled(dlg, kvr::kIdSrcDllCompact));

    // Cancel keeps every setting.
    PostMessageA(dlg, WM_COMMAND, kvr::kIdCancel, 0);
    ASSERT_TRUE(d.WaitUntilGone(dlg));

    d.Command(kvr::kCmdGetSource);
    dlg = d.WaitForDialog("Get source");
    ASSERT_NE(dlg, nullptr);
    // The system and the complete option are back at their defaults, so Cancel stored none of the
    // earlier changes.
    EXPECT_EQ(SelectedSystem(dlg), "PowerBASIC 7 or 8");
    EXPECT_TRUE(Checked(dlg, kvr::kIdSrcComplete));
    SelectSystem(dlg, "Visual BASIC 6 (Using the DLL)");
    SendDlgItemMessageA(dlg, kvr::kIdSrcComplete, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(dlg, kvr::kIdSrcOnly, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageA(dlg, kvr::kIdSrcDllExtended, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(dlg, kvr::kIdSrcDllCompact, BM_SETCHECK, BST_CHECKED, 0);
    PostMessageA(dlg, WM_COMMAND, kvr::kIdOk, 0);
    EXPECT_EQ(d.AnswerMessageBox("KVR Designer"), "Source was succesfully copied to clipboard!");
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ApplyDefaults(*doc);
    // The expected source is GenerateDllSource with the compact style and the VB6 DLL system,
    // which should match the options chosen above.
    EXPECT_EQ(ClipboardText(), kvr::GenerateDllSource(*doc, kvr::kStyleCompact, 0, kvr::kDevVb6Dll, {}));

    EXPECT_EQ(d.Close(), 0);
    // These four values are written when the designer closes and are read at the next start.
    EXPECT_EQ(GetSetting("DevSystem"), "3");
    EXPECT_EQ(GetSetting("Layout"), "1");
    EXPECT_EQ(GetSetting("PBStyle"), "2");
    EXPECT_EQ(GetSetting("VBStyle"), "2");
}

TEST_F(DesignerTest, SettingsWrittenAtTheEndAreReadAtTheNextStart) {
    // Room for the new chart beside the pages (a window too small for it grows at start).
    PutSetting("Width", "700");
    PutSetting("Height", "350");
    {
        Designer d(g_designerPath);
        ASSERT_NE(d.Main(), nullptr);
        d.Command(kvr::kCmdGetSource);
        HWND dlg = d.WaitForDialog("Get source");
        ASSERT_NE(dlg, nullptr);
        SelectSystem(dlg, "Xailer (Using the ActiveX)");
        SendDlgItemMessageA(dlg, kvr::kIdSrcAxCompact, BM_SETCHECK, BST_UNCHECKED, 0);
        SendDlgItemMessageA(dlg, kvr::kIdSrcAxExtended, BM_SETCHECK, BST_CHECKED, 0);
        PostMessageA(dlg, WM_COMMAND, kvr::kIdOk, 0);
        EXPECT_EQ(d.AnswerMessageBox("KVR Designer"), "Source was succesfully copied to clipboard!");
        EXPECT_NE(ClipboardText(), "");
        EXPECT_EQ(d.Close(), 0);
    }
    // The stored size gives the same window again: it does not grow from start to start.
    EXPECT_EQ(GetSetting("Width"), "700");
    EXPECT_EQ(GetSetting("Height"), "350");
    EXPECT_EQ(GetSetting("DevSystem"), "6");
    EXPECT_EQ(GetSetting("VBStyle"), "1");
    {
        Designer d(g_designerPath);
        ASSERT_NE(d.Main(), nullptr);
        d.Command(kvr::kCmdGetSource);
        HWND dlg = d.WaitForDialog("Get source");
        ASSERT_NE(dlg, nullptr);
        // The second start must show the system and style stored by the first, with the data
        // string option enabled for it.
        EXPECT_EQ(SelectedSystem(dlg), "Xailer (Using the ActiveX)");
        EXPECT_TRUE(Checked(dlg, kvr::kIdSrcAxExtended));
        EXPECT_TRUE(Enabled(dlg, kvr::kIdSrcAxDataString));
        PostMessageA(dlg, WM_COMMAND, kvr::kIdCancel, 0);
        d.WaitUntilGone(dlg);
        EXPECT_EQ(d.Close(), 0);
    }
}

TEST_F(DesignerTest, ARegionTabOpensOnlyForARegionInUse) {
    // A new chart has only region 1 in use, so tab 3 belongs to a region that is not.
    Designer d(g_designerPath);  // a new chart: region 1 in use, 2..5 not
    HWND main = d.Main();
    ASSERT_NE(main, nullptr);
    HWND tab = Child(main, kvr::kTabControlId);
    HWND page1 = PageContainer(main, 1);
    HWND page2 = PageContainer(main, 2);

    // The move to tab 3 is refused: the selection stays at 0 and page container 1 remains shown.
    SendMessageA(tab, TCM_SETCURFOCUS, 3, 0);
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(page1));
    EXPECT_FALSE(IsWindowVisible(page2));

    // Tab 1 is allowed and swaps page container 1 for page container 2.
    SendMessageA(tab, TCM_SETCURFOCUS, 1, 0);
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(IsWindowVisible(page1));
    EXPECT_TRUE(IsWindowVisible(page2));

    // New goes back to the control page.
    d.Command(kvr::kCmdNew);
    // New must return the tab control to tab 0 with page container 1 shown.
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(tab, TCM_GETCURSEL, 0, 0) == 0; }));
    EXPECT_TRUE(IsWindowVisible(page1));
    EXPECT_FALSE(IsWindowVisible(page2));
    EXPECT_EQ(d.Close(), 0);
}

TEST_F(DesignerTest, ResizingStretchesTheTabsAndPagesDownwards) {
    Designer d(g_designerPath);
    HWND main = d.Main();
    ASSERT_NE(main, nullptr);
    auto size = [](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    };
    HWND tab = Child(main, kvr::kTabControlId);
    HWND page1 = PageContainer(main, 1);
    const SIZE main0 = size(main), tab0 = size(tab), page0 = size(page1);
    // The window becomes 40 pixels wider and 100 pixels shorter; the wait ends when the tab
    // control's height has changed.
    SetWindowPos(main, nullptr, 0, 0, main0.cx + 40, main0.cy - 100, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(WaitFor([&] { return size(tab).cy != tab0.cy; }));
    // Widths stay; heights follow the window (to within the rounding of dialog units).
    EXPECT_EQ(size(tab).cx, tab0.cx);
    EXPECT_NEAR(size(tab).cy, tab0.cy - 100, 2);
    EXPECT_EQ(size(page1).cx, page0.cx);
    EXPECT_NEAR(size(page1).cy, page0.cy - 100, 2);
    EXPECT_EQ(d.Close(), 0);
}

TEST_F(DesignerTest, SaveAsBitmapProposesTheChartNameAndWritesThePicture) {
    const std::string chart = files.Write("sales.kvr", SampleChart(320));
    Designer d(g_designerPath, "\"" + chart + "\"");
    ASSERT_NE(d.Main(), nullptr);
    d.Command(kvr::kCmdSaveBitmap);
    HWND dlg = d.WaitForDialog("Save chart as bitmap");
    ASSERT_NE(dlg, nullptr);
    // When this id is not in the dialog the other id is tried.
    HWND name = GetDlgItem(dlg, 0x47C);  // the file name box
    if (!name) name = GetDlgItem(dlg, 0x480);
    char proposed[MAX_PATH] = {};  // WM_GETTEXT itself: GetWindowText won't ask another process
    SendMessageA(name, WM_GETTEXT, sizeof proposed, reinterpret_cast<LPARAM>(proposed));
    // The dialog may split the proposal into its folder and the name.
    const std::string shown = proposed;
    // The proposal is the chart's name without its extension, either as a full path in the test
    // folder or as the bare name.
    EXPECT_TRUE(shown == files.Path("sales") || shown == "sales") << shown;
    d.AnswerFileDialog("Save chart as bitmap", files.Path("sales.png"));
    // The file may exist and still be empty while the library writes it.
    ASSERT_TRUE(WaitFor([&] {
        const std::string bytes = files.Read("sales.png");
        // Bytes 1 to 3 of a PNG signature read "PNG"; the size check keeps the compare inside the
        // data.
        return bytes.size() > 4 && bytes.compare(1, 3, "PNG") == 0;
    })) << files.Read("sales.png").size();
    EXPECT_EQ(d.Close(), 0);
}

// The Help command has tests of its own (help_command_tests.cpp): beside this program
// stands the help file the build makes.
TEST_F(DesignerTest, AboutBoxShowsBothVersionsAndTheLink) {
    Designer d(g_designerPath);
    ASSERT_NE(d.Main(), nullptr);
    d.Command(kvr::kCmdAbout);
    HWND about = d.WaitForDialog("About");
    ASSERT_NE(about, nullptr);
    // The about box's static texts come back as one string, which is searched for both version
    // lines.
    const std::string texts = Designer::StaticTexts(about);
    EXPECT_NE(texts.find("KVRDesigner (Version 4.12)"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Kelvra.dll (Version "), std::string::npos) << texts;
    HWND link = GetDlgItem(about, kvr::kIdAboutLink);
    // The link must be a window of the PBURL32 class.
    EXPECT_EQ(ClassOf(link), "PBURL32");
    PostMessageA(about, WM_COMMAND, kvr::kIdCancel, 0);
    EXPECT_TRUE(d.WaitUntilGone(about));
    EXPECT_EQ(d.Close(), 0);
}

TEST_F(DesignerTest, AcceleratorsReachTheCommands) {
    Designer d(g_designerPath);
    HWND main = d.Main();
    ASSERT_NE(main, nullptr);
    // Keyboard input goes to the foreground window, so the accelerator test waits until the
    // designer has it.
    SetForegroundWindow(main);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }, std::chrono::seconds(5)))
        << "the designer did not get the keyboard";
    // Ctrl+G must reach the get-source command through the designer's accelerators.
    PressChord(VK_CONTROL, 'G');
    HWND dlg = d.WaitForDialog("Get source");
    ASSERT_NE(dlg, nullptr) << "Ctrl+G did not open the get-source dialog";
    PostMessageA(dlg, WM_COMMAND, kvr::kIdCancel, 0);
    d.WaitUntilGone(dlg);
    EXPECT_EQ(d.Close(), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest removes the framework's own flags from argv, so the first remaining argument
    // is the designer's path.
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
