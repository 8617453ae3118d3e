// The designer's own controls as a user meets them: a demo dialog with one of each,
// driven with real keyboard and mouse input (SendInput). The colour picker runs its own
// modal loop, so a second thread moves the mouse over it while the test waits.
//
// Run twice by ctest: in the prefix's English locale, and with a German user locale
// (GermanLocale.* only); both with window frames drawn by Wine, so that the picker has a
// close box to click (see RunFramed at the end).

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "color_picker.h"
#include "control_helpers.h"
#include "control_ids.h"
#include "controls_demo_dialog.h"
#include "data_grid.h"
#include "numeric_edit.h"
#include "palette.h"
#include "selection_list.h"
#include "win_util.h"

using namespace kvr;
using kvr::ctl::WindowTextOf;
using namespace kvrtest;

namespace {

HWND g_dlg = nullptr;
std::atomic<int> g_colorChosen{0};
std::atomic<int> g_selectionChanged{0};
int g_beeps = 0;

void CountEvents(const DemoEvent& e) {
    if (e.message == ColorChosen) ++g_colorChosen;
    if (e.message == WM_COMMAND && HIWORD(e.wParam) == kSelectionChanged) ++g_selectionChanged;
}

void CountBeep() { ++g_beeps; }

// Processes the thread's messages until `done` holds (or, without a condition, until the
// queue has stayed empty for a moment).
bool Pump(const std::function<bool()>& done = nullptr, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int idle = 0;
    while (std::chrono::steady_clock::now() < end) {
        MSG msg;
        bool any = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            if (g_dlg && IsWindow(g_dlg) && IsDialogMessageA(g_dlg, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done ? done() : (!any && ++idle >= 5)) return true;
        if (any) idle = 0;
        Sleep(10);
    }
    return false;
}

bool WaitFor(const std::function<bool()>& ready, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        Sleep(10);
    }
    return false;
}

void SendKey(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

// Presses and releases each key in turn, optionally with Shift held.
void Keys(std::initializer_list<WORD> keys, bool shift = false) {
    if (shift) SendKey(VK_SHIFT, false);
    for (WORD k : keys) {
        SendKey(k, false);
        SendKey(k, true);
    }
    if (shift) SendKey(VK_SHIFT, true);
    Pump();
}

void Type(const std::string& text) {
    for (char c : text) {
        const SHORT vk = VkKeyScanA(c);
        const bool shift = (vk >> 8) & 1;
        Keys({static_cast<WORD>(vk & 0xFF)}, shift);
    }
}

void MouseTo(POINT screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

void MouseClick(POINT screen) {
    MouseTo(screen);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof in[0]);
}

POINT ScreenPoint(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return p;
}

// A click into the middle of a control, processed.
void ClickOn(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    MouseClick(ScreenPoint(w, r.right / 2, r.bottom / 2));
    Pump();
}

std::string Text(HWND w) { return WindowTextOf(w); }
std::string Text(int id) { return Text(GetDlgItem(g_dlg, id)); }

std::pair<int, int> Selection(HWND edit) {
    DWORD from = 0, to = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {static_cast<int>(from), static_cast<int>(to)};
}

HWND Grid() { return GetDlgItem(g_dlg, kDemoGrid); }
HWND GridCell(int n) { return GetDlgItem(Grid(), GridCellId(n)); }

std::vector<DemoEvent> EventsOf(UINT message) {
    std::vector<DemoEvent> out;
    for (const DemoEvent& e : DemoEvents())
        if (e.message == message) out.push_back(e);
    return out;
}

std::vector<DemoEvent> CommandsWithCode(int code) {
    std::vector<DemoEvent> out;
    for (const DemoEvent& e : DemoEvents())
        if (e.message == WM_COMMAND && HIWORD(e.wParam) == code) out.push_back(e);
    return out;
}

HWND FindPicker() {
    HWND w = FindWindowA(nullptr, kColorPickerTitle);
    DWORD pid = 0;
    if (w) GetWindowThreadProcessId(w, &pid);
    return w && pid == GetCurrentProcessId() && IsWindowVisible(w) ? w : nullptr;
}

POINT SwatchCentre(HWND picker, int n, int dx = 0, int dy = 0) {
    const SwatchRect r = SwatchAt(n);
    return ScreenPoint(picker, r.left + r.width / 2 + dx, r.top + r.height / 2 + dy);
}

// The close box: where the frame answers HTCLOSE along the caption.
bool CloseBoxPoint(HWND w, POINT& at) {
    RECT r{};
    GetWindowRect(w, &r);
    RECT client{};
    GetClientRect(w, &client);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    for (int y = r.top + 2; y < origin.y; ++y) {
        for (int x = r.right - 2; x > r.right - 80; --x) {
            if (SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                at = POINT{x - 3, y + 3};
                return SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) == HTCLOSE;
            }
        }
    }
    return false;
}

COLORREF PixelAt(HWND w, int x, int y) {
    HDC dc = GetDC(w);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(w, dc);
    return c;
}

COLORREF Rgb(int32_t argb) {
    const uint32_t c = static_cast<uint32_t>(argb);
    return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Runs `drive` on its own thread once the picker is up; `drive` is to close the picker.
// A picker still open afterwards is closed without a report (so the test fails instead
// of hanging in the picker's modal loop).
class PickerDriver {
public:
    explicit PickerDriver(std::function<void(HWND)> drive)
        : thread_([this, drive] {
              HWND picker = nullptr;
              if (WaitFor([&] { return (picker = FindPicker()) != nullptr; }) &&
                  WaitFor([&] { return GetForegroundWindow() == picker; }, 2000))
                  drive(picker);
              if (picker && !WaitFor([&] { return !IsWindow(picker); }, 3000)) {
                  PostMessageA(picker, WM_CLOSE, 0, 0);
                  failed_ = true;
              }
              if (!picker) failed_ = true;
              done_ = true;
          }) {}
    ~PickerDriver() {
        if (thread_.joinable()) thread_.join();
    }
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> failed_{false};
    std::thread thread_;
};

// Mouse moves can merge while the picker has not seen the previous one yet, so each move
// into a new swatch waits for its report.
bool EnterSwatch(HWND picker, int n, const std::atomic<int>& counter, int expected) {
    MouseTo(SwatchCentre(picker, n));
    return WaitFor([&] { return counter.load() >= expected; }, 3000);
}

void WiggleWithin(HWND picker, int n) {
    MouseTo(SwatchCentre(picker, n, -6, -6));
    MouseTo(SwatchCentre(picker, n, 7, 5));
    MouseTo(SwatchCentre(picker, n, 3, -8));
    Sleep(200);
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DemoEvents().clear();
        g_colorChosen = 0;
        g_selectionChanged = 0;
        g_beeps = 0;
        SetDemoEventHook(CountEvents);
        SetDataGridBeep(CountBeep);
        // The mouse waits away from where the windows come up.
        MouseTo(POINT{GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5});
        // One dialog for all tests, with fresh controls for each: without a window
        // manager, Wine spends two seconds on every top-level window that goes away.
        if (g_dlg && IsWindow(g_dlg)) {
            ResetControlsDemo(g_dlg);
        } else {
            g_dlg = CreateControlsDemo();
        }
        ASSERT_NE(g_dlg, nullptr);
        SetForegroundWindow(g_dlg);
        Pump();
        ASSERT_TRUE(Pump([] { return GetForegroundWindow() == g_dlg; }, 3000)) << "the demo did not get the keyboard";
        DemoEvents().clear();
    }
    void TearDown() override {
        Pump();
        SetDemoEventHook(nullptr);
        SetDataGridBeep(nullptr);
    }
};

// --- numeric edit ---------------------------------------------------------------

TEST_F(ControlsTest, NumericEditKeepsOnlyNumberCharacters) {
    HWND edit = GetDlgItem(g_dlg, kDemoPlain);
    ClickOn(edit);
    ASSERT_EQ(GetFocus(), edit);
    // The click selected the whole text, so typing replaces it.
    EXPECT_EQ(Selection(edit), std::make_pair(0, static_cast<int>(Text(edit).size())));
    Keys({'1', '2', 'A', '3'});
    EXPECT_EQ(Text(edit), "123");
    Type("+e/4");
    EXPECT_EQ(Text(edit), "1234");
}

TEST_F(ControlsTest, NumericEditFormatsByModeWhenLeft) {
    HWND number = GetDlgItem(g_dlg, kDemoNumber);
    HWND whole = GetDlgItem(g_dlg, kDemoWhole);
    ClickOn(GetDlgItem(g_dlg, kDemoPlain));  // the dialog put the focus into the first field
    EXPECT_EQ(Text(number), "1,234.50");
    EXPECT_EQ(Text(whole), "1,234");  // 1234.56: the decimals are cut, not rounded
    ClickOn(number);
    EXPECT_EQ(Text(number), "1234.50");  // no grouping while focused
    Type("98765.4");
    Keys({VK_TAB});
    EXPECT_EQ(Text(number), "98,765.40");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoNumber), 98765.4);
    ASSERT_EQ(GetFocus(), whole);
    EXPECT_EQ(Text(whole), "1234");
    Type("2,500.75");
    Keys({VK_TAB});
    EXPECT_EQ(Text(whole), "2,500");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoWhole), 2500);
}

