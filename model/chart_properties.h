// One description per property of the chart document: where it lives, what a new chart
// holds, how the chart text keeps it (item code and treatment), which field of which
// library record it goes to and how generated source spells its value. The document's
// defaults, the chart text's item tables, the translator's records and the source
// generators' values all come from these rows.
#pragma once

#include <cstdint>

#include "chart_document.h"
#include "field_ref.h"

namespace kvr {

// ---- the chart text ------------------------------------------------------------------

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

// ---- the library -----------------------------------------------------------------------

// The element of the chart a property belongs to, as the library adds it.
enum class Part : uint8_t {
    None, Chart, Region, Caption, Grid, DataAxis, DataAxis2, LabelAxis, XAxis1, YAxis1, XAxis2, YAxis2, Legend,
    Series,
};

// How a text goes to the library: as stored (up to its NUL), blanks trimmed at both ends,
// or as a list with every line break a "*".
enum class LibText : uint8_t { AsStored, Clean, Stars };

// The enumerations that have constant names in generated source.
enum EnumKind : int {
    kEnumNone = 0,
    kEnumSeriesType = 1,
    kEnumSeriesStyle = 2,
    kEnumSeriesLineStyle = 3,
    kEnumSymbol = 4,
    kEnumPieAlignment = 5,
    kEnumHighLowStyle = 6,
    kEnumHatchMode = 7,
    kEnumXYSeriesStyle = 8,
    kEnumCtrlStyle = 9,
    kEnumDataAxisAlignment = 10,
    kEnumLabelAxisAlignment = 11,
    kEnumXYAxisAlignment = 12,
    kEnumAxisLineStyle = 13,
    kEnumTextAlignment = 14,
    kEnumLegendAlignment = 15,
    kEnumLegendStyle = 16,
    kEnumValueLabels = 17,
    kEnumGridBicolor = 18,
    kEnumLineAnchor = 19,
    kEnumTextLineAlignment = 20,
    kEnumObjectType = 21,
    kEnumObjectLineStyle = 22,
    kEnumBoxStyle = 23,
    kEnumCircleStyle = 24,
};

// How generated source writes a value: a number, a colour name, a TRUE/FALSE switch, an
// enumeration's constant name, a text literal.
enum class Spell : uint8_t { Number, Color, Switch, Enum, Text };

// What a new chart holds; None: the reset leaves the field as it is.
struct Default {
    enum Kind : uint8_t { None, Int, Double, Text } kind = None;
    int32_t i = 0;
    double d = 0;
    const char* t = "";
};

template <typename Owner>
struct Property {
    int number;  // the chart text's item code within its block
    Form form;
    Treat treat;
    When when;
    FieldRef (*field)(Owner&);
    Default def{};
    Part part = Part::None;
    const char* lib = nullptr;  // the library record's field it goes to
    LibText libText = LibText::AsStored;
    Spell spell = Spell::Number;
    int enumKind = kEnumNone;
};

using ControlProperty = Property<ControlProps>;
using RegionProperty = Property<RegionRecord>;
using SeriesProperty = Property<SeriesRecord>;

template <typename Owner>
struct PropertyTable {
    const Property<Owner>* rows;
    int count;
    const Property<Owner>* begin() const { return rows; }
    const Property<Owner>* end() const { return rows + count; }
    // Row for an item code, or nullptr when the code is not in the table.
    const Property<Owner>* Find(int number) const;
    // The row of a part's library field, or nullptr.
    const Property<Owner>* Find(Part part, const char* lib) const;
};

const PropertyTable<ControlProps>& ControlProperties();
const PropertyTable<RegionRecord>& RegionProperties();
const PropertyTable<SeriesRecord>& SeriesProperties();

// The defaults of the rows that have one.
void ApplyPropertyDefaults(ControlProps& c);
void ApplyPropertyDefaults(RegionRecord& r);

// A field's value read through its reference, for consumers that only read.
template <typename Owner>
FieldRef ReadField(const Property<Owner>& p, const Owner& owner) {
    return p.field(const_cast<Owner&>(owner));
}

// ---- custom objects --------------------------------------------------------------------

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

}  // namespace kvr
