#include "gallery.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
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

// Numbers in file names get two digits, so that a folder sorted by name keeps
// legend_pos_02 before legend_pos_11.
std::string SortableName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            out += name[i++];
            continue;
        }
        size_t j = i;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        // Only numbers standing alone between underscores: "3d" is a word.
        bool alone = (i == 0 || name[i - 1] == '_') && (j == name.size() || name[j] == '_');
        if (j - i == 1 && alone) out += '0';
        out.append(name, i, j - i);
        i = j;
    }
    return out;
}

std::string HtmlText(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A contact sheet of the pictures, in gallery order, to look at them all in a browser.
bool WriteIndex(const std::string& file, const std::vector<std::string>& names) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Kelvra gallery</title>\n<style>\n"
           "body{font-family:sans-serif;background:#eef1f4;margin:16px;color:#1f2933}\n"
           "main{display:grid;grid-template-columns:repeat(auto-fill,minmax(320px,1fr));gap:14px}\n"
           "figure{margin:0;background:#fff;padding:6px;border:1px solid #d5dbe1}\n"
           "img{width:100%;height:auto;display:block}\n"
           "figcaption{font-size:13px;padding-top:4px}\n</style>\n</head>\n<body>\n"
           "<h1>Kelvra gallery</h1>\n<p>"
        << names.size() << " pictures, one per chart type and style.</p>\n<main>\n";
    for (const std::string& n : names) {
        std::string file = HtmlText(n) + ".png";
        out << "<figure><a href=\"" << file << "\"><img src=\"" << file << "\" loading=\"lazy\" alt=\"" << HtmlText(n)
            << "\"></a><figcaption>" << HtmlText(n) << "</figcaption></figure>\n";
    }
    out << "</main>\n</body>\n</html>\n";
    out.close();
    return bool(out);
}

// A folder of its own under the system's temporary folder, for the tile.
std::string MakeScratchFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) return {};
    std::random_device rd;
    for (int attempt = 0; attempt < 8; ++attempt) {
        fs::path p = base / ("kelvra_gallery_" + std::to_string(rd()));
        if (fs::create_directory(p, ec)) return p.string();
    }
    return {};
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
    // The tile the image styles show is a helper, not a picture of the gallery: it
    // lives in a scratch folder while the gallery is drawn.
    const std::string scratch = MakeScratchFolder();
    if (scratch.empty()) {
        out.error = "cannot make a temporary folder for the background tile";
        return out;
    }
    out.error = WritePicture("background tile", BuildBackgroundTile, scratch + "/_background.png");
    std::vector<std::string> names;
    for (size_t i = 0; i < entries.size() && out.error.empty(); ++i) {
        const Entry& entry = entries[i];
        const std::string name = SortableName(entry.name);
        out.error = WritePicture(name, [&] { entry.build(scratch); }, dir + "/" + name + ".png");
        if (out.error.empty()) ++out.written, names.push_back(name);
    }
    fs::remove_all(scratch, ec);
    if (out.error.empty() && !WriteIndex(dir + "/index.html", names))
        out.error = "cannot write '" + dir + "/index.html': " + tools::WriteFailureReason(dir + "/index.html", KVR_ERR_FILE);
    KVR_DeleteChart(kId);
    return out;
}

}  // namespace kelvra::gallery