TEST_F(ControlsTest, F11ShowsTheSentinelAndLeavingKeepsIt) {
    HWND number = GetDlgItem(g_dlg, kDemoNumber);
    ClickOn(number);
    Keys({VK_F11});
    EXPECT_EQ(Text(number), "-987654321");
    Keys({VK_TAB});
    EXPECT_EQ(GetFocus(), GetDlgItem(g_dlg, kDemoWhole));
    EXPECT_EQ(Text(number), "-987654321");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoNumber), kNoValue);
    // The Tab notification comes after the focus has moved on.
    const auto tabs = EventsOf(kNumEditTab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].lParam, reinterpret_cast<LPARAM>(number));
    EXPECT_EQ(tabs[0].focus, GetDlgItem(g_dlg, kDemoWhole));
}

TEST_F(ControlsTest, NumericEditCaretKeysDoNothing) {
    HWND number = GetDlgItem(g_dlg, kDemoNumber);
    ClickOn(number);
    const std::string before = Text(number);
    const auto all = std::make_pair(0, static_cast<int>(before.size()));
    ASSERT_EQ(Selection(number), all);
    Keys({VK_LEFT, VK_HOME, VK_RIGHT, VK_END, VK_DELETE});
    EXPECT_EQ(Selection(number), all);
    EXPECT_EQ(Text(number), before);
    Keys({'7'});
    EXPECT_EQ(Text(number), "7");
}

