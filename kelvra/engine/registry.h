// The charts of the process, by control id.
#pragma once

#include <memory>

#include "chart.h"
#include "scene.h"

namespace kelvra {

struct ChartEntry {
    ChartDef def;
    void* parent = nullptr;  // window of the chart control (later); 0 = off-screen
    std::unique_ptr<Scene> scene;  // the last drawn picture
};

ChartEntry* FindChart(int id);
ChartEntry& ReplaceChart(int id);  // a fresh chart under this id
bool DeleteChart(int id);
void DeleteAllCharts();

}  // namespace kelvra
