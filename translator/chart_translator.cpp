#include "chart_translator.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "chart_walk.h"
#include "record_fill.h"
#include "text_rules.h"

namespace kvr {

namespace {

// Multi-line texts are stored with CR LF between lines; the library takes "*".
std::string LinesToStars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += '*';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Which of the four XY axes a role names.
Part PartOf(XYAxisRole role) {
    switch (role) {
    case XYAxisRole::FirstX: return Part::XAxis1;
    case XYAxisRole::FirstY: return Part::YAxis1;
    case XYAxisRole::SecondX: return Part::XAxis2;
    case XYAxisRole::SecondY: return Part::YAxis2;
    }
    return Part::None;
}

// A fixed-width text as stored, padding included, up to its first NUL.
std::string RawUpToNul(std::string_view raw) {
    std::size_t nul = raw.find('\0');
    return std::string(raw.substr(0, nul));
}

// A list's length as the library takes it.
template <typename T>
int32_t Count(const std::vector<T>& v) {
    return static_cast<int32_t>(std::min<std::size_t>(v.size(), INT32_MAX));
}

enum class Family { None, Bar, Line, Volume, HighLow, Gridless, XY };

Family FamilyOf(int32_t type) {
    if (type >= KVR_BARSINGLE && type <= KVR_FLOATINGBARGROUP) return Family::Bar;
    if (type >= KVR_LINE && type <= KVR_LINE_STACKED100) return Family::Line;
    if (type == KVR_VOLUMEBAR) return Family::Volume;
    if (type == KVR_HIGHLOW) return Family::HighLow;
    if (type == KVR_GRIDLESS) return Family::Gridless;
    if (type == KVR_XY) return Family::XY;
    return Family::None;
}

// The chart's parts as library calls, in the walk's order.
class Builder : public ChartVisitor {
public:
    Builder(KelvraSink& sink, int32_t ctrlId, std::vector<SeriesProblem>* problems)
        : kv_(sink), id_(ctrlId), problems_(problems) {}

    bool Region(const RegionRecord& reg, int) override {
        tKVR_REGION region{};
        FillRecord(region, Part::Region, reg, RegionProperties());
        n_ = kv_.AddRegionI(id_, &region);
        // Whatever belongs to a rejected region would otherwise land on another one.
        return n_ >= 1;
    }

    void Caption(const RegionRecord& reg, int) override {
        if (reg.caption.sText.Empty()) return;
        tKVR_CAPTION caption{};
        FillRecord(caption, Part::Caption, reg, RegionProperties());
        kv_.AddCaptionI(id_, n_, &caption);
    }

    void Grid(const RegionRecord& reg, int) override {
        tKVR_GRID grid{};
        FillRecord(grid, Part::Grid, reg, RegionProperties());
        kv_.AddGridI(id_, n_, &grid);
    }

    void DataAxis(const RegionRecord& reg, int) override {
        tKVR_DATAAXIS axis{};
        FillRecord(axis, Part::DataAxis, reg, RegionProperties());
        kv_.AddDataAxisI(id_, n_, &axis);
    }

    void SecondDataAxis(const RegionRecord& reg, int) override {
        tKVR_DATAAXIS axis{};
        FillRecord(axis, Part::DataAxis2, reg, RegionProperties());
        // The second axis always takes the side opposite the first; the side chosen on
        // the region page is not used here.
        axis.nAlignment = OppositeDataAxisSide(reg.dataAxis.nAlignment);
        kv_.AddDataAxisI(id_, n_, &axis);
    }

    void LabelAxis(const RegionRecord& reg, int) override {
        tKVR_LABELAXIS axis{};
        FillRecord(axis, Part::LabelAxis, reg, RegionProperties());
        kv_.AddLabelAxisI(id_, n_, LinesToStars(reg.labelAxis.sLabels.View()).c_str(), &axis);
    }

    void XYAxis(const RegionRecord& reg, int, const XYAxisGroup&, XYAxisRole role) override {
        tKVR_XYAXIS axis{};
        FillRecord(axis, PartOf(role), reg, RegionProperties());
        const bool x = role == XYAxisRole::FirstX || role == XYAxisRole::SecondX;
        if (x) kv_.AddXAxisI(id_, n_, &axis);
        else kv_.AddYAxisI(id_, n_, &axis);
    }

    void Legend(const RegionRecord& reg, int) override {
        if (reg.legend.nLegendAlign == kNoLegend) return;
        tKVR_LEGEND legend{};
        FillRecord(legend, Part::Legend, reg, RegionProperties());
        kv_.AddLegendI(id_, n_, LinesToStars(reg.legend.sLegendText.View()).c_str(), &legend);
    }

