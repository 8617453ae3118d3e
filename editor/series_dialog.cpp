/*
 * The editor's dialog for one series of a region, in six kinds: pie-like (gridless), bar, line or
 * area, high-low, volume bar and XY. Each kind has a static table of row blocks. The constructor
 * picks the table from the series' stored kind and sets the document's current region and series,
 * which every row accessor reads. Open creates the rows and then Load fills the lists that depend
 * on the region or on other selections, refreshes the rows from the document and applies the
 * enable rules. RunRule answers each control change, mostly by applying the whole dialog back into
 * the document and rebuilding; Close does the same.
 */
#include "series_dialog.h"

#include <algorithm>

#include "page_sync.h"
#include "symbol_items.h"
#include "text_rules.h"

namespace kvr {

using namespace series_ids;

namespace {

// Binds a row to one field of the series numbered d.nCurSeries in the given region; the third
// argument is ignored. A row therefore reads and writes whichever series the document marks as
// current, which the constructor sets.
#define SERIES_FIELD(f) [](ChartDocument& d, int region, int) { return Ref(d.Region(region).Series(d.nCurSeries).f); }

// ---- list contents ------------------------------------------------------------------

constexpr ListItem kPieStyles[] = {
    {"Pie flat", KVR_PIE_FLAT},        {"Pie flat, gradient", KVR_PIE_GRADIENT},
    {"Pie 3D", KVR_PIE_3D},            {"Pie 3D, gradient", KVR_PIE_3D_GRADIENT},
    {"Donut flat", KVR_DONUT_FLAT},    {"Donut flat, gradient", KVR_DONUT_GRADIENT},
    {"Donut 3D", KVR_DONUT_3D},        {"Donut 3D, gradient", KVR_DONUT_3D_GRADIENT},
    {"Pyramide", KVR_PYRAMIDE},        {"Pyramide, triangular", KVR_PYRAMIDE3},
};

constexpr ListItem kPieAlignments[] = {
    {"Full circle", KVR_FULL},          {"Semicircle, top", KVR_HALF_TOP},   {"Semicircle, right", KVR_HALF_RIGHT},
    {"Semicircle, bottom", KVR_HALF_BOTTOM}, {"Semicircle, left", KVR_HALF_LEFT},
};

constexpr ListItem kBrushes[] = {
    {"Hatch brush off", KVR_HATCHBRUSH_OFF},
    {"Hatch brush on", KVR_HATCHBRUSH_ON},
    {"Hatch brush on printing", KVR_HATCHBRUSH_ONPRINTING},
};

constexpr ListItem kPieValueLabels[] = {
    {"None", KVR_VLABEL_NONE},
    {"Default (Percent)", KVR_VLABEL_DEFAULT},
    {"Absolute values", KVR_VLABEL_ABSOLUTE},
    {"Absolute and Percent", KVR_VLABEL_TWIN},
    {"No values, only legend text", KVR_VLABEL_LEGENDONLY},
};

// "Slice number:" stands for any stored value of 1 or more: the slice's number.
constexpr int32_t kExplodeSlice = -3;
// The values 0, -1 and -2 are stored as they are. kExplodeSlice exists only in the list: LoadPie
// and ApplyPie turn it into, or out of, the slice number kept in nExplodemode.
constexpr ListItem kExplodeModes[] = {
    {"None", 0}, {"Smallest slice", -1}, {"Biggest slice", -2}, {"Slice number:", kExplodeSlice}};

constexpr ListItem kBarTypes[] = {
    {"Single Bar", KVR_BARSINGLE},       {"Grouped Bar", KVR_BARGROUP},
    {"Stacked Bar", KVR_BARSTACKED},     {"100% Stacked Bar", KVR_BARSTACKED100},
    {"Floating Bar", KVR_FLOATINGBAR},   {"Grouped Floating Bar", KVR_FLOATINGBARGROUP},
};

constexpr ListItem kBarStyles[] = {
    {"Flat", KVR_BAR_FLAT},
    {"Flat, gradient style 1", KVR_BAR_FLAT_GRADIENT1},
    {"Flat, gradient style 2", KVR_BAR_FLAT_GRADIENT2},
    {"Hover", KVR_BAR_HOVER},
    {"3D", KVR_BAR_3D},
    {"3D, gradient style", KVR_BAR_3D_GRADIENT},
    {"Column flat", KVR_COLUMN_FLAT},
    {"Column 3D", KVR_COLUMN_3D},
    {"Column 3D, gradient style", KVR_COLUMN_3D_GRADIENT},
};

constexpr ListItem kLineRepresentations[] = {
    {"As line", KVR_LSTYLE_LINE},
    {"As spline", KVR_LSTYLE_SPLINE},
    {"As stair", KVR_LSTYLE_STAIR},
    {"As line and area", KVR_LSTYLE_LINE_AREA},
    {"As spline and area", KVR_LSTYLE_SPLINE_AREA},
    {"As stair and area", KVR_LSTYLE_STAIR_AREA},
};

// The symbol list is shared by the symbol rows of line and XY series.
constexpr auto kSymbols = std::span(kSeriesSymbols);

constexpr ListItem kHighLowStyles[] = {{"Open-High-Low-Close", KVR_OHLC}, {"Candlestick", KVR_CANDLESTICK}};

constexpr ListItem kXYStyles[] = {
    {"Line Solid", KVR_XY_LINE},          {"Line Dot", KVR_XY_LINE_DOT},   {"Line Dash", KVR_XY_LINE_DASH},
    {"Line DashDot", KVR_XY_LINE_DASHDOT}, {"Line DashDotDot", KVR_XY_LINE_DASHDOTDOT},
    {"Cable", KVR_XY_CABLE},              {"Symbol", KVR_XY_SYMBOL},
};

// XY lines get only the three representations that have no area.
constexpr ListItem kXYLineRepresentations[] = {
    {"As line", KVR_LSTYLE_LINE}, {"As spline", KVR_LSTYLE_SPLINE}, {"As stair", KVR_LSTYLE_STAIR}};

constexpr ListItem kAreaStyles[] = {
    {"Flat", KVR_AREA_FLAT},
    {"Flat, gradient vertical", KVR_AREA_FLAT_GRADIENT_V},
    {"Flat, gradient horizontal", KVR_AREA_FLAT_GRADIENT_H},
    {"Flat, gradient center", KVR_AREA_FLAT_GRADIENT_C},
};
constexpr ListItem kArea3DStyles[] = {
    {"3D", KVR_AREA_3D},
    {"3D, gradient vertical", KVR_AREA_3D_GRADIENT_V},
    {"3D, gradient horizontal", KVR_AREA_3D_GRADIENT_H},
    {"3D, gradient center", KVR_AREA_3D_GRADIENT_C},
};
// Both line style builders add these two only beside a left or right data axis.
constexpr ListItem kLine3DStyles[] = {{"3D", KVR_LINE_3D}, {"3D, gradient style", KVR_LINE_3D_GRADIENT}};

// ---- rows ---------------------------------------------------------------------------

// Cells of the points-per-column grid show whole numbers (right-aligned, no border).
constexpr int kColumnCellMode = -1;

// Each kind's block list places this row 20 units above that kind's dialog height.
constexpr RowDef kCloseRow[] = {{kClose, RowKind::Button, "&Close", 70, 0, 50, 14}};

// Row positions are relative to the block's top; for example, this block sits at 132, so the
// colours list at 41 lands at 173 of the dialog. kColors has no field, because LoadPie and
// ApplyPie move its colours to and from sColors.
constexpr RowDef kPieAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 150},
    {kLabel110, RowKind::Label, "Style", 10, 14, 38, 8},
    {kStyle, RowKind::List, "", 50, 12, 130, 150, SERIES_FIELD(nStyle), Effect::None, kPieStyles},
    {kLabel111, RowKind::Label, "Align", 10, 30, 38, 8},
    {kAlign, RowKind::List, "", 50, 28, 130, 100, SERIES_FIELD(nPieAlignment), Effect::Rebuild, kPieAlignments},
    {kLabel113, RowKind::Label, "Colors", 10, 44, 30, 8},
    // Placed at 43, 173 of the dialog.
    {kColors, RowKind::SelectionList, "", 43, 41, 138, 80, nullptr, Effect::Rebuild},
    {kTransparent, RowKind::Check, "Color transparent", 10, 123, 120, 10, SERIES_FIELD(nIsLucent), Effect::Rebuild},
    {kLabel114, RowKind::Label, "Brush", 10, 137, 38, 8},
    {kBrush, RowKind::List, "", 50, 135, 130, 60, SERIES_FIELD(nHatchMode), Effect::Rebuild, kBrushes},
};

