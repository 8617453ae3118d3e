// The DLL source generator's working state, shared by its chart, region, series and
// custom-object parts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "chart_document.h"
#include "chart_walk.h"
#include "dll_spelling.h"
#include "source_names.h"
#include "source_text.h"

namespace kvr {

class DllWriter : private ChartVisitor {
public:
    DllWriter(const ChartDocument& doc, int style, int code);

    // The body in the extended or compact style.
    std::string Body();
    // The body in the data-string style around the given chart-definition text.
    std::string DataStringBody(std::string_view dataString);

private:
    // One line of the joined parts, ending with CR LF.
    void Line(std::initializer_list<std::string_view> parts);
    // Lines that already end with CR LF.
    void Raw(std::string_view lines) { out_.append(lines); }
    void Check();
    bool Extended() const { return style_ == 0; }

    std::string Enum(int kind, int32_t value) const { return EnumNameOrNumber(kind, value, code_); }
    std::string Color(int32_t value) const { return ColorConstName(value, code_); }
    std::string_view TF(int32_t value) const { return value != 0 ? sp_.trueText : sp_.falseText; }
    // A document text as a literal of the system.
    std::string Quote(std::string_view text) const { return QuoteText(text, code_); }
    // A record passed to a call, e.g. "&tGrid" for BCX.
    std::string Record(std::string_view name) const { return std::string(sp_.recordPrefix) + std::string(name); }

    void Declarations();
    void ClosingSteps();

    // The chart's parts, in the walk's order.
    void Chart(const ControlProps& c) override;
    bool Region(const RegionRecord& reg, int r) override;
    void Caption(const RegionRecord& reg, int r) override;
    void Grid(const RegionRecord& reg, int r) override;
    void DataAxis(const RegionRecord& reg, int r) override;
    void SecondDataAxis(const RegionRecord& reg, int r) override;
    void LabelAxis(const RegionRecord& reg, int r) override;
    void XYAxis(const RegionRecord& reg, int r, const XYAxisGroup& axis, XYAxisRole role) override;
    void Legend(const RegionRecord& reg, int r) override;
    void End(const ChartDocument&) override { ClosingSteps(); }

    // Series and custom objects (dll_series.cpp).
    void Series(const RegionRecord& reg, int r, const SeriesRecord& s, int w) override;
    void Object(const CustomObjectRecord& o, int) override;
    // Data lines of a typed-in list, or nothing for a list from a file; returns the count
    // argument.
    std::string DataLines(bool fromFile, std::string_view comment, const std::string& values, std::string_view array);
    void DataFileBlock(const std::string& e, int w, const SeriesRecord& s, int list);
    void BarSeries(const SeriesRecord& s, const std::string& e);
    void LineSeries(const SeriesRecord& s, const std::string& e);
    void VolumeOrHighLow(const SeriesRecord& s, const std::string& e);
    void GridlessSeries(const SeriesRecord& s, const std::string& e);
    void XYSeries(const RegionRecord& reg, const SeriesRecord& s, const std::string& e);
    void CustomObject(const CustomObjectRecord& o);
    void PointArrays(const CustomObjectRecord& o);

    const ChartDocument& doc_;
    const int style_;
    const int code_;
    const DllSpelling& sp_;
    std::string out_;
    bool objects_ = false;  // an object was written: the comment before the first is out
};

}  // namespace kvr
