#include "file_dialogs.h"

namespace kvr {

#ifdef _WIN32
FileDialogs& SystemFileDialogs();  // file_dialogs_win.cpp
ShellOpener& SystemShellOpener();
#else
namespace {
// No system dialogs here: every question is cancelled, nothing is opened.
class NoFileDialogs : public FileDialogs {
public:
    bool AskOpen(void*, const FileDialogSetup&, std::string&) override { return false; }
    bool AskSave(void*, const FileDialogSetup&, std::string&) override { return false; }
};
class NoShellOpener : public ShellOpener {
public:
    bool Open(void*, const std::string&, const std::string&) override { return false; }
};
FileDialogs& SystemFileDialogs() {
    static NoFileDialogs none;
    return none;
}
ShellOpener& SystemShellOpener() {
    static NoShellOpener none;
    return none;
}
}  // namespace
#endif

namespace {
FileDialogs* g_dialogs = nullptr;
ShellOpener* g_opener = nullptr;
}  // namespace

FileDialogs& FileDialogsInUse() { return g_dialogs ? *g_dialogs : SystemFileDialogs(); }

FileDialogs* SetFileDialogs(FileDialogs* dialogs) {
    FileDialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}

ShellOpener& ShellOpenerInUse() { return g_opener ? *g_opener : SystemShellOpener(); }

ShellOpener* SetShellOpener(ShellOpener* opener) {
    ShellOpener* previous = g_opener;
    g_opener = opener;
    return previous;
}

}  // namespace kvr
