#include "control_surface.h"

#include "text_rules.h"

namespace kvr {

const MemorySurface::Control& MemorySurface::At(int id) const {
    static const Control kNone;
    auto it = controls.find(id);
    return it == controls.end() ? kNone : it->second;
}

void MemorySurface::Create(const PageRow& row, int x, int y) {
    Control& c = controls[row.id];
    c = Control{};
    c.kind = row.def->kind;
    c.text = RowCaption(row);
    c.x = x;
    c.y = y;
    if (row.def->kind == RowKind::ColorList)
        FillList(row.id, ColorItems());
    else if (row.def->kind == RowKind::List)
        FillList(row.id, row.def->items);
}

void MemorySurface::SetGridValues(int id, std::span<const double> values) {
    std::vector<double>& cells = At(id).cells;
    for (std::size_t i = 0; i < cells.size() && i < values.size(); ++i) cells[i] = values[i];
}

void MemorySurface::SetSelectionColors(int id, std::span<const int32_t> colors) {
    std::vector<int32_t>& rows = At(id).colors;
    const auto named = ColorItems();
    for (std::size_t i = 0; i < rows.size() && i < colors.size(); ++i) {
        // A colour that is not a named one selects the list's first item.
        bool known = false;
        for (const ListItem& item : named) known = known || item.value == colors[i];
        rows[i] = known ? colors[i] : named.front().value;
    }
}

void MemorySurface::FillList(int id, std::span<const ListItem> items) {
    Control& c = At(id);
    c.itemTexts.clear();
    c.itemValues.clear();
    for (const ListItem& item : items) {
        c.itemTexts.emplace_back(item.text);
        c.itemValues.push_back(item.value);
    }
    c.selected = -1;
}

void MemorySurface::FillTextList(int id, const std::vector<std::string>& texts) {
    Control& c = At(id);
    c.itemTexts = texts;
    c.itemValues.assign(texts.size(), 0);
    c.selected = -1;
}

int32_t MemorySurface::SelectedValue(int id) const {
    const Control& c = At(id);
    if (c.selected < 0 || c.selected >= static_cast<int>(c.itemValues.size())) return 0;
    return c.itemValues[static_cast<std::size_t>(c.selected)];
}

std::string MemorySurface::SelectedText(int id) const {
    const Control& c = At(id);
    if (c.selected < 0 || c.selected >= static_cast<int>(c.itemTexts.size())) return {};
    return CleanText(c.itemTexts[static_cast<std::size_t>(c.selected)]);
}

void MemorySurface::SelectValue(int id, int32_t value) {
    Control& c = At(id);
    c.selected = c.itemValues.empty() ? -1 : 0;
    for (std::size_t i = 0; i < c.itemValues.size(); ++i) {
        if (c.itemValues[i] == value) {
            c.selected = static_cast<int>(i);
            break;
        }
    }
}

void MemorySurface::SelectPosition(int id, int position) {
    Control& c = At(id);
    c.selected = position >= 0 && position < static_cast<int>(c.itemValues.size()) ? position : -1;
}

void MemorySurface::SelectText(int id, std::string_view text) {
    Control& c = At(id);
    c.selected = c.itemTexts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < c.itemTexts.size(); ++i) {
        if (CleanText(c.itemTexts[i]) == text) {
            c.selected = static_cast<int>(i);
            break;
        }
    }
}

}  // namespace kvr
