#include "editor_pages.h"

#include <commctrl.h>

#include "main_window.h"
#include "shell_rules.h"

namespace kvr {

namespace {

// The tab whose scroll state a container keeps: container 1 the control page's, container
// 2 the state of the region tab on show.
int TabOfPage(HWND page) {
    DesignerWindows& w = TheWindows();
    if (page == w.hPage[1]) return 0;
    const int tab = w.hTab ? TabCtrl_GetCurSel(w.hTab) : 1;
    return tab > 0 ? tab : 1;
}

ScrollRequest RequestOf(WORD code) {
    switch (code) {
    case SB_LINEDOWN: return ScrollRequest::LineDown;
    case SB_LINEUP: return ScrollRequest::LineUp;
    case SB_PAGEDOWN: return ScrollRequest::PageDown;
    case SB_PAGEUP: return ScrollRequest::PageUp;
    case SB_THUMBTRACK: return ScrollRequest::ThumbTrack;
    default: return ScrollRequest::Other;
    }
}

void ScrollPage(HWND page, WORD code) {
    const ScrollRequest request = RequestOf(code);
    if (request == ScrollRequest::Other) return;
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(page, SB_VERT, &si);
    int& stored = TheShellState().nPageScroll[static_cast<std::size_t>(TabOfPage(page))];
    const int old = stored;
    const int now = NextPageScroll(request, old, si.nMax, si.nTrackPos);
    SetScrollPos(page, SB_VERT, now, TRUE);
    ScrollWindow(page, 0, old - now, nullptr, nullptr);
    stored = now;
}

}  // namespace

void CreateControlPage(HWND) {}
void CreateRegionPage(HWND) {}
void RefreshPage(int) {}
void ApplyPage(int) {}
void ArrangeRegionPage(int) {}

INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_VSCROLL:
        ScrollPage(page, LOWORD(wParam));
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace kvr
