// What the library needs of the designer's chart text (KVR_CreateChartFromFile and
// KVR_WRITEKVRFILE). The library does not read or write it itself: the chart-file layer
// above it (chartfile/), which reads the text into the designer's document and hands it
// to the translator, provides these, and every build of the library links that layer.
#pragma once

#include <cstdint>
#include <string>

#include "chart.h"

namespace kelvra {

// Builds chart `id` from a DataString or from the name of a chart file holding one, as the
// designer's preview would, with its top-left corner at left, top of the parent (0:
// off-screen). Called with the library's lock held.
int32_t CreateChartFromText(void* parent, int32_t id, int32_t left, int32_t top, const std::string& text);

// The chart as a DataString. What the document cannot hold is left out: regions beyond 5,
// series beyond 9 per region, objects numbered above 30, value lists beyond the
// document's text sizes. Series read from data files are written with their values.
std::string ChartDataString(const ChartDef& chart);

// Where KVR_WRITEKVRFILE puts a file of the given name: the name without any folder, in
// the user's own folder of chart files; "kelvra.kvr" when no name is left.
std::string ChartFilePath(const std::string& name);

}  // namespace kelvra
