/*
 * Keeps the chart control in a scrolling child window right of the tab control, with a message
 * line below listing build problems. PreviewAreaProc finds its PreviewArea through GWLP_USERDATA,
 * set during window creation from the pointer Create passes. Scrolling does not move pixels:
 * scroll_ shifts the chart's origin, and ScrollTo clamps it and moves the chart control inside the
 * area. Create must run first; Built runs after each chart build and goes through Layout,
 * FitScrollBars and ScrollTo, growing the main window when the chart's size changes.
 */
#include "preview_win.h"

#include <windowsx.h>

#include <algorithm>

#include "control_rules.h"
#include "win_util.h"

namespace kvr {

namespace {

constexpr char kAreaClass[] = "KVRPreviewArea";
// The chart's distance from the tab control, and the margin kept right of and below it.
constexpr int kChartLeft = 5;
constexpr int kChartBelowTabTop = 20;
constexpr int kMargin = 5;
// Pixels per scroll-bar arrow click; a wheel notch scrolls three of them.
constexpr int kLineStep = 20;
constexpr int kWheelLines = 3;
// The message line shows this many problems; the rest are counted.
constexpr std::size_t kShownProblems = 3;

PreviewArea* AreaOf(HWND w) { return reinterpret_cast<PreviewArea*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

int ClientWidth(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    return r.right;
}

int ClientHeight(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    return r.bottom;
}

// The tab control's top and right edge in the main window's client pixels.
RECT TabPlace(HWND main, HWND tab) {
    RECT r{};
    GetWindowRect(tab, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // With five problems this shows the first three and then "... and 2 more".
    for (std::size_t i = 0; i < lines.size() && i < kShownProblems; ++i) {
        if (!text.empty()) text += "\r\n";
        text += lines[i];
    }
    if (lines.size() > kShownProblems)
        text += "\r\n... and " + std::to_string(lines.size() - kShownProblems) + " more";
    return text;
}

}  // namespace

LRESULT CALLBACK PreviewAreaProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    PreviewArea* area = AreaOf(w);
    switch (message) {
    // Messages before this one find no PreviewArea, hence the null checks below. Breaking to
    // DefWindowProcA lets creation go on.
    case WM_NCCREATE:
        SetWindowLongPtrA(w, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_HSCROLL:
        if (area) area->OnScroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        if (area) area->OnScroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (area) area->Wheel(message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_SIZE:
        if (area) area->FitScrollBars();
        return 0;
    case WM_COMMAND:
        // The chart control's notifications (information box, diagnostic file) are the
        // main window's business.
        return SendMessageA(GetParent(w), message, wParam, lParam);
    default: break;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

void PreviewArea::Create(HWND main, HWND tab) {
    main_ = main;
    tab_ = tab;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // The class is registered once per process; a later Create finds it and reuses it.
    if (!GetClassInfoExA(instance, kAreaClass, &wc)) {
        wc = WNDCLASSEXA{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = PreviewAreaProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kAreaClass;
        RegisterClassExA(&wc);
    }
    area_ = CreateWindowExA(0, kAreaClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, 0, 0,
                            0, 0, main, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPreviewAreaId)), instance, this);
    // Created without WS_VISIBLE; Layout shows it only while there are problem lines.
    line_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, main,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPreviewMessageId)), instance, nullptr);
    SendMessageA(line_, WM_SETFONT, SendMessageA(main, WM_GETFONT, 0, 0), FALSE);
    Layout();
}

HWND PreviewArea::Chart() const { return area_ ? GetDlgItem(area_, kChartCtrlId) : nullptr; }

ChartOrigin PreviewArea::Origin() const {
    const RECT tab = TabPlace(main_, tab_);
    // tab.top is in main-window pixels; it matches the area's own y because Layout puts the area
    // at y 0.
    return {tab.top + kChartBelowTabTop - scroll_.y, kChartLeft - scroll_.x};
}

SIZE PreviewArea::Content() const {
    HWND chart = Chart();
    if (!chart) return {0, 0};
    RECT r{};
    GetWindowRect(chart, &r);
    const RECT tab = TabPlace(main_, tab_);
    // Example: a 400 x 300 chart under a tab whose top is 2 gives 410 x 327.
    return {kChartLeft + (r.right - r.left) + kMargin, tab.top + kChartBelowTabTop + (r.bottom - r.top) + kMargin};
}

int PreviewArea::LineHeight() const {
    if (lines_.empty()) return 0;
    const std::string text = Joined(lines_);
    HDC dc = GetDC(line_);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(line_, WM_GETFONT, 0, 0)));
    // Text wraps to the width right of the tab control less both side gaps, never under 50 pixels;
    // DT_CALCRECT only fills r.bottom with the wrapped height.
    RECT r{0, 0, std::max<LONG>(ClientWidth(main_) - TabPlace(main_, tab_).right - 2 * kChartLeft, 50), 0};
    DrawTextA(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(line_, dc);
    return r.bottom + 2 * kMargin;
}

void PreviewArea::Layout() const {
    if (!area_) return;
    const int left = TabPlace(main_, tab_).right;
    const int width = std::max(ClientWidth(main_) - left, 0);
    const int lineHeight = LineHeight();
    const int height = std::max(ClientHeight(main_) - lineHeight, 0);
    SetWindowPos(area_, nullptr, left, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(line_, nullptr, left + kChartLeft, height + kMargin, std::max(width - 2 * kChartLeft, 0),
                 std::max(lineHeight - 2 * kMargin, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(line_, lines_.empty() ? SW_HIDE : SW_SHOW);
    FitScrollBars();
}

// The ranges follow the chart and the area's client size; a bar that comes or goes
// changes the other direction's client size, hence two rounds.
void PreviewArea::FitScrollBars() const {
    if (!area_) return;
    const SIZE content = Content();
    for (int round = 0; round < 2; ++round) {
        for (const int bar : {SB_HORZ, SB_VERT}) {
            const int extent = bar == SB_HORZ ? content.cx : content.cy;
            const int page = bar == SB_HORZ ? ClientWidth(area_) : ClientHeight(area_);
            SCROLLINFO si{};
            si.cbSize = sizeof si;
            si.fMask = SIF_RANGE | SIF_PAGE;
            si.nMin = 0;
            // With nMax one below the extent and the page equal to the client size, a bar is
            // needed only when the content is larger than the client.
            si.nMax = std::max(extent - 1, 0);
            si.nPage = static_cast<UINT>(std::max(page, 0));
            SetScrollInfo(area_, bar, &si, TRUE);
        }
    }
    // A larger area or a smaller chart may leave the old position beyond the end.
    const int maxX = std::max<int>(content.cx - ClientWidth(area_), 0);
    const int maxY = std::max<int>(content.cy - ClientHeight(area_), 0);
    ScrollTo(std::min<int>(scroll_.x, maxX), std::min<int>(scroll_.y, maxY));
}

void PreviewArea::ScrollTo(int x, int y) const {
    const SIZE content = Content();
    // Example: content 410 wide in a 300-wide client limits x to 0..110.
    x = std::clamp<int>(x, 0, std::max<int>(content.cx - ClientWidth(area_), 0));
    y = std::clamp<int>(y, 0, std::max<int>(content.cy - ClientHeight(area_), 0));
    SetScrollPos(area_, SB_HORZ, x, TRUE);
    SetScrollPos(area_, SB_VERT, y, TRUE);
    const bool moved = x != scroll_.x || y != scroll_.y;
    scroll_ = POINT{x, y};
    // The chart is moved only when its place differs, so a refit that changes nothing does not
    // reposition it.
    if (HWND chart = Chart()) {
        const ChartOrigin at = Origin();
        RECT r{};
        GetWindowRect(chart, &r);
        MapWindowPoints(nullptr, area_, reinterpret_cast<POINT*>(&r), 2);
        if (r.left != at.left || r.top != at.top)
            SetWindowPos(chart, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Repaints at once only after an actual move, which keeps thumb dragging live.
    if (moved) UpdateWindow(area_);
}

void PreviewArea::OnScroll(int bar, WORD code) const {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(area_, bar, &si);
    const int page = static_cast<int>(si.nPage);
    int pos = bar == SB_HORZ ? scroll_.x : scroll_.y;
    switch (code) {
    case SB_LINEUP: pos -= kLineStep; break;
    case SB_LINEDOWN: pos += kLineStep; break;
    // A page step keeps one line of overlap but is at least one line: a page of 300 moves 280, a
    // page of 10 moves 20.
    case SB_PAGEUP: pos -= std::max(page - kLineStep, kLineStep); break;
    case SB_PAGEDOWN: pos += std::max(page - kLineStep, kLineStep); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    // nMax lies past the last position; ScrollTo clamps it to content minus client.
    case SB_BOTTOM: pos = si.nMax; break;
    // Other codes, such as SB_ENDSCROLL, change nothing.
    default: return;
    }
    if (bar == SB_HORZ)
        ScrollTo(pos, scroll_.y);
    else
        ScrollTo(scroll_.x, pos);
}

bool PreviewArea::Wheel(UINT message, WPARAM wParam, POINT screen) const {
    if (!area_) return false;
    RECT r{};
    GetWindowRect(area_, &r);
    if (!PtInRect(&r, screen)) return false;
    // One notch forward gives a delta of 120, so notches is 1 and step is 60; forward scrolls up
    // or left.
    const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
    const int step = notches * kWheelLines * kLineStep;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(area_, SB_VERT, &si);
    // True when the vertical range is longer than the page, i.e. there is something to scroll
    // vertically.
    const bool canScrollDown = si.nMax >= static_cast<int>(si.nPage);
    // Sideways for a tilted wheel or with Shift held, and where only that way is left.
    const bool sideways = message == WM_MOUSEHWHEEL || (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) || !canScrollDown;
    if (message == WM_MOUSEHWHEEL)
        ScrollTo(scroll_.x + step, scroll_.y);  // tilting right scrolls right
    else if (sideways)
        ScrollTo(scroll_.x - step, scroll_.y);
    else
        ScrollTo(scroll_.x, scroll_.y - step);
    return true;
}

void PreviewArea::ScrollHome() const { ScrollTo(0, 0); }

void PreviewArea::ShowWholeChart() const {
    // A maximized or minimized window keeps its size.
    if (!area_ || IsZoomed(main_) || IsIconic(main_)) return;
    const SIZE content = Content();
    const ScreenRect window = ctl::WindowRectOf(main_);
    // What the window needs beyond its client size: frame, caption, menu.
    const int frameWidth = window.Width() - ClientWidth(main_);
    const int frameHeight = window.Height() - ClientHeight(main_);
    const int width = TabPlace(main_, tab_).right + content.cx + frameWidth;
    // content.cy already holds the tab's top and the gap, so only the message line and the frame
    // are added.
    const int height = content.cy + LineHeight() + frameHeight;
    const ScreenRect grown = GrowInside(window, width, height, ctl::WorkAreaOf(main_));
    // The window is moved only when GrowInside, given the work area, returns a different
    // rectangle.
    if (grown != window)
        SetWindowPos(main_, nullptr, grown.left, grown.top, grown.Width(), grown.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void PreviewArea::Built(int32_t, const std::vector<std::string>& problems) const {
    if (!area_) return;
    // Unchanged problems need no new text or layout; the scroll bars are still refitted because
    // the chart may have changed.
    const bool newLines = problems != lines_;
    if (newLines) {
        lines_ = problems;
        SetWindowTextA(line_, Joined(lines_).c_str());
        Layout();
    } else {
        FitScrollBars();
    }
    // The chart's size is known only now: a new size gets the room it needs.
    SIZE size{0, 0};
    if (HWND chart = Chart()) {
        RECT r{};
        GetWindowRect(chart, &r);
        size = SIZE{r.right - r.left, r.bottom - r.top};
    }
    // Comparing with the last shown size means the main window grows only when the chart's size
    // changes, not after every build.
    if (size.cx != shownSize_.cx || size.cy != shownSize_.cy) {
        shownSize_ = size;
        ShowWholeChart();
    }
}

}  // namespace kvr
