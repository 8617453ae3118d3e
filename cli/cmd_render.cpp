// kvr render FILE.kvr -o OUT: a chart file drawn to an image the way the designer's
// preview draws it: opened as Open does, turned into library calls by the translator,
// drawn by the Kelvra library at the chart's own size.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "chart_document.h"
#include "kvr_commands.h"
#include "datastring.h"
#include "chart_translator.h"
#include "file_io.h"
#include "library_sink.h"

namespace {

// What the library can write here, by file extension.
#ifdef _WIN32
constexpr const char* kImageTypes[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif"};
constexpr const char* kImageTypesText = ".png, .jpg, .jpeg, .bmp or .gif";
#else
constexpr const char* kImageTypes[] = {".png", ".svg", ".pdf"};
constexpr const char* kImageTypesText = ".png, .svg or .pdf";
#endif

// The chart is drawn off-screen under the designer's control id.
constexpr int32_t kRenderCtrlId = 5101;

std::string Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

int Usage() {
    std::fprintf(stderr, "kvr: usage: kvr render FILE.kvr -o OUT\n");
    return 2;
}

}  // namespace

int CmdRender(int argc, char** argv) {
    std::string chartFile, outFile;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc && outFile.empty()) {
            outFile = argv[++i];
        } else if (chartFile.empty() && argv[i][0] != '\0' && std::strcmp(argv[i], "-o") != 0) {
            chartFile = argv[i];
        } else {
            return Usage();
        }
    }
    if (chartFile.empty() || outFile.empty()) return Usage();

    const std::string ext = Extension(outFile);
    if (std::none_of(std::begin(kImageTypes), std::end(kImageTypes), [&](const char* t) { return ext == t; })) {
        std::fprintf(stderr, "kvr: cannot tell the image type of '%s'; name it %s\n", outFile.c_str(),
                     kImageTypesText);
        return 2;
    }

    std::string bytes;
    if (!kvr::ReadWholeFile(chartFile, bytes)) {
        std::fprintf(stderr, "kvr: cannot read chart file '%s'\n", chartFile.c_str());
        return 1;
    }
    auto doc = std::make_unique<kvr::ChartDocument>();
    if (!kvr::LoadChartText(*doc, bytes, chartFile)) {
        std::fprintf(stderr, "kvr: '%s' holds no chart\n", chartFile.c_str());
        return 1;
    }

    kvr::LibrarySink sink;
    // No window: top-left corner at 0, 0.
    const int32_t started = kvr::TranslateChart(*doc, sink, kvr::ChartPlacement{nullptr, kRenderCtrlId, 0, 0}, true);
    if (started < 0) {
        if (started == KVR_ERR_NOGRAPHICS)
            std::fprintf(stderr, "kvr: the graphics system cannot be started\n");
        else
            std::fprintf(stderr, "kvr: the chart cannot be made (%d)\n", started);
        KVR_DeleteChart(kRenderCtrlId);
        return 1;
    }
    // Whatever the library refused is missing from the picture; the designer would not
    // say so, but here the user should know.
    for (const kvr::LibrarySink::Failure& f : sink.Failures()) {
        std::fprintf(stderr, "kvr: warning: the library refused %s (%d)\n", f.call.c_str(), f.result);
    }

    const int32_t drawn = KVR_Draw2File(kRenderCtrlId, outFile.c_str(), 0, 0, 0);
    KVR_DeleteChart(kRenderCtrlId);
    if (drawn < 0) {
        switch (drawn) {
        case KVR_ERR_FILE:
            std::fprintf(stderr, "kvr: cannot write '%s'\n", outFile.c_str());
            break;
        case KVR_ERR_EMPTYCHART:
            std::fprintf(stderr, "kvr: the chart has no size (width %d, height %d)\n", doc->control.nWidth,
                         doc->control.nHeight);
            break;
        default:
            std::fprintf(stderr, "kvr: drawing '%s' failed (%d)\n", outFile.c_str(), drawn);
            break;
        }
        return 1;
    }
    return 0;
}
