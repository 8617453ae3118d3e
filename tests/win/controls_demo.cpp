// Shows one of each of the designer's own controls, for looking at them.
// controls_demo.exe [--picker] [--grid-end] [--list-end]
//   --picker    opens the colour picker at once
//   --grid-end  puts the focus into the grid's last cell (the grid scrolls to it)
//   --list-end  scrolls the selection list to its last row
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "control_ids.h"
#include "controls_demo_dialog.h"

using namespace kvrtest;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmdLine, int) {
    InitCommonControls();
    const std::string args = cmdLine ? cmdLine : "";
    HWND dlg = CreateControlsDemo();
    if (!dlg) return 1;
    if (args.find("--grid-end") != std::string::npos) {
        HWND grid = GetDlgItem(dlg, kDemoGrid);
        SetFocus(GetDlgItem(grid, kvr::GridCellId(kDemoGridCells)));
    }
    if (args.find("--list-end") != std::string::npos)
        SendDlgItemMessageA(dlg, kDemoSelection, WM_VSCROLL, SB_PAGEDOWN, 0);
    if (args.find("--picker") != std::string::npos)
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(kDemoPickerButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, kDemoPickerButton)));
    MSG msg;
    while (IsWindow(dlg) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(dlg, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
