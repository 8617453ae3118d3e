// The ActiveX source generator's working state, shared by its chart, region, series and
// custom-object parts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "activex_source.h"
#include "activex_spelling.h"
#include "chart_document.h"
#include "chart_walk.h"
#include "source_names.h"
#include "source_text.h"

namespace kvr {

class ActiveXWriter : private ChartVisitor {
public:
    // `classId` is the text an ASP page names the control by, without braces.
    ActiveXWriter(const ChartDocument& doc, int style, const ActiveXSpelling& sp, std::string classId);

    // The whole text; the data-string style embeds the given chart-definition text.
    std::string Text(std::string_view dataString);

private:
    bool Extended() const { return style_ == kActiveXExtended; }
    bool DataStringStyle() const { return style_ == kActiveXDataString; }
    bool VbNet() const { return sp_.code == kDevVbNetActiveX; }
    bool Asp() const { return sp_.code == kDevAsp; }
    int Column(int units, int extra) const { return units * sp_.indent + extra; }

    // One line at `depth` indentation units, of the joined parts, ending with CR LF.
    void Line(int depth, std::initializer_list<std::string_view> parts);
    void Comment(int depth, std::string_view text) { Line(depth, {sp_.comment, text}); }
    // A method called without arguments.
    void Method(int depth, std::string_view name) { Line(depth, {sp_.member, name, sp_.noArgs}); }
    void With(int depth, std::string_view member);
    void EndWith(int depth, std::string_view name) { Line(depth, {sp_.endWithWord, " ", sp_.comment, name}); }
    // An element's comment, its Add method and the With line of its object.
    void OpenBlock(int depth, std::string_view comment, std::string_view add, std::string_view member);
    // An empty value (an empty long text) is the empty literal: the assignment needs one.
    // A continued literal longer than one statement may hold goes on in further
    // statements that append to the property.
    void Prop(int depth, std::string_view name, std::string_view value);
    // member SetProperties with the values joined by ", ".
    void Props(int depth, std::initializer_list<std::string_view> values);
    // Properties whose compact form lists the same values in the same order: one line
    // each in the extended style, one SetProperties call otherwise.
    struct Field {
        std::string_view name;
        std::string_view value;
    };
    void Fields(int depth, std::initializer_list<Field> fields);
    // member SetProperties with an argument text of its own.
    void PropsText(int depth, std::string_view arguments) {
        Line(depth, {sp_.member, "SetProperties ", sp_.open, arguments, sp_.close});
    }
    // member name followed by the arguments between the system's brackets.
    void Call(int depth, std::string_view name, std::string_view arguments) {
        Line(depth, {sp_.member, name, sp_.open, arguments, sp_.close});
    }

    // Unnamed values stay empty in a SetProperties list where the system lets an argument
    // be left out (it means the same default); elsewhere they are written as numbers.
    std::string Enum(int kind, int32_t value) const {
        std::string name = EnumConstName(kind, value, sp_.code);
        return name.empty() && !Extended() && sp_.emptyArguments ? name : EnumNameOrNumber(kind, value, sp_.code);
    }
    std::string Color(int32_t value) const { return ColorConstName(value, sp_.code); }
    std::string_view TF(int32_t value) const { return value != 0 ? sp_.trueText : sp_.falseText; }
    std::string Split(std::string_view text, int column) const { return SplitLiteral(text, column, sp_); }
    // A document text as a literal of the system.
    std::string Quote(std::string_view text) const { return QuoteText(text, sp_.code); }

    void Prologue();
    void DataStringLines(std::string_view dataString);
    // The chart's parts, in the walk's order; only regions whose use flag is exactly 1.
    bool TakesRegion(const RegionRecord& reg) const override { return reg.nUsed == 1; }
    void Chart(const ControlProps& c) override;
    bool Region(const RegionRecord& reg, int r) override;
    void Caption(const RegionRecord& reg, int r) override;
    void Grid(const RegionRecord& reg, int r) override;
    void DataAxis(const RegionRecord& reg, int r) override;
    void SecondDataAxis(const RegionRecord& reg, int r) override;
    void LabelAxis(const RegionRecord& reg, int r) override;
    void XYAxis(const RegionRecord& reg, int r, const XYAxisGroup& a, XYAxisRole role) override;
    void EndRegion(const RegionRecord&, int r) override { EndWith(2, "Region(" + Fmt(r) + ")"); }
    // The properties an axis with labels shares with the data axis.
    void AxisProperties(std::string_view alignment, double minValue, double maxValue, int32_t tickCount,
                        int32_t fontsize, int32_t textColor, int32_t lineColor, int32_t lineStyle,
                        int32_t decimalDigits, std::string_view unit, std::string_view text, const std::string& labels,
                        int32_t labelAlignment, bool extraBlank);
    void Legend(const RegionRecord& reg, int r) override;
    void Epilogue();

    // Series and custom objects (activex_series.cpp).
    void Series(const RegionRecord& reg, int r, const SeriesRecord& s, int slot) override;
    void DataPart(const SeriesRecord& s, std::string_view fileCall);
    void PointsPerColumn(const SeriesRecord& s);
    void BarSeries(const SeriesRecord& s, int n);
    void LineSeries(const SeriesRecord& s, int n);
    void VolumeBarSeries(const SeriesRecord& s);
    void HighLowSeries(const SeriesRecord& s);
    void GridlessSeries(const SeriesRecord& s);
    void XYSeries(const RegionRecord& reg, const SeriesRecord& s, int n);
    void ObjectDeclarations();
    void Object(const CustomObjectRecord& o, int) override;
    void CustomObject(const CustomObjectRecord& o, int k);
    void PointStrings(const CustomObjectRecord& o, int xColumn, int yColumn);

    const ChartDocument& doc_;
    const int style_;
    const ActiveXSpelling& sp_;
    const std::string classId_;
    std::string out_;
    // Bar, line and XY series are numbered separately within their region, objects per
    // kind over the chart.
    int bars_ = 0, lines_ = 0, xys_ = 0;
    int objectNumbers_[8] = {};
    bool objects_ = false;
};

}  // namespace kvr
