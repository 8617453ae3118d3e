// kvr render FILE -o OUT: a chart file drawn to an image the way the designer's
// preview draws it: opened as Open does, turned into library calls by the translator,
// drawn by the Kelvra library at the chart's own size or the one asked for.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "chart_document.h"
#include "chart_translator.h"
#include "cli.h"
#include "datastring.h"
#include "file_io.h"
#include "library_sink.h"
#include "cli_platform.h"
#include "write_failure.h"

namespace kvr::cli {

namespace {

// The chart is drawn off-screen under the designer's control id.
constexpr int32_t kRenderCtrlId = 5101;

// --scale in the range the library's percent takes sensibly.
constexpr double kMinScale = 0.1, kMaxScale = 10;

constexpr Option kOptions[] = {
    {"--output", "-o"}, {"--format", nullptr}, {"--size", nullptr}, {"--scale", nullptr}};

// The extension of a file name in lower case, without the dot; empty when it has none.
std::string Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

bool IsImageType(const std::string& type) {
    for (const char* t : ImageTypes())
        if (type == t) return true;
    return false;
}

std::string ImageTypeChoices(const char* prefix) {
    std::vector<std::string> types;
    for (const char* t : ImageTypes()) types.push_back(prefix + std::string(t));
    return JoinChoices(types);
}

// A whole number from 1 to KVR_MAX_SIZE, the whole text.
bool ParseSide(const std::string& s, int32_t& out) {
    if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    out = int32_t(std::stol(s));
    return out >= 1 && out <= KVR_MAX_SIZE;
}

// "WIDTHxHEIGHT".
bool ParseSize(const std::string& s, int32_t& width, int32_t& height) {
    const std::size_t x = s.find_first_of("xX");
    return x != std::string::npos && ParseSide(s.substr(0, x), width) && ParseSide(s.substr(x + 1), height);
}

bool ParseScale(const std::string& s, double& scale) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    scale = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(scale) && scale >= kMinScale && scale <= kMaxScale;
}

// What the picture asks for besides the chart.
struct Picture {
    std::string out;       // file name or "-"
    std::string type;      // image type (extension without the dot)
    int32_t width = 0;     // 0: the chart's own
    int32_t height = 0;
    int32_t scalePercent = 100;
};

// The picture from the options; a wrong one is said and its exit code returned.
std::optional<int> ReadPicture(const Command& self, const ParsedArgs& parsed, Picture& pic) {
    const std::string* out = parsed.Find("--output");
    if (!out) return MisuseWithUsage(self, "-o OUT is needed (- for standard output)");
    if (out->empty()) return MisuseWithUsage(self, "-o needs a file name");
    pic.out = *out;
    if (const std::string* format = parsed.Find("--format")) {
        std::string type = *format;
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!IsImageType(type))
            return Misuse(self, "unknown image type '" + *format + "'; types: " + ImageTypeChoices(""));
        pic.type = type;
    } else if (pic.out == "-") {
        pic.type = ImageTypes()[0];
    } else {
        pic.type = Extension(pic.out);
        if (!IsImageType(pic.type))
            return Misuse(self, "cannot tell the image type of '" + pic.out + "'; name it " + ImageTypeChoices(".") +
                                    ", or give --format");
    }
    if (const std::string* size = parsed.Find("--size"); size && !ParseSize(*size, pic.width, pic.height))
        return Misuse(self, "wrong size '" + *size + "'; give WIDTHxHEIGHT in pixels, each 1 to " +
                                std::to_string(KVR_MAX_SIZE) + " (e.g. 1200x900)");
    if (const std::string* scaleArg = parsed.Find("--scale")) {
        double scale = 1;
        if (!ParseScale(*scaleArg, scale))
            return Misuse(self, "wrong scale '" + *scaleArg +
                                    "'; give a number from 0.1 to 10 (e.g. 2 for twice the width and height)");
        pic.scalePercent = int32_t(std::lround(scale * 100));
    }
    return std::nullopt;
}

