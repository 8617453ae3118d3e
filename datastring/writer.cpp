#include <cstdlib>

#include "datastring.h"
#include "items.h"
#include "file_io.h"
#include "text_rules.h"

namespace kvr {

namespace {

using namespace items;

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void Emit(char region, char series, int number, std::string_view value) {
        out_.push_back(region);
        out_.push_back(series);
        out_.push_back(static_cast<char>('0' + number / 100));
        out_.push_back(static_cast<char>('0' + number / 10 % 10));
        out_.push_back(static_cast<char>('0' + number % 10));
        out_.append(value);
        out_.push_back('|');
    }

    // A text value; "|" would split the item, so it is removed.
    void EmitText(char region, char series, int number, std::string_view value) {
        if (value.find('|') == std::string_view::npos) {
            Emit(region, series, number, value);
            return;
        }
        std::string clean;
        clean.reserve(value.size());
        for (char c : value)
            if (c != '|') clean.push_back(c);
        Emit(region, series, number, clean);
    }

    template <typename Record>
    void EmitRow(char region, char series, const Item<Record>& row, Record& rec) {
        FieldRef f = row.field(rec);
        switch (row.form) {
            case Form::Int:
                if (*f.i != 0) Emit(region, series, row.number, NumberText(*f.i));
                break;
            case Form::IntPos:
                if (*f.i > 0) Emit(region, series, row.number, NumberText(*f.i));
                break;
            case Form::IntAlways:
                Emit(region, series, row.number, NumberText(*f.i));
                break;
            case Form::Color:
                // Computed in 64 bits: the most negative colour has no 32-bit negation.
                if (*f.i != 0) Emit(region, series, row.number, NumberText(static_cast<int64_t>(-std::llabs(static_cast<long long>(*f.i)))));
                break;
            case Form::Double:
                Emit(region, series, row.number, NumberText(*f.d));
                break;
            case Form::Text: {
                std::string text = Treated(row.treat, f.t.Raw());
                if (!text.empty()) EmitText(region, series, row.number, text);
                break;
            }
        }
    }

    void Finish() {
        if (!out_.empty()) out_.pop_back();
    }

private:
    static std::string Treated(Treat treat, std::string_view raw) {
        switch (treat) {
            case Treat::SingleLine: return SingleLineText(raw);
            case Treat::List: return ListText(raw);
            case Treat::Joined: return JoinedLinesText(raw);
            case Treat::ValueList: return NormalizeValueList(raw);
            case Treat::Clean:
            case Treat::None: break;
        }
        return CleanText(raw);
    }

    std::string& out_;
};

bool Applies(When when, const RegionRecord& r) {
    switch (when) {
        case When::Always: return true;
        case When::Kind1: return r.nAxisKind == kAxisGridBased;
        case When::Kind1Axis2: return r.nAxisKind == kAxisGridBased && r.nDataAxis2On != 0;
        case When::Kind2: return r.nAxisKind == kAxisXY;
        case When::Legend: return r.legend.nLegendAlign != kNoLegend;
        case When::Never: return false;
    }
    return false;
}

std::string PointList(const std::vector<int32_t>& points, int count) {
    std::string s;
    s.reserve(static_cast<std::size_t>(count) * 5);
    for (int k = 0; k < count; ++k) {
        if (k) s.push_back('*');
        s += NumberText(points[static_cast<std::size_t>(k)]);
    }
    return s;
}

void EmitObject(Writer& w, CustomObjectRecord& o) {
    const ObjectTable& table = ObjectItems();
    const int points = o.UsablePoints();
    for (int k = 0; k < table.count; ++k) {
        const ObjectItem& row = table.rows[k];
        if (row.number == 27) {
            // Point lists and text come between 022 and 027.
            if (points > 0) {
                w.Emit('0', '1', 24, PointList(o.pXPoints, points));
                w.Emit('0', '1', 25, PointList(o.pYPoints, points));
            }
            if (o.HasText()) w.EmitText('0', '1', 26, o.Text());
        }
        int32_t v = row.number == 22 ? points : o.*row.field;
        bool write = row.form == Form::IntAlways || (row.form == Form::IntPos ? v > 0 : v != 0);
        if (write) w.Emit('0', '1', row.number, NumberText(v));
    }
}

}  // namespace

std::string BuildDataString(ChartDocument& doc) {
    if (doc.control.nDataVersion < kDataVersion) doc.control.nDataVersion = kDataVersion;

    std::string out;
    out.reserve(4096);
    Writer w(out);

    const auto& control = ControlTable();
    for (int k = 0; k < control.count; ++k) w.EmitRow('0', '0', control.rows[k], doc.control);

    const auto& regionRows = RegionTable();
    const auto& seriesRows = SeriesTable();
    for (int i = 1; i <= kRegionCount; ++i) {
        RegionRecord& r = doc.Region(i);
        if (r.nUsed == 0) continue;
        const char rd = static_cast<char>('0' + i);
        for (int k = 0; k < regionRows.count; ++k)
            if (Applies(regionRows.rows[k].when, r)) w.EmitRow(rd, '0', regionRows.rows[k], r);
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            SeriesRecord& s = r.Series(j);
            if (s.nUsed == 0) continue;
            const char sd = static_cast<char>('0' + j);
            for (int k = 0; k < seriesRows.count; ++k)
                if (seriesRows.rows[k].when != When::Never) w.EmitRow(rd, sd, seriesRows.rows[k], s);
        }
    }

    for (int n = 1; n <= kObjectCount; ++n) {
        CustomObjectRecord& o = doc.Object(n);
        if (o.nType != kObjectNothing && o.nNumber > 0) EmitObject(w, o);
    }

    w.Finish();
    return out;
}

std::string WriteDataString(ChartDocument& doc, std::string_view fileName, bool* writeFailed) {
    std::string text = BuildDataString(doc);
    std::string name = CleanText(fileName);
    if (writeFailed) *writeFailed = false;
    if (name.empty()) return text;
    bool ok = WriteFileReplacing(name, text);
    if (writeFailed) *writeFailed = !ok;
    return {};
}

}  // namespace kvr
