// The DLL source generator: declarations, the chart, the regions with caption, grid,
// axes and legend, and the closing steps. Series and custom objects are in dll_series.cpp.
#include "dll_source.h"

#include <algorithm>

#include "clipboard_delivery.h"
#include "datastring.h"
#include "kelvra.h"
#include "dll_writer.h"
#include "emit_helpers.h"
#include "program_frames.h"
#include "program_source.h"

namespace kvr {

namespace {

// The line written after every library call in the generated code: a negative nRetVal jumps to the
// IsError label, which ClosingSteps writes as its last line.
constexpr std::string_view kCheck = "    IF nRetVal < 0 THEN GOTO IsError";

// Walks regions 1 to kRegionCount and skips unused ones. It returns true at the first used series
// whose type is KVR_XY. Declarations uses the result to decide whether the X and Y count variables
// are declared.
bool HasXYSeries(const ChartDocument& doc) {
    for (int r = 1; r <= kRegionCount; ++r) {
        const RegionRecord& reg = doc.Region(r);
        if (!reg.nUsed) continue;
        // Only series indices 1 to VisitedSeries(reg) are examined, so a used series beyond that
        // count does not make this true.
        for (int w = 1; w <= VisitedSeries(reg); ++w)
            if (reg.Series(w).nUsed && reg.Series(w).nType == KVR_XY) return true;
    }
    // Reached for an empty document, or one whose used series are all of other types, for example
    // only bar series.
    return false;
}

// A slot counts as filled only when nNumber is above zero, so zero or negative numbers are treated
// as empty. The result decides whether the point arrays are declared.
bool HasObjects(const ChartDocument& doc) {
    for (const CustomObjectRecord& o : doc.objectSlots)
        if (o.nNumber > 0) return true;
    return false;
}

}  // namespace

// The spelling set is chosen once from code, and every line this writer emits takes its keywords
// and call forms from sp_.
DllWriter::DllWriter(const ChartDocument& doc, int style, int code)
    : doc_(doc), style_(style), code_(code), sp_(SpellingFor(code)) {}

// Parts are appended with no separator, so callers supply their own commas and spaces. Each line
// ends with CR LF. An empty list gives a bare CR LF, which is the blank line used in
// DataStringBody.
void DllWriter::Line(std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) out_.append(p);
    out_.append("\r\n");
}

// Called after every emitted library call, so each call is tested before the next one runs.
void DllWriter::Check() { Line({kCheck}); }

// Clears the buffer so the writer can be reused. Declarations are written before anything else so
// every variable exists before the chart code uses it. This writer and the document are then
// handed to WalkChart.
std::string DllWriter::Body() {
    out_.clear();
    Declarations();
    WalkChart(doc_, *this);
    // Moving the buffer out avoids a copy, but it leaves out_ in an unspecified state, which is
    // why both entry points clear it first.
    return std::move(out_);
}

// Used for the data-string style. It declares only the data-string variable and nRetVal, builds
// the string in sTemp, then emits the create-from-file line and ClosingSteps. None of the
// per-element methods run.
std::string DllWriter::DataStringBody(std::string_view dataString) {
    out_.clear();
    Line({sp_.declare, sp_.dataStringDecl});
    Line({sp_.declare, "nRetVal", sp_.intSuffix});
    // The string is split into 80-character pieces. A 200-character string gives pieces at 0, 80
    // and 160 with lengths 80, 80 and 40, because substr clamps the last one. An empty string
    // emits no append lines at all.
    for (std::size_t at = 0; at < dataString.size(); at += 80)
        Line({"    sTemp = sTemp + ", Quote(dataString.substr(at, 80))});
    Line({});
    Line({sp_.createFromFile});
    ClosingSteps();
    return std::move(out_);
}

