#include "preview_builder.h"

#include "platform.h"

namespace kvr {

int32_t BuildPreview(PreviewContext& ctx, bool bCreate) {
    const ChartOrigin origin = ctx.layout.Origin();
    const ChartPlacement place{ctx.layout.ParentWindow(), kChartCtrlId, origin.top, origin.left};
    const int32_t result = TranslateChart(ctx.doc, ctx.sink, place, bCreate);
    if (result == KVR_ERR_NOGRAPHICS)
        Messages().Show(ctx.layout.ParentWindow(), "GDIplus.dll not found", "KVRDesigner", kMbOk);
    return result;
}

}  // namespace kvr
