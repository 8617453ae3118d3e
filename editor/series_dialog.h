// The series dialog: one modal dialog that edits a series' data and looks, for every
// series kind of a region's series slots. Its rows depend on the kind: the data blocks
// at the top, then "Appearance", for line, high-low and volume series the distribution
// of points per column, "Options" and "&Close".
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data_block.h"
#include "dialog_logic.h"

namespace kvr {

namespace series_ids {
constexpr int kAppearanceFrame = 12002;
constexpr int kDistributionFrame = 12003;
constexpr int kOptionsFrame = 12004;
constexpr int kStyle = 12021;
constexpr int kLineStyle = 12022;
constexpr int kSymbol = 12023;
constexpr int kColor = 12025;
constexpr int kType = 12026;
constexpr int kBrush = 12027;
constexpr int kAlign = 12028;     // pie, donut and pyramid series
constexpr int kAxisPair = 12028;  // XY series: the axes the series belongs to
constexpr int kExplode = 12029;
constexpr int kValueLabels = 12030;
constexpr int kTransparent = 12031;
constexpr int kShowValueLabels = 12032;
constexpr int kSecondAxis = 12033;
constexpr int kMultiColor = 12034;
constexpr int kVertical = 12043;
constexpr int kHorizontal = 12044;
constexpr int kEqually = 12047;
constexpr int kUnequally = 12048;
constexpr int kPointsPerColumn = 12057;
constexpr int kSliceNumber = 12058;
constexpr int kStartAngle = 12059;
constexpr int kColorButton = 12082;
constexpr int kColumnGrid = 12093;
constexpr int kColors = 12094;
constexpr int kClose = 5014;
// Labels; what they say depends on the series kind.
constexpr int kLabel18 = 12018;
constexpr int kLabel19 = 12019;
constexpr int kLabel109 = 12109;
constexpr int kLabel110 = 12110;
constexpr int kLabel111 = 12111;
constexpr int kLabel112 = 12112;
constexpr int kLabel113 = 12113;
constexpr int kLabel114 = 12114;
constexpr int kLabel116 = 12116;
}  // namespace series_ids

constexpr short kSeriesDialogWidth = 191;

// What the dialog looks like for a series kind (nSeriesKind).
struct SeriesDialogKind {
    int32_t kind;
    std::string_view title;
    short height;  // dialog units
    const PageTable& table;
};
// The six kinds the dialog serves; nullptr for any other value.
const SeriesDialogKind* SeriesDialogKindOf(int32_t seriesKind);
// The title for a series slot: "Add Bar series (# 3)".
std::string SeriesDialogTitle(const SeriesDialogKind& kind, int series);

// List contents that depend on the region or on another list.
struct ListContents {
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    std::vector<ListItem> Items() const;
};
// Line or area types; the indexed ones only beside a left or right data axis.
ListContents LineAreaTypes(bool dataAxisLeftOrRight);
// The style list of a line or area type when the dialog opens, and after the type
// changed from the other family (the two lists differ).
ListContents OpeningLineAreaStyles(int32_t type, bool dataAxisLeftOrRight);
ListContents ChangedLineAreaStyles(int32_t type, bool dataAxisLeftOrRight);
// The value labels a bar type offers.
ListContents BarValueLabels(int32_t barType);
// The axis pairs of an XY region: the first, and the second while there is a second X axis.
ListContents XYAxisPairs(const RegionRecord& region);

bool IsAreaType(int32_t type);
// Whether the region's data axis is at the top or bottom (its bars lie horizontally).
bool DataAxisHorizontal(const RegionRecord& region);

class SeriesDialog final : public DialogLogic {
public:
    // For series slot `series` of region `region`; sets the document's cursor to it.
    SeriesDialog(EditorContext& ctx, EditorUi& ui, ControlSurface& surface, int region, int series);

    // Creates the controls and loads them from the series.
    void Open() override;
    // Applies and rebuilds.
    void Close() override;

    // The series record into the controls, with every enable rule.
    void Load();
    // The controls into the series record (for bars also the type, style and
    // orientation of every bar series of the region).
    void Apply();

    int32_t Kind() const { return kind_; }

protected:
    bool RunRule(const PageRow& row, Notify how) override;
    void ApplyAll() override { Apply(); }
    intptr_t PickTarget() const override { return -1; }

private:
    SeriesRecord& Series() { return ctx_.doc.Region(region_).Series(series_); }
    RegionRecord& Region() { return ctx_.doc.Region(region_); }
    void ApplyAndRebuild();
    void Fill(int listId, const ListContents& contents);
    void RefreshOne(int id);
    bool Has(int id) const { return table_.Find(id) != nullptr; }
    bool HasDistribution() const;

    void LoadPie();
    void LoadColumns();
    void ApplyPie();
    void ApplyColumns();
    void ApplyBarsOfRegion();

    // The enable rules that follow from what the controls hold.
    void EnableRules();
    void LineTypeChosen();
    void BarTypeChosen();
    void OrientationChosen(int id);
    void PointCountChanged(int count);
    // Ctrl+V, Ctrl+C or Ctrl+Z in one of the dialog's grids.
    void GridKey(int gridId, Notify how);

    int region_;
    int series_;
    int32_t kind_;
    std::vector<std::unique_ptr<DataBlock>> blocks_;
    // The line or area type the style list was last built for.
    int32_t lineType_ = 0;
    GridClipboard clipboard_;
    // The points-per-column grid keeps its rows (one per label-axis column).
    SurfaceGridColumn perColumn_;
};

}  // namespace kvr
