// Builds without windows: charts are off-screen only.
#include "chart_control.h"

namespace kelvra {

void* CreateControlWindow(void*, int, const ChartDef&) { return nullptr; }
void PlaceControlWindow(void*, const ChartDef&) {}
void DestroyControlWindow(void*) {}
void RepaintControlWindow(void*) {}
void SetControlTooltipWidth(void*, int) {}
bool CanDrawOnDC() { return false; }
void DrawChartOnDC(void*, const ChartDef&, const Scene&) {}

}  // namespace kelvra
