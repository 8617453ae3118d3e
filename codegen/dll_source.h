// Program text that rebuilds the chart through the Kelvra DLL, for PowerBASIC, Visual
// BASIC 6, BCX and Visual BASIC .NET.
#pragma once

#include <string>

#include "chart_document.h"
#include "source_context.h"

namespace kvr {

// Source styles of the DLL systems (the stored DLL style setting minus 1).
enum DllStyle : int {
    kStyleExtended = 0,  // record types, one field per line
    kStyleCompact = 1,   // one call with all values per element
    kStyleDataString = 2,  // the chart-definition text handed over in one call
};

// The body of the chart subroutine for the development system `code`, or, with
// complete = 1, the whole program around it (empty for systems without a frame). Every
// line ends with CR LF. The document is only read, except that the data-string style
// writes the chart-definition text, which raises a format version below the current one
// as saving does.
std::string GenerateDllSource(ChartDocument& doc, int style, int complete, int code, const SourceContext& ctx);

// Generates the text and copies it to the clipboard; 0 on success, -1 on failure.
int DeliverDllSource(ChartDocument& doc, int style, int complete, int code, const SourceContext& ctx);

}  // namespace kvr
