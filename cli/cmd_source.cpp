// kvr source FILE --system S --style T: the program text the designer generates.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "activex_source.h"
#include "cli.h"
#include "clipboard_delivery.h"
#include "datastring.h"
#include "dll_source.h"
#include "cli_platform.h"
#include "source_names.h"

namespace kvr::cli {

namespace {

struct Named {
    const char* name;
    int code;
};

constexpr Named kStyles[] = {
    {"extended", kStyleExtended}, {"compact", kStyleCompact}, {"datastring", kStyleDataString}};
constexpr Named kLayouts[] = {{"chart", 0}, {"complete", 1}};

constexpr Option kOptions[] = {
    {"--system", nullptr}, {"--style", nullptr},    {"--layout", nullptr},
    {"--include-path", nullptr}, {"--app-path", nullptr},
};

// A system by its tool name or its code; nullopt when unknown.
std::optional<int> ParseSystem(const std::string& s) {
    for (const DevSystemRow& row : kDevSystems)
        if (s == row.toolName || s == std::to_string(int(row.code))) return int(row.code);
    return std::nullopt;
}

std::string SystemChoices() {
    std::vector<std::string> names;
    std::vector<int> codes;
    for (const DevSystemRow& row : kDevSystems) {
        names.emplace_back(row.toolName);
        codes.push_back(int(row.code));
    }
    std::sort(codes.begin(), codes.end());
    std::vector<std::string> codeTexts;
    for (int c : codes) codeTexts.push_back(std::to_string(c));
    return JoinChoices(names, ", ") + ", or their codes " + JoinChoices(codeTexts, ", ");
}

template <std::size_t N>
std::optional<int> ParseNamed(const Named (&table)[N], const std::string& s) {
    for (const Named& n : table)
        if (s == n.name) return n.code;
    return std::nullopt;
}

template <std::size_t N>
std::string Choices(const Named (&table)[N]) {
    std::vector<std::string> names;
    for (const Named& n : table) names.emplace_back(n.name);
    return JoinChoices(names);
}

int RunSource(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, kOptions, parsed)) return *done;
    if (auto done = RequireOne(self, parsed, "a chart file")) return *done;
    const std::string* systemArg = parsed.Find("--system");
    const std::string* styleArg = parsed.Find("--style");
    if (!systemArg) return MisuseWithUsage(self, "--system is needed");
    if (!styleArg) return MisuseWithUsage(self, "--style is needed");
    const std::optional<int> code = ParseSystem(*systemArg);
    if (!code) return Misuse(self, "unknown system '" + *systemArg + "'; systems: " + SystemChoices());
    const std::optional<int> style = ParseNamed(kStyles, *styleArg);
    if (!style) return Misuse(self, "unknown style '" + *styleArg + "'; styles: " + Choices(kStyles));
    int complete = 0;
    if (const std::string* layout = parsed.Find("--layout")) {
        const std::optional<int> known = ParseNamed(kLayouts, *layout);
        if (!known) return Misuse(self, "unknown layout '" + *layout + "'; layouts: " + Choices(kLayouts));
        complete = *known;
    }
    SourceContext ctx;
    if (const std::string* inc = parsed.Find("--include-path")) ctx.sIncPath = *inc;
    const std::string* appPath = parsed.Find("--app-path");
    ctx.sAppPath = appPath ? *appPath : ProgramFolder();
    // The designer's folder never ends with a backslash.
    while (!ctx.sAppPath.empty() && ctx.sAppPath.back() == '\\') ctx.sAppPath.pop_back();

    auto doc = std::make_unique<ChartDocument>();
    if (auto done = LoadChartFile(self, parsed.positional[0], *doc)) return *done;

    std::string text;
    if (IsDllSystem(*code)) {
        if (complete == 1 && *code == kDevVbNetDll)
            std::fprintf(stderr, "kvr source: Visual BASIC .NET has no complete-program frame; the text is empty\n");
        text = GenerateDllSource(*doc, *style, complete, *code, ctx);
    } else {
        // As the get-source dialog: the layout does not apply, the styles count from 1.
        if (complete == 1)
            std::fprintf(stderr, "kvr source: the ActiveX systems have no complete-program frame; the layout is ignored\n");
        if (*code == kDevAsp) ctx.sClassId = LookUpKelvraClassId();
        text = GenerateActiveXSource(*doc, *style + 1, *code, ctx);
    }
    // What the clipboard would get: the designer cuts a longer text after a warning.
    if (text.size() > kMaxSourceLength) {
        std::fprintf(stderr, "kvr source: %s\n", std::string(kSourceTooLong).c_str());
        text.resize(kMaxSourceLength);
    }
    return WriteStdout(self, text) ? kExitOk : kExitFailed;
}

}  // namespace

const Command kSourceCommand = {
    "source",
    "FILE --system S --style T [--layout chart|complete] [--include-path P] [--app-path P]",
    "Print the program text the designer generates for a chart file",
    "Options:\n"
    "  --system S        the development system: pb, vb6, bcx or vbnet (or the system\n"
    "                    codes 1, 3, 7, 9) for the DLL; vb6-activex, vbnet-activex,\n"
    "                    xailer or asp (4, 5, 6, 8) for the ActiveX control; c or\n"
    "                    python (10, 11) for the library in C and C++ or Python\n"
    "  --style T         extended, compact or datastring\n"
    "  --layout L        chart (the default: only the chart-creating part) or complete\n"
    "                    (a whole program; none exists for vbnet, and the ActiveX\n"
    "                    systems take no layout: their text is always the chart part;\n"
    "                    for c and python a program that writes the chart to the\n"
    "                    picture file named on its command line)\n"
    "  --include-path P  the IncPath setting\n"
    "  --app-path P      stands for the designer's folder (default: the folder of this\n"
    "                    program)\n"
    "\n"
    "ASP pages name the control by the class identifier registered for Kelvra.KelvraX,\n"
    "or, where it is not registered, by the empty identifier\n"
    "00000000-0000-0000-0000-000000000000. Lines end with CR LF; a text longer than\n"
    "99,999 characters is cut there, as the clipboard delivery does. Pixels become\n"
    "dialog units with the base units of the 8-point MS Sans Serif dialog font at\n"
    "96 dpi, 6 x 13 pixels per 4 x 8 units, rounded to whole units (halves to even).\n",
    RunSource,
};

}  // namespace kvr::cli
