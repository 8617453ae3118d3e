// The small dialogs of the main window's commands.
#pragma once

#include <windows.h>

#include <string>

#include "chart_document.h"
#include "kelvra.h"
#include "kelvra_sink.h"
#include "shell_state.h"

namespace kvr {

// The About box with the maker's link and the library's version.
void ShowAbout(HWND parent, double libraryVersion);
// "Get data string": plain or formatted DataString to the clipboard.
void ShowDataStringDialog(HWND owner, ChartDocument& doc);
// "Get source": development system, layout and style; OK runs the generator.
void GetSourceDialog(HWND owner, ChartDocument& doc, ShellState& state);
// The information box about the point under the mouse (chart notification 534).
void ShowPointerInfo(HWND owner, const tKVR_INFO& info);
// The print dialog; 1 and the printer's device context when the user confirms, else 0.
int ChoosePrinter(HWND owner, HDC& printer);
// Asks for a picture file and lets the library write the chart into it.
void SaveChartBitmap(HWND owner, KelvraSink& sink, const std::string& chartFile);

// The "PBURL32" hyperlink label: its window text is the display text, ";" and the
// target opened by a click. Registered once, before the About box is built.
bool RegisterLinkClass();

}  // namespace kvr
