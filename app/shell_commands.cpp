#include "shell_commands.h"

#include "caption.h"
#include "chart_files.h"
#include "file_io.h"
#include "platform.h"
#include "settings.h"

namespace kvr {

namespace {

constexpr const char* kUntitled = "untitled";

std::vector<std::pair<std::string, std::string>> ChartFilters() {
    return {{"KVR Designer Files (*.kvr)", "*.kvr"}, {"All Files (*.*)", "*.*"}};
}

// Settings first, then the chart; a chart that could not be written is reported.
void SaveTo(Shell& shell, const std::string& fileName) {
    const WindowSize outer = shell.view.OuterSize();
    if (!SaveSettingsAndChart(shell.doc, shell.state, fileName, outer.width, outer.height))
        Messages().Show(shell.view.Owner(), SaveFailedText(fileName), kSaveFailedCaption, kMbIconWarning);
}

}  // namespace

std::string SaveFailedText(const std::string& fileName) {
    const std::string why = LastWriteProblem();
    if (why.empty()) return "Error while writing " + fileName + "! The chart was not saved.";
    return "Error while writing " + fileName + ": " + why + ". The chart was not saved.";
}

FileDialogSetup OpenChartDialogSpec() {
    return {"Load KVRDesigner files", ChartFilters(), "kvr", "", kOfnPathMustExist | kOfnFileMustExist};
}

FileDialogSetup SaveChartDialogSpec(const std::string& fileName) {
    // A save dialog that insists on an existing file could never create a new one.
    return {"Save KVRDesigner files as", ChartFilters(), "kvr", fileName == kUntitled ? "" : fileName,
            kOfnPathMustExist};
}

FileDialogSetup SaveBitmapDialogSpec(const std::string& fileName) {
    return {"Save chart as bitmap",
            {{"Graphic Files (*.jpg*.png)", "*.png;*.jpg;*.jpeg;"}, {"All Files (*.*)", "*.*"}},
            "png",
            BitmapProposedName(fileName),
            kOfnPathMustExist};
}

void NewChart(Shell& shell) {
    ResetDocument(shell.doc);
    shell.view.ResetEditorView();
}

void OpenChart(Shell& shell, const std::string& fileName) {
    std::string file = fileName;
    if (file.empty() && !FileDialogsInUse().AskOpen(shell.view.Owner(), OpenChartDialogSpec(), file)) return;
    std::string problem;
    if (!LoadChartFile(shell.doc, file, problem)) {
        Messages().Show(shell.view.Owner(), problem + " The chart shown stays as it was.", kProgramName,
                        kMbIconWarning);
        return;
    }
    shell.view.ResetEditorView();
    AddRecentFile(shell.state, file, 0);
}

void SaveChart(Shell& shell) {
    if (shell.doc.sFileName == kUntitled) {
        SaveChartAs(shell);
        return;
    }
    SaveTo(shell, shell.doc.sFileName);
}

void SaveChartAs(Shell& shell) {
    std::string name;
    if (FileDialogsInUse().AskSave(shell.view.Owner(), SaveChartDialogSpec(shell.doc.sFileName), name)) {
        shell.doc.sFileName = name;
        SaveTo(shell, name);
    } else {
        shell.doc.sFileName = kUntitled;
    }
    shell.view.SetCaption(MainWindowCaption(shell.doc.sFileName));
}

void OpenRecentFile(Shell& shell, int k) {
    if (k < 1 || k > 4) return;
    const std::string file = shell.state.sRecentFiles[static_cast<std::size_t>(k)];
    if (!FileExists(file)) {
        NewChart(shell);
        AddRecentFile(shell.state, "", k);
        return;
    }
    OpenChart(shell, file);
}

void ShowHelp(Shell& shell) {
    const std::string help = HelpFilePath(shell.state.sAppPath);
    if (!FileExists(help)) {
        Messages().Show(shell.view.Owner(), "Help file not found!", kProgramName, kMbIconWarning);
        return;
    }
    ShellOpenerInUse().Open(shell.view.Owner(), help, "C:\\");
}

void SaveSettingsOnExit(Shell& shell) { SaveTo(shell, ""); }

}  // namespace kvr
