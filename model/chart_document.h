// The one chart the designer edits: control properties, five regions with nine series
// each, thirty custom-object slots. Plain data; the only behaviour is resetting.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fixed_text.h"

namespace kvr {

constexpr int kRegionCount = 5;
constexpr int kSeriesPerRegion = 9;
constexpr int kObjectCount = 30;
constexpr int kDataVersion = 412;

// The chart font of a new chart, and of a chart file that names none.
inline constexpr const char* kDefaultFontName = "Tahoma";
// The file name of a chart never saved.
inline constexpr const char* kUntitledName = "untitled";

// Result of an allocation that ran out of memory.
constexpr int kErrNoMemory = -4;

// The document's own codes. Values handed to the library unchanged (series types and
// styles, alignments, legend positions) use the library's KVR_* names instead.

// RegionRecord::nAxisKind, the region's basic chart type.
enum AxisKind : int32_t { kAxisNonGrid = 0, kAxisGridBased = 1, kAxisXY = 2 };

// SeriesRecord::nSeriesKind, the series type chosen in a region's series slot.
enum SeriesKind : int32_t {
    kKindGridless = 1,  // pie, donut, pyramid
    kKindBar = 11,
    kKindLineArea = 15,
    kKindHighLow = 16,
    kKindVolumeBar = 17,
    kKindXY = 21,
};

// SeriesRecord::nDataSource and nDataSource2; a new series has none yet.
enum DataSource : int32_t { kSourceNone = 0, kSourceManual = 1, kSourceFile = 2 };

// CustomObjectRecord::nType.
enum ObjectType : int32_t {
    kObjectNothing = 0,
    kObjectText = 1,
    kObjectBox = 2,
    kObjectCircle = 3,
    kObjectLine = 4,
    kObjectImage = 5,
    kObjectSymbol = 6,
    kObjectPolygon = 7,
};

// LegendGroup::nLegendAlign of a region without a legend.
constexpr int32_t kNoLegend = -1;

struct ControlProps {
    int32_t nHelpingGridSize;
    int32_t nHelpingGridColor;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nRegionCount;
    int32_t nReserved6;
    int32_t nCtrlStyle;
    int32_t nBackColor;
    int32_t nDataVersion;
    TextZ<100> sBgImage;
    TextZ<100> sFontName;
    int32_t nToolTipWidth;
    int32_t nBitmapBKColor;
    int32_t nReserved14, nReserved15, nReserved16, nReserved17, nReserved18, nReserved19;
};

struct CaptionGroup {
    int32_t nFontSize;
    int32_t nIsBold;
    int32_t nBackColor;
    int32_t nTextColor;
    TextZ<100> sText;
};

struct GridGroup {
    int32_t nBicolor;
    int32_t nAsGradient;
    int32_t nLeft, nTop, nWidth, nHeight;
    int32_t nGridBackColor;
};

struct DataAxisGroup {
    double nMinValue;
    double nMaxValue;
    int32_t nTickCount;
    int32_t nFontsize;
    int32_t nDecimalDigits;
    int32_t nAlignment;
    int32_t nTextColor, nLineColor, nLineStyle;
    int32_t nLabelAlignment;
    TextZ<15> sUnit;
    TextZ<100> sText;
    TextZ<500> sLabels;
};

struct DataAxis2Group {
    double nMinValue;
    double nMaxValue;
    int32_t nDecimalDigits;
    int32_t nAlignment;
    TextZ<15> sUnit;
    TextZ<100> sText;
};

struct LabelAxisGroup {
    int32_t nCount;
    int32_t nTickCount;
    int32_t nFontsize;
    int32_t nTextAlignment;
    int32_t nAlignment;
    int32_t nTextColor, nLineColor, nLineStyle;
    TextZ<1000> sLabels;
    TextZ<100> sText;
};

// One of the four axes of an XY region.
struct XYAxisGroup {
    double nMinValue;
    double nMaxValue;
    int32_t nTickCount;
    int32_t nFontsize;
    int32_t nDecimalDigits;
    int32_t nAlignment;
    int32_t nTextColor, nLineColor, nLineStyle;
    int32_t nLabelAlignment;
    TextZ<15> sUnit;
    TextZ<100> sText;
    TextZ<500> sLabels;
};

struct LegendGroup {
    int32_t nLegendFontSize;
    int32_t nLegendIsBold;
    int32_t nLegendAlign;  // kNoLegend: the region has no legend
    int32_t nLegendBackColor;
    int32_t nLegendStyle;
    int32_t nLegendTextColor;
    TextZ<500> sLegendText;
};

struct SeriesRecord {
    int32_t nUsed;
    int32_t nType;
    int32_t nReserved2;
    int32_t nStyle;
    int32_t nReserved4;
    int32_t nLineStyle;
    int32_t nReserved6;
    int32_t nIsLucent;
    int32_t nReserved8;
    int32_t nIsHorizontal;
    int32_t nSecondAxis;
    int32_t nValueLabelOn;
    int32_t nPointsPerColumn;
    int32_t nSeriesSymbol;
    int32_t nReserved14;
    int32_t nPieAlignment;
    int32_t nReserved16;
    int32_t nExplodemode;
    int32_t nColor;
    int32_t nHatchMode;
    int32_t nSeriesKind;
    int32_t nDataSource;
    int32_t nDataCount;
    int32_t nDataSource2;
    int32_t nDataCount2;
    int32_t nUnequalColumns;
    int32_t nXYAxisPair;
    int32_t nMultiColor;
    int32_t nReserved28;
    int32_t nStartAngle;
    int32_t nReserved30, nReserved31;
    TextFixed<500> sReserved;
    TextFixed<500> sColors;
    TextFixed<1000> sPointsPerColumn;
    TextFixed<10000> sValues;
    TextFixed<10000> sValues2;
    TextFixed<100> sDataFile;
    TextFixed<50> sDataFields;
    TextFixed<50> sDataLines;
    TextFixed<1> sDataSeparator;
    TextFixed<100> sDataFile2;
    TextFixed<50> sDataFields2;
    TextFixed<50> sDataLines2;
    TextFixed<1> sDataSeparator2;
};

struct RegionRecord {
    int32_t nUsed;
    int32_t nShowBorder;
    int32_t nLeft, nTop, nWidth, nHeight;
    int32_t nAxisKind;  // AxisKind
    int32_t nDataAxisOn;
    int32_t nDataAxis2On;
    int32_t nReserved29;
    int32_t nLabelAxisOn;
    int32_t nReserved36;
    int32_t nReserved38, nReserved39;
    int32_t nReserved41;
    int32_t nSeriesCount;
    int32_t nReserved49;
    int32_t nReserved113;

