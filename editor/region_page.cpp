#include "region_page.h"

#include "page_sync.h"
#include "platform.h"
#include "program_version.h"

namespace kvr {

using namespace region_ids;

namespace {

#define REGION_FIELD(f) [](ChartDocument& d, int region, int) { return Ref(d.Region(region).f); }
#define SERIES_FIELD(f) [](ChartDocument& d, int region, int j) { return Ref(d.Region(region).Series(j).f); }
#define XY_FIELD(f) [](ChartDocument& d, int region, int a) { return Ref(XYAxis(d.Region(region), a).f); }

constexpr ListItem kDataAlignments[] = {
    {"Left", KVR_DATAAXISLEFT}, {"Right", KVR_DATAAXISRIGHT}, {"Top", KVR_DATAAXISTOP}, {"Bottom", KVR_DATAAXISBOTTOM}};

constexpr ListItem kLabelAlignments[] = {{"Left", KVR_LABELAXISLEFT},
                                         {"Right", KVR_LABELAXISRIGHT},
                                         {"Top", KVR_LABELAXISTOP},
                                         {"Bottom", KVR_LABELAXISBOTTOM}};

constexpr ListItem kLineStyles[] = {{"Solid", KVR_LINESTYLESOLID},
                                    {"Dot", KVR_LINESTYLEDOT},
                                    {"Dash", KVR_LINESTYLEDASH},
                                    {"DashDot", KVR_LINESTYLEDASHDOT},
                                    {"No line", KVR_LINESTYLENONE}};

constexpr ListItem kBicolors[] = {{"No bichromatic axes", KVR_BICOLOR_NONE},
                                  {"Data axis bichromatic", KVR_BICOLOR_DATAAXIS},
                                  {"Label axis bichromatic", KVR_BICOLOR_LABELAXIS},
                                  {"Both axes bichromatic", KVR_BICOLOR_BOTH}};

// Label texts of an upright axis run sideways, those of a lying one may turn.
constexpr ListItem kUprightTextAlignments[] = {
    {"Center", KVR_TEXTCENTER}, {"Left", KVR_TEXTLEFT}, {"Right", KVR_TEXTRIGHT}};
constexpr ListItem kLyingTextAlignments[] = {
    {"Center", KVR_TEXTCENTER}, {"Downward", KVR_TEXTDOWNWARD}, {"Upward", KVR_TEXTUPWARD}};
// The label axis's list; its first three entries alone while the label axis stands
// upright. Stored as the position, which equals the value.
constexpr ListItem kLabelTextAlignments[] = {{"Center", KVR_TEXTCENTER},
                                             {"Left", KVR_TEXTLEFT},
                                             {"Right", KVR_TEXTRIGHT},
                                             {"Downward", KVR_TEXTDOWNWARD},
                                             {"Upward", KVR_TEXTUPWARD}};

// "On value labels", the last, only for non-grid regions.
constexpr ListItem kLegendPositions[] = {
    {"No legend", KVR_LEGEND_NONE},
    {"Top", KVR_LEGEND_TOP},
    {"Upper left", KVR_LEGEND_UL},
    {"Left", KVR_LEGEND_LEFT},
    {"Lower left", KVR_LEGEND_LL},
    {"Bottom", KVR_LEGEND_BOTTOM},
    {"Lower right", KVR_LEGEND_LR},
    {"Right", KVR_LEGEND_RIGHT},
    {"Upper right", KVR_LEGEND_UR},
    {"Custom top", KVR_LEGEND_CUSTOM_TOP},
    {"Custom Upper left", KVR_LEGEND_CUSTOM_UL},
    {"Custom Left", KVR_LEGEND_CUSTOM_LEFT},
    {"Custom lower Left", KVR_LEGEND_CUSTOM_LL},
    {"Custom bottom", KVR_LEGEND_CUSTOM_BOTTOM},
    {"Custom lower Right", KVR_LEGEND_CUSTOM_LR},
    {"Custom Right", KVR_LEGEND_CUSTOM_RIGHT},
    {"Custom upper Right", KVR_LEGEND_CUSTOM_UR},
    {"Custom center left", KVR_LEGEND_CUSTOM_CL},
    {"Custom center", KVR_LEGEND_CUSTOM_CENTER},
    {"Custom center right", KVR_LEGEND_CUSTOM_CR},
    {"On value labels", KVR_LEGEND_ONVLABELS},
};

constexpr ListItem kLegendStyles[] = {{"No border", KVR_LEGENDNORECT},
                                      {"Rectangle", KVR_LEGENDRECT},
                                      {"Rectangle with shadow", KVR_LEGENDRECTSHADOW},
                                      {"Rounded rectangle", KVR_LEGENDROUNDRECT},
                                      {"Rounded rectangle with shadow", KVR_LEGENDROUNDRECTSHADOW}};

constexpr ListItem kGridlessSeriesTypes[] = {{"Pie, Donut, Pyramide", kKindGridless}};
constexpr ListItem kGridSeriesTypes[] = {
    {"Bar", kKindBar}, {"Line or Area", kKindLineArea}, {"HighLow", kKindHighLow}, {"Volume Bar", kKindVolumeBar}};
constexpr ListItem kXYSeriesTypes[] = {{"XY Scatter chart", kKindXY}};

constexpr ListItem kXYAxes[] = {{"First X axis", kFirstXAxis},
                                {"First Y axis", kFirstYAxis},
                                {"Second X axis", kSecondXAxis},
                                {"Second Y axis", kSecondYAxis}};

constexpr ListItem kFirstXSides[] = {{"Bottom", KVR_XAXISBOTTOM}, {"Top", KVR_XAXISTOP}};
constexpr ListItem kFirstYSides[] = {{"Left", KVR_YAXISLEFT}, {"Right", KVR_YAXISRIGHT}};
constexpr ListItem kSecondXSides[] = {{"No second X axis", 0}, {"Bottom", KVR_XAXISBOTTOM}, {"Top", KVR_XAXISTOP}};
constexpr ListItem kSecondYSides[] = {{"No second Y axis", 0}, {"Left", KVR_YAXISLEFT}, {"Right", KVR_YAXISRIGHT}};

// Geometry in dialog units. Labels at the left, fields from kField, "..." buttons at
// the right edge of the frames.
constexpr short kFrameWidth = 190;
constexpr short kField = 64;
constexpr short kLabelWidth = 54;
constexpr short kColorWidth = 104;
constexpr short kButton = 170;
constexpr short kGap = 4;
constexpr short kPageTop = 2;

constexpr short kCaptionFrameHeight = 92;
constexpr short kGridFrameHeight = 96;
constexpr short kDataFrameHeight = 330;
constexpr short kLabelFrameHeight = 188;
constexpr short kLegendFrameHeight = 140;
constexpr short kSeriesFrameHeight = 46;
constexpr short kXYFrameHeight = kXYBlockHeight - kGap - 1;

const RowDef kCaptionRows[] = {
    {kCaptionFrame, RowKind::Frame, "Caption / Footnote", 0, 0, kFrameWidth, kCaptionFrameHeight},
    {kCaptionBackColorLabel, RowKind::Label, "Backcolor", 8, 14, kLabelWidth, 8},
    {kCaptionBackColor, RowKind::ColorList, "", kField, 12, kColorWidth, 150, REGION_FIELD(caption.nBackColor)},
    {kCaptionBackColorButton, RowKind::PickerButton, "...", kButton, 12, 14, 12, nullptr, Effect::None, {},
     kCaptionBackColor},
    {kCaptionTextColorLabel, RowKind::Label, "Textcolor", 8, 30, kLabelWidth, 8},
    {kCaptionTextColor, RowKind::ColorList, "", kField, 28, kColorWidth, 150, REGION_FIELD(caption.nTextColor),
     Effect::Rebuild},
    {kCaptionTextColorButton, RowKind::PickerButton, "...", kButton, 28, 14, 12, nullptr, Effect::None, {},
     kCaptionTextColor},
    {kCaptionFontSizeLabel, RowKind::Label, "Fontsize", 8, 46, kLabelWidth, 8},
    {kCaptionFontSize, RowKind::Numeric, "", kField, 44, 30, 12, REGION_FIELD(caption.nFontSize), Effect::Rebuild},
    {kCaptionBold, RowKind::Check, "Font bold", 108, 45, 70, 10, REGION_FIELD(caption.nIsBold), Effect::Rebuild},
    {kCaptionTextLabel, RowKind::Label, "Caption", 8, 62, kLabelWidth, 8},
    {kCaptionText, RowKind::Text, "", kField, 60, 120, 12, REGION_FIELD(caption.sText), Effect::Rebuild},
    {kFooterLabel, RowKind::Label, "Footnote", 8, 78, kLabelWidth, 8},
    {kFooter, RowKind::Text, "", kField, 76, 120, 12, REGION_FIELD(sFooter), Effect::Rebuild},
};

const RowDef kGridRows[] = {
    {kGridFrame, RowKind::Frame, "Grid", 0, 0, kFrameWidth, kGridFrameHeight},
    {kGridBackColorLabel, RowKind::Label, "Backcolor", 8, 14, kLabelWidth, 8},
    {kGridBackColor, RowKind::ColorList, "", kField, 12, kColorWidth, 150, REGION_FIELD(grid.nGridBackColor)},
    {kGridBackColorButton, RowKind::PickerButton, "...", kButton, 12, 14, 12, nullptr, Effect::None, {}, kGridBackColor},
    {kBicolorLabel, RowKind::Label, "Bichromatic axes", 8, 30, 62, 8},
    {kBicolor, RowKind::List, "", 72, 28, 112, 80, REGION_FIELD(grid.nBicolor), Effect::Rebuild, kBicolors},
    {kGradient, RowKind::Check, "Gradient on", 8, 45, 80, 10, REGION_FIELD(grid.nAsGradient), Effect::Rebuild},
    {kGridLeftLabel, RowKind::Label, "Left", 8, 60, 38, 8},
    {kGridTopLabel, RowKind::Label, "Top", 50, 60, 38, 8},
    {kGridWidthLabel, RowKind::Label, "Width", 92, 60, 38, 8},
    {kGridHeightLabel, RowKind::Label, "Height", 134, 60, 38, 8},
    {kGridLeft, RowKind::Numeric, "", 8, 69, 38, 12, REGION_FIELD(grid.nLeft), Effect::Rebuild},
    {kGridTop, RowKind::Numeric, "", 50, 69, 38, 12, REGION_FIELD(grid.nTop), Effect::Rebuild},
    {kGridWidth, RowKind::Numeric, "", 92, 69, 38, 12, REGION_FIELD(grid.nWidth), Effect::Rebuild},
    {kGridHeight, RowKind::Numeric, "", 134, 69, 38, 12, REGION_FIELD(grid.nHeight), Effect::Rebuild},
    {kGridHint, RowKind::Label, "Set all values to zero for dynamic grid positioning", 8, 84, 176, 8},
};

const RowDef kDataRows[] = {
    {kDataFrame, RowKind::Frame, "Data axis", 0, 0, kFrameWidth, kDataFrameHeight},
    {kDataAlignLabel, RowKind::Label, "Alignment", 8, 14, kLabelWidth, 8},
    {kDataAlign, RowKind::List, "", kField, 12, 70, 80, REGION_FIELD(dataAxis.nAlignment), Effect::None,
     kDataAlignments},
    {kDataTextColorLabel, RowKind::Label, "Textcolor", 8, 30, kLabelWidth, 8},
    {kDataTextColor, RowKind::ColorList, "", kField, 28, kColorWidth, 150, REGION_FIELD(dataAxis.nTextColor),
     Effect::Rebuild},
    {kDataTextColorButton, RowKind::PickerButton, "...", kButton, 28, 14, 12, nullptr, Effect::None, {},
     kDataTextColor},
    {kDataLineColorLabel, RowKind::Label, "Line Color", 8, 46, kLabelWidth, 8},
    {kDataLineColor, RowKind::ColorList, "", kField, 44, kColorWidth, 150, REGION_FIELD(dataAxis.nLineColor),
     Effect::Rebuild},
    {kDataLineColorButton, RowKind::PickerButton, "...", kButton, 44, 14, 12, nullptr, Effect::None, {},
     kDataLineColor},
    {kDataLineStyleLabel, RowKind::Label, "Line Style", 8, 62, kLabelWidth, 8},
    {kDataLineStyle, RowKind::List, "", kField, 60, 70, 80, REGION_FIELD(dataAxis.nLineStyle), Effect::Rebuild,
     kLineStyles},
    {kDataFontSizeLabel, RowKind::Label, "Fontsize", 8, 78, kLabelWidth, 8},
    {kDataFontSize, RowKind::Numeric, "", kField, 76, 30, 12, REGION_FIELD(dataAxis.nFontsize), Effect::Rebuild},
    {kDataTickCountLabel, RowKind::Label, "Tick count", 104, 78, 42, 8},
    {kDataTickCount, RowKind::Numeric, "", 150, 76, 34, 12, REGION_FIELD(dataAxis.nTickCount), Effect::Rebuild},
    {kDataDecimalsLabel, RowKind::Label, "Decimal digits", 8, 94, kLabelWidth, 8},
    {kDataDecimals, RowKind::Numeric, "", kField, 92, 30, 12, REGION_FIELD(dataAxis.nDecimalDigits), Effect::Rebuild},
    {kDataMinLabel, RowKind::Label, "Minimum", 8, 110, kLabelWidth, 8},
    {kDataMin, RowKind::Real, "", kField, 108, 40, 12, REGION_FIELD(dataAxis.nMinValue), Effect::Rebuild},
    {kDataMaxLabel, RowKind::Label, "Maximum", 108, 110, 36, 8},
    {kDataMax, RowKind::Real, "", 144, 108, 40, 12, REGION_FIELD(dataAxis.nMaxValue), Effect::Rebuild},
    {kDataHint, RowKind::Label, "Set Min and Max to zero for dynamic calculation", 8, 124, 176, 8},
    {kDataUnitLabel, RowKind::Label, "Data sign", 8, 138, kLabelWidth, 8},
    {kDataUnit, RowKind::Text, "", kField, 136, 40, 12, REGION_FIELD(dataAxis.sUnit), Effect::Rebuild},
    {kDataTextLabel, RowKind::Label, "Axis text", 8, 154, kLabelWidth, 8},
    {kDataText, RowKind::Text, "", kField, 152, 120, 12, REGION_FIELD(dataAxis.sText), Effect::Rebuild},
    {kDataLabelsLabel, RowKind::Label, "String labels (optional instead of numeric labels)", 8, 168, 176, 8},
    {kDataLabels, RowKind::MultiText, "", 8, 178, 176, 34, REGION_FIELD(dataAxis.sLabels), Effect::Rebuild},
    {kDataLabelAlignLabel, RowKind::Label, "Label alignment", 8, 218, 62, 8},
    {kDataLabelAlign, RowKind::List, "", 72, 216, 70, 60, REGION_FIELD(dataAxis.nLabelAlignment), Effect::Rebuild,
     kUprightTextAlignments},
    {kDataSeparator, RowKind::Separator, "", 8, 234, 176, 1},
    {kData2On, RowKind::Check, "Second data axis", 8, 240, 100, 10, REGION_FIELD(nDataAxis2On)},
    {kData2DecimalsLabel, RowKind::Label, "Decimal digits", 8, 256, kLabelWidth, 8},
    {kData2Decimals, RowKind::Numeric, "", kField, 254, 30, 12, REGION_FIELD(dataAxis2.nDecimalDigits),
     Effect::Rebuild},
    {kData2MinLabel, RowKind::Label, "Minimum", 8, 272, kLabelWidth, 8},
    {kData2Min, RowKind::Real, "", kField, 270, 40, 12, REGION_FIELD(dataAxis2.nMinValue), Effect::Rebuild},
    {kData2MaxLabel, RowKind::Label, "Maximum", 108, 272, 36, 8},
    {kData2Max, RowKind::Real, "", 144, 270, 40, 12, REGION_FIELD(dataAxis2.nMaxValue), Effect::Rebuild},
    {kData2Hint, RowKind::Label, "Set Min and Max to zero for dynamic calculation", 8, 286, 176, 8},
    {kData2UnitLabel, RowKind::Label, "Data sign", 8, 300, kLabelWidth, 8},
    {kData2Unit, RowKind::Text, "", kField, 298, 40, 12, REGION_FIELD(dataAxis2.sUnit), Effect::Rebuild},
    {kData2TextLabel, RowKind::Label, "Axis text", 8, 316, kLabelWidth, 8},
    {kData2Text, RowKind::Text, "", kField, 314, 120, 12, REGION_FIELD(dataAxis2.sText), Effect::Rebuild},
};

const RowDef kLabelRows[] = {
    {kLabelFrame, RowKind::Frame, "Label axis", 0, 0, kFrameWidth, kLabelFrameHeight},
    {kLabelAlignLabel, RowKind::Label, "Alignment", 8, 14, kLabelWidth, 8},
    {kLabelAlign, RowKind::List, "", kField, 12, 70, 80, REGION_FIELD(labelAxis.nAlignment), Effect::None,
     kLabelAlignments},
    {kLabelTextColorLabel, RowKind::Label, "Textcolor", 8, 30, kLabelWidth, 8},
    {kLabelTextColor, RowKind::ColorList, "", kField, 28, kColorWidth, 150, REGION_FIELD(labelAxis.nTextColor),
     Effect::Rebuild},
    {kLabelTextColorButton, RowKind::PickerButton, "...", kButton, 28, 14, 12, nullptr, Effect::None, {},
     kLabelTextColor},
    {kLabelLineColorLabel, RowKind::Label, "Line Color", 8, 46, kLabelWidth, 8},
    {kLabelLineColor, RowKind::ColorList, "", kField, 44, kColorWidth, 150, REGION_FIELD(labelAxis.nLineColor),
     Effect::Rebuild},
    {kLabelLineColorButton, RowKind::PickerButton, "...", kButton, 44, 14, 12, nullptr, Effect::None, {},
     kLabelLineColor},
    {kLabelLineStyleLabel, RowKind::Label, "Line Style", 8, 62, kLabelWidth, 8},
    {kLabelLineStyle, RowKind::List, "", kField, 60, 70, 80, REGION_FIELD(labelAxis.nLineStyle), Effect::Rebuild,
     kLineStyles},
    {kLabelFontSizeLabel, RowKind::Label, "Fontsize", 8, 78, kLabelWidth, 8},
    {kLabelFontSize, RowKind::Numeric, "", kField, 76, 30, 12, REGION_FIELD(labelAxis.nFontsize), Effect::Rebuild},
    {kLabelTickCountLabel, RowKind::Label, "Tick count", 104, 78, 42, 8},
    {kLabelTickCount, RowKind::Numeric, "", 150, 76, 34, 12, REGION_FIELD(labelAxis.nTickCount), Effect::Rebuild},
    {kLabelLabelsLabel, RowKind::Label, "Label text", 8, 92, kLabelWidth, 8},
    {kLabelLabels, RowKind::MultiText, "", 8, 102, 176, 34, REGION_FIELD(labelAxis.sLabels), Effect::Rebuild},
    // The stored value is the list position: refresh and apply handle it.
    {kLabelTextAlignLabel, RowKind::Label, "Label alignment", 8, 142, 62, 8},
    {kLabelTextAlign, RowKind::List, "", 72, 140, 70, 80, nullptr, Effect::Rebuild, kLabelTextAlignments},
    {kLabelTextLabel, RowKind::Label, "Axis text", 8, 158, kLabelWidth, 8},
    {kLabelText, RowKind::Text, "", kField, 156, 120, 12, REGION_FIELD(labelAxis.sText), Effect::Rebuild},
    {kLabelSecondAxis, RowKind::Check, "Add second label axis", 8, 172, 120, 10, REGION_FIELD(labelAxis.nCount),
     Effect::Rebuild, {}, 1, {2, 1}},
};

const RowDef kLegendRows[] = {
    {kLegendFrame, RowKind::Frame, "Legend", 0, 0, kFrameWidth, kLegendFrameHeight},
    {kLegendAlignLabel, RowKind::Label, "Alignment", 8, 14, kLabelWidth, 8},
    {kLegendAlign, RowKind::List, "", kField, 12, 120, 150, REGION_FIELD(legend.nLegendAlign), Effect::None,
     std::span(kLegendPositions).first(std::size(kLegendPositions) - 1)},
    {kLegendBackColorLabel, RowKind::Label, "Backcolor", 8, 30, kLabelWidth, 8},
    {kLegendBackColor, RowKind::ColorList, "", kField, 28, kColorWidth, 150, REGION_FIELD(legend.nLegendBackColor),
     Effect::Rebuild},
    {kLegendBackColorButton, RowKind::PickerButton, "...", kButton, 28, 14, 12, nullptr, Effect::None, {},
     kLegendBackColor},
    {kLegendTextColorLabel, RowKind::Label, "Textcolor", 8, 46, kLabelWidth, 8},
    {kLegendTextColor, RowKind::ColorList, "", kField, 44, kColorWidth, 150, REGION_FIELD(legend.nLegendTextColor),
     Effect::Rebuild},
    {kLegendTextColorButton, RowKind::PickerButton, "...", kButton, 44, 14, 12, nullptr, Effect::None, {},
     kLegendTextColor},
    {kLegendStyleLabel, RowKind::Label, "Style", 8, 62, kLabelWidth, 8},
    {kLegendStyle, RowKind::List, "", kField, 60, 120, 100, REGION_FIELD(legend.nLegendStyle), Effect::Rebuild,
     kLegendStyles},
    {kLegendFontSizeLabel, RowKind::Label, "Fontsize", 8, 78, kLabelWidth, 8},
    {kLegendFontSize, RowKind::Numeric, "", kField, 76, 30, 12, REGION_FIELD(legend.nLegendFontSize), Effect::Rebuild},
    {kLegendBold, RowKind::Check, "Font bold", 108, 77, 70, 10, REGION_FIELD(legend.nLegendIsBold), Effect::Rebuild},
    {kLegendTextLabel, RowKind::Label, "Legend text", 8, 92, kLabelWidth, 8},
    {kLegendText, RowKind::MultiText, "", 8, 102, 176, 34, REGION_FIELD(legend.sLegendText), Effect::Rebuild},
};

// Slot j: ids from 11299 + j, one apart per slot.
const RowDef kSeriesRows[] = {
    {0, RowKind::Frame, "Series", 0, 0, kFrameWidth, kSeriesFrameHeight, nullptr, Effect::None, {}, 1, {}, true},
    {20, RowKind::Check, "Add series", 8, 12, 80, 10, SERIES_FIELD(nUsed), Effect::None, {}, 1, {}, true},
    {30, RowKind::Button, "Edit series", 100, 10, 84, 14, nullptr, Effect::None, {}, 1, {}, true, " ..."},
    {10, RowKind::Label, "Series type", 8, 29, kLabelWidth, 8},
    {40, RowKind::List, "", kField, 27, 120, 80, SERIES_FIELD(nSeriesKind), Effect::None, kGridSeriesTypes},
};

// The frame, the labels the four axes share and the axis selector.
const RowDef kXYRows[] = {
    {kXYFrame, RowKind::Frame, "X and Y axes", 0, 0, kFrameWidth, kXYFrameHeight},
    {kXYAxisLabel, RowKind::Label, "X or Y axis", 8, 14, kLabelWidth, 8},
    {kXYSelector, RowKind::List, "", kField, 12, 80, 80, REGION_FIELD(nReserved113), Effect::None, kXYAxes},
    {kXYAlignLabel, RowKind::Label, "Alignment", 8, 30, kLabelWidth, 8},
    {kXYTextColorLabel, RowKind::Label, "Textcolor", 8, 46, kLabelWidth, 8},
    {kXYLineColorLabel, RowKind::Label, "Line Color", 8, 62, kLabelWidth, 8},
    {kXYLineStyleLabel, RowKind::Label, "Line Style", 8, 78, kLabelWidth, 8},
    {kXYFontSizeLabel, RowKind::Label, "Fontsize", 8, 94, kLabelWidth, 8},
    {kXYTickCountLabel, RowKind::Label, "Tick count", 104, 94, 42, 8},
    {kXYDecimalsLabel, RowKind::Label, "Decimal digits", 8, 110, kLabelWidth, 8},
    {kXYMinLabel, RowKind::Label, "Minimum", 8, 126, kLabelWidth, 8},
    {kXYMaxLabel, RowKind::Label, "Maximum", 108, 126, 36, 8},
    {kXYHint, RowKind::Label, "Set Min and Max to zero for dynamic calculation", 8, 140, 176, 8},
    {kXYUnitLabel, RowKind::Label, "Data sign", 8, 154, kLabelWidth, 8},
    {kXYTextLabel, RowKind::Label, "Axis text", 8, 170, kLabelWidth, 8},
    {kXYLabelsLabel, RowKind::Label, "String labels (optional instead of numeric labels)", 8, 186, 176, 8},
    {kXYLabelAlignLabel, RowKind::Label, "Label alignment", 8, 232, 62, 8},
};

// The value controls of one X/Y axis, ids relative to its base, places relative to the
// X and Y axes frame; only the two lists differ between the axes.
std::array<RowDef, kXYLast + 1> XYValueRows(std::span<const ListItem> sides, std::span<const ListItem> textAlignments) {
    return {{
        {kXYAlign, RowKind::List, "", kField, 28, 80, 60, XY_FIELD(nAlignment), Effect::None, sides},
        {kXYTextColor, RowKind::ColorList, "", kField, 44, kColorWidth, 150, XY_FIELD(nTextColor), Effect::Rebuild},
        {kXYTextColorButton, RowKind::PickerButton, "...", kButton, 44, 14, 12, nullptr, Effect::None, {},
         kXYTextColor},
        {kXYLineColor, RowKind::ColorList, "", kField, 60, kColorWidth, 150, XY_FIELD(nLineColor), Effect::Rebuild},
        {kXYLineColorButton, RowKind::PickerButton, "...", kButton, 60, 14, 12, nullptr, Effect::None, {},
         kXYLineColor},
        {kXYLineStyle, RowKind::List, "", kField, 76, 70, 80, XY_FIELD(nLineStyle), Effect::Rebuild, kLineStyles},
        {kXYFontSize, RowKind::Numeric, "", kField, 92, 30, 12, XY_FIELD(nFontsize), Effect::Rebuild},
        {kXYTickCount, RowKind::Numeric, "", 150, 92, 34, 12, XY_FIELD(nTickCount), Effect::Rebuild},
        {kXYDecimals, RowKind::Numeric, "", kField, 108, 30, 12, XY_FIELD(nDecimalDigits), Effect::Rebuild},
        {kXYMin, RowKind::Real, "", kField, 124, 40, 12, XY_FIELD(nMinValue), Effect::Rebuild},
        {kXYMax, RowKind::Real, "", 144, 124, 40, 12, XY_FIELD(nMaxValue), Effect::Rebuild},
        {kXYUnit, RowKind::Text, "", kField, 152, 40, 12, XY_FIELD(sUnit), Effect::Rebuild},
        {kXYText, RowKind::Text, "", kField, 168, 120, 12, XY_FIELD(sText), Effect::Rebuild},
        {kXYLabels, RowKind::MultiText, "", 8, 196, 176, 32, XY_FIELD(sLabels), Effect::Rebuild},
        {kXYLabelAlign, RowKind::List, "", 72, 230, 70, 60, XY_FIELD(nLabelAlignment), Effect::Rebuild,
         textAlignments},
    }};
}

const auto kXAxis1Rows = XYValueRows(kFirstXSides, kLyingTextAlignments);
const auto kYAxis1Rows = XYValueRows(kFirstYSides, kUprightTextAlignments);
const auto kXAxis2Rows = XYValueRows(kSecondXSides, kLyingTextAlignments);
const auto kYAxis2Rows = XYValueRows(kSecondYSides, kUprightTextAlignments);

// Places as a grid-based region has them; the X/Y axes share the data axis's place.
constexpr short kGridTop = kPageTop + kCaptionFrameHeight + kGap;
constexpr short kDataTop = kGridTop + kGridFrameHeight + kGap;
constexpr short kLabelTop = kDataTop + kDataFrameHeight + kGap;
constexpr short kLegendTop = kLabelTop + kLabelFrameHeight + kGap;
constexpr short kSeriesTop = kLegendTop + kLegendFrameHeight + kGap;

const BlockDef kBlocks[] = {
    {"caption", kCaptionRows, 1, 1, 0, 0, kPageTop, 0, kCaptionFrameHeight},
    {"grid", kGridRows, 1, 1, 0, 0, kGridTop, 0, kGridFrameHeight},
    {"data axis", kDataRows, 1, 1, 0, 0, kDataTop, 0, kDataFrameHeight},
    {"label axis", kLabelRows, 1, 1, 0, 0, kLabelTop, 0, kLabelFrameHeight},
    {"legend", kLegendRows, 1, 1, 0, 0, kLegendTop, 0, kLegendFrameHeight},
    {"series", kSeriesRows, kSeriesPerRegion, 1, kSeriesBase + 1, 1, kSeriesTop, kSeriesSlotPitch,
     kSeriesFrameHeight},
    {"x and y axes", kXYRows, 1, 1, 0, 0, kDataTop, 0, kXYFrameHeight},
    {"first x axis", kXAxis1Rows, 1, kFirstXAxis, XYBase(kFirstXAxis), 0, kDataTop, 0, kXYFrameHeight},
    {"first y axis", kYAxis1Rows, 1, kFirstYAxis, XYBase(kFirstYAxis), 0, kDataTop, 0, kXYFrameHeight},
    {"second x axis", kXAxis2Rows, 1, kSecondXAxis, XYBase(kSecondXAxis), 0, kDataTop, 0, kXYFrameHeight},
    {"second y axis", kYAxis2Rows, 1, kSecondYAxis, XYBase(kSecondYAxis), 0, kDataTop, 0, kXYFrameHeight},
};
static_assert(std::size(kBlocks) == kRegionBlockCount);

bool Upright(int32_t dataAlignment) { return dataAlignment != KVR_DATAAXISTOP && dataAlignment != KVR_DATAAXISBOTTOM; }
bool IsHighLowFamily(int32_t kind) { return kind == kKindHighLow || kind == kKindVolumeBar; }

int32_t OtherXSide(int32_t side) { return side == KVR_XAXISBOTTOM ? KVR_XAXISTOP : KVR_XAXISBOTTOM; }
int32_t OtherYSide(int32_t side) { return side == KVR_YAXISLEFT ? KVR_YAXISRIGHT : KVR_YAXISLEFT; }

}  // namespace

const PageTable& RegionPageTable() {
    static const PageTable table(kBlocks);
    return table;
}

int RegionBlockHeight(RegionBlock block) {
    if (block == kBlockSeries) return kSeriesBlockHeight;
    if (block >= kBlockXY) return kXYBlockHeight;
    // The frame, measured from the table, and the gap to the next block.
    const RowDef& frame = kBlocks[block].rows.front();
    return frame.y + frame.cy + kGap;
}

RegionArrangement ArrangeRegionBlocks(int32_t axisKind) {
    RegionArrangement a;
    int y = kPageTop;
    auto put = [&](RegionBlock block) {
        a.visible[block] = true;
        a.top[block] = y;
        y += RegionBlockHeight(block);
    };
    // Hidden blocks keep the places of a grid-based region.
    for (int b = 0; b < kRegionBlockCount; ++b) a.top[static_cast<std::size_t>(b)] = kBlocks[b].top;
    put(kBlockCaption);
    if (axisKind == kAxisGridBased) {
        put(kBlockGrid);
        put(kBlockDataAxis);
        put(kBlockLabelAxis);
    } else if (axisKind == kAxisXY) {
        put(kBlockGrid);
        for (int b = kBlockXAxis1; b <= kBlockYAxis2; ++b) {
            a.visible[static_cast<std::size_t>(b)] = true;
            a.top[static_cast<std::size_t>(b)] = y;
        }
        put(kBlockXY);
    }
    put(kBlockLegend);
    a.visible[kBlockSeries] = true;
    a.top[kBlockSeries] = y;
    // A non-grid region has one series, so one slot; the content takes it in.
    a.seriesSlots = axisKind == kAxisGridBased || axisKind == kAxisXY ? kSeriesPerRegion : 1;
    y += a.seriesSlots * kSeriesSlotPitch;
    a.contentHeight = y - kPageTop + 5;
    return a;
}

std::span<const ListItem> LegendPositions(int32_t axisKind) {
    const std::span<const ListItem> all(kLegendPositions);
    return axisKind == kAxisGridBased || axisKind == kAxisXY ? all.first(all.size() - 1) : all;
}

std::span<const ListItem> SeriesTypes(int32_t axisKind) {
    if (axisKind == kAxisGridBased) return kGridSeriesTypes;
    if (axisKind == kAxisXY) return kXYSeriesTypes;
    return kGridlessSeriesTypes;
}

LegendEnabling LegendEnablingFor(int32_t position) {
    if (position == KVR_LEGEND_NONE) return {false, false};
    if (position == KVR_LEGEND_ONVLABELS) return {true, false};
    return {true, true};
}

bool SeriesHoldsData(const SeriesRecord& s) {
    if (s.nDataSource == kSourceManual) return !s.sValues.Value().empty();
    if (s.nDataSource == kSourceFile) return !s.sDataFile.Value().empty();
    return false;
}

bool SeriesTypeChangeLosesData(int32_t to, int32_t from, const SeriesRecord& series) {
    const bool toPlain = to == kKindBar || to == kKindLineArea;
    const bool risky = (toPlain && IsHighLowFamily(from)) || IsHighLowFamily(to);
    return risky && SeriesHoldsData(series);
}

XYAxisGroup& XYAxis(RegionRecord& r, int a) {
    switch (a) {
    case kFirstYAxis: return r.yAxis1;
    case kSecondXAxis: return r.xAxis2;
    case kSecondYAxis: return r.yAxis2;
    default: return r.xAxis1;
    }
}

RegionPage::RegionPage(EditorContext& ctx, EditorUi& ui, ControlSurface& surface)
    : RegionPageLogic(ctx, ui, surface, RegionPageTable()) {}

int RegionPage::ActiveRegion() const {
    const int tab = ctx_.pages.activeTab;
    return tab >= 1 && tab <= kRegionCount ? tab : 0;
}

void RegionPage::Create() {
    CreateRows(table_, surface_);
    // Laid out as a grid-based region until the first region is arranged.
    for (const PageRow& row : table_.Rows()) surface_.Show(row.id, row.block < kBlockXY);
    surface_.SelectValue(kXYSelector, kFirstXAxis);
    ResetSeriesSlots();
}

void RegionPage::Refresh(int region) {
    RegionRecord& r = ctx_.doc.Region(region);
    FillKindLists(r.nAxisKind);
    FillDataLabelAlignments(r.dataAxis.nAlignment);
    FillLabelTextAlignments(r.dataAxis.nAlignment);
    RefreshRows(table_, surface_, ctx_.doc, region);
    // A position the list does not hold selects nothing, and apply keeps the value.
    surface_.SelectPosition(kLabelTextAlign, r.labelAxis.nTextAlignment);
    // Entering a region always shows its first X axis.
    surface_.SelectValue(kXYSelector, kFirstXAxis);
    EnableSecondDataAxis();
    EnableLegend();
    EnableSeriesSlots();
    ShowXYAxis();
    EnableXYAxes();
}

void RegionPage::Apply(int region) {
    ApplyRows(table_, surface_, ctx_.doc, region);
    RegionRecord& r = ctx_.doc.Region(region);
    const int position = surface_.SelectedPosition(kLabelTextAlign);
    if (position >= 0) r.labelAxis.nTextAlignment = position;
    r.dataAxis2.nAlignment = surface_.Checked(kData2On) ? OppositeDataAxisSide(surface_.SelectedValue(kDataAlign)) : 0;
    int used = 0;
    for (int j = 1; j <= kSeriesPerRegion; ++j) used += r.Series(j).nUsed != 0;
    r.nSeriesCount = used;
}

void RegionPage::ApplyAll() {
    if (const int region = ActiveRegion()) Apply(region);
}

void RegionPage::Arrange(int region) {
    const RegionRecord& r = ctx_.doc.Region(region);
    const RegionArrangement a = ArrangeRegionBlocks(r.nAxisKind);
    for (const PageRow& row : table_.Rows()) {
        const BlockDef& block = table_.Blocks()[static_cast<std::size_t>(row.block)];
        const int top = a.top[static_cast<std::size_t>(row.block)] + block.yStep * (row.instance - block.firstInstance);
        const bool slotShown = row.block != kBlockSeries || row.instance <= a.seriesSlots;
        surface_.Show(row.id, a.visible[static_cast<std::size_t>(row.block)] && slotShown);
        surface_.Place(row.id, row.def->x, top + row.def->y);
    }
    FillKindLists(r.nAxisKind);
    surface_.SelectValue(kLegendAlign, r.legend.nLegendAlign);
    for (int j = 1; j <= kSeriesPerRegion; ++j) surface_.SelectValue(SeriesType(j), r.Series(j).nSeriesKind);
    EnableLegend();
    for (int id : {kBicolorLabel, kBicolor}) surface_.Enable(id, r.nAxisKind == kAxisGridBased);
    EnableSecondDataAxis();
    ShowXYAxis();
    ctx_.pages.nPageContentHeight[static_cast<std::size_t>(region)] = surface_.UnitsToPixelsY(a.contentHeight);
}

void RegionPage::ResetSeriesSlots() {
    for (int j = 1; j <= kSeriesPerRegion; ++j) {
        surface_.SetChecked(SeriesAdd(j), false);
        for (int id : {SeriesFrame(j), SeriesAdd(j)}) surface_.Enable(id, j == 1);
        for (int id : {SeriesTypeLabel(j), SeriesEdit(j), SeriesType(j)}) surface_.Enable(id, false);
    }
}

void RegionPage::FillKindLists(int32_t axisKind) {
    surface_.FillList(kLegendAlign, LegendPositions(axisKind));
    for (int j = 1; j <= kSeriesPerRegion; ++j) surface_.FillList(SeriesType(j), SeriesTypes(axisKind));
}

void RegionPage::FillDataLabelAlignments(int32_t dataAlignment) {
    surface_.FillList(kDataLabelAlign, Upright(dataAlignment) ? std::span<const ListItem>(kUprightTextAlignments)
                                                              : std::span<const ListItem>(kLyingTextAlignments));
}

void RegionPage::FillLabelTextAlignments(int32_t dataAlignment) {
    // The label axis lies across an upright data axis: its labels may turn.
    const std::span<const ListItem> all(kLabelTextAlignments);
    surface_.FillList(kLabelTextAlign, Upright(dataAlignment) ? all : all.first(3));
}

void RegionPage::EnableSecondDataAxis() {
    const bool on = surface_.Checked(kData2On);
    for (const PageRow& row : table_.Rows())
        if (row.id == kData2DecimalsLabel || (row.id >= kData2MinLabel && row.id <= kData2Text))
            surface_.Enable(row.id, on);
}

void RegionPage::EnableLegend() {
    const LegendEnabling e = LegendEnablingFor(surface_.SelectedValue(kLegendAlign));
    for (int id : {kLegendBackColorLabel, kLegendBackColor, kLegendBackColorButton, kLegendStyleLabel, kLegendStyle})
        surface_.Enable(id, e.backAndStyle);
    for (int id : {kLegendTextColorLabel, kLegendTextColor, kLegendTextColorButton, kLegendFontSizeLabel,
                   kLegendFontSize, kLegendBold, kLegendTextLabel, kLegendText})
        surface_.Enable(id, e.colorsAndText);
}

void RegionPage::EnableSeriesSlots() {
    int last = 0;
    for (int j = 1; j <= kSeriesPerRegion; ++j)
        if (surface_.Checked(SeriesAdd(j))) last = j;
    for (int j = 1; j <= kSeriesPerRegion; ++j) {
        const bool inUse = surface_.Checked(SeriesAdd(j));
        for (int id : {SeriesFrame(j), SeriesAdd(j)}) surface_.Enable(id, inUse || j == last + 1);
        for (int id : {SeriesTypeLabel(j), SeriesEdit(j), SeriesType(j)}) surface_.Enable(id, inUse);
    }
}

void RegionPage::EnableXYAxes() {
    for (int a = kFirstXAxis; a <= kSecondYAxis; ++a) {
        const bool present = surface_.SelectedValue(XYBase(a) + kXYAlign) != 0;
        for (int k = 1; k <= kXYLast; ++k) surface_.Enable(XYBase(a) + k, present);
    }
    const int32_t chosen = surface_.SelectedValue(kXYSelector);
    const bool present = surface_.SelectedValue(XYBase(chosen) + kXYAlign) != 0;
    for (const PageRow& row : table_.Rows())
        if ((row.id >= kXYTextColorLabel && row.id <= kXYLabelsLabel) || row.id == kXYLabelAlignLabel)
            surface_.Enable(row.id, present);
}

void RegionPage::ShowXYAxis() {
    // Only while the block itself is on show.
    const bool block = surface_.Visible(kXYFrame);
    const int32_t chosen = surface_.SelectedValue(kXYSelector);
    for (const PageRow& row : table_.Rows())
        if (row.block >= kBlockXAxis1) surface_.Show(row.id, block && row.instance == chosen);
}

void RegionPage::ApplyAndRebuild(bool create) {
    ApplyAll();
    Rebuild(create);
}

bool RegionPage::RunRule(const PageRow& row, Notify) {
    switch (row.id) {
    case kCaptionBackColor:
    case kGridBackColor: BackColorChosen(row.id); return true;
    case kDataAlign: DataAxisAligned(); return true;
    case kLabelAlign: LabelAxisAligned(); return true;
    case kData2On:
        EnableSecondDataAxis();
        ApplyAndRebuild();
        return true;
    case kLegendAlign:
        EnableLegend();
        ApplyAndRebuild();
        return true;
    case kXYSelector:
        ShowXYAxis();
        EnableXYAxes();
        return true;
    default: break;
    }
    if (row.block == kBlockSeries) {
        const int j = row.instance;
        if (row.id == SeriesAdd(j)) SeriesAddClicked(j);
        if (row.id == SeriesEdit(j)) EditSeries(j);
        if (row.id == SeriesType(j)) SeriesTypeChosen(j);
        return true;
    }
    if (row.block >= kBlockXAxis1 && row.id == XYBase(row.instance) + kXYAlign) {
        XYAxisAligned(row.instance);
        return true;
    }
    return false;
}

void RegionPage::BackColorChosen(int listId) {
    // A transparent caption or grid shows only in a new chart control.
    ApplyAndRebuild(surface_.SelectedValue(listId) == KVR_COLOR_TRANSPARENT);
}

void RegionPage::DataAxisAligned() {
    const int32_t alignment = surface_.SelectedValue(kDataAlign);
    const bool upright = Upright(alignment);
    // The label axis stays perpendicular; its labels turn only when it lies.
    surface_.SelectValue(kLabelAlign, upright ? KVR_LABELAXISBOTTOM : KVR_LABELAXISLEFT);
    FillLabelTextAlignments(alignment);
    surface_.SelectPosition(kLabelTextAlign, 0);
    FillDataLabelAlignments(alignment);
    surface_.SelectPosition(kDataLabelAlign, 0);
    const int region = ActiveRegion();
    if (region) {
        // Applied first, so that the slots on the page count as they stand.
        Apply(region);
        RegionRecord& r = ctx_.doc.Region(region);
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = r.Series(j);
            if (s.nUsed != 0 && s.nSeriesKind == kKindBar) s.nIsHorizontal = upright ? 0 : 1;
        }
    }
    Rebuild(false);
}

