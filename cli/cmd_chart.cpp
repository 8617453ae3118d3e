// kvr new, kvr datastring FILE: the chart text as the designer saves it.
#include <memory>

#include "cli.h"
#include "datastring.h"

namespace kvr::cli {

namespace {

int RunNew(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, {}, parsed)) return *done;
    if (!parsed.positional.empty()) return MisuseWithUsage(self, "unexpected argument '" + parsed.positional[0] + "'");
    auto doc = std::make_unique<ChartDocument>();
    ResetDocument(*doc);
    return WriteStdout(self, WriteDataString(*doc, "")) ? kExitOk : kExitFailed;
}

int RunDataString(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, {}, parsed)) return *done;
    if (auto done = RequireOne(self, parsed, "a chart file")) return *done;
    auto doc = std::make_unique<ChartDocument>();
    if (auto done = LoadChartFile(self, parsed.positional[0], *doc)) return *done;
    // As it saves: unused series are cleared, then the text is written.
    PurgeUnusedSeries(*doc);
    return WriteStdout(self, WriteDataString(*doc, "")) ? kExitOk : kExitFailed;
}

}  // namespace

const Command kNewCommand = {
    "new",
    "",
    "Print the DataString of a new chart",
    "The text is what the designer saves for a new chart, exactly as a chart file holds\n"
    "it, without a line break at the end.\n",
    RunNew,
};

const Command kDataStringCommand = {
    "datastring",
    "FILE",
    "Print a chart file as the designer would save it",
    "FILE is opened as the designer's Open does (older forms of the format are\n"
    "converted) and written as saving it would write it: unused series cleared, the\n"
    "current format version, no line break at the end.\n",
    RunDataString,
};

}  // namespace kvr::cli
