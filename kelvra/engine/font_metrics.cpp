#include "font_metrics.h"

#include <cctype>
#include <cstdint>

#include "image_info.h"
#include "text_util.h"

namespace kelvra {

namespace {

struct FaceMetrics {
    int unitsPerEm, ascender, descender, missingAdvance;
};

#include "font_metrics_data.inc"

enum Face { kSans, kSansBold, kSerif, kSerifBold, kMono, kMonoBold };

// FreeType's fixed-point arithmetic (16.16 scales, 26.6 pixels), rounded as it rounds.
int64_t MulFix(int64_t a, int64_t b) {
    const bool negative = (a < 0) != (b < 0);
    const int64_t c = ((a < 0 ? -a : a) * (b < 0 ? -b : b) + 0x8000) >> 16;
    return negative ? -c : c;
}
int64_t DivFix(int64_t a, int64_t b) { return b > 0 ? ((a << 16) + (b >> 1)) / b : 0x7FFFFFFF; }
int64_t Round26(int64_t v) { return (v + 32) & ~int64_t(63); }
int64_t Ceil26(int64_t v) { return (v + 63) & ~int64_t(63); }

// Equal as font names are compared: without blanks, in any case.
bool SameName(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && a[i] == ' ') ++i;
        while (j < b.size() && b[j] == ' ') ++j;
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[j])))
            return false;
        ++i, ++j;
    }
}

constexpr std::string_view kSerifNames[] = {
    "serif", "Bitstream Vera Serif", "Cambria", "Constantia", "DejaVu Serif", "Elephant", "Garamond", "Georgia",
    "Liberation Serif", "Luxi Serif", "MS Serif", "Nimbus Roman No9 L", "Nimbus Roman", "Palatino Linotype",
    "Thorndale AMT", "Thorndale", "Times New Roman", "Times", "Tinos"};
constexpr std::string_view kMonoNames[] = {
    "monospace", "mono", "Andale Mono", "Bitstream Vera Sans Mono", "Consolas", "Courier New", "Courier",
    "Courier Std", "Cousine", "Cumberland AMT", "Cumberland", "DejaVu Sans Mono", "Fixedsys", "Inconsolata",
    "Liberation Mono", "Luxi Mono", "Nimbus Mono L", "Nimbus Mono", "Nimbus Mono PS", "Terminal"};

template <size_t N>
bool Listed(std::string_view family, const std::string_view (&names)[N]) {
    for (std::string_view n : names)
        if (SameName(family, n)) return true;
    return false;
}

Face FaceOf(const Font& f) {
    switch (GenericFamilyOf(f.family)) {
    case GenericFamily::Serif: return f.bold ? kSerifBold : kSerif;
    case GenericFamily::Monospace: return f.bold ? kMonoBold : kMono;
    default: return f.bold ? kSansBold : kSans;
    }
}

// The backends draw sizes outside this range at 11 pixels.
double UsedSize(const Font& f) { return f.size > 0 && f.size < 2000 ? f.size : 11; }

// The 16.16 scale from font units to 26.6 pixels, for the size as a 26.6 number.
int64_t Scale(const FaceMetrics& m, double size) { return DivFix(int64_t(size * 64.0 + 0.5), m.unitsPerEm); }

int AdvanceUnits(Face face, char32_t c) {
    int index = 0;
    for (const auto& r : kCodeRanges) {
        if (c >= r[0] && c <= r[1]) return kAdvances[face][index + int(c - r[0])];
        index += int(r[1] - r[0] + 1);
    }
    return kFaces[face].missingAdvance;
}

// The next code point of valid UTF-8 (ToUtf8's output).
char32_t NextCode(std::string_view s, size_t& i) {
    const unsigned c = static_cast<unsigned char>(s[i++]);
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t code = more == 3 ? c & 0x07 : more == 2 ? c & 0x0F : more == 1 ? c & 0x1F : c;
    while (more-- > 0 && i < s.size()) code = code << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return code;
}

}  // namespace

GenericFamily GenericFamilyOf(std::string_view family) {
    if (Listed(family, kSerifNames)) return GenericFamily::Serif;
    if (Listed(family, kMonoNames)) return GenericFamily::Monospace;
    return GenericFamily::SansSerif;
}

const char* GenericFamilyName(GenericFamily g) {
    switch (g) {
    case GenericFamily::Serif: return "serif";
    case GenericFamily::Monospace: return "monospace";
    default: return "sans-serif";
    }
}

TextSize PortableMeasurer::Measure(std::string_view text, const Font& font) {
    const Face face = FaceOf(font);
    const int64_t scale = Scale(kFaces[face], UsedSize(font));
    const std::string utf8 = ToUtf8(text);
    int64_t width = 0;
    for (size_t i = 0; i < utf8.size();) width += Round26(MulFix(AdvanceUnits(face, NextCode(utf8, i)), scale));
    const FontExtents e = Extents(font);
    return {double(width) / 64, e.ascent + e.descent};
}

FontExtents PortableMeasurer::Extents(const Font& font) const {
    const FaceMetrics& m = kFaces[FaceOf(font)];
    const int64_t scale = Scale(m, UsedSize(font));
    return {double(Ceil26(MulFix(m.ascender, scale))) / 64, double(Ceil26(-MulFix(m.descender, scale))) / 64};
}

bool PortableMeasurer::ImageSize(const std::string& file, int& width, int& height) {
    std::string bytes;
    if (!ReadImageFile(file, bytes)) return false;
    const ImageInfo info = SniffImage(bytes);
    if (!info.mime || info.width <= 0 || info.height <= 0) return false;
    width = info.width, height = info.height;
    return true;
}

PortableMeasurer& PortableMetrics() {
    static PortableMeasurer measurer;
    return measurer;
}

}  // namespace kelvra