// kExplode and kSliceNumber have no field; ApplyPie folds the two of them into nExplodemode.
constexpr RowDef kPieOptions[] = {
    {kOptionsFrame, RowKind::Frame, "Options", 4, 0, 183, 62},
    {kLabel109, RowKind::Label, "Value labels", 10, 14, 46, 8},
    {kValueLabels, RowKind::List, "", 60, 12, 120, 100, SERIES_FIELD(nValueLabelOn), Effect::Rebuild, kPieValueLabels},
    {kLabel112, RowKind::Label, "Explode", 10, 30, 46, 8},
    {kExplode, RowKind::List, "", 60, 28, 80, 100, nullptr, Effect::None, kExplodeModes},
    {kSliceNumber, RowKind::Numeric, "", 144, 28, 36, 12, nullptr, Effect::Rebuild},
    {kLabel116, RowKind::Label, "Start angle", 10, 46, 46, 8},
    {kStartAngle, RowKind::Numeric, "", 60, 44, 40, 12, SERIES_FIELD(nStartAngle), Effect::Rebuild},
};

// Both radios write nIsHorizontal, Vertical as 0 and Horizontal as 1. Load first overwrites that
// field from the region's data axis, so the radios show the axis orientation. The picker button's
// last value names the colour list it serves.
constexpr RowDef kBarAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 118},
    {kLabel113, RowKind::Label, "Type", 10, 14, 38, 8},
    {kType, RowKind::List, "", 50, 12, 130, 100, SERIES_FIELD(nType), Effect::None, kBarTypes},
    {kLabel19, RowKind::Label, "Align", 10, 29, 38, 8},
    {kVertical, RowKind::Radio, "Vertical", 50, 28, 50, 10, SERIES_FIELD(nIsHorizontal), Effect::None, {}, 0},
    {kHorizontal, RowKind::Radio, "Horizontal", 104, 28, 60, 10, SERIES_FIELD(nIsHorizontal), Effect::None, {}, 1},
    {kLabel18, RowKind::Label, "Style", 10, 44, 38, 8},
    {kStyle, RowKind::List, "", 50, 42, 130, 150, SERIES_FIELD(nStyle), Effect::Rebuild, kBarStyles},
    {kLabel110, RowKind::Label, "Color", 10, 60, 38, 8},
    {kColor, RowKind::ColorList, "", 50, 58, 112, 150, SERIES_FIELD(nColor), Effect::Rebuild},
    {kColorButton, RowKind::PickerButton, "...", 165, 58, 15, 12, nullptr, Effect::None, {}, kColor},
    {kTransparent, RowKind::Check, "Color transparent", 10, 74, 120, 10, SERIES_FIELD(nIsLucent), Effect::Rebuild},
    {kMultiColor, RowKind::Check, "Different color for each bar", 10, 86, 130, 10, SERIES_FIELD(nMultiColor),
     Effect::Rebuild},
    {kLabel111, RowKind::Label, "Brush", 10, 102, 38, 8},
    {kBrush, RowKind::List, "", 50, 100, 130, 60, SERIES_FIELD(nHatchMode), Effect::Rebuild, kBrushes},
};