// Declares variables in a fixed order: the shared integers, the XY counts only when XY series
// exist, nRetVal, sTemp, an optional extra text variable from the spelling, and the data arrays
// (always). Point arrays follow only when custom objects exist, and record variables only in the
// extended style. It ends with two spacer lines and the chart header comment.
void DllWriter::Declarations() {
    Line({sp_.declare, "i", sp_.intSuffix});
    Line({sp_.declare, "nC", sp_.intSuffix});
    Line({sp_.declare, "nDataCount", sp_.intSuffix});
    if (HasXYSeries(doc_)) {
        Line({sp_.declare, "nDataXCount", sp_.intSuffix});
        Line({sp_.declare, "nDataYCount", sp_.intSuffix});
    }
    Line({sp_.declare, "nRetVal", sp_.intSuffix});
    Line({sp_.declare, "sTemp AS STRING"});
    if (!sp_.extraTextDecl.empty()) Line({sp_.declare, sp_.extraTextDecl});
    Raw(sp_.dataArrays);
    if (HasObjects(doc_)) Raw(sp_.pointArrays);
    // All twelve record variables are declared whenever the style is extended, even for elements
    // the document never uses.
    if (Extended()) {
        static constexpr std::string_view kRecords[][2] = {
            {"tChart", "tKVR_CHART"},           {"tRegion", "tKVR_REGION"},
            {"tCaption", "tKVR_CAPTION"},       {"tLegend", "tKVR_LEGEND"},
            {"tGrid", "tKVR_GRID"},             {"tDataAxis", "tKVR_DATAAXIS"},
            {"tLabelAxis", "tKVR_LABELAXIS"},   {"tBarSeries", "tKVR_BARSERIES"},
            {"tLineSeries", "tKVR_LINESERIES"}, {"tGridlessSeries", "tKVR_GRIDLESSSERIES"},
            {"tXYAxis", "tKVR_XYAXIS"},         {"tXYSeries", "tKVR_XYSERIES"},
        };
        // For example {"tGrid", "tKVR_GRID"} yields the declare keyword, "tGrid AS ", the
        // spelling's type prefix and "tKVR_GRID".
        for (const auto& rec : kRecords) Line({sp_.declare, rec[0], " AS ", sp_.typePrefix, rec[1]});
    }
    Line({" "});
    Line({" "});
    Line({"    '************** Create the chart ********************** "});
}

// The chart position is fixed at 10,10 in both styles. The extended style fills tChart and emits
// the spelling's record call. The compact style passes everything positionally, with falseText as
// the sixth argument.
void DllWriter::Chart(const ControlProps& c) {
    const std::string bgImage = Quote(FieldText(c.sBgImage.View()));
    const std::string font = Quote(FieldText(c.sFontName.View()));
    if (Extended()) {
        Line({"    tChart.nLeft        = 10  "});
        Line({"    tChart.nTop         = 10  "});
        Line({"    tChart.nWidth       = ", Fmt(c.nWidth)});
        Line({"    tChart.nHeight      = ", Fmt(c.nHeight)});
        Line({"    tChart.nBackColor   = ", Color(c.nBackColor)});
        Line({"    tChart.nCtrlStyle   = ", Enum(kEnumCtrlStyle, c.nCtrlStyle)});
        Line({"    tChart.sBgImage     = ", bgImage});
        Line({"    tChart.sFontName    = ", font});
        Line({"    tChart.nToolTipWidth= ", Fmt(c.nToolTipWidth)});
        Line({"    tChart.nBitmapBKColor= ", Color(c.nBitmapBKColor)});
        Line({sp_.chartCallRecord});
    } else {
        // Stays empty when the spelling has no tool-tip argument, so the bitmap colour follows the
        // font directly. A width of 200 gives ", 200".
        const std::string toolTip = sp_.toolTipArgument ? ", " + Fmt(c.nToolTipWidth) : std::string();
        Line({sp_.chartOpen, "10,10,", Fmt(c.nWidth), ",", Fmt(c.nHeight), ",", Color(c.nBackColor), ",",
              Enum(kEnumCtrlStyle, c.nCtrlStyle), ",", sp_.falseText, ",", bgImage, ",", font, toolTip, ", ",
              Color(c.nBitmapBKColor), ")"});
    }
    Check();
}

