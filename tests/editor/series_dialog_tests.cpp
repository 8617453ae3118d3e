// The series dialog without windows: what it loads and stores for every series kind,
// its lists and enable rules, the data blocks and what each edit does to the preview.
#include <cstring>
#include <random>

#include "datastring.h"
#include "editor_fixture.h"
#include "file_dialogs.h"
#include "named_colors.h"
#include "pasted_block.h"
#include "platform.h"
#include "series_dialog.h"
#include "temp_dir.h"
#include "text_rules.h"

using namespace kvr;
using namespace kvr::series_ids;
using kvr::data_ids::kFirstBlock;
using kvr::data_ids::kSecondBlock;

namespace {

// The six series kinds the dialog has a layout for; the load-then-apply test runs each of them
// through Generate, whose switch has one case per entry.
constexpr int32_t kAllKinds[] = {kKindGridless, kKindBar, kKindLineArea, kKindHighLow, kKindVolumeBar, kKindXY};

// A recording UI whose list separator a test can set; DataBlockLoading shows that a data file with
// no stored separator gets this value in its separator box, "," by default and ";" once changed.
class LocaleUi : public RecordingUi {
public:
    std::string listSeparator = ",";
    std::string ListSeparator() override { return listSeparator; }
};

// Fixture for every test here: each test opens dialogs on region 1 of the fixture's document,
// drives them through the fake surface, and checks the series record, the surface and the rebuild
// count afterwards.
class SeriesDialogTest : public EditorTest {
protected:
    // Collects every message box the dialog shows, so tests can count and read them through
    // boxes.shown.
    FakeMessageBoxes boxes;
    // Declared after boxes because it is built from it; members are initialised in declaration
    // order, so swapping the two would hand it an unconstructed object.
    ScopedMessages messages{boxes};
    LocaleUi localeUi;
    // Owned here and replaced by each Open, so only one dialog is ever bound to the surface.
    std::unique_ptr<SeriesDialog> dialog;

    RegionRecord& Region() { return doc.Region(1); }
    SeriesRecord& Series(int j = 1) { return doc.Region(1).Series(j); }

    // Slot j of region 1 holds a series of that kind, in a region of the kind's chart type.
    void Use(int32_t kind, int j = 1) {
        // Gridless series need a non-grid region, XY series an XY region, and every other kind a
        // grid-based one; the dialog reads this region kind when it opens.
        Region().nAxisKind = kind == kKindGridless ? kAxisNonGrid : kind == kKindXY ? kAxisXY : kAxisGridBased;
        Series(j).nUsed = 1;
        Series(j).nSeriesKind = kind;
        // Raised to cover slot j, never lowered, so marking slot 2 leaves slot 1 counted.
        Region().nSeriesCount = std::max(Region().nSeriesCount, j);
    }
    void Open(int j = 1) {
        // The old dialog goes first, before the surface it was drawing on is wiped.
        dialog.reset();
        // A fresh surface, so controls from an earlier kind cannot linger; ControlsOfEachKind
        // relies on this when it checks that controls are absent.
        surface = MemorySurface{};
        dialog = std::make_unique<SeriesDialog>(ctx, localeUi, surface, 1, j);
        dialog->Open();
        // Whatever opening wrote is dropped, so later rebuild counts see only the edits a test
        // makes.
        sink.lines.clear();
    }
    void OpenNew(int32_t kind, int j = 1) {
        // Use must come first: the region kind and the series kind have to be set before the
        // dialog reads them on opening.
        Use(kind, j);
        Open(j);
    }

    // Sets the selection the way the list would, then reports it with the same notification a
    // user's choice sends.
    void Choose(int id, int32_t value) {
        surface.SelectValue(id, value);
        dialog->OnCommand(id, Notify::SelChange);
    }
    void Click(int id, bool checked = true) {
        surface.SetChecked(id, checked);
        dialog->OnCommand(id, Notify::Clicked);
    }
    // A radio button clicked by the user: it is checked, its partner is not.
    void ClickRadio(int id, int partner) {
        // The partner is unchecked first, so a dialog that reads both buttons sees only id
        // checked, as after a real radio click.
        surface.SetChecked(partner, false);
        Click(id);
    }
    void TypeNumber(int id, double value) {
        // Focus-in, change, focus-out: the dialog acts when the field is left, so typing the same
        // value again must leave the record and the preview alone (see
        // ChangedFileNameIsCheckedAndApplied).
        dialog->OnCommand(id, Notify::FocusIn);
        surface.SetNumber(id, value);
        dialog->OnCommand(id, Notify::FocusOut);
    }
    void TypeText(int id, const std::string& text) {
        dialog->OnCommand(id, Notify::FocusIn);
        surface.SetText(id, text);
        dialog->OnCommand(id, Notify::FocusOut);
    }
    // Values typed into a grid, the entry ended with Tab (or Shift+Tab).
    void EnterGrid(int id, std::vector<double> values, Notify end = Notify::GridTab) {
        surface.SetGridValues(id, values);
        dialog->OnCommand(id, end);
    }
    // The display texts and the stored value ids of a list, in the order the dialog filled them.
    std::vector<std::string> Texts(int id) { return surface.At(id).itemTexts; }
    std::vector<int32_t> Values(int id) { return surface.At(id).itemValues; }
    std::string Value(const TextFixed<10000>& t) { return t.Value(); }
};

// ---- load then apply ------------------------------------------------------------------

using Rng = std::mt19937;

// Both bounds are inclusive, as with any std::uniform_int_distribution: Pick(rng, 0, 2) yields 0,
// 1 or 2.
int Pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
template <typename T>
T PickOf(Rng& rng, const std::vector<T>& from) {
    // The list must not be empty, or the upper bound falls below zero.
    return from[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(from.size()) - 1))];
}
// Draws from the named colour table only, because a value outside it shows as the table's first
// entry (see PieColoursFollowThePointCount) and would not survive a load and apply unchanged.
int32_t NamedColor(Rng& rng) { return ColorTable()[static_cast<std::size_t>(Pick(rng, 0, kColorTableSize - 1))].value; }

// The symbols the lists offer: every one but the round ones (1 and 11).
int32_t Symbol(Rng& rng) {
    const int32_t s = Pick(rng, 0, 20);
    // 1 and 11 are replaced by 21 and 22, so draws fall in 0..22 without the two round symbols: a
    // draw of 11 gives 22, and a draw of 5 stays 5.
    return s == 1 ? 21 : s == 11 ? 22 : s;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    // '*' goes between parts, never before the first: {"3", "4"} gives "3*4", and an empty list
    // gives "".
    for (const std::string& p : parts) out += (out.empty() ? "" : "*") + p;
    return out;
}

// Whatever the dialog does not edit may hold anything and must stay as it is.
void Scramble(SeriesRecord& s, Rng& rng) {
    // Each listed field gets a value in -3..80, including fields some kinds do edit; Generate
    // later overwrites those for slot 3 with values the dialog can show.
    for (int32_t* f : {&s.nReserved2, &s.nReserved4, &s.nLineStyle, &s.nIsLucent, &s.nIsHorizontal, &s.nSecondAxis,
                       &s.nValueLabelOn, &s.nPointsPerColumn, &s.nSeriesSymbol, &s.nPieAlignment, &s.nExplodemode,
                       &s.nColor, &s.nHatchMode, &s.nDataCount2, &s.nUnequalColumns, &s.nXYAxisPair, &s.nMultiColor,
                       &s.nStartAngle, &s.nReserved30, &s.nStyle, &s.nType})
        *f = Pick(rng, -3, 80);
    // The reserved text and a second file name padded with spaces must come back byte for byte, so
    // the dialog may not trim or rewrite fields it does not own.
    s.sReserved.Set("reserved " + std::to_string(Pick(rng, 0, 99)));
    s.sColors.Set(Pick(rng, 0, 1) ? "-16776961*0" : "");
    s.sPointsPerColumn.Set(Pick(rng, 0, 1) ? "3*4" : "");
    s.sValues2.Set(Pick(rng, 0, 1) ? "7*8" : "");
    s.sDataFile2.Set(" other.csv ");
}

// One value list as the dialog writes it: manual values, or a data file.
void DataOf(SeriesRecord& s, int set, Rng& rng) {
    // f is const, yet its fields are assigned below, so its members must be references into s: set
    // 1 reaches the first data fields and set 2 the XY series' second ones.
    const DataFields f = DataFieldsOf(s, set);
    // In one draw of three the list reads from a file; the other two type values by hand.
    if (Pick(rng, 0, 2) == 0) {
        f.nDataSource = kSourceFile;
        f.nDataCount = Pick(rng, 0, 9);  // not the file form's business
        f.sValues.Set("");
        f.sDataFile.Set("C:\\data\\sales " + std::to_string(Pick(rng, 1, 9)) + ".csv");
        f.sDataFields.Set(PickOf<std::string>(rng, {"1", "2,3", "1, 4", ""}));
        // The stored line range is "first,last", and -1 can be drawn for either end.
        f.sDataLines.Set(std::to_string(Pick(rng, -1, 5)) + "," + std::to_string(Pick(rng, -1, 500)));
        f.sDataSeparator.Set(PickOf<std::string>(rng, {",", ";", "\t", "|"}));
        return;
    }
    f.nDataSource = kSourceManual;
    const int count = Pick(rng, 1, 12);
    f.nDataCount = count;
    std::vector<std::string> values;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        // One value in four is zero; the rest are eighths in -5..50, and one in six of those is
        // scaled by 1e-6 to exercise exponent texts. For example, -40 gives -5, and 3 gives 0.375.
        const double v = Pick(rng, 0, 3) == 0 ? 0.0 : Pick(rng, -40, 400) / 8.0 * (Pick(rng, 0, 5) == 0 ? 1e-6 : 1.0);
        any = any || v != 0;
        // Stored in the same text form the dialog writes, so the round trip can match byte for
        // byte.
        values.push_back(NumberText(v));
    }
    // The first list of nothing but zeros is stored empty.
    f.sValues.Set(set == 1 && !any ? std::string() : Joined(values));
    // The file fields of a typed list are kept, whatever they hold.
    f.sDataFile.Set(Pick(rng, 0, 1) ? "  old.csv" : "");
    f.sDataSeparator.Set(Pick(rng, 0, 1) ? " " : ";");
}

