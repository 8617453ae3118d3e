// Ctrl+V, Ctrl+C and Ctrl+Z in the data grids of the series dialog and the object
// editor: a block copied from a spreadsheet or a text file goes into the grids (growing
// their number of rows), a grid's values go onto the clipboard as one column, and the
// last paste can be taken back.
#pragma once

#include <string>
#include <vector>

#include "control_surface.h"
#include "editor_ui.h"

namespace kvr {

// A grid as the clipboard keys see it: its values, and new values with as many rows as
// they have (the count field beside the grid follows).
class PasteColumn {
public:
    virtual ~PasteColumn() = default;
    virtual std::vector<double> Values() const = 0;
    virtual void Replace(const std::vector<double>& values) = 0;
    // The most rows the grid takes.
    virtual int MaxRows() const = 0;
};

// A grid of a surface with the field that holds its row count (0: none, the rows stay
// as they are).
class SurfaceGridColumn final : public PasteColumn {
public:
    SurfaceGridColumn(ControlSurface& surface, int grid, int countField, int maxRows)
        : surface_(surface), grid_(grid), count_(countField), max_(maxRows) {}
    std::vector<double> Values() const override { return surface_.GridValues(grid_); }
    void Replace(const std::vector<double>& values) override;
    int MaxRows() const override { return count_ ? max_ : static_cast<int>(Values().size()); }

private:
    ControlSurface& surface_;
    int grid_, count_, max_;
};

class GridClipboard {
public:
    // Pastes the clipboard's block from `row` (1..) on. A block of as many columns of
    // numbers as `columns` (X and Y) fills them all, else its first column fills
    // `focused`. Rows beyond a grid's end are added, up to its most. What was skipped
    // or left out is told in a short message; a clipboard without numbers changes
    // nothing. True when the grids changed (the dialog then applies and rebuilds).
    bool Paste(EditorUi& ui, int row, const std::vector<PasteColumn*>& columns, PasteColumn& focused);
    // The grid's values onto the clipboard, one a line.
    void Copy(EditorUi& ui, const PasteColumn& column);
    // Takes the last paste back while the grids still hold what it put there; true when
    // it did (else the default beep).
    bool Undo(EditorUi& ui);
private:
    struct Step {
        PasteColumn* column;
        std::vector<double> before, after;
    };
    std::vector<Step> last_;
};

}  // namespace kvr
