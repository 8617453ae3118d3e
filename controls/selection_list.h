// The selection list (window class "CMSELECT"): one colour choice per data point, a
// scrolling column of rows with a number label, a colour list and a "..." button that
// opens the colour picker for the row. It tells its parent about every change with a
// command message (kSelectionChanged in control_ids.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace kvr {

constexpr const char* kSelectionListClass = "CMSELECT";

// The selection list's window data, 32-bit slots (slot 4 is unused).
enum SelectionListSlot {
    kSelSlotFirstId = 0,   // the first row's colour list, 1001
    kSelSlotLastId = 1,    // the last row's colour list
    kSelSlotRows = 2,      // fully visible rows
    kSelSlotPosition = 3,  // scroll position in pixels
    kSelSlotCount = 5,     // number of rows
    kSelSlotMaximum = 6,   // scroll range maximum
    kSelSlotPlace = 7,     // left (low word) and top (high word) in pixels
    kSelSlotSize = 8,      // width (low word) and asked height (high word), 96 DPI pixels
};
int SelectionListSlotValue(HWND list, SelectionListSlot slot);

// Position and size in pixels, or the parent's dialog units when the flag is set; every
// row starts at "Default".
HWND CreateSelectionList(HWND parent, int id, int left, int top, int width, int height, int count,
                         bool dialogUnits);
// Replaces all rows by `count` rows at "Default" and fits the height to them.
void SetSelectionListRowCount(HWND parent, int id, int count);
// The rows' colours in row order.
std::vector<int32_t> GetSelectionListColors(HWND parent, int id);
// colors[0], colors[1], ... into the rows from the first; a colour that is not a named
// one selects the list's first item.
void SetSelectionListColors(HWND parent, int id, std::span<const int32_t> colors);

}  // namespace kvr
