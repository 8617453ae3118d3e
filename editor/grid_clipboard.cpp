#include "grid_clipboard.h"

#include <algorithm>

#include "pasted_block.h"
#include "platform.h"
#include "program_version.h"

namespace kvr {

void SurfaceGridColumn::Replace(const std::vector<double>& values) {
    const int rows = static_cast<int>(values.size());
    if (count_ && rows != static_cast<int>(Values().size())) {
        surface_.SetNumber(count_, rows);
        surface_.SetGridRows(grid_, rows);
    }
    surface_.SetGridValues(grid_, values);
}

bool GridClipboard::Paste(EditorUi& ui, int row, const std::vector<PasteColumn*>& columns, PasteColumn& focused) {
    const NumberLocale locale = ui.Numbers();
    const std::string text = ui.ClipboardText();
    PastedBlock block = ReadPastedBlock(text, locale, static_cast<int>(columns.size()));
    // Fewer columns of numbers than grids: the first one goes where the focus is.
    if (static_cast<int>(block.columns.size()) < static_cast<int>(columns.size()))
        block = ReadPastedBlock(text, locale, 1);
    if (block.Rows() == 0) {
        Messages().Show(ui.Owner(), std::string(kNothingToPaste), kProgramName, kMbIconInfo);
        return false;
    }
    const std::vector<PasteColumn*> targets =
        block.columns.size() == columns.size() ? columns : std::vector<PasteColumn*>{&focused};

    const std::size_t from = static_cast<std::size_t>(std::max(row, 1) - 1);
    int cut = 0;
    std::vector<Step> steps;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        Step step{targets[k], targets[k]->Values(), {}};
        std::vector<double> values = step.before;
        const std::size_t most = static_cast<std::size_t>(std::max(targets[k]->MaxRows(), 0));
        const std::vector<double>& pasted = block.columns[k];
        const std::size_t end = std::min(from + pasted.size(), std::max(most, values.size()));
        if (values.size() < end) values.resize(end, 0.0);
        for (std::size_t i = from; i < end; ++i) values[i] = pasted[i - from];
        cut = std::max(cut, static_cast<int>(from + pasted.size() - std::max(end, from)));
        targets[k]->Replace(values);
        step.after = targets[k]->Values();
        steps.push_back(std::move(step));
    }
    last_ = std::move(steps);
    const std::string note = PasteNote(block, block.Rows() - cut, cut);
    if (!note.empty()) Messages().Show(ui.Owner(), note, kProgramName, kMbIconInfo);
    return true;
}

void GridClipboard::Copy(EditorUi& ui, const PasteColumn& column) {
    if (!ui.PutOnClipboard(GridCopyText(column.Values(), ui.Numbers()))) ui.Beep();
}

bool GridClipboard::Undo(EditorUi& ui) {
    const bool untouched = !last_.empty() && std::all_of(last_.begin(), last_.end(), [](const Step& s) {
        return s.column->Values() == s.after;
    });
    if (!untouched) {
        ui.Beep();
        return false;
    }
    for (const Step& s : last_) s.column->Replace(s.before);
    last_.clear();
    return true;
}

}  // namespace kvr
