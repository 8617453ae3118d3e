// The small rules of the designer's shell that need no window: where the program lives,
// how big the window starts, where dialogs go, and the texts of the About box.
#pragma once

#include <string>
#include <string_view>

#include "chart_document.h"
#include "program_version.h"
#include "shell_state.h"

namespace kvr {

// The folder of the program's own file: the path up to its last "\", or the current
// folder when the path has none.
std::string AppPathFromModule(std::string_view modulePath, std::string_view currentFolder);

// The chart file named on the command line (everything after the program name): the
// text without surrounding blanks, or what stands between its quotes when it is quoted.
std::string CommandLineFile(std::string_view args);

// The main window's size at creation, in dialog units: the stored size, else 678 x 432.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize InitialWindowSize(const ShellState& shell);

// The window's outer size in dialog units is the created size plus the frame, caption and
// menu; the settings store it with this much taken off again, so the next start gets
// the same window.
constexpr int kFrameWidthUnits = 6;
constexpr int kFrameHeightUnits = 21;

// The help file: the program folder and "\kelvra.chm", cut to 99 characters.
std::string HelpFilePath(std::string_view appPath);

// A region tab may be entered only while its region is in use. The control page's
// "Add region" box decides once the page exists; until then the document does.
bool RegionTabMayOpen(const ChartDocument& doc, int tab);

// Dialog positions relative to the main window, in dialog units.
int DataStringDialogX(int clientWidth);
int SourceDialogY(int clientHeight);

// The name proposed when saving the chart as a picture: the chart file without its
// last four characters (".kvr"); none for an untitled chart.
std::string BitmapProposedName(const std::string& chartFile);

// What the picture export and the printout say when the library could not make them,
// with the library's words for why.
std::string PictureFailedText(const std::string& path, std::string_view why);
std::string PrintFailedText(std::string_view why);

// A number with two decimals ("0.00").
std::string FixedTwo(double value);
// An integer the way BASIC's STR$ writes it: a blank before non-negative numbers.
std::string BasicNumber(int value);
std::string BasicNumber(double value);

// The About box's version lines.
std::string ProgramVersionLine();
std::string LibraryVersionLine(double libraryVersion);

}  // namespace kvr