// Extracts the value ids of a list the dialog builds, so random picks use only entries it actually
// offers.
std::vector<int32_t> ValuesOf(const ListContents& list) { return list.values; }

// nUnequalColumns is 1 or 2; the list holds between zero and tick-count entries, each 1..9.
void Distribution(SeriesRecord& s, const RegionRecord& r, Rng& rng, bool keepsList) {
    s.nUnequalColumns = Pick(rng, 1, 2);
    std::vector<std::string> counts;
    for (int k = Pick(rng, 0, r.labelAxis.nTickCount); k > 0; --k) counts.push_back(std::to_string(Pick(rng, 1, 9)));
    // The list is kept only when columns are unequal, or for high-low series, which keep it while
    // equally distributed; otherwise it is stored empty, as the dialog writes it for equal
    // distribution.
    s.sPointsPerColumn.Set(s.nUnequalColumns == 2 || keepsList ? Joined(counts) : std::string());
}

// A region and a series of that kind in slot 3 that the dialog shows as they are.
void Generate(ChartDocument& doc, int32_t kind, Rng& rng) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = kind == kKindGridless ? kAxisNonGrid : kind == kKindXY ? kAxisXY : kAxisGridBased;
    // The data axis side decides which line/area types and styles are offered and how bars are
    // oriented.
    r.dataAxis.nAlignment = Pick(rng, KVR_DATAAXISLEFT, KVR_DATAAXISBOTTOM);
    r.labelAxis.nTickCount = Pick(rng, 1, 8);
    r.nDataAxis2On = Pick(rng, 0, 1);
    r.xAxis1.nAlignment = Pick(rng, 0, 1) ? KVR_XAXISTOP : KVR_XAXISBOTTOM;
    r.yAxis1.nAlignment = Pick(rng, 0, 1) ? KVR_YAXISRIGHT : KVR_YAXISLEFT;
    // 0 means the region has no second X axis, which leaves an XY series just one axis pair.
    r.xAxis2.nAlignment = PickOf<int32_t>(rng, {0, KVR_XAXISTOP, KVR_XAXISBOTTOM});
    // Slots 1..5 are all in use, so bar edits that reach every bar series have neighbours to
    // reach.
    r.nSeriesCount = 5;
    // A left or right data axis is not horizontal; that side opens bars vertical and offers
    // indexed types and 3D line/area styles.
    const bool leftOrRight = !DataAxisHorizontal(r);

    // Drawn once, outside the loop, so every bar series in the region shares the same type and
    // style.
    const int32_t barType = Pick(rng, KVR_BARSINGLE, KVR_FLOATINGBARGROUP);
    const int32_t barStyle = Pick(rng, KVR_BAR_FLAT, KVR_COLUMN_3D_GRADIENT);
    for (int j = 1; j <= 5; ++j) {
        SeriesRecord& s = r.Series(j);
        Scramble(s, rng);
        s.nUsed = 1;
        // Only slot 3 holds the kind under test; the others are bars, line/area or high-low at
        // random.
        s.nSeriesKind = j == 3 ? kind : PickOf<int32_t>(rng, {kKindBar, kKindLineArea, kKindHighLow});
        // Bars of a region share their type, style and orientation.
        if (s.nSeriesKind == kKindBar) {
            s.nType = barType;
            s.nStyle = barStyle;
            // Matches what opening derives from the data axis: left or right gives 0, top or
            // bottom gives 1 (see BarOrientationMovesTheRegionsAxes).
            s.nIsHorizontal = leftOrRight ? 0 : 1;
        }
    }

    SeriesRecord& s = r.Series(3);
    DataOf(s, 1, rng);
    const auto onOff = [&rng] { return Pick(rng, 0, 1); };
    switch (kind) {
    case kKindGridless: {
        s.nType = KVR_GRIDLESS;
        s.nStyle = Pick(rng, KVR_PIE_FLAT, KVR_PYRAMIDE3);
        s.nPieAlignment = Pick(rng, KVR_FULL, KVR_HALF_LEFT);
        s.nIsLucent = onOff();
        s.nHatchMode = Pick(rng, 0, 2);
        s.nValueLabelOn = PickOf<int32_t>(rng, {0, 1, 6, 7, 8});
        s.nExplodemode = Pick(rng, -2, 6);
        s.nStartAngle = Pick(rng, -90, 360);
        // A file-fed series may store no count; four colours are then written, the count a new
        // gridless series opens with.
        const int points = s.nDataCount > 0 ? s.nDataCount : 4;
        std::vector<std::string> colors;
        for (int k = 0; k < points; ++k) colors.push_back(NumberText(NamedColor(rng)));
        s.sColors.Set(Joined(colors));
        break;
    }
    case kKindBar:
        s.nColor = NamedColor(rng);
        s.nIsLucent = onOff();
        s.nMultiColor = onOff();
        s.nHatchMode = Pick(rng, 0, 2);
        s.nPointsPerColumn = Pick(rng, 1, 4);
        // The label is drawn from the list of the region's shared bar type, so it is one the
        // dialog can select.
        s.nValueLabelOn = PickOf(rng, ValuesOf(BarValueLabels(s.nType)));
        s.nSecondAxis = onOff();
        break;
    case kKindLineArea:
        // Type and style come from the lists offered on opening for this data axis side, so the
        // style is one the type's list contains.
        s.nType = PickOf(rng, ValuesOf(LineAreaTypes(leftOrRight)));
        s.nStyle = PickOf(rng, ValuesOf(OpeningLineAreaStyles(s.nType, leftOrRight)));
        s.nLineStyle = Pick(rng, 1, 6);
        s.nSeriesSymbol = Symbol(rng);
        s.nColor = NamedColor(rng);
        s.nIsLucent = onOff();
        s.nHatchMode = Pick(rng, 0, 2);
        s.nValueLabelOn = onOff();
        s.nSecondAxis = onOff();
        Distribution(s, r, rng, false);
        break;
    case kKindHighLow:
        s.nType = KVR_HIGHLOW;
        s.nStyle = Pick(rng, KVR_OHLC, KVR_CANDLESTICK);
        s.nSecondAxis = onOff();
        Distribution(s, r, rng, true);
        break;
    case kKindVolumeBar:
        s.nType = KVR_VOLUMEBAR;
        s.nColor = NamedColor(rng);
        s.nSecondAxis = onOff();
        Distribution(s, r, rng, false);
        break;
    case kKindXY:
        DataOf(s, 2, rng);
        s.nType = KVR_XY;
        s.nStyle = PickOf<int32_t>(rng, {66, 67, 68, 69, 70, 71, 73});
        s.nLineStyle = Pick(rng, 1, 3);
        s.nSeriesSymbol = Symbol(rng);
        s.nColor = NamedColor(rng);
        // Pair 2 is drawn only when a second X axis exists; otherwise the dialog offers, and
        // stores, pair 1 alone.
        s.nXYAxisPair = r.xAxis2.nAlignment ? Pick(rng, 1, 2) : 1;
        s.nValueLabelOn = onOff();
        break;
    default: break;
    }
}

TEST_F(SeriesDialogTest, LoadThenApplyChangesNothingForEveryKind) {
    // The fixed seed makes each round reproducible, and the failure message names the kind and
    // round to replay.
    Rng rng(16);
    for (int32_t kind : kAllKinds) {
        for (int round = 0; round < 150; ++round) {
            Generate(doc, kind, rng);
            // Heap copy of the whole document before the dialog touches it.
            const auto before = std::make_unique<ChartDocument>(doc);
            // Opens slot 3, the one Generate built for the kind under test.
            Open(3);
            dialog->Apply();
            // The data string catches differences in what is saved; the raw byte comparisons below
            // also catch fields the string leaves out, in every slot and in the region itself.
            ASSERT_EQ(WriteDataString(doc, ""), WriteDataString(*before, "")) << "kind " << kind << " round " << round;
            for (int j = 1; j <= kSeriesPerRegion; ++j)
                ASSERT_EQ(std::memcmp(&doc.Region(1).Series(j), &before->Region(1).Series(j), sizeof(SeriesRecord)), 0)
                    << "kind " << kind << " round " << round << " slot " << j;
            ASSERT_EQ(std::memcmp(&doc.Region(1), &before->Region(1), sizeof(RegionRecord)), 0);
        }
    }
}

// ---- titles and lists ---------------------------------------------------------------