    void Series(const RegionRecord& reg, int r, const SeriesRecord& s, int j) override {
        AddSeries(reg, n_, s, SeriesProblem{r, j, SeriesProblem::What::Series, {}, 0});
    }

    void Object(const CustomObjectRecord& o, int) override {
        const int32_t id = id_;
        switch (o.nType) {
        case kObjectText: {
            const std::string props = TextObjectOptions(o);
            kv_.COText(id, o.nNumber, o.Text().c_str(), o.nLeft, o.nTop, o.nWidth, o.nHeight, o.nStyle,
                       o.nBackColor, o.nLineColor, o.nTransparency, o.nLineAlign, o.nTextColor, props.c_str());
            break;
        }
        case kObjectBox:
            kv_.COBox(id, o.nNumber, o.nLeft, o.nTop, o.nWidth, o.nHeight, o.nStyle, o.nBackColor, o.nLineColor,
                      o.nTransparency);
            break;
        case kObjectCircle:
            kv_.COCircle(id, o.nNumber, o.nLeft, o.nTop, o.nWidth, o.nStyle, o.nBackColor, o.nLineColor,
                         o.nTransparency);
            break;
        case kObjectLine: {
            // Never more points than both lists hold, whatever the stated count says.
            const int32_t count = o.UsablePoints();
            kv_.COLine(id, o.nNumber, o.pXPoints.data(), o.pYPoints.data(), count, o.nStyle, o.nLineColor, o.nLineType, o.nPenSize, o.nStartCap, o.nEndCap);
            break;
        }
        case kObjectImage:
            kv_.COImage(id, o.nNumber, o.Text().c_str(), o.nLeft, o.nTop, o.nWidth, o.nHeight);
            break;
        case kObjectSymbol:
            kv_.COSymbol(id, o.nNumber, o.nLeft, o.nTop, o.nStyle, o.nBackColor);
            break;
        case kObjectPolygon: {
            const int32_t count = o.UsablePoints();
            kv_.COPolygon(id, o.nNumber, o.pXPoints.data(), o.pYPoints.data(), count, o.nBackColor, o.nLineColor, o.nLineType, o.nTransparency);
            break;
        }
        default:
            break;
        }
    }

private:
    std::vector<double> Values(const SeriesRecord& s) { return SplitDoubles(kv_, s.sValues.Value()); }
    std::vector<int32_t> Columns(const SeriesRecord& s) { return SplitLongs(kv_, s.sPointsPerColumn.Value()); }

    void Report(SeriesProblem where, SeriesProblem::What what, std::string file, int32_t code) {
        if (!problems_ || code >= 0) return;
        where.what = what;
        where.file = std::move(file);
        where.code = code;
        problems_->push_back(std::move(where));
    }

    void DataFile(int32_t n, int32_t series, const SeriesRecord& s, const SeriesProblem& where) {
        const std::string file = s.sDataFile.Value();
        Report(where, SeriesProblem::What::DataFile, file,
               kv_.SetSeriesDataFile(id_, n, series, file.c_str(), s.sDataLines.Value().c_str(),
                                     s.sDataFields.Value().c_str(), s.sDataSeparator.Value().c_str(), 0));
    }
    void DataFile2(int32_t n, int32_t series, const SeriesRecord& s, const SeriesProblem& where) {
        const std::string file = s.sDataFile2.Value();
        Report(where, SeriesProblem::What::YDataFile, file,
               kv_.SetSeriesDataFile(id_, n, series, file.c_str(), s.sDataLines2.Value().c_str(),
                                     s.sDataFields2.Value().c_str(), s.sDataSeparator2.Value().c_str(), 1));
    }

