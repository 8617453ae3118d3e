#include "control_rules.h"

#include <algorithm>

#include "text_rules.h"

namespace kvr {

namespace {

ScrollLayout RowsLayout(int height, int count, int pitch) {
    ScrollLayout l;
    count = std::max(count, 0);
    if (count == 0) return l;
    l.visibleRows = std::clamp(std::max(height, 0) / pitch, 1, count);
    l.visibleHeight = l.visibleRows * pitch;
    return l;
}

}  // namespace

ScrollLayout GridLayout(int height, int count) {
    ScrollLayout l = RowsLayout(height, count, kGridRowPitch);
    if (l.visibleRows < count) {
        l.page = kGridRowPitch * (l.visibleRows - 1);
        l.maximum = kGridRowPitch * count - l.visibleHeight + l.page;
    }
    return l;
}

ScrollLayout SelectionLayout(int height, int count) {
    ScrollLayout l = RowsLayout(height, count, kSelectionRowPitch);
    if (l.visibleRows < count) {
        l.page = kSelectionRowPitch * (l.visibleRows - 1);
        l.maximum = kSelectionRowPitch * (count - 1);
    }
    return l;
}

int NextScrollPosition(ScrollAction action, int position, int line, const ScrollLayout& layout, int thumb) {
    const int largest = layout.Largest();
    switch (action) {
    case ScrollAction::LineUp: return std::max(position - line, 0);
    case ScrollAction::LineDown: return std::min(position + line, largest);
    case ScrollAction::PageUp: return std::max(position - layout.page, 0);
    case ScrollAction::PageDown: return std::min(position + layout.page, largest);
    case ScrollAction::ThumbTrack: return thumb;
    case ScrollAction::Other: break;
    }
    return position;
}

int GridPositionShowingCell(int n, int position, const ScrollLayout& layout) {
    const int top = GridCellTop(n) - position;
    const int bottom = top + kGridCellHeight;
    // Whole rows, rounded up, so that the cell ends up completely inside.
    int target = position;
    if (top < 0) {
        target -= kGridRowPitch * ((-top + kGridRowPitch - 1) / kGridRowPitch);
    } else if (bottom > layout.visibleHeight) {
        target += kGridRowPitch * ((bottom - layout.visibleHeight + kGridRowPitch - 1) / kGridRowPitch);
    }
    return std::clamp(target, 0, layout.Largest());
}

int PositionOfValue(std::span<const int32_t> values, int32_t value) {
    if (values.empty()) return -1;
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? 0 : static_cast<int>(it - values.begin());
}

int PositionOfText(std::span<const std::string> texts, std::string_view text) {
    if (texts.empty()) return -1;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (CleanText(texts[i]) == text) return static_cast<int>(i);
    return 0;
}

ScreenRect KeepInside(ScreenRect window, ScreenRect area) {
    const int w = window.Width(), h = window.Height();
    const int x = std::max(area.left, std::min(window.left, area.right - w));
    const int y = std::max(area.top, std::min(window.top, area.bottom - h));
    return {x, y, x + w, y + h};
}

ScreenRect GrowInside(ScreenRect window, int width, int height, ScreenRect area) {
    const int w = std::min(std::max(window.Width(), width), std::max(area.Width(), window.Width()));
    const int h = std::min(std::max(window.Height(), height), std::max(area.Height(), window.Height()));
    return KeepInside({window.left, window.top, window.left + w, window.top + h}, area);
}

}  // namespace kvr
