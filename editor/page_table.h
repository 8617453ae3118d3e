// The property pages and dialogs as data: one row per control with its id, kind,
// caption, list contents, place, the document field it edits and what a change does.
// Creation, refresh and apply walk the rows; only the rules a row cannot say are
// written out as small named functions beside each table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart_document.h"
#include "field_ref.h"

namespace kvr {

enum class RowKind : uint8_t {
    Frame,        // group box around a block
    Label,        // static text
    Separator,    // etched line
    List,         // drop-down list of texts with item values
    TextList,     // drop-down list read and written by its texts (the font list)
    ColorList,    // drop-down list of the named colours
    PickerButton, // "..." button opening the colour picker for a colour list
    FileButton,   // button with the open-file bitmap
    Numeric,      // numeric edit, whole numbers
    Real,         // numeric edit, with the locale's decimals
    Text,         // single-line text field
    MultiText,    // multi-line text field (lines stored with CR LF)
    Check,        // check box
    Radio,        // radio button; the value it stands for is in `value`
    Button,       // push button
    Grid,         // data input grid, one numeric cell per value; `value` is the cells' mode
    SelectionList,  // one colour list per data point
};

// What a change of the control does once the control's own rule has run.
enum class Effect : uint8_t {
    None,      // nothing (or everything is in the row's rule)
    Rebuild,   // apply the page, rebuild the preview
    Recreate,  // apply the page, create the chart control anew
};

struct ListItem {
    std::string_view text;
    int32_t value;
};

// Which document field a row edits: the region or the instance (region header, series
// slot, object slot, axis) tells the accessor which record.
using FieldAccess = FieldRef (*)(ChartDocument& doc, int region, int instance);

// How a check box stores its state: checked/unchecked values of the field.
struct CheckValues {
    int32_t on = 1;
    int32_t off = 0;
};

// A row as written in a table; ids are relative to the block's base.
struct RowDef {
    int idOffset;
    RowKind kind;
    std::string_view caption;
    // Position and size in dialog units, relative to the block.
    short x, y, cx, cy;
    FieldAccess field = nullptr;
    Effect effect = Effect::None;
    std::span<const ListItem> items = {};
    // Radio: the field value it stands for. Picker and file buttons: the id offset of
    // the control they fill.
    int32_t value = 1;
    CheckValues check = {};
    // The caption is followed by a blank and the instance number, then the suffix
    // ("Region 2", "Edit object 7 ...").
    bool numbered = false;
    std::string_view suffix = {};
    // cx and cy are pixels, not dialog units (grids the design sizes in pixels).
    bool sizeInPixels = false;
};

// A row placed on a page: its control id and the instance whose record it edits.
struct PageRow {
    int id;
    int instance;
    int block;
    const RowDef* def;
};

// A block of rows (a frame with its controls), possibly repeated per instance with the
// base id and the vertical place moving per instance.
struct BlockDef {
    std::string_view name;
    std::span<const RowDef> rows;
    int instances = 1;
    int firstInstance = 1;
    // Base id of instance k: idBase + idStep * (k - firstInstance).
    int idBase = 0;
    int idStep = 0;
    // Top of instance k in dialog units: top + yStep * (k - firstInstance).
    short top = 0;
    short yStep = 0;
    short height = 0;
};

// A page or dialog: its blocks and every row placed.
class PageTable {
public:
    explicit PageTable(std::span<const BlockDef> blocks);

    const std::vector<PageRow>& Rows() const { return rows_; }
    std::span<const BlockDef> Blocks() const { return blocks_; }
    // The row of a control id, or nullptr.
    const PageRow* Find(int id) const;
    // The block's top (dialog units) for an instance, as the table places it.
    int BlockTop(const PageRow& row) const;

private:
    std::span<const BlockDef> blocks_;
    std::vector<PageRow> rows_;
};

// The caption a row's control shows.
std::string RowCaption(const PageRow& row);

// The named colours as list items, in the colour table's order (174 entries).
std::span<const ListItem> ColorItems();

}  // namespace kvr