TEST_F(ControlsTest, NumericEditReportsFocusAndNavigationKeys) {
    HWND plain = GetDlgItem(g_dlg, kDemoPlain);
    ClickOn(plain);
    Keys({VK_UP, VK_DOWN, VK_RETURN});
    std::vector<UINT> seen;
    for (const DemoEvent& e : DemoEvents()) {
        if (e.message < kNumEditFocus || e.message > kNumEditTab) continue;
        seen.push_back(e.message);
        EXPECT_EQ(e.wParam, 0u);
        EXPECT_EQ(e.lParam, reinterpret_cast<LPARAM>(plain));
    }
    EXPECT_EQ(seen, (std::vector<UINT>{kNumEditFocus, kNumEditUp, kNumEditDown, kNumEditDown}));
    EXPECT_EQ(LastFocusedNumEdit(), plain);
}

TEST_F(ControlsTest, NumericEditShowStates) {
    HWND plain = GetDlgItem(g_dlg, kDemoPlain);
    struct Case {
        int state;
        bool visible, enabled;
    } cases[] = {{1, false, true}, {0, true, true}, {2, true, false}, {3, true, true},
                 {-1, false, true}, {4, true, false}, {5, true, true}, {9, true, true}};
    for (const Case& c : cases) {
        SetNumEditShowState(g_dlg, kDemoPlain, c.state);
        EXPECT_EQ(IsWindowVisible(plain) != FALSE, c.visible) << c.state;
        EXPECT_EQ(IsWindowEnabled(plain) != FALSE, c.enabled) << c.state;
    }
}

