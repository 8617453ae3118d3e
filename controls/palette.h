// The colour picker's palette and the arithmetic of its swatch grid.
#pragma once

#include <cstdint>
#include <span>

namespace kvr {

// Every named colour except "Default" and "Transparent", in ascending order of value, so
// each one can be selected in a colour list.
constexpr int kPaletteSize = 172;
std::span<const int32_t> Palette();
// Entry n = 1..172; any other n gives 0, the default colour.
int32_t PaletteColor(int n);

// Swatches of 20 x 20 pixels, 14 to a row, the first at (1, 1), one pixel apart.
constexpr int kSwatchSize = 20;
constexpr int kSwatchPitch = 21;
constexpr int kSwatchesPerRow = 14;
constexpr int kSwatchRows = (kPaletteSize + kSwatchesPerRow - 1) / kSwatchesPerRow;
// The client area the whole grid needs.
constexpr int kSwatchGridWidth = kSwatchesPerRow * kSwatchPitch + 1;
constexpr int kSwatchGridHeight = kSwatchRows * kSwatchPitch + 1;

struct SwatchRect {
    int left, top, width, height;
};
// Where swatch n = 1..172 is drawn.
SwatchRect SwatchAt(int n);

// The swatch under a client point, 1..172, counting the gap after a swatch as part of it;
// 0 beside the grid and over the empty part of the last row.
int PaletteCellAt(int x, int y);

// Follows the mouse over the picker: a report is due each time it enters another swatch
// (or leaves the swatches for the empty part), none while it stays within one.
class SwatchTracker {
public:
    // True when the move is to be reported; `color` is then the colour to report.
    bool Move(int x, int y, int32_t& color);

private:
    int last_ = 0;
};

}  // namespace kvr