// The value-label list has no fixed items: Load and BarTypeChosen fill it with BarValueLabels for
// the selected bar type.
constexpr RowDef kBarOptions[] = {
    {kOptionsFrame, RowKind::Frame, "Options", 4, 0, 183, 58},
    {kLabel109, RowKind::Label, "Value labels", 10, 14, 46, 8},
    // Filled for the bar type.
    {kValueLabels, RowKind::List, "", 60, 12, 120, 120, SERIES_FIELD(nValueLabelOn), Effect::Rebuild},
    {kSecondAxis, RowKind::Check, "Connect series to second data axis", 10, 28, 160, 10, SERIES_FIELD(nSecondAxis),
     Effect::Rebuild},
    {kPointsPerColumn, RowKind::Numeric, "", 10, 41, 30, 12, SERIES_FIELD(nPointsPerColumn), Effect::Rebuild},
    {kLabel112, RowKind::Label, "Point(s) per data column/row", 44, 43, 130, 8},
};

// Type and style have no fixed items: Load fills the type list from the data axis side, then fills
// the style list for the type it selected.
constexpr RowDef kLineAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 116},
    {kLabel19, RowKind::Label, "Type", 10, 14, 38, 8},
    // Filled for the region's data axis; the style list for the type.
    {kType, RowKind::List, "", 50, 12, 130, 120, SERIES_FIELD(nType)},
    {kLabel110, RowKind::Label, "Style", 10, 29, 38, 8},
    {kStyle, RowKind::List, "", 50, 27, 130, 150, SERIES_FIELD(nStyle)},
    {kLabel111, RowKind::Label, "Line style", 10, 44, 38, 8},
    {kLineStyle, RowKind::List, "", 50, 42, 130, 100, SERIES_FIELD(nLineStyle), Effect::Rebuild, kLineRepresentations},
    {kLabel112, RowKind::Label, "Symbol", 10, 59, 38, 8},
    {kSymbol, RowKind::List, "", 50, 57, 130, 150, SERIES_FIELD(nSeriesSymbol), Effect::Rebuild, kSymbols},
    {kLabel113, RowKind::Label, "Color", 10, 74, 38, 8},
    {kColor, RowKind::ColorList, "", 50, 72, 112, 150, SERIES_FIELD(nColor), Effect::Rebuild},
    {kColorButton, RowKind::PickerButton, "...", 165, 72, 15, 12, nullptr, Effect::None, {}, kColor},
    {kTransparent, RowKind::Check, "Color transparent", 10, 87, 120, 10, SERIES_FIELD(nIsLucent), Effect::Rebuild},
    {kLabel114, RowKind::Label, "Brush", 10, 101, 38, 8},
    {kBrush, RowKind::List, "", 50, 99, 130, 60, SERIES_FIELD(nHatchMode), Effect::Rebuild, kBrushes},
};

// The radios have no field: LoadColumns and ApplyColumns map them to nUnequalColumns, with 1 for
// equal and 2 for unequal. The grid holds one count per label-axis column.
constexpr RowDef kDistribution[] = {
    {kDistributionFrame, RowKind::Frame, "Distribution of data points per column", 4, 0, 183, 54},
    {kEqually, RowKind::Radio, "Equally", 10, 16, 60, 10},
    {kUnequally, RowKind::Radio, "Unequally", 10, 31, 60, 10},
    {kColumnGrid, RowKind::Grid, "", 100, 10, 40, 40, nullptr, Effect::None, {}, kColumnCellMode},
};

constexpr RowDef kLineOptions[] = {
    {kOptionsFrame, RowKind::Frame, "Options", 4, 0, 183, 36},
    {kShowValueLabels, RowKind::Check, "Show value labels", 10, 11, 120, 10, SERIES_FIELD(nValueLabelOn),
     Effect::Rebuild},
    {kSecondAxis, RowKind::Check, "Connect series to second data axis", 10, 22, 160, 10, SERIES_FIELD(nSecondAxis),
     Effect::Rebuild},
};

constexpr RowDef kHighLowAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 28},
    {kLabel110, RowKind::Label, "Style", 10, 14, 38, 8},
    {kStyle, RowKind::List, "", 50, 12, 130, 60, SERIES_FIELD(nStyle), Effect::Rebuild, kHighLowStyles},
};

constexpr RowDef kVolumeAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 28},
    {kLabel110, RowKind::Label, "Color", 10, 14, 38, 8},
    {kColor, RowKind::ColorList, "", 50, 12, 112, 150, SERIES_FIELD(nColor), Effect::Rebuild},
    {kColorButton, RowKind::PickerButton, "...", 165, 12, 15, 12, nullptr, Effect::None, {}, kColor},
};

// High-low and volume-bar series share this single check.
constexpr RowDef kSecondAxisOptions[] = {
    {kOptionsFrame, RowKind::Frame, "Options", 4, 0, 183, 24},
    {kSecondAxis, RowKind::Check, "Connect series to second data axis", 10, 11, 160, 10, SERIES_FIELD(nSecondAxis),
     Effect::Rebuild},
};

constexpr RowDef kXYAppearance[] = {
    {kAppearanceFrame, RowKind::Frame, "Appearance", 4, 0, 183, 74},
    {kLabel110, RowKind::Label, "Style", 10, 14, 38, 8},
    {kStyle, RowKind::List, "", 50, 12, 130, 100, SERIES_FIELD(nStyle), Effect::None, kXYStyles},
    {kLabel111, RowKind::Label, "Line style", 10, 29, 38, 8},
    {kLineStyle, RowKind::List, "", 50, 27, 130, 60, SERIES_FIELD(nLineStyle), Effect::Rebuild, kXYLineRepresentations},
    {kLabel112, RowKind::Label, "Symbol", 10, 44, 38, 8},
    {kSymbol, RowKind::List, "", 50, 42, 130, 150, SERIES_FIELD(nSeriesSymbol), Effect::Rebuild, kSymbols},
    {kLabel113, RowKind::Label, "Color", 10, 59, 38, 8},
    {kColor, RowKind::ColorList, "", 50, 57, 112, 150, SERIES_FIELD(nColor), Effect::Rebuild},
    {kColorButton, RowKind::PickerButton, "...", 165, 57, 15, 12, nullptr, Effect::None, {}, kColor},
};

