// The DataString: the one-line chart-definition text of chart files, of the clipboard
// and of generated programs.
#pragma once

#include <string>
#include <string_view>

#include "chart_document.h"

namespace kvr {

// Serialises the document. A format version below the current one is raised first.
std::string BuildDataString(ChartDocument& doc);

// With a blank file name, returns the DataString. Otherwise writes it to the file (the
// bytes exactly, no line break at the end) and returns an empty text; a file that
// cannot be written is reported through writeFailed, and the previous file survives.
std::string WriteDataString(ChartDocument& doc, std::string_view fileName, bool* writeFailed = nullptr);

// Reads a chart file into the document. An unreadable or empty file, a text of a single
// item, or one without any item of a five-digit code (a file of another kind that happens
// to hold a "|") holds no chart: the document stays as the caller reset it and the result
// is false.
bool ReadDataString(ChartDocument& doc, const std::string& fileName);
// The same for a DataString already in memory.
bool ReadDataStringText(ChartDocument& doc, std::string_view text);
// Whether ReadDataStringText would find a chart in the text: more than one item, one of
// them with an item code (after the repair of the old form, "1 0003 9" for "10003 9").
// Every reader of chart texts and files asks this.
bool HoldsChartText(std::string_view text);

// Opens a chart as the designer's Open does: the open state, the text read into it, and
// the file's name taken (also when the text held no chart; the result is then false).
bool LoadChartText(ChartDocument& doc, std::string_view text, const std::string& fileName);

}  // namespace kvr
