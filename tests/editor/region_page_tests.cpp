// The "Region n" tabs without windows: refresh and apply over generated regions of every
// type, the arrangement per type, and the rules that couple controls.
#include <algorithm>
#include <random>

#include "datastring.h"
#include "editor.h"
#include "editor_fixture.h"
#include "named_colors.h"
#include "platform.h"
#include "region_page.h"

using namespace kvr;
using namespace kvr::region_ids;

namespace {

int32_t NamedColor(std::string_view name) {
    for (const auto& c : ColorTable())
        if (c.name == name) return c.value;
    ADD_FAILURE() << "no colour " << name;
    return 0;
}

class RegionPageTest : public EditorTest {
protected:
    RegionPage page{ctx, ui, surface};

    void SetUp() override {
        page.Create();
        for (int n = 2; n <= kRegionCount; ++n) doc.Region(n).nUsed = 1;
        Enter(1);
    }

    // What the shell does when a region tab is entered; the preview calls are dropped.
    void Enter(int region) {
        pages.activeTab = region;
        page.Refresh(region);
        page.Arrange(region);
        sink.lines.clear();
    }
    void Leave() { page.Apply(pages.activeTab); }

    void TypeNumber(int id, double value) {
        page.OnCommand(id, Notify::FocusIn);
        surface.SetNumber(id, value);
        page.OnCommand(id, Notify::FocusOut);
    }
    void TypeText(int id, const std::string& text) {
        page.OnCommand(id, Notify::FocusIn);
        surface.SetText(id, text);
        page.OnCommand(id, Notify::FocusOut);
    }
    void Choose(int id, int32_t value) {
        surface.SelectValue(id, value);
        page.OnCommand(id, Notify::SelChange);
    }
    void Click(int id, bool checked) {
        surface.SetChecked(id, checked);
        page.OnCommand(id, Notify::Clicked);
    }
    std::vector<std::string> Items(int id) { return surface.At(id).itemTexts; }
    std::vector<int32_t> Values(int id) { return surface.At(id).itemValues; }
};

// ---- generated regions -------------------------------------------------------------

class Rng {
public:
    explicit Rng(unsigned seed) : rng_(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Coin() { return Int(0, 1) == 1; }
    template <class T>
    T Of(std::initializer_list<T> values) {
        return values.begin()[Int(0, static_cast<int>(values.size()) - 1)];
    }
    int32_t Value(std::span<const ListItem> items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))].value;
    }
    int32_t Color() { return ColorTable()[static_cast<std::size_t>(Int(0, kColorTableSize - 1))].value; }
    double Real() { return Int(-4000, 4000) / 8.0; }
    std::string Text(int most) {
        std::string s(static_cast<std::size_t>(Int(0, most)), ' ');
        for (char& c : s) c = static_cast<char>(Int(0x21, 0x7e));
        return s;
    }
    std::string Lines(int most) {
        std::string s;
        for (int k = Int(0, most); k > 0; --k) s += Text(12) + (k > 1 ? "\r\n" : "");
        return s;
    }

private:
    std::mt19937 rng_;
};

constexpr ListItem kLineStyleValues[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 6}};

// A region as the page can show it: every list value among the list's items for the
// region's type. The page derives the second data axis's side, the count of series in
// use and the X/Y axis on show (always the first X axis after entering); those follow.
void Randomize(RegionRecord& r, int32_t kind, Rng& g) {
    r.nAxisKind = kind;
    r.nShowBorder = g.Coin();
    r.nLeft = g.Int(-20, 200);
    r.nReserved36 = g.Int(0, 9);
    r.caption.nBackColor = g.Color(), r.caption.nTextColor = g.Color();
    r.caption.nFontSize = g.Int(1, 72), r.caption.nIsBold = g.Coin();
    r.caption.sText.Set(g.Text(99));
    r.sFooter.Set(g.Text(199));
    r.grid.nGridBackColor = g.Color();
    r.grid.nBicolor = g.Int(0, 3), r.grid.nAsGradient = g.Coin();
    r.grid.nLeft = g.Int(-50, 50), r.grid.nTop = g.Int(0, 50), r.grid.nWidth = g.Int(-50, 500);
    r.grid.nHeight = g.Int(0, 500);

    DataAxisGroup& d = r.dataAxis;
    d.nAlignment = g.Int(1, 4);
    const bool upright = d.nAlignment <= 2;
    d.nTextColor = g.Color(), d.nLineColor = g.Color(), d.nLineStyle = g.Value(kLineStyleValues);
    d.nFontsize = g.Int(4, 30), d.nTickCount = g.Int(0, 30), d.nDecimalDigits = g.Int(0, 6);
    d.nMinValue = g.Real(), d.nMaxValue = g.Real();
    d.sUnit.Set(g.Text(14)), d.sText.Set(g.Text(99)), d.sLabels.Set(g.Lines(8));
    d.nLabelAlignment = upright ? g.Of({0, 1, 2}) : g.Of({0, 3, 4});
    r.nDataAxis2On = g.Coin();
    r.dataAxis2.nDecimalDigits = g.Int(0, 5);
    r.dataAxis2.nMinValue = g.Real(), r.dataAxis2.nMaxValue = g.Real();
    r.dataAxis2.sUnit.Set(g.Text(14)), r.dataAxis2.sText.Set(g.Text(99));
    r.dataAxis2.nAlignment = r.nDataAxis2On ? std::array{0, 2, 1, 4, 3}[static_cast<std::size_t>(d.nAlignment)] : 0;

    LabelAxisGroup& l = r.labelAxis;
    l.nAlignment = upright ? g.Of({7, 8}) : g.Of({5, 6});
    l.nTextColor = g.Color(), l.nLineColor = g.Color(), l.nLineStyle = g.Value(kLineStyleValues);
    l.nFontsize = g.Int(4, 30), l.nTickCount = g.Int(0, 30);
    l.sLabels.Set(g.Lines(20)), l.sText.Set(g.Text(99));
    l.nTextAlignment = upright ? g.Int(0, 4) : g.Int(0, 2);
    l.nCount = g.Of({1, 2});

    LegendGroup& e = r.legend;
    e.nLegendAlign = g.Value(LegendPositions(kind));
    e.nLegendBackColor = g.Color(), e.nLegendTextColor = g.Color();
    e.nLegendStyle = g.Int(1, 5), e.nLegendFontSize = g.Int(4, 30), e.nLegendIsBold = g.Coin();
    e.sLegendText.Set(g.Lines(6));

    const int used = g.Int(0, kSeriesPerRegion);
    for (int j = 1; j <= kSeriesPerRegion; ++j) {
        SeriesRecord& s = r.Series(j);
        s.nUsed = j <= used;
        s.nSeriesKind = g.Value(SeriesTypes(kind));
        s.nType = g.Int(1, 70), s.nIsHorizontal = g.Coin();
        s.nDataSource = kSourceManual;
        s.sValues.Set(std::to_string(g.Int(1, 9)) + "*" + std::to_string(g.Int(1, 9)));
    }
    r.nSeriesCount = used;

    const std::array sides = {std::initializer_list<int32_t>{12, 11}, std::initializer_list<int32_t>{9, 10},
                              std::initializer_list<int32_t>{0, 12, 11}, std::initializer_list<int32_t>{0, 9, 10}};
    for (int a = 1; a <= 4; ++a) {
        XYAxisGroup& x = XYAxis(r, a);
        x.nAlignment = g.Of(sides[static_cast<std::size_t>(a - 1)]);
        x.nTextColor = g.Color(), x.nLineColor = g.Color(), x.nLineStyle = g.Value(kLineStyleValues);
        x.nFontsize = g.Int(4, 30), x.nTickCount = g.Int(0, 30), x.nDecimalDigits = g.Int(0, 6);
        x.nMinValue = g.Real(), x.nMaxValue = g.Real();
        x.sUnit.Set(g.Text(14)), x.sText.Set(g.Text(99)), x.sLabels.Set(g.Lines(8));
        x.nLabelAlignment = a % 2 == 1 ? g.Of({0, 3, 4}) : g.Of({0, 1, 2});
    }
    r.nReserved113 = kFirstXAxis;
}