// The axis pair list is filled by XYAxisPairs; value 1 is the first X/Y pair and 2 is the second.
constexpr RowDef kXYOptions[] = {
    {kOptionsFrame, RowKind::Frame, "Options", 4, 0, 183, 46},
    {kLabel113, RowKind::Label, "Series be- longs to", 10, 10, 38, 18},
    // Filled for the region's axes.
    {kAxisPair, RowKind::List, "", 50, 12, 130, 60, SERIES_FIELD(nXYAxisPair), Effect::Rebuild},
    {kShowValueLabels, RowKind::Check, "Show value labels", 10, 31, 120, 10, SERIES_FIELD(nValueLabelOn),
     Effect::Rebuild},
};

// The blocks of one dialog, top to bottom; the close button 20 units above the bottom.
constexpr BlockDef Block(std::string_view name, std::span<const RowDef> rows, short top, short height) {
    // Each block gets only a name, its rows, a top and a height; the other fields are the same for
    // every block.
    return BlockDef{name, rows, 1, 1, 0, 0, top, 0, height};
}

// The close row is placed at each height minus 20; for a pie that is 380 - 20 = 360.
constexpr short kPieHeight = 380, kBarHeight = 338, kLineHeight = 371, kHighLowHeight = 270, kVolumeHeight = 270,
                kXYHeight = 409;

// Blocks stack with small gaps. The pie appearance block runs from 132 to 282, options start at
// 286 and end at 348, and close sits at 360 to 374, inside the height of 380.
const BlockDef kPieBlocks[] = {
    Block("data", DataBlockRows(DataBlockTitle::Data), 4, kDataBlockHeight),
    Block("appearance", kPieAppearance, 132, 150),
    Block("options", kPieOptions, 286, 62),
    Block("close", kCloseRow, kPieHeight - 20, 14),
};
// 132 + 118 = 250, so options start at 254 and end at 312; close is at 318.
const BlockDef kBarBlocks[] = {
    Block("data", DataBlockRows(DataBlockTitle::Data), 4, kDataBlockHeight),
    Block("appearance", kBarAppearance, 132, 118),
    Block("options", kBarOptions, 254, 58),
    Block("close", kCloseRow, kBarHeight - 20, 14),
};
// Appearance ends at 248, distribution runs 252 to 306, options run 310 to 346, and close is at
// 351.
const BlockDef kLineBlocks[] = {
    Block("data", DataBlockRows(DataBlockTitle::Data), 4, kDataBlockHeight),
    Block("appearance", kLineAppearance, 132, 116),
    Block("distribution", kDistribution, 252, 54),
    Block("options", kLineOptions, 310, 36),
    Block("close", kCloseRow, kLineHeight - 20, 14),
};
// The short appearance block ends at 160, distribution runs 163 to 217, options run 220 to 244,
// and close is at 250.
const BlockDef kHighLowBlocks[] = {
    Block("data", DataBlockRows(DataBlockTitle::Data), 4, kDataBlockHeight),
    Block("appearance", kHighLowAppearance, 132, 28),
    Block("distribution", kDistribution, 163, 54),
    Block("options", kSecondAxisOptions, 220, 24),
    Block("close", kCloseRow, kHighLowHeight - 20, 14),
};
const BlockDef kVolumeBlocks[] = {
    Block("data", DataBlockRows(DataBlockTitle::Data), 4, kDataBlockHeight),
    Block("appearance", kVolumeAppearance, 132, 28),
    Block("distribution", kDistribution, 163, 54),
    Block("options", kSecondAxisOptions, 220, 24),
    Block("close", kCloseRow, kVolumeHeight - 20, 14),
};
// XY series have two data blocks, X values at 4 and Y values at 132, which is why the constructor
// adds a second DataBlock for this kind.
const BlockDef kXYBlocks[] = {
    Block("x data", DataBlockRows(DataBlockTitle::XValues), 4, kDataBlockHeight),
    Block("y data", DataBlockRows(DataBlockTitle::YValues), 132, kDataBlockHeight),
    Block("appearance", kXYAppearance, 260, 74),
    Block("options", kXYOptions, 338, 46),
    Block("close", kCloseRow, kXYHeight - 20, 14),
};

// Function-local statics build the six tables and the kind list once, on the first call;
// afterwards every dialog shares them.
const std::vector<SeriesDialogKind>& Kinds() {
    static const PageTable pie(kPieBlocks), bar(kBarBlocks), line(kLineBlocks), highLow(kHighLowBlocks),
        volume(kVolumeBlocks), xy(kXYBlocks);
    static const std::vector<SeriesDialogKind> kinds = {
        {kKindGridless, "Add non-grid based series", kPieHeight, pie},
        {kKindBar, "Add Bar series", kBarHeight, bar},
        {kKindLineArea, "Add Line or Area series", kLineHeight, line},
        {kKindHighLow, "Add HighLow series", kHighLowHeight, highLow},
        {kKindVolumeBar, "Add VolumeBar Series", kVolumeHeight, volume},
        {kKindXY, "Add XY series", kXYHeight, xy},
    };
    return kinds;
}

// A series of unknown kind gets an empty table. Its dialog then creates no rows, and Load and
// Apply return at once.
const PageTable& TableOf(const ChartDocument& doc, int region, int series) {
    static const PageTable none(std::span<const BlockDef>{});
    const SeriesDialogKind* kind = SeriesDialogKindOf(doc.Region(region).Series(series).nSeriesKind);
    return kind ? kind->table : none;
}

// Plain and indexed lines are the line types without an area.
bool IsLineOnlyType(int32_t type) { return type == KVR_LINE || type == KVR_LINE_INDEXED; }

bool IsPyramid(int32_t style) { return style == KVR_PYRAMIDE || style == KVR_PYRAMIDE3; }

