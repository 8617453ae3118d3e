#include "page_logic.h"

namespace kvr {

void PageLogic::OnCommand(int id, Notify code) {
    const PageRow* row = table_.Find(id);
    if (!row) return;
    switch (row->def->kind) {
    case RowKind::Numeric:
    case RowKind::Real:
        if (code == Notify::FocusIn) rememberedNumber_ = surface_.Number(id);
        if (code == Notify::FocusOut && surface_.Number(id) != rememberedNumber_) Accept(*row, code);
        break;
    case RowKind::Text:
    case RowKind::MultiText:
        if (code == Notify::FocusIn) rememberedText_ = surface_.Text(id);
        if (code == Notify::FocusOut && surface_.Text(id) != rememberedText_) Accept(*row, code);
        break;
    case RowKind::List:
    case RowKind::ColorList:
    case RowKind::TextList:
        if (code == Notify::SelChange) Accept(*row, code);
        break;
    case RowKind::PickerButton:
        if (code == Notify::Clicked) {
            const int list = ServedId(*row);
            ui_.OpenColorPicker(list, surface_.SelectedValue(list));
        }
        break;
    case RowKind::Check:
    case RowKind::Radio:
    case RowKind::Button:
    case RowKind::FileButton:
        if (code == Notify::Clicked) Accept(*row, code);
        break;
    case RowKind::Grid:
        if (code == Notify::GridTab || code == Notify::GridShiftTab || code == Notify::GridPaste ||
            code == Notify::GridCopy || code == Notify::GridUndo)
            Accept(*row, code);
        break;
    case RowKind::SelectionList:
        if (code == Notify::Changed) Accept(*row, code);
        break;
    default: break;
    }
}

void PageLogic::OnColorChosen(int listId, int32_t color) {
    PreviewContext preview{ctx_.doc, ctx_.sink, ctx_.layout};
    ApplyPickedColor(preview, *this, PickTarget(), listId, color);
}

void PageLogic::Accept(const PageRow& row, Notify how) {
    if (!RunRule(row, how)) RunEffect(row);
}

void PageLogic::RunEffect(const PageRow& row) {
    switch (row.def->effect) {
    case Effect::None: break;
    case Effect::Rebuild:
        ApplyAll();
        Rebuild(false);
        break;
    case Effect::Recreate:
        ApplyAll();
        Rebuild(true);
        break;
    }
}

void PageLogic::Rebuild(bool create) {
    PreviewContext preview{ctx_.doc, ctx_.sink, ctx_.layout};
    BuildPreview(preview, create);
}

}  // namespace kvr