// The region number appears only in the comment line, since neither call passes it. The method
// returns true in every case.
bool DllWriter::Region(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    Line({"    '************** Add Region ", e, " ***************************** "});
    const std::string footer = Quote(FieldText(reg.sFooter.View()));
    if (Extended()) {
        Line({"    tRegion.nLeft       = ", Fmt(reg.nLeft)});
        Line({"    tRegion.nTop        = ", Fmt(reg.nTop)});
        Line({"    tRegion.nWidth      = ", Fmt(reg.nWidth)});
        Line({"    tRegion.nHeight     = ", Fmt(reg.nHeight)});
        Line({"    tRegion.sFooter     = ", footer});
        Line({"    tRegion.nShowBorder = ", TF(reg.nShowBorder)});
        Line({"    nRetVal = KVR_AddRegionI(", sp_.id, ", ", Record("tRegion"), ") "});
    } else {
        Line({"    nRetVal = KVR_AddRegion(", sp_.id, ",", Fmt(reg.nLeft), ",", Fmt(reg.nTop), ",", Fmt(reg.nWidth), ",",
              Fmt(reg.nHeight), ",", footer, ",", TF(reg.nShowBorder), ") "});
    }
    Check();
    return true;
}

// The empty test is made after FieldTextKeepLeading, so a caption field with no text produces no
// comment, call or Check.
void DllWriter::Caption(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const CaptionGroup& c = reg.caption;
    // The caption keeps its leading blanks.
    const std::string text = FieldTextKeepLeading(c.sText.View());
    if (text.empty()) return;
    Line({"    '************** Add caption to region ", e, " ******************* "});
    if (Extended()) {
        Line({"    tCaption.sText  =     ", Quote(text)});
        Line({"    tCaption.nBackColor = ", Color(c.nBackColor)});
        Line({"    tCaption.nTextColor = ", Color(c.nTextColor)});
        Line({"    tCaption.nFontSize  = ", Fmt(c.nFontSize)});
        Line({"    tCaption.nIsBold    = ", TF(c.nIsBold)});
        Line({"    nRetVal = KVR_AddCaptionI(", sp_.id, ", ", e, ", ", Record("tCaption"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddCaption(", sp_.id, ",", e, ",", Quote(text), ",", Color(c.nBackColor), ",",
              Color(c.nTextColor), ",", Fmt(c.nFontSize), ",", TF(c.nIsBold), ") "});
    }
    Check();
}

// Unlike the caption, axes and legend, the grid has no guard here, so every region passed in gets
// a grid call. The compact call passes bicolor last, after the geometry, while the record sets it
// third.
void DllWriter::Grid(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const GridGroup& g = reg.grid;
    Line({"    '************** Add grid to region ", e, " ***************************** "});
    if (Extended()) {
        Line({"    tGrid.nGridBackColor = ", Color(g.nGridBackColor)});
        Line({"    tGrid.nAsGradient    = ", TF(g.nAsGradient)});
        Line({"    tGrid.nBicolor       = ", Enum(kEnumGridBicolor, g.nBicolor)});
        Line({"    tGrid.nLeft          = ", Fmt(g.nLeft)});
        Line({"    tGrid.nTop           = ", Fmt(g.nTop)});
        Line({"    tGrid.nWidth         = ", Fmt(g.nWidth)});
        Line({"    tGrid.nHeight        = ", Fmt(g.nHeight)});
        Line({"    nRetVal = KVR_AddGridI(", sp_.id, ", ", e, ", ", Record("tGrid"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddGrid(", sp_.id, ",", e, ",", Color(g.nGridBackColor), ",", TF(g.nAsGradient), ",",
              Fmt(g.nLeft), ",", Fmt(g.nTop), ",", Fmt(g.nWidth), ",", Fmt(g.nHeight), ",",
              Enum(kEnumGridBicolor, g.nBicolor), ") "});
    }
    Check();
}

// Nothing is written unless nDataAxisOn is nonzero. The labels are the stored lines passed through
// LinesToStars.
void DllWriter::DataAxis(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    if (reg.nDataAxisOn) {
        const DataAxisGroup& a = reg.dataAxis;
        // Axis labels are used as stored, not trimmed.
        const std::string labels = LinesToStars(FieldTextAsStored(a.sLabels.View()));
        const std::string unit = Quote(FieldText(a.sUnit.View()));
        const std::string text = Quote(FieldText(a.sText.View()));
        Line({"    '************** Add data axis to region ", e, " ***************************** "});
        if (Extended()) {
            Line({"    tDataAxis.nAlignment      = ", Enum(kEnumDataAxisAlignment, a.nAlignment)});
            Line({"    tDataAxis.nMinValue       = ", Fmt(a.nMinValue)});
            Line({"    tDataAxis.nMaxValue       = ", Fmt(a.nMaxValue)});
            Line({"    tDataAxis.nTickCount      = ", Fmt(a.nTickCount)});
            Line({"    tDataAxis.nFontsize       = ", Fmt(a.nFontsize)});
            Line({"    tDataAxis.nTextColor      = ", Color(a.nTextColor)});
            Line({"    tDataAxis.nLineColor      = ", Color(a.nLineColor)});
            Line({"    tDataAxis.nLineStyle      = ", Enum(kEnumAxisLineStyle, a.nLineStyle)});
            Line({"    tDataAxis.nDecimalDigits  = ", Fmt(a.nDecimalDigits)});
            // The extended style writes the label alignment and sLabels only when labels exist, so
            // an axis without labels leaves those record fields as earlier code set them.
            if (!labels.empty())
                Line({"    tDataAxis.nLabelAlignment   = ", Enum(kEnumTextAlignment, a.nLabelAlignment)});
            Line({"    tDataAxis.sUnit           = ", unit});
            Line({"    tDataAxis.sText           = ", text});
            if (!labels.empty()) Line({"    tDataAxis.sLabels         = ", Quote(labels)});
            Line({"    nRetVal = KVR_AddDataAxisI(", sp_.id, ", ", e, ", ", Record("tDataAxis"), ")"});
        } else {
            // An empty string literal in the generated code stands in when there are no labels.
            // The compact call always passes the label alignment.
            std::string labelsArg = "\"\"";
            if (!labels.empty()) {
                // The chunk lines are written before the call line, so the text variable holds the
                // labels by the time the call runs.
                Raw(EmitTextChunks(labels, code_, sp_.textVar));
                labelsArg = std::string(sp_.textVar);
            }
            Line({"    nRetVal = KVR_AddDataAxis(", sp_.id, ",", e, ",", Enum(kEnumDataAxisAlignment, a.nAlignment), ",",
                  Fmt(a.nMinValue), ",", Fmt(a.nMaxValue), ",", Fmt(a.nTickCount), ",", Fmt(a.nFontsize), ",",
                  Color(a.nTextColor), ",", Color(a.nLineColor), ",", Enum(kEnumAxisLineStyle, a.nLineStyle), ",",
                  Fmt(a.nDecimalDigits), ",", unit, ",", text, ",", labelsArg, ",",
                  Enum(kEnumTextAlignment, a.nLabelAlignment), ") "});
        }
        Check();
    }
}

// There is no on/off test here, so the caller decides whether a second axis is written. The call
// uses the same region number as the first axis.
void DllWriter::SecondDataAxis(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    {
        const DataAxis2Group& a = reg.dataAxis2;
        const std::string unit = Quote(FieldText(a.sUnit.View()));
        const std::string text = Quote(FieldText(a.sText.View()));
        Line({"    '************** Add second data axis to region ", e, " ***************************** "});
        if (Extended()) {
            // The other fields of the record keep what the first axis assigned.
            Line({"    tDataAxis.nAlignment      = ", Enum(kEnumDataAxisAlignment, a.nAlignment)});
            Line({"    tDataAxis.nMinValue       = ", Fmt(a.nMinValue)});
            Line({"    tDataAxis.nMaxValue       = ", Fmt(a.nMaxValue)});
            Line({"    tDataAxis.nDecimalDigits  = ", Fmt(a.nDecimalDigits)});
            Line({"    tDataAxis.sUnit           = ", unit});
            Line({"    tDataAxis.sText           = ", text});
            Line({"    nRetVal = KVR_AddDataAxisI(", sp_.id, ", ", e, ", ", Record("tDataAxis"), ")"});
        } else {
            // The five zeros fill the tick count, font size, text colour, line colour and line
            // style positions, in the first axis's argument order.
            Line({"    nRetVal = KVR_AddDataAxis(", sp_.id, ",", e, ",", Enum(kEnumDataAxisAlignment, a.nAlignment), ",",
                  Fmt(a.nMinValue), ",", Fmt(a.nMaxValue), ",0,0,0,0,0,", Fmt(a.nDecimalDigits), ",", unit, ",", text,
                  // C has no optional arguments: no labels, centred.
                  sp_.everyArgument ? ",\"\"," + Enum(kEnumTextAlignment, 0) : "", ") "});
        }
        Check();
    }
}

// Written only when nLabelAxisOn is nonzero. Unlike the data axis, the label text is always
// emitted into the text variable, even when empty, and both styles pass that variable by name.
void DllWriter::LabelAxis(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    if (reg.nLabelAxisOn) {
        const LabelAxisGroup& a = reg.labelAxis;
        const std::string text = Quote(FieldText(a.sText.View()));
        Line({"    '************** Add label axis to region ", e, " ***************************** "});
        if (Extended()) {
            Line({"    tLabelAxis.nCount         = ", Fmt(a.nCount)});
            Line({"    tLabelAxis.nTickCount     = ", Fmt(a.nTickCount)});
            Line({"    tLabelAxis.nAlignment     = ", Enum(kEnumLabelAxisAlignment, a.nAlignment)});
            Line({"    tLabelAxis.nFontsize      = ", Fmt(a.nFontsize)});
            Line({"    tLabelAxis.nTextColor     = ", Color(a.nTextColor)});
            Line({"    tLabelAxis.nTextAlignment = ", Enum(kEnumTextAlignment, a.nTextAlignment)});
            Line({"    tLabelAxis.nLineColor     = ", Color(a.nLineColor)});
            Line({"    tLabelAxis.nLineStyle     = ", Enum(kEnumAxisLineStyle, a.nLineStyle)});
            Line({"    tLabelAxis.sText          = ", text});
        }
        // In the extended style these chunk lines come after the record fields and before the
        // call.
        Raw(EmitTextChunks(LinesToStars(FieldTextAsStored(a.sLabels.View())), code_, sp_.textVar));
        if (Extended()) {
            Line({"    nRetVal = KVR_AddLabelAxisI(", sp_.id, ", ", e, ", ", sp_.textVar, ", ", Record("tLabelAxis"), ")"});
        } else {
            Line({"    nRetVal = KVR_AddLabelAxis(", sp_.id, ",", e, ", ", sp_.textVar, ",", Fmt(a.nCount), ",",
                  Fmt(a.nTickCount), ",", Enum(kEnumLabelAxisAlignment, a.nAlignment), ",", Fmt(a.nFontsize), ",",
                  Color(a.nTextColor), ",", Enum(kEnumTextAlignment, a.nTextAlignment), ",", Color(a.nLineColor), ",",
                  Enum(kEnumAxisLineStyle, a.nLineStyle), ",", text, ") "});
        }
        Check();
    }
}

// The region record is not read. The role picks both the comment wording and the call: FirstX and
// SecondX use the X call, every other role uses the Y call.
void DllWriter::XYAxis(const RegionRecord&, int r, const XYAxisGroup& a, XYAxisRole role) {
    const std::string e = Fmt(r);
    const bool isX = role == XYAxisRole::FirstX || role == XYAxisRole::SecondX;
    // Any role other than the first three falls through to the "second Y" wording.
    const std::string_view which = role == XYAxisRole::FirstX   ? "first X"
                                   : role == XYAxisRole::FirstY ? "first Y"
                                   : role == XYAxisRole::SecondX ? "second X"
                                                                 : "second Y";
    // The labels of the first Y axis come before its comment.
    const bool labelsBeforeComment = role == XYAxisRole::FirstY;
    // Unlike the data axis, the extended style always writes sLabels, even when empty, but writes
    // the label alignment only when labels exist.
    const std::string labels = LinesToStars(FieldTextAsStored(a.sLabels.View()));
    const std::string unit = Quote(FieldText(a.sUnit.View()));
    const std::string text = Quote(FieldText(a.sText.View()));
    // The lambda captures by reference, so the same comment can be emitted before or after the
    // label chunks.
    auto comment = [&] { Line({"    '************** Add ", which, " axis to region ", e, " ***************************** "}); };
    if (Extended()) {
        comment();
        Line({"    tXYAxis.nAlignment        = ", Enum(kEnumXYAxisAlignment, a.nAlignment)});
        Line({"    tXYAxis.nMinValue         = ", Fmt(a.nMinValue)});
        Line({"    tXYAxis.nMaxValue         = ", Fmt(a.nMaxValue)});
        Line({"    tXYAxis.nTickCount        = ", Fmt(a.nTickCount)});
        Line({"    tXYAxis.nFontsize         = ", Fmt(a.nFontsize)});
        Line({"    tXYAxis.nTextColor        = ", Color(a.nTextColor)});
        Line({"    tXYAxis.nLineColor        = ", Color(a.nLineColor)});
        Line({"    tXYAxis.nLineStyle        = ", Enum(kEnumAxisLineStyle, a.nLineStyle)});
        Line({"    tXYAxis.nDecimalDigits    = ", Fmt(a.nDecimalDigits)});
        if (!labels.empty()) Line({"    tXYAxis.nLabelAlignment   = ", Enum(kEnumTextAlignment, a.nLabelAlignment)});
        Line({"    tXYAxis.sUnit             = ", unit});
        Line({"    tXYAxis.sText             = ", text});
        Line({"    tXYAxis.sLabels           = ", Quote(labels)});
        Line({isX ? "    nRetVal = KVR_AddXAxisI(" : "    nRetVal = KVR_AddYAxisI(", sp_.id, ", ", e, ", ",
              Record("tXYAxis"), ")"});
    } else {
        // In the compact style, FirstY with labels emits the chunk lines, then the comment, then
        // the call. FirstX emits the comment, then the chunks, then the call.
        if (!labelsBeforeComment) comment();
        std::string labelsArg = "\"\"";
        if (!labels.empty()) {
            Raw(EmitTextChunks(labels, code_, sp_.textVar));
            labelsArg = std::string(sp_.textVar);
        }
        if (labelsBeforeComment) comment();
        Line({isX ? "    nRetVal = KVR_AddXAxis(" : "    nRetVal = KVR_AddYAxis(", sp_.id, ",", e, ",",
              Enum(kEnumXYAxisAlignment, a.nAlignment), ",", Fmt(a.nMinValue), ",", Fmt(a.nMaxValue), ",",
              Fmt(a.nTickCount), ",", Fmt(a.nFontsize), ",", Color(a.nTextColor), ",", Color(a.nLineColor), ",",
              Enum(kEnumAxisLineStyle, a.nLineStyle), ",", Fmt(a.nDecimalDigits), ",", unit, ",", text, ",", labelsArg,
              ",", Enum(kEnumTextAlignment, a.nLabelAlignment), ") "});
    }
    Check();
}

// The legend text goes through FieldText, not FieldTextAsStored as the axis labels do. It is
// always emitted into the text variable before the call.
void DllWriter::Legend(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const LegendGroup& g = reg.legend;
    // An alignment of 0 or below means no legend: no comment, call or Check is written.
    if (g.nLegendAlign <= 0) return;
    // Bold only for exactly 1, as the library reads it.
    const std::string_view bold = g.nLegendIsBold == 1 ? sp_.trueText : sp_.falseText;
    Line({"    '************** Add legend to region ", e, " ******************************* "});
    if (Extended()) {
        Line({"    tLegend.nLegendAlign    = ", Enum(kEnumLegendAlignment, g.nLegendAlign)});
        // With KVR_LEGEND_ONVLABELS the extended record leaves the back colour and style unset,
        // whereas the compact call always passes both.
        if (g.nLegendAlign != KVR_LEGEND_ONVLABELS) {
            Line({"    tLegend.nLegendBackColor= ", Color(g.nLegendBackColor)});
            Line({"    tLegend.nLegendStyle    = ", Enum(kEnumLegendStyle, g.nLegendStyle)});
        }
        Line({"    tLegend.nLegendTextColor= ", Color(g.nLegendTextColor)});
        Line({"    tLegend.nLegendFontSize = ", Fmt(g.nLegendFontSize)});
        Line({"    tLegend.nLegendIsBold   = ", bold});
    }
    Raw(EmitTextChunks(LinesToStars(FieldText(g.sLegendText.View())), code_, sp_.textVar));
    if (Extended()) {
        Line({"    nRetVal = KVR_AddLegendI(", sp_.id, ", ", e, ", ", sp_.textVar, ", ", Record("tLegend"), ")"});
    } else {
        Line({"    nRetVal = KVR_AddLegend(", sp_.id, ",", e, ",", sp_.textVar, ",",
              Enum(kEnumLegendAlignment, g.nLegendAlign), ",", Color(g.nLegendBackColor), ",",
              Enum(kEnumLegendStyle, g.nLegendStyle), ",", Color(g.nLegendTextColor), ",", Fmt(g.nLegendFontSize), ",",
              bold, ") "});
    }
    Check();
}

// The helping grid call is written only for a size above zero, and that size is formatted with Str
// rather than Fmt. The watermark line, the draw call and its Check follow.
void DllWriter::ClosingSteps() {
    const ControlProps& c = doc_.control;
    if (c.nHelpingGridSize > 0)
        Line({"    nRetVal = KVR_SetHelpingGrid(", sp_.id, ", ", Str(c.nHelpingGridSize), ",", Color(c.nHelpingGridColor), ")"});
    Line({" "});
    Line({sp_.watermark});
    Line({"    nRetVal = KVR_Draw(", sp_.id, ")"});
    Check();
    // Exit SUB comes before the label, so a run where every call succeeds never reaches the error
    // section.
    Line({"    Exit SUB "});
    Line({" "});
    Line({"    IsError: "});
}

// The C and Python development targets are delegated entirely to GenerateProgramSource, and ctx is
// not used for them. The data-string style first writes the document as a data string, then wraps
// it with DataStringBody.
std::string GenerateDllSource(ChartDocument& doc, int style, int complete, int code, const SourceContext& ctx) {
    if (code == kDevC || code == kDevPython) return GenerateProgramSource(doc, style, complete, code);
    std::string body;
    if (style == kStyleDataString) {
        const std::string dataString = WriteDataString(doc, "");
        body = DllWriter(doc, style, code).DataStringBody(dataString);
    } else {
        // Anything but the compact style is written as extended, as the dialog's first option.
        body = DllWriter(doc, style == kStyleCompact ? kStyleCompact : kStyleExtended, code).Body();
    }
    // Only a value of exactly 1 wraps the body in a complete program. Any other value returns the
    // bare body.
    if (complete == 1) return BuildCompleteProgram(body, code, doc, ctx);
    return body;
}

// Generates the source with the same arguments and returns whatever CopySourceToClipboard reports.
int DeliverDllSource(ChartDocument& doc, int style, int complete, int code, const SourceContext& ctx) {
    return CopySourceToClipboard(GenerateDllSource(doc, style, complete, code, ctx));
}

}  // namespace kvr
