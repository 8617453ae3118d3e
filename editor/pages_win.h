// The property pages as the shell sees them: built once into the two page containers,
// refilled from the document when a tab is entered, stored back when it is left. Every
// entry point receives the editor's context; a page container keeps a pointer to it in
// its DWLP_USER slot, set when the container is created with it as parameter.
#pragma once

#include <windows.h>

#include "page_state.h"

namespace kvr {

// Builds the controls of the control page (container 1) and of the region page
// (container 2).
void CreateControlPage(EditorContext& ctx, HWND page);
void CreateRegionPage(EditorContext& ctx, HWND page);

// Tab t (0 "Control", 1..5 region t): document to controls, and controls to document.
void RefreshPage(EditorContext& ctx, int tab);
void ApplyPage(EditorContext& ctx, int tab);

// Shows, hides and moves the region page's blocks for region n's chart kind and sets the
// page's content height and scroll range.
void ArrangeRegionPage(EditorContext& ctx, int region);

// The dialog procedure of both page containers; create them with the EditorContext as
// the creation parameter.
INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kvr
