// The property editor as the shell drives it: the Control page and the Region page
// behind the six tabs, refreshed when a tab is entered and applied when it is left.
#pragma once

#include <memory>

#include "control_page.h"

namespace kvr {

// What the shell asks of the region page; the page behind the "Region n" tabs.
class RegionPageLogic : public PageLogic {
public:
    using PageLogic::PageLogic;
    virtual void Create() = 0;
    virtual void Refresh(int region) = 0;
    virtual void Apply(int region) = 0;
    virtual void Arrange(int region) = 0;
    // Every series slot disabled and unchecked but the frame and box of slot 1.
    virtual void ResetSeriesSlots() = 0;
};

class Editor {
public:
    Editor(EditorContext& ctx, EditorUi& controlUi, ControlSurface& controlSurface);

    // The region page, once there is one; until then the region tabs show nothing.
    void SetRegionPage(std::unique_ptr<RegionPageLogic> page) { region_ = std::move(page); }

    // Builds both pages (the control page loaded from the document).
    void CreatePages();
    // Tab t (0 "Control", 1..5 region t): document to controls, and controls to document.
    void RefreshPage(int tab);
    void ApplyPage(int tab);
    // Shows, hides and moves the region page's blocks for region n's chart type and sets
    // its content height.
    void ArrangeRegionPage(int region);
    // Clears the nine series of region n and brings the region page's slots in line.
    void ResetRegionSeries(int region);

    ControlPage& Control() { return control_; }
    RegionPageLogic* Region() { return region_.get(); }
    // The page of container 1 (control) or 2 (region).
    PageLogic* PageOfContainer(int container);

private:
    EditorContext& ctx_;
    ControlPage control_;
    std::unique_ptr<RegionPageLogic> region_;
};

}  // namespace kvr
