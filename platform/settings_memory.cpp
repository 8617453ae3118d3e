#include "settings_store.h"

namespace kvr {

// No registry here: the settings live as long as the process.
SettingsStore& SystemSettingsStore() {
    static MemorySettingsStore store;
    return store;
}

}  // namespace kvr