    CaptionGroup caption;
    GridGroup grid;
    DataAxisGroup dataAxis;
    DataAxis2Group dataAxis2;
    LabelAxisGroup labelAxis;
    XYAxisGroup xAxis1, yAxis1, xAxis2, yAxis2;
    LegendGroup legend;

    TextZ<200> sFooter;
    TextFixed<100> sReservedFile;
    TextFixed<50> sReservedA;
    TextFixed<50> sReservedB;
    TextFixed<1> sReservedSep;

    SeriesRecord seriesSlots[kSeriesPerRegion];

    // Series are numbered 1..9.
    SeriesRecord& Series(int j) { return seriesSlots[j - 1]; }
    const SeriesRecord& Series(int j) const { return seriesSlots[j - 1]; }
};

struct CustomObjectRecord {
    int32_t nNumber;  // equal to the slot number; 0 = free slot
    int32_t nType;    // ObjectType
    int32_t nReserved5;
    int32_t nStyle;
    int32_t nLineType;
    int32_t nReserved8;
    int32_t nLeft, nTop;
    int32_t nWidth, nHeight;
    int32_t nLineColor;
    int32_t nBackColor;
    int32_t nTransparency;
    int32_t nTextAlign;
    int32_t nLineAlign;
    int32_t nBold;
    int32_t nFontSize;
    double nReserved20;
    int32_t nPointCount;
    // Owned blocks; an empty vector means no block. The text block is NUL-terminated.
    std::vector<int32_t> pXPoints;
    std::vector<int32_t> pYPoints;
    std::vector<char> pText;
    int32_t nPenSize;
    int32_t nStartCap, nEndCap;
    int32_t nTextColor;

