#include "color_picker.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>

#include "control_ids.h"
#include "palette.h"
#include "win_util.h"

namespace kvr {

using namespace ctl;

namespace {

// Size of the popup in its own dialog units.
constexpr short kPickerWidthUnits = 195;
constexpr short kPickerHeightUnits = 168;
constexpr COLORREF kPickerBackground = RGB(100, 100, 100);

struct Picker {
    HWND owner = nullptr;
    int listId = 0;
    int32_t start = 0;
    int32_t last = 0;
    POINT place{};  // the wanted top-left corner on the screen
    SwatchTracker tracker;
    bool gdiplus = false;
    HBRUSH background = nullptr;
    // The screen's pixels per inch: the swatches grow with the text on larger settings,
    // so that the grid fills the popup there as it does at 96.
    int dpi = 96;
    int Scaled(int v) const { return MulDiv(v, dpi, 96); }
    int Unscaled(int v) const { return MulDiv(v, 96, dpi); }
};

Picker* PickerOf(HWND dlg) { return reinterpret_cast<Picker*>(GetWindowLongPtrA(dlg, DWLP_USER)); }

void Report(Picker& p, int32_t color) {
    p.last = color;
    SendMessageA(p.owner, ColorChosen, static_cast<WPARAM>(p.listId), static_cast<LPARAM>(color));
}

// Places the popup where the owner asked, large enough for every swatch and on screen.
void Place(HWND dlg, const Picker& p) {
    RECT client{};
    GetClientRect(dlg, &client);
    const int width = std::max<int>(client.right, p.Scaled(kSwatchGridWidth));
    const int height = std::max<int>(client.bottom, p.Scaled(kSwatchGridHeight));
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(dlg, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dlg, GWL_EXSTYLE)));
    SetWindowPos(dlg, nullptr, p.place.x, p.place.y, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnWorkArea(dlg);
}

// Swatch n in the popup's pixels: its edges scaled, so the gaps stay.
RECT OnScreen(const Picker& p, int n) {
    const SwatchRect r = SwatchAt(n);
    return RECT{p.Scaled(r.left), p.Scaled(r.top), p.Scaled(r.left + r.width), p.Scaled(r.top + r.height)};
}

void Paint(HWND dlg, const Picker& p) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dlg, &ps);
    if (p.gdiplus) {
        Gdiplus::Graphics g(dc);
        for (int n = 1; n <= kPaletteSize; ++n) {
            const RECT r = OnScreen(p, n);
            Gdiplus::SolidBrush brush{Gdiplus::Color(static_cast<Gdiplus::ARGB>(PaletteColor(n)))};
            g.FillRectangle(&brush, static_cast<INT>(r.left), static_cast<INT>(r.top), static_cast<INT>(r.right - r.left),
                            static_cast<INT>(r.bottom - r.top));
        }
    } else {
        // Without GDI+ the same opaque colours through GDI.
        for (int n = 1; n <= kPaletteSize; ++n) {
            const RECT rc = OnScreen(p, n);
            const uint32_t c = static_cast<uint32_t>(PaletteColor(n));
            HBRUSH brush = CreateSolidBrush(RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            FillRect(dc, &rc, brush);
            DeleteObject(brush);
        }
    }
    EndPaint(dlg, &ps);
}

INT_PTR CALLBACK PickerProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    Picker* p = PickerOf(dlg);
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dlg, DWLP_USER, lParam);
        Place(dlg, *reinterpret_cast<Picker*>(lParam));
        return TRUE;
    case WM_CTLCOLORDLG:
        return p ? reinterpret_cast<INT_PTR>(p->background) : FALSE;
    case WM_PAINT:
        if (!p) return FALSE;
        Paint(dlg, *p);
        return TRUE;
    case WM_MOUSEMOVE: {
        if (!p) return FALSE;
        int32_t color = 0;
        if (p->tracker.Move(p->Unscaled(static_cast<short>(LOWORD(lParam))),
                            p->Unscaled(static_cast<short>(HIWORD(lParam))), color))
            Report(*p, color);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        EndDialog(dlg, IDOK);
        return TRUE;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE && p) Report(*p, p->start);
        return FALSE;  // the system closes the window as usual
    case WM_CLOSE:
        EndDialog(dlg, IDCANCEL);
        return TRUE;
    case WM_COMMAND:
        // Esc leaves like the close box: the starting colour comes back.
        if (LOWORD(wParam) == IDCANCEL && p) {
            Report(*p, p->start);
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

int32_t OpenColorPicker(HWND owner, int left, int top, int listId, int32_t current) {
    Picker p;
    p.owner = owner;
    p.listId = listId;
    p.start = current;
    p.last = current;
    const RECT offset = DialogUnitsToPixels(owner, RECT{left, top, left, top});
    p.place = POINT{offset.left, offset.top};
    if (owner) ClientToScreen(owner, &p.place);
    p.background = CreateSolidBrush(kPickerBackground);
    if (HDC screen = GetDC(nullptr)) {
        p.dpi = std::max(96, GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }

    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    p.gdiplus = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;

    const DialogFrame frame{kColorPickerTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, kPickerWidthUnits,
                            kPickerHeightUnits};
    // A dialog is owned by a top-level window; the reports still go to the owner itself.
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    ShowModalDialog(root, frame, {}, PickerProc, reinterpret_cast<LPARAM>(&p));

    // Only a start that succeeded is shut down again.
    if (p.gdiplus) Gdiplus::GdiplusShutdown(token);
    DeleteObject(p.background);
    return p.last;
}

}  // namespace kvr
