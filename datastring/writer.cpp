#include <charconv>
#include <cstdlib>
#include <algorithm>
#include <cstring>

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
        Key(region, series, number);
        out_.append(value);
        out_.push_back('|');
    }

    void EmitNumber(char region, char series, int number, int64_t value) {
        Key(region, series, number);
        AppendNumber(value);
        out_.push_back('|');
    }

    // A point list, numbers joined by "*", written straight into the text.
    void EmitPoints(char region, char series, int number, const std::vector<int32_t>& points, int count) {
        Key(region, series, number);
        for (int k = 0; k < count; ++k) {
            if (k) out_.push_back('*');
            AppendNumber(points[static_cast<std::size_t>(k)]);
        }
        out_.push_back('|');
    }

    // A value list normalised straight into the text (the largest items by far); none
    // is written when nothing is left of it.
    void EmitValueList(char region, char series, int number, std::string_view raw) {
        const std::size_t start = out_.size();
        Key(region, series, number);
        const std::size_t body = out_.size();
        out_.resize(body + raw.size());
        std::size_t n = NormalizeValueListInto(raw, out_.data() + body);
        if (n == 0) {
            out_.resize(start);
            return;
        }
        // "|" would split the item; removed after the list rules, as for any text.
        char* const b = out_.data() + body;
        if (std::memchr(b, '|', n)) n = std::size_t(std::remove(b, b + n, '|') - b);
        out_.resize(body + n);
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
                if (*f.i != 0) EmitNumber(region, series, row.number, *f.i);
                break;
            case Form::IntPos:
                if (*f.i > 0) EmitNumber(region, series, row.number, *f.i);
                break;
            case Form::IntAlways:
                EmitNumber(region, series, row.number, *f.i);
                break;
            case Form::Color:
                // Computed in 64 bits: the most negative colour has no 32-bit negation.
                if (*f.i != 0) EmitNumber(region, series, row.number, -std::llabs(static_cast<long long>(*f.i)));
                break;
            case Form::Double:
                Emit(region, series, row.number, NumberText(*f.d));
                break;
            case Form::Text: {
                if (row.treat == Treat::ValueList) {
                    EmitValueList(region, series, row.number, f.t.Raw());
                    break;
                }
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
    void Key(char region, char series, int number) {
        const char key[5] = {region, series, static_cast<char>('0' + number / 100),
                             static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
        out_.append(key, 5);
    }

    void AppendNumber(int64_t value) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        out_.append(buf, r.ptr);
    }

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

void EmitObject(Writer& w, CustomObjectRecord& o) {
    const ObjectTable& table = ObjectItems();
    const int points = o.UsablePoints();
    for (int k = 0; k < table.count; ++k) {
        const ObjectItem& row = table.rows[k];
        if (row.number == 27) {
            // Point lists and text come between 022 and 027.
            if (points > 0) {
                w.EmitPoints('0', '1', 24, o.pXPoints, points);
                w.EmitPoints('0', '1', 25, o.pYPoints, points);
            }
            if (o.HasText()) w.EmitText('0', '1', 26, o.Text());
        }
        int32_t v = row.number == 22 ? points : o.*row.field;
        bool write = row.form == Form::IntAlways || (row.form == Form::IntPos ? v > 0 : v != 0);
        if (write) w.EmitNumber('0', '1', row.number, v);
    }
}

}  // namespace

std::string BuildDataString(ChartDocument& doc) {
    if (doc.control.nDataVersion < kDataVersion) doc.control.nDataVersion = kDataVersion;

    // Room for the whole text at once: the value lists and point lists make up nearly
    // all of a large chart, and growing the text step by step would copy it many times.
    std::size_t room = 4096;
    for (int i = 1; i <= kRegionCount; ++i) {
        const RegionRecord& r = doc.Region(i);
        if (r.nUsed == 0) continue;
        room += 4096;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            const SeriesRecord& s = r.Series(j);
            if (s.nUsed != 0) room += 1024 + strnlen(s.sValues.buf, s.sValues.capacity) + strnlen(s.sValues2.buf, s.sValues2.capacity);
        }
    }
    for (int n = 1; n <= kObjectCount; ++n) {
        const CustomObjectRecord& o = doc.Object(n);
        if (o.nType != kObjectNothing && o.nNumber > 0)
            room += 512 + o.pText.size() + std::size_t(std::max(o.UsablePoints(), 0)) * 2 * 12;
    }
    std::string out;
    out.reserve(room);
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