    bool HasText() const { return !pText.empty(); }
    // The text up to its NUL (empty when there is no block).
    std::string Text() const;
    // The number of points every consumer may use: the stated count, never more than
    // either list holds.
    int UsablePoints() const;
};

class ChartDocument {
public:
    ChartDocument();
    ChartDocument(const ChartDocument& other);
    ChartDocument& operator=(const ChartDocument& other);
    ~ChartDocument();

    ControlProps control{};
    CustomObjectRecord objectSlots[kObjectCount]{};

    std::string sFileName = kUntitledName;
    int nObjectCount = 0;

    // Editor cursor; never saved.
    int nCurRegion = 1;
    int nCurSeries = 1;
    int nCurObject = 0;

    // Regions 1..5, objects 1..30: index 0 is never an element. A region handed out for
    // writing ends the document's untouched state.
    RegionRecord& Region(int i) {
        regionsUntouched_ = false;
        return regions_[i - 1];
    }
    const RegionRecord& Region(int i) const { return regions_[i - 1]; }
    std::span<RegionRecord, kRegionCount> Regions() {
        regionsUntouched_ = false;
        return std::span<RegionRecord, kRegionCount>(regions_, kRegionCount);
    }
    std::span<const RegionRecord, kRegionCount> Regions() const {
        return std::span<const RegionRecord, kRegionCount>(regions_, kRegionCount);
    }
    // No region has been handed out for writing since the document was made (or copied
    // from such a one): every region and series is still all zeros.
    bool RegionsUntouched() const { return regionsUntouched_; }

    CustomObjectRecord& Object(int n) { return objectSlots[n - 1]; }
    const CustomObjectRecord& Object(int n) const { return objectSlots[n - 1]; }

private:
    // The regions with their series are about a megabyte, nearly all of it the value
    // lists of series a chart does not use. They get a block of their own that the
    // allocator hands out zero-filled (fresh pages for a block this large), and nothing
    // writes zeros over it while it is untouched: the memory of what a chart never uses
    // is never paged in.
    RegionRecord* regions_;
    bool regionsUntouched_ = true;
};

// "New": zero-fill control and regions, apply defaults, clear every object.
void ResetDocument(ChartDocument& doc);
// Control defaults, region 1 in use, every region's defaults, file name "untitled".
void ApplyDefaults(ChartDocument& doc);
// Region defaults; the fields a reset keeps, the use flag, border flag, series count
// and series are left alone.
void ResetRegion(ChartDocument& doc, int region);
// Zero-fills control properties and every region with its series (objects untouched).
void ZeroControlAndRegions(ChartDocument& doc);
// The state a chart is opened into: zero-filled, no objects, the defaults.
void PrepareForOpen(ChartDocument& doc);
void ClearSeries(ChartDocument& doc, int region, int series);
// n < 1 clears every slot and the object counters; 1..30 clears that slot only.
void ClearObjects(ChartDocument& doc, int n);
enum class PointAxis { X, Y };
// (Re)allocate a slot's owned blocks, zero-filled; 0 on success, -4 when memory ran out
// (the block is then left empty).
int AllocObjectPoints(ChartDocument& doc, int slot, std::size_t bytes, PointAxis axis);
int AllocObjectText(ChartDocument& doc, int slot, std::size_t bytes);
// Zero-fills every series slot not in use; the save path runs this before writing.
void PurgeUnusedSeries(ChartDocument& doc);

// Values the library takes that the document derives from its fields.
//
// The side of the second data axis: opposite the first (left and right, top and bottom
// swap); any other alignment gives 0.
int32_t OppositeDataAxisSide(int32_t alignment);
// The option text of a text object: font size with at least two digits, "B" when bold,
// then "L", "C" or "R" for the alignment 1, 0 or 2 ("09BC").
std::string TextObjectOptions(const CustomObjectRecord& o);

}  // namespace kvr