TEST_F(ControlsTest, NumEditSetValueIsExportedUnderItsPlainName) {
    using SetValue = int32_t(__stdcall*)(HWND, int32_t, double);
    const auto fn = reinterpret_cast<SetValue>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), "NUMEDITSETVALUE")));
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(g_dlg, kDemoNumber, 42.125), 1);
    EXPECT_EQ(Text(kDemoNumber), "42.13");
    EXPECT_EQ(fn(g_dlg, kDemoWhole, 42.999), 1);
    EXPECT_EQ(Text(kDemoWhole), "43");  // rounded to the locale's decimals first, then cut
    EXPECT_EQ(fn(g_dlg, kDemoNumber, kNoValue), 1);
    EXPECT_EQ(Text(kDemoNumber), "-987654321");
    EXPECT_EQ(fn(g_dlg, 999, 1), 0);
}

TEST_F(ControlsTest, SystemFormattingAgreesWithTheLocaleRules) {
    const NumberLocale locale = SystemNumberLocale();
    for (const char* plain : {"0", "1234.5", "-1234567.891", "999.995", "0.004", "123456789012345680",
                              "1234.55999999999995", "-0.5"})
        EXPECT_EQ(SystemFormatNumber(plain, locale), FormatLocaleNumber(plain, locale)) << plain;
}

// --- data input grid ------------------------------------------------------------

TEST_F(ControlsTest, GridArrowsWrapAroundWithABeep) {
    ASSERT_EQ(DataGridSlotValue(Grid(), kGridSlotRows), 5);
    ClickOn(GridCell(1));
    ASSERT_EQ(GetFocus(), GridCell(1));
    Keys({VK_UP});
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(GetFocus(), GridCell(kDemoGridCells));
    EXPECT_EQ(DataGridSlotValue(Grid(), kGridSlotPosition), 75);  // scrolled to the end
    EXPECT_EQ(GetScrollPos(Grid(), SB_VERT), 75);
    Keys({VK_DOWN});
    EXPECT_EQ(g_beeps, 2);
    EXPECT_EQ(GetFocus(), GridCell(1));
    EXPECT_EQ(DataGridSlotValue(Grid(), kGridSlotPosition), 0);
    Keys({VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_DOWN});
    EXPECT_EQ(GetFocus(), GridCell(6));
    EXPECT_EQ(DataGridSlotValue(Grid(), kGridSlotPosition), 15);  // one row, as far as needed
    Keys({VK_UP});
    EXPECT_EQ(GetFocus(), GridCell(5));
    EXPECT_EQ(DataGridSlotValue(Grid(), kGridSlotPosition), 15);
    EXPECT_EQ(g_beeps, 2);
    // The focused cell is inside the grid's client area.
    RECT grid{}, cell{};
    GetClientRect(Grid(), &grid);
    GetWindowRect(GridCell(5), &cell);
    MapWindowPoints(nullptr, Grid(), reinterpret_cast<POINT*>(&cell), 2);
    EXPECT_GE(cell.top, 0);
    EXPECT_LE(cell.bottom, grid.bottom);
}

TEST_F(ControlsTest, GridTabEndsTheEntryAfterMovingTheFocus) {
    ClickOn(GridCell(1));
    Type("5");
    Keys({VK_DOWN});
    Type("2.5");
    Keys({VK_TAB});
    HWND after = GetDlgItem(g_dlg, kDemoAfterGrid);
    EXPECT_EQ(GetFocus(), after);
    const auto tabs = CommandsWithCode(kGridTab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(LOWORD(tabs[0].wParam), kDemoGrid);
    EXPECT_EQ(tabs[0].focus, after);
    const std::vector<double> values = GetDataGridValues(Grid());
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kDemoGridCells));
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[1], 2.5);
    EXPECT_EQ(Text(GridCell(2)), "2.50");

    ClickOn(GridCell(3));
    Keys({VK_TAB}, true);
    EXPECT_EQ(CommandsWithCode(kGridShiftTab).size(), 1u);
    EXPECT_EQ(CommandsWithCode(kGridTab).size(), 1u);
}

TEST_F(ControlsTest, GridTabFromTheDialogEntersTheFirstCell) {
    ClickOn(GetDlgItem(g_dlg, kDemoPlain));
    Keys({VK_TAB});
    EXPECT_EQ(GetFocus(), GridCell(1));
    EXPECT_EQ(CommandsWithCode(kGridFirstCellFocus).size(), 1u);
}

