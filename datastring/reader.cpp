#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "data_file.h"
#include "datastring.h"
#include "items.h"
#include "kelvra.h"
#include "file_io.h"
#include "text_rules.h"

namespace kvr {

namespace {

using namespace items;

// Older layouts of the format that the reader still converts.
constexpr int kVersionOldLegend = 110;
constexpr int kVersionOldDecimals = 220;

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(sep, start);
        if (p == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

// "00001 600" was once written with a blank inside the code; such items become
// "00001600". The repaired item lives in `buffer` when it had to change.
std::string_view RepairOldForm(std::string_view item, std::string& buffer) {
    std::string_view head = item.substr(0, 6);
    if (head.find(' ') == std::string_view::npos) return item;
    std::string code;
    for (char c : head)
        if (c != ' ') code.push_back(c);
    if (code.size() != 5) return item;
    buffer = code;
    if (item.size() > 6) buffer.append(item.substr(6));
    return buffer;
}

// Five digits: a control, region, series or object item's code.
bool HasItemCode(std::string_view item) {
    if (item.size() < 5) return false;
    return std::all_of(item.begin(), item.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}

// More than one item, and (so that some "|" in a file of another kind does not make a
// chart) at least one with a chart item's code.
bool HoldsChart(const std::vector<std::string_view>& itemsList) {
    if (itemsList.size() < 2) return false;
    std::string repaired;
    return std::any_of(itemsList.begin(), itemsList.end(),
                       [&](std::string_view raw) { return HasItemCode(RepairOldForm(raw, repaired)); });
}

int DigitAt(std::string_view item, std::size_t pos, std::size_t len) {
    if (pos >= item.size()) return 0;
    return ToInt32(ValueOf(item.substr(pos, len)));
}

template <typename Record>
void Store(const Item<Record>& row, Record& rec, std::string_view value) {
    FieldRef f = row.field(rec);
    switch (row.form) {
        case Form::Double:
            // Radix numbers are not read as 32-bit integers here.
            *f.d = ValueOf(value, RadixReading::Plain);
            break;
        case Form::Text:
            if (row.treat == Treat::ValueList)
                f.t.Set(NormalizeValueList(value));
            else
                f.t.Set(value);
            break;
        default:
            *f.i = ToInt32(ValueOf(value));
    }
}

std::string JoinRange(int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) {
        if (k > from) s.push_back(',');
        s += std::to_string(k);
    }
    return s;
}

// Old files kept a data-file specification ("file*lines*fields*separator*fromEnd") in
// the value list itself.
void ConvertLegacyDataFile(SeriesRecord& s, bool second) {
    TextFixed<10000>& list = second ? s.sValues2 : s.sValues;
    std::string stored = list.Value();
    std::vector<std::string_view> e = Split(stored, '*');
    int32_t& source = second ? s.nDataSource2 : s.nDataSource;
    if (!PathExists(std::string(e[0]))) {
        source = 1;
        (second ? s.nDataCount2 : s.nDataCount) = static_cast<int32_t>(e.size());
        return;
    }
    source = 2;
    const std::size_t k = e.size();
    std::string file(e[0]);
    list.Set("");

    std::string separator = ",";
    if (k >= 4 && e[3] != "0" && !CleanText(e[3]).empty()) separator = std::string(e[3]);

    std::string lines, fields;
    int lineCount = 0, fieldCount = 0;
    if (CountDataFile(file, separator.empty() ? ',' : separator[0], lineCount, fieldCount)) {
        const double v = k >= 2 ? ValueOf(e[1]) : 0;
        if (k >= 5 && ValueOf(e[4]) != 0) {
            if (k >= 2 && e[1].find(',') != std::string_view::npos) {
                std::string_view last = e[1].substr(e[1].find(',') + 1);
                lines = std::string(last) + "," + std::string(last);
            } else if (v != 0) {
                lines = std::to_string(lineCount) + "," + NumberText(lineCount - v + 1);
            } else {
                lines = std::to_string(lineCount) + ",1";
            }
        } else if (k == 1) {
            lines = "1," + std::to_string(lineCount);
        } else if (e[1].find(',') != std::string_view::npos) {
            lines = std::string(e[1]);
        } else if (v != 0) {
            lines = "1," + NumberText(v);
        } else {
            lines = "1," + std::to_string(lineCount);
        }

        const std::string all = JoinRange(1, fieldCount);
        if (k < 3) {
            fields = all;
        } else if (e[2].find(',') != std::string_view::npos) {
            fields = std::string(e[2]);
        } else if (double w = ValueOf(e[2]); w != 0) {
            fields = NumberText(w);
        } else {
            fields = all;
        }
    }

    (second ? s.sDataFile2 : s.sDataFile).Set(file);
    (second ? s.sDataLines2 : s.sDataLines).Set(lines);
    (second ? s.sDataFields2 : s.sDataFields).Set(fields);
    (second ? s.sDataSeparator2 : s.sDataSeparator).Set(separator);
}

// Old files knew the series kind only from the type; their types are these.
int SeriesKindOf(int type, int current) {
    if (type >= KVR_BARSINGLE && type <= KVR_BARSTACKED100) return kKindBar;
    if (type >= KVR_LINE && type <= KVR_AREA_INDEXED) return kKindLineArea;
    if (type == KVR_VOLUMEBAR) return kKindVolumeBar;
    if (type == KVR_HIGHLOW) return kKindHighLow;
    if (type == KVR_GRIDLESS) return kKindGridless;
    if (type == KVR_XY) return kKindXY;
    return current;
}

void ReadRegionItem(ChartDocument& doc, RegionRecord& r, int q, std::string_view value) {
    const RegionItem* row = RegionTable().Find(q);
    if (!row) return;
    Store(*row, r, value);
    const int version = doc.control.nDataVersion;
    FieldRef f = row->field(r);
    if (row->treat == Treat::List) f.t.Set(StarsToLines(f.t.Raw()));

    switch (q) {
        case 27: case 32: case 75: case 88: case 99: case 108:
            if (version <= kVersionOldDecimals && *f.i != 0) *f.i = 2;
            break;
        case 63:
            if (version <= kVersionOldLegend && r.nReserved41 == 0) r.legend.nLegendAlign = -1;
            break;
        case 184:
        case 186:
            if (version <= kVersionOldLegend && r.nAxisKind == kAxisXY) {
                (q == 184 ? r.xAxis1.sText : r.yAxis1.sText).Set(f.t.Raw());
                f.t.Clear();
            }
            break;
        default:
            break;
    }
}

void ReadSeriesItem(ChartDocument& doc, SeriesRecord& s, int q, std::string_view value) {
    const int version = doc.control.nDataVersion;
    if (const SeriesItem* row = SeriesTable().Find(q)) {
        Store(*row, s, value);
        switch (q) {
            case 4:
                // Files of older versions numbered two XY styles differently.
                if (s.nStyle == 72) s.nStyle = 70;
                else if (s.nStyle == 74) s.nStyle = 73;
                break;
            case 14:
                if (s.nSeriesSymbol == 1) s.nSeriesSymbol = 7;
                else if (s.nSeriesSymbol == 11) s.nSeriesSymbol = 17;
                break;
            case 52:
                // The whole field counts, as the writer takes it: a NUL in front hides nothing.
                if (version <= kVersionOldLegend && !CleanText(s.sPointsPerColumn.Raw()).empty())
                    s.nUnequalColumns = 2;
                break;
            case 53:
            case 54:
                if (version <= kVersionOldLegend) ConvertLegacyDataFile(s, q == 54);
                break;
            default:
                break;
        }
    }
    if (version <= kVersionOldLegend) s.nSeriesKind = SeriesKindOf(s.nType, s.nSeriesKind);
}

void ReadObjectItem(ChartDocument& doc, int slot, int p, std::string_view value) {
    CustomObjectRecord& o = doc.Object(slot);
    if (p == 21) {
        o.nReserved20 = ValueOf(value, RadixReading::Plain);
    } else if (p == 24 || p == 25) {
        std::vector<std::string_view> parts = Split(value, '*');
        const PointAxis axis = p == 24 ? PointAxis::X : PointAxis::Y;
        if (AllocObjectPoints(doc, slot, parts.size() * sizeof(int32_t), axis) == 0) {
            std::vector<int32_t>& block = p == 24 ? o.pXPoints : o.pYPoints;
            for (std::size_t k = 0; k < parts.size(); ++k) block[k] = ToInt32(ValueOf(parts[k]));
        }
    } else if (p == 26) {
        if (AllocObjectText(doc, slot, value.size() + 1) == 0 && !value.empty())
            std::memcpy(o.pText.data(), value.data(), value.size());
    } else if (const ObjectItem* row = ObjectItems().Find(p); row && p != 1) {
        // 006 is read back too, so that a chart survives a save and load unchanged.
        o.*row->field = ToInt32(ValueOf(value));
    }
}

// Objects are read from the text as it was, so their texts keep their line breaks.
void ReadObjects(ChartDocument& doc, std::string_view text) {
    int slot = 0;
    std::string buffer;
    for (std::string_view item : Split(text, '|')) {
        // Tolerate hand-edited files with line breaks between items.
        while (!item.empty() && (item.front() == '\r' || item.front() == '\n')) item.remove_prefix(1);
        item = RepairOldForm(item, buffer);
        if (item.substr(0, 2) != "01") continue;
        const int p = DigitAt(item, 2, 3);
        const std::string_view value = item.size() > 5 ? item.substr(5) : std::string_view();
        if (p == 1) {
            if (doc.nObjectCount >= kObjectCount) break;
            slot = ++doc.nObjectCount;
            ClearObjects(doc, slot);
            doc.Object(slot).nNumber = ToInt32(ValueOf(value));
            continue;
        }
        if (slot == 0) continue;  // belongs to no object
        ReadObjectItem(doc, slot, p, value);
    }
    // A stated point count never exceeds the points the lists hold.
    for (int n = 1; n <= kObjectCount; ++n) {
        CustomObjectRecord& o = doc.Object(n);
        if (o.nPointCount > 0) o.nPointCount = o.UsablePoints();
    }
}

}  // namespace

bool ReadDataStringText(ChartDocument& doc, std::string_view text) {
    if (text.empty()) return false;
    std::string flat(text.size(), '\0');
    char* o = flat.data();
    for (char c : text)
        if (c != '\r' && c != '\n') *o++ = c;
    flat.resize(static_cast<std::size_t>(o - flat.data()));
    std::vector<std::string_view> itemsList = Split(flat, '|');
    if (!HoldsChart(itemsList)) return false;

    ZeroControlAndRegions(doc);
    int objectItems = 0;
    std::string buffer;
    for (std::string_view raw : itemsList) {
        std::string_view item = RepairOldForm(raw, buffer);
        if (item.substr(0, 2) == "01") {
            ++objectItems;
            continue;
        }
        const int r = DigitAt(item, 0, 1);
        const int s = DigitAt(item, 1, 1);
        const int q = DigitAt(item, 2, 3);
        const std::string_view value = item.size() > 5 ? item.substr(5) : std::string_view();
        if (r == 0) {
            if (const ControlItem* row = ControlTable().Find(q)) Store(*row, doc.control, value);
        } else if (r <= kRegionCount) {
            RegionRecord& region = doc.Region(r);
            if (s == 0)
                ReadRegionItem(doc, region, q, value);
            else if (s >= 1 && s <= kSeriesPerRegion)
                ReadSeriesItem(doc, region.Series(s), q, value);
        }
        // Region digits 6..9 name regions a chart does not have: ignored.
    }

    for (int i = 1; i <= kRegionCount; ++i)
        if (doc.Region(i).nUsed == 0) ResetRegion(doc, i);
    if (CleanText(doc.control.sFontName.View()).empty()) doc.control.sFontName.Set(kDefaultFontName);

    if (objectItems > 0) ReadObjects(doc, text);
    return true;
}

bool HoldsChartText(std::string_view text) {
    std::string flat;
    flat.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') flat.push_back(c);
    return HoldsChart(Split(flat, '|'));
}

bool LoadChartText(ChartDocument& doc, std::string_view text, const std::string& fileName) {
    // The reader zero-fills control and regions itself before it fills them; the
    // defaults are only for a text without a chart.
    ClearObjects(doc, 0);
    const bool read = ReadDataStringText(doc, text);
    if (!read) PrepareForOpen(doc);
    doc.sFileName = fileName;
    return read;
}

bool ReadDataString(ChartDocument& doc, const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) return false;
    return ReadDataStringText(doc, bytes);
}

}  // namespace kvr