// Data files named relative to a folder are looked up in the current folder first, as
// the designer does, then beside the chart file, so that a chart draws from wherever
// it is called. A series whose file is in neither would be left out of the picture
// with only a warning; it is an error that names the chart, the series and the file.
std::optional<int> FindDataFiles(const Command& self, const std::string& chartFile, ChartDocument& doc) {
    namespace fs = std::filesystem;
    const fs::path chartFolder = fs::path(chartFile).parent_path();
    for (int r = 1; r <= kRegionCount; ++r) {
        RegionRecord& reg = doc.Region(r);
        if (reg.nUsed == 0) continue;
        const int last = std::clamp<int32_t>(reg.nSeriesCount, 0, kSeriesPerRegion);
        for (int j = 1; j <= last; ++j) {
            SeriesRecord& s = reg.Series(j);
            if (s.nUsed == 0) continue;
            for (auto field : {&SeriesRecord::sDataFile, &SeriesRecord::sDataFile2}) {
                const bool fromFile = field == &SeriesRecord::sDataFile ? s.nDataSource == kSourceFile
                                                                          : s.nDataSource2 == kSourceFile;
                const std::string name = fromFile ? (s.*field).Value() : std::string();
                std::error_code ec;
                if (name.empty() || fs::exists(name, ec)) continue;
                const fs::path beside = chartFolder / name;
                const std::string where = "region " + std::to_string(r) + ", series " + std::to_string(j);
                if (fs::path(name).is_absolute() || chartFolder.empty() || !fs::exists(beside, ec))
                    return Fail(self, "chart '" + chartFile + "', " + where + ": data file '" + name +
                                          "' is neither in the current folder nor beside the chart");
                std::string path = beside.lexically_normal().string();
                if (path.size() > (s.*field).capacity) path = fs::relative(beside, ec).string();
                if (ec || path.empty() || path.size() > (s.*field).capacity)
                    return Fail(self, "chart '" + chartFile + "', " + where + ": the path of data file '" + name +
                                          "' beside the chart is too long; call kvr from the chart's folder");
                (s.*field).Set(path);
            }
        }
    }
    return std::nullopt;
}

// Draws the chart the translator has built into the file; the library's result.
int32_t Draw(const Picture& pic, const std::string& file) {
    return KVR_Draw2File(kRenderCtrlId, file.c_str(), pic.width, pic.height, pic.scalePercent);
}

int DrawFailure(const Command& self, const Picture& pic, int32_t drawn, const ChartDocument& doc) {
    const std::string name = pic.out == "-" ? "standard output" : "'" + pic.out + "'";
    switch (drawn) {
    case KVR_ERR_EMPTYCHART:
        return Fail(self, "the chart has no size (width " + std::to_string(doc.control.nWidth) + ", height " +
                              std::to_string(doc.control.nHeight) + "); give --size");
    case KVR_ERR_FILE:
        return Fail(self, "cannot write " + name + ": " + kelvra::tools::WriteFailureReason(pic.out, drawn));
    default: return Fail(self, "drawing " + name + " failed: " + KVR_ErrorText(drawn));
    }
}

// Draws into a temporary file and hands its bytes on: to standard output, or to a
// file whose name does not tell the type asked for.
int DrawThroughTempFile(const Command& self, const Picture& pic, const ChartDocument& doc) {
    const std::string temp = NewTempFile(pic.type);
    if (temp.empty()) return Fail(self, "cannot make a temporary file: " + SystemReason());
    const int32_t drawn = Draw(pic, temp);
    std::string bytes;
    const bool read = drawn == KVR_OK && ReadWholeFile(temp, bytes);
    std::remove(temp.c_str());
    if (drawn == KVR_ERR_FILE)
        return Fail(self, "cannot write the temporary file '" + temp + "': " +
                              kelvra::tools::WriteFailureReason(temp, drawn));
    if (drawn != KVR_OK) return DrawFailure(self, pic, drawn, doc);
    if (!read) return Fail(self, "cannot read back the temporary file '" + temp + "'");
    if (pic.out == "-") return WriteStdout(self, bytes) ? kExitOk : kExitFailed;
    if (!WriteFileReplacing(pic.out, bytes)) return Fail(self, "cannot write '" + pic.out + "': " + SystemReason());
    return kExitOk;
}

