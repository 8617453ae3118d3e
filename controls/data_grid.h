// The data input grid (window class "DATAINPUT"): one column of numeric edit cells at a
// pitch of 15 pixels with its own scroll bar. Arrow keys and Enter move between the
// cells, Tab and Shift+Tab end the entry (codes in control_ids.h).
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace kvr {

constexpr const char* kDataGridClass = "DATAINPUT";

// The grid's window data, 32-bit slots.
enum DataGridSlot {
    kGridSlotFirstId = 0,    // id of the first cell, 1000
    kGridSlotLastId = 1,     // id of the last cell
    kGridSlotRows = 2,       // fully visible rows
    kGridSlotPosition = 3,   // scroll position in pixels
    kGridSlotUpCell = 4,     // the cell that last reported an up arrow
    kGridSlotCount = 5,      // number of cells
    kGridSlotMaximum = 6,    // scroll range maximum
    kGridSlotPlace = 7,      // left (low word) and top (high word) in pixels
    kGridSlotSize = 8,       // width (low word) and asked height (high word), 96 DPI pixels
};
int DataGridSlotValue(HWND grid, DataGridSlot slot);

// The row (1..count) of the cell with the focus, 1 when none of the grid's has it; and
// the focus given to a row's cell (scrolled into view).
int DataGridFocusRow(HWND grid);
void FocusDataGridRow(HWND grid, int row);

// Position and size in pixels, or the parent's dialog units when the flag is set. The
// grid takes the height rounded down to whole rows, at most all of them; the cells start
// at 0 and show numbers in `mode` (see CreateNumEdit).
HWND CreateDataGrid(HWND parent, int id, int left, int top, int width, int height, int count, bool dialogUnits,
                    int mode);

// Replaces all cells by `count` cells holding 0 (callers put their values back) and fits
// the grid's height to them.
void SetDataGridRowCount(HWND parent, int id, int count, int mode);

// The cells' values in row order.
std::vector<double> GetDataGridValues(HWND grid);
// Writes values[0], values[1], ... into the cells from the first, as far as both reach;
// returns the number of cells.
int SetDataGridValues(HWND grid, std::span<const double> values);
void DestroyDataGridCells(HWND grid);

// The sound when the focus wraps around from the last cell to the first or back; the
// default beep unless replaced (tests count them). Returns the previous one.
using GridBeep = void (*)();
GridBeep SetDataGridBeep(GridBeep beep);

}  // namespace kvr
