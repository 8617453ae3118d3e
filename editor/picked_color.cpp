#include "picked_color.h"
#include "named_colors.h"

namespace kvr {

int NamedColorPosition(int32_t color) {
    const auto table = ColorTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].value == color) return static_cast<int>(i);
    }
    return -1;
}

bool ApplyPickedColor(PreviewContext& ctx, ColorPickEditor& editor, intptr_t target, int nCtrlId, int32_t nColor) {
    const int position = NamedColorPosition(nColor);
    if (position < 0) return false;
    editor.SelectColor(nCtrlId, position);
    if (nCtrlId == kCtrlBackColorList) {
        // The background is a control-level property: no rebuild needed.
        ctx.sink.SETCTRLBGCOLOR(kChartCtrlId, nColor);
        ctx.sink.Draw(kChartCtrlId);
        ctx.doc.control.nBackColor = nColor;
        return true;
    }
    editor.ApplyTarget(target);
    BuildPreview(ctx, false);
    return true;
}

}  // namespace kvr
