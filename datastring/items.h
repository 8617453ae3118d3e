// The item tables of the DataString: the chart properties' rows (chart_properties.h),
// shared by the writer (which walks them in order) and the reader (which looks rows up
// by number).
#pragma once

#include "chart_properties.h"

namespace kvr::items {

using kvr::Form;
using kvr::Treat;
using kvr::When;

template <typename Record>
using Item = Property<Record>;
using ControlItem = ControlProperty;
using RegionItem = RegionProperty;
using SeriesItem = SeriesProperty;
template <typename Record>
using Table = PropertyTable<Record>;

inline const Table<ControlProps>& ControlTable() { return ControlProperties(); }
inline const Table<RegionRecord>& RegionTable() { return RegionProperties(); }
inline const Table<SeriesRecord>& SeriesTable() { return SeriesProperties(); }

using kvr::ObjectItem;
using kvr::ObjectItems;
using kvr::ObjectTable;

}  // namespace kvr::items
