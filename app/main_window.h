#pragma once

#include <windows.h>

// Window class of the designer's main window; tests and single-instance
// checks find the window by it.
inline constexpr char kMainWindowClass[] = "KVRDesignerMain";

bool RegisterMainWindowClass(HINSTANCE instance);

// Creates the main window centred on the work area; returns nullptr on failure.
HWND CreateMainWindow(HINSTANCE instance);