TEST_F(SeriesDialogTest, TitleAndHeightPerKind) {
    // Expected title and dialog height per kind; "(# 2)" is the slot number passed to
    // SeriesDialogTitle.
    const struct {
        int32_t kind;
        const char* title;
        short height;
    } cases[] = {
        {kKindGridless, "Add non-grid based series (# 2)", 380}, {kKindBar, "Add Bar series (# 2)", 338},
        {kKindLineArea, "Add Line or Area series (# 2)", 371},   {kKindHighLow, "Add HighLow series (# 2)", 270},
        {kKindVolumeBar, "Add VolumeBar Series (# 2)", 270},     {kKindXY, "Add XY series (# 2)", 409},
    };
    for (const auto& c : cases) {
        const SeriesDialogKind* kind = SeriesDialogKindOf(c.kind);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(SeriesDialogTitle(*kind, 2), c.title);
        EXPECT_EQ(kind->height, c.height);
        // Everything fits between the top and the close button, inside the width.
        const PageRow* close = kind->table.Find(kClose);
        ASSERT_NE(close, nullptr);
        for (const PageRow& row : kind->table.Rows()) {
            // A row's top is its block's top plus its own offset.
            const int top = kind->table.BlockTop(row) + row.def->y;
            // When sizeInPixels is set, cx is left out of the width check.
            EXPECT_LE(row.def->x + (row.def->sizeInPixels ? 0 : row.def->cx), kSeriesDialogWidth) << row.id;
            // Lists reach below with their drop-down part.
            if (row.def->kind != RowKind::List && row.def->kind != RowKind::ColorList && row.id != kClose) {
                EXPECT_LE(top + row.def->cy, kind->table.BlockTop(*close)) << c.kind << " " << row.id;
            }
        }
        EXPECT_LE(kind->table.BlockTop(*close) + close->def->cy, c.height);
    }
    // Kinds outside the known set have no layout.
    EXPECT_EQ(SeriesDialogKindOf(0), nullptr);
    EXPECT_EQ(SeriesDialogKindOf(12), nullptr);
}

TEST_F(SeriesDialogTest, ControlsOfEachKind) {
    const struct {
        int32_t kind;
        std::vector<int> ids;
        std::vector<int> absent;
    } cases[] = {
        {kKindGridless,
         {kStyle, kAlign, kColors, kTransparent, kBrush, kValueLabels, kExplode, kSliceNumber, kStartAngle, kClose},
         {kType, kColor, kColumnGrid, kSecondAxis, kSecondBlock.frame}},
        {kKindBar,
         {kType, kVertical, kHorizontal, kStyle, kColor, kColorButton, kTransparent, kMultiColor, kBrush, kValueLabels,
          kSecondAxis, kPointsPerColumn},
         {kColors, kColumnGrid, kLineStyle}},
        {kKindLineArea,
         {kType, kStyle, kLineStyle, kSymbol, kColor, kTransparent, kBrush, kDistributionFrame, kEqually, kUnequally,
          kColumnGrid, kShowValueLabels, kSecondAxis},
         {kValueLabels, kMultiColor}},
        {kKindHighLow, {kStyle, kEqually, kColumnGrid, kSecondAxis}, {kColor, kType}},
        {kKindVolumeBar, {kColor, kColorButton, kEqually, kColumnGrid, kSecondAxis}, {kStyle}},
        {kKindXY,
         {kSecondBlock.frame, kSecondBlock.grid, kSecondBlock.browse, kStyle, kLineStyle, kSymbol, kColor, kAxisPair,
          kShowValueLabels},
         {kSecondAxis, kColumnGrid}},
    };
    for (const auto& c : cases) {
        // OpenNew gives each kind a fresh surface, so an absent id means the layout really lacks
        // that control.
        OpenNew(c.kind);
        for (int id : c.ids) EXPECT_TRUE(surface.Has(id)) << c.kind << " lacks " << id;
        for (int id : c.absent) EXPECT_FALSE(surface.Has(id)) << c.kind << " has " << id;
        EXPECT_EQ(surface.Text(kClose), "&Close");
        EXPECT_EQ(surface.Text(kFirstBlock.frame), c.kind == kKindXY ? "Data for X Axis" : "Data");
    }
    // After the loop the surface holds the XY layout, the last case and the only one with a second
    // block.
    EXPECT_EQ(surface.Text(kSecondBlock.frame), "Data for Y Axis");
    EXPECT_EQ(surface.Text(kFirstBlock.countLabel), "Number of data points");
    OpenNew(kKindGridless);
    // The gridless colour list's position on the surface.
    EXPECT_EQ(surface.At(kColors).x, 43);
    EXPECT_EQ(surface.At(kColors).y, 173);
}

TEST_F(SeriesDialogTest, NewSeriesOpenWithTheFirstEntries) {
    const struct {
        int32_t kind;
        const char* style;
    } cases[] = {{kKindGridless, "Pie flat"},         {kKindBar, "Flat"}, {kKindLineArea, "Flat Solid"},
                 {kKindHighLow, "Open-High-Low-Close"}, {kKindXY, "Line Solid"}};
    for (const auto& c : cases) {
        // ClearSeries empties slot 1, so each kind opens as a new series with its first style and
        // manual entry.
        ClearSeries(doc, 1, 1);
        OpenNew(c.kind);
        EXPECT_EQ(surface.SelectedText(kStyle), c.style) << c.kind;
        EXPECT_TRUE(surface.Checked(kFirstBlock.manual));
        EXPECT_FALSE(surface.Checked(kFirstBlock.file));
    }
    // Applying a new series stores the kind's type and the first entries.
    ClearSeries(doc, 1, 1);
    OpenNew(kKindLineArea);
    dialog->Apply();
    EXPECT_EQ(Series().nType, KVR_LINE);
    EXPECT_EQ(Series().nStyle, KVR_LINE_FLAT);
    EXPECT_EQ(Series().nLineStyle, KVR_LSTYLE_LINE);
    EXPECT_EQ(Series().nDataSource, kSourceManual);
    // A new line/area series stores five data points and equal distribution (1).
    EXPECT_EQ(Series().nDataCount, 5);
    EXPECT_EQ(Series().nUnequalColumns, 1);
    // Gridless comes last, so the style check after the loop tests what a new gridless series
    // stores.
    for (int32_t kind : {kKindHighLow, kKindVolumeBar, kKindXY, kKindGridless}) {
        ClearSeries(doc, 1, 1);
        OpenNew(kind);
        dialog->Apply();
        EXPECT_EQ(Series().nType, kind == kKindHighLow     ? KVR_HIGHLOW
                                  : kind == kKindVolumeBar ? KVR_VOLUMEBAR
                                  : kind == kKindXY        ? KVR_XY
                                                           : KVR_GRIDLESS);
    }
    EXPECT_EQ(Series().nStyle, KVR_PIE_FLAT);
}

// Top and bottom data axes drop the two indexed types; left and right offer all eight, and the
// value count must match the text count.
TEST_F(SeriesDialogTest, ListContentsByDataAxisSide) {
    using Strings = std::vector<std::string>;
    const struct {
        int32_t dataAxis;
        Strings types;
    } sides[] = {
        {KVR_DATAAXISLEFT,
         {"Line", "Area", "Stacked Line ", "100% Stacked Line ", "Stacked Area ", "100% Stacked Area ", "Indexed line",
          "Indexed area"}},
        {KVR_DATAAXISRIGHT,
         {"Line", "Area", "Stacked Line ", "100% Stacked Line ", "Stacked Area ", "100% Stacked Area ", "Indexed line",
          "Indexed area"}},
        {KVR_DATAAXISTOP, {"Line", "Area", "Stacked Line ", "100% Stacked Line ", "Stacked Area ", "100% Stacked Area "}},
        {KVR_DATAAXISBOTTOM,
         {"Line", "Area", "Stacked Line ", "100% Stacked Line ", "Stacked Area ", "100% Stacked Area "}},
    };
    for (const auto& side : sides) {
        Region().dataAxis.nAlignment = side.dataAxis;
        OpenNew(kKindLineArea);
        EXPECT_EQ(Texts(kType), side.types) << side.dataAxis;
        EXPECT_EQ(Values(kType).size(), side.types.size());
    }

    const Strings lineStyles = {"Flat Solid", "Flat Dot", "Flat Dash", "Flat DashDot", "Flat DashDotDot", "Cable",
                              "Cable with shadow"};
    const Strings line3D = {"3D", "3D, gradient style"};
    const Strings areaStyles = {"Flat", "Flat, gradient vertical", "Flat, gradient horizontal", "Flat, gradient center"};
    const Strings area3D = {"3D", "3D, gradient vertical", "3D, gradient horizontal", "3D, gradient center"};
    // Joins two lists; the opening style lists are built from shared pieces.
    const auto cat = [](Strings a, const Strings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        int32_t type;
        bool leftOrRight;
        Strings styles;
    } opening[] = {
        {KVR_LINE, true, cat(cat(lineStyles, line3D), {"No line, only symbols"})},
        {KVR_LINE_INDEXED, true, cat(cat(lineStyles, line3D), {"No line, only symbols"})},
        {KVR_LINE, false, cat(lineStyles, {"No line, only symbols"})},
        {KVR_LINE_STACKED, true, cat(lineStyles, {"No line, only symbols"})},
        {KVR_LINE_STACKED100, true, cat(lineStyles, {"No line, only symbols"})},
        {KVR_AREA, true, cat(areaStyles, area3D)},
        {KVR_AREA_INDEXED, true, cat(areaStyles, area3D)},
        {KVR_AREA, false, areaStyles},
        {KVR_AREA_STACKED, true, areaStyles},
        {KVR_AREA_STACKED100, true, areaStyles},
    };
    for (const auto& c : opening) {
        Region().dataAxis.nAlignment = c.leftOrRight ? KVR_DATAAXISLEFT : KVR_DATAAXISBOTTOM;
        Series().nType = c.type;
        OpenNew(kKindLineArea);
        EXPECT_EQ(Texts(kStyle), c.styles) << c.type << " " << c.leftOrRight;
    }
    // The style ids behind the left/right opening lists, in list order.
    EXPECT_EQ(ValuesOf(OpeningLineAreaStyles(KVR_LINE, true)),
              (std::vector<int32_t>{21, 19, 18, 17, 16, 22, 34, 23, 24, 35}));
    EXPECT_EQ(ValuesOf(OpeningLineAreaStyles(KVR_AREA, true)), (std::vector<int32_t>{25, 26, 27, 28, 29, 30, 31, 32}));

    // After a change of family the line styles are another list.
    const struct {
        int32_t type;
        bool leftOrRight;
        std::vector<int32_t> values;
    } changed[] = {
        {KVR_LINE, true, {21, 33, 22, 34, 23, 24}},
        {KVR_LINE_INDEXED, true, {21, 33, 22, 34, 23, 24}},
        {KVR_LINE, false, {21, 33, 22, 34}},
        {KVR_LINE_STACKED, true, {21, 33, 22, 34}},
        {KVR_AREA_STACKED100, true, {25, 26, 27, 28}},
        {KVR_AREA_INDEXED, true, {25, 26, 27, 28, 29, 30, 31, 32}},
    };
    for (const auto& c : changed) EXPECT_EQ(ValuesOf(ChangedLineAreaStyles(c.type, c.leftOrRight)), c.values) << c.type;
    EXPECT_EQ(ChangedLineAreaStyles(KVR_LINE, true).texts,
              (Strings{"Flat", "Flat with shadow", "Cable", "Cable with shadow", "3D", "3D, gradient style"}));
}