TEST_F(RegionPageTest, RefreshThenApplyLeavesEveryRegionUnchanged) {
    Rng g(15);
    for (int round = 0; round < 300; ++round) {
        auto before = NewChart();
        for (int n = 1; n <= kRegionCount; ++n) {
            before->Region(n).nUsed = 1;
            Randomize(before->Region(n), g.Int(0, 2), g);
        }
        doc = *before;
        // Whatever the page showed before, regions of all three types in turn.
        const int region = g.Int(1, kRegionCount);
        Enter(region);
        Leave();
        ASSERT_EQ(std::memcmp(&doc.Region(region), &before->Region(region), sizeof(RegionRecord)), 0)
            << "round " << round << ", region " << region << ", type " << before->Region(region).nAxisKind;
        ASSERT_EQ(WriteDataString(doc, ""), WriteDataString(*before, "")) << "round " << round;
    }
}

TEST_F(RegionPageTest, FieldsTheControlsDoNotHoldAreDerived) {
    RegionRecord& r = doc.Region(2);
    r.nAxisKind = kAxisXY;
    r.nReserved113 = kSecondYAxis;
    r.dataAxis.nAlignment = KVR_DATAAXISTOP;
    r.nDataAxis2On = 1;
    r.dataAxis2.nAlignment = KVR_DATAAXISLEFT;
    r.nSeriesCount = 7;
    r.Series(1).nUsed = r.Series(2).nUsed = 1;
    Enter(2);
    EXPECT_EQ(surface.SelectedValue(kXYSelector), kFirstXAxis);
    Leave();
    EXPECT_EQ(r.nReserved113, kFirstXAxis);
    EXPECT_EQ(r.dataAxis2.nAlignment, KVR_DATAAXISBOTTOM);
    EXPECT_EQ(r.nSeriesCount, 2);
    Click(kData2On, false);
    EXPECT_EQ(r.dataAxis2.nAlignment, 0);
}

// ---- arrangement -------------------------------------------------------------------

int FrameOf(RegionBlock block) {
    switch (block) {
    case kBlockCaption: return kCaptionFrame;
    case kBlockGrid: return kGridFrame;
    case kBlockDataAxis: return kDataFrame;
    case kBlockLabelAxis: return kLabelFrame;
    case kBlockLegend: return kLegendFrame;
    case kBlockXY: return kXYFrame;
    default: return SeriesFrame(1);
    }
}

