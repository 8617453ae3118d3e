#include "preview_builder.h"

#include "platform.h"

namespace kvr {

std::string PreviewProblemText(const SeriesProblem& problem, std::string_view why) {
    std::string text = "Region " + std::to_string(problem.region) + ", series " + std::to_string(problem.series) + ": ";
    switch (problem.what) {
    case SeriesProblem::What::Series: text += "the series was refused: "; break;
    case SeriesProblem::What::DataFile:
    case SeriesProblem::What::YDataFile: {
        const std::string values = problem.what == SeriesProblem::What::YDataFile ? "data file of the Y values" : "data file";
        if (problem.file.find_first_not_of(' ') == std::string::npos) return text + "no " + values + " given";
        text += values + " " + problem.file + ": ";
        break;
    }
    }
    return text + std::string(why);
}

std::string ChartRefusedText(std::string_view why) { return "The chart cannot be drawn: " + std::string(why); }

int32_t BuildPreview(PreviewContext& ctx, bool bCreate) {
    const ChartOrigin origin = ctx.layout.Origin();
    const ChartPlacement place{ctx.layout.ParentWindow(), kChartCtrlId, origin.top, origin.left};
    std::vector<SeriesProblem> problems;
    const int32_t result = TranslateChart(ctx.doc, ctx.sink, place, bCreate, &problems);
    if (result == KVR_ERR_NOGRAPHICS)
        Messages().Show(ctx.layout.ParentWindow(), "GDIplus.dll not found", "KVRDesigner", kMbOk);
    std::vector<std::string> lines;
    // Graphics missing have their message box; nothing else could be drawn then.
    if (result < 0 && result != KVR_ERR_NOGRAPHICS) lines.push_back(ChartRefusedText(ctx.sink.ErrorText(result)));
    for (const SeriesProblem& p : problems) lines.push_back(PreviewProblemText(p, ctx.sink.ErrorText(p.code)));
    ctx.layout.Built(result, lines);
    return result;
}

}  // namespace kvr
