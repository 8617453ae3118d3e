// The chart control on Windows (run under Wine): a child window in a real
// parent window, its painting, the notifications of Ctrl+click and
// Ctrl+Shift+click, the direct setters, tooltips and printing to a metafile.
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "backend.h"
#include "chart_file.h"
#include "kelvra_fixture.h"
#include "style.h"

using namespace kelvra;

namespace {

constexpr int kCtrl = 5101;

// What the parent window received.
struct Received {
    std::vector<int> codes;
    tKVR_INFO info{};
    std::vector<tKVR_INFO> mouse;  // the records of the plain mouse notifications
    int fileResult = 1;
};
Received g_received;

LRESULT CALLBACK ParentProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && LOWORD(wp) == kCtrl) {
        g_received.codes.push_back(HIWORD(wp));
        if (HIWORD(wp) == KVR_NOTIFY_INFO && lp) g_received.info = *reinterpret_cast<const tKVR_INFO*>(lp);
        const int code = HIWORD(wp);
        if ((code == KVR_LBUTTONDOWN || code == KVR_LBUTTONUP || code == KVR_MOUSEMOVE) && lp)
            g_received.mouse.push_back(*reinterpret_cast<const tKVR_INFO*>(lp));
        // The designer's answer to 531: the library writes its chart file.
        if (HIWORD(wp) == KVR_NOTIFY_CLICK) g_received.fileResult = KVR_WRITEKVRFILE(kCtrl, "from531.kvr");
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_received = {};
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KelvraTestParent";
        RegisterClassW(&wc);
        parent_ = CreateWindowW(L"KelvraTestParent", L"parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override {
        KVR_DeleteChart(kCtrl);
        DestroyWindow(parent_);
    }

    // Bars 10, 20, 30 at 20, 30 in the parent, 600 x 450.
    void MakeControl(int tipWidth = 0) {
        tKVR_CHART c{};
        c.nLeft = 20, c.nTop = 30, c.nWidth = 600, c.nHeight = 450, c.nToolTipWidth = tipWidth;
        ASSERT_EQ(KVR_CreateChartI(parent_, kCtrl, &c), KVR_OK);
        tKVR_REGION r{};
        r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
        ASSERT_EQ(KVR_AddRegionI(kCtrl, &r), 1);
        tKVR_GRID g{};
        KVR_AddGridI(kCtrl, 1, &g);
        tKVR_DATAAXIS d{};
        d.nAlignment = 1;
        KVR_AddDataAxisI(kCtrl, 1, &d);
        tKVR_LABELAXIS l{};
        l.nTickCount = 3, l.nAlignment = 8;
        KVR_AddLabelAxisI(kCtrl, 1, "A*B*C", &l);
        std::vector<double> v = {10, 20, 30};
        tKVR_BARSERIES b = BarRec(1);
        ASSERT_EQ(KVR_AddBarSeriesI(kCtrl, 1, v.data(), 3, &b), 1);
        ASSERT_EQ(KVR_Draw(kCtrl), KVR_OK);
    }

    // The middle of bar i, in the control's pixels, from the chart's layout.
    POINT Bar(int i) {
        Scene s = BuildScene(FindChart(kCtrl)->def, BackendMeasurer(), 600, 450);
        std::vector<Rect> bars;
        for (const Prim* p : s.Find(Role::Bar, 1, 1))
            if (p->kind == PrimKind::Fill) bars.push_back(PathBounds(p->path));
        Rect r = bars.at(size_t(i));
        return {LONG(r.Cx()), LONG(r.Cy())};
    }

    HWND Control() { return GetDlgItem(parent_, kCtrl); }

    // The control's pixel as painted, read back from a copy of its window.
    COLORREF Pixel(int x, int y) {
        HWND w = Control();
        HDC dc = GetDC(w);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(w, dc);
        return c;
    }

    void Pump() {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }

    HWND parent_ = nullptr;
};

BOOL CALLBACK FindTooltip(HWND w, LPARAM out) {
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0) *reinterpret_cast<HWND*>(out) = w;
    return TRUE;
}