TEST_F(RegionPageTest, ArrangementPerRegionType) {
    struct Case {
        int32_t kind;
        std::vector<RegionBlock> blocks;  // on show, top to bottom, before the slots
        std::vector<RegionBlock> hidden;
        std::vector<std::string> seriesTypes;
        int slots;
    };
    const std::vector<Case> cases = {
        {kAxisNonGrid, {kBlockCaption, kBlockLegend}, {kBlockGrid, kBlockDataAxis, kBlockLabelAxis, kBlockXY},
         {"Pie, Donut, Pyramide"}, 1},
        {kAxisGridBased, {kBlockCaption, kBlockGrid, kBlockDataAxis, kBlockLabelAxis, kBlockLegend}, {kBlockXY},
         {"Bar", "Line or Area", "HighLow", "Volume Bar"}, 9},
        {kAxisXY, {kBlockCaption, kBlockGrid, kBlockXY, kBlockLegend}, {kBlockDataAxis, kBlockLabelAxis},
         {"XY Scatter chart"}, 9},
        {kAxisNonGrid, {kBlockCaption, kBlockLegend}, {kBlockGrid, kBlockDataAxis, kBlockLabelAxis, kBlockXY},
         {"Pie, Donut, Pyramide"}, 1},
    };
    const PageTable& table = RegionPageTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.Region(3).nAxisKind = c.kind;
        Enter(3);
        // The blocks follow one another; the legend right below the last of them, then
        // the slots 50 units apart.
        int y = surface.At(kCaptionFrame).y;
        for (RegionBlock b : c.blocks) {
            EXPECT_TRUE(surface.Visible(FrameOf(b))) << b;
            EXPECT_EQ(surface.At(FrameOf(b)).y, y) << b;
            y += RegionBlockHeight(b);
        }
        for (RegionBlock b : c.hidden) EXPECT_FALSE(surface.Visible(FrameOf(b))) << b;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            EXPECT_EQ(surface.Visible(SeriesFrame(j)), j <= c.slots) << j;
            EXPECT_EQ(surface.Visible(SeriesType(j)), j <= c.slots) << j;
            EXPECT_EQ(surface.At(SeriesFrame(j)).y, y + (j - 1) * kSeriesSlotPitch) << j;
        }
        // Every control goes with its frame and keeps its place in it.
        for (const PageRow& row : table.Rows()) {
            const int frame = row.block == kBlockSeries   ? SeriesFrame(row.instance)
                              : row.block >= kBlockXAxis1 ? kXYFrame
                                                          : FrameOf(static_cast<RegionBlock>(row.block));
            const RowDef& frameDef = *table.Find(frame)->def;
            EXPECT_EQ(surface.At(row.id).y - surface.At(frame).y, row.def->y - frameDef.y) << row.id;
            EXPECT_EQ(surface.At(row.id).x, row.def->x) << row.id;
            if (row.block < kBlockXAxis1) {
                EXPECT_EQ(surface.Visible(row.id), surface.Visible(frame)) << row.id;
            }
        }
        EXPECT_EQ(Items(SeriesType(1)), c.seriesTypes);
        EXPECT_EQ(pages.nPageContentHeight[3], surface.UnitsToPixelsY(ArrangeRegionBlocks(c.kind).contentHeight));
        EXPECT_EQ(surface.Enabled(kBicolor), c.kind == kAxisGridBased);
        EXPECT_EQ(surface.Enabled(kBicolorLabel), c.kind == kAxisGridBased);
    }
}

TEST_F(RegionPageTest, ContentHeightsAddUpTheVisibleBlocks) {
    const int caption = RegionBlockHeight(kBlockCaption), grid = RegionBlockHeight(kBlockGrid);
    const int data = RegionBlockHeight(kBlockDataAxis), label = RegionBlockHeight(kBlockLabelAxis);
    const int legend = RegionBlockHeight(kBlockLegend);
    // A non-grid region's one slot counts too: it must be reachable by scrolling.
    EXPECT_EQ(ArrangeRegionBlocks(kAxisNonGrid).contentHeight, caption + legend + kSeriesSlotPitch + 5);
    EXPECT_EQ(ArrangeRegionBlocks(kAxisGridBased).contentHeight, caption + grid + data + label + legend + 450 + 5);
    EXPECT_EQ(ArrangeRegionBlocks(kAxisXY).contentHeight, caption + grid + 250 + legend + 450 + 5);
    // Every control lies inside its block.
    const PageTable& table = RegionPageTable();
    for (const PageRow& row : table.Rows()) {
        if (row.block == kBlockSeries) continue;
        const int height = RegionBlockHeight(static_cast<RegionBlock>(row.block));
        const int bottom = row.def->y + (row.def->kind == RowKind::List || row.def->kind == RowKind::ColorList ? 12 : row.def->cy);
        EXPECT_LE(bottom, height - 4) << row.id;
        EXPECT_LE(row.def->x + row.def->cx, 190) << row.id;
    }
}

// ---- legend ------------------------------------------------------------------------

std::vector<std::string> SplitAtStars(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t star; (star = text.find('*', start)) != std::string::npos; start = star + 1)
        out.push_back(text.substr(start, star - start));
    out.push_back(text.substr(start));
    return out;
}

TEST_F(RegionPageTest, LegendPositionsPerRegionType) {
    std::vector<std::string> grid = SplitAtStars(
        std::string("No legend*Top*Upper left*Left*Lower left*Bottom*Lower right*Right*Upper right*Custom top*Custom "
                    "Upper left*") +
        "Custom Left*Custom lower Left*Custom bottom*Custom lower Right*Custom Right*Custom upper Right*Custom center "
        "left*Custom center*Custom center right");
    const std::vector<int32_t> gridValues = {-1, 1, 5, 2, 7, 4, 8, 3, 6, 11, 15, 12, 17, 14, 18, 13, 16, 21, 19, 20};
    std::vector<std::string> nonGrid = grid;
    nonGrid.push_back("On value labels");
    std::vector<int32_t> nonGridValues = gridValues;
    nonGridValues.push_back(9);

    for (int32_t kind : {kAxisNonGrid, kAxisGridBased, kAxisXY, kAxisNonGrid}) {
        doc.Region(4).nAxisKind = kind;
        doc.Region(4).legend.nLegendAlign = KVR_LEGEND_ONVLABELS;
        Enter(4);
        const bool gridless = kind == kAxisNonGrid;
        EXPECT_EQ(Items(kLegendAlign), gridless ? nonGrid : grid) << kind;
        EXPECT_EQ(Values(kLegendAlign), gridless ? nonGridValues : gridValues) << kind;
        // A grid region cannot show the legend on the value labels: no legend.
        EXPECT_EQ(surface.SelectedValue(kLegendAlign), gridless ? KVR_LEGEND_ONVLABELS : KVR_LEGEND_NONE) << kind;
    }
}

TEST_F(RegionPageTest, LegendPositionDecidesWhichLegendControlsWork) {
    const std::vector<int> backAndStyle = {kLegendBackColorLabel, kLegendBackColor, kLegendBackColorButton,
                                           kLegendStyleLabel, kLegendStyle};
    const std::vector<int> rest = {kLegendTextColorLabel, kLegendTextColor, kLegendTextColorButton, kLegendFontSizeLabel,
                                   kLegendFontSize, kLegendBold, kLegendTextLabel, kLegendText};
    struct Case {
        int32_t position;
        bool back, others;
    };
    const Case cases[] = {{KVR_LEGEND_NONE, false, false}, {KVR_LEGEND_ONVLABELS, false, true},
                          {KVR_LEGEND_CUSTOM_CENTER, true, true}, {KVR_LEGEND_TOP, true, true}};
    doc.Region(1).nAxisKind = kAxisNonGrid;
    for (bool byRefresh : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.position);
            if (byRefresh) {
                doc.Region(1).legend.nLegendAlign = c.position;
                Enter(1);
            } else {
                Choose(kLegendAlign, c.position);
                EXPECT_EQ(doc.Region(1).legend.nLegendAlign, c.position);
                EXPECT_EQ(Rebuilds(), 1);
            }
            for (int id : backAndStyle) EXPECT_EQ(surface.Enabled(id), c.back) << id;
            for (int id : rest) EXPECT_EQ(surface.Enabled(id), c.others) << id;
            EXPECT_TRUE(surface.Enabled(kLegendAlign) && surface.Enabled(kLegendAlignLabel));
        }
    }
}