    void AddSeries(const RegionRecord& reg, int32_t n, const SeriesRecord& s, const SeriesProblem& where) {
        const Family family = FamilyOf(s.nType);
        if (family == Family::None) return;
        const bool manual = s.nDataSource == kSourceManual;
        if (!manual && s.nDataSource != kSourceFile) return;
        const int32_t axis = s.nSecondAxis != 0 ? 2 : 1;
        const int32_t id = id_;
        std::vector<double> values;
        if (manual) values = Values(s);
        int32_t number = 0;  // the library's number of the new series

        switch (family) {
        case Family::Bar: {
            tKVR_BARSERIES rec{};
            FillRecord(rec, Part::Series, s, SeriesProperties());
            if (s.nMultiColor != 0) rec.nColor = KVR_COLOR_MULTI;
            rec.nWhichDataAxis = axis;
            number = kv_.AddBarSeriesI(id, n, values.data(), Count(values), &rec);
            break;
        }
        case Family::Line: {
            tKVR_LINESERIES rec{};
            FillRecord(rec, Part::Series, s, SeriesProperties());
            rec.nWhichDataAxis = axis;
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddLineSeriesI(id, n, values.data(), Count(values), columns.data(), Count(columns), &rec);
            break;
        }
        case Family::Volume: {
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddVolumeBarSeries(id, n, values.data(), Count(values), columns.data(), Count(columns),
                                            s.nColor, axis);
            break;
        }
        case Family::HighLow: {
            const std::vector<int32_t> columns = Columns(s);
            number = kv_.AddHighLowSeries(id, n, values.data(), Count(values), columns.data(), Count(columns),
                                          s.nStyle, axis, 0, 0);
            break;
        }
        case Family::Gridless: {
            tKVR_GRIDLESSSERIES rec{};
            FillRecord(rec, Part::Series, s, SeriesProperties());
            // The slice colours go to the library as stored, padding included.
            const std::vector<int32_t> colors = SplitLongs(kv_, RawUpToNul(s.sColors.Raw()));
            number = kv_.AddGridlessSeriesI(id, n, values.data(), Count(values), colors.data(), Count(colors), &rec);
            break;
        }
        case Family::XY: {
            tKVR_XYSERIES rec{};
            FillRecord(rec, Part::Series, s, SeriesProperties());
            const bool firstPair = s.nXYAxisPair == 1;
            rec.nWhichXAxis = firstPair ? reg.xAxis1.nAlignment : reg.xAxis2.nAlignment;
            rec.nWhichYAxis = firstPair ? reg.yAxis1.nAlignment : reg.yAxis2.nAlignment;
            // Each list follows its own source: the series dialog lets X be typed in
            // while Y comes from a file, and the other way round.
            const bool yFromFile = s.nDataSource2 == kSourceFile;
            std::vector<double> ys;
            if (!yFromFile) ys = SplitDoubles(kv_, s.sValues2.Value());
            number = kv_.AddXYSeriesI(id, n, values.data(), Count(values), ys.data(), Count(ys), &rec);
            if (number < 1) return Report(where, SeriesProblem::What::Series, "", number);
            if (!manual) DataFile(n, number, s, where);
            if (yFromFile) DataFile2(n, number, s, where);
            return;
        }
        case Family::None:
            return;
        }
        // A series the library rejected has no number to fill.
        if (number < 1) return Report(where, SeriesProblem::What::Series, "", number);
        if (!manual) DataFile(n, number, s, where);
    }

    KelvraSink& kv_;
    int32_t id_;
    std::vector<SeriesProblem>* problems_;
    int32_t n_ = 0;  // the library's number of the region being built
};

}  // namespace

int32_t TranslateChart(const ChartDocument& doc, KelvraSink& kv, const ChartPlacement& place, bool bCreate,
                       std::vector<SeriesProblem>* problems) {
    const ControlProps& c = doc.control;

    tKVR_CHART chart{};
    FillRecord(chart, Part::Chart, c, ControlProperties());
    chart.nTop = place.top;
    chart.nLeft = place.left;

    const int32_t result = bCreate ? kv.CreateChartI(place.parent, place.ctrlId, &chart) : kv.RESET(place.ctrlId);
    // Without graphics there is no chart to build.
    if (result == KVR_ERR_NOGRAPHICS) return result;

    Builder builder(kv, place.ctrlId, problems);
    WalkChart(doc, builder);
    kv.SetHelpingGrid(place.ctrlId, c.nHelpingGridSize, c.nHelpingGridColor);
    kv.Draw(place.ctrlId);
    return result;
}

namespace {

// A split call of the library, its values copied out and its array released.
template <typename T, typename Array>
std::vector<T> SplitWith(KelvraSink& sink, const std::string& text, int32_t (KelvraSink::*split)(const char*, Array*),
                         void (KelvraSink::*release)(Array*)) {
    Array array{};
    const int32_t n = (sink.*split)(text.c_str(), &array);
    std::vector<T> values;
    if (n > 0 && array.pData) values.assign(array.pData, array.pData + n);
    (sink.*release)(&array);
    return values;
}

}  // namespace

std::vector<double> SplitDoubles(KelvraSink& sink, const std::string& text) {
    return SplitWith<double>(sink, text, &KelvraSink::SPLIT2DOUBLE, &KelvraSink::FreeDoubleArray);
}

std::vector<int32_t> SplitLongs(KelvraSink& sink, const std::string& text) {
    return SplitWith<int32_t>(sink, text, &KelvraSink::SPLIT2LONG, &KelvraSink::FreeLongArray);
}

}  // namespace kvr
