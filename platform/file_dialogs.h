// The system's open and save dialogs for file names, and opening a document with its
// default program. Win32 has the real ones; tests use the fakes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kvr {

// Dialog flags, numerically the Win32 ones.
constexpr unsigned kOfnPathMustExist = 0x800;
constexpr unsigned kOfnFileMustExist = 0x1000;

struct FileDialogSetup {
    std::string title;
    // Display text and pattern, in the order shown.
    std::vector<std::pair<std::string, std::string>> filters;
    std::string defaultExtension;
    // Proposed file name; empty for none.
    std::string initialName;
    unsigned flags = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file name, or false when the user cancelled.
    virtual bool AskOpen(void* owner, const FileDialogSetup& setup, std::string& chosen) = 0;
    virtual bool AskSave(void* owner, const FileDialogSetup& setup, std::string& chosen) = 0;
};

// The dialogs in use: the system's on Windows; elsewhere every dialog is cancelled.
FileDialogs& FileDialogsInUse();
// Replaces the dialogs in use (nullptr restores the default); returns the previous.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);

// Answers each dialog with the next queued name; an empty queue or an empty name cancels.
class FakeFileDialogs : public FileDialogs {
public:
    struct Asked {
        bool save;
        FileDialogSetup setup;
    };
    std::vector<Asked> asked;
    std::vector<std::string> answers;

    bool AskOpen(void*, const FileDialogSetup& setup, std::string& chosen) override { return Answer(false, setup, chosen); }
    bool AskSave(void*, const FileDialogSetup& setup, std::string& chosen) override { return Answer(true, setup, chosen); }

private:
    bool Answer(bool save, const FileDialogSetup& setup, std::string& chosen) {
        asked.push_back({save, setup});
        if (answers.empty()) return false;
        chosen = answers.front();
        answers.erase(answers.begin());
        return !chosen.empty();
    }
};

class ScopedFileDialogs {
public:
    explicit ScopedFileDialogs(FileDialogs& dialogs) : previous_(SetFileDialogs(&dialogs)) {}
    ~ScopedFileDialogs() { SetFileDialogs(previous_); }
    ScopedFileDialogs(const ScopedFileDialogs&) = delete;
    ScopedFileDialogs& operator=(const ScopedFileDialogs&) = delete;

private:
    FileDialogs* previous_;
};

// Opening a document or link with its default program (the shell's "open" verb).
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // False when the system could not start anything for it.
    virtual bool Open(void* owner, const std::string& target, const std::string& workFolder) = 0;
};

// The system's on Windows; elsewhere nothing can be opened.
ShellOpener& ShellOpenerInUse();
ShellOpener* SetShellOpener(ShellOpener* opener);

class FakeShellOpener : public ShellOpener {
public:
    std::vector<std::pair<std::string, std::string>> opened;  // target, work folder
    bool Open(void*, const std::string& target, const std::string& workFolder) override {
        opened.emplace_back(target, workFolder);
        return true;
    }
};

class ScopedShellOpener {
public:
    explicit ScopedShellOpener(ShellOpener& opener) : previous_(SetShellOpener(&opener)) {}
    ~ScopedShellOpener() { SetShellOpener(previous_); }
    ScopedShellOpener(const ScopedShellOpener&) = delete;
    ScopedShellOpener& operator=(const ScopedShellOpener&) = delete;

private:
    ShellOpener* previous_;
};

}  // namespace kvr
