// The file commands of the main window (New, Open, Save, Save As, the recent files and
// Help) without the window: what they ask, load, write and report. The window code
// supplies the view through ShellView.
#pragma once

#include <string>

#include "chart_document.h"
#include "file_dialogs.h"
#include "shell_rules.h"
#include "shell_state.h"

namespace kvr {

// What the commands need from the main window.
class ShellView {
public:
    virtual ~ShellView() = default;
    // Owner window of dialogs and message boxes.
    virtual void* Owner() = 0;
    // Back to the "Control" tab at the top of its page, refilled from the document, with
    // the caption of the document's file and a newly created preview.
    virtual void ResetEditorView() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The window's outer size in dialog units, as the settings keep it.
    virtual WindowSize OuterSize() = 0;
};

struct Shell {
    ChartDocument& doc;
    ShellState& state;
    ShellView& view;
};

// The chart file dialogs.
FileDialogSetup OpenChartDialogSpec();
FileDialogSetup SaveChartDialogSpec(const std::string& fileName);
FileDialogSetup SaveBitmapDialogSpec(const std::string& fileName);

void NewChart(Shell& shell);
// With an empty name the open dialog asks for one; cancelling changes nothing. A file
// that cannot be opened as a chart is reported and changes nothing either.
void OpenChart(Shell& shell, const std::string& fileName);
// Save As while the chart is untitled, else the settings and the chart file.
void SaveChart(Shell& shell);
// Cancelling leaves the chart untitled (nothing is written).
void SaveChartAs(Shell& shell);
// Recent file k (1..4): opens it, or, when it is gone, starts a new chart and drops it.
void OpenRecentFile(Shell& shell, int k);
// Opens the library's help file with its default program.
void ShowHelp(Shell& shell);
// The settings as the window's end stores them; no chart file is written.
void SaveSettingsOnExit(Shell& shell);

constexpr const char* kSaveFailedCaption = "KVRDesigner";
// Shown when a chart file could not be written, with the reason the write gave; the
// previous file is left as it was.
std::string SaveFailedText(const std::string& fileName);

}  // namespace kvr
