#include "win_util.h"

namespace kvr::ctl {

RECT DialogUnitsToPixels(HWND window, RECT units) {
    for (HWND w = window; w; w = GetParent(w)) {
        RECT r = units;
        if (MapDialogRect(w, &r)) return r;
        if (!(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
    }
    const LONG base = GetDialogBaseUnits();
    const int bx = LOWORD(base), by = HIWORD(base);
    return RECT{MulDiv(units.left, bx, 4), MulDiv(units.top, by, 8), MulDiv(units.right, bx, 4),
                MulDiv(units.bottom, by, 8)};
}

std::string WindowTextOf(HWND window) {
    const int n = GetWindowTextLengthA(window);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

namespace {

void Put(std::vector<BYTE>& out, const void* p, std::size_t n) {
    const BYTE* b = static_cast<const BYTE*>(p);
    out.insert(out.end(), b, b + n);
}
void PutWord(std::vector<BYTE>& out, WORD w) { Put(out, &w, sizeof w); }
void PutText(std::vector<BYTE>& out, std::string_view text) {
    if (!text.empty()) {
        const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
        Put(out, wide.data(), wide.size() * sizeof(wchar_t));
    }
    PutWord(out, 0);
}

}  // namespace

std::vector<BYTE> EmptyDialogTemplate(std::string_view caption, DWORD style, short cx, short cy) {
    std::vector<BYTE> t;
    DLGTEMPLATE head{};
    head.style = style | DS_SETFONT;
    head.cdit = 0;
    head.cx = cx;
    head.cy = cy;
    Put(t, &head, sizeof head);
    PutWord(t, 0);  // no menu
    PutWord(t, 0);  // the dialog class
    PutText(t, caption);
    PutWord(t, 8);
    PutText(t, "MS Shell Dlg");
    while (t.size() % 4) t.push_back(0);
    return t;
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
