// Program text that rebuilds the chart through the Kelvra ActiveX control placed on a
// form or page, for Visual BASIC 6, Visual BASIC .NET, Xailer and ASP.
#pragma once

#include <string>
#include <string_view>

#include "chart_document.h"
#include "source_context.h"

namespace kvr {

// Source styles of the ActiveX systems, numbered as the stored ActiveX style setting.
enum ActiveXStyle : int {
    kActiveXExtended = 1,    // each property set on a line of its own
    kActiveXCompact = 2,     // one SetProperties call per element
    kActiveXDataString = 3,  // the chart-definition text handed over in one property
};

// The program identifier under which the control registers its class.
constexpr std::string_view kKelvraProgId = "Kelvra.KelvraX";
// What an ASP page names when the control's class identifier is unknown: the text of the
// empty (all-zero) identifier, without its braces.
constexpr std::string_view kEmptyClassId = "00000000-0000-0000-0000-000000000000";

// The text for the ActiveX system `code` (4, 5, 6 or 8; any other code gives an empty
// text) in the ActiveX style `style`; a style setting that was never chosen (0) or is
// unknown counts as compact, the setting's default. Lines end with CR LF, except the last
// line of the Visual BASIC and Xailer texts. ASP pages take the class identifier from
// ctx.sClassId. The document is only read, except that the data-string style writes the
// chart-definition text, which raises a format version below the current one as saving
// does.
std::string GenerateActiveXSource(ChartDocument& doc, int style, int code, const SourceContext& ctx);

// The class identifier registered for the control, through the system's registration
// lookup; empty when it is not registered (always so where there is no registry).
std::string LookUpKelvraClassId();

// Generates the text and copies it to the clipboard; 0 on success, -1 on failure. For
// ASP the class identifier is looked up when the context carries none.
int DeliverActiveXSource(ChartDocument& doc, int style, int code, SourceContext ctx);

}  // namespace kvr
