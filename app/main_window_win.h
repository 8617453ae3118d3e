// The designer's main window: tab control with the two page containers, flat toolbar,
// menu, accelerators and the preview beside the tabs.
#pragma once

#include <windows.h>

#include <string>

#include "chart_document.h"
#include "edit_session.h"
#include "library_sink.h"
#include "page_state.h"
#include "pages_win.h"
#include "preview_win.h"
#include "shell_commands.h"
#include "shell_state.h"

namespace kvr {

// Window class of the main window; tests and the single-instance checks find it by it.
inline constexpr char kMainWindowClass[] = "KVRDesignerMain";

struct DesignerWindows {
    HWND hMainDlg = nullptr;
    HWND hTab = nullptr;
    HWND hPage[3] = {};  // 1: control page, 2: region page; 0 unused
    HMENU hFileMenu = nullptr;
    HMENU hEditMenu = nullptr;
    HACCEL hAccel = nullptr;
};

// Everything the designer keeps for the run. It lives in RunDesigner; the main window
// keeps a pointer to it in its DWLP_USER slot, the page containers one to its editor
// context, and every handler gets it from there.
struct Designer {
    ChartDocument doc;
    ShellState state;
    PageState pages;
    DesignerWindows win;
    LibrarySink sink;
    PreviewArea preview;
    EditorContext editor{doc, pages, sink, preview};
    PageWindows pageWindows{editor};
    EditSession edits{doc};
};

// The start-up sequence up to the end of the main loop. cmdArgs is the command line
// after the program name. Returns the program's exit code.
int RunDesigner(HINSTANCE instance, const std::string& cmdArgs);

}  // namespace kvr
