// What the source generators need from the environment besides the document.
#pragma once

#include <cstdint>
#include <string>

namespace kvr {

struct SourceContext {
    // The include-path setting ("IncPath"), as stored.
    std::string sIncPath;
    // The designer's own folder, without a trailing backslash.
    std::string sAppPath;
    // Dialog base units of the designer's main window in pixels: a rectangle of 4 x 8
    // dialog units measures nBaseUnitX x nBaseUnitY pixels. The defaults are those of the
    // 8-point MS Sans Serif dialog font at 96 dots per inch.
    double nBaseUnitX = 6;
    double nBaseUnitY = 13;
    // The class identifier registered for the ActiveX control, as the system writes it
    // ("{...}"); empty when the control is not registered or nobody looked it up.
    // Generated ASP pages name the control by it.
    std::string sClassId;
};

// Pixels to dialog units of the main window, rounded to whole units (halves to even).
int PixelsToDialogUnitsX(int64_t pixels, const SourceContext& ctx);
int PixelsToDialogUnitsY(int64_t pixels, const SourceContext& ctx);

}  // namespace kvr