// Value label texts and ids per bar type: 100% stacked bars default to percent, and the other
// types default to absolute values.
TEST_F(SeriesDialogTest, BarValueLabelsPerBarType) {
    const struct {
        int32_t type;
        std::vector<std::string> texts;
        std::vector<int32_t> values;
    } cases[] = {
        {KVR_BARSINGLE, {"None", "Default (Absolute)", "Default (Absolute), no zeros"}, {0, 1, 11}},
        {KVR_BARGROUP, {"None", "Default (Absolute)", "Default (Absolute), no zeros"}, {0, 1, 11}},
        {KVR_BARSTACKED,
         {"None", "Default (Absolute)", "Default (Absolute), no zeros", "Percent values", "Absolute and Percent",
          "Absolute and Percent, no zeros"},
         {0, 1, 11, 5, 7, 17}},
        {KVR_BARSTACKED100,
         {"None", "Default (Percent)", "Default (Percent), no zeros", "Absolute values", "Absolute values, no zeros",
          "Absolute and Percent", "Absolute and Percent, no zeros"},
         {0, 1, 11, 6, 16, 7, 17}},
        {KVR_FLOATINGBAR,
         {"None", "Default (Absolute)", "Default (Absolute), no zeros", "Absolute and Percent",
          "Absolute and Percent, no zeros"},
         {0, 1, 11, 7, 17}},
        {KVR_FLOATINGBARGROUP,
         {"None", "Default (Absolute)", "Default (Absolute), no zeros", "Absolute and Percent",
          "Absolute and Percent, no zeros"},
         {0, 1, 11, 7, 17}},
    };
    for (const auto& c : cases) {
        Series().nType = c.type;
        OpenNew(kKindBar);
        EXPECT_EQ(Texts(kValueLabels), c.texts) << c.type;
        EXPECT_EQ(Values(kValueLabels), c.values) << c.type;
    }
    // A type change rebuilds the list, keeps the label where it still exists, applies
    // and rebuilds the preview.
    Series().nType = KVR_BARSTACKED100;
    Series().nValueLabelOn = KVR_VLABEL_TWIN;
    OpenNew(kKindBar);
    Choose(kType, KVR_BARSTACKED);
    EXPECT_EQ(Values(kValueLabels), cases[2].values);
    EXPECT_EQ(Series().nValueLabelOn, KVR_VLABEL_TWIN);
    // Each type change applies and rebuilds once.
    EXPECT_EQ(Rebuilds(), 1);
    Choose(kType, KVR_BARGROUP);
    EXPECT_EQ(surface.SelectedText(kValueLabels), "None");
    EXPECT_EQ(Series().nType, KVR_BARGROUP);
    EXPECT_EQ(Series().nValueLabelOn, KVR_VLABEL_NONE);
}

TEST_F(SeriesDialogTest, XYAxisPairsFollowTheRegionsAxes) {
    Region().xAxis1.nAlignment = KVR_XAXISBOTTOM;
    Region().yAxis1.nAlignment = KVR_YAXISLEFT;
    Region().xAxis2.nAlignment = 0;
    // A pair the region cannot offer: with no second X axis the single entry is shown, disabled,
    // and apply writes 1.
    Series().nXYAxisPair = 2;
    OpenNew(kKindXY);
    EXPECT_EQ(Texts(kAxisPair), std::vector<std::string>{"X-axis bottom , Y-axis left"});
    EXPECT_FALSE(surface.Enabled(kAxisPair));
    dialog->Apply();
    EXPECT_EQ(Series().nXYAxisPair, 1);

    Region().xAxis1.nAlignment = KVR_XAXISTOP;
    Region().yAxis1.nAlignment = KVR_YAXISRIGHT;
    Region().xAxis2.nAlignment = KVR_XAXISBOTTOM;
    Region().yAxis2.nAlignment = KVR_YAXISLEFT;
    Series().nXYAxisPair = 2;
    Open();
    // With both axis pairs present, two entries are offered and the stored pair 2 is selected.
    EXPECT_EQ(Texts(kAxisPair), (std::vector<std::string>{"X-axis top , Y-axis right", "X-axis bottom , Y-axis left"}));
    EXPECT_TRUE(surface.Enabled(kAxisPair));
    EXPECT_EQ(surface.SelectedValue(kAxisPair), 2);
}

// ---- rules --------------------------------------------------------------------------

TEST_F(SeriesDialogTest, PyramidsDisableAlignExplodeAndStartAngle) {
    // Controls that 3D pies and donuts and pyramids switch off: the align and explode lists with
    // their labels, and the start angle with its label.
    const int pieControls[] = {kLabel111, kAlign, kLabel112, kExplode, kLabel116, kStartAngle};
    const struct {
        int32_t style;
        bool alignAndExplode, startAngle;
    } styles[] = {
        {KVR_PIE_FLAT, true, true},    {KVR_PIE_GRADIENT, true, true},  {KVR_PIE_3D, true, false},
        {KVR_PIE_3D_GRADIENT, true, false}, {KVR_DONUT_FLAT, true, true}, {KVR_DONUT_GRADIENT, true, true},
        {KVR_DONUT_3D, true, false},   {KVR_DONUT_3D_GRADIENT, true, false}, {KVR_PYRAMIDE, false, false},
        {KVR_PYRAMIDE3, false, false},
    };
    OpenNew(kKindGridless);
    for (int id : pieControls) EXPECT_TRUE(surface.Enabled(id)) << id;
    // The slice number stays off until the explode list selects "Slice number:".
    EXPECT_FALSE(surface.Enabled(kSliceNumber));
    for (const auto& s : styles) {
        Choose(kStyle, s.style);
        EXPECT_EQ(Series().nStyle, s.style);
        for (int id : {kLabel111, kAlign, kLabel112, kExplode}) EXPECT_EQ(surface.Enabled(id), s.alignAndExplode) << id;
        for (int id : {kLabel116, kStartAngle}) EXPECT_EQ(surface.Enabled(id), s.startAngle) << s.style;
        EXPECT_FALSE(surface.Enabled(kSliceNumber));
        // Each style choice applies and rebuilds once.
        EXPECT_EQ(Rebuilds(), 1);
    }
    // Explode "Slice number:" enables the number, which is the stored value.
    Choose(kStyle, KVR_DONUT_FLAT);
    // -3 is the value of the "Slice number:" entry; choosing it enables the number and stores
    // slice 1 until a number is typed.
    Choose(kExplode, -3);
    EXPECT_TRUE(surface.Enabled(kSliceNumber));
    EXPECT_EQ(Series().nExplodemode, 1);
    TypeNumber(kSliceNumber, 4);
    EXPECT_EQ(Series().nExplodemode, 4);
    // A pyramid disables the number; returning to a pie re-enables it, since the explode choice is
    // unchanged.
    Choose(kStyle, KVR_PYRAMIDE);
    EXPECT_FALSE(surface.Enabled(kSliceNumber));
    Choose(kStyle, KVR_PIE_FLAT);
    EXPECT_TRUE(surface.Enabled(kSliceNumber));
    // A mode entry other than "Slice number:" is stored as its own value and disables the number.
    Choose(kExplode, -2);
    EXPECT_FALSE(surface.Enabled(kSliceNumber));
    EXPECT_EQ(Series().nExplodemode, -2);

    Series().nExplodemode = 3;
    Open();
    // A positive stored mode opens as "Slice number:" with that number filled in.
    EXPECT_EQ(surface.SelectedText(kExplode), "Slice number:");
    EXPECT_EQ(surface.Number(kSliceNumber), 3);
    Series().nExplodemode = -7;  // no mode at all
    Open();
    // A mode matching no entry opens with value 0 selected.
    EXPECT_EQ(surface.SelectedValue(kExplode), 0);
}

