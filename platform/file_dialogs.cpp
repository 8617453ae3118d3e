#include "file_dialogs.h"

namespace kvr {

// The system's: file_dialogs_win.cpp, or file_dialogs_none.cpp where there are none.
FileDialogs& SystemFileDialogs();
ShellOpener& SystemShellOpener();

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
