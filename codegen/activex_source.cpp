// The ActiveX source generator: prologue, the chart, the regions with caption, grid,
// axes and legend, and the epilogue. Series and custom objects are in activex_series.cpp.
#include "activex_source.h"

#include <cmath>
#include <string>

#include "activex_writer.h"
#include "class_id.h"
#include "clipboard_delivery.h"
#include "datastring.h"
#include "kelvra.h"

namespace kvr {

namespace {

// Length of each quoted piece that DataStringLines appends to sTemp. A 200-character definition
// gives pieces of 80, 80 and 40.
constexpr std::size_t kDataStringPiece = 80;

// Axis limits are written as whole numbers; halves go to the even neighbour, as BASIC
// rounds. The value stays a double, so limits beyond the integer range are kept.
double RoundHalfEven(double v) {
    // Traced: 2.5 has fraction 0.5, giving 2*round(1.25) = 2; 3.5 gives 2*round(1.75) = 4; -2.5
    // gives 2*round(-1.25) = -2; 2.4 falls through to round, giving 2.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

// The identifier an ASP page names the control by: the registered one without its
// braces, or the empty identifier when there is none.
std::string ClassIdText(const std::string& registered) {
    // Braces are dropped wherever they occur, not only at the ends. A text made only of braces
    // therefore also ends up as kEmptyClassId.
    std::string out;
    for (char c : registered)
        if (c != '{' && c != '}') out.push_back(c);
    if (out.empty()) out = kEmptyClassId;
    return out;
}

}  // namespace

// doc_ and sp_ are kept as references, so the document and the spelling row must outlive the
// writer. classId is expected already without braces (see ClassIdText).
ActiveXWriter::ActiveXWriter(const ChartDocument& doc, int style, const ActiveXSpelling& sp, std::string classId)
    : doc_(doc), style_(style), sp_(sp), classId_(std::move(classId)) {}

namespace {

// Counts the " _" line breaks that SplitLiteral puts between pieces. Fields compares the count
// with maxContinuations to decide whether a literal fits in one argument list.
int Continuations(std::string_view value) {
    int n = 0;
    for (std::size_t at = value.find(" _\r\n"); at != std::string_view::npos; at = value.find(" _\r\n", at + 1)) ++n;
    return n;
}

}  // namespace

void ActiveXWriter::Line(int depth, std::initializer_list<std::string_view> parts) {
    // Indentation is depth times the system's unit: depth 2 gives 8 blanks in VB and 6 in Xailer.
    // An empty parts list gives a line of indentation only.
    out_.append(static_cast<std::size_t>(depth * sp_.indent), ' ');
    for (std::string_view p : parts) out_.append(p);
    out_.append("\r\n");
}

void ActiveXWriter::With(int depth, std::string_view member) {
    // For example, VB writes "With .Grid" and Xailer writes "WITH object :Grid".
    Line(depth, {sp_.withWord, " ", sp_.withPrefix, sp_.member, member});
}

void ActiveXWriter::OpenBlock(int depth, std::string_view comment, std::string_view add, std::string_view member) {
    // Every caller closes the block with EndWith at the same depth.
    Comment(depth, comment);
    Method(depth, add);
    With(depth, member);
}

void ActiveXWriter::Prop(int depth, std::string_view name, std::string_view value) {
    if (value.empty()) value = "\"\"";
    constexpr std::string_view kBreak = " _\r\n";
    // Every maxContinuations-th break ends a statement; the next one appends to the property.
    std::string head;
    int breaks = 0;
    std::size_t start = 0;
    // Only systems with a limit (VB6: 24) are split; Xailer's " + ;" joins never match kBreak
    // anyway. Traced with 24: a literal of 30 pieces has 29 breaks. At break 25 the statement is
    // written with pieces 1 to 25. Then ".Name = .Name + " starts a new statement with pieces 26
    // to 30, whose 4 breaks fit.
    for (std::size_t at = value.find(kBreak); sp_.maxContinuations > 0 && at != std::string_view::npos;
         at = value.find(kBreak, at + 1)) {
        if (++breaks <= sp_.maxContinuations) continue;
        Line(depth, {sp_.member, name, sp_.assign, head, value.substr(start, at - start)});
        // The next piece begins after the blanks and "+ " that SplitLiteral writes after each
        // break.
        const std::size_t plus = value.find("+ ", at + kBreak.size());
        if (plus == std::string_view::npos) break;
        start = plus + 2;
        // From now on each statement appends to the property instead of replacing it.
        head = std::string(sp_.member) + std::string(name) + " + ";
        breaks = 0;
    }
    Line(depth, {sp_.member, name, sp_.assign, head, value.substr(start)});
}

void ActiveXWriter::Props(int depth, std::initializer_list<std::string_view> values) {
    // Every value keeps its place, an empty one too (an empty name or text): the control
    // takes the arguments by position.
    std::string arguments;
    bool first = true;
    for (std::string_view v : values) {
        if (!first) arguments += ", ";
        first = false;
        arguments += v;
    }
    PropsText(depth, arguments);
}

void ActiveXWriter::Fields(int depth, std::initializer_list<Field> fields) {
    // In the extended style each field is its own assignment, so Prop handles empty and over-long
    // values itself.
    if (Extended()) {
        for (const Field& f : fields) Prop(depth, f.name, f.value);
        return;
    }
    std::string arguments;
    bool first = true;
    for (const Field& f : fields) {
        if (!first) arguments += ", ";
        first = false;
        // A literal too long for one statement is set first and passed as the property.
        if (f.value.empty() && !sp_.emptyArguments) {
            arguments += "\"\"";  // an empty text: only optional arguments may be left out
        } else if (sp_.maxContinuations > 0 && Continuations(f.value) > sp_.maxContinuations) {
            Prop(depth, f.name, f.value);
            // With VB6's limit, a footer with 25 breaks is assigned first, and then ".Footer"
            // stands in its argument position.
            arguments += std::string(sp_.member) + std::string(f.name);
        } else {
            arguments += f.value;
        }
    }
    PropsText(depth, arguments);
}

std::string ActiveXWriter::Text(std::string_view dataString) {
    // Clearing first means each call builds a fresh text. The result is moved out, so out_ is left
    // emptied-by-move until the next call.
    out_.clear();
    Prologue();
    Line(0, {" "});
    if (DataStringStyle()) DataStringLines(dataString);
    Line(1, {sp_.controlWith});
    Method(2, "Reset");
    if (DataStringStyle()) {
        // The whole chart definition goes in one property, so no region, series or object code is
        // written.
        Prop(2, "KVRFile", "sTemp");
    } else {
        WalkChart(doc_, *this);
    }
    Epilogue();
    return std::move(out_);
}

void ActiveXWriter::Prologue() {
    switch (sp_.code) {
        case kDevXailer:
            Line(0, {"METHOD MakeChart( oKelvra )"});
            Line(0, {});
            Line(0, {"   LOCAL nRetval := 0"});
            // sTemp is declared only when DataStringLines and the KVRFile assignment will use it.
            if (DataStringStyle()) Line(0, {"   LOCAL sTemp   := \"\""});
            break;
        case kDevAsp:
            // ASP gets no procedure header; to match, Epilogue writes no END SUB for it.
            Line(0, {"    ' <OBJECT ID=", Qt("KelvraX1"), " WIDTH=100% HEIGHT=100%", " CLASSID=\"CLSID:", classId_,
                     "\"></OBJECT>"});
            if (DataStringStyle()) Line(0, {"    Dim sTemp"});
            break;
        default:
            Line(0, {"Sub DoTheChart()"});
            Line(0, {"    Dim nRetval AS LONG"});
            if (DataStringStyle()) Line(0, {"    Dim sTemp AS STRING"});
            break;
    }
    // VB .NET reaches a region through oRegion rather than a With on a member, so the variable is
    // declared up front.
    if (VbNet()) {
        Line(0, {"    Dim oRegion AS Kelvra.clRegion"});
        ObjectDeclarations();
    }
}

void ActiveXWriter::DataStringLines(std::string_view dataString) {
    // An empty definition writes no lines, leaving sTemp at its declared empty value.
    for (std::size_t at = 0; at < dataString.size(); at += kDataStringPiece)
        Line(1, {"sTemp", sp_.assign, "sTemp + ", Quote(dataString.substr(at, kDataStringPiece))});
}

void ActiveXWriter::Chart(const ControlProps& c) {
    const std::string bgImage = Quote(FieldText(c.sBgImage.View()));
    std::string font = Quote(FieldText(c.sFontName.View()));
    if (Extended()) {
        // VB .NET takes the font as a Font object built from the name with size 1.
        if (VbNet()) font = "New System.Drawing.Font(" + font + ",1)";
        Prop(2, "KVRBackColor", Color(c.nBackColor));
        Prop(2, "KVRStyle", Enum(kEnumCtrlStyle, c.nCtrlStyle));
        Prop(2, "KVRWidth", Fmt(c.nWidth));
        Prop(2, "KVRHeight", Fmt(c.nHeight));
        Prop(2, "KVRBgImage", bgImage);
        Prop(2, "Font", font);
        Prop(2, "KVRToolTipWidth", Fmt(c.nToolTipWidth));
        Prop(2, "KVRHelpingGridSize", Fmt(c.nHelpingGridSize));
        Prop(2, "KVRHelpingGridColor", Color(c.nHelpingGridColor));
        Prop(2, "KVRBitmapColor", Color(c.nBitmapBKColor));
    } else {
        // No blank between the control style and the background image.
        PropsText(2, Fmt(c.nWidth) + ", " + Fmt(c.nHeight) + ", " + Color(c.nBackColor) + ", " +
                         Enum(kEnumCtrlStyle, c.nCtrlStyle) + "," + bgImage + ", " + font + ", " +
                         Fmt(c.nToolTipWidth) + ", " + Fmt(c.nHelpingGridSize) + ", " + Color(c.nHelpingGridColor) +
                         ", " + Color(c.nBitmapBKColor));
    }
}

bool ActiveXWriter::Region(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    // Series numbering restarts in every region, so the per-kind counters are reset here.
    bars_ = lines_ = xys_ = 0;
    const std::string member = "Region(" + e + ")";
    Comment(2, "************** Add Region " + e + " ***************************** ");
    Method(2, "AddRegion");
    if (VbNet()) {
        // VB .NET fetches the region through get_KVRRegion and then opens With on that variable.
        Line(2, {"oRegion = .get_KVRRegion(", e, ")"});
        Line(2, {sp_.withWord, " oRegion"});
    } else {
        With(2, member);
    }
    const std::string footer = Quote(FieldText(reg.sFooter.View()));
    // The border switch is not a property of the control's region.
    Fields(3, {
        {"Left", Fmt(reg.nLeft)},
        {"Top", Fmt(reg.nTop)},
        {"Width", Fmt(reg.nWidth)},
        {"Height", Fmt(reg.nHeight)},
        {"Footer", footer},
    });
    // Every region this is called for reports true.
    return true;
}

void ActiveXWriter::Caption(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const CaptionGroup& c = reg.caption;
    const std::string text = FieldText(c.sText.View());
    // No caption text means no AddCaption block at all.
    if (text.empty()) return;
    OpenBlock(3, "************** Add caption to region " + e + " ******************* ", "AddCaption", "Caption");
    Fields(4, {
        {"Titel", Quote(text)},
        {"BackColor", Color(c.nBackColor)},
        {"TextColor", Color(c.nTextColor)},
        {"FontSize", Fmt(c.nFontSize)},
        {"Bold", TF(c.nIsBold)},
    });
    EndWith(3, "Caption");
}

void ActiveXWriter::Grid(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const GridGroup& g = reg.grid;
    OpenBlock(3, "************** Add grid to region " + e + " ***************************** ", "AddGrid", "Grid");
    if (Extended()) {
        Prop(4, "BackColor", Color(g.nGridBackColor));
        Prop(4, "AsGradient", TF(g.nAsGradient));
        Prop(4, "BicolorMode", Enum(kEnumGridBicolor, g.nBicolor));
        Prop(4, "Left", Fmt(g.nLeft));
        Prop(4, "Top", Fmt(g.nTop));
        Prop(4, "Width", Fmt(g.nWidth));
        Prop(4, "Height", Fmt(g.nHeight));
    } else {
        // In the compact list the bicolour mode comes last, after the geometry.
        Props(4, {Color(g.nGridBackColor), TF(g.nAsGradient), Fmt(g.nLeft), Fmt(g.nTop), Fmt(g.nWidth), Fmt(g.nHeight),
                  Enum(kEnumGridBicolor, g.nBicolor)});
    }
    EndWith(3, "Grid");
}

void ActiveXWriter::AxisProperties(std::string_view alignment, double minValue, double maxValue, int32_t tickCount,
                                   int32_t fontsize, int32_t textColor, int32_t lineColor, int32_t lineStyle,
                                   int32_t decimalDigits, std::string_view unit, std::string_view text,
                                   const std::string& labels, int32_t labelAlignment, bool extraBlank) {
    // Both limits go through RoundHalfEven, so 10.5 is written as 10 and 11.5 as 12.
    const std::string minText = Fmt(RoundHalfEven(minValue));
    const std::string maxText = Fmt(RoundHalfEven(maxValue));
    if (Extended()) {
        // The extra blank is put only in the extended style's Alignment value.
        Prop(4, "Alignment", std::string(extraBlank ? " " : "") + std::string(alignment));
        Prop(4, "MinValue", minText);
        Prop(4, "MaxValue", maxText);
        Prop(4, "TickCount", Fmt(tickCount));
        Prop(4, "Fontsize", Fmt(fontsize));
        Prop(4, "TextColor", Color(textColor));
        Prop(4, "LineColor", Color(lineColor));
        Prop(4, "LineStyle", Enum(kEnumAxisLineStyle, lineStyle));
        Prop(4, "DecimalDigits", Fmt(decimalDigits));
        Prop(4, "AxisUnit", unit);
        Prop(4, "AxisText", text);
        // In the extended style the label alignment is set only when there are labels; the compact
        // list always carries it.
        if (!labels.empty()) Prop(4, "LabelTextAlignment", Enum(kEnumTextAlignment, labelAlignment));
    } else {
        // The labels go in a property of their own; their argument stays empty.
        Props(4, {alignment, minText, maxText, Fmt(tickCount), Fmt(fontsize), Color(textColor), Color(lineColor),
                  Enum(kEnumAxisLineStyle, lineStyle), Fmt(decimalDigits), unit, text, "\"\"",
                  Enum(kEnumTextAlignment, labelAlignment)});
    }
    // The pieces line up at 4 indentation units plus 13 blanks: 29 columns in VB, 25 in Xailer.
    if (!labels.empty()) Prop(4, "LabelString", Split(labels, Column(4, 13)));
}

void ActiveXWriter::DataAxis(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    if (reg.nDataAxisOn) {
        const DataAxisGroup& a = reg.dataAxis;
        const std::string labels = LinesToStars(FieldTextAsStored(a.sLabels.View()));
        OpenBlock(3, "************** Add data axis to region " + e + " ***************************** ", "AddDataAxis",
                  "DataAxis(1)");
        AxisProperties(Enum(kEnumDataAxisAlignment, a.nAlignment), a.nMinValue, a.nMaxValue, a.nTickCount, a.nFontsize,
                       a.nTextColor, a.nLineColor, a.nLineStyle, a.nDecimalDigits, Quote(FieldText(a.sUnit.View())),
                       Quote(FieldText(a.sText.View())), labels, a.nLabelAlignment, false);
        EndWith(3, "DataAxis(1)");
    }
}

void ActiveXWriter::SecondDataAxis(const RegionRecord& reg, int r) {
    // The second axis belongs to the first and keeps its fractional limits.
    if (!reg.nDataAxisOn) return;
    const std::string e = Fmt(r);
    const DataAxis2Group& b = reg.dataAxis2;
    const std::string alignment = Enum(kEnumDataAxisAlignment, b.nAlignment);
    const std::string unit = Quote(FieldTextAsStored(b.sUnit.View()));
    const std::string text = Quote(FieldTextAsStored(b.sText.View()));
    OpenBlock(3, "************** Add second data axis to region " + e + " ***************************** ",
              "AddDataAxis", "DataAxis(2)");
    if (Extended()) {
        Prop(4, "Alignment", alignment);
        // The limits are formatted without RoundHalfEven, so 0.25 stays 0.25.
        Prop(4, "MinValue", Fmt(b.nMinValue));
        Prop(4, "MaxValue", Fmt(b.nMaxValue));
        Prop(4, "DecimalDigits", Fmt(b.nDecimalDigits));
        Prop(4, "AxisUnit", unit);
        Prop(4, "AxisText", text);
    } else {
        // The five zeros fill the tick-count, font-size, text-colour, line-colour and line-style
        // places of the shared axis argument order. The label arguments are left off.
        PropsText(4, alignment + ", " + Fmt(b.nMinValue) + ", " + Fmt(b.nMaxValue) + ",0,0,0,0,0, " +
                         Fmt(b.nDecimalDigits) + ", " + unit + ", " + text);
    }
    EndWith(3, "DataAxis(2)");
}

void ActiveXWriter::LabelAxis(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    if (reg.nLabelAxisOn) {
        const LabelAxisGroup& a = reg.labelAxis;
        const std::string labels = LinesToStars(FieldTextAsStored(a.sLabels.View()));
        const std::string text = Quote(FieldTextAsStored(a.sText.View()));
        OpenBlock(3, "************** Add label axis to region " + e + " ***************************** ", "AddLabelAxis",
                  "LabelAxis");
        Fields(4, {
            {"AxisCount", Fmt(a.nCount)},
            {"TickCount", Fmt(a.nTickCount)},
            {"Alignment", Enum(kEnumLabelAxisAlignment, a.nAlignment)},
            {"Fontsize", Fmt(a.nFontsize)},
            {"TextColor", Color(a.nTextColor)},
            {"TextAlignment", Enum(kEnumTextAlignment, a.nTextAlignment)},
            {"LineColor", Color(a.nLineColor)},
            {"LineStyle", Enum(kEnumAxisLineStyle, a.nLineStyle)},
            {"AxisText", text},
        });
        if (!labels.empty()) Prop(4, "LabelString", Split(labels, Column(4, 13)));
        EndWith(3, "LabelAxis");
    }
}

void ActiveXWriter::XYAxis(const RegionRecord& reg, int r, const XYAxisGroup& a, XYAxisRole role) {
    // "first" only where a second pair follows; the second pair hangs on the second X axis.
    const bool secondPair = reg.xAxis2.nAlignment != 0;
    const std::string first = secondPair ? "first " : "";
    const std::string tail = "-axis to region " + Fmt(r) + " ***************************** ";
    const bool x = role == XYAxisRole::FirstX || role == XYAxisRole::SecondX;
    const bool second = role == XYAxisRole::SecondX || role == XYAxisRole::SecondY;
    // Traced: SecondY gives "Add second Y-axis" and member YAxis(2). FirstX with a second pair
    // gives "Add first X-axis" and XAxis(1).
    const std::string comment = "************** Add " + (second ? std::string("second ") : first) + (x ? "X" : "Y") + tail;
    const std::string member = std::string(x ? "XAxis(" : "YAxis(") + (second ? "2)" : "1)");
    OpenBlock(3, comment, x ? "AddXAxis" : "AddYAxis", member);
    AxisProperties(Enum(kEnumXYAxisAlignment, a.nAlignment), a.nMinValue, a.nMaxValue, a.nTickCount, a.nFontsize,
                   a.nTextColor, a.nLineColor, a.nLineStyle, a.nDecimalDigits, Quote(FieldText(a.sUnit.View())),
                   Quote(FieldText(a.sText.View())), LinesToStars(FieldTextAsStored(a.sLabels.View())),
                   a.nLabelAlignment, role == XYAxisRole::FirstX);
    EndWith(3, member);
}

void ActiveXWriter::Legend(const RegionRecord& reg, int r) {
    const std::string e = Fmt(r);
    const LegendGroup& g = reg.legend;
    // An alignment of zero or below means no legend is written.
    if (g.nLegendAlign <= 0) return;
    // Legends on the value labels have no box of their own.
    const bool onLabels = g.nLegendAlign == KVR_LEGEND_ONVLABELS;
    // Bold only for exactly 1, as the library reads it.
    const std::string_view bold = g.nLegendIsBold == 1 ? sp_.trueText : sp_.falseText;
    OpenBlock(3, "************** Add legend to region " + e + " ******************************* ", "AddLegend", "Legend");
    if (Extended()) {
        Prop(4, "Alignment", Enum(kEnumLegendAlignment, g.nLegendAlign));
        if (!onLabels) {
            Prop(4, "BackColor", Color(g.nLegendBackColor));
            Prop(4, "Style", Enum(kEnumLegendStyle, g.nLegendStyle));
        }
        Prop(4, "TextColor", Color(g.nLegendTextColor));
        Prop(4, "Fontsize", Fmt(g.nLegendFontSize));
        Prop(4, "Bold", bold);
    } else {
        // On the value labels, "0" holds the back-colour and style places so the later arguments
        // keep their positions.
        Props(4, {Enum(kEnumLegendAlignment, g.nLegendAlign), onLabels ? "0" : Color(g.nLegendBackColor),
                  onLabels ? "0" : Enum(kEnumLegendStyle, g.nLegendStyle), Color(g.nLegendTextColor),
                  Fmt(g.nLegendFontSize), bold});
    }
    // Written even without legend text; SplitLiteral then returns nothing and Prop turns that into
    // the empty literal.
    Prop(4, "LegendString", Split(LinesToStars(FieldTextAsStored(g.sLegendText.View())), Column(4, 14)));
    EndWith(3, "Legend");
}

void ActiveXWriter::Epilogue() {
    // ASP calls Draw without keeping a result; the other systems assign DRAW's result to nRetVal.
    if (Asp())
        Line(2, {sp_.member, "Draw(TRUE)"});
    else
        Line(2, {"nRetVal", sp_.assign, sp_.member, "DRAW(", sp_.trueText, ")"});
    Line(1, {sp_.endWithWord, " ", sp_.comment, sp_.controlName});
    // The last line has no line break of its own.
    if (sp_.code == kDevXailer) {
        // Xailer ends with a blank line and RETURN; VB ends with END SUB; ASP ends with the
        // control's End With line.
        Line(0, {" "});
        out_.append("RETURN nRetVal");
    } else if (!Asp()) {
        out_.append("END SUB");
    }
}

std::string GenerateActiveXSource(ChartDocument& doc, int style, int code, const SourceContext& ctx) {
    const ActiveXSpelling* sp = ActiveXSpellingFor(code);
    // An unknown system code gives the empty text before any writer is built.
    if (!sp) return {};
    if (style != kActiveXExtended && style != kActiveXDataString) style = kActiveXCompact;
    ActiveXWriter writer(doc, style, *sp, ClassIdText(ctx.sClassId));
    // Only this style writes the chart definition, which is why the document is taken non-const.
    if (style == kActiveXDataString) return writer.Text(WriteDataString(doc, ""));
    return writer.Text({});
}

std::string LookUpKelvraClassId() { return ClassIdFromProgId(kKelvraProgId); }

int DeliverActiveXSource(ChartDocument& doc, int style, int code, SourceContext ctx) {
    // ctx is a copy, so filling in the looked-up identifier leaves the caller's context unchanged.
    if (code == kDevAsp && ctx.sClassId.empty()) ctx.sClassId = LookUpKelvraClassId();
    return CopySourceToClipboard(GenerateActiveXSource(doc, style, code, ctx));
}

}  // namespace kvr
