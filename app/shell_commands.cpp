#include "shell_commands.h"

#include "caption.h"
#include "chart_files.h"
#include "file_io.h"
#include "platform.h"
#include "settings.h"

namespace kvr {

namespace {

std::vector<std::pair<std::string, std::string>> ChartFilters() {
    return {{"KVR Designer Files (*.kvr)", "*.kvr"}, {"All Files (*.*)", "*.*"}};
}

// Settings first, then the chart; a chart that could not be written is reported.
bool SaveTo(Shell& shell, const std::string& fileName) {
    const WindowSize outer = shell.view.OuterSize();
    if (!SaveSettingsAndChart(shell.doc, shell.state, fileName, outer.width, outer.height)) {
        Messages().Show(shell.view.Owner(), SaveFailedText(fileName), kSaveFailedCaption, kMbIconWarning);
        return false;
    }
    if (!fileName.empty() && shell.edits) shell.edits->Saved();
    return true;
}

// The chart was replaced: a fresh history, then the view.
void ShowReplacedChart(Shell& shell) {
    if (shell.edits) shell.edits->Fresh();
    shell.view.ResetEditorView();
}

void StartNewChart(Shell& shell) {
    ResetDocument(shell.doc);
    ShowReplacedChart(shell);
}

void LoadChart(Shell& shell, const std::string& file) {
    std::string problem;
    if (!LoadChartFile(shell.doc, file, problem)) {
        Messages().Show(shell.view.Owner(), problem + " The chart shown stays as it was.", kProgramName,
                        kMbIconWarning);
        return;
    }
    ShowReplacedChart(shell);
    AddRecentFile(shell.state, file, 0);
}

bool EndsWithKvr(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".kvr";
}

// The chart's file name as the caption shows it.
std::string ShownName(const std::string& fileName) {
    const auto last = fileName.find_last_not_of(' ');
    return last == std::string::npos ? std::string{} : fileName.substr(0, last + 1);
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
    return {"Save KVRDesigner files as", ChartFilters(), "kvr", fileName == kUntitledName ? "" : fileName,
            kOfnPathMustExist};
}

FileDialogSetup SaveBitmapDialogSpec(const std::string& fileName) {
    // Each format the library writes on its own line too; the extension typed (or that
    // of the line chosen) picks the format.
    return {"Save chart as bitmap",
            {{"Graphic Files (*.jpg*.png)", "*.png;*.jpg;*.jpeg;"},
             {"PNG (*.png)", "*.png"},
             {"JPEG (*.jpg;*.jpeg)", "*.jpg;*.jpeg"},
             {"BMP (*.bmp)", "*.bmp"},
             {"GIF (*.gif)", "*.gif"},
             {"EMF, vector picture for Office (*.emf)", "*.emf"},
             {"SVG, vector picture for the web (*.svg)", "*.svg"},
             {"All Files (*.*)", "*.*"}},
            "png",
            BitmapProposedName(fileName),
            kOfnPathMustExist};
}

std::string ShellCaption(const Shell& shell) {
    return CaptionWithMarker(shell.doc.sFileName, shell.edits && shell.edits->Modified());
}

bool MayDiscardChanges(Shell& shell) {
    if (!shell.edits) return true;
    // An edit the window has not recorded yet counts too.
    shell.edits->Settle();
    if (!shell.edits->Modified()) return true;
    const int answer = Messages().Show(shell.view.Owner(), "Save changes to " + ShownName(shell.doc.sFileName) + "?",
                                       kProgramName, kMbYesNoCancel | kMbIconWarning);
    if (answer == kIdNo) return true;
    if (answer == kIdYes) return SaveChart(shell);
    return false;
}

void NewChart(Shell& shell) {
    if (MayDiscardChanges(shell)) StartNewChart(shell);
}

void OpenChart(Shell& shell, const std::string& fileName) {
    if (!MayDiscardChanges(shell)) return;
    std::string file = fileName;
    if (file.empty() && !FileDialogsInUse().AskOpen(shell.view.Owner(), OpenChartDialogSpec(), file)) return;
    LoadChart(shell, file);
}

bool SaveChart(Shell& shell) {
    if (shell.doc.sFileName == kUntitledName) return SaveChartAs(shell);
    const bool saved = SaveTo(shell, shell.doc.sFileName);
    shell.view.SetCaption(ShellCaption(shell));
    return saved;
}

bool SaveChartAs(Shell& shell) {
    std::string name;
    bool saved = false;
    if (FileDialogsInUse().AskSave(shell.view.Owner(), SaveChartDialogSpec(shell.doc.sFileName), name)) {
        shell.doc.sFileName = name;
        saved = SaveTo(shell, name);
    } else {
        shell.doc.sFileName = kUntitledName;
    }
    shell.view.SetCaption(ShellCaption(shell));
    return saved;
}

void OpenRecentFile(Shell& shell, int k) {
    if (k < 1 || k > 4) return;
    if (!MayDiscardChanges(shell)) return;
    const std::string file = shell.state.sRecentFiles[static_cast<std::size_t>(k)];
    if (!FileExists(file)) {
        StartNewChart(shell);
        AddRecentFile(shell.state, "", k);
        return;
    }
    LoadChart(shell, file);
}

void OpenDroppedFiles(Shell& shell, const std::vector<std::string>& files) {
    if (files.size() != 1 || !EndsWithKvr(files[0])) {
        Messages().Show(shell.view.Owner(), kDropRefusedText, kProgramName, kMbIconWarning);
        return;
    }
    OpenChart(shell, files[0]);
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
