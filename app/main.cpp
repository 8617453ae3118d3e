#include "main_window.h"

#include <commctrl.h>

namespace {

constexpr char kProgramName[] = "KVRDesigner";

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*prev*/, LPSTR /*cmdLine*/, int showCmd)
{
    // Loads comctl32 v6 (selected by the manifest) before any window exists.
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    if (!RegisterMainWindowClass(instance)) {
        MessageBoxA(nullptr, "Cannot register the main window class.", kProgramName, MB_ICONERROR);
        return 1;
    }
    HWND hwnd = CreateMainWindow(instance);
    if (!hwnd) {
        MessageBoxA(nullptr, "Cannot create the main window.", kProgramName, MB_ICONERROR);
        return 1;
    }
    ShowWindow(hwnd, showCmd);
    UpdateWindow(hwnd);

    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 1;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
