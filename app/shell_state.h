// What the designer's shell keeps for the whole run besides the chart: the program
// folder, the recent files, the window size and the source generator's options.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace kvr {

// Options of the get-source dialog, kept in the settings.
struct SourceOptions {
    int DevSystem = 0;
    int Layout = 0;
    int PBStyle = 0;
    int VBStyle = 0;
    std::string IncPath;
};

struct ShellState {
    std::string sAppPath;
    // Recent files 1..4; index 0 is not used.
    std::array<std::string, 5> sRecentFiles;
    // Window size from the settings (dialog units, 0 = none stored).
    int nStoredWidth = 0;
    int nStoredHeight = 0;
    SourceOptions source;
    // Sets the text of a menu item (the recent-file items 5032..5035); the Win32 shell
    // connects it to the menu.
    std::function<void(int commandId, const std::string& text)> setMenuText;
};

constexpr int kCmdRecentFile1 = 5032;

}  // namespace kvr
