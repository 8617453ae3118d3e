#include "object_editor_win.h"

#include "object_editor.h"
#include "table_dialog_win.h"

namespace kvr {

void RunObjectEditor(HWND controlPage, EditorContext& ctx, int slot, int type) {
    if (slot < 1 || slot > kObjectCount || !ObjectEditorTable(type)) return;
    const TableDialogFrame frame{ObjectEditorTitle(slot), kObjectEditorWidth, ObjectEditorHeight(type),
                                 DialogPlaceAt(controlPage, 5, 20)};
    RunTableDialog(GetAncestor(controlPage, GA_ROOT), frame, [&](ControlSurface& surface, EditorUi& ui) {
        return std::make_unique<ObjectEditor>(ctx, ui, surface, slot, type);
    });
}

}  // namespace kvr
