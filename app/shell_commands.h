// The file commands of the main window (New, Open, Save, Save As, the recent files and
// Help) without the window: what they ask, load, write and report. The window code
// supplies the view through ShellView.
#pragma once

#include <string>

#include <vector>

#include "chart_document.h"
#include "edit_session.h"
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
    // The edits of the chart; without it the chart never counts as changed.
    EditSession* edits = nullptr;
};

// The chart file dialogs.
FileDialogSetup OpenChartDialogSpec();
FileDialogSetup SaveChartDialogSpec(const std::string& fileName);
FileDialogSetup SaveBitmapDialogSpec(const std::string& fileName);

// New, Open, a recent file and a dropped file first ask about unsaved changes (see
// MayDiscardChanges); a "Cancel" there leaves everything as it was.
void NewChart(Shell& shell);
// With an empty name the open dialog asks for one; cancelling changes nothing. A file
// that cannot be opened as a chart is reported and changes nothing either.
void OpenChart(Shell& shell, const std::string& fileName);
// Save As while the chart is untitled, else the settings and the chart file. True when
// the chart was written.
bool SaveChart(Shell& shell);
// Cancelling leaves the chart untitled (nothing is written); false then.
bool SaveChartAs(Shell& shell);
// Recent file k (1..4): opens it, or, when it is gone, starts a new chart and drops it.
void OpenRecentFile(Shell& shell, int k);
// Files dropped on the main window: a single chart file (*.kvr) is opened as Open does;
// anything else is refused with kDropRefusedText.
void OpenDroppedFiles(Shell& shell, const std::vector<std::string>& files);
constexpr const char* kDropRefusedText = "Only a single KVRDesigner file (*.kvr) can be opened by dropping it here.";

// Before the chart is replaced or the program ends: true when it may go. A changed chart
// asks "Save changes to NAME?" with Yes, No and Cancel; Yes saves (and a save that was
// cancelled or failed keeps the chart), No lets it go, Cancel keeps it.
bool MayDiscardChanges(Shell& shell);
// The caption for the chart's file name and changed state.
std::string ShellCaption(const Shell& shell);
// Opens the library's help file with its default program.
void ShowHelp(Shell& shell);
// The settings as the window's end stores them; no chart file is written.
void SaveSettingsOnExit(Shell& shell);

constexpr const char* kSaveFailedCaption = "KVRDesigner";
// Shown when a chart file could not be written, with the reason the write gave; the
// previous file is left as it was.
std::string SaveFailedText(const std::string& fileName);

}  // namespace kvr
