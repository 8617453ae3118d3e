// The chart-file layer: the designer's chart text read into the library through the
// designer's document model and translator, and written from the library's own chart.
// It provides what the library declares in chart_text.h.
#pragma once

#include <string>

#include "chart_text.h"

namespace kelvra {

// The per-user folder the library writes its chart files to, created on demand; empty
// when there is none.
std::string ChartFileFolder();

}  // namespace kelvra
