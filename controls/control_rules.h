// Scroll and list rules of the data input grid, the selection list and the list helpers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvr {

// Row pitches in pixels.
constexpr int kGridRowPitch = 15;
constexpr int kSelectionRowPitch = 25;
// A grid cell: 14 pixels high, one pixel below its row's top.
constexpr int kGridCellHeight = 14;
constexpr int GridCellTop(int n) { return kGridRowPitch * (n - 1) + 1; }

struct ScrollLayout {
    int visibleRows = 0;
    int visibleHeight = 0;  // pixels
    int page = 0;           // scroll bar page; 0 with the maximum while all rows fit
    int maximum = 0;
    // The furthest the content scrolls.
    int Largest() const { return maximum > page ? maximum - page : 0; }
};

// The grid shows the height rounded down to whole rows, at most all of them. When some
// rows are left over it scrolls with the page 15 x (rows - 1) and the maximum
// 15 x count - visible height + page. At least one row shows, however low the grid.
ScrollLayout GridLayout(int height, int count);
// The selection list likewise with 25 pixels a row, the page 25 x (rows - 1) and the
// maximum 25 x (count - 1).
ScrollLayout SelectionLayout(int height, int count);

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Other };
// The position after a scroll request: lines and pages stay within 0 and the largest
// position, the thumb goes where it was dragged, anything else changes nothing.
int NextScrollPosition(ScrollAction action, int position, int line, const ScrollLayout& layout, int thumb);

// The scroll position that brings grid cell n fully into view, moving by whole rows; the
// position itself when the cell is already in view.
int GridPositionShowingCell(int n, int position, const ScrollLayout& layout);

// A rectangle of the screen in pixels, right and bottom exclusive.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};
// A window moved as little as needed to lie inside the area (the work area of its
// screen), its size kept: where it is larger than the area, its left or top edge goes to
// the area's, so that the caption stays within reach.
ScreenRect KeepInside(ScreenRect window, ScreenRect area);
// A window grown to at least `width` x `height` (outer pixels), but no larger than the
// area, then kept inside it. It never shrinks.
ScreenRect GrowInside(ScreenRect window, int width, int height, ScreenRect area);

// List lookups: the first position whose item value (or trimmed text) equals the one
// asked for; the first item when none does; -1 for an empty list.
int PositionOfValue(std::span<const int32_t> values, int32_t value);
int PositionOfText(std::span<const std::string> texts, std::string_view text);

}  // namespace kvr
