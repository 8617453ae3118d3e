// The page and dialog rows realised as Win32 controls in one window (a page container
// or a dialog), at their places in that window's dialog units.
#pragma once

#include <windows.h>

#include <map>

#include "control_surface.h"
#include "editor_ui.h"

namespace kvr {

class WinSurface final : public ControlSurface {
public:
    explicit WinSurface(HWND window) : window_(window) {}
    HWND Window() const { return window_; }

    void Create(const PageRow& row, int x, int y) override;
    double Number(int id) const override;
    void SetNumber(int id, double value) override;
    std::string Text(int id) const override;
    void SetText(int id, std::string_view text) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    void FillList(int id, std::span<const ListItem> items) override;
    void FillTextList(int id, const std::vector<std::string>& texts) override;
    int32_t SelectedValue(int id) const override;
    int SelectedPosition(int id) const override;
    std::string SelectedText(int id) const override;
    void SelectValue(int id, int32_t value) override;
    void SelectPosition(int id, int position) override;
    void SelectText(int id, std::string_view text) override;
    int ItemCount(int id) const override;
    void Enable(int id, bool enabled) override;
    bool Enabled(int id) const override;
    void Show(int id, bool visible) override;
    bool Visible(int id) const override;
    void Place(int id, int x, int y) override;
    void Focus(int id) override;
    std::vector<double> GridValues(int id) const override;
    void SetGridValues(int id, std::span<const double> values) override;
    void SetGridRows(int id, int count) override;
    int GridFocusRow(int id) const override;
    void FocusGridRow(int id, int row) override;
    std::vector<int32_t> SelectionColors(int id) const override;
    void SetSelectionColors(int id, std::span<const int32_t> colors) override;
    void SetSelectionRows(int id, int count) override;
    int UnitsToPixelsY(int units) const override;

    // A control's top in dialog units of the window, as it stands now (scrolling
    // included).
    int TopInUnits(int id) const;

private:
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    HWND window_;
    // The numeric mode of each grid's cells.
    std::map<int, int> gridModes_;
    // What was created last: a run of radio buttons is a group of its own.
    RowKind lastCreated_ = RowKind::Frame;
};

// The notification a control's command message stands for; false for others.
bool NotifyOf(WORD code, Notify& notify);

}  // namespace kvr
