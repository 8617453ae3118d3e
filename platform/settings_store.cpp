#include "settings_store.h"

namespace kvr {

// The system's: settings_win.cpp, or settings_memory.cpp where there is no registry.
SettingsStore& SystemSettingsStore();

namespace {

SettingsStore* g_store = nullptr;

constexpr std::size_t kMaxText = 1023;

std::string TrimBackslashes(std::string_view path) {
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    return std::string(path);
}

SettingsRoot RootOf(int root) { return root == 0 ? SettingsRoot::CurrentUser : SettingsRoot::ClassesRoot; }

std::string UpToNul(std::string text) {
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    if (text.size() > kMaxText) text.resize(kMaxText);
    return text;
}

}  // namespace

SettingsStore& SettingsInUse() { return g_store ? *g_store : SystemSettingsStore(); }

SettingsStore* SetSettingsStore(SettingsStore* store) {
    SettingsStore* previous = g_store;
    g_store = store;
    return previous;
}

std::string GetRegValue(int root, std::string_view keyPath, const std::string& valueName,
                        const std::string& fallback) {
    std::string text;
    if (!SettingsInUse().Read(RootOf(root), TrimBackslashes(keyPath), valueName, text)) return UpToNul(fallback);
    return UpToNul(text);
}

int SetRegValue(int root, std::string_view keyPath, const std::string& valueName, const std::string& text) {
    return SettingsInUse().Write(RootOf(root), TrimBackslashes(keyPath), valueName, UpToNul(text)) ? 1 : 0;
}

}  // namespace kvr