// ---- data axis, second data axis, label axis ------------------------------------------

TEST_F(RegionPageTest, SecondDataAxisControlsWorkOnlyWhileChecked) {
    std::vector<int> second = {kData2DecimalsLabel};
    for (const PageRow& row : RegionPageTable().Rows())
        if (row.id >= kData2MinLabel && row.id <= kData2Text) second.push_back(row.id);
    ASSERT_EQ(second.size(), 11u);
    for (int id : second) EXPECT_FALSE(surface.Enabled(id)) << id;
    Click(kData2On, true);
    for (int id : second) EXPECT_TRUE(surface.Enabled(id)) << id;
    EXPECT_TRUE(surface.Enabled(kDataMin));
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_EQ(doc.Region(1).nDataAxis2On, 1);

    // The second axis takes the side opposite the first.
    const std::pair<int32_t, int32_t> sides[] = {{KVR_DATAAXISLEFT, KVR_DATAAXISRIGHT},
                                                 {KVR_DATAAXISRIGHT, KVR_DATAAXISLEFT},
                                                 {KVR_DATAAXISTOP, KVR_DATAAXISBOTTOM},
                                                 {KVR_DATAAXISBOTTOM, KVR_DATAAXISTOP}};
    for (auto [first, second2] : sides) {
        Choose(kDataAlign, first);
        EXPECT_EQ(doc.Region(1).dataAxis2.nAlignment, second2) << first;
    }
    Click(kData2On, false);
    EXPECT_EQ(doc.Region(1).dataAxis2.nAlignment, 0);
    EXPECT_FALSE(surface.Enabled(kData2Text));
}

TEST_F(RegionPageTest, DataAxisAlignmentTurnsTheLabelAxisAndTheBars) {
    const std::vector<std::string> full = {"Center", "Left", "Right", "Downward", "Upward"};
    const std::vector<std::string> three = {"Center", "Left", "Right"};
    struct Case {
        int32_t alignment;
        int32_t labelAxis;
        std::vector<std::string> labelTexts, dataLabelTexts;
        int32_t horizontal;
    };
    const std::vector<Case> cases = {
        {KVR_DATAAXISRIGHT, KVR_LABELAXISBOTTOM, full, {"Center", "Left", "Right"}, 0},
        {KVR_DATAAXISTOP, KVR_LABELAXISLEFT, three, {"Center", "Downward", "Upward"}, 1},
        {KVR_DATAAXISLEFT, KVR_LABELAXISBOTTOM, full, {"Center", "Left", "Right"}, 0},
        {KVR_DATAAXISBOTTOM, KVR_LABELAXISLEFT, three, {"Center", "Downward", "Upward"}, 1},
    };
    // Region 2: bars in slots 1 and 3, a line in 2, a bar out of use in 5; region 1 the same.
    for (int n : {1, 2}) {
        RegionRecord& r = doc.Region(n);
        r.nAxisKind = kAxisGridBased;
        for (int j : {1, 2, 3}) r.Series(j).nUsed = 1;
        for (int j : {1, 3, 5}) r.Series(j).nSeriesKind = kKindBar;
        r.Series(2).nSeriesKind = kKindLineArea;
        r.labelAxis.nTextAlignment = KVR_TEXTUPWARD;
        r.dataAxis.nLabelAlignment = KVR_TEXTRIGHT;
    }
    const RegionRecord region1 = doc.Region(1);
    Enter(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        Choose(kDataAlign, c.alignment);
        const RegionRecord& r = doc.Region(2);
        EXPECT_EQ(r.dataAxis.nAlignment, c.alignment);
        EXPECT_EQ(r.labelAxis.nAlignment, c.labelAxis);
        EXPECT_EQ(Items(kLabelTextAlign), c.labelTexts);
        EXPECT_EQ(surface.SelectedText(kLabelTextAlign), "Center");
        EXPECT_EQ(r.labelAxis.nTextAlignment, KVR_TEXTCENTER);
        EXPECT_EQ(Items(kDataLabelAlign), c.dataLabelTexts);
        EXPECT_EQ(r.dataAxis.nLabelAlignment, KVR_TEXTCENTER);
        EXPECT_EQ(r.Series(1).nIsHorizontal, c.horizontal);
        EXPECT_EQ(r.Series(3).nIsHorizontal, c.horizontal);
        EXPECT_EQ(r.Series(2).nIsHorizontal, 0);  // not a bar
        EXPECT_EQ(r.Series(5).nIsHorizontal, 0);  // not in use
        EXPECT_EQ(Rebuilds(), 1);
    }
    EXPECT_EQ(std::memcmp(&doc.Region(1), &region1, sizeof region1), 0);

    // Another region shows its own lists, whatever this one left.
    Enter(1);
    EXPECT_EQ(Items(kLabelTextAlign), full);
    EXPECT_EQ(surface.SelectedText(kLabelTextAlign), "Upward");
    EXPECT_EQ(surface.SelectedText(kDataLabelAlign), "Right");
}

