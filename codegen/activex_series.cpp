// The ActiveX source generator's series of each region and the custom objects.
#include <algorithm>
#include <string>
#include <vector>

#include "activex_writer.h"
#include "kelvra.h"
#include "text_rules.h"

namespace kvr {

namespace {

constexpr int kFromFile = 2;

std::string_view WhichAxis(const SeriesRecord& s) { return s.nSecondAxis != 0 ? "2" : "1"; }

// "*"-separated entries, every one counted (an empty entry too); none for an empty list.
std::vector<std::string_view> SplitEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    if (list.empty()) return entries;
    std::size_t start = 0;
    for (;;) {
        std::size_t star = list.find('*', start);
        if (star == std::string_view::npos) {
            entries.push_back(list.substr(start));
            return entries;
        }
        entries.push_back(list.substr(start, star - start));
        start = star + 1;
    }
}

// The object kinds by type 1..7, as the control's member names spell them.
constexpr std::string_view kObjectKinds[] = {"Text", "Box", "Circle", "Line", "Image", "Symbol", "Polygon"};

std::string_view ObjectKind(int32_t type) {
    if (type < 1 || type > 7) return {};
    return kObjectKinds[type - 1];
}

}  // namespace

void ActiveXWriter::Series(const RegionRecord& reg, int r, const SeriesRecord& s, int slot) {
    Comment(3, "************** Add Series " + Fmt(slot) + " to region " + Fmt(r) + " ******************************* ");
    const int type = s.nType;
    if (type >= 1 && type <= 6)
        BarSeries(s, ++bars_);
    else if (type >= 21 && type <= 28)
        LineSeries(s, ++lines_);
    else if (type == 31)
        VolumeBarSeries(s);
    else if (type == 41)
        HighLowSeries(s);
    else if (type == 51)
        GridlessSeries(s);
    else if (type == 70)
        XYSeries(reg, s, ++xys_);
    // An unknown type gets its comment only.
}

void ActiveXWriter::DataPart(const SeriesRecord& s, std::string_view fileCall) {
    Comment(4, "****** Set data values ******");
    if (s.nDataSource == kFromFile) {
        Call(4, fileCall,
             Quote(s.sDataFile.Value()) + "," + Quote(s.sDataLines.Value()) + "," +
                 Quote(s.sDataFields.Value()) + "," + Quote(s.sDataSeparator.Value()));
    } else {
        Prop(4, "DataString", Split(s.sValues.Value(), Column(4, 12)));
    }
}

void ActiveXWriter::PointsPerColumn(const SeriesRecord& s) {
    const std::string list = LinesToStars(s.sPointsPerColumn.Value());
    if (!list.empty()) Prop(4, "PointsPerColumnString", Quote(list));
}

void ActiveXWriter::BarSeries(const SeriesRecord& s, int n) {
    const std::string member = "BarSeries(" + Fmt(n) + ")";
    // "Different color for each bar" names the transparent colour, spelled for the system:
    // the bare word is no value in VB .NET (no Imports) or in an ASP script (an empty variable).
    const std::string color = Color(s.nMultiColor != 0 ? -2 : s.nColor);
    Method(3, "AddBarSeries");
    With(3, member);
    Fields(4, {
        {"SeriesType", Enum(kEnumSeriesType, s.nType)},
        {"SeriesStyle", Enum(kEnumSeriesStyle, s.nStyle)},
        {"Lucent", TF(s.nIsLucent)},
        {"Color", color},
        {"Horizontal", TF(s.nIsHorizontal)},
        {"WhichDataAxis", WhichAxis(s)},
        {"ValueLabelOn", Enum(kEnumValueLabels, s.nValueLabelOn)},
        {"PointsPerColumn", Fmt(s.nPointsPerColumn)},
        {"HatchMode", Enum(kEnumHatchMode, s.nHatchMode)},
    });
    DataPart(s, "SetDataFile ");
    EndWith(3, member);
}

