// The "Region 1".."Region 5" tabs: one page for caption and footnote, grid, data and
// label axes, legend, the nine series slots and the X/Y axes, loaded with the region of
// the tab on show and arranged for that region's basic chart type.
#pragma once

#include <array>
#include <span>

#include "editor.h"

namespace kvr {

namespace region_ids {
// Caption and footnote.
constexpr int kCaptionFrame = 11000;
constexpr int kCaptionBackColorLabel = 11001;
constexpr int kCaptionTextColorLabel = 11002;
constexpr int kCaptionTextLabel = 11003;
constexpr int kFooterLabel = 11004;
// Its own id: the text colour's label already has 11002.
constexpr int kCaptionFontSizeLabel = 11005;
constexpr int kCaptionBackColorButton = 11008;
constexpr int kCaptionTextColorButton = 11009;
constexpr int kCaptionBackColor = 11010;
constexpr int kCaptionTextColor = 11011;
constexpr int kCaptionBold = 11014;
constexpr int kCaptionFontSize = 11015;
constexpr int kCaptionText = 11016;
constexpr int kFooter = 11017;

// Grid.
constexpr int kGridFrame = 11050;
constexpr int kGridBackColorLabel = 11051;
constexpr int kGridLeftLabel = 11052;
constexpr int kGridTopLabel = 11053;
constexpr int kGridWidthLabel = 11054;
constexpr int kGridHeightLabel = 11055;
constexpr int kGridHint = 11056;
constexpr int kBicolorLabel = 11057;
constexpr int kGridBackColorButton = 11058;
constexpr int kGridBackColor = 11060;
constexpr int kBicolor = 11061;
constexpr int kGradient = 11064;
constexpr int kGridLeft = 11065;
constexpr int kGridTop = 11066;
constexpr int kGridWidth = 11067;
constexpr int kGridHeight = 11070;

// Data axis and second data axis.
constexpr int kDataLabelsLabel = 11090;
constexpr int kDataLabelAlignLabel = 11091;
constexpr int kDataSeparator = 11092;
constexpr int kDataLabels = 11096;
constexpr int kDataLabelAlign = 11098;
constexpr int kDataFrame = 11100;
constexpr int kDataAlignLabel = 11101;
constexpr int kDataTextColorLabel = 11102;
constexpr int kDataLineColorLabel = 11103;
constexpr int kDataLineStyleLabel = 11104;
constexpr int kDataFontSizeLabel = 11105;
constexpr int kDataTickCountLabel = 11106;
constexpr int kDataMinLabel = 11107;
constexpr int kDataMaxLabel = 11108;
constexpr int kDataUnitLabel = 11109;
constexpr int kDataTextLabel = 11110;
constexpr int kDataHint = 11111;
constexpr int kDataDecimalsLabel = 11112;
constexpr int kData2DecimalsLabel = 11113;
constexpr int kDataAlign = 11115;
constexpr int kDataTextColor = 11116;
constexpr int kDataLineColor = 11117;
constexpr int kDataLineStyle = 11118;
constexpr int kDataTextColorButton = 11121;
constexpr int kDataLineColorButton = 11122;
constexpr int kDataDecimals = 11125;
constexpr int kDataFontSize = 11127;
constexpr int kDataTickCount = 11128;
constexpr int kDataMin = 11129;
constexpr int kDataMax = 11130;
constexpr int kDataUnit = 11131;
constexpr int kDataText = 11132;
constexpr int kData2On = 11134;
constexpr int kData2MinLabel = 11135;
constexpr int kData2Hint = 11136;
constexpr int kData2MaxLabel = 11137;
constexpr int kData2UnitLabel = 11138;
constexpr int kData2TextLabel = 11139;
constexpr int kData2Decimals = 11143;
constexpr int kData2Min = 11145;
constexpr int kData2Max = 11146;
constexpr int kData2Unit = 11147;
constexpr int kData2Text = 11148;

// Label axis.
constexpr int kLabelFrame = 11150;
constexpr int kLabelAlignLabel = 11151;
constexpr int kLabelTextColorLabel = 11152;
constexpr int kLabelLineColorLabel = 11153;
constexpr int kLabelLineStyleLabel = 11154;
constexpr int kLabelFontSizeLabel = 11155;
constexpr int kLabelTickCountLabel = 11156;
constexpr int kLabelLabelsLabel = 11157;
constexpr int kLabelTextAlignLabel = 11158;
constexpr int kLabelTextLabel = 11160;
constexpr int kLabelAlign = 11165;
constexpr int kLabelTextColor = 11166;
constexpr int kLabelLineColor = 11167;
constexpr int kLabelLineStyle = 11168;
constexpr int kLabelTextAlign = 11169;
constexpr int kLabelTextColorButton = 11171;
constexpr int kLabelLineColorButton = 11172;
constexpr int kLabelFontSize = 11175;
constexpr int kLabelTickCount = 11176;
constexpr int kLabelLabels = 11177;
constexpr int kLabelText = 11178;
constexpr int kLabelSecondAxis = 11179;

// Legend.
constexpr int kLegendFrame = 11200;
constexpr int kLegendAlignLabel = 11201;
constexpr int kLegendTextColorLabel = 11202;
constexpr int kLegendBackColorLabel = 11203;
constexpr int kLegendStyleLabel = 11204;
constexpr int kLegendFontSizeLabel = 11205;
constexpr int kLegendTextLabel = 11207;
constexpr int kLegendAlign = 11215;
constexpr int kLegendTextColor = 11216;
constexpr int kLegendBackColor = 11217;
constexpr int kLegendStyle = 11218;
constexpr int kLegendFontSize = 11219;
constexpr int kLegendTextColorButton = 11221;
constexpr int kLegendBackColorButton = 11222;
constexpr int kLegendBold = 11224;
constexpr int kLegendText = 11227;

// Series slot j (1..9).
constexpr int kSeriesBase = 11299;
constexpr int SeriesFrame(int j) { return kSeriesBase + j; }
constexpr int SeriesTypeLabel(int j) { return kSeriesBase + 10 + j; }
constexpr int SeriesAdd(int j) { return kSeriesBase + 20 + j; }
constexpr int SeriesEdit(int j) { return kSeriesBase + 30 + j; }
constexpr int SeriesType(int j) { return kSeriesBase + 40 + j; }

// X and Y axes: shared labels and the axis selector.
constexpr int kXYFrame = 11360;
constexpr int kXYAxisLabel = 11361;
constexpr int kXYAlignLabel = 11362;
constexpr int kXYTextColorLabel = 11363;
constexpr int kXYLineColorLabel = 11364;
constexpr int kXYLineStyleLabel = 11365;
constexpr int kXYFontSizeLabel = 11366;
constexpr int kXYTickCountLabel = 11367;
constexpr int kXYMinLabel = 11368;
constexpr int kXYHint = 11369;
constexpr int kXYMaxLabel = 11370;
constexpr int kXYUnitLabel = 11371;
constexpr int kXYTextLabel = 11372;
constexpr int kXYDecimalsLabel = 11373;
constexpr int kXYLabelsLabel = 11375;
constexpr int kXYSelector = 11376;
constexpr int kXYLabelAlignLabel = 11377;

// The value controls of X/Y axis a (1 first X, 2 first Y, 3 second X, 4 second Y):
// base c, then these offsets.
constexpr int XYBase(int a) { return 11400 + 20 * (a - 1); }
constexpr int kXYAlign = 0;
constexpr int kXYTextColor = 1;
constexpr int kXYLineColor = 2;
constexpr int kXYLineStyle = 3;
constexpr int kXYTextColorButton = 4;
constexpr int kXYLineColorButton = 5;
constexpr int kXYDecimals = 6;
constexpr int kXYFontSize = 7;
constexpr int kXYTickCount = 8;
constexpr int kXYMin = 9;
constexpr int kXYMax = 10;
constexpr int kXYUnit = 11;
constexpr int kXYText = 12;
constexpr int kXYLabels = 13;
constexpr int kXYLabelAlign = 14;
constexpr int kXYLast = kXYLabelAlign;
}  // namespace region_ids

// The blocks of the region page, in table order.
enum RegionBlock : int {
    kBlockCaption,
    kBlockGrid,
    kBlockDataAxis,
    kBlockLabelAxis,
    kBlockLegend,
    kBlockSeries,
    kBlockXY,
    kBlockXAxis1,  // the value controls of the four X/Y axes, one block each
    kBlockYAxis1,
    kBlockXAxis2,
    kBlockYAxis2,
    kRegionBlockCount
};

// The X/Y axes a = 1..4 of the selector.
enum XYAxisChoice : int32_t { kFirstXAxis = 1, kFirstYAxis = 2, kSecondXAxis = 3, kSecondYAxis = 4 };

// The region page's table, placed as it is created (every block at its place for a
// grid-based region).
const PageTable& RegionPageTable();

// Heights in dialog units: the measured groups, and the two fixed blocks.
constexpr int kSeriesSlotPitch = 50;
constexpr int kSeriesBlockHeight = 450;
constexpr int kXYBlockHeight = 250;
// Each block's height from the top of its frame to the top of whatever follows.
int RegionBlockHeight(RegionBlock block);

// Where each block goes for a basic chart type, and the page's content height.
struct RegionArrangement {
    std::array<bool, kRegionBlockCount> visible{};
    std::array<int, kRegionBlockCount> top{};
    int seriesSlots = 0;  // slots shown, from slot 1
    int contentHeight = 0;
};
RegionArrangement ArrangeRegionBlocks(int32_t axisKind);

// What a region type offers: legend positions and series types.
std::span<const ListItem> LegendPositions(int32_t axisKind);
std::span<const ListItem> SeriesTypes(int32_t axisKind);

// Which legend controls a position leaves enabled: "No legend" all but the position
// list, "On value labels" all but back colour and style.
struct LegendEnabling {
    bool colorsAndText;  // text colour, font size, bold, legend text
    bool backAndStyle;   // back colour and style
};
LegendEnabling LegendEnablingFor(int32_t position);

// Whether a series of a region holds data the user typed in or a data file it names.
bool SeriesHoldsData(const SeriesRecord& series);
// Whether changing a series from type `from` to `to` would lose what it holds.
bool SeriesTypeChangeLosesData(int32_t to, int32_t from, const SeriesRecord& series);

// The X/Y axis a's group of a region.
XYAxisGroup& XYAxis(RegionRecord& region, int a);

class RegionPage final : public RegionPageLogic {
public:
    RegionPage(EditorContext& ctx, EditorUi& ui, ControlSurface& surface);

