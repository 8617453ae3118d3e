// Settings and recent files, kept in the settings store under the designer's key.
#pragma once

#include <string>

#include "chart_document.h"
#include "shell_state.h"

namespace kvr {

inline constexpr const char* kSettingsKey = "Software\\Orvand\\KVRDesigner";

// Start-up: reads the options, the recent files and the window size, registers the
// chart file type, then loads the chart named on the command line, else the last one,
// else the defaults. A chart file that cannot be opened (a command-line file that is
// not there, a folder, a file that holds no chart) is reported in a message box and
// the designer starts from the defaults, untitled.
void ReadSettings(ChartDocument& doc, ShellState& shell, const std::string& cmdFile);

// Ends the start-up message about a chart file that could not be opened.
inline constexpr const char* kStartsUntitled = " KVRDesigner starts with a new, untitled chart.";

// Registers ".kvr" files to open with the designer.
void RegisterFileAssociation(const ShellState& shell);

// Stores the settings (with the window's outer size in dialog units) and, when a file
// name is given, writes the chart to it. False when the chart file could not be written.
bool SaveSettingsAndChart(ChartDocument& doc, ShellState& shell, const std::string& fileName, int outerWidth,
                          int outerHeight);

// Puts name first in the recent files (no duplicates, at most four); an empty name
// removes entry k instead. "untitled" is never listed.
void AddRecentFile(ShellState& shell, const std::string& name, int k);

// A chart file or folder of that name exists; an empty name never does.
bool FileExists(const std::string& name);

}  // namespace kvr
