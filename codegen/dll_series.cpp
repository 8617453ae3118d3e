// The DLL source generator's series of each region and the custom objects.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dll_writer.h"
#include "emit_helpers.h"
#include "kelvra.h"
#include "text_rules.h"

namespace kvr {

namespace {

// The data source value compared against nDataSource and nDataSource2 to decide that a list comes
// from a file rather than from the stored values.
constexpr int kFromFile = 2;

// Any nonzero nSecondAxis selects axis 2.
std::string WhichAxis(const SeriesRecord& s) { return s.nSecondAxis != 0 ? "2" : "1"; }

// Series types 1 to 6 are written as bar series and 21 to 28 as line series; Series routes every
// other type separately.
bool IsBar(int type) { return type >= 1 && type <= 6; }
bool IsLine(int type) { return type >= 21 && type <= 28; }

// "*"-separated entries, every one counted (an empty entry too).
std::vector<std::string_view> SplitEntries(std::string_view list) {
    // "a**b" gives "a", "", "b". An empty list gives one empty entry and a trailing star gives an
    // empty last entry, so n always counts the stars plus one.
    std::vector<std::string_view> entries;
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

}  // namespace

void DllWriter::Series(const RegionRecord& reg, int r, const SeriesRecord& s, int w) {
    // e is the region number as text, passed as the region argument of every call this series
    // writes.
    const std::string e = Fmt(r);
    Line({"    '************** Add Series ", Fmt(w), " to region ", e, " ******************************* "});
    const int type = s.nType;
    // XY series have two value lists, each with its own data source, so each may need its own data
    // file block, numbered 1 for X and 2 for Y; every other type has one list, numbered 0.
    if (type == 70) {
        XYSeries(reg, s, e);
        Check();
        if (s.nDataSource == kFromFile) DataFileBlock(e, w, s, 1);
        if (s.nDataSource2 == kFromFile) DataFileBlock(e, w, s, 2);
        return;
    }
    if (IsBar(type))
        BarSeries(s, e);
    else if (IsLine(type))
        LineSeries(s, e);
    else if (type == 31 || type == 41)
        VolumeOrHighLow(s, e);
    else if (type == 51)
        GridlessSeries(s, e);
    else
        return;  // an unknown type gets its comment only
    Check();
    if (s.nDataSource == kFromFile) DataFileBlock(e, w, s, 0);
}

std::string DllWriter::DataLines(bool fromFile, std::string_view comment, const std::string& values,
                                 std::string_view array) {
    // For a file source no array is written and the count argument is "0"; the values then come
    // through the data file block written after the call.
    if (fromFile) return "0";
    Line({comment});
    Raw(EmitArray(values, code_, array, false));
    // The returned count is the number of elements in the stored list, written into the call as
    // its count argument.
    return Fmt(ListElementCount(values));
}

// list 0: the values of a series; 1 and 2: the X and Y lists of an XY series.
void DllWriter::DataFileBlock(const std::string& e, int w, const SeriesRecord& s, int list) {
    // Indexed by list, so list must be 0, 1 or 2.
    static constexpr std::string_view kComments[] = {
        "    '****** Set name and parameters for the datafile for series",
        "    '****** Set name and parameters for the X-datafile for series",
        "    '****** Set name and parameters for the Y-datafile for series",
    };
    Line({kComments[list], Str(w), " ******"});
    const bool second = list == 2;
    const std::string file = Quote(second ? s.sDataFile2.Value() : s.sDataFile.Value());
    const std::string lines = Quote(second ? s.sDataLines2.Value() : s.sDataLines.Value());
    const std::string fields = Quote(second ? s.sDataFields2.Value() : s.sDataFields.Value());
    const std::string separator = Quote(second ? s.sDataSeparator2.Value() : s.sDataSeparator.Value());
    // The last argument is 0 for a plain series, and the system's false text for the X list or
    // true text for the Y list; the other texts come from the second set of fields only for list
    // 2.
    const std::string end = list == 0 ? ",0)" : "," + std::string(list == 1 ? sp_.falseText : sp_.trueText) + ")";
    Line({"    nRetVal = KVR_SetSeriesDataFile(", sp_.id, ",", e, ",", Fmt(w), ",", file, ",", lines, ",", fields, ",",
          separator, end});
    Check();
}

void DllWriter::BarSeries(const SeriesRecord& s, const std::string& e) {
    // "Different color for each bar" hands the library the transparent colour.
    const std::string color = Color(s.nMultiColor != 0 ? -2 : s.nColor);
    // In the extended style, the record's fields are assigned first and the I-call takes the
    // record; otherwise the compact call passes every value inline.
    if (Extended()) {
        Line({"    tBarSeries.nType             = ", Enum(kEnumSeriesType, s.nType)});
        Line({"    tBarSeries.nStyle            = ", Enum(kEnumSeriesStyle, s.nStyle)});
        Line({"    tBarSeries.nIsLucent         = ", TF(s.nIsLucent)});
        Line({"    tBarSeries.nColor            = ", color});
        Line({"    tBarSeries.nIsHorizontal     = ", TF(s.nIsHorizontal)});
        Line({"    tBarSeries.nWhichDataAxis    = ", WhichAxis(s)});
        Line({"    tBarSeries.nValueLabelOn     = ", Enum(kEnumValueLabels, s.nValueLabelOn)});
        Line({"    tBarSeries.nPointsPerColumn  = ", Fmt(s.nPointsPerColumn)});
        Line({"    tBarSeries.nHatchMode        = ", Enum(kEnumHatchMode, s.nHatchMode)});
    }
    // The data lines come after the record assignments and before the call, so the array is filled
    // when the call runs.
    const std::string count = DataLines(s.nDataSource == kFromFile, "    '****** Read data values ******", s.sValues.Value(), "aData");
    if (Extended()) {
        Line({"    nRetVal = KVR_AddBarSeriesI(", sp_.id, ", ", e, ", aData", sp_.arraySuffix, ", ", count, ", ",
              Record("tBarSeries"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddBarSeries(", sp_.id, ",", e, ",aData", sp_.arraySuffix, ", ", count, ",",
              Enum(kEnumSeriesType, s.nType), ",", Enum(kEnumSeriesStyle, s.nStyle), ",", TF(s.nIsLucent), ",", color, ",",
              TF(s.nIsHorizontal), ",", WhichAxis(s), ",", Enum(kEnumValueLabels, s.nValueLabelOn), ",",
              Fmt(s.nPointsPerColumn), ",", Enum(kEnumHatchMode, s.nHatchMode), ") "});
    }
}

void DllWriter::LineSeries(const SeriesRecord& s, const std::string& e) {
    if (Extended()) {
        Line({"    tLineSeries.nType             = ", Enum(kEnumSeriesType, s.nType)});
        Line({"    tLineSeries.nStyle            = ", Enum(kEnumSeriesStyle, s.nStyle)});
        Line({"    tLineSeries.nLineStyle        = ", Enum(kEnumSeriesLineStyle, s.nLineStyle)});
        Line({"    tLineSeries.nIsLucent         = ", TF(s.nIsLucent)});
        Line({"    tLineSeries.nColor            = ", Color(s.nColor)});
        Line({"    tLineSeries.nSeriesSymbol     = ", Enum(kEnumSymbol, s.nSeriesSymbol)});
        Line({"    tLineSeries.nWhichDataAxis    = ", WhichAxis(s)});
        Line({"    tLineSeries.nValueLabelOn     = ", Enum(kEnumValueLabels, s.nValueLabelOn)});
        Line({"    tLineSeries.nHatchMode        = ", Enum(kEnumHatchMode, s.nHatchMode)});
    }
    // The points-per-column lines are written before the data values, and their argument text goes
    // into both call forms.
    const PointsPerColumnLines ppc = EmitPointsPerColumn(s.sPointsPerColumn.Value(), code_);
    Raw(ppc.lines);
    const std::string count = DataLines(s.nDataSource == kFromFile, "    '****** Read data values ******", s.sValues.Value(), "aData");
    if (Extended()) {
        Line({"    nRetVal = KVR_AddLineSeriesI(", sp_.id, ", ", e, ", aData", sp_.arraySuffix, ", ", count, ",",
              ppc.argument, ", ", Record("tLineSeries"), ")"});
    } else {
        // The call goes on over two lines in every system.
        Line({"    nRetVal = KVR_AddLineSeries(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", count, ",", ppc.argument,
              ",", Enum(kEnumSeriesType, s.nType), ",", Enum(kEnumSeriesStyle, s.nStyle), ",",
              Enum(kEnumSeriesLineStyle, s.nLineStyle), ",", TF(s.nIsLucent), ", _"});
        // 36 spaces indent the continuation after the " _" that ends the line above.
        Line({std::string(36, ' '), Color(s.nColor), ",", Enum(kEnumSymbol, s.nSeriesSymbol), ",", WhichAxis(s), ",",
              Enum(kEnumValueLabels, s.nValueLabelOn), ",", Enum(kEnumHatchMode, s.nHatchMode), ") "});
    }
}

// Both have the compact call only, in either style.
void DllWriter::VolumeOrHighLow(const SeriesRecord& s, const std::string& e) {
    const PointsPerColumnLines ppc = EmitPointsPerColumn(s.sPointsPerColumn.Value(), code_);
    Raw(ppc.lines);
    const std::string count = DataLines(s.nDataSource == kFromFile, "    '****** Read data values ******", s.sValues.Value(), "aData");
    // Series only calls this for types 31 and 41; KVR_VOLUMEBAR selects the volume call and the
    // other type gets the high-low call, which ends with two literal zeros.
    if (s.nType == KVR_VOLUMEBAR) {
        Line({"    nRetVal = KVR_AddVolumeBarSeries(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", count, ",",
              ppc.argument, ",", Color(s.nColor), ",", WhichAxis(s), ") "});
    } else {
        Line({"    nRetVal = KVR_AddHighLowSeries(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", count, ",",
              ppc.argument, ",", Enum(kEnumHighLowStyle, s.nStyle), ",", WhichAxis(s), ",0,0) "});
    }
}

void DllWriter::GridlessSeries(const SeriesRecord& s, const std::string& e) {
    if (Extended()) {
        Line({"    tGridlessSeries.nStyle              = ", Enum(kEnumSeriesStyle, s.nStyle)});
        Line({"    tGridlessSeries.nPieAlignment       = ", Enum(kEnumPieAlignment, s.nPieAlignment)});
        Line({"    tGridlessSeries.nExplodemode        = ", Fmt(s.nExplodemode)});
        Line({"    tGridlessSeries.nIsLucent           = ", TF(s.nIsLucent)});
        Line({"    tGridlessSeries.nValueLabelOn       = ", Enum(kEnumValueLabels, s.nValueLabelOn)});
        Line({"    tGridlessSeries.nHatchMode          = ", Enum(kEnumHatchMode, s.nHatchMode)});
        Line({"    tGridlessSeries.nStartAngle         = ", Fmt(s.nStartAngle)});
    }
    // Slice colours: written only when one of them is not the default colour.
    std::string colorArg = "0,0";
    const std::string colors = s.sColors.Value();
    // An empty colour list keeps "0,0" as the colour array and count arguments.
    if (!colors.empty()) {
        const std::vector<std::string_view> entries = SplitEntries(colors);
        const int n = static_cast<int>(entries.size());
        std::string lines = "    '****** Read color values ******\r\n";
        // BCX arrays are sized by count and others by upper bound: three entries give REDIM
        // aColor[3] or Redim aColor(2), with elements 0 to 2 either way.
        if (sp_.bcxArrays)
            lines += "    REDIM aColor[" + Fmt(n) + "] AS LONG\r\n";
        else
            lines += "    Redim aColor(" + Fmt(n - 1) + ")\r\n";
        bool allDefault = true;
        for (int k = 1; k <= n; ++k) {
            const std::string name = Color(ToInt32(ValueOf(entries[static_cast<std::size_t>(k - 1)])));
            // An entry counts as default when Color names it with text containing "efault". If
            // every entry does, the collected lines are discarded and the call keeps "0,0".
            if (name.find("efault") == std::string::npos) allDefault = false;
            lines += "    aColor" + std::string(sp_.open) + Fmt(k - 1) + std::string(sp_.close) + " = " + name + "\r\n";
        }
        if (!allDefault) {
            Raw(lines);
            // The call gets the array and its entry count, e.g. aColor(0),3 for three colours
            // outside BCX.
            colorArg = (sp_.bcxArrays ? "aColor," : "aColor(0),") + Fmt(n);
        }
    }
    const std::string count = DataLines(s.nDataSource == kFromFile, "    '****** Read data values ******", s.sValues.Value(), "aData");
    if (Extended()) {
        Line({"    nRetVal = KVR_AddGridlessSeriesI(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", count, ",", colorArg,
              ", ", Record("tGridlessSeries"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddGridlessSeries(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", count, ",", colorArg,
              ",", Enum(kEnumSeriesStyle, s.nStyle), ",", Enum(kEnumPieAlignment, s.nPieAlignment), ",",
              Fmt(s.nExplodemode), ",", TF(s.nIsLucent), ",", Enum(kEnumValueLabels, s.nValueLabelOn), ",",
              Enum(kEnumHatchMode, s.nHatchMode), ", ", Fmt(s.nStartAngle), ") "});
    }
}

void DllWriter::XYSeries(const RegionRecord& reg, const SeriesRecord& s, const std::string& e) {
    // Symbols only have no line style.
    const std::string lineStyle = s.nStyle == KVR_XY_SYMBOL ? "0" : Enum(kEnumSeriesLineStyle, s.nLineStyle);
    // Pair 1 takes the alignment of the region's first X and Y axes; any other value takes the
    // second pair.
    const bool firstPair = s.nXYAxisPair == 1;
    const std::string xAxis = Enum(kEnumXYAxisAlignment, firstPair ? reg.xAxis1.nAlignment : reg.xAxis2.nAlignment);
    const std::string yAxis = Enum(kEnumXYAxisAlignment, firstPair ? reg.yAxis1.nAlignment : reg.yAxis2.nAlignment);
    if (Extended()) {
        Line({"    tXYSeries.nColor        = ", Color(s.nColor)});
        Line({"    tXYSeries.nStyle        = ", Enum(kEnumXYSeriesStyle, s.nStyle)});
        Line({"    tXYSeries.nLineStyle    = ", lineStyle});
        Line({"    tXYSeries.nSeriesSymbol = ", Enum(kEnumSymbol, s.nSeriesSymbol)});
        Line({"    tXYSeries.nWhichXAxis   = ", xAxis});
        Line({"    tXYSeries.nWhichYAxis   = ", yAxis});
        Line({"    tXYSeries.nValueLabelOn = ", Enum(kEnumValueLabels, s.nValueLabelOn)});
    }
    // X values come from sValues and Y values from sValues2, each with its own data source, so
    // either count may be "0" while the other list is written inline.
    const std::string countX =
        DataLines(s.nDataSource == kFromFile, "    '****** Read X-data values ******", s.sValues.Value(), "aData");
    const std::string countY =
        DataLines(s.nDataSource2 == kFromFile, "    '****** Read Y-data values ******", s.sValues2.Value(), "aData2");
    if (Extended()) {
        Line({"    nRetVal = KVR_AddXYSeriesI(", sp_.id, ", ", e, ", aData", sp_.arraySuffix, ", ", countX, ",aData2",
              sp_.arraySuffix, ",", countY, ",", Record("tXYSeries"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddXYSeries(", sp_.id, ",", e, ", aData", sp_.arraySuffix, ", ", countX, ",aData2",
              sp_.arraySuffix, ",", countY, ",", Color(s.nColor), ",", Enum(kEnumXYSeriesStyle, s.nStyle), ",", lineStyle,
              ",", Enum(kEnumSymbol, s.nSeriesSymbol), ",", xAxis, ",", yAxis, ", ",
              Enum(kEnumValueLabels, s.nValueLabelOn), ")"});
    }
}

void DllWriter::Object(const CustomObjectRecord& o, int) {
    // A type below 1 writes nothing. The section comment is written only before the first object
    // this writer adds, since objects_ stays set afterwards.
    if (o.nType < 1) return;
    if (!objects_) Line({"    '************** Add CustomObjects ******************************* "});
    objects_ = true;
    CustomObject(o);
}

// The points of a line or polygon; a stated count beyond what the point lists hold is
// not trusted, here nor in the call, so the program never reads past its arrays.
void DllWriter::PointArrays(const CustomObjectRecord& o) {
    // The arrays are "*"-joined lists, three points giving "x0*x1*x2", in the form EmitArray reads
    // elsewhere for series values.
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
    Raw(EmitArray(xs, code_, "aXPos", true));
    Raw(EmitArray(ys, code_, "aYPos", true));
}

void DllWriter::CustomObject(const CustomObjectRecord& o) {
    const std::string n = Str(o.nNumber);
    const std::string_view id = sp_.id;
    const std::string_view sfx = sp_.arraySuffix;
    switch (o.nType) {
        case kObjectText: {  // text
            Raw("    ");
            // The object's text is first assigned to the system's text variable, in pieces of 70,
            // and the call then passes that variable.
            Raw(EmitLongText(FieldText(o.Text()), code_, sp_.textVar, 70));
            Line({"    nRetVal = KVR_COText(", id, ",", n, ", ", sp_.textVar, ", ", Str(o.nLeft), ", ", Str(o.nTop), ", ",
                  Str(o.nWidth), ", ", Str(o.nHeight), ", ", Enum(kEnumBoxStyle, o.nStyle), ", ", Color(o.nBackColor), ", ",
                  Color(o.nLineColor), ", ", Str(o.nTransparency), ", ", Enum(kEnumTextLineAlignment, o.nLineAlign), ", ",
                  Color(o.nTextColor), ", ", Quote(TextObjectOptions(o)), ")"});
            break;
        }
        case kObjectBox:  // box
            Line({"    nRetVal = KVR_COBox(", id, ",", n, ", ", Str(o.nLeft), ", ", Str(o.nTop), ", ", Str(o.nWidth), ", ",
                  Str(o.nHeight), ", ", Enum(kEnumBoxStyle, o.nStyle), ", ", Color(o.nBackColor), ", ",
                  Color(o.nLineColor), ", ", Str(o.nTransparency), ")"});
            break;
        case kObjectCircle:  // circle
            Line({"    nRetVal = KVR_COCircle(", id, ",", n, ", ", Str(o.nLeft), ", ", Str(o.nTop), ", ", Str(o.nWidth),
                  ", ", Enum(kEnumCircleStyle, o.nStyle), ", ", Color(o.nBackColor), ", ", Color(o.nLineColor), ", ",
                  Str(o.nTransparency), ")"});
            break;
        case kObjectLine:  // line
            PointArrays(o);
            // The count is UsablePoints again, so it equals the number of elements PointArrays
            // just wrote.
            Line({"    nRetVal = KVR_COLine(", id, ",", n, ", aXPos", sfx, ", aYPos", sfx, ", ", Fmt(o.UsablePoints()), ", ",
                  Enum(sp_.lineObjectStyleKind, o.nStyle), ", ", Color(o.nLineColor), ", ", Fmt(o.nLineType), ", ",
                  Fmt(o.nPenSize), ", ", Enum(kEnumLineAnchor, o.nStartCap), ", ", Enum(kEnumLineAnchor, o.nEndCap),
                  ")"});
            break;
        case kObjectImage:  // image: the path as stored
            // The image path is quoted as stored, without the field-text handling that the text
            // object's text goes through.
            Line({"    nRetVal = KVR_COImage(", id, ",", n, ", ", Quote(o.Text()), ", ", Str(o.nLeft), ", ", Str(o.nTop), ", ",
                  Str(o.nWidth), ", ", Str(o.nHeight), ")"});
            break;
        case kObjectSymbol:  // symbol
            Line({"    nRetVal = KVR_COSymbol(", id, ",", n, ", ", Str(o.nLeft), ", ", Str(o.nTop), ", ",
                  Enum(kEnumSymbol, o.nStyle), ", ", Color(o.nBackColor), ")"});
            break;
        case kObjectPolygon:  // polygon
            PointArrays(o);
            Line({"    nRetVal = KVR_COPolygon(", id, ",", n, ", aXPos", sfx, ", aYPos", sfx, ", ", Fmt(o.UsablePoints()), ", ",
                  Color(o.nBackColor), ", ", Color(o.nLineColor), ", ", TF(o.nLineType), ", ", Str(o.nTransparency), ")"});
            break;
        default:
            // Returns before Check, so an unknown type leaves no lines at all.
            return;  // no lines for an unknown type
    }
    Check();
}

}  // namespace kvr