void RegionPage::LabelAxisAligned() {
    const bool dataUpright = Upright(surface_.SelectedValue(kDataAlign));
    const int32_t label = surface_.SelectedValue(kLabelAlign);
    const bool labelUpright = label == KVR_LABELAXISLEFT || label == KVR_LABELAXISRIGHT;
    if (labelUpright && dataUpright) surface_.SelectValue(kLabelAlign, KVR_LABELAXISBOTTOM);
    if (!labelUpright && !dataUpright) surface_.SelectValue(kLabelAlign, KVR_LABELAXISLEFT);
    ApplyAndRebuild();
}

void RegionPage::SeriesAddClicked(int j) {
    // Only the page changes; the next apply takes the slots over.
    if (surface_.Checked(SeriesAdd(j))) {
        for (int id : {SeriesTypeLabel(j), SeriesEdit(j), SeriesType(j)}) surface_.Enable(id, true);
        if (j < kSeriesPerRegion)
            for (int id : {SeriesFrame(j + 1), SeriesAdd(j + 1)}) surface_.Enable(id, true);
        return;
    }
    // Series stay in slots 1..n: taking one out takes every later one with it.
    for (int k = j; k <= kSeriesPerRegion; ++k) {
        surface_.SetChecked(SeriesAdd(k), false);
        for (int id : {SeriesTypeLabel(k), SeriesEdit(k), SeriesType(k)}) surface_.Enable(id, false);
        if (k > j)
            for (int id : {SeriesFrame(k), SeriesAdd(k)}) surface_.Enable(id, false);
    }
}