void ActiveXWriter::LineSeries(const SeriesRecord& s, int n) {
    const std::string member = "LineSeries(" + Fmt(n) + ")";
    Method(3, "AddLineSeries");
    With(3, member);
    if (Extended()) {
        Prop(4, "SeriesType", Enum(kEnumSeriesType, s.nType));
        Prop(4, "SeriesStyle", Enum(kEnumSeriesStyle, s.nStyle));
        Prop(4, "LineStyle", Enum(kEnumSeriesLineStyle, s.nLineStyle));
        Prop(4, "Lucent", TF(s.nIsLucent));
        Prop(4, "Color", Color(s.nColor));
        Prop(4, "SymbolStyle", Enum(kEnumSymbol, s.nSeriesSymbol));
        Prop(4, "WhichDataAxis", WhichAxis(s));
        Prop(4, "ValueLabelOn", Enum(kEnumValueLabels, s.nValueLabelOn));
        Prop(4, "HatchMode", Enum(kEnumHatchMode, s.nHatchMode));
    } else {
        // The blank stands before the comma ahead of the value labels.
        PropsText(4, Enum(kEnumSeriesType, s.nType) + ", " + Enum(kEnumSeriesStyle, s.nStyle) + ", " +
                         Enum(kEnumSeriesLineStyle, s.nLineStyle) + ", " + std::string(TF(s.nIsLucent)) + ", " +
                         Color(s.nColor) + ", " + Enum(kEnumSymbol, s.nSeriesSymbol) + ", " + std::string(WhichAxis(s)) +
                         " ," + Enum(kEnumValueLabels, s.nValueLabelOn) + ", " + Enum(kEnumHatchMode, s.nHatchMode));
    }
    PointsPerColumn(s);
    DataPart(s, "SetDataFile ");
    EndWith(3, member);
}

void ActiveXWriter::VolumeBarSeries(const SeriesRecord& s) {
    Method(3, "AddVolumeBarSeries");
    With(3, "VolumeBarSeries");
    if (Extended()) {
        Prop(4, "Color", Color(s.nColor));
        Prop(4, "WhichDataAxis", WhichAxis(s));
    } else {
        PropsText(4, std::string(sp_.volumeBarType) + ", " + std::string(WhichAxis(s)) + ", " + Color(s.nColor) + ",0,0");
    }
    PointsPerColumn(s);
    DataPart(s, "SetDataFile       ");
    EndWith(3, "VolumeBarSeries");
}

void ActiveXWriter::HighLowSeries(const SeriesRecord& s) {
    Method(3, "AddHighLowSeries");
    With(3, "HighLowSeries");
    if (Extended()) {
        Prop(4, "SeriesStyle", Enum(kEnumHighLowStyle, s.nStyle));
        Prop(4, "WhichDataAxis", WhichAxis(s));
    } else {
        PropsText(4, Enum(kEnumHighLowStyle, s.nStyle) + ", " + std::string(WhichAxis(s)) + ",0,0,0");
    }
    PointsPerColumn(s);
    DataPart(s, "SetDataFile       ");
    EndWith(3, "HighLowSeries");
}

void ActiveXWriter::GridlessSeries(const SeriesRecord& s) {
    std::string explode;
    if (Asp()) {
        explode = Str(s.nExplodemode);
    } else {
        const std::string qualifier = VbNet() ? "Kelvra.ExplodeMode." : "";
        switch (s.nExplodemode) {
            case 0: explode = qualifier + "KVR_EXPLODE_NONE"; break;
            case -1: explode = qualifier + "KVR_EXPLODE_SMALLEST"; break;
            case -2: explode = qualifier + "KVR_EXPLODE_BIGGEST"; break;
            default: explode = Fmt(s.nExplodemode); break;  // the number of the exploded slice
        }
    }
    Method(3, "AddGridlessSeries");
    With(3, "GridLessSeries");
    Fields(4, {
        {"SeriesStyle", Enum(kEnumSeriesStyle, s.nStyle)},
        {"Alignment", Enum(kEnumPieAlignment, s.nPieAlignment)},
        {"Explodemode", explode},
        {"Lucent", TF(s.nIsLucent)},
        {"ValueLabelOn", Enum(kEnumValueLabels, s.nValueLabelOn)},
        {"HatchMode", Enum(kEnumHatchMode, s.nHatchMode)},
        {"StartAngle", Fmt(s.nStartAngle)},
    });
    // Every slice colour, the default ones too.
    Comment(4, "****** Set color values ******");
    const std::string colors = s.sColors.Value();
    int i = 0;
    for (std::string_view entry : SplitEntries(colors))
        Call(4, "SetColorValue", Str(++i) + ", " + Color(ToInt32(ValueOf(entry))));
    DataPart(s, "SetDataFile ");
    EndWith(3, "GridLessSeries ");
}

