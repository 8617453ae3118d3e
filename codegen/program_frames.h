// Complete, ready-to-run programs around the chart subroutine, for PowerBASIC, Visual
// BASIC 6 and BCX.
#pragma once

#include <string>
#include <string_view>

#include "chart_document.h"
#include "source_context.h"

namespace kvr {

// The frame of the development system with its placeholders replaced: the include path
// (?100), the dialog size in dialog units (?101, ?107) and the body (?102). Systems
// without a frame (VB .NET and the ActiveX systems) give an empty text.
std::string BuildCompleteProgram(std::string_view body, int code, const ChartDocument& doc, const SourceContext& ctx);

// The path of the library's include file for the PowerBASIC frame: the include-path
// setting without a trailing "\kelvra.inc" and trailing backslashes, or the designer's
// folder when the setting is empty, followed by "\kelvra.inc".
std::string IncludeFilePath(const SourceContext& ctx);

}  // namespace kvr
