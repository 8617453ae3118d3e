// What lies under a point of the chart: the record sent with notification 534
// and the text of the control's tooltips.
#pragma once

#include <string>

#include "chart.h"
#include "kelvra.h"
#include "scene.h"

namespace kelvra {

// Region, grid, column and row and the axis values at the point come from the
// layout; the element under it is found among the scene's shapes, which carry
// their region, series and point (or custom-object number), topmost first.
// Nothing is read back from pixels. The scene must be the chart drawn at
// the size the point refers to.
tKVR_INFO HitTest(const ChartDef& chart, const Scene& scene, TextMeasurer& tm, double x, double y);

// The tooltip for a data point: legend entry (or "Series n"), then the values;
// empty when the record names no data point.
std::string TooltipText(const ChartDef& chart, const tKVR_INFO& info);

}  // namespace kelvra