void ActiveXWriter::XYSeries(const RegionRecord& reg, const SeriesRecord& s, int n) {
    const std::string member = "XYSeries(" + Fmt(n) + ")";
    // Symbols only have no line style.
    const bool symbolsOnly = s.nStyle == KVR_XY_SYMBOL;
    const std::string lineStyle = symbolsOnly ? "0" : Enum(kEnumSeriesLineStyle, s.nLineStyle);
    const bool firstPair = s.nXYAxisPair == 1;
    const std::string xAxis = Enum(kEnumXYAxisAlignment, firstPair ? reg.xAxis1.nAlignment : reg.xAxis2.nAlignment);
    const std::string yAxis = Enum(kEnumXYAxisAlignment, firstPair ? reg.yAxis1.nAlignment : reg.yAxis2.nAlignment);
    Method(3, "AddXYSeries");
    With(3, member);
    if (Extended()) {
        Prop(4, "Color", Color(s.nColor));
        Prop(4, "SeriesStyle", Enum(kEnumXYSeriesStyle, s.nStyle));
        if (!symbolsOnly) Prop(4, "LineStyle", lineStyle);
        Prop(4, "SymbolStyle", Enum(kEnumSymbol, s.nSeriesSymbol));
        Prop(4, "WhichXAxis", xAxis);
        Prop(4, "WhichYAxis", yAxis);
        Prop(4, "ValueLabelOn", Enum(kEnumValueLabels, s.nValueLabelOn));
    } else {
        Props(4, {Color(s.nColor), Enum(kEnumXYSeriesStyle, s.nStyle), lineStyle, Enum(kEnumSymbol, s.nSeriesSymbol),
                  xAxis, yAxis, Enum(kEnumValueLabels, s.nValueLabelOn)});
    }
    Comment(4, "****** Set data values for X-axis******");
    if (s.nDataSource == kFromFile)
        Call(4, "SetDataXFile ",
             Quote(s.sDataFile.Value()) + "," + Quote(s.sDataLines.Value()) + "," +
                 Quote(s.sDataFields.Value()) + "," + Quote(s.sDataSeparator.Value()));
    else
        Prop(4, "DataXString", Split(s.sValues.Value(), Column(4, 13)));
    Comment(4, "****** Set data values for Y-axis******");
    if (s.nDataSource2 == kFromFile)
        Call(4, "SetDataYFile ",
             Quote(s.sDataFile2.Value()) + "," + Quote(s.sDataLines2.Value()) + "," +
                 Quote(s.sDataFields2.Value()) + "," + Quote(s.sDataSeparator2.Value()));
    else
        Prop(4, "DataYString", Split(s.sValues2.Value(), Column(4, 13)));
    EndWith(3, member);
}

// VB .NET reaches every object through a variable of its class, declared once per kind.
void ActiveXWriter::ObjectDeclarations() {
    bool declared[8] = {};
    for (const CustomObjectRecord& o : doc_.objectSlots) {
        if (o.nNumber <= 0 || ObjectKind(o.nType).empty() || declared[o.nType]) continue;
        declared[o.nType] = true;
        const std::string_view kind = ObjectKind(o.nType);
        Line(0, {"    Dim oCO", kind, " AS Kelvra.clCO", kind});
    }
}

void ActiveXWriter::Object(const CustomObjectRecord& o, int) {
    if (o.nType < 1) return;
    if (!objects_) Comment(2, "************** Add CustomObjects ******************************* ");
    objects_ = true;
    if (ObjectKind(o.nType).empty()) return;  // no lines for an unknown type
    // Each kind is numbered on its own, in slot order.
    CustomObject(o, ++objectNumbers_[o.nType]);
}

void ActiveXWriter::PointStrings(const CustomObjectRecord& o, int xColumn, int yColumn) {
    // A stated count beyond what the point lists hold is not trusted.
    const int points = o.UsablePoints();
    std::string xs, ys;
    for (int k = 0; k < points; ++k) {
        if (k) {
            xs += '*';
            ys += '*';
        }
        xs += Fmt(o.pXPoints[static_cast<std::size_t>(k)]);
        ys += Fmt(o.pYPoints[static_cast<std::size_t>(k)]);
    }
    Comment(3, "****** Set XPoints ******");
    Prop(3, "PointXString", Split(xs, xColumn));
    Comment(3, "****** Set YPoints ******");
    Prop(3, "PointYString", Split(ys, yColumn));
}

