// Chart files and the data-string delivery, the parts that need no window.
#pragma once

#include <string>

#include "chart_document.h"

namespace kvr {

// Opens a chart as the designer's Open does: zero-fill, clear the objects, defaults,
// read, and take the file's name (also when the file could not be read).
void LoadChartFile(ChartDocument& doc, const std::string& fileName);

// The DataString as the data-string dialog copies it: plain, or as BASIC lines that
// build it in pieces of 80 characters.
std::string DataStringForClipboard(ChartDocument& doc, bool formatted);

// Copies the text to the clipboard with the dialog's 50k limit and messages.
// 0 on success, -1 when it could not be delivered.
int CopyDataStringToClipboard(void* owner, std::string text);

}  // namespace kvr