TEST_F(ControlsTest, GridRowCountKeepsNothingAndValuesGoBack) {
    HWND grid = Grid();
    const double five[] = {1.5, 2, 3, 4, 5};
    EXPECT_EQ(SetDataGridValues(grid, five), kDemoGridCells);
    SetDataGridRowCount(g_dlg, kDemoGrid, 3, 0);
    EXPECT_EQ(GetDataGridValues(grid), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(SetDataGridValues(grid, five), 3);  // as far as the cells reach
    EXPECT_EQ(GetDataGridValues(grid), (std::vector<double>{1.5, 2, 3}));
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_EQ(client.bottom, 45);  // three rows, no more
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    GetScrollInfo(grid, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 0);

    SetDataGridRowCount(g_dlg, kDemoGrid, 12, 0);
    GetClientRect(grid, &client);
    EXPECT_EQ(client.bottom, 75);  // back to the five rows that fit in 80 pixels
    EXPECT_EQ(DataGridSlotValue(grid, kGridSlotCount), 12);
    EXPECT_EQ(DataGridSlotValue(grid, kGridSlotLastId), 1011);
    EXPECT_EQ(DataGridSlotValue(grid, kGridSlotMaximum), 15 * 12 - 75 + 60);
    EXPECT_EQ(GetDataGridValues(grid), std::vector<double>(12, 0.0));
}

TEST_F(ControlsTest, DisablingTheGridDisablesEveryCell) {
    HWND grid = Grid();
    EnableWindow(grid, FALSE);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    for (int n = 1; n <= kDemoGridCells; ++n) EXPECT_FALSE(IsWindowEnabled(GridCell(n))) << n;
    GetScrollInfo(grid, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 0);
    EnableWindow(grid, TRUE);
    for (int n = 1; n <= kDemoGridCells; ++n) EXPECT_TRUE(IsWindowEnabled(GridCell(n))) << n;
    GetScrollInfo(grid, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 135);
}

// --- colour picker --------------------------------------------------------------

TEST_F(ControlsTest, PickerReportsEachSwatchEnteredOnceAndAClickKeepsTheLast) {
    std::atomic<int> wiggles{0};
    PickerDriver driver([&](HWND picker) {
        if (!EnterSwatch(picker, 1, g_colorChosen, 1)) return;
        WiggleWithin(picker, 1);
        if (!EnterSwatch(picker, 2, g_colorChosen, 2)) return;
        WiggleWithin(picker, 2);
        wiggles = g_colorChosen.load();
        MouseClick(SwatchCentre(picker, 2));
    });
    const int32_t red = static_cast<int32_t>(0xFFFF0000u);
    const int32_t kept = OpenColorPicker(g_dlg, 0, kDemoColorListTop + 12, kDemoColorList, red);
    ASSERT_TRUE(Pump([&] { return driver.Done(); }));
    EXPECT_FALSE(driver.Failed()) << "the picker did not come up in front or did not close";
    EXPECT_EQ(wiggles.load(), 2);
    const auto chosen = EventsOf(ColorChosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].wParam, static_cast<WPARAM>(kDemoColorList));
    EXPECT_EQ(static_cast<int32_t>(chosen[0].lParam), PaletteColor(1));
    EXPECT_EQ(static_cast<int32_t>(chosen[1].lParam), PaletteColor(2));
    EXPECT_EQ(kept, PaletteColor(2));
    EXPECT_EQ(ListSelectedValue(g_dlg, kDemoColorList), PaletteColor(2));
    EXPECT_EQ(FindPicker(), nullptr);
}