// The start angle means something only to flat pies and donuts.
bool HasStartAngle(int32_t style) {
    return style == KVR_PIE_FLAT || style == KVR_PIE_GRADIENT || style == KVR_DONUT_FLAT || style == KVR_DONUT_GRADIENT;
}

// Texts and values are kept as parallel vectors; entry i is texts[i] with values[i].
void Add(ListContents& list, std::span<const ListItem> items) {
    for (const ListItem& item : items) {
        list.texts.emplace_back(item.text);
        list.values.push_back(item.value);
    }
}

void Add(ListContents& list, std::string text, int32_t value) {
    list.texts.push_back(std::move(text));
    list.values.push_back(value);
}

// The area styles; 3D only for plain and indexed areas beside a left or right data axis.
ListContents AreaStyles(int32_t type, bool leftOrRight) {
    ListContents list;
    Add(list, kAreaStyles);
    if (leftOrRight && (type == KVR_AREA || type == KVR_AREA_INDEXED)) Add(list, kArea3DStyles);
    return list;
}

// Any alignment other than KVR_XAXISTOP reads as "bottom", and any other than KVR_YAXISRIGHT reads
// as "left".
std::string PairText(const XYAxisGroup& x, const XYAxisGroup& y) {
    return std::string("X-axis ") + (x.nAlignment == KVR_XAXISTOP ? "top" : "bottom") + " , Y-axis " +
           (y.nAlignment == KVR_YAXISRIGHT ? "right" : "left");
}

}  // namespace

// ---- kinds and lists ------------------------------------------------------------------

const SeriesDialogKind* SeriesDialogKindOf(int32_t seriesKind) {
    // Linear search of the six kinds; the result is nullptr for any kind not in the list.
    for (const SeriesDialogKind& k : Kinds())
        if (k.kind == seriesKind) return &k;
    return nullptr;
}

// For example, the bar kind and series 3 give "Add Bar series (# 3)".
std::string SeriesDialogTitle(const SeriesDialogKind& kind, int series) {
    return std::string(kind.title) + " (# " + std::to_string(series) + ")";
}

// Pairs the two parallel vectors by index, walking the texts; Add keeps both the same length.
std::vector<ListItem> ListContents::Items() const {
    std::vector<ListItem> items;
    for (std::size_t i = 0; i < texts.size(); ++i) items.push_back({texts[i], values[i]});
    return items;
}

bool IsAreaType(int32_t type) {
    return type == KVR_AREA || type == KVR_AREA_INDEXED || type == KVR_AREA_STACKED || type == KVR_AREA_STACKED100;
}

// Only a top or bottom data axis counts as horizontal. Callers pass the negation as leftOrRight.
bool DataAxisHorizontal(const RegionRecord& region) {
    return region.dataAxis.nAlignment == KVR_DATAAXISTOP || region.dataAxis.nAlignment == KVR_DATAAXISBOTTOM;
}

// The two indexed types are offered only beside a left or right data axis.
ListContents LineAreaTypes(bool leftOrRight) {
    ListContents list;
    Add(list, "Line", KVR_LINE);
    Add(list, "Area", KVR_AREA);
    Add(list, "Stacked Line ", KVR_LINE_STACKED);
    Add(list, "100% Stacked Line ", KVR_LINE_STACKED100);
    Add(list, "Stacked Area ", KVR_AREA_STACKED);
    Add(list, "100% Stacked Area ", KVR_AREA_STACKED100);
    if (leftOrRight) {
        Add(list, "Indexed line", KVR_LINE_INDEXED);
        Add(list, "Indexed area", KVR_AREA_INDEXED);
    }
    return list;
}

// Used when the dialog opens. Line types get seven flat and cable styles, then the two 3D styles
// when beside a left or right axis and the type's value is below KVR_LINE_STACKED, and finally
// symbols only.
ListContents OpeningLineAreaStyles(int32_t type, bool leftOrRight) {
    if (IsAreaType(type)) return AreaStyles(type, leftOrRight);
    ListContents list;
    Add(list, "Flat Solid", KVR_LINE_FLAT);
    Add(list, "Flat Dot", KVR_LINE_FLAT_DOT);
    Add(list, "Flat Dash", KVR_LINE_FLAT_DASH);
    Add(list, "Flat DashDot", KVR_LINE_FLAT_DASHDOT);
    Add(list, "Flat DashDotDot", KVR_LINE_FLAT_DASHDOTDOT);
    Add(list, "Cable", KVR_LINE_CABLE);
    Add(list, "Cable with shadow", KVR_LINE_CABLE_SHADOW);
    if (leftOrRight && type < KVR_LINE_STACKED) Add(list, kLine3DStyles);
    Add(list, "No line, only symbols", KVR_LINE_SYMBOLONLY);
    return list;
}

// Used when the chosen type crosses between line and area. This is a shorter line list than the
// opening one, with 3D only for plain or indexed lines.
ListContents ChangedLineAreaStyles(int32_t type, bool leftOrRight) {
    if (IsAreaType(type)) return AreaStyles(type, leftOrRight);
    ListContents list;
    Add(list, "Flat", KVR_LINE_FLAT);
    Add(list, "Flat with shadow", KVR_LINE_FLAT_SHADOW);
    Add(list, "Cable", KVR_LINE_CABLE);
    Add(list, "Cable with shadow", KVR_LINE_CABLE_SHADOW);
    if (leftOrRight && IsLineOnlyType(type)) Add(list, kLine3DStyles);
    return list;
}

