// The kvr tool's commands and what they share: one table row per command, the
// argument reader, and the messages, all in one form:
//
//   kvr COMMAND: what is wrong; what is accepted     (wrong use, status 2)
//   kvr COMMAND: cannot read 'FILE': the reason       (a file failed, status 1)
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart_document.h"

namespace kvr::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // a file could not be read or written
constexpr int kExitMisuse = 2;  // wrong arguments

struct Command;
using Args = std::span<char* const>;  // the arguments after the command's name

struct Command {
    const char* name;
    const char* synopsis;  // what follows "kvr NAME" in a usage line
    const char* summary;   // one line of the overview
    const char* details;   // the rest of "kvr help NAME"
    int (*run)(const Command& self, Args args);
};

// The commands, each defined beside its code.
extern const Command kNewCommand;
extern const Command kDataStringCommand;
extern const Command kSourceCommand;
extern const Command kRenderCommand;
extern const Command kGalleryCommand;

// "kvr NAME: text" on standard error; returns kExitMisuse.
int Misuse(const Command& cmd, const std::string& text);
// The same with "; usage: kvr NAME SYNOPSIS" after the problem.
int MisuseWithUsage(const Command& cmd, const std::string& problem);
// "kvr NAME: text" on standard error; returns kExitFailed.
int Fail(const Command& cmd, const std::string& text);

// "Usage: kvr NAME SYNOPSIS", the summary and the details, on standard output.
void PrintCommandHelp(const Command& cmd);

// Writes the bytes to standard output at once. A failure (a full disk, a closed pipe)
// is reported; the result then is false.
bool WriteStdout(const Command& cmd, std::string_view bytes);
// The words for errno as it is now.
std::string SystemReason();

// An option of a command; every option takes a value ("-o OUT", "--size=WxH").
struct Option {
    const char* name;   // "--output"
    const char* alias;  // "-o", or nullptr
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;  // by the option's name
    const std::string* Find(const char* name) const {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
};

// Reads the arguments as the options and positional arguments of the command. The
// result is set when the command is done already: its help was asked for (-h,
// --help) and shown, or the arguments are wrong and that was said.
std::optional<int> ParseArgs(const Command& cmd, Args args, std::span<const Option> options, ParsedArgs& out);
// Exactly one positional argument, the `what` ("a chart file"); otherwise says what
// is wrong.
std::optional<int> RequireOne(const Command& cmd, const ParsedArgs& args, const char* what);

// Reads a chart file as the designer opens it. Says why and returns the exit code when
// the file cannot be read or holds no chart.
std::optional<int> LoadChartFile(const Command& cmd, const std::string& file, ChartDocument& doc);

// "a, b or c".
std::string JoinChoices(std::span<const std::string> items, const char* last = " or ");

}  // namespace kvr::cli