TEST_F(SeriesDialogTest, BarOrientationMovesTheRegionsAxes) {
    Region().dataAxis.nAlignment = KVR_DATAAXISRIGHT;
    Series().nIsHorizontal = 1;
    OpenNew(kKindBar);
    // Opening takes the orientation from the data axis.
    EXPECT_EQ(Series().nIsHorizontal, 0);
    EXPECT_TRUE(surface.Checked(kVertical));
    EXPECT_FALSE(surface.Checked(kHorizontal));

    // Horizontal bars move the data axis to the bottom and the label axis to the left, then apply
    // and rebuild.
    ClickRadio(kHorizontal, kVertical);
    EXPECT_EQ(Region().dataAxis.nAlignment, KVR_DATAAXISBOTTOM);
    EXPECT_EQ(Region().labelAxis.nAlignment, KVR_LABELAXISLEFT);
    EXPECT_EQ(Series().nIsHorizontal, 1);
    EXPECT_EQ(Rebuilds(), 1);
    // Clicking again changes nothing, because the bars are already horizontal.
    ClickRadio(kHorizontal, kVertical);  // already horizontal: the axes stay
    EXPECT_EQ(Region().dataAxis.nAlignment, KVR_DATAAXISBOTTOM);

    // The data axis is forced to the top so the vertical click visibly moves it, to the left, and
    // the label axis to the bottom.
    Region().dataAxis.nAlignment = KVR_DATAAXISTOP;
    ClickRadio(kVertical, kHorizontal);
    EXPECT_EQ(Region().dataAxis.nAlignment, KVR_DATAAXISLEFT);
    EXPECT_EQ(Region().labelAxis.nAlignment, KVR_LABELAXISBOTTOM);
    EXPECT_EQ(Series().nIsHorizontal, 0);

    // Reopening with a top data axis shows the bars horizontal and stores that.
    Region().dataAxis.nAlignment = KVR_DATAAXISTOP;
    Open();
    EXPECT_EQ(Series().nIsHorizontal, 1);
    EXPECT_TRUE(surface.Checked(kHorizontal));
}

TEST_F(SeriesDialogTest, BarApplyReachesEveryBarSeriesOfTheRegion) {
    // Bars in slots 1, 2, 4 and 6, a line in slot 3, and a count of 4, so slot 6 lies outside the
    // region's series.
    for (int j : {1, 2, 4, 6}) Use(kKindBar, j);
    Use(kKindLineArea, 3);
    Series(3).nType = KVR_LINE;
    Series(3).nStyle = KVR_LINE_FLAT;
    Region().nSeriesCount = 4;  // slot 6 lies beyond the series in use
    Series(2).nColor = ColorTable()[5].value;
    const int32_t color2 = Series(2).nColor;
    Open(2);
    Choose(kType, KVR_BARSTACKED);
    Choose(kStyle, KVR_BAR_3D);
    ClickRadio(kHorizontal, kVertical);
    Choose(kColor, ColorTable()[30].value);
    // Type, style and orientation reach every bar series in use; the line and slot 6 keep what
    // they had.
    for (int j : {1, 2, 4}) {
        EXPECT_EQ(Series(j).nType, KVR_BARSTACKED) << j;
        EXPECT_EQ(Series(j).nStyle, KVR_BAR_3D) << j;
        EXPECT_EQ(Series(j).nIsHorizontal, 1) << j;
    }
    EXPECT_EQ(Series(2).nColor, ColorTable()[30].value);
    EXPECT_NE(color2, ColorTable()[30].value);
    EXPECT_EQ(Series(1).nColor, 0);  // only the edited series gets its colour
    EXPECT_EQ(Series(3).nType, KVR_LINE);
    EXPECT_EQ(Series(3).nStyle, KVR_LINE_FLAT);
    EXPECT_EQ(Series(3).nIsHorizontal, 0);
    EXPECT_EQ(Series(6).nType, 0);
    // Four edits, each applying and rebuilding once.
    EXPECT_EQ(Rebuilds(), 4);
}

TEST_F(SeriesDialogTest, BarEnableRules) {
    // The second-axis box is enabled only while the region's second data axis is on.
    Region().nDataAxis2On = 0;
    OpenNew(kKindBar);
    EXPECT_FALSE(surface.Enabled(kSecondAxis));
    EXPECT_TRUE(surface.Enabled(kMultiColor));
    Choose(kType, KVR_BARGROUP);
    // Multi-colour is enabled for single bars and disabled for grouped bars (and for floating
    // bars, below).
    EXPECT_FALSE(surface.Enabled(kMultiColor));
    Choose(kType, KVR_BARSINGLE);
    EXPECT_TRUE(surface.Enabled(kMultiColor));

    Region().nDataAxis2On = 1;
    Series().nType = KVR_FLOATINGBAR;
    Series().nPointsPerColumn = 0;
    Open();
    // A stored zero points per column opens as 1.
    EXPECT_EQ(surface.Number(kPointsPerColumn), 1);
    EXPECT_TRUE(surface.Enabled(kSecondAxis));
    EXPECT_FALSE(surface.Enabled(kMultiColor));
    // Any applying edit stores that value, so at least one point per column is written.
    Click(kSecondAxis);
    EXPECT_EQ(Series().nSecondAxis, 1);
    EXPECT_EQ(Series().nPointsPerColumn, 1);  // at least one point per column
    for (int32_t kind : {kKindLineArea, kKindHighLow, kKindVolumeBar}) {
        for (int on : {0, 1}) {
            Region().nDataAxis2On = on;
            OpenNew(kind);
            EXPECT_EQ(surface.Enabled(kSecondAxis), on == 1) << kind;
        }
    }
}

