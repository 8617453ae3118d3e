// The charts of the process, by control id.
#pragma once

#include <memory>

#include "chart.h"
#include "scene.h"

namespace kelvra {

struct ChartEntry {
    ChartDef def;
    void* parent = nullptr;  // parent of the chart control; 0 = off-screen
    void* window = nullptr;  // the chart control, owned by the entry
    void* dc = nullptr;      // the caller's device context of a chart made by an OnDC call
    // The picture of the chart as it is, at its own size; dropped by any change, so
    // that a file drawn right after KVR_Draw does not lay the chart out again.
    std::shared_ptr<const Scene> scene;
    // What the control shows: the last drawn picture, kept through a reset so
    // that the control does not flash empty while the chart is rebuilt.
    std::shared_ptr<const Scene> shown;

    ChartEntry() = default;
    ChartEntry(const ChartEntry&) = delete;
    ChartEntry& operator=(const ChartEntry&) = delete;
    ~ChartEntry();
};

ChartEntry* FindChart(int id);
// A fresh chart under this id. The control window of a chart it replaces is
// handed over in `window` (null when there was none) instead of destroyed.
ChartEntry& ReplaceChart(int id, void** window = nullptr, void** parent = nullptr);
bool DeleteChart(int id);
// The chart made or emptied last (the one a program is building), or null.
ChartEntry* LastChart();
void SetLastChart(int id);
void DeleteAllCharts();

}  // namespace kelvra
