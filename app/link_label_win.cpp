// "PBURL32": a blue, underlined label that opens its target through the shell.
#include <string>

#include "file_dialogs.h"
#include "small_dialogs_win.h"

namespace kvr {

namespace {

constexpr char kLinkClass[] = "PBURL32";
// Only this much of the window text is read for the target.
constexpr int kMaxLinkText = 128;

HCURSOR g_hand = nullptr;
HCURSOR g_arrow = nullptr;

// Per window: the underlined font, kept in the window's user data.
struct LinkState {
    HFONT font = nullptr;
};

LinkState* StateOf(HWND w) { return reinterpret_cast<LinkState*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

std::string LinkText(HWND w) {
    char text[kMaxLinkText + 1] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

std::string DisplayText(HWND w) {
    const std::string text = LinkText(w);
    return text.substr(0, text.find(';'));
}

std::string Target(HWND w) {
    const std::string text = LinkText(w);
    const auto semi = text.find(';');
    return semi == std::string::npos ? std::string{} : text.substr(semi + 1);
}

SIZE DisplayExtent(HWND w) {
    SIZE size{};
    const std::string text = DisplayText(w);
    HDC dc = GetDC(w);
    HGDIOBJ old = nullptr;
    if (LinkState* s = StateOf(w); s && s->font) old = SelectObject(dc, s->font);
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(w, dc);
    return size;
}

LRESULT CALLBACK LinkProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new LinkState));
        return 0;
    case WM_NCDESTROY:
        if (LinkState* s = StateOf(w)) {
            if (s->font) DeleteObject(s->font);
            delete s;
            SetWindowLongPtrA(w, GWLP_USERDATA, 0);
        }
        break;
    case WM_SETFONT:
        if (LinkState* s = StateOf(w)) {
            LOGFONTA lf{};
            if (GetObjectA(reinterpret_cast<HFONT>(wParam), sizeof lf, &lf)) {
                lf.lfUnderline = TRUE;
                if (s->font) DeleteObject(s->font);
                s->font = CreateFontIndirectA(&lf);
            }
            if (LOWORD(lParam)) InvalidateRect(w, nullptr, TRUE);
        }
        return 0;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(w, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        const std::string text = DisplayText(w);
        HGDIOBJ old = nullptr;
        if (LinkState* s = StateOf(w); s && s->font) old = SelectObject(dc, s->font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 255));
        RECT r;
        GetClientRect(w, &r);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX);
        if (old) SelectObject(dc, old);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_MOUSEMOVE: {
        const SIZE extent = DisplayExtent(w);
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        SetCursor(x < extent.cx && y < extent.cy ? g_hand : g_arrow);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        const std::string target = Target(w);
        if (!target.empty()) ShellOpenerInUse().Open(w, target, "");
        return 0;
    }
    default: break;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

}  // namespace

bool RegisterLinkClass() {
    WNDCLASSEXA probe{};
    probe.cbSize = sizeof probe;
    if (GetClassInfoExA(GetModuleHandleA(nullptr), kLinkClass, &probe)) return true;
    g_arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // The system's hand; older systems without one keep the arrow.
    g_hand = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
    if (!g_hand) g_hand = g_arrow;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = LinkProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOWFRAME));
    wc.lpszClassName = kLinkClass;
    return RegisterClassExA(&wc) != 0;
}

}  // namespace kvr