TEST_F(RegionPageTest, LabelAxisStaysPerpendicularToTheDataAxis) {
    struct Case {
        int32_t data, chosen, result;
    };
    const Case cases[] = {
        {KVR_DATAAXISLEFT, KVR_LABELAXISLEFT, KVR_LABELAXISBOTTOM},  {KVR_DATAAXISRIGHT, KVR_LABELAXISRIGHT, KVR_LABELAXISBOTTOM},
        {KVR_DATAAXISLEFT, KVR_LABELAXISTOP, KVR_LABELAXISTOP},      {KVR_DATAAXISRIGHT, KVR_LABELAXISBOTTOM, KVR_LABELAXISBOTTOM},
        {KVR_DATAAXISTOP, KVR_LABELAXISTOP, KVR_LABELAXISLEFT},      {KVR_DATAAXISBOTTOM, KVR_LABELAXISBOTTOM, KVR_LABELAXISLEFT},
        {KVR_DATAAXISBOTTOM, KVR_LABELAXISRIGHT, KVR_LABELAXISRIGHT}, {KVR_DATAAXISTOP, KVR_LABELAXISLEFT, KVR_LABELAXISLEFT},
    };
    for (const Case& c : cases) {
        doc.Region(1).dataAxis.nAlignment = c.data;
        Enter(1);
        Choose(kLabelAlign, c.chosen);
        EXPECT_EQ(surface.SelectedValue(kLabelAlign), c.result) << c.data << " " << c.chosen;
        EXPECT_EQ(doc.Region(1).labelAxis.nAlignment, c.result);
        EXPECT_EQ(Rebuilds(), 1);
    }
}

TEST_F(RegionPageTest, LabelAlignmentTheListDoesNotHoldIsKept) {
    // A file may pair a lying data axis with turned labels; visiting the tab keeps them.
    doc.Region(1).dataAxis.nAlignment = KVR_DATAAXISBOTTOM;
    doc.Region(1).labelAxis.nTextAlignment = KVR_TEXTUPWARD;
    Enter(1);
    EXPECT_EQ(surface.SelectedPosition(kLabelTextAlign), -1);
    Leave();
    EXPECT_EQ(doc.Region(1).labelAxis.nTextAlignment, KVR_TEXTUPWARD);
}

// ---- series slots ------------------------------------------------------------------

struct SlotState {
    bool head;  // frame and add-series box
    bool rest;  // label, edit button, type list
};

std::vector<SlotState> Slots(const MemorySurface& s) {
    std::vector<SlotState> out;
    for (int j = 1; j <= kSeriesPerRegion; ++j) {
        EXPECT_EQ(s.Enabled(SeriesFrame(j)), s.Enabled(SeriesAdd(j))) << j;
        EXPECT_EQ(s.Enabled(SeriesTypeLabel(j)), s.Enabled(SeriesEdit(j))) << j;
        EXPECT_EQ(s.Enabled(SeriesType(j)), s.Enabled(SeriesEdit(j))) << j;
        out.push_back({s.Enabled(SeriesFrame(j)), s.Enabled(SeriesEdit(j))});
    }
    return out;
}

std::string Describe(const std::vector<SlotState>& slots) {
    std::string out;
    for (const SlotState& s : slots) out += s.rest ? 'U' : s.head ? 'a' : '-';
    return out;
}

TEST_F(RegionPageTest, SeriesSlotsCascade) {
    RegionRecord& r = doc.Region(1);
    r.nAxisKind = kAxisGridBased;
    for (int j = 1; j <= 5; ++j) r.Series(j).nUsed = 1, r.Series(j).nSeriesKind = kKindBar;
    r.nSeriesCount = 5;
    Enter(1);
    EXPECT_EQ(Describe(Slots(surface)), "UUUUUa---");  // U in use, a addable

    // Taking slot 3 out takes 4 and 5 with it, on the page only.
    Click(SeriesAdd(3), false);
    EXPECT_EQ(Describe(Slots(surface)), "UUa------");
    for (int j = 3; j <= 9; ++j) EXPECT_FALSE(surface.Checked(SeriesAdd(j))) << j;
    EXPECT_EQ(Rebuilds() + Recreates(), 0);
    EXPECT_EQ(r.Series(4).nUsed, 1);
    EXPECT_EQ(r.nSeriesCount, 5);

    Click(SeriesAdd(3), true);
    EXPECT_EQ(Describe(Slots(surface)), "UUUa-----");
    EXPECT_EQ(Rebuilds(), 0);
    Leave();
    EXPECT_EQ(r.nSeriesCount, 3);
    EXPECT_EQ(r.Series(4).nUsed, 0);
    EXPECT_EQ(r.Series(3).nSeriesKind, kKindBar);

    for (int j = 1; j <= kSeriesPerRegion; ++j) r.Series(j).nUsed = 0;
    Enter(1);
    EXPECT_EQ(Describe(Slots(surface)), "a--------");
    for (int j = 1; j <= kSeriesPerRegion; ++j) r.Series(j).nUsed = 1;
    Enter(1);
    EXPECT_EQ(Describe(Slots(surface)), "UUUUUUUUU");
    Click(SeriesAdd(1), false);
    EXPECT_EQ(Describe(Slots(surface)), "a--------");
}

TEST_F(RegionPageTest, ChartTypeChangeResetsTheSlotsThroughTheEditor) {
    Editor editor(ctx, ui, surface);
    MemorySurface regionSurface;
    auto owned = std::make_unique<RegionPage>(ctx, ui, regionSurface);
    RegionPage& region = *owned;
    editor.SetRegionPage(std::move(owned));
    editor.CreatePages();
    doc.Region(2).nUsed = 1;
    for (int j = 1; j <= 4; ++j) doc.Region(2).Series(j).nUsed = 1;
    pages.activeTab = 2;
    region.Refresh(2);
    editor.ResetRegionSeries(2);
    for (int j = 1; j <= kSeriesPerRegion; ++j) {
        EXPECT_FALSE(regionSurface.Checked(SeriesAdd(j)));
        EXPECT_EQ(doc.Region(2).Series(j).nUsed, 0);
        EXPECT_EQ(regionSurface.Enabled(SeriesFrame(j)), j == 1);
        EXPECT_EQ(regionSurface.Enabled(SeriesAdd(j)), j == 1);
        EXPECT_FALSE(regionSurface.Enabled(SeriesEdit(j)));
    }
}

