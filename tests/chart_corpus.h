// The charts the tests over many charts run on: the example charts, the chart fixtures
// and generated charts, each with a name to report it by. Data files and images named
// relative to a chart's folder are made absolute (and "C:\Charts\NAME", where the help's
// examples keep theirs, is looked for beside the chart, as the release zips ship it), so
// a chart draws the same from any folder; a chart whose data file is nowhere is left out.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart_generator.h"
#include "datastring.h"

namespace corpus {

namespace fs = std::filesystem;

struct Chart {
    std::string name;
    std::unique_ptr<kvr::ChartDocument> doc;
};

// The file a chart names, as found from its folder; empty when it is not there.
inline std::string Locate(const std::string& named, const fs::path& folder) {
    if (named.empty()) return named;
    std::string name = named;
    for (const char* prefix : {"C:\\Charts\\", "C:\\\\Charts\\\\"})
        if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
    for (char& c : name)
        if (c == '\\') c = '/';
    fs::path p(name);
    if (p.is_relative()) p = folder / p;
    return fs::exists(p) ? fs::absolute(p).lexically_normal().string() : std::string();
}

// Absolute names for the chart's data files and images; false when a data file is missing.
inline bool Absolutize(kvr::ChartDocument& doc, const fs::path& folder) {
    bool found = true;
    auto fix = [&](auto& field, bool required) {
        std::string named(field.buf, strnlen(field.buf, sizeof field.buf));
        const std::size_t first = named.find_first_not_of(' ');
        if (first == std::string::npos) return;
        named = named.substr(first, named.find_last_not_of(' ') - first + 1);
        const std::string at = Locate(named, folder);
        if (!at.empty()) field.Set(at);
        else if (required) found = false;
    };
    fix(doc.control.sBgImage, false);
    for (kvr::RegionRecord& r : doc.Regions())
        for (kvr::SeriesRecord& s : r.seriesSlots) {
            if (!s.nUsed) continue;
            if (s.nDataSource == kvr::kSourceFile) fix(s.sDataFile, true);
            if (s.nDataSource2 == kvr::kSourceFile) fix(s.sDataFile2, true);
        }
    for (int k = 1; k <= kvr::kObjectCount; ++k) {
        kvr::CustomObjectRecord& o = doc.Object(k);
        if (o.nNumber > 0 && o.nType == kvr::kObjectImage && o.HasText()) {
            const std::string at = Locate(o.Text(), folder);
            if (!at.empty()) SetObjectText(doc, k, at);
        }
    }
    return found;
}

// A data file for generated charts: 14 lines, a header and 13 of five numbers.
inline std::string WriteDataFile(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path file = folder / "generated-data.csv";
    std::ofstream out(file, std::ios::binary);
    out << "Month,A,B,C,D\r\n";
    for (int i = 1; i <= 13; ++i)
        out << i << "," << 10 + i * 3 % 17 << "," << 30 + i * 7 % 23 << "," << 20 + i * 5 % 11 << "," << i * 2 % 9 + 1
            << "\r\n";
    return fs::absolute(file).string();
}

// `folders` under the source tree; `generated` charts whose data file lives in `work`.
inline std::vector<Chart> Charts(const fs::path& sourceDir, std::initializer_list<const char*> folders, int generated,
                                 const fs::path& work, uint32_t seed = 31) {
    std::vector<Chart> out;
    for (const char* folder : folders) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(sourceDir / folder))
            if (e.path().extension() == ".kvr") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            auto doc = OpenState();
            if (!kvr::ReadDataString(*doc, file.string())) continue;
            if (!Absolutize(*doc, file.parent_path())) continue;
            out.push_back({file.filename().string(), std::move(doc)});
        }
    }
    if (generated > 0) {
        ChartGenerator gen(seed, WriteDataFile(work));
        for (int i = 0; i < generated; ++i) {
            // As its chart file holds it: what a program gets from "kvr source" of that file,
            // and what "kvr render" draws.
            auto made = gen.Next();
            auto doc = OpenState();
            kvr::ReadDataStringText(*doc, kvr::WriteDataString(*made, ""));
            out.push_back({"generated-" + std::to_string(i), std::move(doc)});
        }
    }
    return out;
}

}  // namespace corpus
