/*
 * Keeps every chart of the process in one table keyed by control id; the table owns each entry,
 * and an entry destroys its control window when it is freed. Callers look a chart up by id, create
 * or replace one, or delete one or all of them. A separate last-id value follows the chart made or
 * replaced last; deleting does not clear it, so LastChart then yields null through FindChart.
 */
#include "registry.h"

#include <map>

#include "chart_control.h"

namespace kelvra {

namespace {
// Function-local statics are built on first use, so the table and the last id exist before any
// call needs them.
std::map<int, std::unique_ptr<ChartEntry>>& Charts() {
    static std::map<int, std::unique_ptr<ChartEntry>> charts;
    return charts;
}

int& LastId() {
    static int id = 0;
    return id;
}
}  // namespace

ChartEntry* FindChart(int id) {
    auto it = Charts().find(id);
    return it == Charts().end() ? nullptr : it->second.get();
}

ChartEntry::~ChartEntry() { DestroyControlWindow(window); }

ChartEntry& ReplaceChart(int id, void** window, void** parent) {
    // operator[] inserts an empty slot for an unknown id, so the same path both creates and
    // replaces.
    auto& slot = Charts()[id];
    if (slot && window) {
        *window = slot->window, slot->window = nullptr;
        if (parent) *parent = slot->parent;
    }
    slot = std::make_unique<ChartEntry>();
    // Replacing a chart also makes it the last chart, even when it replaces a different one.
    LastId() = id;
    return *slot;
}

bool DeleteChart(int id) {
    auto it = Charts().find(id);
    if (it == Charts().end()) return false;
    // Out of the table first: the window's last messages must not find it.
    std::unique_ptr<ChartEntry> gone = std::move(it->second);
    Charts().erase(it);
    return true;
}

ChartEntry* LastChart() { return FindChart(LastId()); }

void SetLastChart(int id) { LastId() = id; }

void DeleteAllCharts() {
    // The entries are moved out and the table is cleared, so the table is already empty when the
    // entries and their windows are destroyed at the end of this scope; clear() is needed because
    // a moved-from map is only valid, not guaranteed empty.
    auto all = std::move(Charts());
    Charts().clear();
}

}  // namespace kelvra
