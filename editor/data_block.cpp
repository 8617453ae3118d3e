#include "data_block.h"

#include <array>
#include <cmath>

#include "data_file_check.h"
#include "text_rules.h"

namespace kvr {

using data_ids::DataBlockIds;

namespace {

// Cells of the value grid show the locale's decimals (right-aligned, no border).
constexpr int kValueCellMode = 0;

constexpr std::string_view TitleText(DataBlockTitle title) {
    switch (title) {
    case DataBlockTitle::XValues: return "Data for X Axis";
    case DataBlockTitle::YValues: return "Data for Y Axis";
    default: return "Data";
    }
}

// The block's rows; places in dialog units, x from the dialog's left, y from the block's
// top. The grid is sized in pixels.
constexpr std::array<RowDef, 18> MakeRows(const DataBlockIds& ids, DataBlockTitle title) {
    return {{
        {ids.frame, RowKind::Frame, TitleText(title), 4, 0, 183, 126},
        {ids.sourceLabel, RowKind::Label, "Source", 10, 12, 34, 8},
        {ids.manual, RowKind::Radio, "Manually", 48, 11, 50, 10},
        {ids.file, RowKind::Radio, "From File", 104, 11, 60, 10},
        {ids.countLabel, RowKind::Label, "Number of data points", 10, 26, 48, 16},
        {ids.count, RowKind::Numeric, "", 10, 44, 40, 12},
        {ids.grid, RowKind::Grid, "", 96, 25, 120, 80, nullptr, Effect::None, {}, kValueCellMode, {}, false, {}, true},
        {ids.fileLabel, RowKind::Label, "Filename", 10, 80, 34, 8},
        {ids.fileName, RowKind::Text, "", 46, 78, 118, 12},
        {ids.browse, RowKind::FileButton, "", 166, 78, 15, 12, nullptr, Effect::None, {}, ids.fileName},
        {ids.firstLabel, RowKind::Label, "First line", 10, 96, 34, 8},
        {ids.first, RowKind::Numeric, "", 46, 94, 36, 12},
        {ids.lastLabel, RowKind::Label, "Last line", 94, 96, 34, 8},
        {ids.last, RowKind::Numeric, "", 130, 94, 36, 12},
        {ids.fieldsLabel, RowKind::Label, "Fields", 10, 112, 34, 8},
        {ids.fields, RowKind::Text, "", 46, 110, 60, 12},
        {ids.separatorLabel, RowKind::Label, "Separator", 116, 112, 36, 8},
        {ids.separator, RowKind::Text, "", 154, 110, 14, 12},
    }};
}

constexpr auto kDataRows = MakeRows(data_ids::kFirstBlock, DataBlockTitle::Data);
constexpr auto kXRows = MakeRows(data_ids::kFirstBlock, DataBlockTitle::XValues);
constexpr auto kYRows = MakeRows(data_ids::kSecondBlock, DataBlockTitle::YValues);

// Joins texts by "*" as long as each fits whole.
template <typename T>
std::string JoinWhole(std::span<const T> values, std::size_t capacity) {
    std::string out;
    for (const T& v : values) {
        const std::string item = NumberText(v);
        const std::size_t needed = out.size() + (out.empty() ? 0 : 1) + item.size();
        if (needed > capacity) break;
        if (!out.empty()) out += '*';
        out += item;
    }
    return out;
}

// The whole number in a part of a line range; an empty part is none.
int RangePart(std::string_view part) {
    const std::string clean = CleanText(part);
    return clean.empty() ? -1 : ToInt32(ValueOf(clean));
}

}  // namespace

std::span<const RowDef> DataBlockRows(DataBlockTitle title) {
    switch (title) {
    case DataBlockTitle::XValues: return kXRows;
    case DataBlockTitle::YValues: return kYRows;
    default: return kDataRows;
    }
}

int ClampPointCount(double count) {
    if (!(count > 0)) return 0;
    return count >= kMaxDataPoints ? kMaxDataPoints : static_cast<int>(count);
}

std::string ValuesText(std::span<const double> values, std::size_t capacity) { return JoinWhole(values, capacity); }

std::string ColorsText(std::span<const int32_t> colors, std::size_t capacity) { return JoinWhole(colors, capacity); }

LineRange ParseLineRange(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {RangePart(text), -1};
    return {RangePart(text.substr(0, comma)), RangePart(text.substr(comma + 1))};
}

std::string LineRangeText(int first, int last) { return std::to_string(first) + "," + std::to_string(last); }

DataFields DataFieldsOf(SeriesRecord& s, int set) {
    if (set == 2)
        return {s.nDataSource2,       s.nDataCount2,       s.sValues2.Ref(),        s.sDataFile2.Ref(),
                s.sDataFields2.Ref(), s.sDataLines2.Ref(), s.sDataSeparator2.Ref()};
    return {s.nDataSource,       s.nDataCount,       s.sValues.Ref(),        s.sDataFile.Ref(),
            s.sDataFields.Ref(), s.sDataLines.Ref(), s.sDataSeparator.Ref()};
}

DataBlock::DataBlock(int set, ControlSurface& surface)
    : set_(set), ids_(set == 2 ? data_ids::kSecondBlock : data_ids::kFirstBlock), surface_(surface) {}

bool DataBlock::Owns(int id) const {
    for (int own : {ids_.manual, ids_.file, ids_.count, ids_.grid, ids_.fileName, ids_.browse, ids_.first, ids_.last,
                    ids_.fields, ids_.separator})
        if (own == id) return true;
    return false;
}

bool DataBlock::FromFile() const { return surface_.Checked(ids_.file); }

void DataBlock::Load(SeriesRecord& series, int defaultCount, std::string_view listSeparator, KelvraSink& sink) {
    const DataFields f = DataFieldsOf(series, set_);
    const int count = ClampPointCount(f.nDataCount > 0 ? f.nDataCount : defaultCount);
    surface_.SetNumber(ids_.count, count);
    surface_.SetGridRows(ids_.grid, count);
    const std::string values = CleanText(f.sValues.Raw());
    if (!values.empty())
        PutValues(SplitDoubles(sink, values));
    else
        PutValues({});

    surface_.SetText(ids_.fileName, CleanText(f.sDataFile.Raw()));
    surface_.SetText(ids_.fields, CleanText(f.sDataFields.Raw()));
    const LineRange range = ParseLineRange(CleanText(f.sDataLines.Raw()));
    surface_.SetNumber(ids_.first, range.first);
    surface_.SetNumber(ids_.last, range.last);
    const std::string stored = CleanText(f.sDataSeparator.Raw());
    surface_.SetText(ids_.separator, stored.empty() ? listSeparator.substr(0, 1) : std::string_view(stored));

    const bool fromFile = f.nDataSource == kSourceFile;
    surface_.SetChecked(ids_.manual, !fromFile);
    surface_.SetChecked(ids_.file, fromFile);
    EnableBySource();
}

void DataBlock::Store(SeriesRecord& series) const {
    const DataFields f = DataFieldsOf(series, set_);
    if (FromFile()) {
        f.nDataSource = kSourceFile;
        f.sDataFile.Set(surface_.Text(ids_.fileName));
        f.sDataFields.Set(surface_.Text(ids_.fields));
        f.sDataSeparator.Set(surface_.Text(ids_.separator));
        f.sDataLines.Set(LineRangeText(ToInt32(surface_.Number(ids_.first)), ToInt32(surface_.Number(ids_.last))));
        f.sValues.Set("");
        return;
    }
    f.nDataSource = kSourceManual;
    f.nDataCount = ClampPointCount(surface_.Number(ids_.count));
    const std::vector<double> values = Values();
    double magnitude = 0;
    for (double v : values) magnitude += std::fabs(v);
    // The first list all zeros is no data at all: the series then counts as empty.
    if (set_ == 1 && magnitude == 0)
        f.sValues.Set("");
    else
        f.sValues.Set(ValuesText(values, f.sValues.cap));
}

std::vector<double> DataBlock::Values() const {
    std::vector<double> values = surface_.GridValues(ids_.grid);
    for (std::size_t i = 0; i < values.size() && i < shown_.size(); ++i)
        if (values[i] == shown_[i]) values[i] = given_[i];
    return values;
}

void DataBlock::Replace(const std::vector<double>& values) {
    const int count = ClampPointCount(static_cast<double>(values.size()));
    if (count != PointCount()) {
        surface_.SetNumber(ids_.count, count);
        surface_.SetGridRows(ids_.grid, count);
        if (countChanged) countChanged(count);
    }
    PutValues(values);
}

void DataBlock::PutValues(std::span<const double> values) {
    surface_.SetGridValues(ids_.grid, values);
    shown_ = surface_.GridValues(ids_.grid);
    given_.assign(shown_.size(), 0.0);
    for (std::size_t i = 0; i < given_.size() && i < values.size(); ++i) given_[i] = values[i];
}

void DataBlock::EnableBySource() {
    const bool fromFile = FromFile();
    for (int id : {ids_.countLabel, ids_.count, ids_.grid}) surface_.Enable(id, !fromFile);
    for (int id : {ids_.fileLabel, ids_.fileName, ids_.browse, ids_.firstLabel, ids_.lastLabel, ids_.first, ids_.last,
                   ids_.fieldsLabel, ids_.fields, ids_.separatorLabel, ids_.separator})
        surface_.Enable(id, fromFile);
}

void DataBlock::CountChanged() {
    const std::vector<double> old = Values();
    const int count = ClampPointCount(surface_.Number(ids_.count));
    // A count beyond what the grid takes shows as the count it got.
    if (count != surface_.Number(ids_.count)) surface_.SetNumber(ids_.count, count);
    surface_.SetGridRows(ids_.grid, count);
    PutValues(old);
    surface_.Focus(ids_.grid);
    if (countChanged) countChanged(count);
}

bool DataBlock::Act(int id, EditorUi& ui) {
    if (id == ids_.manual || id == ids_.file) {
        EnableBySource();
        return true;
    }
    if (id == ids_.count) {
        // The new count is stored with the next apply (at the latest the end of the entry).
        CountChanged();
        return false;
    }
    if (id == ids_.fileName || id == ids_.separator) {
        CheckDataFile(ui.Owner(), surface_.Text(ids_.fileName));
        return true;
    }
    if (id == ids_.browse) return ChooseDataFile(ui.Owner(), surface_, ids_.fileName);
    return id == ids_.grid || id == ids_.first || id == ids_.last || id == ids_.fields;
}

}  // namespace kvr
