/*
 * Opens the series dialog for one series slot. It looks up the slot's series kind and returns
 * without showing anything for an unknown kind; otherwise it builds a frame from the slot title,
 * the fixed width, the kind's height and a place beside `owner`, then runs a table dialog whose
 * logic is a SeriesDialog.
 */
#include "series_dialog_win.h"

#include "series_dialog.h"
#include "table_dialog_win.h"

namespace kvr {

void RunSeriesDialog(HWND owner, EditorContext& ctx, int region, int series) {
    const SeriesDialogKind* kind = SeriesDialogKindOf(ctx.doc.Region(region).Series(series).nSeriesKind);
    if (!kind) return;
    const TableDialogFrame frame{SeriesDialogTitle(*kind, series), kSeriesDialogWidth, kind->height,
                                 DialogPlaceBeside(owner, 5, kSeriesDialogWidth, kind->height)};
    RunTableDialog(owner, frame, [&](ControlSurface& surface, EditorUi& ui) {
        return std::make_unique<SeriesDialog>(ctx, ui, surface, region, series);
    });
}

}  // namespace kvr
