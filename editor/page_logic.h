// What every page and dialog of the editor does with its controls' notifications: lists
// act on a new selection, boxes and buttons on a click, numbers and texts only when
// they lose the focus with a value other than the one they got it with; then the row's
// own rule runs, or the row's effect (apply and rebuild, or apply and re-create).
#pragma once

#include <cstdint>
#include <string>

#include "control_surface.h"
#include "editor_ui.h"
#include "page_state.h"
#include "page_table.h"
#include "picked_color.h"

namespace kvr {

class PageLogic : public ColorPickEditor {
public:
    PageLogic(EditorContext& ctx, EditorUi& ui, ControlSurface& surface, const PageTable& table)
        : ctx_(ctx), ui_(ui), surface_(surface), table_(table) {}

    void OnCommand(int id, Notify code);
    // A colour from the picker: selected in its list, then applied as the page says.
    void OnColorChosen(int listId, int32_t color);

    const PageTable& Table() const { return table_; }
    ControlSurface& Surface() { return surface_; }

    // ColorPickEditor
    void SelectColor(int listId, int position) override { surface_.SelectPosition(listId, position); }
    void ApplyTarget(intptr_t) override { ApplyAll(); }

protected:
    // The row's own rule for an accepted change (how it came: a selection, a click, a
    // focus loss with a new value, the end of a grid entry); false lets the row's
    // effect run.
    virtual bool RunRule(const PageRow& row, Notify how) = 0;
    // Stores every control of the page or dialog into the document.
    virtual void ApplyAll() = 0;
    // The target ApplyPickedColor reports to ApplyTarget.
    virtual intptr_t PickTarget() const = 0;

    void Rebuild(bool create);
    // The row's effect: apply and rebuild, or apply and re-create.
    void RunEffect(const PageRow& row);
    // The id of the control a picker or file button serves.
    static int ServedId(const PageRow& button) { return button.id - button.def->idOffset + button.def->value; }

    EditorContext& ctx_;
    EditorUi& ui_;
    ControlSurface& surface_;
    const PageTable& table_;

private:
    void Accept(const PageRow& row, Notify how);

    double rememberedNumber_ = 0;
    std::string rememberedText_;
};

}  // namespace kvr
