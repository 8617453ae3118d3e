// The preview beside the tab control of the main window.
#pragma once

#include <windows.h>

#include "chart_document.h"

namespace kvr {

// Rebuilds the chart from the document through the library; bCreate makes a new chart
// control. Shown in the main window to the right of the tab control.
void BuildMainPreview(HWND mainWindow, HWND tabControl, ChartDocument& doc, bool bCreate);

// Paints what the preview shows where no chart control window does it; true when the
// main window's paint was handled here.
bool PaintPreviewPicture(HWND mainWindow);

// Releases the preview's resources when the main window goes.
void ReleasePreview();

}  // namespace kvr
