// The main window's identifiers and its command table: menu, accelerators, toolbar and
// tooltips, one row per command. Plain data, shared by the window code and by the tests
// that drive it.
#pragma once

#include <array>
#include <string_view>

#include "page_state.h"   // kTabCount
#include "shell_state.h"  // kCmdRecentFile1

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
    kCmdUndo = 5040,
    kCmdRedo = 5041,
    kCmdCopyPicture = 5042,
    kCmdRedraw = 5043,
    // 5032..5035: recent files 1..4 (kCmdRecentFile1 in shell_state.h).
};

// The commands that read the chart, or replace it (and so ask about it). Each first takes
// what is typed in the field with the focus, as leaving the field would.
constexpr bool CommandReadsChart(int command) {
    switch (command) {
    case kCmdGetSource:
    case kCmdExit:
    case kCmdNew:
    case kCmdOpen:
    case kCmdSave:
    case kCmdSaveAs:
    case kCmdSaveBitmap:
    case kCmdPrint:
    case kCmdGetDataString:
    case kCmdUndo:
    case kCmdRedo:
    case kCmdCopyPicture:
    case kCmdRedraw: return true;
    default: return command >= kCmdRecentFile1 && command < kCmdRecentFile1 + 4;
    }
}

constexpr int kTabControlId = 5000;

// The control page's "Add region" box of region t, read when a region tab is entered.
constexpr int AddRegionCheckId(int t) { return 10001 + 20 * t; }

constexpr std::array<std::string_view, kTabCount> kTabTexts = {"Control",  "Region 1", "Region 2",
                                                                 "Region 3", "Region 4", "Region 5"};

constexpr int kVkF1 = 0x70;
constexpr int kVkF5 = 0x74;
constexpr int kBitmapSaveChart = 100;
constexpr int kBitmapHelp = 101;

// One command with everything the window shows of it: the menu line (the caption keeps
// its trailing blanks, then a TAB and the shortcut shown), the accelerator (a key with
// or without Ctrl, and Shift; key 0: none), the flat toolbar button (control id 0: none;
// image of the program's bitmaps or of the common controls' standard small colour set;
// x in dialog units) and its tooltip. A key the text fields keep goes to a text field
// that has the focus (its own undo), and is the command everywhere else.
struct CommandRow {
    int command;
    std::string_view menuText;
    int key;
    bool ctrl;
    int toolButtonId;
    int image;
    bool ownBitmap;
    int toolX;
    std::string_view toolTip;
    bool shift = false;
    bool textFieldsKeep = false;
};

// Ctrl+D is shown in the menu but has no accelerator, as the program has always had it.
constexpr std::array<CommandRow, 15> kCommands = {{
    {kCmdNew, "&New     \tCtrl+N", 'N', true, 5015, 6, false, 2, " New chart "},
    {kCmdOpen, "&Open    \tCtrl+O", 'O', true, 5016, 7, false, 20, " Open *.kvr file "},
    {kCmdSave, "&Save    \tCtrl+S", 'S', true, 5017, 8, false, 38, " Save current chart as *.kvr file"},
    {kCmdSaveAs, "Save &As     \tCtrl+A", 'A', true, 0, 0, false, 0, {}},
    {kCmdSaveBitmap, "Save as &Bitmap     \tCtrl+B", 'B', true, 5019, kBitmapSaveChart, true, 56,
     " Save current chart as bitmap "},
    {kCmdGetSource, "&Get source      \tCtrl+G", 'G', true, 5018, 1, false, 72, " Copy source to clipboard "},
    {kCmdGetDataString, "Get &data string \tCtrl+D", 0, false, 5026, 2, false, 88,
     " Paste data string into clipboard "},
    {kCmdPrint, "&Print      \tCtrl+P", 'P', true, 5021, 14, false, 104, " Print the current chart "},
    {kCmdExit, "&Exit    \tCtrl+X", 'X', true, 0, 0, false, 0, {}},
    {kCmdHelp, "&Kelvra Help     \tF1", kVkF1, false, 5020, kBitmapHelp, true, 120, " Open the help file "},
    {kCmdAbout, "&About...    \t", 0, false, 0, 0, false, 0, {}},
    {kCmdUndo, "&Undo\tCtrl+Z", 'Z', true, 0, 0, false, 0, {}, false, true},
    {kCmdRedo, "&Redo\tCtrl+Y", 'Y', true, 0, 0, false, 0, {}, false, true},
    {kCmdCopyPicture, "&Copy chart as picture\tCtrl+Shift+C", 'C', true, 0, 0, false, 0, {}, true},
    // Draws the chart anew, data files read again (one that was missing may be back).
    {kCmdRedraw, "Re&draw preview\tF5", kVkF5, false, 0, 0, false, 0, {}},
}};

constexpr const CommandRow* FindCommand(int command) {
    for (const CommandRow& row : kCommands)
        if (row.command == command) return &row;
    return nullptr;
}

// The tooltip of a toolbar command; empty for any other id.
constexpr std::string_view ToolTipText(int command) {
    const CommandRow* row = FindCommand(command);
    return row ? row->toolTip : std::string_view{};
}

// The menus as lists of commands: 0 is a separator; kRecentFilesHere stands for the four
// recent-file lines (5032..5035, "1: " + entry and so on) and the separator after them.
constexpr int kRecentFilesHere = -1;
constexpr std::string_view kFileMenuTitle = "&File";
constexpr std::string_view kEditMenuTitle = "&Edit";
constexpr std::string_view kHelpMenuTitle = "&Help";
constexpr std::array<int, 13> kFileMenu = {kCmdNew, kCmdOpen, 0, kCmdSave, kCmdSaveAs, kCmdSaveBitmap, 0,
                                           kCmdGetSource, kCmdGetDataString, kCmdPrint, 0, kRecentFilesHere,
                                           kCmdExit};
constexpr std::array<int, 5> kEditMenu = {kCmdUndo, kCmdRedo, 0, kCmdCopyPicture, kCmdRedraw};
constexpr std::array<int, 3> kHelpMenu = {kCmdHelp, 0, kCmdAbout};

constexpr int kToolButtonY = 2;
constexpr int kToolButtonSize = 16;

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
