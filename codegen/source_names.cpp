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
    int32_t otherValue = 0;  // the library's value of otherName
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
    {kSymbols, "Kelvra.SeriesSymbolStyles.", "KVR_SYMBOL_NONE", false, 0},  // 4
    {kPieAlignments, "Kelvra.PieDonutAlignment.", nullptr, false},  // 5
    {kHighLowStyles, "Kelvra.HighLowSeriesStyle.", nullptr, false},  // 6
    {kHatchModes, "Kelvra.Hatchmodes.", nullptr, false},  // 7
    {kXYSeriesStyles, "Kelvra.XYSeriesStyle.", nullptr, false},  // 8
    {kCtrlStyles, "Kelvra.CtrlStyle.", nullptr, false},  // 9
    {kDataAxisAlignments, "Kelvra.DAxisAlignment.", nullptr, false},  // 10
    {kLabelAxisAlignments, "Kelvra.LAxisAlignment.", nullptr, false},  // 11
    {kXYAxisAlignments, "", nullptr, true},  // 12
    {kAxisLineStyles, "Kelvra.AxisLineStyle.", "KVR_LINESTYLENONE", false, 6},  // 13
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


static_assert(std::size(kEnumTables) == 24);

const EnumName* FindValue(const EnumTable& table, int32_t value) {
    for (const EnumName& e : table.values)
        if (e.value == value) return &e;
    return nullptr;
}

}  // namespace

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

std::vector<EnumConstant> EnumConstants() {
    // "Kelvra.BarSeriesType." -> "BarSeriesType"
    auto type = [](std::string_view q) {
        if (q.size() > 8) q = q.substr(7, q.size() - 8);
        return q;
    };
    std::vector<EnumConstant> out;
    for (std::size_t k = 0; k < std::size(kEnumTables); ++k) {
        const EnumTable& t = kEnumTables[k];
        for (const EnumName& e : t.values)
            out.push_back({int(k) + 1, e.value, e.name, type(t.perValueQualifier ? e.qualifier : t.qualifier)});
        if (t.otherName) out.push_back({int(k) + 1, t.otherValue, t.otherName, type(t.qualifier)});
    }
    return out;
}

std::string EnumNameOrNumber(int kind, int32_t value, int code) {
    std::string name = EnumConstName(kind, value, code);
    if (name.empty() || name.back() == '.') return std::to_string(value);
    return name;
}

std::string ColorConstName(int32_t color, int code) {
    if (code == kDevAsp) return Str(color);
    std::string_view name = "Default";
    for (const NamedColor& c : ColorTable())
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


}  // namespace kvr
