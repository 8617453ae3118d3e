// The chart control: a child window that shows a chart's last drawn picture,
// painted through an off-screen bitmap so that it never flickers, with
// tooltips over the data points and the mouse notifications to its parent:
// Ctrl+click (534), Ctrl+Shift+click (531), a click, its release and moves.
// Charts made on a caller's device context are drawn there the same way.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <memory>
#include <string>

#include "api_internal.h"
#include "backend.h"
#include "chart_control.h"
#include "hittest.h"
#include "registry.h"
#include "style.h"

namespace kelvra {

namespace {

constexpr wchar_t kClassName[] = L"KelvraChart";
constexpr int kDefaultTipWidth = 300;

struct ControlState {
    int id = 0;
    HWND tip = nullptr;
    std::wstring tipText;
    POINT lastMouse{};     // on the screen, for the moves the notifications report
    bool haveMouse = false;
    bool dragging = false;  // a plain left click holds the mouse until its release
};

HINSTANCE Module() {
    HMODULE m = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&Module), &m);
    return m;
}

ControlState* State(HWND w) { return reinterpret_cast<ControlState*>(GetWindowLongPtrW(w, GWLP_USERDATA)); }

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring w(size_t(std::max(n, 0)), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), w.data(), n);
    return w;
}

// The chart this window shows, under the library's lock.
ChartEntry* ChartOf(HWND w) {
    ControlState* st = State(w);
    ChartEntry* c = st ? FindChart(st->id) : nullptr;
    return c && c->window == w ? c : nullptr;
}

// What lies under a point of the picture on screen.
bool InfoAt(HWND w, int x, int y, tKVR_INFO& info, std::string* tip) {
    std::lock_guard<std::recursive_mutex> lock(ApiLock());
    ChartEntry* c = ChartOf(w);
    if (!c || !c->shown) return false;
    info = HitTest(c->def, *c->shown, BackendMeasurer(), x, y);
    if (tip) *tip = TooltipText(c->def, info);
    return true;
}

// Draws a picture through a bitmap of its size, so that the target never shows it half done.
void BlitScene(HDC dc, int left, int top, int width, int height, const Scene* scene, Argb back) {
    if (width <= 0 || height <= 0) return;
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT rc{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(RGB((back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF));
    FillRect(mem, &rc, brush);
    DeleteObject(brush);
    if (scene) DrawSceneOnDC(*scene, mem);
    BitBlt(dc, left, top, width, height, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
}

// Sends a mouse notification with what lies under the point, and how far the
// mouse moved on the screen since the last one.
void Notify(HWND w, int code, LPARAM lp) {
    ControlState* st = State(w);
    HWND parent = GetParent(w);
    if (!st || !parent) return;
    tKVR_INFO info{};
    InfoAt(w, GET_X_LPARAM(lp), GET_Y_LPARAM(lp), info, nullptr);
    info.nXPos = GET_X_LPARAM(lp), info.nYPos = GET_Y_LPARAM(lp);
    POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ClientToScreen(w, &screen);
    if (st->haveMouse) info.nXMove = screen.x - st->lastMouse.x, info.nYMove = screen.y - st->lastMouse.y;
    st->lastMouse = screen, st->haveMouse = true;
    // Sent outside the lock: the parent may call the library, even delete this
    // chart, while it handles the message.
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(st->id, code), reinterpret_cast<LPARAM>(&info));
}

void Paint(HWND w) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    RECT rc;
    GetClientRect(w, &rc);
    int width = rc.right - rc.left, height = rc.bottom - rc.top;
    std::shared_ptr<const Scene> scene;
    Argb back = kChartBack;
    {
        std::lock_guard<std::recursive_mutex> lock(ApiLock());
        if (ChartEntry* c = ChartOf(w)) {
            scene = c->shown;
            back = ResolveColor(c->def.backColor, kChartBack);
        }
    }
    BlitScene(dc, 0, 0, width, height, scene.get(), back);
    EndPaint(w, &ps);
}

void UpdateTip(HWND w, int x, int y) {
    ControlState* st = State(w);
    if (!st || !st->tip) return;
    tKVR_INFO info{};
    std::string text;
    if (!InfoAt(w, x, y, info, &text)) text.clear();
    std::wstring wide = Wide(text);
    if (wide == st->tipText) return;
    st->tipText = wide;
    SendMessageW(st->tip, TTM_ACTIVATE, !wide.empty(), 0);
    if (wide.empty())
        SendMessageW(st->tip, TTM_POP, 0, 0);
    else
        SendMessageW(st->tip, TTM_UPDATE, 0, 0);
}

HWND MakeTip(HWND w) {
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w, nullptr, Module(),
                               nullptr);
    if (!tip) return nullptr;
    TOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = w;
    ti.uId = 1;
    GetClientRect(w, &ti.rect);
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kDefaultTipWidth);
    SendMessageW(tip, TTM_ACTIVATE, FALSE, 0);
    return tip;
}