bool Near(COLORREF c, Argb want, int tol = 12) {
    return std::abs(int(GetRValue(c)) - int((want >> 16) & 0xFF)) <= tol &&
           std::abs(int(GetGValue(c)) - int((want >> 8) & 0xFF)) <= tol &&
           std::abs(int(GetBValue(c)) - int(want & 0xFF)) <= tol;
}

}  // namespace

TEST_F(ControlTest, IsAChildWindowAtTheChartsPlaceThatPaintsTheChart) {
    MakeControl();
    HWND w = Control();
    ASSERT_NE(w, nullptr);
    RECT rc;
    GetWindowRect(w, &rc);
    MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, 20);
    EXPECT_EQ(rc.top, 30);
    EXPECT_EQ(rc.right - rc.left, 600);
    EXPECT_EQ(rc.bottom - rc.top, 450);
    EXPECT_TRUE(GetWindowLongW(w, GWL_STYLE) & WS_CHILD);
    Pump();
    POINT b = Bar(2);
    EXPECT_TRUE(Near(Pixel(b.x, b.y), PaletteColor(0))) << std::hex << Pixel(b.x, b.y);

    // The direct setters change what the next draw shows; a reset keeps the
    // old picture until then, and the window stays the same.
    ASSERT_EQ(KVR_SETCTRLBGCOLOR(kCtrl, int32_t(0xFF00FF00)), KVR_OK);
    ASSERT_EQ(KVR_SETCTRLSTYLE(kCtrl, KVR_CTRLSTYLEFLAT), KVR_OK);
    ASSERT_EQ(KVR_SETCTRLFONT(kCtrl, "Arial"), KVR_OK);
    ASSERT_EQ(KVR_Draw(kCtrl), KVR_OK);
    EXPECT_TRUE(Near(Pixel(2, 2), 0xFF00FF00)) << std::hex << Pixel(2, 2);
    ASSERT_EQ(KVR_RESET(kCtrl), KVR_OK);
    Pump();
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
    EXPECT_TRUE(Near(Pixel(b.x, b.y), PaletteColor(0))) << "a reset does not blank the control";
    ASSERT_EQ(KVR_Draw(kCtrl), KVR_OK);
    EXPECT_TRUE(Near(Pixel(b.x, b.y), 0xFF00FF00)) << "drawn empty: the background";
    EXPECT_EQ(Control(), w);
    // Made anew under the same parent it keeps its window; deleted, it is gone.
    MakeControl();
    EXPECT_EQ(Control(), w);
    ASSERT_EQ(KVR_DeleteChart(kCtrl), KVR_OK);
    EXPECT_EQ(Control(), nullptr);
}

