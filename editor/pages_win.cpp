#include "pages_win.h"

namespace kvr {

namespace {

EditorContext* ContextOf(HWND page) { return reinterpret_cast<EditorContext*>(GetWindowLongPtrA(page, DWLP_USER)); }

// The tab whose scroll state a container keeps: the control page's own, or the region
// tab on show in the region page.
int TabOfPage(const EditorContext& ctx, HWND page) {
    if (page == ctx.pages.hPage[1]) return 0;
    return ctx.pages.activeTab > 0 ? ctx.pages.activeTab : 1;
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

void ScrollPage(EditorContext& ctx, HWND page, WORD code) {
    const ScrollRequest request = RequestOf(code);
    if (request == ScrollRequest::Other) return;
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(page, SB_VERT, &si);
    int& stored = ctx.pages.nPageScroll[static_cast<std::size_t>(TabOfPage(ctx, page))];
    const int old = stored;
    const int now = NextPageScroll(request, old, si.nMax, si.nTrackPos);
    SetScrollPos(page, SB_VERT, now, TRUE);
    ScrollWindow(page, 0, old - now, nullptr, nullptr);
    stored = now;
}

}  // namespace

void CreateControlPage(EditorContext&, HWND) {}
void CreateRegionPage(EditorContext&, HWND) {}
void RefreshPage(EditorContext&, int) {}
void ApplyPage(EditorContext&, int) {}
void ArrangeRegionPage(EditorContext&, int) {}

INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(page, DWLP_USER, lParam);
        return TRUE;
    case WM_VSCROLL:
        if (EditorContext* ctx = ContextOf(page)) ScrollPage(*ctx, page, LOWORD(wParam));
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace kvr