TEST_F(RegionPageTest, EditSeriesAppliesAndOpensTheSeriesDialogForTheSlot) {
    EXPECT_EQ(surface.Text(SeriesEdit(3)), "Edit series 3 ...");
    EXPECT_EQ(surface.Text(SeriesAdd(3)), "Add series 3");
    EXPECT_EQ(surface.Text(SeriesFrame(9)), "Series 9");
    doc.Region(3).nAxisKind = kAxisGridBased;
    doc.Region(3).Series(1).nUsed = 1;
    Enter(3);
    Click(SeriesAdd(2), true);
    Choose(SeriesType(2), kKindLineArea);
    page.OnCommand(SeriesEdit(2), Notify::Clicked);
    EXPECT_EQ(ui.asked.back(), "series 3 2");
    EXPECT_EQ(doc.nCurRegion, 3);
    EXPECT_EQ(doc.nCurSeries, 2);
    EXPECT_EQ(doc.Region(3).Series(2).nUsed, 1);
    EXPECT_EQ(doc.Region(3).Series(2).nSeriesKind, kKindLineArea);
    EXPECT_EQ(doc.Region(3).nSeriesCount, 2);
}

TEST_F(RegionPageTest, SeriesTypeChanges) {
    enum class Data { None, Typed, BlankText, File, BlankFile };
    enum class Box { None, Stop, YesNo };
    struct Case {
        int32_t dataAxis, from, to;
        Data data;
        int answer;  // to a Yes/No box
        Box box;
        int32_t listAfter;
        bool cleared;
        int rebuilds;
    };
    constexpr int kNo = 7;
    const Case cases[] = {
        // Not with a lying data axis: a stop, the old type, nothing else.
        {KVR_DATAAXISBOTTOM, kKindBar, kKindVolumeBar, Data::None, 0, Box::Stop, kKindBar, false, 0},
        {KVR_DATAAXISTOP, kKindLineArea, kKindHighLow, Data::Typed, 0, Box::Stop, kKindLineArea, false, 0},
        // Data would be lost: asked; Yes clears, No goes back.
        {KVR_DATAAXISLEFT, kKindLineArea, kKindHighLow, Data::Typed, kIdYes, Box::YesNo, kKindHighLow, true, 1},
        {KVR_DATAAXISLEFT, kKindLineArea, kKindHighLow, Data::Typed, kNo, Box::YesNo, kKindLineArea, false, 0},
        {KVR_DATAAXISRIGHT, kKindHighLow, kKindBar, Data::File, kIdYes, Box::YesNo, kKindBar, true, 1},
        {KVR_DATAAXISLEFT, kKindVolumeBar, kKindHighLow, Data::File, kNo, Box::YesNo, kKindVolumeBar, false, 0},
        {KVR_DATAAXISLEFT, kKindVolumeBar, kKindLineArea, Data::Typed, kNo, Box::YesNo, kKindVolumeBar, false, 0},
        // Nothing to lose, or a change that keeps the data: prepared and applied.
        {KVR_DATAAXISLEFT, kKindLineArea, kKindHighLow, Data::None, 0, Box::None, kKindHighLow, false, 1},
        {KVR_DATAAXISLEFT, kKindLineArea, kKindHighLow, Data::BlankText, 0, Box::None, kKindHighLow, false, 1},
        {KVR_DATAAXISLEFT, kKindBar, kKindVolumeBar, Data::BlankFile, 0, Box::None, kKindVolumeBar, false, 1},
        {KVR_DATAAXISLEFT, kKindBar, kKindLineArea, Data::Typed, 0, Box::None, kKindLineArea, false, 1},
        {KVR_DATAAXISBOTTOM, kKindLineArea, kKindBar, Data::File, 0, Box::None, kKindBar, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataAxis) + ": " + std::to_string(c.from) + " -> " + std::to_string(c.to));
        RegionRecord& r = doc.Region(2);
        r.nAxisKind = kAxisGridBased;
        r.dataAxis.nAlignment = c.dataAxis;
        ClearSeries(doc, 2, 1);
        SeriesRecord& s = r.Series(1);
        s.nUsed = 1;
        s.nSeriesKind = c.from;
        s.nType = 41, s.nStyle = 2, s.nLineStyle = 3, s.nSeriesSymbol = 4, s.nColor = -16776961;
        s.nDataSource = c.data == Data::File || c.data == Data::BlankFile ? kSourceFile : kSourceManual;
        if (c.data == Data::Typed) s.sValues.Set("1*2*3");
        if (c.data == Data::BlankText) s.sValues.Set("   ");
        if (c.data == Data::File) s.sDataFile.Set("C:\\data\\prices.csv");
        if (c.data == Data::BlankFile) s.sDataFile.Set("  ");
        if (c.data == Data::None) s.nDataSource = kSourceNone;
        Enter(2);

        FakeMessageBoxes boxes;
        boxes.answer = c.answer;
        ScopedMessages scope(boxes);
        Choose(SeriesType(1), c.to);

        ASSERT_EQ(boxes.shown.size(), c.box == Box::None ? 0u : 1u);
        if (c.box == Box::Stop) {
            EXPECT_EQ(boxes.shown[0].text,
                      "This series type is not available with the current data axis alignment (Bottom or Top)!");
            EXPECT_EQ(boxes.shown[0].style, kMbOk | kMbIconError);
        }
        if (c.box == Box::YesNo) {
            EXPECT_EQ(boxes.shown[0].text,
                      "All properties of the series will be reset to the default values, data values are lost. "
                      "Continue anyway?");
            EXPECT_EQ(boxes.shown[0].style, kMbYesNo | kMbIconWarning);
        }
        if (c.box != Box::None) {
            EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
        }
        EXPECT_EQ(surface.SelectedValue(SeriesType(1)), c.listAfter);
        EXPECT_TRUE(surface.Checked(SeriesAdd(1)));
        EXPECT_EQ(Rebuilds(), c.rebuilds);
        if (c.cleared) {
            EXPECT_EQ(s.nUsed, 0);
            EXPECT_EQ(s.nColor, 0);
            EXPECT_EQ(s.sValues.Value(), "");
            // The next apply takes the slot back with the new type.
            Leave();
            EXPECT_EQ(s.nUsed, 1);
            EXPECT_EQ(s.nSeriesKind, c.to);
        } else if (c.rebuilds) {
            const bool line = c.to == kKindLineArea;
            EXPECT_EQ(s.nSeriesKind, c.to);
            EXPECT_EQ(s.nType, line ? KVR_LINE : KVR_BARSINGLE);
            EXPECT_EQ(s.nStyle, line ? KVR_LINE_FLAT : KVR_BAR_FLAT);
            EXPECT_EQ(s.nLineStyle, line ? KVR_LSTYLE_LINE : 3);
            EXPECT_EQ(s.nSeriesSymbol, line ? KVR_SYMBOL_NONE : 4);
            EXPECT_EQ(s.nColor, -16776961);
        } else {
            EXPECT_EQ(s.nSeriesKind, c.from);
            EXPECT_EQ(s.nType, 41);
        }
    }
}