int RunRender(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, kOptions, parsed)) return *done;
    if (auto done = RequireOne(self, parsed, "a chart file")) return *done;
    Picture pic;
    if (auto done = ReadPicture(self, parsed, pic)) return *done;

    HeapInHugePages();
    std::unique_ptr<ChartDocument> doc;
    try {
        doc = std::make_unique<ChartDocument>();
    } catch (const std::bad_alloc&) {
        return Fail(self, "not enough memory for the chart");
    }
    if (auto done = LoadChartFile(self, parsed.positional[0], *doc)) return *done;
    if (auto done = FindDataFiles(self, parsed.positional[0], *doc)) return *done;
    // The picture's pixels, known before anything is drawn.
    const int32_t width = pic.width > 0 ? pic.width : doc->control.nWidth;
    const int32_t height = pic.height > 0 ? pic.height : doc->control.nHeight;
    const long pixelsWide = std::lround(width * (pic.scalePercent / 100.0));
    const long pixelsHigh = std::lround(height * (pic.scalePercent / 100.0));
    if (pixelsWide > KVR_MAX_SIZE || pixelsHigh > KVR_MAX_SIZE)
        return Misuse(self, "the picture would be " + std::to_string(pixelsWide) + " x " + std::to_string(pixelsHigh) +
                                " pixels; at most " + std::to_string(KVR_MAX_SIZE) +
                                " a side: give a smaller --size or --scale");
    if (width > 0 && height > 0 && (pixelsWide < 1 || pixelsHigh < 1))
        return Misuse(self, "the picture would be " + std::to_string(pixelsWide) + " x " + std::to_string(pixelsHigh) +
                                " pixels: give a larger --size or --scale");

    LibrarySink sink;
    // No window: top-left corner at 0, 0.
    const int32_t started = TranslateChart(*doc, sink, ChartPlacement{nullptr, kRenderCtrlId, 0, 0}, true);
    if (started < 0) {
        KVR_DeleteChart(kRenderCtrlId);
        return Fail(self, std::string("the chart cannot be made: ") + KVR_ErrorText(started));
    }
    // Whatever the library refused is missing from the picture; the designer would not
    // say so, but here the user should know.
    for (const LibrarySink::Failure& f : sink.Failures())
        std::fprintf(stderr, "kvr render: warning: the library refused %s (%d, %s)\n", f.call.c_str(), f.result,
                     KVR_ErrorText(f.result));

    int rc = kExitOk;
    if (pic.out != "-" && Extension(pic.out) == pic.type) {
        const int32_t drawn = Draw(pic, pic.out);
        if (drawn != KVR_OK) rc = DrawFailure(self, pic, drawn, *doc);
    } else {
        rc = DrawThroughTempFile(self, pic, *doc);
    }
    KVR_DeleteChart(kRenderCtrlId);
    return rc;
}

}  // namespace

const Command kRenderCommand = {
    "render",
    "FILE -o OUT [--format TYPE] [--size WxH] [--scale F]",
    "Draw a chart file to an image as the designer's preview draws it",
    "Options:\n"
    "  -o, --output OUT  the image file; - writes it to standard output\n"
    "  --format TYPE     the image type: png, svg or pdf (on Windows png, jpg, jpeg, bmp,\n"
    "                    gif, emf, emf+ or svg); without it OUT's extension tells, and\n"
    "                    - gets png\n"
    "  --size WxH        lay the chart out anew at W x H pixels (default: the chart's\n"
    "                    own size)\n"
    "  --scale F         draw the same layout F times as wide and high, from 0.1 to 10:\n"
    "                    2 gives a sharp picture for high-resolution screens and print\n"
    "\n"
    "Data files named relative to a folder are looked up in the current folder, then\n"
    "beside the chart file; one found in neither is an error. A series the library\n"
    "refuses is left out of the picture with a warning.\n",
    RunRender,
};

}  // namespace kvr::cli
