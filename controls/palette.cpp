#include "palette.h"

#include <algorithm>
#include <array>

#include "named_colors.h"

namespace kvr {

namespace {

constexpr int32_t kTransparent = -2;

std::array<int32_t, kPaletteSize> BuildPalette() {
    std::array<int32_t, kPaletteSize> colors{};
    std::size_t n = 0;
    for (const NamedColor& c : ColorTable()) {
        if (c.value == 0 || c.value == kTransparent) continue;
        if (n < colors.size()) colors[n] = c.value;
        ++n;
    }
    // Ascending as the colours are written, "&HFF000000" to "&HFFFFFFFF".
    std::sort(colors.begin(), colors.end(),
              [](int32_t a, int32_t b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b); });
    return colors;
}

}  // namespace

std::span<const int32_t> Palette() {
    static const std::array<int32_t, kPaletteSize> palette = BuildPalette();
    return palette;
}

int32_t PaletteColor(int n) {
    if (n < 1 || n > kPaletteSize) return 0;
    return Palette()[static_cast<std::size_t>(n - 1)];
}

SwatchRect SwatchAt(int n) {
    const int i = n - 1;
    return {1 + (i % kSwatchesPerRow) * kSwatchPitch, 1 + (i / kSwatchesPerRow) * kSwatchPitch, kSwatchSize,
            kSwatchSize};
}

int PaletteCellAt(int x, int y) {
    if (x < 0 || y < 0) return 0;
    // Each 20 pixels of a row take the gap pixel before them along, which makes a pitch of
    // 21 over the rows and columns the picker has.
    const int row = (y - 1 - (y - 1) / kSwatchSize) / kSwatchSize;
    const int column = (x - 1 - (x - 1) / kSwatchSize) / kSwatchSize;
    if (column >= kSwatchesPerRow) return 0;
    const int n = column + kSwatchesPerRow * row + 1;
    return n <= kPaletteSize ? n : 0;
}

bool SwatchTracker::Move(int x, int y, int32_t& color) {
    const int n = PaletteCellAt(x, y);
    if (n == last_) return false;
    last_ = n;
    color = PaletteColor(n);
    return true;
}

}  // namespace kvr