TEST_F(RegionPageTest, PickingTheSameSeriesTypeAgainChangesNothing) {
    doc.Region(1).nAxisKind = kAxisGridBased;
    SeriesRecord& s = doc.Region(1).Series(1);
    s.nUsed = 1, s.nSeriesKind = kKindLineArea, s.nType = KVR_AREA, s.nStyle = KVR_AREA_3D;
    Enter(1);
    FakeMessageBoxes boxes;
    ScopedMessages scope(boxes);
    Choose(SeriesType(1), kKindLineArea);
    EXPECT_EQ(s.nType, KVR_AREA);
    EXPECT_EQ(s.nStyle, KVR_AREA_3D);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Rebuilds(), 0);
}

// ---- X and Y axes ----------------------------------------------------------------------

TEST_F(RegionPageTest, AxisSelectorShowsOneAxisAndStoresTheChoice) {
    RegionRecord& r = doc.Region(5);
    r.nAxisKind = kAxisXY;
    r.nReserved113 = kSecondXAxis;
    r.xAxis2.nAlignment = 0;
    r.xAxis1.sText.Set("Time");
    r.xAxis2.sText.Set("Rate");
    Enter(5);
    auto shownAxes = [this] {
        std::string out;
        for (int a = 1; a <= 4; ++a) {
            for (int k = 0; k <= kXYLast; ++k)
                EXPECT_EQ(surface.Visible(XYBase(a) + k), surface.Visible(XYBase(a))) << a << "/" << k;
            if (surface.Visible(XYBase(a))) out += std::to_string(a);
        }
        return out;
    };
    EXPECT_EQ(surface.SelectedValue(kXYSelector), kFirstXAxis);
    EXPECT_EQ(shownAxes(), "1");
    EXPECT_EQ(surface.Text(XYBase(1) + kXYText), "Time");
    EXPECT_TRUE(surface.Enabled(kXYTextColorLabel));

    Choose(kXYSelector, kSecondXAxis);
    EXPECT_EQ(shownAxes(), "3");
    EXPECT_EQ(Rebuilds(), 0);
    // The second X axis is absent: its values and the labels that name them rest.
    EXPECT_EQ(Items(XYBase(3) + kXYAlign), (std::vector<std::string>{"No second X axis", "Bottom", "Top"}));
    for (int k = 1; k <= kXYLast; ++k) EXPECT_FALSE(surface.Enabled(XYBase(3) + k)) << k;
    for (int id : {kXYTextColorLabel, kXYLabelsLabel, kXYDecimalsLabel, kXYLabelAlignLabel})
        EXPECT_FALSE(surface.Enabled(id)) << id;
    for (int id : {kXYSelector, kXYAxisLabel, kXYAlignLabel, XYBase(3) + kXYAlign}) EXPECT_TRUE(surface.Enabled(id)) << id;
    Leave();
    EXPECT_EQ(r.nReserved113, kSecondXAxis);

    // The X axes' labels lie and may turn; the Y axes' stand.
    EXPECT_EQ(Items(XYBase(2) + kXYLabelAlign), (std::vector<std::string>{"Center", "Left", "Right"}));
    EXPECT_EQ(Items(XYBase(3) + kXYLabelAlign), (std::vector<std::string>{"Center", "Downward", "Upward"}));

    // A grid-based region shows none of them.
    r.nAxisKind = kAxisGridBased;
    Enter(5);
    EXPECT_EQ(shownAxes(), "");
}

TEST_F(RegionPageTest, AxisPairsKeepToOppositeSides) {
    constexpr int32_t B = KVR_XAXISBOTTOM, T = KVR_XAXISTOP, L = KVR_YAXISLEFT, R = KVR_YAXISRIGHT;
    struct Sides {
        int32_t x1, y1, x2, y2;
        bool operator==(const Sides&) const = default;
    };
    struct Case {
        Sides before;
        int axis;
        int32_t chosen;
        Sides after;
    };
    const Case cases[] = {
        // First X: a clashing second X moves away; no second X stays absent.
        {{B, L, T, R}, 1, T, {T, L, B, R}},
        {{T, L, B, R}, 1, B, {B, L, T, R}},
        {{B, L, 0, 0}, 1, T, {T, L, 0, 0}},
        // First Y likewise.
        {{B, L, T, R}, 2, R, {B, R, T, L}},
        {{B, R, T, L}, 2, L, {B, L, T, R}},
        {{B, L, 0, 0}, 2, R, {B, R, 0, 0}},
        // Second X: the first moves away from it, and the second Y comes opposite the
        // first Y, or goes with it.
        {{B, L, 0, 0}, 3, T, {B, L, T, R}},
        {{B, R, 0, 0}, 3, B, {T, R, B, L}},
        {{B, L, T, R}, 3, 0, {B, L, 0, 0}},
        // Second Y: the mirror image.
        {{B, L, 0, 0}, 4, R, {B, L, T, R}},
        {{T, L, 0, 0}, 4, L, {T, R, B, L}},
        {{B, L, T, R}, 4, 0, {B, L, 0, 0}},
    };
    RegionRecord& r = doc.Region(2);
    r.nAxisKind = kAxisXY;
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + " to " + std::to_string(c.chosen));
        r.xAxis1.nAlignment = c.before.x1, r.yAxis1.nAlignment = c.before.y1;
        r.xAxis2.nAlignment = c.before.x2, r.yAxis2.nAlignment = c.before.y2;
        Enter(2);
        Choose(kXYSelector, c.axis);
        Choose(XYBase(c.axis) + kXYAlign, c.chosen);
        const Sides stored{r.xAxis1.nAlignment, r.yAxis1.nAlignment, r.xAxis2.nAlignment, r.yAxis2.nAlignment};
        EXPECT_EQ(stored, c.after) << stored.x1 << " " << stored.y1 << " " << stored.x2 << " " << stored.y2;
        EXPECT_EQ(Rebuilds(), 1);
        EXPECT_EQ(surface.Enabled(XYBase(c.axis) + kXYText), c.chosen != 0);
        EXPECT_EQ(surface.Enabled(kXYUnitLabel), c.chosen != 0);
        EXPECT_EQ(surface.Enabled(XYBase(4) + kXYMin), c.after.y2 != 0);
    }
}

