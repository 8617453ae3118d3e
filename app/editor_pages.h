// The property pages as the shell sees them: built once into the two page containers,
// refilled from the document when a tab is entered, stored back when it is left. The
// pages themselves (their controls and rules) are not here yet: these entry points are
// where they plug in, and until then they do nothing.
#pragma once

#include <windows.h>

namespace kvr {

// Builds the controls of the control page (container 1) and of the region page
// (container 2).
void CreateControlPage(HWND page);
void CreateRegionPage(HWND page);

// Tab t (0 "Control", 1..5 region t): document to controls, and controls to document.
void RefreshPage(int tab);
void ApplyPage(int tab);

// Shows, hides and moves the region page's blocks for region n's chart kind and sets the
// page's content height and scroll range.
void ArrangeRegionPage(int region);

// The message handler of both page containers.
INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kvr
