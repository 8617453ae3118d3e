#include "cli.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "datastring.h"
#include "file_io.h"

namespace kvr::cli {

namespace {

void Say(const Command& cmd, const std::string& text) {
    std::fprintf(stderr, "kvr %s: %s\n", cmd.name, text.c_str());
}

// Why a file could not be read, as far as can be told from outside.
std::string ReadFailureReason(const std::string& path) {
    errno = 0;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return SystemReason();
    if ((st.st_mode & S_IFMT) == S_IFDIR) return "it is a folder";
    if ((st.st_mode & S_IFMT) != S_IFREG) return "it is not a plain file";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return SystemReason();
    std::fclose(f);
    return "a read error";
}

bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

int Misuse(const Command& cmd, const std::string& text) {
    Say(cmd, text);
    return kExitMisuse;
}

int MisuseWithUsage(const Command& cmd, const std::string& problem) {
    std::string usage = std::string("kvr ") + cmd.name;
    if (*cmd.synopsis) usage += std::string(" ") + cmd.synopsis;
    return Misuse(cmd, problem + "; usage: " + usage);
}

int Fail(const Command& cmd, const std::string& text) {
    Say(cmd, text);
    return kExitFailed;
}

void PrintCommandHelp(const Command& cmd) {
    std::printf("Usage: kvr %s%s%s\n\n%s.\n", cmd.name, *cmd.synopsis ? " " : "", cmd.synopsis, cmd.summary);
    if (*cmd.details) std::printf("\n%s", cmd.details);
}

std::string SystemReason() {
    const int err = errno;
    return err ? std::strerror(err) : "unknown reason";
}

bool WriteStdout(const Command& cmd, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (written && std::fflush(stdout) == 0) return true;
    Fail(cmd, "cannot write to standard output: " + SystemReason());
    return false;
}

std::optional<int> ParseArgs(const Command& cmd, Args args, std::span<const Option> options, ParsedArgs& out) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg)) {
            out.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            PrintCommandHelp(cmd);
            return kExitOk;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const Option* option = nullptr;
        for (const Option& o : options)
            if (name == o.name || (o.alias && name == o.alias)) option = &o;
        if (!option) return MisuseWithUsage(cmd, "unknown option '" + name + "'");
        if (!value) {
            // A value never starts with "-" (but may be "-"): "-o --format" is a mistake.
            if (i + 1 >= args.size() || LooksLikeOption(args[i + 1])) return MisuseWithUsage(cmd, name + " needs a value");
            value = args[++i];
        }
        if (!out.values.emplace(option->name, *value).second) return MisuseWithUsage(cmd, name + " is given twice");
    }
    return std::nullopt;
}

std::optional<int> RequireOne(const Command& cmd, const ParsedArgs& args, const char* what) {
    if (args.positional.empty()) return MisuseWithUsage(cmd, std::string(what) + " is needed");
    if (args.positional.size() > 1) return MisuseWithUsage(cmd, "unexpected argument '" + args.positional[1] + "'");
    return std::nullopt;
}

std::optional<int> LoadChartFile(const Command& cmd, const std::string& file, ChartDocument& doc) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) return Fail(cmd, "cannot read chart file '" + file + "': " + ReadFailureReason(file));
    if (bytes.empty()) return Fail(cmd, "'" + file + "' holds no chart: the file is empty");
    // What holds no chart is not opened as the defaults.
    if (!HoldsChartText(bytes) || !LoadChartText(doc, bytes, file))
        return Fail(cmd, "'" + file + "' holds no chart: it is not a chart text");
    return std::nullopt;
}

std::string JoinChoices(std::span<const std::string> items, const char* last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? last : ", ";
        out += items[i];
    }
    return out;
}

}  // namespace kvr::cli
