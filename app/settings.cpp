#include "settings.h"

#include "chart_files.h"
#include "datastring.h"
#include "file_io.h"
#include "platform.h"
#include "shell_rules.h"
#include "settings_store.h"
#include "text_rules.h"

namespace kvr {

namespace {

constexpr int kUser = 0;
constexpr int kClasses = 1;

std::string Get(const char* name) { return GetRegValue(kUser, kSettingsKey, name, ""); }
int GetNumber(const char* name) { return ToInt32(ValueOf(Get(name))); }
void Put(const char* name, const std::string& text) { SetRegValue(kUser, kSettingsKey, name, text); }
void PutNumber(const char* name, int value) { Put(name, std::to_string(value)); }

void UpdateRecentMenu(ShellState& shell) {
    if (!shell.setMenuText) return;
    for (int i = 1; i <= 4; ++i)
        shell.setMenuText(kCmdRecentFile1 + i - 1, std::to_string(i) + ": " + shell.sRecentFiles[static_cast<std::size_t>(i)]);
}

}  // namespace

bool FileExists(const std::string& name) { return !name.empty() && PathExists(name); }

void RegisterFileAssociation(const ShellState& shell) {
    SetRegValue(kClasses, ".kvr", "", "KVR-File");
    // "%1" is quoted so that paths with blanks arrive as one argument.
    SetRegValue(kClasses, "KVR-File\\shell\\open\\command\\", "",
                "\"" + shell.sAppPath + "\\KVRDesigner.exe\" \"%1\"");
}

void ReadSettings(ChartDocument& doc, ShellState& shell, const std::string& cmdFile) {
    std::string lastFile = Get("LastFile");
    if (lastFile == kUntitledName) lastFile.clear();
    shell.source.IncPath = Get("IncPath");
    shell.source.DevSystem = GetNumber("DevSystem");
    shell.source.Layout = GetNumber("Layout");
    shell.source.PBStyle = GetNumber("PBStyle");
    shell.source.VBStyle = GetNumber("VBStyle");
    shell.nStoredWidth = GetNumber("Width");
    shell.nStoredHeight = GetNumber("Height");
    for (int i = 1; i <= 4; ++i) shell.sRecentFiles[static_cast<std::size_t>(i)] = Get(("F" + std::to_string(i)).c_str());
    RegisterFileAssociation(shell);

    // The file named on the command line, else the last one (a last file that is gone
    // is passed over). A file that cannot be opened as a chart is reported and not
    // adopted: the designer starts untitled, so that the next Save cannot overwrite it.
    const std::string start = !cmdFile.empty() ? cmdFile : FileExists(lastFile) ? lastFile : std::string();
    std::string bytes;
    const std::string problem = start.empty() ? std::string() : ChartFileProblem(start, bytes);
    if (start.empty() || !problem.empty()) {
        if (!problem.empty()) Messages().Show(nullptr, problem + kStartsUntitled, kProgramName, kMbIconWarning);
        ApplyDefaults(doc);
        return;
    }
    // The file goes into the document as it is at start (all zero), without defaults;
    // a file with nothing in it would leave a chart without size or font, so that one
    // gets the defaults.
    if (!ReadDataStringText(doc, bytes)) ApplyDefaults(doc);
    doc.sFileName = start;
}

bool SaveSettingsAndChart(ChartDocument& doc, ShellState& shell, const std::string& fileName, int outerWidth,
                          int outerHeight) {
    AddRecentFile(shell, doc.sFileName, 0);
    Put("AppPath", shell.sAppPath);
    Put("LastFile", doc.sFileName);
    PutNumber("DevSystem", shell.source.DevSystem);
    PutNumber("Layout", shell.source.Layout);
    PutNumber("PBStyle", shell.source.PBStyle);
    PutNumber("VBStyle", shell.source.VBStyle);
    PutNumber("Height", outerHeight - 21);
    PutNumber("Width", outerWidth - 6);
    Put("IncPath", shell.source.IncPath);
    for (int i = 1; i <= 4; ++i) Put(("F" + std::to_string(i)).c_str(), shell.sRecentFiles[static_cast<std::size_t>(i)]);

    PurgeUnusedSeries(doc);
    bool failed = false;
    WriteDataString(doc, fileName, &failed);
    return !failed;
}

void AddRecentFile(ShellState& shell, const std::string& name, int k) {
    auto& f = shell.sRecentFiles;
    if (name == kUntitledName) return;
    if (!name.empty()) {
        if (f[1] != name) {
            int stop = 4;
            for (int i = 1; i <= 3; ++i)
                if (f[static_cast<std::size_t>(i)] == name) {
                    stop = i;
                    break;
                }
            for (int i = stop; i > 1; --i) f[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i - 1)];
            f[1] = name;
        }
    } else if (k >= 1 && k <= 4) {
        for (int i = k; i < 4; ++i) f[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i + 1)];
        f[4].clear();
    }
    UpdateRecentMenu(shell);
}

}  // namespace kvr
