#include "win_util.h"

namespace kvr::ctl {

std::string WindowTextOf(HWND window) {
    const int n = GetWindowTextLengthA(window);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

int ScreenDpi() {
    // The program is DPI-aware for the system's setting, which holds for the whole run.
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen) ReleaseDC(nullptr, screen);
        return value >= 96 ? value : 96;
    }();
    return dpi;
}

ScreenRect WorkAreaOf(HWND window) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &mi))
        return {mi.rcWork.left, mi.rcWork.top, mi.rcWork.right, mi.rcWork.bottom};
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right, work.bottom};
}

ScreenRect WindowRectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

void KeepOnWorkArea(HWND window) {
    const ScreenRect now = WindowRectOf(window);
    const ScreenRect kept = KeepInside(now, WorkAreaOf(window));
    if (kept != now)
        SetWindowPos(window, nullptr, kept.left, kept.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ScrollAction ScrollActionOf(WORD code) {
    switch (code) {
    case SB_LINEUP: return ScrollAction::LineUp;
    case SB_LINEDOWN: return ScrollAction::LineDown;
    case SB_PAGEUP: return ScrollAction::PageUp;
    case SB_PAGEDOWN: return ScrollAction::PageDown;
    case SB_THUMBTRACK: return ScrollAction::ThumbTrack;
    default: return ScrollAction::Other;
    }
}

void SetVerticalScroll(HWND window, const ScrollLayout& layout, int position, bool enabled) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = enabled ? layout.maximum : 0;
    si.nPage = enabled ? static_cast<UINT>(layout.page) : 0;
    si.nPos = position;
    SetScrollInfo(window, SB_VERT, &si, TRUE);
}

}  // namespace kvr::ctl
