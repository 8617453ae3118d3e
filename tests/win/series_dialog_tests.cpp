// The series dialog as a user meets it: the real dialog over a window with a real chart
// control (kelvra.dll), driven with keyboard and mouse input (SendInput) from a second
// thread while the dialog's modal loop runs on the main thread. What the dialog stored is
// checked in the document, what the preview shows in the chart control's pixels.
//
// Run by hand with --show=KIND (1, 11, 15, 16, 17 or 21) to open one dialog and leave it
// open for a look.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "control_ids.h"
#include "data_grid.h"
#include "library_sink.h"
#include "page_state.h"
#include "preview_builder.h"
#include "series_dialog.h"
#include "series_dialog_win.h"
#include "selection_list.h"

using namespace kvr;
using namespace kvr::series_ids;
using kvr::data_ids::kFirstBlock;
using kvr::data_ids::kSecondBlock;

namespace {

constexpr char kHostClass[] = "SeriesDialogTestHost";
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);

struct Host {
    HWND window = nullptr;
    ChartDocument doc;
    PageState pages;
    LibrarySink sink;
    FixedLayout layout{ChartOrigin{20, 360}};
    EditorContext ctx{doc, pages, sink, layout};
};
Host* g_host = nullptr;
DWORD g_mainThread = 0;

bool WaitFor(const std::function<bool()>& ready, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        Sleep(10);
    }
    return false;
}

// Processes the main thread's messages for a moment (outside the dialog).
void Pump(int ms = 300) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

// ---- input, from the driving thread ----------------------------------------------------

// Gives the dialog's thread time to take in what was sent.
void Settle() { Sleep(120); }

void SendKey(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

void Keys(std::initializer_list<WORD> keys, bool shift = false) {
    if (shift) SendKey(VK_SHIFT, false);
    for (WORD k : keys) {
        SendKey(k, false);
        SendKey(k, true);
        Settle();
    }
    if (shift) SendKey(VK_SHIFT, true);
    Settle();
}

void Type(const std::string& text) {
    for (char c : text) {
        const SHORT vk = VkKeyScanA(c);
        Keys({static_cast<WORD>(vk & 0xFF)}, (vk >> 8) & 1);
    }
}

void SendMouse(DWORD flags, POINT screen = {}) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

// The pointer first rests on the spot, as a hand's would, so the press finds the window
// under it.
void MouseClick(POINT screen) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
    Sleep(80);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(40);
    SendMouse(MOUSEEVENTF_LEFTUP);
    Settle();
}

