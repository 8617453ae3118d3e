#include "file_dialogs.h"

namespace kvr {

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
}  // namespace

FileDialogs& SystemFileDialogs() {
    static NoFileDialogs none;
    return none;
}
ShellOpener& SystemShellOpener() {
    static NoShellOpener none;
    return none;
}

}  // namespace kvr