// The default entries say Percent only for 100% stacked bars. Percent values are added only for
// stacked bars, the absolute entries only for 100% stacked bars, and the twin entries for any type
// whose value is at least KVR_BARSTACKED.
ListContents BarValueLabels(int32_t barType) {
    const std::string base = barType == KVR_BARSTACKED100 ? "Default (Percent)" : "Default (Absolute)";
    ListContents list;
    Add(list, "None", KVR_VLABEL_NONE);
    Add(list, base, KVR_VLABEL_DEFAULT);
    Add(list, base + ", no zeros", KVR_VLABEL_DEFAULT_NOZERO);
    if (barType == KVR_BARSTACKED) Add(list, "Percent values", KVR_VLABEL_PERCENT);
    if (barType == KVR_BARSTACKED100) {
        Add(list, "Absolute values", KVR_VLABEL_ABSOLUTE);
        Add(list, "Absolute values, no zeros", KVR_VLABEL_ABSOLUTE_NOZERO);
    }
    if (barType >= KVR_BARSTACKED) {
        Add(list, "Absolute and Percent", KVR_VLABEL_TWIN);
        Add(list, "Absolute and Percent, no zeros", KVR_VLABEL_TWIN_NOZERO);
    }
    return list;
}

// The first pair is always listed; the second only when the second X axis has a nonzero alignment.
ListContents XYAxisPairs(const RegionRecord& region) {
    ListContents list;
    Add(list, PairText(region.xAxis1, region.yAxis1), 1);
    if (region.xAxis2.nAlignment != 0) Add(list, PairText(region.xAxis2, region.yAxis2), 2);
    return list;
}

// ---- the dialog -----------------------------------------------------------------------

SeriesDialog::SeriesDialog(EditorContext& ctx, EditorUi& ui, ControlSurface& surface, int region, int series)
    : DialogLogic(ctx, ui, surface, TableOf(ctx.doc, region, series)),
      region_(region),
      series_(series),
      kind_(ctx.doc.Region(region).Series(series).nSeriesKind),
      perColumn_(surface, kColumnGrid, 0, 0) {
    // Set before any row is created or refreshed, because every SERIES_FIELD accessor reads
    // nCurSeries.
    ctx_.doc.nCurRegion = region;
    ctx_.doc.nCurSeries = series;
    // Data block 1 is always present; XY adds block 2 for its Y values.
    blocks_.push_back(std::make_unique<DataBlock>(1, surface_));
    if (kind_ == kKindXY) blocks_.push_back(std::make_unique<DataBlock>(2, surface_));
    // Only pies resize their colour list when the number of data points changes.
    if (kind_ == kKindGridless) blocks_.front()->countChanged = [this](int count) { PointCountChanged(count); };
}

void SeriesDialog::Open() {
    // The rows must exist before Load writes selections and enables into them.
    CreateRows(table_, surface_);
    Load();
}

void SeriesDialog::Close() {
    Apply();
    Rebuild(false);
}

// These are exactly the three kinds whose block lists include kDistribution.
bool SeriesDialog::HasDistribution() const {
    return kind_ == kKindLineArea || kind_ == kKindHighLow || kind_ == kKindVolumeBar;
}

void SeriesDialog::Fill(int listId, const ListContents& contents) {
    const std::vector<ListItem> items = contents.Items();
    surface_.FillList(listId, items);
}

void SeriesDialog::RefreshOne(int id) {
    // An id that this kind's table lacks is ignored.
    if (const PageRow* row = table_.Find(id)) RefreshRow(*row, surface_, ctx_.doc, region_);
}

void SeriesDialog::Load() {
    // A series of unknown kind loads nothing.
    if (!SeriesDialogKindOf(kind_)) return;
    SeriesRecord& s = Series();
    RegionRecord& r = Region();
    const bool leftOrRight = !DataAxisHorizontal(r);
    // Pies have no label axis to take the count from.
    const int defaultCount = kind_ == kKindGridless ? 4 : r.labelAxis.nTickCount;
    // Each data block gets the list separator from the UI and the default point count.
    const std::string separator = ui_.ListSeparator();
    for (auto& block : blocks_) block->Load(s, defaultCount, separator, ctx_.sink);

    // The bar orientation follows the region's data axis, not the stored value, and it is set
    // before the rows are refreshed.
    if (kind_ == kKindBar) s.nIsHorizontal = DataAxisHorizontal(r) ? 1 : 0;
    // These lists are filled before RefreshRows so that the stored type and axis pair can be
    // selected in them.
    if (kind_ == kKindLineArea) Fill(kType, LineAreaTypes(leftOrRight));
    if (kind_ == kKindXY) Fill(kAxisPair, XYAxisPairs(r));
    RefreshRows(table_, surface_, ctx_.doc, region_);

    if (kind_ == kKindBar) {
        // The label list depends on the type the refresh just selected, so it is filled after the
        // refresh, and that one row is refreshed again.
        Fill(kValueLabels, BarValueLabels(surface_.SelectedValue(kType)));
        RefreshOne(kValueLabels);
        // Shown as it will be stored: at least one point per column.
        if (surface_.Number(kPointsPerColumn) < 1) surface_.SetNumber(kPointsPerColumn, 1);
    }
    if (kind_ == kKindLineArea) {
        // Remembers the loaded type so LineTypeChosen can tell whether a later choice crosses
        // between line and area.
        lineType_ = surface_.SelectedValue(kType);
        Fill(kStyle, OpeningLineAreaStyles(lineType_, leftOrRight));
        RefreshOne(kStyle);
        // A plain or indexed line has no area to fill.
        const bool area = !IsLineOnlyType(lineType_);
        surface_.Enable(kTransparent, area);
        surface_.Enable(kBrush, area);
    }
    if (kind_ == kKindGridless) LoadPie();
    if (HasDistribution()) LoadColumns();
    // Runs last so every enable rule sees the final selections.
    EnableRules();
}

void SeriesDialog::LoadPie() {
    SeriesRecord& s = Series();
    // One colour row per data point of data block 1.
    surface_.SetSelectionRows(kColors, blocks_.front()->PointCount());
    // The list as stored, padding included, as the preview reads it.
    const std::vector<int32_t> colors = SplitLongs(ctx_.sink, std::string(s.sColors.Raw()));
    surface_.SetSelectionColors(kColors, colors);

    const int32_t explode = s.nExplodemode;
    // For example, a stored 3 selects "Slice number:" and puts 3 in the box.
    if (explode >= 1) {
        surface_.SelectValue(kExplode, kExplodeSlice);
        surface_.SetNumber(kSliceNumber, explode);
    } else {
        // Anything but the three modes is no explosion.
        surface_.SelectValue(kExplode, explode >= -2 ? explode : 0);
        surface_.SetNumber(kSliceNumber, 1);
    }
}

