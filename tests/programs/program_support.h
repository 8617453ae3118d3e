// What the tests of generated programs share: finding a tool, running a command with its
// output kept, and the library's own picture of a chart to hold a program's picture to.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "chart_document.h"
#include "datastring.h"
#include "kelvra.h"

namespace programs {

namespace fs = std::filesystem;

// The tool's full path from PATH, or empty.
inline std::string FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        fs::path p = fs::path(dir) / name;
        std::error_code ec;
        if (!dir.empty() && fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}

inline std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a shell command in `dir`, its output (both streams) into `log`; the exit status.
inline int Run(const std::string& command, const fs::path& dir, const fs::path& log) {
    const std::string line = "cd " + Quoted(dir.string()) + " && " + command + " > " + Quoted(log.string()) + " 2>&1";
    const int rc = std::system(line.c_str());
    return rc == -1 ? -1 : WEXITSTATUS(rc);
}

inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// The chart as the library draws it from its chart text (what kvr render draws).
inline int32_t LibraryPicture(kvr::ChartDocument& doc, const fs::path& png) {
    constexpr int32_t kId = 7701;
    const std::string text = kvr::WriteDataString(doc, "");
    int32_t rc = KVR_CreateChartFromFile(nullptr, kId, 0, 0, 0, text.c_str());
    if (rc == KVR_OK) rc = KVR_Draw2File(kId, png.string().c_str(), 0, 0, 0);
    KVR_DeleteChart(kId);
    return rc;
}

}  // namespace programs