void RegionPage::EditSeries(int j) {
    const int region = ActiveRegion();
    if (!region) return;
    Apply(region);
    ctx_.doc.nCurRegion = region;
    ctx_.doc.nCurSeries = j;
    ui_.OpenSeriesDialog(region, j);
}

void RegionPage::SeriesTypeChosen(int j) {
    const int region = ActiveRegion();
    if (!region) return;
    SeriesRecord& s = ctx_.doc.Region(region).Series(j);
    const int32_t chosen = surface_.SelectedValue(SeriesType(j));
    const int32_t stored = s.nSeriesKind;
    // Picking the type the slot has is no change.
    if (chosen == stored) return;
    if (!Upright(surface_.SelectedValue(kDataAlign)) && IsHighLowFamily(chosen)) {
        Messages().Show(ui_.Owner(), "This series type is not available with the current data axis alignment (Bottom or Top)!",
                        kProgramName, kMbOk | kMbIconError);
        surface_.SelectValue(SeriesType(j), stored);
        return;
    }
    if (SeriesTypeChangeLosesData(chosen, stored, s)) {
        const int answer = Messages().Show(
            ui_.Owner(),
            "All properties of the series will be reset to the default values, data values are lost. Continue anyway?",
            kProgramName, kMbYesNo | kMbIconWarning);
        if (answer == kIdYes) {
            // The page keeps the new type and the box; the next apply stores them.
            ClearSeries(ctx_.doc, region, j);
            Rebuild(false);
        } else {
            surface_.SelectValue(SeriesType(j), stored);
        }
        return;
    }
    if (chosen == kKindLineArea) {
        s.nType = KVR_LINE;
        s.nStyle = KVR_LINE_FLAT;
        s.nLineStyle = KVR_LSTYLE_LINE;
        s.nSeriesSymbol = KVR_SYMBOL_NONE;
    } else {
        s.nType = KVR_BARSINGLE;
        s.nStyle = KVR_BAR_FLAT;
    }
    ApplyAndRebuild();
}