void SeriesDialog::LoadColumns() {
    SeriesRecord& s = Series();
    // Only 2 means unequal; any other stored value shows as equal.
    const bool unequal = s.nUnequalColumns == 2;
    surface_.SetChecked(kEqually, !unequal);
    surface_.SetChecked(kUnequally, unequal);
    // The grid gets one row per label-axis tick, passed through ClampPointCount.
    surface_.SetGridRows(kColumnGrid, ClampPointCount(Region().labelAxis.nTickCount));
    const std::string list = CleanText(s.sPointsPerColumn.Raw());
    // An empty stored list leaves the grid as SetGridRows made it.
    if (!list.empty()) {
        const std::vector<double> counts = SplitDoubles(ctx_.sink, list);
        surface_.SetGridValues(kColumnGrid, counts);
    }
}

void SeriesDialog::EnableRules() {
    const RegionRecord& r = Region();
    // Connecting to the second data axis is possible only while the region has one switched on.
    if (Has(kSecondAxis)) surface_.Enable(kSecondAxis, r.nDataAxis2On != 0);
    // Per-column counts can be typed only while Unequally is checked.
    if (HasDistribution()) surface_.Enable(kColumnGrid, surface_.Checked(kUnequally));
    switch (kind_) {
    case kKindGridless: {
        const int32_t style = surface_.SelectedValue(kStyle);
        const bool pyramid = IsPyramid(style);
        // Pyramids have no alignment and no explosion.
        for (int id : {kLabel111, kAlign, kLabel112, kExplode}) surface_.Enable(id, !pyramid);
        // The slice box is enabled only for a non-pyramid with "Slice number:" chosen.
        surface_.Enable(kSliceNumber, !pyramid && surface_.SelectedValue(kExplode) == kExplodeSlice);
        // For example, "Pie 3D" disables the start angle, while "Donut flat" enables it.
        for (int id : {kLabel116, kStartAngle}) surface_.Enable(id, !pyramid && HasStartAngle(style));
        break;
    }
    // Only a single bar can colour each bar differently.
    case kKindBar: surface_.Enable(kMultiColor, surface_.SelectedValue(kType) == KVR_BARSINGLE); break;
    case kKindLineArea: {
        const int32_t style = surface_.SelectedValue(kStyle);
        // Symbols only and the 3D lines have no line representation to choose.
        const bool lineStyle =
            style != KVR_LINE_SYMBOLONLY && style != KVR_LINE_3D && style != KVR_LINE_3D_GRADIENT;
        for (int id : {kLabel111, kLineStyle}) surface_.Enable(id, lineStyle);
        break;
    }
    case kKindXY: {
        const bool lines = surface_.SelectedValue(kStyle) != KVR_XY_SYMBOL;
        for (int id : {kLabel111, kLineStyle}) surface_.Enable(id, lines);
        surface_.Enable(kSymbol, true);
        // The pair list can be changed only when the region has a second X/Y pair.
        surface_.Enable(kAxisPair, r.xAxis2.nAlignment != 0);
        break;
    }
    default: break;
    }
}

void SeriesDialog::Apply() {
    // Nothing is stored for a series of unknown kind.
    if (!SeriesDialogKindOf(kind_)) return;
    SeriesRecord& s = Series();
    // Blocks store first, then the rows, and then the per-kind fixes, which overwrite what the
    // rows wrote, such as nType for the fixed-type kinds.
    for (auto& block : blocks_) block->Store(s);
    ApplyRows(table_, surface_, ctx_.doc, region_);
    switch (kind_) {
    case kKindGridless: ApplyPie(); break;
    case kKindBar:
        // At least one point per column is stored, as Load shows it.
        s.nPointsPerColumn = std::max<int32_t>(s.nPointsPerColumn, 1);
        // Runs after the rows are stored, so the other bars copy the values just applied.
        ApplyBarsOfRegion();
        break;
    case kKindHighLow: s.nType = KVR_HIGHLOW; break;
    case kKindVolumeBar: s.nType = KVR_VOLUMEBAR; break;
    case kKindXY: s.nType = KVR_XY; break;
    default: break;
    }
    if (HasDistribution()) ApplyColumns();
}

void SeriesDialog::ApplyPie() {
    SeriesRecord& s = Series();
    s.nType = KVR_GRIDLESS;
    const int32_t explode = surface_.SelectedValue(kExplode);
    // "Slice number:" with 3 in the box stores 3; the other modes store their own value of 0, -1
    // or -2.
    s.nExplodemode = explode == kExplodeSlice ? ToInt32(surface_.Number(kSliceNumber)) : explode;
    const std::vector<int32_t> colors = surface_.SelectionColors(kColors);
    // The colours are written as text within the field's capacity.
    s.sColors.Set(ColorsText(colors, s.sColors.capacity));
}

void SeriesDialog::ApplyColumns() {
    SeriesRecord& s = Series();
    if (surface_.Checked(kUnequally)) {
        s.nUnequalColumns = 2;
        std::vector<double> counts;
        // Cells of zero or less are dropped; for example, cells 2, 0 and 3 store the counts 2 and
        // 3.
        for (double v : surface_.GridValues(kColumnGrid))
            if (v > 0) counts.push_back(v);
        s.sPointsPerColumn.Set(ValuesText(counts, s.sPointsPerColumn.capacity));
        return;
    }
    // Equal distribution stores 1.
    s.nUnequalColumns = 1;
    // High-low series keep their list for the day they are distributed unequally again.
    if (kind_ != kKindHighLow) s.sPointsPerColumn.Set("");
}

