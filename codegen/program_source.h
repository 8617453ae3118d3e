// Source for C and Python: the chart built through the library's calls exactly as the
// designer's preview builds it (the same walk, the same records filled from the same
// property rows), in the three styles of the BASIC generators: extended (records and the
// calls ending in I), compact (the argument calls) and data string
// (KVR_CreateChartFromFile with the chart text). One writer serves both languages; what
// differs between them is a spelling row.
#pragma once

#include <string>

#include "chart_document.h"

namespace kvr {

// The chart part (a function DoTheChart / do_the_chart that builds the chart on a parent
// window or off screen and returns 0 or the failing call's negative code), or with
// `complete` the whole program: it builds the chart off screen and writes it with
// KVR_Draw2File to the file named on its command line (C on Windows without a file name:
// in a window of its own). `code` is kDevC or kDevPython.
std::string GenerateProgramSource(const ChartDocument& doc, int style, int complete, int code);

}  // namespace kvr