TEST_F(ControlsTest, PickerCloseBoxSendsTheStartingColour) {
    std::atomic<bool> painted{false};
    PickerDriver driver([&](HWND picker) {
        // GDI+ draws every swatch in its colour on the dark grey background.
        painted = WaitFor([&] {
            bool ok = PixelAt(picker, 21, 10) == RGB(100, 100, 100);
            for (int n : {1, 14, 15, 100, 172}) {
                const SwatchRect r = SwatchAt(n);
                ok = ok && PixelAt(picker, r.left + 10, r.top + 10) == Rgb(PaletteColor(n));
            }
            return ok;
        }, 3000);
        if (!EnterSwatch(picker, 30, g_colorChosen, 1)) return;
        POINT close{};
        if (CloseBoxPoint(picker, close)) MouseClick(close);
    });
    const int32_t red = static_cast<int32_t>(0xFFFF0000u);
    ListSelectValue(g_dlg, kDemoColorList, red);
    const int32_t kept = OpenColorPicker(g_dlg, 0, kDemoColorListTop + 12, kDemoColorList, red);
    ASSERT_TRUE(Pump([&] { return driver.Done(); }));
    // Under Xvfb there is no window manager: the close box exists only where Wine draws
    // the frames itself (RunFramed).
    EXPECT_FALSE(driver.Failed()) << "the click on the close box did not close the picker";
    EXPECT_TRUE(painted.load());
    const auto chosen = EventsOf(ColorChosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(static_cast<int32_t>(chosen[0].lParam), PaletteColor(30));
    EXPECT_EQ(static_cast<int32_t>(chosen[1].lParam), red);
    EXPECT_EQ(kept, red);
    EXPECT_EQ(ListSelectedValue(g_dlg, kDemoColorList), red);
}

TEST_F(ControlsTest, PickerEmptyPartSendsDefaultAndEscapeRestores) {
    PickerDriver driver([&](HWND picker) {
        if (!EnterSwatch(picker, 7, g_colorChosen, 1)) return;
        // The last row holds 4 swatches; beside them the picker reports the default colour.
        const SwatchRect last = SwatchAt(kPaletteSize);
        MouseTo(ScreenPoint(picker, last.left + 3 * kSwatchPitch, last.top + 5));
        if (!WaitFor([] { return g_colorChosen.load() >= 2; }, 3000)) return;
        SendKey(VK_ESCAPE, false);
        SendKey(VK_ESCAPE, true);
    });
    const int32_t red = static_cast<int32_t>(0xFFFF0000u);
    const int32_t kept = OpenColorPicker(g_dlg, 0, kDemoColorListTop + 12, kDemoColorList, red);
    ASSERT_TRUE(Pump([&] { return driver.Done(); }));
    EXPECT_FALSE(driver.Failed());
    std::vector<int32_t> colors;
    for (const DemoEvent& e : EventsOf(ColorChosen)) colors.push_back(static_cast<int32_t>(e.lParam));
    EXPECT_EQ(colors, (std::vector<int32_t>{PaletteColor(7), 0, red}));
    EXPECT_EQ(kept, red);
}

// --- selection list -------------------------------------------------------------

TEST_F(ControlsTest, SelectionListReportsARowsColourOncePerColourReceived) {
    HWND sel = GetDlgItem(g_dlg, kDemoSelection);
    ASSERT_EQ(SelectionListSlotValue(sel, kSelSlotCount), kDemoSelectionRows);
    PickerDriver driver([&](HWND picker) {
        if (!EnterSwatch(picker, 10, g_selectionChanged, 1)) return;
        WiggleWithin(picker, 10);
        if (!EnterSwatch(picker, 11, g_selectionChanged, 2)) return;
        MouseClick(SwatchCentre(picker, 11));
    });
    ClickOn(GetDlgItem(sel, SelectionButtonId(3)));
    ASSERT_TRUE(Pump([&] { return driver.Done() && !FindPicker(); }));
    EXPECT_FALSE(driver.Failed());
    const auto changes = CommandsWithCode(kSelectionChanged);
    ASSERT_EQ(changes.size(), 2u);
    for (const DemoEvent& e : changes) {
        EXPECT_EQ(LOWORD(e.wParam), kDemoSelection);
        EXPECT_EQ(e.lParam, SelectionListId(3));
    }
    std::vector<int32_t> expected(kDemoSelectionRows, 0);
    expected[2] = PaletteColor(11);
    EXPECT_EQ(GetSelectionListColors(g_dlg, kDemoSelection), expected);
}

TEST_F(ControlsTest, SelectionListRowsListsAndScrolling) {
    HWND sel = GetDlgItem(g_dlg, kDemoSelection);
    const int rows = SelectionListSlotValue(sel, kSelSlotRows);
    EXPECT_GE(rows, 3);
    EXPECT_LT(rows, kDemoSelectionRows);  // 8 rows do not fit in 80 dialog units
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(sel, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 25 * (kDemoSelectionRows - 1));
    EXPECT_EQ(static_cast<int>(si.nPage), 25 * (rows - 1));
    EXPECT_EQ(Text(GetDlgItem(sel, SelectionLabelId(8))), "# 8");

    // Line down as far as it goes: the last row comes into view.
    for (int i = 0; i < 10; ++i) SendMessageA(sel, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SelectionListSlotValue(sel, kSelSlotPosition), 25 * (kDemoSelectionRows - rows));
    RECT client{}, last{};
    GetClientRect(sel, &client);
    GetWindowRect(GetDlgItem(sel, SelectionListId(8)), &last);
    MapWindowPoints(nullptr, sel, reinterpret_cast<POINT*>(&last), 2);
    EXPECT_GE(last.top, 0);
    EXPECT_LE(last.top + 21, client.bottom);

    // A choice in a row's list reports the row.
    HWND list5 = GetDlgItem(sel, SelectionListId(5));
    SendMessageA(list5, CB_SETCURSEL, 3, 0);
    SendMessageA(sel, WM_COMMAND, MAKEWPARAM(SelectionListId(5), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list5));
    const auto changes = CommandsWithCode(kSelectionChanged);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].lParam, 5);

    const int32_t colors[] = {static_cast<int32_t>(0xFFFF0000u), 1, -2};
    SetSelectionListColors(g_dlg, kDemoSelection, colors);
    const std::vector<int32_t> got = GetSelectionListColors(g_dlg, kDemoSelection);
    EXPECT_EQ(got[0], colors[0]);
    EXPECT_EQ(got[1], static_cast<int32_t>(0xFFF0F8FFu));  // no named colour: the first item
    EXPECT_EQ(got[2], -2);

    SetSelectionListRowCount(g_dlg, kDemoSelection, 4);
    EXPECT_EQ(GetSelectionListColors(g_dlg, kDemoSelection), std::vector<int32_t>(4, 0));
    EXPECT_EQ(SelectionListSlotValue(sel, kSelSlotPosition), 0);
    GetScrollInfo(sel, SB_VERT, &si);
    EXPECT_EQ(si.nMax, rows >= 4 ? 0 : 75);
    EXPECT_EQ(GetDlgItem(sel, SelectionListId(5)), nullptr);
}

