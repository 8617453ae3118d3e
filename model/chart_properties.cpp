/*
 * Tables that tie each numbered item of a chart's control properties, regions and series to a
 * field of the document records. Each row also gives the field's form, text treatment, write
 * condition and default and, for rows the library sees, the part and name it uses there. Custom
 * objects get a simpler table of member pointers. Lookup by number goes through a 256-entry index
 * built on first use, lookup by part and library name scans the table, and ApplyPropertyDefaults
 * writes each row's default into a control or region record. Other files reach the arrays only
 * through the accessor functions, which wrap each array and its row count in a function-local
 * static.
 */
#include "chart_properties.h"

#include <array>
#include <cstring>

namespace kvr {

namespace {

// Each macro builds a lambda that takes the owning record and returns a FieldRef to the named
// member, so one row can reach its field in whichever record a caller passes. The expression may
// name a nested member such as caption.nFontSize. The three macros are undefined again once the
// three tables are built.
#define CF(expr) [](ControlProps& c) { return Ref(c.expr); }
#define RF(expr) [](RegionRecord& r) { return Ref(r.expr); }
#define SF(expr) [](SeriesRecord& s) { return Ref(s.expr); }

// Short aliases for the Form, Treat and When values, so that each table row stays on one line.
// Rows that need any other value, such as Form::IntAlways, Treat::SingleLine or When::Never, spell
// it out.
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

// Builders for a row's default. The kind tag picks which of the three payloads SetDefaults writes,
// and the other two stay zero or empty. Txt keeps only the pointer, so it must point at storage
// that outlives the tables, as the literals and kDefaultFontName do.
constexpr Default Int(int32_t v) { return {Default::Int, v, 0, ""}; }
constexpr Default Dbl(double v) { return {Default::Double, 0, v, ""}; }
constexpr Default Txt(const char* v) { return {Default::Text, 0, 0, v}; }

// Control rows, keyed by item number: form, treatment, condition, accessor and default, then,
// where the library sees the field, its part, library name, how its text is passed, how it is
// spelled and its enum table. Rows 1, 2, 5, 6, 9 and 14 to 19 carry no library name, so Find(part,
// lib) never returns them.
const ControlProperty kControl[] = {
    {1, P, N, A, CF(nHelpingGridSize), Int(0)},
    {2, I, N, A, CF(nHelpingGridColor), Int(0)},  // stored colour, not negated
    {3, P, N, A, CF(nWidth), Int(600), Part::Chart, "nWidth", LibText::AsStored, Spell::Number, kEnumNone},
    {4, P, N, A, CF(nHeight), Int(450), Part::Chart, "nHeight", LibText::AsStored, Spell::Number, kEnumNone},
    {5, P, N, A, CF(nRegionCount), Int(1)},
    {6, P, N, A, CF(nReserved6), Int(1)},
    {7, P, N, A, CF(nCtrlStyle), Int(0), Part::Chart, "nCtrlStyle", LibText::AsStored, Spell::Enum, kEnumCtrlStyle},
    {8, C, N, A, CF(nBackColor), Int(0), Part::Chart, "nBackColor", LibText::AsStored, Spell::Color, kEnumNone},
    {9, Form::IntAlways, N, A, CF(nDataVersion), Int(kDataVersion)},
    {10, T, Treat::SingleLine, A, CF(sBgImage), Txt(""), Part::Chart, "sBgImage", LibText::AsStored, Spell::Text, kEnumNone},
    {11, T, Treat::SingleLine, A, CF(sFontName), Txt(kDefaultFontName), Part::Chart, "sFontName", LibText::AsStored, Spell::Text, kEnumNone},
    {12, P, N, A, CF(nToolTipWidth), Int(0), Part::Chart, "nToolTipWidth", LibText::AsStored, Spell::Number, kEnumNone},
    {13, I, N, A, CF(nBitmapBKColor), Int(0), Part::Chart, "nBitmapBKColor", LibText::AsStored, Spell::Color, kEnumNone},  // stored colour, not negated
    {14, I, N, A, CF(nReserved14), Int(0)},
    {15, I, N, A, CF(nReserved15), Int(0)},
    {16, I, N, A, CF(nReserved16), Int(0)},
    {17, I, N, A, CF(nReserved17), Int(0)},
    {18, I, N, A, CF(nReserved18), Int(0)},
    {19, I, N, A, CF(nReserved19), Int(0)},
};

// Written in this order; 094 belongs between 062 and 063.
const RegionProperty kRegion[] = {
    {1, I, N, A, RF(nUsed)},
    {2, I, N, A, RF(nShowBorder), {}, Part::Region, "nShowBorder", LibText::AsStored, Spell::Switch, kEnumNone},
    {3, I, N, A, RF(nLeft), Int(5), Part::Region, "nLeft", LibText::AsStored, Spell::Number, kEnumNone},
    {4, I, N, A, RF(nTop), Int(5), Part::Region, "nTop", LibText::AsStored, Spell::Number, kEnumNone},
    {5, I, N, A, RF(nWidth), Int(-5), Part::Region, "nWidth", LibText::AsStored, Spell::Number, kEnumNone},
    {6, I, N, A, RF(nHeight), Int(-5), Part::Region, "nHeight", LibText::AsStored, Spell::Number, kEnumNone},
    {9, I, N, A, RF(caption.nFontSize), Int(10), Part::Caption, "nFontSize", LibText::AsStored, Spell::Number, kEnumNone},
    {10, I, N, A, RF(caption.nIsBold), Int(1), Part::Caption, "nIsBold", LibText::AsStored, Spell::Switch, kEnumNone},
    {11, I, N, A, RF(nAxisKind), Int(0)},
    {12, I, N, A, RF(grid.nBicolor), {}, Part::Grid, "nBicolor", LibText::AsStored, Spell::Enum, kEnumGridBicolor},
    {13, I, N, A, RF(grid.nAsGradient), Int(0), Part::Grid, "nAsGradient", LibText::AsStored, Spell::Switch, kEnumNone},
    {14, I, N, A, RF(grid.nLeft), Int(0), Part::Grid, "nLeft", LibText::AsStored, Spell::Number, kEnumNone},
    {15, I, N, A, RF(grid.nTop), Int(0), Part::Grid, "nTop", LibText::AsStored, Spell::Number, kEnumNone},
    {16, I, N, A, RF(grid.nWidth), Int(0), Part::Grid, "nWidth", LibText::AsStored, Spell::Number, kEnumNone},
    {17, I, N, A, RF(grid.nHeight), Int(0), Part::Grid, "nHeight", LibText::AsStored, Spell::Number, kEnumNone},
    {18, I, N, A, RF(nDataAxisOn), Int(1)},
    {20, D, N, K1, RF(dataAxis.nMinValue), Dbl(0), Part::DataAxis, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {21, D, N, K1, RF(dataAxis.nMaxValue), Dbl(100), Part::DataAxis, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {22, I, N, K1, RF(dataAxis.nTickCount), Int(11), Part::DataAxis, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {23, I, N, K1, RF(dataAxis.nFontsize), Int(8), Part::DataAxis, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {27, I, N, K1, RF(dataAxis.nDecimalDigits), Int(0), Part::DataAxis, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {28, I, N, K1, RF(nDataAxis2On), Int(0)},
    {29, I, N, K1B, RF(nReserved29), Int(0)},
    {30, D, N, K1B, RF(dataAxis2.nMinValue), Dbl(0), Part::DataAxis2, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {31, D, N, K1B, RF(dataAxis2.nMaxValue), Dbl(0), Part::DataAxis2, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {32, I, N, K1B, RF(dataAxis2.nDecimalDigits), Int(0), Part::DataAxis2, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {33, I, N, K1, RF(nLabelAxisOn), Int(1)},
    {34, I, N, K1, RF(labelAxis.nCount), Int(0), Part::LabelAxis, "nCount", LibText::AsStored, Spell::Number, kEnumNone},
    {35, I, N, K1, RF(labelAxis.nTickCount), Int(5), Part::LabelAxis, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {36, I, N, K1, RF(nReserved36)},
    {37, I, N, K1, RF(labelAxis.nFontsize), Int(8), Part::LabelAxis, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {38, I, N, K1, RF(nReserved38)},
    {39, I, N, K1, RF(nReserved39)},
    {41, I, N, A, RF(nReserved41), Int(0)},
    {46, I, N, L, RF(legend.nLegendFontSize), Int(8), Part::Legend, "nLegendFontSize", LibText::AsStored, Spell::Number, kEnumNone},
    {47, I, N, L, RF(legend.nLegendIsBold), Int(0), Part::Legend, "nLegendIsBold", LibText::AsStored, Spell::Switch, kEnumNone},
    {48, I, N, A, RF(nSeriesCount)},
    {49, I, N, A, RF(nReserved49)},
    {50, I, N, A, RF(labelAxis.nTextAlignment), Int(0), Part::LabelAxis, "nTextAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {51, C, N, A, RF(caption.nBackColor), Int(0), Part::Caption, "nBackColor", LibText::AsStored, Spell::Color, kEnumNone},
    {52, C, N, A, RF(caption.nTextColor), Int(0), Part::Caption, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {53, C, N, A, RF(grid.nGridBackColor), Int(0), Part::Grid, "nGridBackColor", LibText::AsStored, Spell::Color, kEnumNone},
    {54, I, N, K1, RF(dataAxis.nAlignment), Int(1), Part::DataAxis, "nAlignment", LibText::AsStored, Spell::Enum, kEnumDataAxisAlignment},
    {55, I, N, K1, RF(labelAxis.nAlignment), Int(8), Part::LabelAxis, "nAlignment", LibText::AsStored, Spell::Enum, kEnumLabelAxisAlignment},
    {56, C, N, K1, RF(dataAxis.nTextColor), Int(0), Part::DataAxis, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {57, C, N, K1, RF(dataAxis.nLineColor), Int(0), Part::DataAxis, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {58, I, N, K1, RF(dataAxis.nLineStyle), Int(0), Part::DataAxis, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {59, I, N, K1B, RF(dataAxis2.nAlignment), {}, Part::DataAxis2, "nAlignment", LibText::AsStored, Spell::Enum, kEnumDataAxisAlignment},
    {60, C, N, K1, RF(labelAxis.nTextColor), Int(0), Part::LabelAxis, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {61, C, N, K1, RF(labelAxis.nLineColor), Int(0), Part::LabelAxis, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {62, I, N, K1, RF(labelAxis.nLineStyle), Int(0), Part::LabelAxis, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {94, I, N, K1, RF(dataAxis.nLabelAlignment), {}, Part::DataAxis, "nLabelAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {63, I, N, A, RF(legend.nLegendAlign), Int(-1), Part::Legend, "nLegendAlign", LibText::AsStored, Spell::Enum, kEnumLegendAlignment},
    {64, C, N, A, RF(legend.nLegendBackColor), Int(0), Part::Legend, "nLegendBackColor", LibText::AsStored, Spell::Color, kEnumNone},
    {65, I, N, A, RF(legend.nLegendStyle), Int(2), Part::Legend, "nLegendStyle", LibText::AsStored, Spell::Enum, kEnumLegendStyle},
    {66, C, N, A, RF(legend.nLegendTextColor), Int(0), Part::Legend, "nLegendTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {68, D, N, K2, RF(xAxis1.nMinValue), Dbl(0), Part::XAxis1, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {69, D, N, K2, RF(xAxis1.nMaxValue), Dbl(100), Part::XAxis1, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {70, I, N, K2, RF(xAxis1.nTickCount), Int(11), Part::XAxis1, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {71, I, N, K2, RF(xAxis1.nFontsize), Int(8), Part::XAxis1, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {75, I, N, K2, RF(xAxis1.nDecimalDigits), Int(0), Part::XAxis1, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {76, I, N, K2, RF(xAxis1.nAlignment), Int(12), Part::XAxis1, "nAlignment", LibText::AsStored, Spell::Enum, kEnumXYAxisAlignment},
    {77, C, N, K2, RF(xAxis1.nTextColor), Int(0), Part::XAxis1, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {78, C, N, K2, RF(xAxis1.nLineColor), Int(0), Part::XAxis1, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {79, I, N, K2, RF(xAxis1.nLineStyle), Int(0), Part::XAxis1, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {80, I, N, K2, RF(xAxis1.nLabelAlignment), {}, Part::XAxis1, "nLabelAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {81, D, N, K2, RF(yAxis1.nMinValue), Dbl(0), Part::YAxis1, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {82, D, N, K2, RF(yAxis1.nMaxValue), Dbl(100), Part::YAxis1, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {83, I, N, K2, RF(yAxis1.nTickCount), Int(11), Part::YAxis1, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {84, I, N, K2, RF(yAxis1.nFontsize), Int(8), Part::YAxis1, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {88, I, N, K2, RF(yAxis1.nDecimalDigits), Int(0), Part::YAxis1, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {89, I, N, K2, RF(yAxis1.nAlignment), Int(9), Part::YAxis1, "nAlignment", LibText::AsStored, Spell::Enum, kEnumXYAxisAlignment},
    {90, C, N, K2, RF(yAxis1.nTextColor), Int(0), Part::YAxis1, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {91, C, N, K2, RF(yAxis1.nLineColor), Int(0), Part::YAxis1, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {92, I, N, K2, RF(yAxis1.nLineStyle), Int(0), Part::YAxis1, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {93, I, N, K2, RF(yAxis1.nLabelAlignment), {}, Part::YAxis1, "nLabelAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {95, D, N, K2, RF(xAxis2.nMinValue), Dbl(0), Part::XAxis2, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {96, D, N, K2, RF(xAxis2.nMaxValue), Dbl(100), Part::XAxis2, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {97, I, N, K2, RF(xAxis2.nTickCount), Int(11), Part::XAxis2, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {98, I, N, K2, RF(xAxis2.nFontsize), Int(8), Part::XAxis2, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {99, I, N, K2, RF(xAxis2.nDecimalDigits), Int(0), Part::XAxis2, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {100, I, N, K2, RF(xAxis2.nAlignment), Int(0), Part::XAxis2, "nAlignment", LibText::AsStored, Spell::Enum, kEnumXYAxisAlignment},
    {101, C, N, K2, RF(xAxis2.nTextColor), Int(0), Part::XAxis2, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {102, C, N, K2, RF(xAxis2.nLineColor), Int(0), Part::XAxis2, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {103, I, N, K2, RF(xAxis2.nLineStyle), Int(0), Part::XAxis2, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {104, D, N, K2, RF(yAxis2.nMinValue), Dbl(0), Part::YAxis2, "nMinValue", LibText::AsStored, Spell::Number, kEnumNone},
    {105, D, N, K2, RF(yAxis2.nMaxValue), Dbl(100), Part::YAxis2, "nMaxValue", LibText::AsStored, Spell::Number, kEnumNone},
    {106, I, N, K2, RF(yAxis2.nTickCount), Int(11), Part::YAxis2, "nTickCount", LibText::AsStored, Spell::Number, kEnumNone},
    {107, I, N, K2, RF(yAxis2.nFontsize), Int(8), Part::YAxis2, "nFontsize", LibText::AsStored, Spell::Number, kEnumNone},
    {108, I, N, K2, RF(yAxis2.nDecimalDigits), Int(0), Part::YAxis2, "nDecimalDigits", LibText::AsStored, Spell::Number, kEnumNone},
    {109, I, N, K2, RF(yAxis2.nAlignment), Int(0), Part::YAxis2, "nAlignment", LibText::AsStored, Spell::Enum, kEnumXYAxisAlignment},
    {110, C, N, K2, RF(yAxis2.nTextColor), Int(0), Part::YAxis2, "nTextColor", LibText::AsStored, Spell::Color, kEnumNone},
    {111, C, N, K2, RF(yAxis2.nLineColor), Int(0), Part::YAxis2, "nLineColor", LibText::AsStored, Spell::Color, kEnumNone},
    {112, I, N, K2, RF(yAxis2.nLineStyle), Int(0), Part::YAxis2, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumAxisLineStyle},
    {113, I, N, K2, RF(nReserved113), Int(1)},
    {114, I, N, K2, RF(xAxis2.nLabelAlignment), {}, Part::XAxis2, "nLabelAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {115, I, N, K2, RF(yAxis2.nLabelAlignment), {}, Part::YAxis2, "nLabelAlignment", LibText::AsStored, Spell::Enum, kEnumTextAlignment},
    {180, T, Treat::SingleLine, A, RF(sFooter), {}, Part::Region, "sFooter", LibText::AsStored, Spell::Text, kEnumNone},
    {181, T, Treat::SingleLine, A, RF(caption.sText), Txt(""), Part::Caption, "sText", LibText::AsStored, Spell::Text, kEnumNone},
    {182, T, Treat::List, L, RF(legend.sLegendText), Txt("")},
    {183, T, Treat::Clean, A, RF(dataAxis.sUnit), Txt(""), Part::DataAxis, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {184, T, Treat::Clean, A, RF(dataAxis.sText), Txt(""), Part::DataAxis, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {185, T, Treat::Clean, A, RF(dataAxis2.sUnit), Txt(""), Part::DataAxis2, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {186, T, Treat::Joined, A, RF(dataAxis2.sText), Txt(""), Part::DataAxis2, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {187, T, Treat::List, A, RF(labelAxis.sLabels), Txt("")},
    {188, T, Treat::Clean, A, RF(xAxis1.sUnit), {}, Part::XAxis1, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {189, T, Treat::Clean, A, RF(xAxis1.sText), {}, Part::XAxis1, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {190, T, Treat::Clean, A, RF(yAxis1.sUnit), {}, Part::YAxis1, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {191, T, Treat::Clean, A, RF(yAxis1.sText), {}, Part::YAxis1, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {192, T, Treat::Clean, A, RF(xAxis2.sUnit), {}, Part::XAxis2, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {193, T, Treat::Clean, A, RF(xAxis2.sText), {}, Part::XAxis2, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {194, T, Treat::Clean, A, RF(yAxis2.sUnit), {}, Part::YAxis2, "sUnit", LibText::Clean, Spell::Text, kEnumNone},
    {195, T, Treat::Clean, A, RF(yAxis2.sText), {}, Part::YAxis2, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {196, T, Treat::Clean, A, RF(labelAxis.sText), {}, Part::LabelAxis, "sText", LibText::Clean, Spell::Text, kEnumNone},
    {197, T, Treat::List, A, RF(xAxis1.sLabels), {}, Part::XAxis1, "sLabels", LibText::Stars, Spell::Text, kEnumNone},
    {198, T, Treat::List, A, RF(yAxis1.sLabels), {}, Part::YAxis1, "sLabels", LibText::Stars, Spell::Text, kEnumNone},
    {199, T, Treat::List, A, RF(xAxis2.sLabels), {}, Part::XAxis2, "sLabels", LibText::Stars, Spell::Text, kEnumNone},
    {200, T, Treat::List, A, RF(yAxis2.sLabels), {}, Part::YAxis2, "sLabels", LibText::Stars, Spell::Text, kEnumNone},
    {201, T, Treat::List, A, RF(dataAxis.sLabels), {}, Part::DataAxis, "sLabels", LibText::Stars, Spell::Text, kEnumNone},
    {202, T, Treat::Clean, A, RF(sReservedFile), Txt("")},
    {203, T, Treat::Clean, A, RF(sReservedA), Txt("")},
    {204, T, Treat::Clean, A, RF(sReservedB), Txt("")},
    {205, T, Treat::Clean, A, RF(sReservedSep), Txt("")},
};

// Series rows. None of them uses a default builder, and this file defines no defaults function for
// series. Item numbers skip 29 and 33 to 49, so a lookup of any of those returns null.
const SeriesProperty kSeries[] = {
    {1, I, N, A, SF(nUsed)},
    {2, I, N, A, SF(nType), {}, Part::Series, "nType", LibText::AsStored, Spell::Enum, kEnumSeriesType},
    {3, I, N, A, SF(nReserved2)},
    {4, I, N, A, SF(nStyle), {}, Part::Series, "nStyle", LibText::AsStored, Spell::Enum, kEnumSeriesStyle},
    {5, I, N, A, SF(nReserved4)},
    {6, I, N, A, SF(nLineStyle), {}, Part::Series, "nLineStyle", LibText::AsStored, Spell::Enum, kEnumSeriesLineStyle},
    {7, I, N, A, SF(nReserved6)},
    {8, I, N, A, SF(nIsLucent), {}, Part::Series, "nIsLucent", LibText::AsStored, Spell::Switch, kEnumNone},
    {9, I, N, A, SF(nReserved8)},
    {10, I, N, A, SF(nIsHorizontal), {}, Part::Series, "nIsHorizontal", LibText::AsStored, Spell::Switch, kEnumNone},
    {11, I, N, A, SF(nSecondAxis)},
    {12, I, N, A, SF(nValueLabelOn), {}, Part::Series, "nValueLabelOn", LibText::AsStored, Spell::Enum, kEnumValueLabels},
    {13, I, N, A, SF(nPointsPerColumn), {}, Part::Series, "nPointsPerColumn", LibText::AsStored, Spell::Number, kEnumNone},
    {14, I, N, A, SF(nSeriesSymbol), {}, Part::Series, "nSeriesSymbol", LibText::AsStored, Spell::Enum, kEnumSymbol},
    {15, I, N, A, SF(nReserved14)},
    {16, I, N, A, SF(nPieAlignment), {}, Part::Series, "nPieAlignment", LibText::AsStored, Spell::Enum, kEnumPieAlignment},
    {17, I, N, A, SF(nReserved16)},
    {18, I, N, A, SF(nExplodemode), {}, Part::Series, "nExplodemode", LibText::AsStored, Spell::Number, kEnumNone},
    {19, C, N, A, SF(nColor), {}, Part::Series, "nColor", LibText::AsStored, Spell::Color, kEnumNone},
    {20, I, N, A, SF(nHatchMode), {}, Part::Series, "nHatchMode", LibText::AsStored, Spell::Enum, kEnumHatchMode},
    {21, I, N, A, SF(nSeriesKind)},
    {22, I, N, A, SF(nDataSource)},
    {23, I, N, A, SF(nDataCount)},
    {24, I, N, A, SF(nDataSource2)},
    {25, I, N, A, SF(nDataCount2)},
    {26, I, N, A, SF(nUnequalColumns)},
    {27, I, N, A, SF(nXYAxisPair)},
    {28, I, N, A, SF(nMultiColor)},
    {30, I, N, A, SF(nStartAngle), {}, Part::Series, "nStartAngle", LibText::AsStored, Spell::Number, kEnumNone},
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
// Custom-object items map a number straight to an int32_t member through a member pointer, with a
// form but no treatment, condition or default. Only int32_t fields have rows, so the double
// nReserved20 and the owned point and text blocks are not reached through this table. Numbers skip
// 2 to 4, 21 and 23 to 26, and ObjectTable::Find returns null for those.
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

// Item codes run from 1 to 205; a lookup array per table keeps reading linear.
template <typename Owner, std::size_t N>
struct Index {
    // One entry for each possible item number, holding the row's position in its table or -1. The
    // 256 int16_t entries cover numbers up to 255, which is enough for the 205 the tables use.
    std::array<int16_t, 256> slot{};
    explicit Index(const Property<Owner> (&rows)[N]) {
        // Zero is a valid row position, so without this fill every number that has no row would
        // find the first row instead of none.
        slot.fill(-1);
        // A row's number indexes slot without a check, so it must lie in 0 to 255. If two rows
        // shared a number, the later row would win.
        for (std::size_t k = 0; k < N; ++k) slot[static_cast<std::size_t>(rows[k].number)] = static_cast<int16_t>(k);
    }
};

// Looks up a row by item number in constant time. N comes from the array type, so each table gets
// its own instantiation and therefore its own index.
template <typename Owner, std::size_t N>
const Property<Owner>* FindIn(const Property<Owner> (&rows)[N], int number) {
    // Built once, on the first call, from the array passed at that time, and reused by every later
    // call. This holds because each Owner and N pair is only ever called with one array: kControl,
    // kRegion or kSeries.
    static const Index<Owner, N> index(rows);
    // Negative numbers and numbers of 256 or more have no entry in the index, so FindIn(kRegion,
    // 300) and FindIn(kRegion, -1) return null without reading slot.
    if (number < 0 || number >= 256) return nullptr;
    int16_t k = index.slot[static_cast<std::size_t>(number)];
    // Example: region items 7 and 8 have no row, so slot[7] holds -1 and the result is null. Item
    // 94 still finds its row even though it sits between 62 and 63 in the array.
    return k < 0 ? nullptr : &rows[k];
}

// Writes each row's default into the owner's field, in table order. The default's kind must match
// the field's type, because Int writes through f.i, Double through f.d and Text through f.t.
template <typename Owner>
void SetDefaults(const PropertyTable<Owner>& table, Owner& owner) {
    for (const Property<Owner>& p : table) {
        // The accessor is applied to the record passed in, so one table serves every region or
        // control record.
        FieldRef f = p.field(owner);
        switch (p.def.kind) {
            case Default::Int: *f.i = p.def.i; break;
            case Default::Double: *f.d = p.def.d; break;
            case Default::Text: f.t.Set(p.def.t); break;
            // Rows whose default is None are passed over, and their fields keep whatever value
            // they held before the call.
            case Default::None: break;
        }
    }
}

}  // namespace

// Number lookups are explicit specializations, one per table, each handing its own array to FindIn
// so that the array length is known at compile time.
template <>
const ControlProperty* PropertyTable<ControlProps>::Find(int number) const { return FindIn(kControl, number); }
template <>
const RegionProperty* PropertyTable<RegionRecord>::Find(int number) const { return FindIn(kRegion, number); }
template <>
const SeriesProperty* PropertyTable<SeriesRecord>::Find(int number) const { return FindIn(kSeries, number); }

// Finds the row that a library part and name refer to by scanning the table in order and returning
// the first match. Names repeat across parts, so both must match: (Part::XAxis2, "nMinValue")
// gives row 95, and (Part::Grid, "nLeft") gives row 14, not row 3.
template <typename Owner>
const Property<Owner>* PropertyTable<Owner>::Find(Part part, const char* lib) const {
    // Rows without a library name are skipped before the compare. The lib argument itself must not
    // be null, because it goes straight to strcmp.
    for (const Property<Owner>& p : *this)
        if (p.part == part && p.lib && std::strcmp(p.lib, lib) == 0) return &p;
    return nullptr;
}
// The generic Find(part, lib) is defined only in this file, so it is instantiated here for the
// three tables other files use. These lines follow the Find(int) specializations, which must be
// declared before the class is explicitly instantiated.
template struct PropertyTable<ControlProps>;
template struct PropertyTable<RegionRecord>;
template struct PropertyTable<SeriesRecord>;

// A plain linear scan over count rows that returns the first row with the number, or null. The
// object table has 22 rows and no index.
const ObjectItem* ObjectTable::Find(int number) const {
    for (int k = 0; k < count; ++k)
        if (rows[k].number == number) return &rows[k];
    return nullptr;
}

// The static is built on the first call, which C++11 makes thread-safe, and then lives for the
// rest of the program. Callers may therefore keep pointers to its rows.
const ObjectTable& ObjectItems() {
    static const ObjectTable t{kObject, static_cast<int>(std::size(kObject))};
    return t;
}

// Built the same way as the object table. ControlProperties().Find(9) yields the nDataVersion row,
// and Find(20) yields null because the control table ends at 19.
const PropertyTable<ControlProps>& ControlProperties() {
    static const PropertyTable<ControlProps> t{kControl, static_cast<int>(std::size(kControl))};
    return t;
}
const PropertyTable<RegionRecord>& RegionProperties() {
    static const PropertyTable<RegionRecord> t{kRegion, static_cast<int>(std::size(kRegion))};
    return t;
}
const PropertyTable<SeriesRecord>& SeriesProperties() {
    static const PropertyTable<SeriesRecord> t{kSeries, static_cast<int>(std::size(kSeries))};
    return t;
}

// With the control rows above, a record gets width 600, height 450, data version kDataVersion, the
// default font name and zero for the helping grid and the colours.
void ApplyPropertyDefaults(ControlProps& c) { SetDefaults(ControlProperties(), c); }
// Region defaults include a data axis from 0 to 100 with 11 ticks, XY axis 1 ranges from 0 to 100,
// and a legend alignment of -1, which is kNoLegend, so a region given these defaults starts
// without a legend.
void ApplyPropertyDefaults(RegionRecord& r) { SetDefaults(RegionProperties(), r); }

}  // namespace kvr
