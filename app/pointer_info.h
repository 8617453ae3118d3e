// The text of the information box the chart control asks for with a Ctrl-click.
#pragma once

#include <string>

#include "kelvra.h"

namespace kvr {

constexpr const char* kPointerInfoCaption = "KVDesigner";

// Sections for the mouse position, the region, a custom object, the grid, the series
// and the axis values under the mouse, each as far as the record has them.
std::string PointerInfoText(const tKVR_INFO& info);

}  // namespace kvr
