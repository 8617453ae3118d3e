// The common open and save dialogs and the shell's "open" verb.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "file_dialogs.h"

namespace kvr {

namespace {

// Long enough for any path the dialogs hand back.
constexpr DWORD kNameChars = 1024;

bool Ask(bool save, void* owner, const FileDialogSetup& setup, std::string& chosen) {
    // The filter list: text NUL pattern NUL ..., ended by an empty pair.
    std::string filter;
    for (const auto& [text, pattern] : setup.filters) {
        filter += text;
        filter += '\0';
        filter += pattern;
        filter += '\0';
    }
    filter += '\0';

    char name[kNameChars] = {};
    setup.initialName.copy(name, kNameChars - 1);

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = static_cast<HWND>(owner);
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = kNameChars;
    ofn.lpstrTitle = setup.title.c_str();
    ofn.lpstrDefExt = setup.defaultExtension.empty() ? nullptr : setup.defaultExtension.c_str();
    ofn.Flags = setup.flags | OFN_EXPLORER;
    const BOOL ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    if (!ok) return false;
    chosen = name;
    return !chosen.empty();
}

class SystemDialogs : public FileDialogs {
public:
    bool AskOpen(void* owner, const FileDialogSetup& setup, std::string& chosen) override {
        return Ask(false, owner, setup, chosen);
    }
    bool AskSave(void* owner, const FileDialogSetup& setup, std::string& chosen) override {
        return Ask(true, owner, setup, chosen);
    }
};

class SystemOpener : public ShellOpener {
public:
    bool Open(void* owner, const std::string& target, const std::string& workFolder) override {
        const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(static_cast<HWND>(owner), nullptr, target.c_str(),
                                                                    nullptr, workFolder.c_str(), SW_SHOWNORMAL));
        // Values up to 32 are the shell's error codes.
        return result > 32;
    }
};

}  // namespace

FileDialogs& SystemFileDialogs() {
    static SystemDialogs dialogs;
    return dialogs;
}

ShellOpener& SystemShellOpener() {
    static SystemOpener opener;
    return opener;
}

}  // namespace kvr
