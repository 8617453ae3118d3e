// Chart files and the data-string delivery, the parts that need no window.
#pragma once

#include <string>

#include "chart_document.h"

namespace kvr {

// Reads a chart file for opening. Empty when the file can be opened as a chart (an empty
// file too: it opens as a new chart under its name); otherwise the file and the reason
// in words ("... does not exist.", "... holds no chart ..."), and bytes is left alone.
std::string ChartFileProblem(const std::string& fileName, std::string& bytes);

// Opens a chart as the designer's Open does: zero-fill, clear the objects, defaults,
// read, and take the file's name. A file that cannot be opened as a chart (missing,
// unreadable, a folder, or holding no chart) leaves the document as it was, so that
// nothing the user had is lost and the next Save does not overwrite that file; the
// result is then false and `problem` says why.
bool LoadChartFile(ChartDocument& doc, const std::string& fileName, std::string& problem);

// The DataString as the data-string dialog copies it: plain, or as BASIC lines that
// build it in pieces of 80 characters.
std::string DataStringForClipboard(ChartDocument& doc, bool formatted);

// Copies the text to the clipboard with the dialog's 50k limit and messages.
// 0 on success, -1 when it could not be delivered.
int CopyDataStringToClipboard(void* owner, std::string text);

}  // namespace kvr
