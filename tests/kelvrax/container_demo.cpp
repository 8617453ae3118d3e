// kelvrax_container: a form with the KelvraX control on it, for looking at the control
// in a real container (not a test, not shipped). The control must be registered.
//
//   kelvrax_container [CHART.kvr] [--ctrl-click X Y] [--exit-after MS]
//
// Ctrl+click on the chart shows the information event's values in the title bar;
// Ctrl+Shift+click writes the chart file and shows where. --ctrl-click makes that click
// itself (real input, at X, Y of the chart) once the chart is shown.
#include <cwchar>
#include <string>

#include "control_host.h"

using namespace kvrx_test;

namespace {

// Runs a hand-driven form hosting the control. It parses arguments, sites a ControlHost with a
// 10-pixel margin, loads and draws the chart, then polls in its own message loop. Each pass
// dispatches messages and calls ShowEvents, which compares the host's event counts with the counts
// it last saw, so each new event updates the title once. The loop can inject one Ctrl+click after
// 1.5 s, and stops on WM_QUIT or the --exit-after time. g_host and g_form must be set before the
// loop starts.
ControlHost* g_host = nullptr;
HWND g_form = nullptr;

LRESULT CALLBACK FormProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // Closing the form posts WM_QUIT, and the main loop answers that by destroying the host and
    // uninitialising OLE.
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(w, msg, wp, lp);
}

// Shows the newest event in the title bar.
void ShowEvents(size_t* infosSeen, int* requestsSeen) {
    // Only the size is compared, so if several events arrived since the last poll, only the newest
    // is shown.
    if (g_host->infos.size() != *infosSeen) {
        *infosSeen = g_host->infos.size();
        const InfoEvent& e = g_host->infos.back();
        wchar_t title[200];
        swprintf(title, 200, L"ChartInfo: region %ld, series %ld, point %ld, value %g (at %ld, %ld)", e.region,
                 e.series, e.point, e.values[0], e.x, e.y);
        SetWindowTextW(g_form, title);
    }
    // Every new request rewrites the same file name. The %TEMP% in the title is literal text, not
    // expanded.
    if (g_host->fileRequests != *requestsSeen) {
        *requestsSeen = g_host->fileRequests;
        LONG rc = 0;
        BSTR name = SysAllocString(L"kelvrax-demo.kvr");
        g_host->Control()->WriteKVRFile(name, &rc);
        SysFreeString(name);
        SetWindowTextW(g_form, rc == 0 ? L"ChartFileRequest: written to %TEMP%\\Kelvra\\kelvrax-demo.kvr"
                                       : L"ChartFileRequest: the chart file could not be written");
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring chart = L"bars.kvr";
    DWORD exitAfter = 0;
    POINT click{-1, -1};
    // An option missing its values falls through to the chart name: a trailing "--exit-after"
    // becomes the chart file. The last plain argument wins.
    for (int i = 1; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"--exit-after" && i + 1 < argc)
            exitAfter = static_cast<DWORD>(_wtoi(argv[++i]));
        else if (std::wstring(argv[i]) == L"--ctrl-click" && i + 2 < argc) {
            click.x = _wtoi(argv[++i]);
            click.y = _wtoi(argv[++i]);
        }
        else
            chart = argv[i];
    }
    if (FAILED(OleInitialize(nullptr))) return 1;
    WNDCLASSW wc{};
    wc.lpfnWndProc = FormProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"KelvraXDemoForm";
    RegisterClassW(&wc);
    g_form = CreateWindowExW(0, L"KelvraXDemoForm", L"KelvraX in a container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                             40, 960, 700, nullptr, nullptr, wc.hInstance, nullptr);
    RECT client;
    GetClientRect(g_form, &client);
    ControlHost host;
    g_host = &host;
    const RECT place{10, 10, client.right - 10, client.bottom - 10};
    if (FAILED(host.Create(g_form, place))) {
        MessageBoxW(g_form, L"Kelvra.KelvraX could not be created: is kelvrax.dll registered?", L"KelvraX",
                    MB_ICONERROR);
        return 1;
    }
    BSTR text = SysAllocString(chart.c_str());
    host.Control()->put_KVRFile(text);
    SysFreeString(text);
    LONG rc = 0;
    // Draw's HRESULT is ignored. A nonzero rc is the library's error code, and its text from
    // LastError goes into the title.
    host.Control()->Draw(VARIANT_TRUE, &rc);
    if (rc != 0) {
        BSTR why = nullptr;
        host.Control()->get_LastError(&why);
        SetWindowTextW(g_form, why ? why : L"Draw failed");
        SysFreeString(why);
    }

    size_t infosSeen = 0;
    int requestsSeen = 0;
    // Unsigned differences from start stay correct even if GetTickCount wraps.
    const DWORD start = GetTickCount();
    MSG m;
    for (;;) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                host.Destroy();
                OleUninitialize();
                return 0;
            }
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        ShowEvents(&infosSeen, &requestsSeen);
        // An x of -1 means no click is pending. Resetting it after sending injects the click only
        // once, 1.5 s after start.
        if (click.x >= 0 && GetTickCount() - start > 1500) {
            POINT at = click;
            ClientToScreen(host.ControlWindow(), &at);
            INPUT in[5] = {};
            in[0].type = INPUT_KEYBOARD;
            in[0].ki.wVk = VK_CONTROL;
            in[1].type = in[2].type = in[3].type = INPUT_MOUSE;
            // Absolute mouse positions are scaled to 0..65535 across the primary screen. For
            // example, x 960 on a 1920-wide screen gives MulDiv(960, 65535, 1919) = 32785.
            in[1].mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
            in[1].mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
            in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            in[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            in[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            in[4].type = INPUT_KEYBOARD;
            in[4].ki.wVk = VK_CONTROL;
            in[4].ki.dwFlags = KEYEVENTF_KEYUP;
            // All five events go in one SendInput, so other input can't slip between Ctrl down,
            // move, press, release and Ctrl up.
            SendInput(5, in, sizeof in[0]);
            click.x = -1;
        }
        if (exitAfter && GetTickCount() - start > exitAfter) break;
        // Sleeps at most 50 ms or until input arrives, so events and timers are checked often
        // without spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    // This is reached only by the timeout, when the form still exists and must be destroyed here.
    host.Destroy();
    DestroyWindow(g_form);
    OleUninitialize();
    return 0;
}
