#include "editor.h"

namespace kvr {

Editor::Editor(EditorContext& ctx, EditorUi& controlUi, ControlSurface& controlSurface)
    : ctx_(ctx), control_(ctx, controlUi, controlSurface) {
    control_.resetRegionSeries = [this](int region) { ResetRegionSeries(region); };
}

void Editor::CreatePages() {
    control_.Create();
    ctx_.pages.nPageContentHeight[0] = control_.Surface().UnitsToPixelsY(ControlPage::ContentHeight());
    if (region_) region_->Create();
}

void Editor::RefreshPage(int tab) {
    if (tab == 0)
        control_.Refresh();
    else if (region_ && tab <= kRegionCount)
        region_->Refresh(tab);
}

void Editor::ApplyPage(int tab) {
    if (tab == 0)
        control_.Apply();
    else if (region_ && tab <= kRegionCount)
        region_->Apply(tab);
}

void Editor::ArrangeRegionPage(int region) {
    if (region_) region_->Arrange(region);
}

void Editor::ResetRegionSeries(int region) {
    for (int j = 1; j <= kSeriesPerRegion; ++j) ClearSeries(ctx_.doc, region, j);
    if (region_) region_->ResetSeriesSlots();
}

PageLogic* Editor::PageOfContainer(int container) {
    if (container == 1) return &control_;
    if (container == 2) return region_.get();
    return nullptr;
}

}  // namespace kvr
