// The chart document turned into Kelvra calls: the whole chart is rebuilt from the
// document (regions, axes, series, custom objects, helping grid) and painted. The
// designer's preview, the kvr tool and the library's chart-file loader all sit on it;
// it shows nothing and knows no editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart_document.h"
#include "kelvra_sink.h"

namespace kvr {

// Where the chart control lives: its parent window (null for an off-screen chart), its
// control id and the top-left corner in the parent, in pixels.
struct ChartPlacement {
    void* parent = nullptr;
    int32_t ctrlId = 0;
    int32_t top = 0;
    int32_t left = 0;
};

// Rebuilds the chart from the document and paints it. bCreate creates the chart control
// (start-up, New, Open, properties only creation applies); otherwise the existing one is
// emptied. Returns the result of the create or reset call; when that failed nothing else
// is called.
//
// Regions and series are handed to the library under the numbers it gave them when
// they were added, so a skipped slot never shifts another element's calls, and the
// elements of a region the library rejected are not sent at all.
//
// With `problems` given, every series the library refused and every data file it could
// not read is reported there, in the order of the calls.
struct SeriesProblem {
    enum class What { Series, DataFile, YDataFile };
    int region = 0;  // the document's region and series slot
    int series = 0;
    What what = What::Series;
    std::string file;  // the data file as stored (data files only)
    int32_t code = 0;  // the library's result
    bool operator==(const SeriesProblem&) const = default;
};
int32_t TranslateChart(const ChartDocument& doc, KelvraSink& sink, const ChartPlacement& place, bool bCreate,
                       std::vector<SeriesProblem>* problems = nullptr);

}  // namespace kvr
