#include "cmd_source.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "activex_source.h"
#include "chart_document.h"
#include "clipboard_delivery.h"
#include "datastring.h"
#include "dll_source.h"
#include "file_io.h"
#include "source_names.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

const char kSourceHelp[] =
    "  source FILE --system S --style T [--layout complete|chart]\n"
    "         [--include-path P] [--app-path P]\n"
    "                    print the program text the designer generates for the chart\n"
    "                    file FILE: S is pb, vb6, bcx or vbnet (or the system codes\n"
    "                    1, 3, 7, 9) for the DLL, vb6-activex, vbnet-activex, xailer\n"
    "                    or asp (4, 5, 6, 8) for the ActiveX control; T is extended,\n"
    "                    compact or datastring; the layout is chart (the default:\n"
    "                    only the chart-creating part) or complete (a whole program;\n"
    "                    none exists for vbnet, and the ActiveX systems take no layout:\n"
    "                    their text is always the chart part). ASP pages name the\n"
    "                    control by the class identifier registered for\n"
    "                    Kelvra.KelvraX, or, where it is not registered, by the empty\n"
    "                    identifier 00000000-0000-0000-0000-000000000000. The include\n"
    "                    path is the IncPath setting; the app path stands for the\n"
    "                    designer's folder (default: the folder of this program).\n"
    "                    Lines end with CR LF; a text longer than 99,999 characters is\n"
    "                    cut there, as the clipboard delivery does. Pixels become\n"
    "                    dialog units with the base units of the 8-point MS Sans Serif\n"
    "                    dialog font at 96 dpi, 6 x 13 pixels per 4 x 8 units, rounded\n"
    "                    to whole units (halves to even).\n";

namespace {

struct SystemName {
    const char* name;
    int code;
};

constexpr SystemName kStyles[] = {
    {"extended", kvr::kStyleExtended}, {"compact", kvr::kStyleCompact}, {"datastring", kvr::kStyleDataString},
};

// A system name or code; -1 when unknown.
int ParseSystem(const std::string& s) {
    for (const kvr::DevSystemRow& row : kvr::kDevSystems)
        if (s == row.toolName) return row.code;
    if (s.size() == 1 && s[0] >= '1' && s[0] <= '9' && s[0] != '2') return s[0] - '0';
    return -1;
}

int ParseStyle(const std::string& s) {
    for (const SystemName& n : kStyles)
        if (s == n.name) return n.code;
    return -1;
}

// The folder of this program, as the designer takes its own folder.
std::string ProgramFolder() {
#ifdef _WIN32
    char path[MAX_PATH + 1] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p(path, n);
    std::size_t slash = p.find_last_of('\\');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
#else
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string p(path, static_cast<std::size_t>(n));
    std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
#endif
}

int Usage(const char* why) {
    std::fprintf(stderr, "kvr source: %s; see 'kvr --help'\n", why);
    return 2;
}

}  // namespace

int CmdSource(int argc, char** argv) {
    std::string file;
    int code = 0;
    int style = -1;
    int complete = 0;
    kvr::SourceContext ctx;
    bool haveAppPath = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--system" && hasValue) {
            code = ParseSystem(argv[++i]);
            if (code < 0) return Usage("unknown system");
        } else if (arg == "--style" && hasValue) {
            style = ParseStyle(argv[++i]);
            if (style < 0) return Usage("unknown style");
        } else if (arg == "--layout" && hasValue) {
            const std::string layout = argv[++i];
            if (layout == "complete")
                complete = 1;
            else if (layout == "chart")
                complete = 0;
            else
                return Usage("unknown layout");
        } else if (arg == "--include-path" && hasValue) {
            ctx.sIncPath = argv[++i];
        } else if (arg == "--app-path" && hasValue) {
            ctx.sAppPath = argv[++i];
            haveAppPath = true;
        } else if (file.empty() && !arg.empty() && arg[0] != '-') {
            file = arg;
        } else {
            return Usage("wrong arguments");
        }
    }
    if (file.empty() || code == 0 || style < 0) return Usage("FILE, --system and --style are needed");
    if (!haveAppPath) ctx.sAppPath = ProgramFolder();
    // The designer's folder never ends with a backslash.
    while (!ctx.sAppPath.empty() && ctx.sAppPath.back() == '\\') ctx.sAppPath.pop_back();

    std::string bytes;
    if (!kvr::ReadWholeFile(file, bytes)) {
        std::fprintf(stderr, "kvr: cannot read chart file '%s'\n", file.c_str());
        return 1;
    }
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::LoadChartText(*doc, bytes, file);

    std::string text;
    if (kvr::IsDllSystem(code)) {
        if (complete == 1 && code == kvr::kDevVbNetDll)
            std::fprintf(stderr, "kvr source: Visual BASIC .NET has no complete-program frame; the text is empty\n");
        text = kvr::GenerateDllSource(*doc, style, complete, code, ctx);
    } else {
        // As the get-source dialog: the layout does not apply, the styles count from 1.
        if (complete == 1)
            std::fprintf(stderr, "kvr source: the ActiveX systems have no complete-program frame; the layout is ignored\n");
        if (code == kvr::kDevAsp) ctx.sClassId = kvr::LookUpKelvraClassId();
        text = kvr::GenerateActiveXSource(*doc, style + 1, code, ctx);
    }
    // What the clipboard would get: the designer cuts a longer text after a warning.
    if (text.size() > kvr::kMaxSourceLength) {
        std::fprintf(stderr, "kvr source: %s\n", std::string(kvr::kSourceTooLong).c_str());
        text.resize(kvr::kMaxSourceLength);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return 0;
}
