// The data source block at the top of the series dialog: where a series' values come
// from, typed into a grid or read by the library from a data file. XY series have two of
// them (X and Y values), every other series one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "control_surface.h"
#include "editor_ui.h"
#include "grid_clipboard.h"
#include "kelvra_sink.h"

namespace kvr {

namespace data_ids {

// The controls of one block; the second block's ids do not follow from the first's.
struct DataBlockIds {
    int frame, sourceLabel, manual, file;
    int countLabel, count, grid;
    int fileLabel, fileName, browse;
    int firstLabel, lastLabel, first, last;
    int fieldsLabel, fields, separatorLabel, separator;
};

inline constexpr DataBlockIds kFirstBlock{12001, 12011, 12041, 12042, 12012, 12051, 12091, 12013, 12052,
                                          12081, 12014, 12015, 12053, 12054, 12016, 12055, 12017, 12056};
inline constexpr DataBlockIds kSecondBlock{12005, 12101, 12045, 12046, 12102, 12061, 12092, 12103, 12062,
                                           12083, 12104, 12105, 12063, 12064, 12106, 12065, 12107, 12066};

}  // namespace data_ids

// The frame's caption: "Data" for one block, X and Y for the two of an XY series.
enum class DataBlockTitle { Data, XValues, YValues };

// The block's rows with absolute ids (a BlockDef with base 0), placed from the block's top.
std::span<const RowDef> DataBlockRows(DataBlockTitle title);
constexpr short kDataBlockHeight = 128;

// The grid takes no more cells than a value list can hold values ("0*0*..." in 10000
// characters), so a mistyped count cannot make the dialog create windows without end.
constexpr int kMaxDataPoints = 5000;
int ClampPointCount(double count);

// "*"-joined values, each by the chart text's number rule, cut before the first value
// that does not fit `capacity` whole.
std::string ValuesText(std::span<const double> values, std::size_t capacity);
std::string ColorsText(std::span<const int32_t> colors, std::size_t capacity);

// A stored line range "first,last"; a part that is empty (or missing) shows as -1.
struct LineRange {
    int first = -1;
    int last = -1;
};
LineRange ParseLineRange(std::string_view text);
std::string LineRangeText(int first, int last);

// The series record's fields one block stores into: set 1 the first value list, set 2
// the second (the Y values of an XY series).
struct DataFields {
    int32_t& nDataSource;
    int32_t& nDataCount;
    TextRef sValues, sDataFile, sDataFields, sDataLines, sDataSeparator;
};
DataFields DataFieldsOf(SeriesRecord& series, int set);

class DataBlock final : public PasteColumn {
public:
    DataBlock(int set, ControlSurface& surface);

    int Set() const { return set_; }
    const data_ids::DataBlockIds& Ids() const { return ids_; }
    bool Owns(int id) const;

    // Record to controls. `defaultCount` is the count a block without one starts with;
    // `listSeparator` the locale's, shown when no separator is stored.
    void Load(SeriesRecord& series, int defaultCount, std::string_view listSeparator, KelvraSink& sink);
    // Controls to record.
    void Store(SeriesRecord& series) const;

    bool FromFile() const;
    // The count the grid was built with.
    int PointCount() const { return static_cast<int>(surface_.GridValues(ids_.grid).size()); }
    // The grid's values; cells the user has not changed keep the value they were loaded
    // with, whatever decimals the cells show.
    std::vector<double> Values() const override;
    // New values, as many points as they are (the count field and the grid follow).
    void Replace(const std::vector<double>& values) override;
    int MaxRows() const override { return kMaxDataPoints; }

    // An accepted change of one of the block's controls (after its focus loss, click or
    // end of grid entry). True when the dialog is to apply and rebuild now.
    bool Act(int id, EditorUi& ui);

    // Told the new count after the count field rebuilt the grid.
    std::function<void(int count)> countChanged;

private:
    void EnableBySource();
    void PutValues(std::span<const double> values);
    void CountChanged();

    int set_;
    const data_ids::DataBlockIds& ids_;
    ControlSurface& surface_;
    // What the cells were given and what they showed of it.
    std::vector<double> given_, shown_;
};

}  // namespace kvr