TEST_F(SeriesDialogTest, LineTypeChangesRebuildTheStyleListAcrossFamilies) {
    Region().dataAxis.nAlignment = KVR_DATAAXISLEFT;
    OpenNew(kKindLineArea);
    // A new series opens as "Line": nothing to fill, so no transparency or brush.
    EXPECT_FALSE(surface.Enabled(kTransparent));
    EXPECT_FALSE(surface.Enabled(kBrush));

    Choose(kType, KVR_AREA);
    // A change from line to area rebuilds the style list to the eight area styles, selects the
    // first and stores it, enables fill controls and rebuilds once.
    EXPECT_EQ(Values(kStyle), (std::vector<int32_t>{25, 26, 27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(surface.SelectedPosition(kStyle), 0);
    EXPECT_TRUE(surface.Enabled(kTransparent));
    EXPECT_TRUE(surface.Enabled(kBrush));
    EXPECT_EQ(Series().nType, KVR_AREA);
    EXPECT_EQ(Series().nStyle, KVR_AREA_FLAT);
    EXPECT_EQ(Rebuilds(), 1);

    Choose(kStyle, KVR_AREA_3D_GRADIENT_H);
    // Area stacked is in the same family, so the list and the chosen 3D style stay.
    Choose(kType, KVR_AREA_STACKED);  // same family: the list stays
    EXPECT_EQ(Values(kStyle).size(), 8u);
    EXPECT_EQ(Series().nStyle, KVR_AREA_3D_GRADIENT_H);

    Choose(kType, KVR_LINE_INDEXED);
    EXPECT_EQ(Texts(kStyle),
              (std::vector<std::string>{"Flat", "Flat with shadow", "Cable", "Cable with shadow", "3D", "3D, gradient style"}));
    // Back to a line type: the changed line list, with its first style stored.
    EXPECT_EQ(Series().nStyle, KVR_LINE_FLAT);
    EXPECT_FALSE(surface.Enabled(kTransparent));
    EXPECT_FALSE(surface.Enabled(kBrush));
    Choose(kType, KVR_LINE_STACKED);
    // A stacked line is in the same family as the indexed line, so the six-entry list stays.
    EXPECT_EQ(Values(kStyle).size(), 6u);

    // Opening with a stacked line leaves transparency and brush on.
    Series().nType = KVR_LINE_STACKED;
    // Opened with a stacked line, the fill controls stay on; an indexed line switches them off.
    Open();
    EXPECT_TRUE(surface.Enabled(kTransparent));
    EXPECT_TRUE(surface.Enabled(kBrush));
    Series().nType = KVR_LINE_INDEXED;
    Open();
    EXPECT_FALSE(surface.Enabled(kTransparent));
}

TEST_F(SeriesDialogTest, StylesWithoutLineRepresentation) {
    Region().dataAxis.nAlignment = KVR_DATAAXISLEFT;
    OpenNew(kKindLineArea);
    const struct {
        int32_t style;
        // Symbol-only and 3D line styles have no line pattern, so the line style list and its
        // label are disabled; flat and cable styles keep them.
        bool lineStyle;
    } cases[] = {{KVR_LINE_SYMBOLONLY, false}, {KVR_LINE_FLAT_DOT, true}, {KVR_LINE_3D, false},
                 {KVR_LINE_CABLE, true},       {KVR_LINE_3D_GRADIENT, false}};
    for (const auto& c : cases) {
        Choose(kStyle, c.style);
        EXPECT_EQ(surface.Enabled(kLineStyle), c.lineStyle) << c.style;
        EXPECT_EQ(surface.Enabled(kLabel111), c.lineStyle) << c.style;
    }
    Series().nStyle = KVR_LINE_SYMBOLONLY;
    Open();
    EXPECT_FALSE(surface.Enabled(kLineStyle));

    OpenNew(kKindXY);
    // An XY symbol style disables the line style but keeps the symbol list on.
    Choose(kStyle, KVR_XY_SYMBOL);
    EXPECT_FALSE(surface.Enabled(kLineStyle));
    EXPECT_TRUE(surface.Enabled(kSymbol));
    Choose(kStyle, KVR_XY_CABLE);
    EXPECT_TRUE(surface.Enabled(kLineStyle));
    EXPECT_EQ(Series().nStyle, KVR_XY_CABLE);
}

TEST_F(SeriesDialogTest, DistributionRadiosOnlySwitchTheGrid) {
    // Four ticks give a points-per-column grid of four rows, disabled while columns are equal.
    Region().labelAxis.nTickCount = 4;
    OpenNew(kKindLineArea);
    EXPECT_TRUE(surface.Checked(kEqually));
    EXPECT_FALSE(surface.Enabled(kColumnGrid));
    EXPECT_EQ(surface.GridValues(kColumnGrid).size(), 4u);

    ClickRadio(kUnequally, kEqually);
    EXPECT_TRUE(surface.Enabled(kColumnGrid));
    // The radio alone stores nothing and rebuilds nothing; the grid entry below stores it.
    EXPECT_EQ(Series().nUnequalColumns, 0);  // stored with the next apply
    EXPECT_EQ(Rebuilds(), 0);

    // Ending a grid entry stores unequal columns (2) and the nonzero counts in order: {3, 0, 2, 4}
    // becomes "3*2*4".
    EnterGrid(kColumnGrid, {3, 0, 2.0, 4});
    EXPECT_EQ(Series().nUnequalColumns, 2);
    EXPECT_EQ(Series().sPointsPerColumn.Value(), "3*2*4");
    EXPECT_EQ(Rebuilds(), 1);
    EnterGrid(kColumnGrid, {1, 1, 1, 5}, Notify::GridShiftTab);
    EXPECT_EQ(Series().sPointsPerColumn.Value(), "1*1*1*5");
    // Shift+Tab ends the entry and moves focus back to the equally radio.
    EXPECT_EQ(surface.focus, kEqually);

    Open();
    // Reopening shows the unequal choice and the stored counts in the grid.
    EXPECT_TRUE(surface.Checked(kUnequally));
    EXPECT_EQ(surface.GridValues(kColumnGrid), (std::vector<double>{1, 1, 1, 5}));
    ClickRadio(kEqually, kUnequally);
    EXPECT_FALSE(surface.Enabled(kColumnGrid));
    // Any later applying control stores the equal choice (1) and clears the list.
    Click(kSecondAxis);
    EXPECT_EQ(Series().nUnequalColumns, 1);
    EXPECT_EQ(Series().sPointsPerColumn.Value(), "");

    // High-low series keep the list while equally distributed.
    Series(2).sPointsPerColumn.Set("2*2");
    Series(2).nUnequalColumns = 2;
    OpenNew(kKindHighLow, 2);
    ClickRadio(kEqually, kUnequally);
    dialog->Close();
    EXPECT_EQ(Series(2).nUnequalColumns, 1);
    EXPECT_EQ(Series(2).sPointsPerColumn.Value(), "2*2");
}

// ---- data blocks ----------------------------------------------------------------------

TEST_F(SeriesDialogTest, DataBlockLoading) {
    Region().labelAxis.nTickCount = 5;
    OpenNew(kKindBar);
    // A new series takes its point count from the label axis ticks, with a zero-filled grid, the
    // locale separator and no line range (-1, -1).
    EXPECT_EQ(surface.Number(kFirstBlock.count), 5);
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), std::vector<double>(5, 0.0));
    EXPECT_EQ(surface.Text(kFirstBlock.separator), ",");
    EXPECT_EQ(surface.Number(kFirstBlock.first), -1);
    EXPECT_EQ(surface.Number(kFirstBlock.last), -1);
    // Manual entry: the file controls are off.
    for (int id : {kFirstBlock.countLabel, kFirstBlock.count, kFirstBlock.grid}) EXPECT_TRUE(surface.Enabled(id));
    for (int id : {kFirstBlock.fileLabel, kFirstBlock.fileName, kFirstBlock.browse, kFirstBlock.firstLabel,
                   kFirstBlock.lastLabel, kFirstBlock.first, kFirstBlock.last, kFirstBlock.fieldsLabel,
                   kFirstBlock.fields, kFirstBlock.separatorLabel, kFirstBlock.separator})
        EXPECT_FALSE(surface.Enabled(id)) << id;

    OpenNew(kKindGridless, 2);
    // A new gridless series opens with four points and one colour per point.
    EXPECT_EQ(surface.Number(kFirstBlock.count), 4);
    EXPECT_EQ(surface.SelectionColors(kColors).size(), 4u);

    SeriesRecord& s = Series(3);
    s.nDataSource = kSourceFile;
    s.nDataCount = 3;
    // Only the first nDataCount values fill the grid, and the spaces around the stored text are
    // ignored.
    s.sValues.Set(" 1.5*2*-3*9 ");
    // The file name and fields are shown trimmed; with no stored separator, the locale's ";" is
    // shown.
    s.sDataFile.Set("  C:\\data\\sales.csv");
    s.sDataFields.Set(" 2,3 ");
    s.sDataLines.Set("2,10");
    localeUi.listSeparator = ";";
    OpenNew(kKindLineArea, 3);
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{1.5, 2, -3}));
    EXPECT_EQ(surface.Text(kFirstBlock.fileName), "C:\\data\\sales.csv");
    EXPECT_EQ(surface.Text(kFirstBlock.fields), "2,3");
    EXPECT_EQ(surface.Number(kFirstBlock.first), 2);
    EXPECT_EQ(surface.Number(kFirstBlock.last), 10);
    EXPECT_EQ(surface.Text(kFirstBlock.separator), ";");
    EXPECT_TRUE(surface.Checked(kFirstBlock.file));
    // The file form disables the count and the grid and enables the file controls.
    for (int id : {kFirstBlock.countLabel, kFirstBlock.count, kFirstBlock.grid}) EXPECT_FALSE(surface.Enabled(id));
    EXPECT_TRUE(surface.Enabled(kFirstBlock.browse));
    EXPECT_TRUE(surface.Enabled(kFirstBlock.separator));

    // A stored separator wins over the locale's; a count of 2 shows only the first two values.
    s.sDataSeparator.Set("|");
    s.nDataCount = 2;
    Open(3);
    EXPECT_EQ(surface.Text(kFirstBlock.separator), "|");
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{1.5, 2}));

    const struct {
        const char* stored;
        int first, last;
    } ranges[] = {{"2,10", 2, 10}, {"", -1, -1}, {"5", 5, -1}, {",7", -1, 7}, {" 3 , 4 ", 3, 4}};
    for (const auto& r : ranges) {
        const LineRange got = ParseLineRange(r.stored);
        EXPECT_EQ(got.first, r.first) << r.stored;
        EXPECT_EQ(got.last, r.last) << r.stored;
    }
}

TEST_F(SeriesDialogTest, StoredValueTexts) {
    const struct {
        std::vector<double> values;
        const char* first;   // the only or X list
        const char* second;  // the Y list of an XY series
    } cases[] = {
        {{1.5, 2, 3}, "1.5*2*3", "1.5*2*3"},
        {{0.5, -0.25}, ".5*-.25", ".5*-.25"},
        {{0, 0, 0}, "", "0*0*0"},
        {{0, -1, 1}, "0*-1*1", "0*-1*1"},
        {{1.5e-16, 123456789012.5}, "1.5E-16*123456789012.5", "1.5E-16*123456789012.5"},
    };
    for (const auto& c : cases) {
        ClearSeries(doc, 1, 1);
        Series().nDataCount = Series().nDataCount2 = static_cast<int32_t>(c.values.size());
        OpenNew(kKindXY);
        EnterGrid(kFirstBlock.grid, c.values);
        EnterGrid(kSecondBlock.grid, c.values);
        // The X grid fills sValues and the Y grid sValues2; the two grid entries give two
        // rebuilds.
        EXPECT_EQ(Series().sValues.Value(), c.first);
        EXPECT_EQ(Series().sValues2.Value(), c.second);
        EXPECT_EQ(Series().nDataSource, kSourceManual);
        EXPECT_EQ(Series().nDataCount2, static_cast<int32_t>(c.values.size()));
        EXPECT_EQ(Rebuilds(), 2);
    }
    // A list longer than the field ends with the last value that fits whole.
    std::vector<double> many(3000, 1234.5);
    // 3000 values would far exceed 10000 characters, so the text is cut after the last value that
    // fits whole, never mid-number.
    const std::string text = ValuesText(many, 10000);
    EXPECT_LE(text.size(), 10000u);
    EXPECT_EQ(text.substr(text.size() - 7), "*1234.5");
    // Colour values are joined as plain signed numbers.
    EXPECT_EQ(ColorsText(std::vector<int32_t>{-16776961, 0, -2}, 500), "-16776961*0*-2");
}

