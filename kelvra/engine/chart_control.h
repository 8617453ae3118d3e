// The chart control: the child window that shows a chart created with a
// parent window (Windows). Elsewhere there is no window and these do nothing.
#pragma once

#include "chart.h"
#include "scene.h"

namespace kelvra {

// A visible child window of `parent` with control id `id` at the chart's
// position and size; null when it cannot be made.
void* CreateControlWindow(void* parent, int id, const ChartDef& chart);
// Moves an existing control to the chart's position and size.
void PlaceControlWindow(void* window, const ChartDef& chart);
void DestroyControlWindow(void* window);
// Shows the chart's newest picture at once.
void RepaintControlWindow(void* window);
// Tooltips wrap at this many pixels (0: the default width).
void SetControlTooltipWidth(void* window, int width);
// Whether charts can be drawn onto a caller's device context here (Windows).
bool CanDrawOnDC();
// Draws the picture onto the caller's device context at the chart's position.
void DrawChartOnDC(void* hdc, const ChartDef& chart, const Scene& scene);

}  // namespace kelvra
