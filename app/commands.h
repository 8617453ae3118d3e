// The main window's identifiers and its command tables: menu, accelerators, toolbar and
// tooltips. Plain data, shared by the window code and by the tests that drive it.
#pragma once

#include <array>
#include <string_view>

namespace kvr {

// Commands: the same ids come from the menu, the toolbar and the accelerators.
enum Command : int {
    kCmdGetSource = 5002,
    kCmdExit = 5003,
    kCmdNew = 5004,
    kCmdOpen = 5007,
    kCmdSave = 5008,
    kCmdSaveAs = 5010,
    kCmdSaveBitmap = 5011,
    kCmdPrint = 5012,
    kCmdHelp = 5022,
    kCmdAbout = 5023,
    kCmdGetDataString = 5024,
    // 5032..5035: recent files 1..4 (kCmdRecentFile1 in shell_state.h).
};

constexpr int kTabControlId = 5000;
constexpr int kTabCount = 6;  // "Control", "Region 1" .. "Region 5"

// Notifications of the chart control, in the high word of its WM_COMMAND.
constexpr int kChartNotifyWriteFile = 531;
constexpr int kChartNotifyInfo = 534;

// The control page's "Add region" box of region t, read when a region tab is entered.
constexpr int AddRegionCheckId(int t) { return 10001 + 20 * t; }

constexpr std::array<std::string_view, kTabCount> kTabTexts = {"Control",  "Region 1", "Region 2",
                                                                 "Region 3", "Region 4", "Region 5"};

// One menu line: the caption keeps its trailing blanks, then a TAB and the shortcut.
// Command 0 is a separator; a null caption closes the popup.
struct MenuItem {
    int command;
    std::string_view text;
};

constexpr std::string_view kFileMenuTitle = "&File";
constexpr std::string_view kHelpMenuTitle = "&Help";

// The recent-file lines (5032..5035) come between the two last separators of the
// file menu; their texts are "1: " + entry and so on.
constexpr std::array<MenuItem, 12> kFileMenu = {{
    {kCmdNew, "&New     \tCtrl+N"},
    {kCmdOpen, "&Open    \tCtrl+O"},
    {0, {}},
    {kCmdSave, "&Save    \tCtrl+S"},
    {kCmdSaveAs, "Save &As     \tCtrl+A"},
    {kCmdSaveBitmap, "Save as &Bitmap     \tCtrl+B"},
    {0, {}},
    {kCmdGetSource, "&Get source      \tCtrl+G"},
    {kCmdGetDataString, "Get &data string \tCtrl+D"},
    {kCmdPrint, "&Print      \tCtrl+P"},
    {0, {}},
    {-1, {}},  // the recent files, then a separator
}};
constexpr MenuItem kExitItem = {kCmdExit, "&Exit    \tCtrl+X"};

constexpr std::array<MenuItem, 3> kHelpMenu = {{
    {kCmdHelp, "&Kelvra Help     \tF1"},
    {0, {}},
    {kCmdAbout, "&About...    \t"},
}};

// Accelerators: a letter with Ctrl, or F1 alone. Ctrl+D is shown in the menu but has
// no entry, as in the table the program has always had.
struct Accelerator {
    int key;  // virtual-key code
    bool ctrl;
    int command;
};
constexpr int kVkF1 = 0x70;
constexpr std::array<Accelerator, 9> kAccelerators = {{
    {'N', true, kCmdNew},
    {'O', true, kCmdOpen},
    {'S', true, kCmdSave},
    {'A', true, kCmdSaveAs},
    {'B', true, kCmdSaveBitmap},
    {'G', true, kCmdGetSource},
    {'P', true, kCmdPrint},
    {'X', true, kCmdExit},
    {kVkF1, false, kCmdHelp},
}};

// The flat toolbar buttons, in dialog units. ownBitmap: image is a bitmap resource of
// the program, else an image of the common controls' standard small colour set.
struct ToolButton {
    int ctrlId;
    int command;
    int image;
    bool ownBitmap;
    int x;
};
constexpr int kToolButtonY = 2;
constexpr int kToolButtonSize = 16;
constexpr int kBitmapSaveChart = 100;
constexpr int kBitmapHelp = 101;
constexpr std::array<ToolButton, 8> kToolButtons = {{
    {5015, kCmdNew, 6, false, 2},
    {5016, kCmdOpen, 7, false, 20},
    {5017, kCmdSave, 8, false, 38},
    {5019, kCmdSaveBitmap, kBitmapSaveChart, true, 56},
    {5018, kCmdGetSource, 1, false, 72},
    {5026, kCmdGetDataString, 2, false, 88},
    {5021, kCmdPrint, 14, false, 104},
    {5020, kCmdHelp, kBitmapHelp, true, 120},
}};

// The tooltip of a toolbar command; empty for any other id.
constexpr std::string_view ToolTipText(int command) {
    switch (command) {
    case kCmdNew: return " New chart ";
    case kCmdOpen: return " Open *.kvr file ";
    case kCmdSave: return " Save current chart as *.kvr file";
    case kCmdGetSource: return " Copy source to clipboard ";
    case kCmdGetDataString: return " Paste data string into clipboard ";
    case kCmdSaveBitmap: return " Save current chart as bitmap ";
    case kCmdPrint: return " Print the current chart ";
    case kCmdHelp: return " Open the help file ";
    default: return {};
    }
}

// Controls of the small dialogs.
constexpr int kIdOk = 13017;      // "&Ok" of the data-string and get-source dialogs
constexpr int kIdCancel = 13016;  // their "&Cancel"; also "&OK" of the About box
constexpr int kIdDataLayoutFrame = 13004;
constexpr int kIdDataPlain = 13020;
constexpr int kIdDataFormatted = 13021;

// Get-source dialog.
enum SourceDialogId : int {
    kIdSrcSystemFrame = 13100,
    kIdSrcSystemList,
    kIdSrcLayoutFrame,
    kIdSrcComplete,
    kIdSrcOnly,
    kIdSrcDllFrame,
    kIdSrcDllExtended,
    kIdSrcDllCompact,
    kIdSrcDllDataString,
    kIdSrcAxFrame,
    kIdSrcAxExtended,
    kIdSrcAxCompact,
    kIdSrcAxDataString,
};

// About box.
constexpr int kIdAboutLink = 13110;

}  // namespace kvr
