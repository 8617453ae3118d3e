#include "main_window.h"

#include "caption.h"

#include <algorithm>

namespace {

constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 700;

LRESULT MsgCreate(HWND hwnd, const CREATESTRUCTA& /*cs*/)
{
    SetWindowTextA(hwnd, MainWindowCaption("untitled").c_str());
    return 0;
}

LRESULT MsgSize(HWND hwnd, UINT /*kind*/, int /*width*/, int /*height*/)
{
    // The tab control and the preview are laid out here once they exist;
    // until then only the background needs repainting.
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT MsgClose(HWND hwnd)
{
    // The chart is never saved implicitly and the user is never asked.
    DestroyWindow(hwnd);
    return 0;
}

LRESULT MsgDestroy(HWND /*hwnd*/)
{
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return MsgCreate(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SIZE:
        return MsgSize(hwnd, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_CLOSE:
        return MsgClose(hwnd);
    case WM_DESTROY:
        return MsgDestroy(hwnd);
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// Default size, shrunk to the work area so a small screen still shows the
// whole window, and centred on it.
RECT CentredWindowRect()
{
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = std::min<int>(kDefaultWidth, work.right - work.left);
    const int height = std::min<int>(kDefaultHeight, work.bottom - work.top);
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

} // namespace

bool RegisterMainWindowClass(HINSTANCE instance)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateMainWindow(HINSTANCE instance)
{
    const RECT r = CentredWindowRect();
    return CreateWindowExA(0, kMainWindowClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           r.left, r.top, r.right - r.left, r.bottom - r.top,
                           nullptr, nullptr, instance, nullptr);
}