TEST_F(SeriesDialogTest, FileFormEmptiesTheValuesAndBackKeepsTheGrid) {
    Series().nDataCount = 3;
    Series().sValues.Set("1*2*3");
    OpenNew(kKindBar);
    // Switching to the file form empties the values, writes the default range "-1,-1" and
    // separator ",", and rebuilds once.
    ClickRadio(kFirstBlock.file, kFirstBlock.manual);
    EXPECT_EQ(Series().nDataSource, kSourceFile);
    EXPECT_EQ(Series().sValues.Value(), "");
    EXPECT_EQ(Series().sDataLines.Value(), "-1,-1");
    EXPECT_EQ(Series().sDataSeparator.Value(), ",");
    EXPECT_FALSE(surface.Enabled(kFirstBlock.grid));
    EXPECT_TRUE(surface.Enabled(kFirstBlock.fileName));
    EXPECT_EQ(Rebuilds(), 1);

    TypeNumber(kFirstBlock.first, 2);
    TypeNumber(kFirstBlock.last, 10);
    TypeText(kFirstBlock.fields, "1,3");
    EXPECT_EQ(Series().sDataLines.Value(), "2,10");
    EXPECT_EQ(Series().sDataFields.Value(), "1,3");
    // The first line, the last line and the fields are three applying edits, so three rebuilds.
    EXPECT_EQ(Rebuilds(), 3);

    ClickRadio(kFirstBlock.manual, kFirstBlock.file);
    // The grid kept its values while disabled, so switching back restores them and writes them to
    // sValues again.
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Series().nDataSource, kSourceManual);
    EXPECT_EQ(Series().sValues.Value(), "1*2*3");
    EXPECT_EQ(Series().sDataLines.Value(), "2,10");  // the file settings stay for later
}

TEST_F(SeriesDialogTest, CountChangeRebuildsTheGridKeepingValuesUntilTheEntryEnds) {
    Series().nDataCount = 3;
    Series().sValues.Set("4*5*6");
    OpenNew(kKindBar);
    TypeNumber(kFirstBlock.count, 5);
    // A new count resizes the grid at once, keeping the leading values and padding with zeros, and
    // moves focus to the grid; the record waits until the grid entry ends.
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{4, 5, 6, 0, 0}));
    EXPECT_EQ(surface.focus, kFirstBlock.grid);
    EXPECT_EQ(Series().nDataCount, 3);  // not yet
    EXPECT_EQ(Rebuilds(), 0);
    EnterGrid(kFirstBlock.grid, {4, 5, 6, 7, 8});
    EXPECT_EQ(Series().nDataCount, 5);
    EXPECT_EQ(Series().sValues.Value(), "4*5*6*7*8");
    EXPECT_EQ(Rebuilds(), 1);

    TypeNumber(kFirstBlock.count, 2);
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{4, 5}));
    // No count makes more cells than a value list can hold.
    TypeNumber(kFirstBlock.count, 1e9);
    EXPECT_EQ(surface.Number(kFirstBlock.count), kMaxDataPoints);
    EXPECT_EQ(surface.GridValues(kFirstBlock.grid).size(), static_cast<std::size_t>(kMaxDataPoints));
    TypeNumber(kFirstBlock.count, -3);
    EXPECT_EQ(surface.Number(kFirstBlock.count), 0);
    EXPECT_TRUE(surface.GridValues(kFirstBlock.grid).empty());
    // Close applies the empty grid: count 0 and an empty value list.
    dialog->Close();
    EXPECT_EQ(Series().nDataCount, 0);
    EXPECT_EQ(Series().sValues.Value(), "");
}

TEST_F(SeriesDialogTest, PieColoursFollowThePointCount) {
    // Two named colours built from unsigned constants, then a value outside the table.
    const int32_t red = static_cast<int32_t>(0xFFFF0000u), blue = static_cast<int32_t>(0xFF0000FFu);
    Series().nDataCount = 3;
    Series().sColors.Set(NumberText(red) + "*" + NumberText(blue) + "*12345");
    OpenNew(kKindGridless);
    // A value that is no named colour shows as the list's first entry.
    EXPECT_EQ(surface.SelectionColors(kColors), (std::vector<int32_t>{red, blue, ColorTable()[0].value}));

    // The colour list follows the point count: new points get 0, and fewer points drop the
    // trailing colours.
    TypeNumber(kFirstBlock.count, 5);
    EXPECT_EQ(surface.SelectionColors(kColors), (std::vector<int32_t>{red, blue, ColorTable()[0].value, 0, 0}));
    TypeNumber(kFirstBlock.count, 2);
    EXPECT_EQ(surface.SelectionColors(kColors), (std::vector<int32_t>{red, blue}));

    surface.SetSelectionColors(kColors, std::vector<int32_t>{blue, red});
    // Reordering the colours stores them together with the current count, and rebuilds once.
    dialog->OnCommand(kColors, Notify::Changed);
    EXPECT_EQ(Series().sColors.Value(), NumberText(blue) + "*" + NumberText(red));
    EXPECT_EQ(Series().nDataCount, 2);
    EXPECT_EQ(Rebuilds(), 1);
}

// ---- the clipboard keys in the grids ----------------------------------------------------

TEST_F(SeriesDialogTest, APastedSpreadsheetBlockGrowsTheGridAndUndoTakesItBack) {
    Series().nDataCount = 3;
    Series().sValues.Set("4*5*6");
    OpenNew(kKindBar);
    // Both number locales are tried, with the same table in English and German decimal form; in
    // each, the header row and the text column are skipped and the last of the two number columns
    // is left out.
    for (const auto& [locale, block] :
         {std::pair{EnglishNumberLocale(), "Month\tSales\tCosts\r\nJan\t1.5\t9\r\nFeb\t2\t9\r\nMar\t3.25\t9\r\n"
                                           "Apr\t4\t9\r\n"},
          std::pair{GermanNumberLocale(), "Monat\tUmsatz\tKosten\r\nJan\t1,5\t9\r\nFeb\t2\t9\r\nMar\t3,25\t9\r\n"
                                          "Apr\t4\t9\r\n"}}) {
        localeUi.numbers = locale;
        localeUi.clipboard = block;
        boxes.shown.clear();
        // The paste starts at row 1 and the grid grows from three rows to four, with the count
        // updated and stored.
        surface.FocusGridRow(kFirstBlock.grid, 1);
        dialog->OnCommand(kFirstBlock.grid, Notify::GridPaste);
        EXPECT_EQ(surface.Number(kFirstBlock.count), 4);
        EXPECT_EQ(Series().nDataCount, 4);
        EXPECT_EQ(Series().sValues.Value(), "1.5*2*3.25*4");
        EXPECT_EQ(Rebuilds(), 1);
        // A paste that skipped or left out anything reports it in one message.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  "4 rows pasted. Skipped the header row and the text column. Left out the last column.");
        EXPECT_EQ(surface.focus, kFirstBlock.grid);

        // One step back to the values before, and no further.
        dialog->OnCommand(kFirstBlock.grid, Notify::GridUndo);
        EXPECT_EQ(surface.GridValues(kFirstBlock.grid), (std::vector<double>{4, 5, 6}));
        EXPECT_EQ(Series().nDataCount, 3);
        EXPECT_EQ(Series().sValues.Value(), "4*5*6");
        EXPECT_EQ(Rebuilds(), 1);
        localeUi.asked.clear();
        dialog->OnCommand(kFirstBlock.grid, Notify::GridUndo);
        EXPECT_EQ(localeUi.asked, std::vector<std::string>{"beep"});
        localeUi.asked.clear();
        EXPECT_EQ(Rebuilds(), 0);
    }
}

TEST_F(SeriesDialogTest, APasteStartsAtTheFocusedRowAndAPlainColumnSaysNothing) {
    Series().nDataCount = 5;
    Series().sValues.Set("1*2*3*4*5");
    OpenNew(kKindLineArea);
    localeUi.clipboard = "7\r\n8\r\n9\r\n10\r\n";
    // Pasting from row 3 keeps rows 1 and 2 and writes 7..10 into rows 3..6, so five values become
    // six; a plain single column raises no message.
    surface.FocusGridRow(kFirstBlock.grid, 3);
    dialog->OnCommand(kFirstBlock.grid, Notify::GridPaste);
    EXPECT_EQ(Series().sValues.Value(), "1*2*7*8*9*10");
    EXPECT_TRUE(boxes.shown.empty());

    // After another edit of the grid the paste is no longer taken back.
    EnterGrid(kFirstBlock.grid, {1, 2, 7, 8, 9, 11});
    // A grid edit after the paste drops the undo step, so this undo leaves the values alone.
    dialog->OnCommand(kFirstBlock.grid, Notify::GridUndo);
    EXPECT_EQ(Series().sValues.Value(), "1*2*7*8*9*11");

    // Nothing to paste: said so, nothing changes.
    localeUi.clipboard = "Hello";
    sink.lines.clear();
    dialog->OnCommand(kFirstBlock.grid, Notify::GridPaste);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kNothingToPaste);
    EXPECT_EQ(Series().sValues.Value(), "1*2*7*8*9*11");
    EXPECT_EQ(Rebuilds(), 0);
}

