// Text measured from font metrics built into the library, the same on every platform:
// for documents (SVG) that must come out the same wherever they are made.
//
// The metrics are those of the DejaVu faces, which is what a Linux system without the
// Windows fonts draws a chart's fonts with, and the sums are made the way FreeType
// and Cairo make them (advances rounded to whole pixels), so that a picture laid out
// here has the layout of the Cairo backend's on such a system.
#pragma once

#include <string>
#include <string_view>

#include "scene.h"

namespace kelvra {

// The generic family a font name falls back to where it is not installed, as the
// usual font configuration sorts the well-known names.
enum class GenericFamily { SansSerif, Serif, Monospace };
GenericFamily GenericFamilyOf(std::string_view family);
const char* GenericFamilyName(GenericFamily g);  // "sans-serif", "serif", "monospace"

// Ascent and descent of the font's line, whole pixels as the width sums are.
struct FontExtents {
    double ascent = 0, descent = 0;
};

class PortableMeasurer : public TextMeasurer {
public:
    TextSize Measure(std::string_view text, const Font& font) override;
    // PNG, JPEG, GIF and BMP files, from their headers.
    bool ImageSize(const std::string& file, int& width, int& height) override;
    FontExtents Extents(const Font& font) const;
};

PortableMeasurer& PortableMetrics();

}  // namespace kelvra
