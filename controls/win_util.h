// Small Win32 pieces the controls share.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "control_rules.h"
#include "dialog_template_win.h"

namespace kvr::ctl {

std::string WindowTextOf(HWND window);

ScrollAction ScrollActionOf(WORD code);

// Sets the vertical scroll bar; a disabled control gets the range 0 and loses its bar.
void SetVerticalScroll(HWND window, const ScrollLayout& layout, int position, bool enabled);

// The screen's pixels per inch (96 at 100 %). The grid and the selection list lay out
// their rows in pixels of a 96 DPI screen; these turn them into the screen's pixels and
// back, so that the rows grow with the text on larger settings.
int ScreenDpi();
inline int ScreenPixels(int pixels96) { return MulDiv(pixels96, ScreenDpi(), 96); }
inline int Pixels96(int screenPixels) { return MulDiv(screenPixels, 96, ScreenDpi()); }

// The work area of the screen a window is on (the nearest screen), and the window
// moved inside it as little as needed (KeepInside).
ScreenRect WorkAreaOf(HWND window);
ScreenRect WindowRectOf(HWND window);
void KeepOnWorkArea(HWND window);

// The 32-bit slots of a control's window data.
inline int GetSlot(HWND window, int slot) { return static_cast<int>(GetWindowLongA(window, slot * 4)); }
inline void SetSlot(HWND window, int slot, int value) { SetWindowLongA(window, slot * 4, value); }
inline int PackWords(int low, int high) {
    return static_cast<int>((static_cast<unsigned>(high) << 16) | (static_cast<unsigned>(low) & 0xFFFFu));
}

}  // namespace kvr::ctl