TEST_F(SeriesDialogTest, XYSeriesTakeTwoColumnsIntoXAndY) {
    Series().nDataCount = Series().nDataCount2 = 2;
    OpenNew(kKindXY);
    localeUi.clipboard = "x\ty\r\n1\t10\r\n2\t20\r\n3\t30\r\n";
    // From either grid: X from the first column, Y from the second.
    for (const int grid : {kFirstBlock.grid, kSecondBlock.grid}) {
        surface.FocusGridRow(grid, 1);
        dialog->OnCommand(grid, Notify::GridPaste);
        EXPECT_EQ(Series().sValues.Value(), "1*2*3");
        EXPECT_EQ(Series().sValues2.Value(), "10*20*30");
        EXPECT_EQ(surface.Number(kSecondBlock.count), 3);
    }
    // One column goes where the focus is.
    localeUi.clipboard = "5\n6";
    surface.FocusGridRow(kSecondBlock.grid, 1);
    dialog->OnCommand(kSecondBlock.grid, Notify::GridPaste);
    EXPECT_EQ(Series().sValues.Value(), "1*2*3");
    EXPECT_EQ(Series().sValues2.Value(), "5*6*30");
    // With Y read from a file, two columns give X only.
    ClickRadio(kSecondBlock.file, kSecondBlock.manual);
    boxes.shown.clear();
    localeUi.clipboard = "7\t70\n8\t80";
    surface.FocusGridRow(kFirstBlock.grid, 1);
    dialog->OnCommand(kFirstBlock.grid, Notify::GridPaste);
    EXPECT_EQ(Series().sValues.Value(), "7*8*3");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "2 rows pasted. Left out the last column.");
}

TEST_F(SeriesDialogTest, ThePointsPerColumnGridKeepsItsRowsWhenPastedInto) {
    Region().labelAxis.nTickCount = 4;
    OpenNew(kKindHighLow);
    ClickRadio(kUnequally, kEqually);
    localeUi.clipboard = "1\n2\n3\n4\n5\n6\n";
    surface.FocusGridRow(kColumnGrid, 1);
    // This grid keeps its four rows: the first four values are taken and the two extra rows are
    // reported; undo brings back the zeros and an empty list.
    dialog->OnCommand(kColumnGrid, Notify::GridPaste);
    EXPECT_EQ(surface.GridValues(kColumnGrid), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Series().sPointsPerColumn.Value(), "1*2*3*4");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "4 rows pasted. Left out 2 rows beyond the grid's end.");
    dialog->OnCommand(kColumnGrid, Notify::GridUndo);
    EXPECT_EQ(surface.GridValues(kColumnGrid), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Series().sPointsPerColumn.Value(), "");
}

TEST_F(SeriesDialogTest, CopyPutsTheValuesAsOneColumnAndPieColoursFollowAPaste) {
    Series().nDataCount = 3;
    Series().sValues.Set("1.25*2*1234567.5");
    OpenNew(kKindGridless);
    // Copy writes one value per CRLF-ended line in the stored number form, and rebuilds nothing.
    dialog->OnCommand(kFirstBlock.grid, Notify::GridCopy);
    EXPECT_EQ(localeUi.clipboard, "1.25\r\n2\r\n1234567.5\r\n");
    EXPECT_EQ(Rebuilds(), 0);

    localeUi.clipboard = "1\n2\n3\n4\n5";
    // A paste that grows the point count grows the pie colour list with it.
    dialog->OnCommand(kFirstBlock.grid, Notify::GridPaste);
    EXPECT_EQ(surface.SelectionColors(kColors).size(), 5u);
    EXPECT_EQ(Series().nDataCount, 5);
}

TEST_F(SeriesDialogTest, ChangedFileNameIsCheckedAndApplied) {
    TempDir dir;
    const std::string empty = dir.Write("empty.csv", "");
    const std::string full = dir.Write("full.csv", "1,2\r\n3,4\r\n");
    Series().nDataSource = kSourceFile;
    OpenNew(kKindVolumeBar);

    // An empty file raises an error box, yet its name is still applied and the preview rebuilt.
    TypeText(kFirstBlock.fileName, empty);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File " + empty + " seems to be empty");
    EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner ");
    EXPECT_EQ(boxes.shown[0].style, kMbIconError);
    // The message does not stop the apply.
    EXPECT_EQ(Series().sDataFile.Value(), empty);
    EXPECT_EQ(Rebuilds(), 1);

    // The same name again triggers neither a check nor a rebuild.
    TypeText(kFirstBlock.fileName, empty);  // unchanged: nothing happens
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Rebuilds(), 0);

    // A changed separator rechecks the file, which is still empty, so a second message appears.
    TypeText(kFirstBlock.separator, ";");  // a changed separator checks the file too
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Series().sDataSeparator.Value(), ";");

    // A file with content passes the check silently and is applied.
    TypeText(kFirstBlock.fileName, full);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Series().sDataFile.Value(), full);
    EXPECT_EQ(Rebuilds(), 2);
}

TEST_F(SeriesDialogTest, BrowseButtonChoosesTheDataFile) {
    TempDir dir;
    const std::string empty = dir.Write("none.csv", "");
    const std::string data = dir.Write("xy.csv", "1;2\n");
    FakeFileDialogs dialogs;
    ScopedFileDialogs scope(dialogs);
    Series().nDataSource = kSourceFile;
    Series().nDataSource2 = kSourceFile;
    OpenNew(kKindXY);

    // The second block's browse button stores its answer in the second file name only, shown in
    // that block's field, and rebuilds once.
    dialogs.answers = {data};
    dialog->OnCommand(kSecondBlock.browse, Notify::Clicked);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const FileDialogSetup& setup = dialogs.asked[0].setup;
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(setup.title, "Open Data File");
    EXPECT_EQ(setup.filters, (std::vector<std::pair<std::string, std::string>>{{"CSV Files (*.csv)", "*.csv"},
                                                                                {"All Files (*.*)", "*.*"}}));
    EXPECT_EQ(setup.defaultExtension, "csv");
    EXPECT_EQ(setup.initialName, "");
    EXPECT_EQ(setup.flags, 6144u);
    EXPECT_EQ(surface.Text(kSecondBlock.fileName), data);
    EXPECT_EQ(Series().sDataFile2.Value(), data);
    EXPECT_EQ(Series().sDataFile.Value(), "");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Rebuilds(), 1);

    // An empty file is reported and chosen all the same; cancelling changes nothing.
    dialogs.answers = {empty};
    dialog->OnCommand(kFirstBlock.browse, Notify::Clicked);
    EXPECT_EQ(Series().sDataFile.Value(), empty);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Rebuilds(), 1);
    dialog->OnCommand(kFirstBlock.browse, Notify::Clicked);
    EXPECT_EQ(Series().sDataFile.Value(), empty);
    EXPECT_EQ(Rebuilds(), 0);
}

// ---- colours and closing --------------------------------------------------------------

TEST_F(SeriesDialogTest, PickedColoursAreAppliedByTheDialog) {
    const int32_t first = ColorTable()[40].value, last = ColorTable()[41].value;
    // While the picker is open, two colours are reported; each applies and rebuilds, and the last
    // one stays selected and stored.
    localeUi.whilePicking = [&](int list, int32_t) {
        dialog->OnColorChosen(list, first);
        dialog->OnColorChosen(list, last);
    };
    OpenNew(kKindLineArea);
    dialog->OnCommand(kColorButton, Notify::Clicked);
    EXPECT_EQ(localeUi.asked, std::vector<std::string>{"picker 12025 from 0"});
    EXPECT_EQ(surface.SelectedValue(kColor), last);
    EXPECT_EQ(Series().nColor, last);
    EXPECT_EQ(Rebuilds(), 2);
}

TEST_F(SeriesDialogTest, CloseAppliesRebuildsAndCloses) {
    OpenNew(kKindHighLow);
    // The selection changed with no notification, so only Close's read of the controls can store
    // it.
    surface.SelectValue(kStyle, KVR_CANDLESTICK);  // chosen, not yet reported
    // The close button only asks the UI to close; the Close call then applies, rebuilds once and
    // makes region 1, series 1 current.
    dialog->OnCommand(kClose, Notify::Clicked);
    EXPECT_EQ(localeUi.asked, std::vector<std::string>{"close"});
    dialog->Close();
    EXPECT_EQ(Series().nStyle, KVR_CANDLESTICK);
    EXPECT_EQ(Series().nType, KVR_HIGHLOW);
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_EQ(doc.nCurRegion, 1);
    EXPECT_EQ(doc.nCurSeries, 1);
}

TEST_F(SeriesDialogTest, UnknownKindOpensNothingAndStoresNothing) {
    // A kind with no dialog layout: no controls are created, and Apply leaves the style as it was.
    Series().nSeriesKind = 5;
    Series().nStyle = 77;
    Open();
    dialog->Apply();
    EXPECT_TRUE(surface.controls.empty());
    EXPECT_EQ(Series().nStyle, 77);
}

}  // namespace

// Every series of the example charts we ship, opened and closed without a change: the
// chart stays as it was, so the dialog does not mark it changed.
TEST_F(SeriesDialogTest, OpeningTheExampleChartsSeriesChangesNothing) {
    int opened = 0;
    // Each example chart is loaded into doc, with its saved data string as before; every used
    // series of every used region is opened and applied in turn.
    ForEachExampleChart(doc, [&](const std::string& name, const std::string& before) {
        for (int n = 1; n <= kRegionCount; ++n) {
            for (int j = 1; j <= kSeriesPerRegion && doc.Region(n).nUsed; ++j) {
                if (!doc.Region(n).Series(j).nUsed) continue;
                dialog.reset();
                surface = MemorySurface{};
                dialog = std::make_unique<SeriesDialog>(ctx, localeUi, surface, n, j);
                dialog->Open();
                dialog->Apply();
                ++opened;
                // The saved string must not change after any open and apply, or opening alone
                // would mark the chart changed.
                EXPECT_EQ(WriteDataString(doc, ""), before) << name << ", region " << n << ", series " << j;
            }
        }
    });
    // Guards against the callback finding no charts, which would pass without testing anything.
    EXPECT_GT(opened, 5);
}