LRESULT CALLBACK ControlProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        break;
    }
    case WM_ERASEBKGND: return 1;  // the paint covers everything
    case WM_PAINT: Paint(w); return 0;
    case WM_SIZE:
        if (ControlState* st = State(w); st && st->tip) {
            TOOLINFOW ti{};
            ti.cbSize = TTTOOLINFOW_V2_SIZE;
            ti.hwnd = w;
            ti.uId = 1;
            GetClientRect(w, &ti.rect);
            SendMessageW(st->tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
        }
        break;
    case WM_MOUSEMOVE:
        UpdateTip(w, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        Notify(w, KVR_MOUSEMOVE, lp);
        return 0;
    case WM_LBUTTONDOWN: {
        ControlState* st = State(w);
        HWND parent = GetParent(w);
        if (!st || !parent) return 0;
        if ((wp & MK_CONTROL) && (wp & MK_SHIFT)) {
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(st->id, KVR_NOTIFY_CLICK), 0);
        } else if (wp & MK_CONTROL) {
            Notify(w, KVR_CTRLLBUTTONDOWN, lp);
        } else {
            // Held until the release, so that a drag goes on outside the control.
            st->dragging = true;
            SetCapture(w);
            Notify(w, KVR_LBUTTONDOWN, lp);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        if (ControlState* st = State(w); st && st->dragging) {
            st->dragging = false;
            if (GetCapture() == w) ReleaseCapture();
            Notify(w, KVR_LBUTTONUP, lp);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // The mouse taken away mid-drag (a window coming to the front): the parent hears
        // of a release, so that it does not go on dragging.
        if (ControlState* st = State(w); st && st->dragging) {
            st->dragging = false;
            POINT at = st->lastMouse;
            ScreenToClient(w, &at);
            Notify(w, KVR_LBUTTONUP, MAKELPARAM(at.x, at.y));
        }
        break;
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lp);
        ControlState* st = State(w);
        if (st && hdr && hdr->hwndFrom == st->tip && hdr->code == TTN_GETDISPINFOW) {
            auto* di = reinterpret_cast<NMTTDISPINFOW*>(lp);
            di->lpszText = st->tipText.empty() ? const_cast<wchar_t*>(L"") : st->tipText.data();
            return 0;
        }
        break;
    }
    case WM_NCDESTROY:
        delete State(w);
        SetWindowLongPtrW(w, GWLP_USERDATA, 0);
        break;
    default: break;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

bool RegisterOnce() {
    static bool ok = [] {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ControlProc;
        wc.hInstance = Module();
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return ok;
}

}  // namespace

void* CreateControlWindow(void* parent, int id, const ChartDef& chart) {
    HWND p = static_cast<HWND>(parent);
    if (!p || !IsWindow(p) || !RegisterOnce()) return nullptr;
    auto* st = new ControlState{id, nullptr, {}};
    HWND w = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, chart.left, chart.top,
                             chart.width, chart.height, p, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             Module(), st);
    if (!w) {
        delete st;
        return nullptr;
    }
    st->tip = MakeTip(w);
    SetControlTooltipWidth(w, chart.toolTipWidth);
    return w;
}

void PlaceControlWindow(void* window, const ChartDef& chart) {
    HWND w = static_cast<HWND>(window);
    if (w && IsWindow(w))
        SetWindowPos(w, nullptr, chart.left, chart.top, chart.width, chart.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void DestroyControlWindow(void* window) {
    HWND w = static_cast<HWND>(window);
    if (w && IsWindow(w)) DestroyWindow(w);
}

void RepaintControlWindow(void* window) {
    HWND w = static_cast<HWND>(window);
    if (!w || !IsWindow(w)) return;
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
}

bool CanDrawOnDC() { return true; }

void DrawChartOnDC(void* hdc, const ChartDef& chart, const Scene& scene) {
    BlitScene(static_cast<HDC>(hdc), chart.left, chart.top, int(scene.width), int(scene.height), &scene,
              ResolveColor(chart.backColor, kChartBack));
}

void SetControlTooltipWidth(void* window, int width) {
    HWND w = static_cast<HWND>(window);
    ControlState* st = w && IsWindow(w) ? State(w) : nullptr;
    if (st && st->tip) SendMessageW(st->tip, TTM_SETMAXTIPWIDTH, 0, width > 0 ? width : kDefaultTipWidth);
}

}  // namespace kelvra