    // Creates every control; the selections are replaced by the first Refresh.
    void Create() override;
    // Region n into the controls, with the enable rules of its stored values.
    void Refresh(int region) override;
    // The controls into region n: every field, hidden blocks included, the second data
    // axis's side, the series in use and the X/Y axis chosen.
    void Apply(int region) override;
    // Shows and places the blocks for region n's basic chart type; sets the content
    // height of tab n.
    void Arrange(int region) override;
    void ResetSeriesSlots() override;

protected:
    bool RunRule(const PageRow& row, Notify how) override;
    void ApplyAll() override;
    intptr_t PickTarget() const override { return ctx_.pages.activeTab; }

private:
    // The region of the tab on show, 0 when no region tab is.
    int ActiveRegion() const;
    void FillKindLists(int32_t axisKind);
    void FillDataLabelAlignments(int32_t dataAlignment);
    void FillLabelTextAlignments(int32_t dataAlignment);
    void EnableSecondDataAxis();
    void EnableLegend();
    void EnableSeriesSlots();
    void EnableXYAxes();
    void ShowXYAxis();
    void ApplyAndRebuild(bool create = false);

    void BackColorChosen(int listId);
    void DataAxisAligned();
    void LabelAxisAligned();
    void SeriesAddClicked(int j);
    void EditSeries(int j);
    void SeriesTypeChosen(int j);
    void XYAxisAligned(int a);
};

}  // namespace kvr
