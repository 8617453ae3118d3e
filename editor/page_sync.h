// Document to controls and back, row by row: what every page and dialog does on refresh
// and apply. Refresh followed by apply changes nothing in the document.
#pragma once

#include <functional>

#include "control_surface.h"
#include "page_table.h"

namespace kvr {

using RowFilter = std::function<bool(const PageRow&)>;

// Creates every row's control at the place its table gives.
void CreateRows(const PageTable& table, ControlSurface& surface);

// One row: the field into the control, and the control into the field. Rows without a
// field are left alone.
void RefreshRow(const PageRow& row, ControlSurface& surface, ChartDocument& doc, int region);
void ApplyRow(const PageRow& row, const ControlSurface& surface, ChartDocument& doc, int region);

// Every row the filter takes (all rows without one).
void RefreshRows(const PageTable& table, ControlSurface& surface, ChartDocument& doc, int region,
                 const RowFilter& filter = {});
void ApplyRows(const PageTable& table, const ControlSurface& surface, ChartDocument& doc, int region,
               const RowFilter& filter = {});

// Whether a row takes a value typed in and acts on focus loss (numbers and texts).
bool IsTypedRow(const PageRow& row);

}  // namespace kvr
