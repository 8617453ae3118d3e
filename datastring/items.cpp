#include "items.h"

#include <array>

namespace kvr::items {

namespace {

#define CF(expr) [](ControlProps& c) { return Ref(c.expr); }
#define RF(expr) [](RegionRecord& r) { return Ref(r.expr); }
#define SF(expr) [](SeriesRecord& s) { return Ref(s.expr); }

constexpr Form I = Form::Int;
constexpr Form P = Form::IntPos;
constexpr Form C = Form::Color;
constexpr Form D = Form::Double;
constexpr Form T = Form::Text;
constexpr Treat N = Treat::None;
constexpr When A = When::Always;
constexpr When K1 = When::Kind1;
constexpr When K1B = When::Kind1Axis2;
constexpr When K2 = When::Kind2;
constexpr When L = When::Legend;

const ControlItem kControl[] = {
    {1, P, N, A, CF(nHelpingGridSize)},
    {2, I, N, A, CF(nHelpingGridColor)},  // stored colour, not negated
    {3, P, N, A, CF(nWidth)},
    {4, P, N, A, CF(nHeight)},
    {5, P, N, A, CF(nRegionCount)},
    {6, P, N, A, CF(nReserved6)},
    {7, P, N, A, CF(nCtrlStyle)},
    {8, C, N, A, CF(nBackColor)},
    {9, Form::IntAlways, N, A, CF(nDataVersion)},
    {10, T, Treat::SingleLine, A, CF(sBgImage)},
    {11, T, Treat::SingleLine, A, CF(sFontName)},
    {12, P, N, A, CF(nToolTipWidth)},
    {13, I, N, A, CF(nBitmapBKColor)},  // stored colour, not negated
    {14, I, N, A, CF(nReserved14)},
    {15, I, N, A, CF(nReserved15)},
    {16, I, N, A, CF(nReserved16)},
    {17, I, N, A, CF(nReserved17)},
    {18, I, N, A, CF(nReserved18)},
    {19, I, N, A, CF(nReserved19)},
};

// Written in this order; 094 belongs between 062 and 063.
const RegionItem kRegion[] = {
    {1, I, N, A, RF(nUsed)},
    {2, I, N, A, RF(nShowBorder)},
    {3, I, N, A, RF(nLeft)},
    {4, I, N, A, RF(nTop)},
    {5, I, N, A, RF(nWidth)},
    {6, I, N, A, RF(nHeight)},
    {9, I, N, A, RF(caption.nFontSize)},
    {10, I, N, A, RF(caption.nIsBold)},
    {11, I, N, A, RF(nAxisKind)},
    {12, I, N, A, RF(grid.nBicolor)},
    {13, I, N, A, RF(grid.nAsGradient)},
    {14, I, N, A, RF(grid.nLeft)},
    {15, I, N, A, RF(grid.nTop)},
    {16, I, N, A, RF(grid.nWidth)},
    {17, I, N, A, RF(grid.nHeight)},
    {18, I, N, A, RF(nDataAxisOn)},
    {20, D, N, K1, RF(dataAxis.nMinValue)},
    {21, D, N, K1, RF(dataAxis.nMaxValue)},
    {22, I, N, K1, RF(dataAxis.nTickCount)},
    {23, I, N, K1, RF(dataAxis.nFontsize)},
    {27, I, N, K1, RF(dataAxis.nDecimalDigits)},
    {28, I, N, K1, RF(nDataAxis2On)},
    {29, I, N, K1B, RF(nReserved29)},
    {30, D, N, K1B, RF(dataAxis2.nMinValue)},
    {31, D, N, K1B, RF(dataAxis2.nMaxValue)},
    {32, I, N, K1B, RF(dataAxis2.nDecimalDigits)},
    {33, I, N, K1, RF(nLabelAxisOn)},
    {34, I, N, K1, RF(labelAxis.nCount)},
    {35, I, N, K1, RF(labelAxis.nTickCount)},
    {36, I, N, K1, RF(nReserved36)},
    {37, I, N, K1, RF(labelAxis.nFontsize)},
    {38, I, N, K1, RF(nReserved38)},
    {39, I, N, K1, RF(nReserved39)},
    {41, I, N, A, RF(nReserved41)},
    {46, I, N, L, RF(legend.nLegendFontSize)},
    {47, I, N, L, RF(legend.nLegendIsBold)},
    {48, I, N, A, RF(nSeriesCount)},
    {49, I, N, A, RF(nReserved49)},
    {50, I, N, A, RF(labelAxis.nTextAlignment)},
    {51, C, N, A, RF(caption.nBackColor)},
    {52, C, N, A, RF(caption.nTextColor)},
    {53, C, N, A, RF(grid.nGridBackColor)},
    {54, I, N, K1, RF(dataAxis.nAlignment)},
    {55, I, N, K1, RF(labelAxis.nAlignment)},
    {56, C, N, K1, RF(dataAxis.nTextColor)},
    {57, C, N, K1, RF(dataAxis.nLineColor)},
    {58, I, N, K1, RF(dataAxis.nLineStyle)},
    {59, I, N, K1B, RF(dataAxis2.nAlignment)},
    {60, C, N, K1, RF(labelAxis.nTextColor)},
    {61, C, N, K1, RF(labelAxis.nLineColor)},
    {62, I, N, K1, RF(labelAxis.nLineStyle)},
    {94, I, N, K1, RF(dataAxis.nLabelAlignment)},
    {63, I, N, A, RF(legend.nLegendAlign)},
    {64, C, N, A, RF(legend.nLegendBackColor)},
    {65, I, N, A, RF(legend.nLegendStyle)},
    {66, C, N, A, RF(legend.nLegendTextColor)},
    {68, D, N, K2, RF(xAxis1.nMinValue)},
    {69, D, N, K2, RF(xAxis1.nMaxValue)},
    {70, I, N, K2, RF(xAxis1.nTickCount)},
    {71, I, N, K2, RF(xAxis1.nFontsize)},
    {75, I, N, K2, RF(xAxis1.nDecimalDigits)},
    {76, I, N, K2, RF(xAxis1.nAlignment)},
    {77, C, N, K2, RF(xAxis1.nTextColor)},
    {78, C, N, K2, RF(xAxis1.nLineColor)},
    {79, I, N, K2, RF(xAxis1.nLineStyle)},
    {80, I, N, K2, RF(xAxis1.nLabelAlignment)},
    {81, D, N, K2, RF(yAxis1.nMinValue)},
    {82, D, N, K2, RF(yAxis1.nMaxValue)},
    {83, I, N, K2, RF(yAxis1.nTickCount)},
    {84, I, N, K2, RF(yAxis1.nFontsize)},
    {88, I, N, K2, RF(yAxis1.nDecimalDigits)},
    {89, I, N, K2, RF(yAxis1.nAlignment)},
    {90, C, N, K2, RF(yAxis1.nTextColor)},
    {91, C, N, K2, RF(yAxis1.nLineColor)},
    {92, I, N, K2, RF(yAxis1.nLineStyle)},
    {93, I, N, K2, RF(yAxis1.nLabelAlignment)},
    {95, D, N, K2, RF(xAxis2.nMinValue)},
    {96, D, N, K2, RF(xAxis2.nMaxValue)},
    {97, I, N, K2, RF(xAxis2.nTickCount)},
    {98, I, N, K2, RF(xAxis2.nFontsize)},
    {99, I, N, K2, RF(xAxis2.nDecimalDigits)},
    {100, I, N, K2, RF(xAxis2.nAlignment)},
    {101, C, N, K2, RF(xAxis2.nTextColor)},
    {102, C, N, K2, RF(xAxis2.nLineColor)},
    {103, I, N, K2, RF(xAxis2.nLineStyle)},
    {104, D, N, K2, RF(yAxis2.nMinValue)},
    {105, D, N, K2, RF(yAxis2.nMaxValue)},
    {106, I, N, K2, RF(yAxis2.nTickCount)},
    {107, I, N, K2, RF(yAxis2.nFontsize)},
    {108, I, N, K2, RF(yAxis2.nDecimalDigits)},
    {109, I, N, K2, RF(yAxis2.nAlignment)},
    {110, C, N, K2, RF(yAxis2.nTextColor)},
    {111, C, N, K2, RF(yAxis2.nLineColor)},
    {112, I, N, K2, RF(yAxis2.nLineStyle)},
    {113, I, N, K2, RF(nReserved113)},
    {114, I, N, K2, RF(xAxis2.nLabelAlignment)},
    {115, I, N, K2, RF(yAxis2.nLabelAlignment)},
    {180, T, Treat::SingleLine, A, RF(sFooter)},
    {181, T, Treat::SingleLine, A, RF(caption.sText)},
    {182, T, Treat::List, L, RF(legend.sLegendText)},
    {183, T, Treat::Clean, A, RF(dataAxis.sUnit)},
    {184, T, Treat::Clean, A, RF(dataAxis.sText)},
    {185, T, Treat::Clean, A, RF(dataAxis2.sUnit)},
    {186, T, Treat::Joined, A, RF(dataAxis2.sText)},
    {187, T, Treat::List, A, RF(labelAxis.sLabels)},
    {188, T, Treat::Clean, A, RF(xAxis1.sUnit)},
    {189, T, Treat::Clean, A, RF(xAxis1.sText)},
    {190, T, Treat::Clean, A, RF(yAxis1.sUnit)},
    {191, T, Treat::Clean, A, RF(yAxis1.sText)},
    {192, T, Treat::Clean, A, RF(xAxis2.sUnit)},
    {193, T, Treat::Clean, A, RF(xAxis2.sText)},
    {194, T, Treat::Clean, A, RF(yAxis2.sUnit)},
    {195, T, Treat::Clean, A, RF(yAxis2.sText)},
    {196, T, Treat::Clean, A, RF(labelAxis.sText)},
    {197, T, Treat::List, A, RF(xAxis1.sLabels)},
    {198, T, Treat::List, A, RF(yAxis1.sLabels)},
    {199, T, Treat::List, A, RF(xAxis2.sLabels)},
    {200, T, Treat::List, A, RF(yAxis2.sLabels)},
    {201, T, Treat::List, A, RF(dataAxis.sLabels)},
    {202, T, Treat::Clean, A, RF(sReservedFile)},
    {203, T, Treat::Clean, A, RF(sReservedA)},
    {204, T, Treat::Clean, A, RF(sReservedB)},
    {205, T, Treat::Clean, A, RF(sReservedSep)},
};

const SeriesItem kSeries[] = {
    {1, I, N, A, SF(nUsed)},
    {2, I, N, A, SF(nType)},
    {3, I, N, A, SF(nReserved2)},
    {4, I, N, A, SF(nStyle)},
    {5, I, N, A, SF(nReserved4)},
    {6, I, N, A, SF(nLineStyle)},
    {7, I, N, A, SF(nReserved6)},
    {8, I, N, A, SF(nIsLucent)},
    {9, I, N, A, SF(nReserved8)},
    {10, I, N, A, SF(nIsHorizontal)},
    {11, I, N, A, SF(nSecondAxis)},
    {12, I, N, A, SF(nValueLabelOn)},
    {13, I, N, A, SF(nPointsPerColumn)},
    {14, I, N, A, SF(nSeriesSymbol)},
    {15, I, N, A, SF(nReserved14)},
    {16, I, N, A, SF(nPieAlignment)},
    {17, I, N, A, SF(nReserved16)},
    {18, I, N, A, SF(nExplodemode)},
    {19, C, N, A, SF(nColor)},
    {20, I, N, A, SF(nHatchMode)},
    {21, I, N, A, SF(nSeriesKind)},
    {22, I, N, A, SF(nDataSource)},
    {23, I, N, A, SF(nDataCount)},
    {24, I, N, A, SF(nDataSource2)},
    {25, I, N, A, SF(nDataCount2)},
    {26, I, N, A, SF(nUnequalColumns)},
    {27, I, N, A, SF(nXYAxisPair)},
    {28, I, N, A, SF(nMultiColor)},
    {30, I, N, A, SF(nStartAngle)},
    {31, I, N, A, SF(nReserved30)},
    {32, I, N, A, SF(nReserved31)},
    {50, T, Treat::None, When::Never, SF(sReserved)},  // accepted from other writers, never written
    {51, T, Treat::Clean, A, SF(sColors)},
    {52, T, Treat::List, A, SF(sPointsPerColumn)},
    {53, T, Treat::ValueList, A, SF(sValues)},
    {54, T, Treat::ValueList, A, SF(sValues2)},
    {55, T, Treat::Clean, A, SF(sDataFile)},
    {56, T, Treat::Clean, A, SF(sDataFields)},
    {57, T, Treat::Clean, A, SF(sDataLines)},
    {58, T, Treat::Clean, A, SF(sDataSeparator)},
    {59, T, Treat::Clean, A, SF(sDataFile2)},
    {60, T, Treat::Clean, A, SF(sDataFields2)},
    {61, T, Treat::Clean, A, SF(sDataLines2)},
    {62, T, Treat::Clean, A, SF(sDataSeparator2)},
};

#undef CF
#undef RF
#undef SF

using O = CustomObjectRecord;
const ObjectItem kObject[] = {
    {1, Form::IntAlways, &O::nNumber},
    {5, P, &O::nType},
    {6, P, &O::nReserved5},
    {7, P, &O::nStyle},
    {8, P, &O::nLineType},
    {9, P, &O::nReserved8},
    {10, P, &O::nLeft},
    {11, P, &O::nTop},
    {12, P, &O::nWidth},
    {13, P, &O::nHeight},
    {14, I, &O::nLineColor},  // stored colour, not negated
    {15, I, &O::nBackColor},
    {16, P, &O::nTransparency},
    {17, P, &O::nTextAlign},
    {18, P, &O::nLineAlign},
    {19, P, &O::nBold},
    {20, P, &O::nFontSize},
    {22, P, &O::nPointCount},
    {27, P, &O::nPenSize},
    {28, P, &O::nStartCap},
    {29, P, &O::nEndCap},
    {30, I, &O::nTextColor},
};

// Property numbers run from 1 to 205; a lookup array per table keeps reading linear.
template <typename Record, std::size_t N>
struct Index {
    std::array<int16_t, 256> slot{};
    explicit Index(const Item<Record> (&rows)[N]) {
        slot.fill(-1);
        for (std::size_t k = 0; k < N; ++k) slot[static_cast<std::size_t>(rows[k].number)] = static_cast<int16_t>(k);
    }
};

template <typename Record, std::size_t N>
const Item<Record>* FindIn(const Item<Record> (&rows)[N], int number) {
    static const Index<Record, N> index(rows);
    if (number < 0 || number >= 256) return nullptr;
    int16_t k = index.slot[static_cast<std::size_t>(number)];
    return k < 0 ? nullptr : &rows[k];
}

}  // namespace

template <>
const ControlItem* Table<ControlProps>::Find(int number) const { return FindIn(kControl, number); }
template <>
const RegionItem* Table<RegionRecord>::Find(int number) const { return FindIn(kRegion, number); }
template <>
const SeriesItem* Table<SeriesRecord>::Find(int number) const { return FindIn(kSeries, number); }

const ObjectItem* ObjectTable::Find(int number) const {
    for (int k = 0; k < count; ++k)
        if (rows[k].number == number) return &rows[k];
    return nullptr;
}

const ObjectTable& ObjectItems() {
    static const ObjectTable t{kObject, static_cast<int>(std::size(kObject))};
    return t;
}

const Table<ControlProps>& ControlTable() {
    static const Table<ControlProps> t{kControl, static_cast<int>(std::size(kControl))};
    return t;
}
const Table<RegionRecord>& RegionTable() {
    static const Table<RegionRecord> t{kRegion, static_cast<int>(std::size(kRegion))};
    return t;
}
const Table<SeriesRecord>& SeriesTable() {
    static const Table<SeriesRecord> t{kSeries, static_cast<int>(std::size(kSeries))};
    return t;
}

}  // namespace kvr::items
