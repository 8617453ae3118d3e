#include "registry.h"

#include <map>

namespace kelvra {

namespace {
std::map<int, std::unique_ptr<ChartEntry>>& Charts() {
    static std::map<int, std::unique_ptr<ChartEntry>> charts;
    return charts;
}
}  // namespace

ChartEntry* FindChart(int id) {
    auto it = Charts().find(id);
    return it == Charts().end() ? nullptr : it->second.get();
}

ChartEntry& ReplaceChart(int id) {
    auto& slot = Charts()[id];
    slot = std::make_unique<ChartEntry>();
    return *slot;
}

bool DeleteChart(int id) { return Charts().erase(id) > 0; }

void DeleteAllCharts() { Charts().clear(); }

}  // namespace kelvra
