// The controls of a page or dialog as the editor's rules see them: values, lists,
// enabled and visible states, places. The Win32 surface realises them as windows; the
// in-memory surface keeps them in a map, so every rule runs natively in tests.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "page_table.h"

namespace kvr {

class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    // Makes the control of a row at a place in dialog units (lists get their items).
    virtual void Create(const PageRow& row, int x, int y) = 0;

    virtual double Number(int id) const = 0;
    virtual void SetNumber(int id, double value) = 0;
    // The text as the control holds it.
    virtual std::string Text(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    virtual bool Checked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;

    // Lists: items with values; reading gives the selection's value (0 when none).
    virtual void FillList(int id, std::span<const ListItem> items) = 0;
    virtual void FillTextList(int id, const std::vector<std::string>& texts) = 0;
    virtual int32_t SelectedValue(int id) const = 0;
    virtual int SelectedPosition(int id) const = 0;
    virtual std::string SelectedText(int id) const = 0;
    // The first item with that value, else the first item.
    virtual void SelectValue(int id, int32_t value) = 0;
    virtual void SelectPosition(int id, int position) = 0;
    // The first item whose text, trimmed, equals the text, else the first item.
    virtual void SelectText(int id, std::string_view text) = 0;
    virtual int ItemCount(int id) const = 0;

    virtual void Enable(int id, bool enabled) = 0;
    virtual bool Enabled(int id) const = 0;
    virtual void Show(int id, bool visible) = 0;
    virtual bool Visible(int id) const = 0;
    // Moves a control to a place in dialog units of its page (content coordinates).
    virtual void Place(int id, int x, int y) = 0;
    virtual void Focus(int id) = 0;

    // Data input grids: the cells' values in row order; a new row count empties them.
    virtual std::vector<double> GridValues(int id) const = 0;
    virtual void SetGridValues(int id, std::span<const double> values) = 0;
    virtual void SetGridRows(int id, int count) = 0;
    // The row (1..count) whose cell has the focus, 1 when none has; the focus to a row.
    virtual int GridFocusRow(int id) const = 0;
    virtual void FocusGridRow(int id, int row) = 0;
    // Selection lists: one colour per row; a new row count sets every row to "Default".
    virtual std::vector<int32_t> SelectionColors(int id) const = 0;
    virtual void SetSelectionColors(int id, std::span<const int32_t> colors) = 0;
    virtual void SetSelectionRows(int id, int count) = 0;

    // A height in dialog units of this surface's window, in pixels.
    virtual int UnitsToPixelsY(int units) const = 0;
};

// Every control as a plain record.
class MemorySurface final : public ControlSurface {
public:
    struct Control {
        RowKind kind = RowKind::Label;
        double number = 0;
        std::string text;
        bool checked = false;
        std::vector<std::string> itemTexts;
        std::vector<int32_t> itemValues;
        int selected = -1;
        bool enabled = true;
        bool visible = true;
        int x = 0, y = 0;
        std::vector<double> cells;     // grids
        int focusRow = 1;
        std::vector<int32_t> colors;   // selection lists
    };
    std::map<int, Control> controls;
    int focus = 0;

    bool Has(int id) const { return controls.count(id) != 0; }
    Control& At(int id) { return controls[id]; }
    const Control& At(int id) const;

    void Create(const PageRow& row, int x, int y) override;
    double Number(int id) const override { return At(id).number; }
    void SetNumber(int id, double value) override { At(id).number = value; }
    std::string Text(int id) const override { return At(id).text; }
    void SetText(int id, std::string_view text) override { At(id).text = std::string(text); }
    bool Checked(int id) const override { return At(id).checked; }
    void SetChecked(int id, bool checked) override { At(id).checked = checked; }
    void FillList(int id, std::span<const ListItem> items) override;
    void FillTextList(int id, const std::vector<std::string>& texts) override;
    int32_t SelectedValue(int id) const override;
    int SelectedPosition(int id) const override { return At(id).selected; }
    std::string SelectedText(int id) const override;
    void SelectValue(int id, int32_t value) override;
    void SelectPosition(int id, int position) override;
    void SelectText(int id, std::string_view text) override;
    int ItemCount(int id) const override { return static_cast<int>(At(id).itemValues.size()); }
    void Enable(int id, bool enabled) override { At(id).enabled = enabled; }
    bool Enabled(int id) const override { return At(id).enabled; }
    void Show(int id, bool visible) override { At(id).visible = visible; }
    bool Visible(int id) const override { return At(id).visible; }
    void Place(int id, int x, int y) override {
        At(id).x = x;
        At(id).y = y;
    }
    void Focus(int id) override { focus = id; }
    std::vector<double> GridValues(int id) const override { return At(id).cells; }
    void SetGridValues(int id, std::span<const double> values) override;
    void SetGridRows(int id, int count) override { At(id).cells.assign(static_cast<std::size_t>(count > 0 ? count : 0), 0.0); }
    int GridFocusRow(int id) const override { return At(id).focusRow; }
    void FocusGridRow(int id, int row) override {
        focus = id;
        At(id).focusRow = row;
    }
    std::vector<int32_t> SelectionColors(int id) const override { return At(id).colors; }
    void SetSelectionColors(int id, std::span<const int32_t> colors) override;
    void SetSelectionRows(int id, int count) override {
        At(id).colors.assign(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    }
    // The designer's dialog font at 96 dpi: 8 units are 13 pixels.
    int UnitsToPixelsY(int units) const override { return units * 13 / 8; }
};

}  // namespace kvr
