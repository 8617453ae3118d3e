#include "gallery.h"

#include <filesystem>
#include <system_error>

#include "gallery_build.h"
#include "write_failure.h"

namespace kelvra::gallery {

namespace {

// The families in the order the pictures are written.
constexpr void (*kFamilies[])(Entries&) = {
    AddChartEntries, AddAxisEntries,     AddLegendEntries, AddBarEntries,    AddLineEntries,
    AddStockEntries, AddGridlessEntries, AddXYEntries,     AddObjectEntries,
};

// A small tile for the image control styles and image objects, drawn by the library.
void BuildBackgroundTile() {
    tKVR_CHART c{};
    c.nWidth = 48, c.nHeight = 48, c.nBackColor = int32_t(0xFFDCE8F5);
    lib::CreateChartI(nullptr, kId, &c);
    tKVR_REGION r{};
    r.nWidth = 48, r.nHeight = 48;
    lib::AddRegionI(kId, &r);
    tKVR_GRID g{};
    g.nGridBackColor = int32_t(0xFFC5D9EE), g.nAsGradient = 1, g.nLeft = 4, g.nTop = 4, g.nWidth = 40, g.nHeight = 40;
    lib::AddGridI(kId, 1, &g);
}

std::string Refusal(const std::string& picture, const Refused& r) {
    return "picture '" + picture + "': the library refused " + r.call + " (" + std::to_string(r.code) + ", " +
           KVR_ErrorText(r.code) + ")";
}

// Builds one picture and writes it; the error line, or empty.
std::string WritePicture(const std::string& name, const std::function<void()>& build, const std::string& file) {
    try {
        build();
    } catch (const Refused& r) {
        return Refusal(name, r);
    }
    const int32_t rc = KVR_Draw2File(kId, file.c_str(), 0, 0, 0);
    if (rc != KVR_OK) return "cannot write '" + file + "': " + tools::WriteFailureReason(file, rc);
    return {};
}

}  // namespace

Outcome WriteGallery(const std::string& dir) {
    namespace fs = std::filesystem;
    Entries entries;
    for (auto add : kFamilies) add(entries);
    Outcome out;
    out.total = int(entries.size());

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        std::error_code exists;
        out.error = "cannot make the folder '" + dir + "': " +
                    (fs::exists(dir, exists) ? std::string("a file has that name") : ec.message());
        return out;
    }
    out.error = WritePicture("_background", BuildBackgroundTile, dir + "/_background.png");
    for (size_t i = 0; i < entries.size() && out.error.empty(); ++i) {
        const Entry& entry = entries[i];
        out.error = WritePicture(entry.name, [&] { entry.build(dir); }, dir + "/" + entry.name + ".png");
        if (out.error.empty()) ++out.written;
    }
    KVR_DeleteChart(kId);
    return out;
}

}  // namespace kelvra::gallery