void RegionPage::XYAxisAligned(int a) {
    auto side = [this](int axis) { return surface_.SelectedValue(XYBase(axis) + kXYAlign); };
    auto put = [this](int axis, int32_t value) { surface_.SelectValue(XYBase(axis) + kXYAlign, value); };
    const int32_t now = side(a);
    // The two X axes, and the two Y axes, keep to opposite sides; the second pair comes
    // and goes together.
    switch (a) {
    case kFirstXAxis:
        if (side(kSecondXAxis) == now) put(kSecondXAxis, OtherXSide(now));
        break;
    case kFirstYAxis:
        if (side(kSecondYAxis) == now) put(kSecondYAxis, OtherYSide(now));
        break;
    case kSecondXAxis:
        if (side(kFirstXAxis) == now) put(kFirstXAxis, OtherXSide(now));
        put(kSecondYAxis, now == 0 ? 0 : OtherYSide(side(kFirstYAxis)));
        break;
    case kSecondYAxis:
        if (side(kFirstYAxis) == now) put(kFirstYAxis, OtherYSide(now));
        put(kSecondXAxis, now == 0 ? 0 : OtherXSide(side(kFirstXAxis)));
        break;
    default: break;
    }
    EnableXYAxes();
    ApplyAndRebuild();
}

}  // namespace kvr
