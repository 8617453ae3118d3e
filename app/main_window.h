// The designer's main window: tab control with the two page containers, flat toolbar,
// menu, accelerators and the preview beside the tabs.
#pragma once

#include <windows.h>

#include <string>

#include "chart_document.h"
#include "shell_commands.h"
#include "shell_state.h"

namespace kvr {

// Window class of the main window; tests and the single-instance checks find it by it.
inline constexpr char kMainWindowClass[] = "KVRDesignerMain";

class DesignerPreview;

// Everything the shell keeps for the run besides the chart.
struct DesignerWindows {
    HWND hMainDlg = nullptr;
    HWND hTab = nullptr;
    HWND hPage[3] = {};  // 1: control page, 2: region page; 0 unused
    HMENU hFileMenu = nullptr;
    HACCEL hAccel = nullptr;
};

// The start-up sequence up to the end of the main loop. cmdArgs is the command line
// after the program name. Returns the program's exit code.
int RunDesigner(HINSTANCE instance, const std::string& cmdArgs);

// The one chart document and the shell state of this run.
ChartDocument& TheDocument();
ShellState& TheShellState();
DesignerWindows& TheWindows();

}  // namespace kvr
