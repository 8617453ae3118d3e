// The names of the library's constants and colours, as data tables.
#include <cstdint>
#include <string_view>

#include "source_names.h"
#include "source_text.h"

namespace kvr {

namespace {

struct EnumName {
    int32_t value;
    const char* name;  // without the PowerBASIC percent sign
    // VB .NET qualifier of this value, for the enumerations whose qualifier depends on
    // the value; nullptr for the others.
    const char* qualifier = nullptr;
};

struct EnumTable {
    std::span<const EnumName> values;
    const char* qualifier;  // VB .NET qualifier of the whole enumeration ("" when per value)
    const char* otherName;  // name of every value not listed, or nullptr
    bool perValueQualifier;
};

// 1: series type
constexpr EnumName kSeriesTypes[] = {
    {1, "KVR_BARSINGLE", "Kelvra.BarSeriesType."},
    {2, "KVR_BARGROUP", "Kelvra.BarSeriesType."},
    {3, "KVR_BARSTACKED", "Kelvra.BarSeriesType."},
    {4, "KVR_BARSTACKED100", "Kelvra.BarSeriesType."},
    {5, "KVR_FLOATINGBAR", "Kelvra.BarSeriesType."},
    {6, "KVR_FLOATINGBARGROUP", "Kelvra.BarSeriesType."},
    {21, "KVR_LINE", "Kelvra.LineSeriesType."},
    {22, "KVR_AREA", "Kelvra.LineSeriesType."},
    {23, "KVR_LINE_INDEXED", "Kelvra.LineSeriesType."},
    {24, "KVR_AREA_INDEXED", "Kelvra.LineSeriesType."},
    {25, "KVR_AREA_STACKED", "Kelvra.LineSeriesType."},
    {26, "KVR_AREA_STACKED100", "Kelvra.LineSeriesType."},
    {27, "KVR_LINE_STACKED", "Kelvra.LineSeriesType."},
    {28, "KVR_LINE_STACKED100", "Kelvra.LineSeriesType."},
    {31, "KVR_VOLUMEBAR", ""},
    {41, "KVR_HIGHLOW", ""},
    {51, "KVR_GRIDLESS", ""},
};
// 2: series style
constexpr EnumName kSeriesStyles[] = {
    {1, "KVR_BAR_FLAT", "Kelvra.BarSeriesStyle."},
    {2, "KVR_BAR_FLAT_GRADIENT1", "Kelvra.BarSeriesStyle."},
    {3, "KVR_BAR_FLAT_GRADIENT2", "Kelvra.BarSeriesStyle."},
    {4, "KVR_BAR_HOVER", "Kelvra.BarSeriesStyle."},
    {5, "KVR_COLUMN_FLAT", "Kelvra.BarSeriesStyle."},
    {6, "KVR_BAR_3D", "Kelvra.BarSeriesStyle."},
    {7, "KVR_BAR_3D_GRADIENT", "Kelvra.BarSeriesStyle."},
    {8, "KVR_COLUMN_3D", "Kelvra.BarSeriesStyle."},
    {9, "KVR_COLUMN_3D_GRADIENT", "Kelvra.BarSeriesStyle."},
    {10, "KVR_COLUMN_FLUTED", "Kelvra.BarSeriesStyle."},
    {21, "KVR_LINE_FLAT", "Kelvra.LineSeriesStyle."},
    {19, "KVR_LINE_FLAT_DOT", "Kelvra.LineSeriesStyle."},
    {18, "KVR_LINE_FLAT_DASH", "Kelvra.LineSeriesStyle."},
    {17, "KVR_LINE_FLAT_DASHDOT", "Kelvra.LineSeriesStyle."},
    {16, "KVR_LINE_FLAT_DASHDOTDOT", "Kelvra.LineSeriesStyle."},
    {15, "KVR_LINE_FASTLINE", "Kelvra.LineSeriesStyle."},
    {22, "KVR_LINE_CABLE", "Kelvra.LineSeriesStyle."},
    {34, "KVR_LINE_CABLE_SHADOW", "Kelvra.LineSeriesStyle."},
    {23, "KVR_LINE_3D", "Kelvra.LineSeriesStyle."},
    {24, "KVR_LINE_3D_GRADIENT", "Kelvra.LineSeriesStyle."},
    {35, "KVR_LINE_SYMBOLONLY", "Kelvra.LineSeriesStyle."},
    {25, "KVR_AREA_FLAT", "Kelvra.LineSeriesStyle."},
    {26, "KVR_AREA_FLAT_GRADIENT_V", "Kelvra.LineSeriesStyle."},
    {27, "KVR_AREA_FLAT_GRADIENT_H", "Kelvra.LineSeriesStyle."},
    {28, "KVR_AREA_FLAT_GRADIENT_C", "Kelvra.LineSeriesStyle."},
    {29, "KVR_AREA_3D", "Kelvra.LineSeriesStyle."},
    {30, "KVR_AREA_3D_GRADIENT_V", "Kelvra.LineSeriesStyle."},
    {31, "KVR_AREA_3D_GRADIENT_H", "Kelvra.LineSeriesStyle."},
    {32, "KVR_AREA_3D_GRADIENT_C", "Kelvra.LineSeriesStyle."},
    {51, "KVR_PIE_FLAT", "Kelvra.GridlessSeriesStyle."},
    {52, "KVR_PIE_GRADIENT", "Kelvra.GridlessSeriesStyle."},
    {53, "KVR_PIE_3D", "Kelvra.GridlessSeriesStyle."},
    {54, "KVR_PIE_3D_GRADIENT", "Kelvra.GridlessSeriesStyle."},
    {55, "KVR_DONUT_FLAT", "Kelvra.GridlessSeriesStyle."},
    {56, "KVR_DONUT_GRADIENT", "Kelvra.GridlessSeriesStyle."},
    {57, "KVR_DONUT_3D", "Kelvra.GridlessSeriesStyle."},
    {58, "KVR_DONUT_3D_GRADIENT", "Kelvra.GridlessSeriesStyle."},
    {59, "KVR_PYRAMIDE", "Kelvra.GridlessSeriesStyle."},
    {60, "KVR_PYRAMIDE3", "Kelvra.GridlessSeriesStyle."},
};
// 3: line style of a series
constexpr EnumName kSeriesLineStyles[] = {
    {1, "KVR_LSTYLE_LINE"},
    {2, "KVR_LSTYLE_SPLINE"},
    {3, "KVR_LSTYLE_STAIR"},
    {4, "KVR_LSTYLE_LINE_AREA"},
    {5, "KVR_LSTYLE_SPLINE_AREA"},
    {6, "KVR_LSTYLE_STAIR_AREA"},
};
// 4: symbol
constexpr EnumName kSymbols[] = {
    {1, "KVR_SYMBOL_ROUND"},
    {7, "KVR_SYMBOL_POINT"},
    {2, "KVR_SYMBOL_DIAMOND"},
    {3, "KVR_SYMBOL_SQUARE"},
    {4, "KVR_SYMBOL_STAR"},
    {5, "KVR_SYMBOL_ARROW_DOWN"},
    {6, "KVR_SYMBOL_ARROW_UP"},
    {8, "KVR_SYMBOL_CIRCLE"},
    {9, "KVR_SYMBOL_RECTANGLE"},
    {10, "KVR_SYMBOL_CROSS"},
    {11, "KVR_SYMBOL_ROUND_SMALL"},
    {17, "KVR_SYMBOL_POINT_SMALL"},
    {12, "KVR_SYMBOL_DIAMOND_SMALL"},
    {13, "KVR_SYMBOL_SQUARE_SMALL"},
    {14, "KVR_SYMBOL_STAR_SMALL"},
    {15, "KVR_SYMBOL_ARROW_DOWN_SMALL"},
    {16, "KVR_SYMBOL_ARROW_UP_SMALL"},
    {18, "KVR_SYMBOL_CIRCLE_SMALL"},
    {19, "KVR_SYMBOL_RECTANGLE_SMALL"},
    {20, "KVR_SYMBOL_CROSS_SMALL"},
    {21, "KVR_SYMBOL_BULLET"},
    {22, "KVR_SYMBOL_BULLET_SMALL"},
};
// 5: pie and donut alignment
constexpr EnumName kPieAlignments[] = {
    {1, "KVR_FULL"},
    {2, "KVR_HALF_TOP"},
    {3, "KVR_HALF_RIGHT"},
    {4, "KVR_HALF_BOTTOM"},
    {5, "KVR_HALF_LEFT"},
};
// 6: high-low style
constexpr EnumName kHighLowStyles[] = {
    {1, "KVR_OHLC"},
    {2, "KVR_CANDLESTICK"},
};
// 7: hatch mode
constexpr EnumName kHatchModes[] = {
    {0, "KVR_HATCHBRUSH_OFF"},
    {1, "KVR_HATCHBRUSH_ON"},
    {2, "KVR_HATCHBRUSH_ONPRINTING"},
};
// 8: XY series style
constexpr EnumName kXYSeriesStyles[] = {
    {70, "KVR_XY_LINE"},
    {69, "KVR_XY_LINE_DOT"},
    {68, "KVR_XY_LINE_DASH"},
    {67, "KVR_XY_LINE_DASHDOT"},
    {66, "KVR_XY_LINE_DASHDOTDOT"},
    {71, "KVR_XY_SYMBOL"},
    {73, "KVR_XY_CABLE"},
};
// 9: control style
constexpr EnumName kCtrlStyles[] = {
    {0, "KVR_CTRLSTYLEFLAT"},
    {1, "KVR_CTRLSTYLEFLATSHADOW"},
    {2, "KVR_CTRLSTYLE3D"},
    {3, "KVR_CTRLSTYLE3DLIGHT"},
    {4, "KVR_CTRLSTYLEIMAGE"},
    {5, "KVR_CTRLSTYLEIMAGETILED"},
};
// 10: data-axis alignment
constexpr EnumName kDataAxisAlignments[] = {
    {1, "KVR_DATAAXISLEFT"},
    {2, "KVR_DATAAXISRIGHT"},
    {3, "KVR_DATAAXISTOP"},
    {4, "KVR_DATAAXISBOTTOM"},
};
// 11: label-axis alignment
constexpr EnumName kLabelAxisAlignments[] = {
    {5, "KVR_LABELAXISLEFT"},
    {6, "KVR_LABELAXISRIGHT"},
    {7, "KVR_LABELAXISTOP"},
    {8, "KVR_LABELAXISBOTTOM"},
};
// 12: XY axis alignment
constexpr EnumName kXYAxisAlignments[] = {
    {9, "KVR_YAXISLEFT", "Kelvra.YAxisAlignment."},
    {10, "KVR_YAXISRIGHT", "Kelvra.YAxisAlignment."},
    {11, "KVR_XAXISTOP", "Kelvra.XAxisAlignment."},
    {12, "KVR_XAXISBOTTOM", "Kelvra.XAxisAlignment."},
};
// 13: axis line style
constexpr EnumName kAxisLineStyles[] = {
    {0, "KVR_LINESTYLESOLID"},
    {1, "KVR_LINESTYLEDASH"},
    {2, "KVR_LINESTYLEDOT"},
    {3, "KVR_LINESTYLEDASHDOT"},
};
// 14: text alignment
constexpr EnumName kTextAlignments[] = {
    {0, "KVR_TEXTCENTER"},
    {1, "KVR_TEXTLEFT"},
    {2, "KVR_TEXTRIGHT"},
    {3, "KVR_TEXTDOWNWARD"},
    {4, "KVR_TEXTUPWARD"},
};
// 15: legend alignment
constexpr EnumName kLegendAlignments[] = {
    {-1, "KVR_LEGEND_NONE"},
    {1, "KVR_LEGEND_TOP"},
    {2, "KVR_LEGEND_LEFT"},
    {3, "KVR_LEGEND_RIGHT"},
    {4, "KVR_LEGEND_BOTTOM"},
    {5, "KVR_LEGEND_UL"},
    {6, "KVR_LEGEND_UR"},
    {7, "KVR_LEGEND_LL"},
    {8, "KVR_LEGEND_LR"},
    {9, "KVR_LEGEND_ONVLABELS"},
    {11, "KVR_LEGEND_CUSTOM_TOP"},
    {12, "KVR_LEGEND_CUSTOM_LEFT"},
    {13, "KVR_LEGEND_CUSTOM_RIGHT"},
    {14, "KVR_LEGEND_CUSTOM_BOTTOM"},
    {15, "KVR_LEGEND_CUSTOM_UL"},
    {16, "KVR_LEGEND_CUSTOM_UR"},
    {17, "KVR_LEGEND_CUSTOM_LL"},
    {18, "KVR_LEGEND_CUSTOM_LR"},
    {19, "KVR_LEGEND_CUSTOM_CENTER"},
    {20, "KVR_LEGEND_CUSTOM_CR"},
    {21, "KVR_LEGEND_CUSTOM_CL"},
};
// 16: legend style
constexpr EnumName kLegendStyles[] = {
    {1, "KVR_LEGENDNORECT"},
    {2, "KVR_LEGENDRECT"},
    {3, "KVR_LEGENDRECTSHADOW"},
    {4, "KVR_LEGENDROUNDRECT"},
    {5, "KVR_LEGENDROUNDRECTSHADOW"},
};
// 17: value labels
constexpr EnumName kValueLabelModes[] = {
    {0, "KVR_VLABEL_NONE"},
    {1, "KVR_VLABEL_DEFAULT"},
    {5, "KVR_VLABEL_PERCENT"},
    {6, "KVR_VLABEL_ABSOLUTE"},
    {7, "KVR_VLABEL_TWIN"},
    {8, "KVR_VLABEL_LEGENDONLY"},
    {11, "KVR_VLABEL_DEFAULT_NOZERO"},
    {15, "KVR_VLABEL_PERCENT_NOZERO"},
    {16, "KVR_VLABEL_ABSOLUTE_NOZERO"},
    {17, "KVR_VLABEL_TWIN_NOZERO"},
};
// 18: grid bicolour mode
constexpr EnumName kGridBicolorModes[] = {
    {0, "KVR_BICOLOR_NONE"},
    {1, "KVR_BICOLOR_DATAAXIS"},
    {2, "KVR_BICOLOR_LABELAXIS"},
    {3, "KVR_BICOLOR_BOTH"},
};
// 19: line anchor
constexpr EnumName kLineAnchors[] = {
    {0, "KVR_ANCHOR_NONE"},
    {1, "KVR_ANCHOR_ROUND"},
    {2, "KVR_ANCHOR_BULLET"},
    {3, "KVR_ANCHOR_ARROW_CLOSED"},
    {4, "KVR_ANCHOR_ARROW_OPEN"},
};
// 20: text line alignment
constexpr EnumName kTextLineAlignments[] = {
    {0, "KVR_LINE_HORIZONTAL"},
    {1, "KVR_LINE_UPWARD"},
    {3, "KVR_LINE_DOWNWARD"},
};
// 21: custom-object type
constexpr EnumName kObjectTypes[] = {
    {1, "KVR_CO_TEXT"},
    {2, "KVR_CO_BOX"},
    {3, "KVR_CO_CIRCLE"},
    {4, "KVR_CO_LINE"},
    {5, "KVR_CO_IMAGE"},
    {6, "KVR_CO_SYMBOL"},
    {7, "KVR_CO_POLYGON"},
};
// 22: custom line style
constexpr EnumName kObjectLineStyles[] = {
    {21, "KVR_FLAT_LINE"},
    {19, "KVR_DOT_LINE"},
    {18, "KVR_DASH_LINE"},
    {17, "KVR_DASHDOT_LINE"},
    {16, "KVR_DASHDOTDOT_LINE"},
};
// 23: box style
constexpr EnumName kBoxStyles[] = {
    {0, "KVR_BOX_NONE"},
    {1, "KVR_BOX_FLAT"},
    {2, "KVR_BOX_ROUNDEDGE"},
    {3, "KVR_BOX_RHOMBUS"},
    {4, "KVR_BOX_GRADIENTH"},
    {5, "KVR_BOX_GRADIENTV"},
    {6, "KVR_BOX_3D"},
    {7, "KVR_BOX_FLAT_SHADOW"},
    {8, "KVR_BOX_GRADIENTH_SHADOW"},
    {9, "KVR_BOX_GRADIENTV_SHADOW"},
    {10, "KVR_BOX_3D_SHADOW"},
};
// 24: circle style
constexpr EnumName kCircleStyles[] = {
    {1, "KVR_CIRCLE_FLAT"},
    {2, "KVR_CIRCLE_BULLET"},
};

constexpr EnumTable kEnumTables[] = {
    {kSeriesTypes, "", nullptr, true},  // 1
    {kSeriesStyles, "", nullptr, true},  // 2
    {kSeriesLineStyles, "Kelvra.SeriesLineStyles.", nullptr, false},  // 3
    {kSymbols, "Kelvra.SeriesSymbolStyles.", "KVR_SYMBOL_NONE", false},  // 4
    {kPieAlignments, "Kelvra.PieDonutAlignment.", nullptr, false},  // 5
    {kHighLowStyles, "Kelvra.HighLowSeriesStyle.", nullptr, false},  // 6
    {kHatchModes, "Kelvra.Hatchmodes.", nullptr, false},  // 7
    {kXYSeriesStyles, "Kelvra.XYSeriesStyle.", nullptr, false},  // 8
    {kCtrlStyles, "Kelvra.CtrlStyle.", nullptr, false},  // 9
    {kDataAxisAlignments, "Kelvra.DAxisAlignment.", nullptr, false},  // 10
    {kLabelAxisAlignments, "Kelvra.LAxisAlignment.", nullptr, false},  // 11
    {kXYAxisAlignments, "", nullptr, true},  // 12
    {kAxisLineStyles, "Kelvra.AxisLineStyle.", "KVR_LINESTYLENONE", false},  // 13
    {kTextAlignments, "Kelvra.TextAlignment.", nullptr, false},  // 14
    {kLegendAlignments, "Kelvra.LegendAlignment.", nullptr, false},  // 15
    {kLegendStyles, "Kelvra.LegendStyle.", nullptr, false},  // 16
    {kValueLabelModes, "Kelvra.ValueLabels.", nullptr, false},  // 17
    {kGridBicolorModes, "Kelvra.GridBicolorMode.", nullptr, false},  // 18
    {kLineAnchors, "Kelvra.COAnchor.", nullptr, false},  // 19
    {kTextLineAlignments, "Kelvra.COLineAlignment.", nullptr, false},  // 20
    {kObjectTypes, "Kelvra.COType.", nullptr, false},  // 21
    {kObjectLineStyles, "Kelvra.COLineStyle.", nullptr, false},  // 22
    {kBoxStyles, "Kelvra.COBoxStyle.", nullptr, false},  // 23
    {kCircleStyles, "Kelvra.COCircleStyle.", nullptr, false},  // 24
};

constexpr int32_t Argb(uint32_t value) { return static_cast<int32_t>(value); }

constexpr NamedColor kColors[] = {
    {"AliceBlue", Argb(0xFFF0F8FF)},  // 1
    {"AntiqueWhite", Argb(0xFFFAEBD7)},  // 2
    {"Aquamarine", Argb(0xFF7FFFD4)},  // 3
    {"ArmyGreen", Argb(0xFF669966)},  // 4
    {"AutumnOrange", Argb(0xFFFF6633)},  // 5
    {"AvocadoGreen", Argb(0xFF669933)},  // 6
    {"Azure", Argb(0xFFF0FFFF)},  // 7
    {"BabyBlue", Argb(0xFF6699FF)},  // 8
    {"BananaYellow", Argb(0xFFCCCC33)},  // 9
    {"Beige", Argb(0xFFF5F5DC)},  // 10
    {"Bisque", Argb(0xFFFFE4C4)},  // 11
    {"Black", Argb(0xFF000000)},  // 12
    {"BlanchedAlmond", Argb(0xFFFFEBCD)},  // 13
    {"Blue", Argb(0xFF0000FF)},  // 14
    {"BlueViolet", Argb(0xFF8A2BE2)},  // 15
    {"Brown", Argb(0xFFA52A2A)},  // 16
    {"BurlyWood", Argb(0xFFDEB887)},  // 17
    {"CadetBlue", Argb(0xFF5F9EA0)},  // 18
    {"Chalk", Argb(0xFFFFFF99)},  // 19
    {"Chartreuse", Argb(0xFF7FFF00)},  // 20
    {"Chocolate", Argb(0xFFD2691E)},  // 21
    {"Coral", Argb(0xFFFF7F50)},  // 22
    {"CornflowerBlue", Argb(0xFF6495ED)},  // 23
    {"Cornsilk", Argb(0xFFFFF8DC)},  // 24
    {"Crimson", Argb(0xFFDC143C)},  // 25
    {"Cyan", Argb(0xFF00FFFF)},  // 26
    {"DarkBlue", Argb(0xFF00008B)},  // 27
    {"DarkBrown", Argb(0xFF663333)},  // 28
    {"DarkCrimson", Argb(0xFF993366)},  // 29
    {"DarkCyan", Argb(0xFF008B8B)},  // 30
    {"DarkGold", Argb(0xFFCC9933)},  // 31
    {"DarkGoldenrod", Argb(0xFFB8860B)},  // 32
    {"DarkGray", Argb(0xFFA9A9A9)},  // 33
    {"DarkGreen", Argb(0xFF006400)},  // 34
    {"DarkKhaki", Argb(0xFFBDB76B)},  // 35
    {"DarkMagenta", Argb(0xFF8B008B)},  // 36
    {"DarkOliveGreen", Argb(0xFF556B2F)},  // 37
    {"DarkOrange", Argb(0xFFFF8C00)},  // 38
    {"DarkOrchid", Argb(0xFF9932CC)},  // 39
    {"DarkRed", Argb(0xFF8B0000)},  // 40
    {"DarkSalmon", Argb(0xFFE9967A)},  // 41
    {"DarkSeaGreen", Argb(0xFF8FBC8B)},  // 42
    {"DarkSlateBlue", Argb(0xFF483D8B)},  // 43
    {"DarkSlateGray", Argb(0xFF2F4F4F)},  // 44
    {"DarkTurquoise", Argb(0xFF00CED1)},  // 45
    {"DarkViolet", Argb(0xFF9400D3)},  // 46
    {"DeepAzure", Argb(0xFF6633FF)},  // 47
    {"DeepPink", Argb(0xFFFF1493)},  // 48
    {"DeepPurple", Argb(0xFF330066)},  // 49
    {"DeepRiver", Argb(0xFF6600CC)},  // 50
    {"DeepRose", Argb(0xFFCC3399)},  // 51
    {"DeepSkyBlue", Argb(0xFF00BFFF)},  // 52
    {"Default", 0},  // 53
    {"DeepYellow", Argb(0xFFFFCC00)},  // 54
    {"DesertBlue", Argb(0xFF336699)},  // 55
    {"DimGray", Argb(0xFF696969)},  // 56
    {"DodgerBlue", Argb(0xFF1E90FF)},  // 57
    {"DullGreen", Argb(0xFF99CC66)},  // 58
    {"EasterPurple", Argb(0xFFCC99FF)},  // 59
    {"FadeGreen", Argb(0xFF99CC99)},  // 60
    {"Firebrick", Argb(0xFFB22222)},  // 61
    {"FloralWhite", Argb(0xFFFFFAF0)},  // 62
    {"ForestGreen", Argb(0xFF228B22)},  // 63
    {"Gainsboro", Argb(0xFFDCDCDC)},  // 64
    {"GhostGreen", Argb(0xFFCCFFCC)},  // 65
    {"GhostWhite", Argb(0xFFF8F8FF)},  // 66
    {"Gold", Argb(0xFFFFD700)},  // 67
    {"Goldenrod", Argb(0xFFDAA520)},  // 68
    {"Grape", Argb(0xFF663399)},  // 69
    {"GrassGreen", Argb(0xFF009933)},  // 70
    {"Gray", Argb(0xFF808080)},  // 71
    {"Green", Argb(0xFF008000)},  // 72
    {"GreenYellow", Argb(0xFFADFF2F)},  // 73
    {"Honeydew", Argb(0xFFF0FFF0)},  // 74
    {"HotPink", Argb(0xFFFF69B4)},  // 75
    {"IndianRed", Argb(0xFFCD5C5C)},  // 76
    {"Indigo", Argb(0xFF4B0082)},  // 77
    {"Ivory", Argb(0xFFFFFFF0)},  // 78
    {"KentuckyGreen", Argb(0xFF339966)},  // 79
    {"Khaki", Argb(0xFFF0E68C)},  // 80
    {"Lavender", Argb(0xFFE6E6FA)},  // 81
    {"LavenderBlush", Argb(0xFFFFF0F5)},  // 82
    {"LawnGreen", Argb(0xFF7CFC00)},  // 83
    {"LemonChiffon", Argb(0xFFFFFACD)},  // 84
    {"LightBlue", Argb(0xFFADD8E6)},  // 85
    {"LightCoral", Argb(0xFFF08080)},  // 86
    {"LightCyan", Argb(0xFFE0FFFF)},  // 87
    {"LightGoldenrod", Argb(0xFFEEDD82)},  // 88
    {"LightGoldenrodYellow", Argb(0xFFFAFAD2)},  // 89
    {"LightGray", Argb(0xFFD3D3D3)},  // 90
    {"LightGreen", Argb(0xFF90EE90)},  // 91
    {"LightOrange", Argb(0xFFFF9933)},  // 92
    {"LightPink", Argb(0xFFFFB6C1)},  // 93
    {"LightSalmon", Argb(0xFFFFA07A)},  // 94
    {"LightSeaGreen", Argb(0xFF20B2AA)},  // 95
    {"LightSkyBlue", Argb(0xFF87CEFA)},  // 96
    {"LightSlateGray", Argb(0xFF778899)},  // 97
    {"LightSteelBlue", Argb(0xFFB0C4DE)},  // 98
    {"LightViolet", Argb(0xFFFF99FF)},  // 99
    {"LightYellow", Argb(0xFFFFFFE0)},  // 100
    {"Lime", Argb(0xFF00FF00)},  // 101
    {"LimeGreen", Argb(0xFF32CD32)},  // 102
    {"Linen", Argb(0xFFFAF0E6)},  // 103
    {"Magenta", Argb(0xFFFF00FF)},  // 104
    {"Maroon", Argb(0xFF800000)},  // 105
    {"MartianGreen", Argb(0xFF99CC33)},  // 106
    {"MediumAquamarine", Argb(0xFF66CDAA)},  // 107
    {"MediumBlue", Argb(0xFF0000CD)},  // 108
    {"MediumOrchid", Argb(0xFFBA55D3)},  // 109
    {"MediumPurple", Argb(0xFF9370DB)},  // 110
    {"MediumSeaGreen", Argb(0xFF3CB371)},  // 111
    {"MediumSlateBlue", Argb(0xFF7B68EE)},  // 112
    {"MediumSpringGreen", Argb(0xFF00FA9A)},  // 113
    {"MediumTurquoise", Argb(0xFF48D1CC)},  // 114
    {"MediumVioletRed", Argb(0xFFC71585)},  // 115
    {"MidnightBlue", Argb(0xFF191970)},  // 116
    {"MintCream", Argb(0xFFF5FFFA)},  // 117
    {"MistyRose", Argb(0xFFFFE4E1)},  // 118
    {"Moccasin", Argb(0xFFFFE4B5)},  // 119
    {"MoonGreen", Argb(0xFFCCFF66)},  // 120
    {"MossGreen", Argb(0xFF336666)},  // 121
    {"NavajoWhite", Argb(0xFFFFDEAD)},  // 122
    {"Navy", Argb(0xFF000080)},  // 123
    {"OceanGreen", Argb(0xFF669999)},  // 124
    {"OldLace", Argb(0xFFFDF5E6)},  // 125
    {"Olive", Argb(0xFF808000)},  // 126
    {"OliveDrab", Argb(0xFF6B8E23)},  // 127
    {"Orange", Argb(0xFFFFA500)},  // 128
    {"OrangeRed", Argb(0xFFFF4500)},  // 129
    {"Orchid", Argb(0xFFDA70D6)},  // 130
    {"PaleGoldenrod", Argb(0xFFEEE8AA)},  // 131
    {"PaleGreen", Argb(0xFF98FB98)},  // 132
    {"PaleTurquoise", Argb(0xFFAFEEEE)},  // 133
    {"PaleVioletRed", Argb(0xFFDB7093)},  // 134
    {"PaleYellow", Argb(0xFFFFFFCC)},  // 135
    {"PapayaWhip", Argb(0xFFFFEFD5)},  // 136
    {"PeachPuff", Argb(0xFFFFDAB9)},  // 137
    {"Peru", Argb(0xFFCD853F)},  // 138
    {"Pink", Argb(0xFFFFC0CB)},  // 139
    {"Plum", Argb(0xFFDDA0DD)},  // 140
    {"PowderBlue", Argb(0xFFB0E0E6)},  // 141
    {"Purple", Argb(0xFF800080)},  // 142
    {"Red", Argb(0xFFFF0000)},  // 143
    {"RosyBrown", Argb(0xFFBC8F8F)},  // 144
    {"RoyalBlue", Argb(0xFF4169E1)},  // 145
    {"SaddleBrown", Argb(0xFF8B4513)},  // 146
    {"Salmon", Argb(0xFFFA8072)},  // 147
    {"Sand", Argb(0xFFFFCC99)},  // 148
    {"SandyBrown", Argb(0xFFF4A460)},  // 149
    {"SeaGreen", Argb(0xFF2E8B57)},  // 150
    {"SeaShell", Argb(0xFFFFF5EE)},  // 151
    {"Sienna", Argb(0xFFA0522D)},  // 152
    {"Silver", Argb(0xFFC0C0C0)},  // 153
    {"SkyBlue", Argb(0xFF87CEEB)},  // 154
    {"SlateBlue", Argb(0xFF6A5ACD)},  // 155
    {"SlateGray", Argb(0xFF708090)},  // 156
    {"Snow", Argb(0xFFFFFAFA)},  // 157
    {"SpringGreen", Argb(0xFF00FF7F)},  // 158
    {"SteelBlue", Argb(0xFF4682B4)},  // 159
    {"Tan", Argb(0xFFD2B48C)},  // 160
    {"Teal", Argb(0xFF008080)},  // 161
    {"Thistle", Argb(0xFFD8BFD8)},  // 162
    {"Tomato", Argb(0xFFFF6347)},  // 163
    {"Transparent", Argb(0xFFFFFFFE)},  // 164
    {"TropicalPink", Argb(0xFFFF6666)},  // 165
    {"Turquoise", Argb(0xFF40E0D0)},  // 166
    {"Violet", Argb(0xFFEE82EE)},  // 167
    {"VioletRed", Argb(0xFFD02090)},  // 168
    {"Walnut", Argb(0xFF663300)},  // 169
    {"Wheat", Argb(0xFFF5DEB3)},  // 170
    {"White", Argb(0xFFFFFFFF)},  // 171
    {"WhiteSmoke", Argb(0xFFF5F5F5)},  // 172
    {"Yellow", Argb(0xFFFFFF00)},  // 173
    {"YellowGreen", Argb(0xFF9ACD32)},  // 174
};

static_assert(std::size(kEnumTables) == 24);
static_assert(std::size(kColors) == kColorTableSize);

const EnumName* FindValue(const EnumTable& table, int32_t value) {
    for (const EnumName& e : table.values)
        if (e.value == value) return &e;
    return nullptr;
}

}  // namespace

bool IsDllSystem(int code) { return code < 4 || code == kDevBcx || code == kDevVbNetDll; }

std::string EnumConstName(int kind, int32_t value, int code) {
    if (code == kDevAsp) return Str(value);
    if (kind < 1 || kind > static_cast<int>(std::size(kEnumTables))) return {};
    const EnumTable& table = kEnumTables[kind - 1];
    const EnumName* entry = FindValue(table, value);
    const char* name = entry ? entry->name : table.otherName;
    switch (code) {
        case kDevVb6Dll:
        case kDevVb6ActiveX:
        case kDevXailer:
        case kDevBcx:
            return name ? name : "";
        case kDevVbNetActiveX:
        case kDevVbNetDll: {
            if (table.perValueQualifier) {
                if (!entry) return {};
                return std::string(entry->qualifier) + entry->name;
            }
            return std::string(table.qualifier) + (name ? name : "");
        }
        default:
            return name ? std::string("%") + name : std::string();
    }
}

std::string ColorConstName(int32_t color, int code) {
    if (code == kDevAsp) return Str(color);
    std::string_view name = "Default";
    for (const NamedColor& c : kColors)
        if (c.value == color) {
            name = c.name;
            break;
        }
    switch (code) {
        case kDevVb6Dll:
        case kDevVb6ActiveX:
        case kDevXailer:
            return std::string(name);
        case kDevVbNetActiveX:
            return "Kelvra.KVR_Colors." + std::string(name);
        case kDevVbNetDll:
            return name == "Default" ? "Kelvra.KVR_Colors.ColorDefault" : "Kelvra.KVR_Colors." + std::string(name);
        case kDevBcx:
            return "Color" + std::string(name);
        default:
            return "%Color" + std::string(name);
    }
}

std::span<const NamedColor> ColorTable() { return kColors; }

NamedColor ColorTableEntry(int index) {
    if (index < 1 || index > kColorTableSize) return {"", 0};
    return kColors[index - 1];
}

}  // namespace kvr
