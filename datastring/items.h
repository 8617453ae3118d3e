// The item tables of the DataString: one row per property code, shared by the writer
// (which walks them in order) and the reader (which looks rows up by number).
#pragma once

#include <cstdint>

#include "chart_document.h"
#include "field_ref.h"

namespace kvr::items {

enum class Form : uint8_t {
    Int,        // written when not zero
    IntPos,     // written when greater than zero
    IntAlways,  // always written
    Color,      // written negated (-|v|) when not zero
    Double,     // always written inside its block
    Text,       // written when its treated text is not empty
};

enum class Treat : uint8_t { None, Clean, SingleLine, List, Joined, ValueList };

enum class When : uint8_t {
    Always,
    Kind1,       // region with data and label axes
    Kind1Axis2,  // ... and a second data axis
    Kind2,       // XY region
    Legend,      // region with a legend
    Never,       // read only
};

template <typename Record>
struct Item {
    int number;
    Form form;
    Treat treat;
    When when;
    FieldRef (*field)(Record&);
};

using ControlItem = Item<ControlProps>;
using RegionItem = Item<RegionRecord>;
using SeriesItem = Item<SeriesRecord>;

template <typename Record>
struct Table {
    const Item<Record>* rows;
    int count;
    // Row for a property number, or nullptr when the number is not in the table.
    const Item<Record>* Find(int number) const;
};

const Table<ControlProps>& ControlTable();
const Table<RegionRecord>& RegionTable();
const Table<SeriesRecord>& SeriesTable();

}  // namespace kvr::items

namespace kvr::items {

// Integer items of a custom object, in written order; the point lists and the text
// (024, 025, 026) are written between 022 and 027.
struct ObjectItem {
    int number;
    Form form;
    int32_t CustomObjectRecord::*field;
};

struct ObjectTable {
    const ObjectItem* rows;
    int count;
    const ObjectItem* Find(int number) const;
};

const ObjectTable& ObjectItems();

}  // namespace kvr::items