void SeriesDialog::ApplyBarsOfRegion() {
    const SeriesRecord& edited = Series();
    RegionRecord& r = Region();
    // All bars of a region share one type, style and orientation.
    const int count = std::clamp<int32_t>(r.nSeriesCount, 0, kSeriesPerRegion);
    // The loop includes the edited series itself; series of other kinds are left alone.
    for (int j = 1; j <= count; ++j) {
        SeriesRecord& other = r.Series(j);
        if (other.nSeriesKind != kKindBar) continue;
        other.nType = edited.nType;
        other.nStyle = edited.nStyle;
        other.nIsHorizontal = edited.nIsHorizontal;
    }
}

void SeriesDialog::ApplyAndRebuild() {
    Apply();
    Rebuild(false);
}

bool SeriesDialog::RunRule(const PageRow& row, Notify how) {
    const int id = row.id;
    // Clipboard keys on any grid go to GridKey before any other handling.
    if (how == Notify::GridPaste || how == Notify::GridCopy || how == Notify::GridUndo) {
        GridKey(id, how);
        return true;
    }
    for (auto& block : blocks_) {
        if (block->Owns(id)) {
            // A data block handles its own controls; the dialog applies and rebuilds only when Act
            // reports a change.
            if (block->Act(id, ui_)) ApplyAndRebuild();
            return true;
        }
    }
    switch (id) {
    case kClose: ui_.CloseDialog(); return true;
    case kStyle:
    // The case breaks out of the switch, so it still ends in ApplyAndRebuild below.
    case kExplode: EnableRules(); break;
    case kType:
        // Only the line/area and bar kinds react to a type change beyond the enable rules.
        if (kind_ == kKindLineArea) LineTypeChosen();
        if (kind_ == kKindBar) BarTypeChosen();
        EnableRules();
        break;
    case kVertical:
    case kHorizontal:
        // The radios matter only to bars; for other kinds the notification is not handled here.
        if (kind_ != kKindBar) return false;
        // This changes the region's axes; the ApplyAndRebuild that follows copies the orientation
        // to every bar of the region.
        OrientationChosen(id);
        break;
    case kEqually:
    case kUnequally:
        // Stored with the next apply.
        EnableRules();
        // Returning here skips ApplyAndRebuild, so the radio choice reaches the document only when
        // something else applies.
        return true;
    case kColumnGrid:
        ApplyAndRebuild();
        // Shift+Tab out of the grid moves the focus back to the Equally radio.
        if (how == Notify::GridShiftTab) surface_.Focus(kEqually);
        return true;
    default: return false;
    }
    // Reached by every case that breaks out of the switch.
    ApplyAndRebuild();
    return true;
}

void SeriesDialog::LineTypeChosen() {
    const int32_t type = surface_.SelectedValue(kType);
    const bool area = IsAreaType(type);
    // Within the same family the style list stays.
    if (area != IsAreaType(lineType_)) {
        Fill(kStyle, ChangedLineAreaStyles(type, !DataAxisHorizontal(Region())));
        surface_.SelectPosition(kStyle, 0);
        surface_.Enable(kTransparent, area);
        surface_.Enable(kBrush, area);
    }
    lineType_ = type;
}

void SeriesDialog::BarTypeChosen() {
    // The old label value is read before the refill so it can be selected again in the new list.
    const int32_t label = surface_.SelectedValue(kValueLabels);
    Fill(kValueLabels, BarValueLabels(surface_.SelectedValue(kType)));
    surface_.SelectValue(kValueLabels, label);
}

void SeriesDialog::OrientationChosen(int id) {
    RegionRecord& r = Region();
    const bool horizontal = DataAxisHorizontal(r);
    // Only a real change of orientation moves the axes. Choosing Vertical while the data axis is
    // already on the right leaves it there.
    if (id == kVertical && horizontal) {
        r.dataAxis.nAlignment = KVR_DATAAXISLEFT;
        r.labelAxis.nAlignment = KVR_LABELAXISBOTTOM;
    }
    if (id == kHorizontal && !horizontal) {
        r.dataAxis.nAlignment = KVR_DATAAXISBOTTOM;
        r.labelAxis.nAlignment = KVR_LABELAXISLEFT;
    }
}

void SeriesDialog::GridKey(int gridId, Notify how) {
    // The value grids of the data blocks typed in by hand; the two of an XY series take
    // a block of two columns together. The points-per-column grid keeps its rows.
    PasteColumn* focused = nullptr;
    std::vector<PasteColumn*> columns;
    // The points-per-column grid is pasted into alone.
    if (gridId == kColumnGrid) {
        focused = &perColumn_;
        columns = {focused};
    } else {
        for (auto& block : blocks_) {
            // Blocks whose data comes from a file take no pasted values.
            if (block->FromFile()) continue;
            columns.push_back(block.get());
            // The focused column is the block that owns the grid the key came from.
            if (block->Ids().grid == gridId) focused = block.get();
        }
    }
    // A key on a file-backed block's grid, or on an unknown grid, does nothing.
    if (!focused) return;
    const int row = surface_.GridFocusRow(gridId);
    bool changed = false;
    switch (how) {
    // Copying changes nothing, so no apply or rebuild follows.
    case Notify::GridCopy: clipboard_.Copy(ui_, *focused); return;
    case Notify::GridPaste: changed = clipboard_.Paste(ui_, row, columns, *focused); break;
    // Any other notification that reaches here is an undo.
    default: changed = clipboard_.Undo(ui_); break;
    }
    if (!changed) return;
    ApplyAndRebuild();
    // The rebuild can move the focus, so the row that had it is focused again.
    surface_.FocusGridRow(gridId, row);
}

void SeriesDialog::PointCountChanged(int count) {
    // The colours chosen so far stay with their points.
    const std::vector<int32_t> colors = surface_.SelectionColors(kColors);
    surface_.SetSelectionRows(kColors, count);
    surface_.SetSelectionColors(kColors, colors);
}

}  // namespace kvr
