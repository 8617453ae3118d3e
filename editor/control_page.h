// The "Control" tab: the chart control's settings, the five region headers and the 30
// custom-object slots.
#pragma once

#include <functional>

#include "page_logic.h"

namespace kvr {

namespace control_ids {
constexpr int kStyleLabel = 10000;
constexpr int kColorLabel = 10001;
constexpr int kWidthLabel = 10002;
constexpr int kHeightLabel = 10003;
constexpr int kStyle = 10004;
constexpr int kBackColor = 10005;
constexpr int kWidth = 10006;
constexpr int kHeight = 10007;
constexpr int kFrame = 10008;
constexpr int kBackColorButton = 10009;
constexpr int kImageLabel = 10010;
constexpr int kImage = 10011;
constexpr int kImageButton = 10012;
constexpr int kFontLabel = 10013;
constexpr int kFont = 10014;
constexpr int kToolTipLabel = 10015;
constexpr int kToolTipWidth = 10016;

// Region header n (1..5): base b, frame b, "Add region" b+1, "Show border" b+2, labels
// b+3..b+7, Left/Top/Width/Height b+8..b+11, basic chart type b+12.
constexpr int RegionBase(int n) { return 10020 + 20 * (n - 1); }
constexpr int kRegionAdd = 1;
constexpr int kRegionBorder = 2;
constexpr int kRegionFirstLabel = 3;
constexpr int kRegionLeft = 8;
constexpr int kRegionLast = 12;  // the chart type list, the block's last control
constexpr int kRegionChartType = 12;

// Custom object slot i (1..30).
constexpr int ObjectFrame(int i) { return 14000 + i; }
constexpr int ObjectTypeList(int i) { return 14100 + i; }
constexpr int ObjectEditButton(int i) { return 14200 + i; }
constexpr int ObjectTypeLabel(int i) { return 14600 + i; }
}  // namespace control_ids

// The control page's table, placed.
const PageTable& ControlPageTable();

// The "Open Image File" dialog of the chart's background image and of image objects;
// false when the user cancelled it.
bool AskImageFile(EditorUi& ui, std::string& path);

class ControlPage final : public PageLogic {
public:
    ControlPage(EditorContext& ctx, EditorUi& ui, ControlSurface& surface);

    // Creates the controls, fills the font list and loads them from the document.
    void Create();
    // Document to controls: control settings, region headers, object slots; then the
    // enable rules.
    void Refresh();
    // Controls to document: control settings and region headers, and the count of
    // regions in use.
    void Apply();
    // The slot's list and edit button as the document has it (after the object editor).
    void RefreshObjectSlot(int slot);
    // Full content height in dialog units.
    static int ContentHeight();

    // Called when a region's basic chart type changes, after its region was reset: the
    // series of the region are cleared and the region page's slots brought in line.
    std::function<void(int region)> resetRegionSeries;

protected:
    bool RunRule(const PageRow& row, Notify how) override;
    void ApplyAll() override { Apply(); }
    intptr_t PickTarget() const override { return 0; }

private:
    void EnableImageControls();
    void EnableRegions();
    void AddRegionClicked(int n);
    void ChartTypeChanged(int n);
    void StyleChanged();
    void ChooseImage();
    void ObjectTypeChosen(int slot);
    void EditObject(int slot);
};

// Whether region header n's controls are enabled: all of them while the region is in
// use; its frame and "Add region" box also while the region before it is.
struct RegionEnabling {
    bool frameAndBox;
    bool rest;
};
RegionEnabling RegionHeaderEnabling(int n, bool inUse, bool previousInUse);

}  // namespace kvr
