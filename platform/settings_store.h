// The settings store: the registry on Windows, an in-memory map for tests and for the
// command-line tool elsewhere.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kvr {

// Roots by their numbers in the designer's calls: 0 is the current user's settings.
enum class SettingsRoot { CurrentUser = 0, ClassesRoot = 1 };

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text of a value; false when the key or the value cannot be read.
    virtual bool Read(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
                      std::string& text) = 0;
    // Stores a text value, creating the key when missing. An empty value name is the
    // key's default value.
    virtual bool Write(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
                       const std::string& text) = 0;
};

// The store in use: the registry on Windows, an empty in-memory store elsewhere.
SettingsStore& SettingsInUse();
// Replaces the store in use (nullptr restores the default); returns the previous one.
SettingsStore* SetSettingsStore(SettingsStore* store);

class MemorySettingsStore : public SettingsStore {
public:
    using Key = std::tuple<SettingsRoot, std::string, std::string>;
    std::map<Key, std::string> values;
    // Value names in the order they were written, for checking the order of a save.
    std::vector<std::string> writes;
    bool failWrites = false;

    bool Read(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
              std::string& text) override {
        auto it = values.find({root, keyPath, valueName});
        if (it == values.end()) return false;
        text = it->second;
        return true;
    }
    bool Write(SettingsRoot root, const std::string& keyPath, const std::string& valueName,
               const std::string& text) override {
        if (failWrites) return false;
        values[{root, keyPath, valueName}] = text;
        writes.push_back(valueName);
        return true;
    }
};

class ScopedSettingsStore {
public:
    explicit ScopedSettingsStore(SettingsStore& store) : previous_(SetSettingsStore(&store)) {}
    ~ScopedSettingsStore() { SetSettingsStore(previous_); }
    ScopedSettingsStore(const ScopedSettingsStore&) = delete;
    ScopedSettingsStore& operator=(const ScopedSettingsStore&) = delete;

private:
    SettingsStore* previous_;
};

// The designer's registry calls: the key path loses leading and trailing "\"; texts
// hold at most 1023 characters; a value that can't be read gives `fallback`.
std::string GetRegValue(int root, std::string_view keyPath, const std::string& valueName,
                        const std::string& fallback);
// 1 on success, 0 otherwise.
int SetRegValue(int root, std::string_view keyPath, const std::string& valueName, const std::string& text);

}  // namespace kvr