// A click a few pixels into a control from its left (where a radio's circle is), or
// into its middle.
void ClickOn(HWND w, bool left = false) {
    RECT r{};
    GetWindowRect(w, &r);
    MouseClick(POINT{left ? r.left + 6 : (r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

HWND Focused() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(g_mainThread, &info);
    return info.hwndFocus;
}

// A choice in a list as a user's makes it: the selection, then its notification.
void ChooseText(HWND dialog, int id, const char* text) {
    HWND list = GetDlgItem(dialog, id);
    const LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

std::string TextOf(HWND w) {
    char buf[512] = {};
    GetWindowTextA(w, buf, sizeof buf);
    return buf;
}

HWND OwnTopLevel(const std::string& title) {
    HWND w = FindWindowA(nullptr, title.c_str());
    DWORD pid = 0;
    if (w) GetWindowThreadProcessId(w, &pid);
    return w && pid == GetCurrentProcessId() && IsWindowVisible(w) ? w : nullptr;
}

// The common open dialog: a name into its file name box, then OK.
bool AnswerFileDialog(const std::string& title, const std::string& path) {
    HWND dlg = nullptr;
    // The first file dialog of a fresh prefix takes its time.
    if (!WaitFor([&] { return (dlg = OwnTopLevel(title)) != nullptr; }, 30000)) return false;
    HWND box = GetDlgItem(dlg, 0x47C);  // cmb13
    if (!box) box = GetDlgItem(dlg, 0x480);  // edt1
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    return WaitFor([&] { return !IsWindow(dlg); });
}

// ---- the dialog run ----------------------------------------------------------------

// Opens the series dialog of slot 1 in region 1 on the main thread and works it with
// `drive` from another; `drive` ends by clicking "&Close". A dialog still open then is
// closed, and the run fails. Returns what went wrong, or "" when nothing did.
std::string RunDriven(const std::string& title, const std::function<void(HWND dialog, std::string& failure)>& drive) {
    std::string failure;
    std::thread driver([&] {
        HWND dialog = nullptr;
        if (!WaitFor([&] { return (dialog = OwnTopLevel(title)) != nullptr; })) {
            failure = "no dialog \"" + title + "\"";
            return;
        }
        if (!WaitFor([&] { return GetForegroundWindow() == dialog; }, 3000)) failure = "the dialog is not in front";
        if (failure.empty()) drive(dialog, failure);
        if (!WaitFor([&] { return !IsWindow(dialog); }, 5000)) {
            if (failure.empty()) failure = "the dialog stayed open";
            PostMessageA(dialog, WM_CLOSE, 0, 0);
        }
    });
    SetForegroundWindow(g_host->window);
    RunSeriesDialog(g_host->window, g_host->ctx, 1, 1);
    driver.join();
    Pump();
    return failure;
}

// How many pixels of the chart control show exactly that colour.
int PixelsOf(int32_t argb) {
    HWND chart = GetDlgItem(g_host->window, kChartCtrlId);
    if (!chart) return -1;
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(200);
    RECT r{};
    GetClientRect(chart, &r);
    const uint32_t c = static_cast<uint32_t>(argb);
    const COLORREF wanted = RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    HDC dc = GetDC(chart);
    int n = 0;
    for (int y = 0; y < r.bottom; y += 2)
        for (int x = 0; x < r.right; x += 2) n += GetPixel(dc, x, y) == wanted;
    ReleaseDC(chart, dc);
    return n;
}

std::string TempFile(const std::string& name, const std::string& bytes) {
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class SeriesDialogWin : public ::testing::Test {
protected:
    ChartDocument& doc = g_host->doc;
    SeriesRecord& Series() { return doc.Region(1).Series(1); }

    // Region 1 with a new series of that kind in slot 1, the preview built from it.
    void NewSeries(int32_t kind) {
        ResetDocument(doc);
        RegionRecord& r = doc.Region(1);
        r.nAxisKind = kind == kKindGridless ? kAxisNonGrid : kind == kKindXY ? kAxisXY : kAxisGridBased;
        r.nSeriesCount = 1;
        Series().nUsed = 1;
        Series().nSeriesKind = kind;
        PreviewContext preview{doc, g_host->sink, g_host->layout};
        BuildPreview(preview, false);
        Pump();
    }
};

TEST_F(SeriesDialogWin, TypedBarValuesAreStoredAndDrawn) {
    NewSeries(kKindBar);
    doc.Region(1).labelAxis.nTickCount = 5;
    ASSERT_EQ(PixelsOf(kRed), 0);
    int rows = 0;
    std::string countText;
    const std::string failure = RunDriven("Add Bar series (# 1)", [&](HWND dialog, std::string& failure) {
        HWND grid = GetDlgItem(dialog, kFirstBlock.grid);
        rows = DataGridSlotValue(grid, kGridSlotCount);
        countText = TextOf(GetDlgItem(dialog, kFirstBlock.count));
        ChooseText(dialog, kColor, "Red");
        ClickOn(GetDlgItem(grid, GridCellId(1)));
        if (Focused() != GetDlgItem(grid, GridCellId(1))) failure = "the first cell did not take the focus";
        // Enter and the down arrow move on to the next cell.
        Type("10");
        Keys({VK_RETURN});
        Type("20");
        Keys({VK_DOWN});
        Type("30.5");
        Keys({VK_RETURN});
        Type("40");
        Keys({VK_DOWN});
        Type("50");
        Keys({VK_TAB});
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(countText, "5");
    EXPECT_EQ(Series().nDataSource, kSourceManual);
    EXPECT_EQ(Series().nDataCount, 5);
    EXPECT_EQ(Series().sValues.Value(), "10*20*30.5*40*50");
    EXPECT_EQ(Series().nColor, kRed);
    EXPECT_EQ(Series().nType, KVR_BARSINGLE);
    EXPECT_GT(PixelsOf(kRed), 1000);
}

TEST_F(SeriesDialogWin, HorizontalMovesTheRegionsAxes) {
    NewSeries(kKindBar);
    Series().nDataCount = 3;
    Series().sValues.Set("5*7*9");
    bool vertical = true, manual = false, fromFile = true;
    const std::string failure = RunDriven("Add Bar series (# 1)", [&](HWND dialog, std::string&) {
        ClickOn(GetDlgItem(dialog, kHorizontal), true);
        // The radio groups are separate: the data source keeps its choice.
        vertical = IsDlgButtonChecked(dialog, kVertical) == BST_CHECKED;
        manual = IsDlgButtonChecked(dialog, kFirstBlock.manual) == BST_CHECKED;
        fromFile = IsDlgButtonChecked(dialog, kFirstBlock.file) == BST_CHECKED;
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(vertical);
    EXPECT_TRUE(manual);
    EXPECT_FALSE(fromFile);
    EXPECT_EQ(doc.Region(1).dataAxis.nAlignment, KVR_DATAAXISBOTTOM);
    EXPECT_EQ(doc.Region(1).labelAxis.nAlignment, KVR_LABELAXISLEFT);
    EXPECT_EQ(Series().nIsHorizontal, 1);
    EXPECT_EQ(Series().sValues.Value(), "5*7*9");
}

TEST_F(SeriesDialogWin, PyramideDisablesAlignExplodeAndStartAngle) {
    NewSeries(kKindGridless);
    std::vector<bool> before, pyramid, donut;
    const auto states = [](HWND dialog) {
        std::vector<bool> s;
        for (int id : {kAlign, kExplode, kStartAngle, kLabel111, kLabel112, kLabel116})
            s.push_back(IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE);
        return s;
    };
    int colorRows = 0;
    const std::string failure = RunDriven("Add non-grid based series (# 1)", [&](HWND dialog, std::string&) {
        colorRows = SelectionListSlotValue(GetDlgItem(dialog, kColors), kSelSlotCount);
        before = states(dialog);
        ChooseText(dialog, kStyle, "Pyramide");
        pyramid = states(dialog);
        ChooseText(dialog, kStyle, "Donut flat");
        donut = states(dialog);
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(colorRows, 4);
    EXPECT_EQ(before, std::vector<bool>(6, true));
    EXPECT_EQ(pyramid, std::vector<bool>(6, false));
    EXPECT_EQ(donut, std::vector<bool>(6, true));
    EXPECT_EQ(Series().nStyle, KVR_DONUT_FLAT);
    EXPECT_EQ(Series().nType, KVR_GRIDLESS);
}

TEST_F(SeriesDialogWin, XYSeriesFromACsvFileChosenThroughTheBrowseButton) {
    NewSeries(kKindXY);
    const std::string csv = TempFile("kvr_series_dialog_xy.csv", "x,y\r\n5,10\r\n20,80\r\n40,30\r\n60,95\r\n90,50\r\n");
    ASSERT_EQ(PixelsOf(kRed), 0);
    const std::string failure = RunDriven("Add XY series (# 1)", [&](HWND dialog, std::string& failure) {
        ChooseText(dialog, kColor, "Red");
        ChooseText(dialog, kStyle, "Cable");
        for (const auto* block : {&kFirstBlock, &kSecondBlock}) {
            ClickOn(GetDlgItem(dialog, block->file), true);
            ClickOn(GetDlgItem(dialog, block->browse));
            if (!AnswerFileDialog("Open Data File", csv)) failure = "no file dialog";
            ClickOn(GetDlgItem(dialog, block->fields));
            Type(block == &kFirstBlock ? "1" : "2");
            Keys({VK_TAB});
        }
        if (OwnTopLevel("KVRDesigner ")) failure = "the data file was taken for empty";
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Series().nDataSource, kSourceFile);
    EXPECT_EQ(Series().nDataSource2, kSourceFile);
    EXPECT_EQ(Series().sDataFile.Value(), csv);
    EXPECT_EQ(Series().sDataFile2.Value(), csv);
    EXPECT_EQ(Series().sDataFields.Value(), "1");
    EXPECT_EQ(Series().sDataFields2.Value(), "2");
    EXPECT_EQ(Series().sDataLines.Value(), "-1,-1");
    EXPECT_EQ(Series().sDataSeparator.Value(), ",");
    EXPECT_EQ(Series().nType, KVR_XY);
    EXPECT_GT(PixelsOf(kRed), 100);
    DeleteFileA(csv.c_str());
}

TEST_F(SeriesDialogWin, ValuesKeepTheirDigitsUnlessTyped) {
    NewSeries(kKindBar);
    Series().nDataCount = 3;
    Series().sValues.Set("1.2345*2*.0625");
    std::string shown;
    const std::string failure = RunDriven("Add Bar series (# 1)", [&](HWND dialog, std::string&) {
        HWND grid = GetDlgItem(dialog, kFirstBlock.grid);
        shown = TextOf(GetDlgItem(grid, GridCellId(1)));
        ClickOn(GetDlgItem(grid, GridCellId(2)));
        Type("3");
        Keys({VK_TAB});
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(shown, "1.23");  // the cells show the locale's two decimals
    EXPECT_EQ(Series().sValues.Value(), "1.2345*3*.0625");
}

TEST_F(SeriesDialogWin, CountChangeRebuildsTheGridAndEntersIt) {
    NewSeries(kKindLineArea);
    Series().nDataCount = 2;
    Series().sValues.Set("4*6");
    int rows = 0;
    bool inFirstCell = false, gridEnabled = true;
    const std::string failure = RunDriven("Add Line or Area series (# 1)", [&](HWND dialog, std::string&) {
        HWND grid = GetDlgItem(dialog, kFirstBlock.grid);
        ClickOn(GetDlgItem(dialog, kFirstBlock.count));
        Type("4");
        Keys({VK_TAB});
        rows = DataGridSlotValue(grid, kGridSlotCount);
        inFirstCell = Focused() == GetDlgItem(grid, GridCellId(1));
        gridEnabled = IsWindowEnabled(GetDlgItem(dialog, kColumnGrid)) != FALSE;
        Keys({VK_DOWN, VK_DOWN});
        Type("8");
        Keys({VK_TAB});
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(rows, 4);
    EXPECT_TRUE(inFirstCell);
    EXPECT_FALSE(gridEnabled);  // points per column: equally
    EXPECT_EQ(Series().nDataCount, 4);
    EXPECT_EQ(Series().sValues.Value(), "4*6*8*0");
}

// With a German user locale the data file separator starts as the locale's list
// separator, and the cells take decimal commas.
class GermanLocale : public SeriesDialogWin {
protected:
    void SetUp() override {
        ASSERT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())), LANG_GERMAN)
            << "run with a German user locale (ctest sets LC_ALL=de_DE.UTF-8 for the prefix)";
    }
};

TEST_F(GermanLocale, ListSeparatorAndDecimalComma) {
    NewSeries(kKindBar);
    Series().nDataCount = 2;
    std::string separator;
    const std::string failure = RunDriven("Add Bar series (# 1)", [&](HWND dialog, std::string&) {
        separator = TextOf(GetDlgItem(dialog, kFirstBlock.separator));
        HWND grid = GetDlgItem(dialog, kFirstBlock.grid);
        ClickOn(GetDlgItem(grid, GridCellId(1)));
        Type("2,5");
        Keys({VK_RETURN});
        Type("1234,75");
        Keys({VK_TAB});
        ClickOn(GetDlgItem(dialog, kClose));
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(separator, ";");
    EXPECT_EQ(Series().sValues.Value(), "2.5*1234.75");
    EXPECT_EQ(Series().sDataSeparator.Value(), "");  // typed values: the file settings stay unstored
}

// Opens the dialog of one kind and leaves it to the user (for screenshots).
int Show(int32_t kind) {
    ResetDocument(g_host->doc);
    RegionRecord& r = g_host->doc.Region(1);
    r.nAxisKind = kind == kKindGridless ? kAxisNonGrid : kind == kKindXY ? kAxisXY : kAxisGridBased;
    r.nSeriesCount = 1;
    r.Series(1).nUsed = 1;
    r.Series(1).nSeriesKind = kind;
    r.Series(1).nDataSource = r.Series(1).nDataSource2 = kSourceManual;
    r.Series(1).nDataCount = r.Series(1).nDataCount2 = 5;
    r.Series(1).sValues.Set("30*50*20*80*45");
    r.Series(1).sValues2.Set("10*60*35*70*90");
    if (kind == kKindXY) {
        // The second block from a file, to see both forms.
        r.Series(1).nDataSource2 = kSourceFile;
        r.Series(1).sDataFile2.Set("C:\\data\\measured.csv");
        r.Series(1).sDataFields2.Set("2");
        r.Series(1).sDataLines2.Set("2,100");
    }
    r.Series(1).nColor = static_cast<int32_t>(0xFF4682B4u);
    const int32_t types[][2] = {{kKindGridless, KVR_GRIDLESS}, {kKindBar, KVR_BARSINGLE}, {kKindLineArea, KVR_LINE},
                                {kKindHighLow, KVR_HIGHLOW},    {kKindVolumeBar, KVR_VOLUMEBAR}, {kKindXY, KVR_XY}};
    for (const auto& t : types)
        if (t[0] == kind) r.Series(1).nType = t[1];
    PreviewContext preview{g_host->doc, g_host->sink, g_host->layout};
    BuildPreview(preview, false);
    RunSeriesDialog(g_host->window, g_host->ctx, 1, 1);
    return 0;
}

LRESULT CALLBACK HostProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;
    return DefWindowProcA(w, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    InitCommonControls();
    g_mainThread = GetCurrentThreadId();
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kHostClass;
    RegisterClassA(&wc);
    // The document is too big for the stack.
    auto owned = std::make_unique<Host>();
    Host& host = *owned;
    g_host = &host;
    host.window = CreateWindowExA(0, kHostClass, "Series dialog test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000, 760,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    host.layout = FixedLayout(ChartOrigin{20, 360}, host.window);
    ResetDocument(host.doc);
    PreviewContext preview{host.doc, host.sink, host.layout};
    BuildPreview(preview, true);
    Pump();

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--show=", 0) == 0) return Show(std::atoi(arg.c_str() + 7));
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    DestroyWindow(host.window);
    return result;
}