// ---- what a change does ----------------------------------------------------------------

TEST_F(RegionPageTest, TransparentRecreatesOnlyForTheCaptionAndGridBackground) {
    const int32_t transparent = NamedColor("Transparent");
    const int32_t red = NamedColor("Red");
    doc.Region(1).nAxisKind = kAxisGridBased;
    Enter(1);
    for (int list : {kCaptionBackColor, kGridBackColor}) {
        Choose(list, transparent);
        EXPECT_EQ(Recreates(), 1) << list;
        EXPECT_EQ(Rebuilds(), 0) << list;
        Choose(list, red);
        EXPECT_EQ(Recreates(), 0) << list;
        EXPECT_EQ(Rebuilds(), 1) << list;
    }
    EXPECT_EQ(doc.Region(1).caption.nBackColor, red);
    for (int list : {kCaptionTextColor, kDataLineColor, kLabelTextColor, kLegendBackColor, XYBase(4) + kXYLineColor}) {
        Choose(list, transparent);
        EXPECT_EQ(Recreates(), 0) << list;
        EXPECT_EQ(Rebuilds(), 1) << list;
    }
    EXPECT_EQ(doc.Region(1).legend.nLegendBackColor, transparent);
}

TEST_F(RegionPageTest, TypedFieldsActOnlyWhenChanged) {
    Enter(1);
    TypeText(kCaptionText, "");  // as it was
    TypeNumber(kCaptionFontSize, 10);
    EXPECT_EQ(Rebuilds(), 0);
    TypeText(kCaptionText, "Sales 2024");
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_EQ(doc.Region(1).caption.sText.Str(), "Sales 2024");
    TypeNumber(kDataMax, 12.75);  // a real
    TypeNumber(kLegendFontSize, 9.6);  // a whole number
    EXPECT_EQ(Rebuilds(), 2);
    EXPECT_EQ(doc.Region(1).dataAxis.nMaxValue, 12.75);
    EXPECT_EQ(doc.Region(1).legend.nLegendFontSize, 10);
    Click(kLabelSecondAxis, true);
    EXPECT_EQ(doc.Region(1).labelAxis.nCount, 2);
    Click(kLabelSecondAxis, false);
    EXPECT_EQ(doc.Region(1).labelAxis.nCount, 1);
    EXPECT_EQ(Rebuilds(), 2);
    // Only the region of the tab on show.
    EXPECT_EQ(doc.Region(2).caption.sText.Str(), "");
}

TEST_F(RegionPageTest, PickerButtonsServeTheirColourLists) {
    const std::pair<int, int> buttons[] = {
        {kCaptionBackColorButton, kCaptionBackColor}, {kCaptionTextColorButton, kCaptionTextColor},
        {kGridBackColorButton, kGridBackColor},       {kDataTextColorButton, kDataTextColor},
        {kDataLineColorButton, kDataLineColor},       {kLabelTextColorButton, kLabelTextColor},
        {kLabelLineColorButton, kLabelLineColor},     {kLegendTextColorButton, kLegendTextColor},
        {kLegendBackColorButton, kLegendBackColor},   {XYBase(3) + kXYTextColorButton, XYBase(3) + kXYTextColor},
        {XYBase(4) + kXYLineColorButton, XYBase(4) + kXYLineColor},
    };
    const int32_t olive = NamedColor("Olive");
    doc.Region(2).nAxisKind = kAxisXY;
    doc.Region(2).legend.nLegendTextColor = olive;
    Enter(2);
    for (auto [button, list] : buttons) {
        ui.asked.clear();
        ui.whilePicking = [this](int id, int32_t) { page.OnColorChosen(id, NamedColor("Navy")); };
        page.OnCommand(button, Notify::Clicked);
        ASSERT_EQ(ui.asked.size(), 1u);
        EXPECT_EQ(ui.asked[0].substr(0, ui.asked[0].find(" from")), "picker " + std::to_string(list));
        EXPECT_EQ(surface.SelectedValue(list), NamedColor("Navy")) << list;
        EXPECT_EQ(Rebuilds(), 1) << list;
    }
    EXPECT_EQ(doc.Region(2).legend.nLegendTextColor, NamedColor("Navy"));
    EXPECT_EQ(doc.Region(2).yAxis2.nLineColor, NamedColor("Navy"));
    EXPECT_EQ(doc.Region(1).legend.nLegendTextColor, 0);
}

}  // namespace

// The charts we ship as examples are as the designer saves them: entering and leaving
// each region tab stores exactly what was there, so looking does not mark them changed.
TEST_F(RegionPageTest, LookingThroughTheRegionsOfTheExampleChartsChangesNothing) {
    int looked = 0;
    ForEachExampleChart(doc, [&](const std::string& name, const std::string& before) {
        for (int n = 1; n <= kRegionCount; ++n) {
            if (!doc.Region(n).nUsed) continue;
            Enter(n);
            Leave();
            ++looked;
            EXPECT_EQ(WriteDataString(doc, ""), before) << name << ", region " << n;
        }
    });
    EXPECT_GT(looked, 5);
}