// --- helpers --------------------------------------------------------------------

TEST_F(ControlsTest, ListAndFieldHelpers) {
    const int32_t red = static_cast<int32_t>(0xFFFF0000u);
    EXPECT_EQ(ListSelectedValue(g_dlg, kDemoColorList), 0);
    EXPECT_EQ(ListSelectedText(g_dlg, kDemoColorList), "Default");
    ListSelectValue(g_dlg, kDemoColorList, red);
    EXPECT_EQ(ListSelectedText(g_dlg, kDemoColorList), "Red");
    ListSelectText(g_dlg, kDemoColorList, "Blue");
    EXPECT_EQ(ListSelectedValue(g_dlg, kDemoColorList), static_cast<int32_t>(0xFF0000FFu));
    ListSelectValue(g_dlg, kDemoColorList, 12345);
    EXPECT_EQ(ListSelectionPosition(g_dlg, kDemoColorList), 0);
    EXPECT_EQ(ListTextAt(g_dlg, kDemoColorList, 163), "Transparent");
    EXPECT_EQ(ListValueAt(g_dlg, kDemoColorList, 163), -2);
    EXPECT_EQ(ListValueAt(g_dlg, kDemoColorList, 999), 0);

    ListClear(g_dlg, kDemoColorList);
    EXPECT_EQ(ListSelectionPosition(g_dlg, kDemoColorList), -1);
    EXPECT_EQ(ListSelectedValue(g_dlg, kDemoColorList), 0);
    EXPECT_EQ(ListAdd(g_dlg, kDemoColorList, "  Left ", 1), 0);
    EXPECT_EQ(ListAdd(g_dlg, kDemoColorList, "", 2), 1);
    ListSelectText(g_dlg, kDemoColorList, "Left");
    EXPECT_EQ(ListSelectedText(g_dlg, kDemoColorList), "Left");
    EXPECT_EQ(ListTextAt(g_dlg, kDemoColorList, 1), "0");

    EXPECT_EQ(FieldText(g_dlg, kDemoText), "Sales");
    SetFieldText(g_dlg, kDemoText, " 12.5kg");
    EXPECT_EQ(FieldNumber(g_dlg, kDemoText), 12.5);
    EXPECT_EQ(CheckedRadio(g_dlg, kDemoRadioFirst, kDemoRadioLast), 0);
    SetCheckState(g_dlg, kDemoRadioFirst + 1, true);
    EXPECT_EQ(CheckedRadio(g_dlg, kDemoRadioFirst, kDemoRadioLast), kDemoRadioFirst + 1);
    EXPECT_FALSE(CheckState(g_dlg, kDemoCheck));
    ClickOn(GetDlgItem(g_dlg, kDemoCheck));
    EXPECT_TRUE(CheckState(g_dlg, kDemoCheck));
}

