// The registry behind the settings store.
#include <windows.h>

#include "settings_store.h"

namespace kvr {

namespace {

HKEY RootKey(SettingsRoot root) { return root == SettingsRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT; }

class RegistrySettingsStore : public SettingsStore {
public:
    bool Read(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
              std::string& text) override {
        HKEY key = nullptr;
        if (RegOpenKeyExA(RootKey(root), keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        char buffer[1024] = {};
        DWORD type = 0;
        DWORD size = sizeof buffer - 1;
        LONG rc = RegQueryValueExA(key, valueName.empty() ? nullptr : valueName.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
        text.assign(buffer, size < sizeof buffer ? size : sizeof buffer - 1);
        return true;
    }

    bool Write(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
               const std::string& text) override {
        HKEY key = nullptr;
        if (RegCreateKeyExA(RootKey(root), keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return false;
        LONG rc = RegSetValueExA(key, valueName.empty() ? nullptr : valueName.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size()));
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
};

}  // namespace

SettingsStore& SystemSettingsStore() {
    static RegistrySettingsStore store;
    return store;
}

}  // namespace kvr