void ActiveXWriter::CustomObject(const CustomObjectRecord& o, int k) {
    const std::string_view kind = ObjectKind(o.nType);
    const std::string name = "CustomObject" + std::string(kind);
    Method(2, "Add" + name);
    if (VbNet()) {
        Line(0, {"        oCO", kind, " = .get_", name, "(", Fmt(k), ")"});
        Line(0, {"        ", sp_.withWord, " oCO", kind});
    } else {
        With(2, name + "(" + Fmt(k) + ")");
    }
    const std::string left = Fmt(o.nLeft), top = Fmt(o.nTop), width = Fmt(o.nWidth), height = Fmt(o.nHeight);
    const std::string back = Color(o.nBackColor), line = Color(o.nLineColor);
    const std::string transparency = Fmt(o.nTransparency);
    switch (o.nType) {
        case kObjectText: {  // text, as stored
            const std::string text = Split(o.Text(), Column(3, 6));
            const std::string style = Enum(kEnumBoxStyle, o.nStyle);
            const std::string lineAlign = Enum(kEnumTextLineAlignment, o.nLineAlign);
            const std::string textColor = Color(o.nTextColor);
            const std::string textAlign = Enum(kEnumTextAlignment, o.nTextAlign);
            Fields(3, {
                {"Text", text},
                {"Left", left},
                {"Top", top},
                {"Width", width},
                {"Height", height},
                {"Style", style},
                {"BGColor", back},
                {"LineColor", line},
                {"Transparency", transparency},
                {"LineAlignment", lineAlign},
                {"TextColor", textColor},
                {"TextAlignment", textAlign},
                {"FontBold", TF(o.nBold)},
                {"FontSize", Fmt(o.nFontSize)},
            });
            break;
        }
        case kObjectBox: {  // box
            const std::string style = Enum(kEnumBoxStyle, o.nStyle);
            Fields(3, {
                {"Left", left},
                {"Top", top},
                {"Width", width},
                {"Height", height},
                {"Style", style},
                {"BGColor", back},
                {"LineColor", line},
                {"Transparency", transparency},
            });
            break;
        }
        case kObjectCircle: {  // circle, around its centre
            const std::string style = Enum(kEnumCircleStyle, o.nStyle);
            Fields(3, {
                {"XCenter", left},
                {"YCenter", top},
                {"Width", width},
                {"Style", style},
                {"BGColor", back},
                {"LineColor", line},
                {"Transparency", transparency},
            });
            break;
        }
        case kObjectLine: {  // line: two points as its ends, any other number as point lists
            const bool twoPoints = o.UsablePoints() == 2;
            const std::string style = Enum(kEnumObjectLineStyle, o.nStyle);
            const std::string startCap = Enum(kEnumLineAnchor, o.nStartCap);
            const std::string endCap = Enum(kEnumLineAnchor, o.nEndCap);
            std::string ends[4];
            if (twoPoints) {
                ends[0] = Fmt(o.pXPoints[0]);
                ends[1] = Fmt(o.pYPoints[0]);
                ends[2] = Fmt(o.pXPoints[1]);
                ends[3] = Fmt(o.pYPoints[1]);
            }
            if (Extended()) {
                Prop(3, "Style", style);
                Prop(3, "LineColor", line);
                Prop(3, "AsSpline", TF(o.nLineType));
                Prop(3, "LineWidth", Fmt(o.nPenSize));
                Prop(3, "StartCap", startCap);
                Prop(3, "EndCap", endCap);
                if (twoPoints) {
                    Prop(3, "XStart", ends[0]);
                    Prop(3, "YStart", ends[1]);
                    Prop(3, "XEnd", ends[2]);
                    Prop(3, "YEnd", ends[3]);
                }
            } else {
                const std::string head =
                    twoPoints ? ends[0] + ", " + ends[1] + ", " + ends[2] + ", " + ends[3] + ", " : "0,0,0,0,";
                PropsText(3, head + style + ", " + line + ", " + std::string(TF(o.nLineType)) + ", " + Fmt(o.nPenSize) +
                                 ", " + startCap + ", " + endCap);
            }
            if (!twoPoints) PointStrings(o, Column(4, 14), Column(4, 14));
            break;
        }
        case kObjectImage: {  // image: the path as stored
            const std::string path = Split(o.Text(), Column(3, 11));
            Fields(3, {
                {"ImagePath", path},
                {"Left", left},
                {"Top", top},
                {"Width", width},
                {"Height", height},
            });
            break;
        }
        case kObjectSymbol: {  // symbol, around its centre
            const std::string style = Enum(kEnumSymbol, o.nStyle);
            if (Extended()) {
                Prop(3, "XCenter", left);
                Prop(3, "YCenter", top);
                Prop(3, "BGColor", back);
                Prop(3, "Style", style);
            } else {
                Props(3, {left, top, style, back});
            }
            break;
        }
        case kObjectPolygon: {  // polygon
            Fields(3, {
                {"BGColor", back},
                {"LineColor", line},
                {"AsSpline", TF(o.nLineType)},
                {"Transparency", transparency},
            });
            PointStrings(o, Column(4, 12), Column(4, 14));
            break;
        }
        default:
            break;
    }
    EndWith(2, name + " # " + Fmt(k));
}

}  // namespace kvr