TEST_F(ControlsTest, ButtonsShowTheirBitmaps) {
    for (int id : {kDemoPickerButton, kDemoFileButton})
        EXPECT_NE(SendDlgItemMessageA(g_dlg, id, BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << id;
}

// --- German user locale -----------------------------------------------------------

class GermanLocale : public ControlsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())), LANG_GERMAN)
            << "run with a German user locale (ctest sets LC_ALL=de_DE.UTF-8 for the prefix)";
        ControlsTest::SetUp();
    }
};

TEST_F(GermanLocale, ShowsAndReadsTheGermanFormat) {
    ClickOn(GetDlgItem(g_dlg, kDemoPlain));
    EXPECT_EQ(Text(kDemoNumber), "1.234,50");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoNumber), 1234.5);
    EXPECT_EQ(Text(kDemoWhole), "1.234");
    HWND number = GetDlgItem(g_dlg, kDemoNumber);
    ClickOn(number);
    EXPECT_EQ(Text(number), "1234,50");
    Type("98765,25");
    Keys({VK_TAB});
    EXPECT_EQ(Text(number), "98.765,25");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoNumber), 98765.25);
    SetNumEditValue(g_dlg, kDemoNumber, kNoValue);
    EXPECT_EQ(Text(number), "-987654321");
    EXPECT_EQ(GetNumEditValue(g_dlg, kDemoNumber), kNoValue);
}

TEST_F(GermanLocale, SystemFormattingAgreesWithTheLocaleRules) {
    const NumberLocale locale = SystemNumberLocale();
    EXPECT_EQ(locale.decimalSep, ",");
    EXPECT_EQ(locale.thousandSep, ".");
    for (const char* plain : {"0", "1234.5", "-1234567.891", "999.995", "1234.55999999999995"})
        EXPECT_EQ(SystemFormatNumber(plain, locale), FormatLocaleNumber(plain, locale)) << plain;
}

// Xvfb has no window manager to draw window frames; Wine draws them itself when asked
// to, and only then is there a close box to click. Wine reads the setting when a process
// starts, so the tests run in a child process started after the setting is made, and the
// previous setting comes back as soon as the child is done: no other test of the prefix
// runs in between (the test is serial).
constexpr char kWineX11Key[] = "Software\\Wine\\X11 Driver";
constexpr char kFramedFlag[] = "--framed";

std::string ReadValue(const char* key, const char* name, bool& found) {
    char buf[64] = {};
    DWORD size = sizeof buf - 1;
    found = RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buf, &size) == ERROR_SUCCESS;
    return buf;
}

void WriteValue(const char* key, const char* name, const std::string& value) {
    HKEY k = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(k);
}

int RunFramed() {
    bool had = false;
    const std::string old = ReadValue(kWineX11Key, "Decorated", had);
    WriteValue(kWineX11Key, "Decorated", "N");

    std::string cmd = std::string(GetCommandLineA()) + " " + kFramedFlag;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
        SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION pi{};
    DWORD code = 1;
    if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else {
        std::fprintf(stderr, "could not start the tests: error %lu\n", GetLastError());
    }

    if (had)
        WriteValue(kWineX11Key, "Decorated", old);
    else
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kWineX11Key, "Decorated");
    return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
    bool framed = false;
    for (int i = 1; i < argc; ++i) framed = framed || std::string(argv[i]) == kFramedFlag;
    if (!framed) return RunFramed();
    ::testing::InitGoogleTest(&argc, argv);
    InitCommonControls();
    const int result = RUN_ALL_TESTS();
    if (g_dlg && IsWindow(g_dlg)) DestroyWindow(g_dlg);
    return result;
}