TEST_F(ControlTest, CtrlClickSendsTheInfoAndCtrlShiftClickAsksForTheChartFile) {
    MakeControl();
    POINT b = Bar(1);
    SendMessageW(Control(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(b.x, b.y));
    ASSERT_EQ(g_received.codes, std::vector<int>{KVR_NOTIFY_INFO});
    const tKVR_INFO& i = g_received.info;
    EXPECT_EQ(i.nXPos, b.x);
    EXPECT_EQ(i.nYPos, b.y);
    EXPECT_EQ(i.nRegionIndex, 1);
    EXPECT_EQ(i.nSeriesIndex, 1);
    EXPECT_EQ(i.nDataIndex, 1);
    EXPECT_EQ(i.nChartType, KVR_BARSINGLE);
    EXPECT_DOUBLE_EQ(i.nData1, 20);
    EXPECT_GT(i.nGRight, i.nGLeft);

    SendMessageW(Control(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(b.x, b.y));
    ASSERT_EQ(g_received.codes.size(), 2u);
    EXPECT_EQ(g_received.codes[1], KVR_NOTIFY_CLICK);
    EXPECT_EQ(g_received.fileResult, KVR_OK);
    std::string file = ChartFilePath("from531.kvr");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    std::filesystem::remove(file);
}

// What a program needs to let the user drag the chart: a click, the moves while the
// button is held (with how far the mouse went), the release.
TEST_F(ControlTest, AClickItsMovesAndItsReleaseReachTheParent) {
    MakeControl();
    POINT b = Bar(1);
    g_received = {};
    HWND w = Control();
    SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(b.x, b.y));
    EXPECT_EQ(GetCapture(), w) << "the control holds the mouse while the button is down";
    SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.x + 7, b.y - 3));
    SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.x + 9, b.y - 3));
    SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(b.x + 9, b.y - 3));
    ASSERT_EQ(g_received.codes,
              (std::vector<int>{KVR_LBUTTONDOWN, KVR_MOUSEMOVE, KVR_MOUSEMOVE, KVR_LBUTTONUP}));
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(g_received.mouse.size(), 4u);
    EXPECT_EQ(g_received.mouse[0].nSeriesIndex, 1) << "the record says what lies under the mouse";
    EXPECT_EQ(g_received.mouse[1].nXMove, 7);
    EXPECT_EQ(g_received.mouse[1].nYMove, -3);
    EXPECT_EQ(g_received.mouse[2].nXMove, 2);
    EXPECT_EQ(g_received.mouse[2].nYMove, 0);
    EXPECT_EQ(g_received.mouse[3].nXPos, b.x + 9);

    // The parent moves the chart by what the mouse moved: the window follows.
    RECT before, after;
    GetWindowRect(w, &before);
    ASSERT_EQ(KVR_SetCtrlPos(kCtrl, g_received.mouse[1].nXMove, g_received.mouse[1].nYMove, 1), KVR_OK);
    GetWindowRect(w, &after);
    EXPECT_EQ(after.left - before.left, 7);
    EXPECT_EQ(after.top - before.top, -3);

    // The mouse taken away mid-drag ends the drag with a release, so the parent stops.
    g_received = {};
    SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(b.x, b.y));
    ReleaseCapture();
    EXPECT_EQ(g_received.codes, (std::vector<int>{KVR_LBUTTONDOWN, KVR_LBUTTONUP}));
}

TEST_F(ControlTest, TooltipsTakeTheGivenWidth) {
    MakeControl(180);
    HWND tip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 180);
    ASSERT_EQ(KVR_SETTOOLTIPWIDTH(kCtrl, 250), KVR_OK);
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 250);
    // Moving onto a bar arms the tooltip; the text itself is checked natively.
    POINT b = Bar(0);
    SendMessageW(Control(), WM_MOUSEMOVE, 0, MAKELPARAM(b.x, b.y));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(ControlTest, PrintsScaledToThePageIntoAMetafile) {
    MakeControl();
    // An enhanced metafile stands in for the printer: Wine has no printer here.
    HDC ref = GetDC(nullptr);
    int mmW = GetDeviceCaps(ref, HORZSIZE), pxW = GetDeviceCaps(ref, HORZRES);
    ReleaseDC(nullptr, ref);
    RECT frame{0, 0, 1200 * mmW * 100 / pxW, 900 * mmW * 100 / pxW};  // 1200 x 900 pixels, in 0.01 mm
    HDC emf = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    ASSERT_NE(emf, nullptr);
    EXPECT_EQ(KVR_Draw2Printer(kCtrl, emf, 0, 0, 1200, 900, 0), KVR_OK);
    HENHMETAFILE mf = CloseEnhMetaFile(emf);
    ASSERT_NE(mf, nullptr);
    ENHMETAHEADER h{};
    GetEnhMetaFileHeader(mf, sizeof h, &h);
    EXPECT_GT(h.nRecords, 10u);

    // Played back at 1200 x 900: the chart at twice its size.
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 1200, -900, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, 1200, 900};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_TRUE(PlayEnhMetaFile(mem, mf, &all));
    GdiFlush();
    POINT b = Bar(2);
    uint32_t px = static_cast<uint32_t*>(bits)[size_t(b.y * 2) * 1200 + size_t(b.x * 2)];
    EXPECT_TRUE(Near(RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF), PaletteColor(0), 24)) << std::hex << px;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteEnhMetaFile(mf);
    EXPECT_EQ(KVR_Draw2Printer(kCtrl, nullptr, 0, 0, 0, 0, 0), KVR_ERR_BADARG);
}
