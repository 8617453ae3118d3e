// kvr: the command-line side of KVRDesigner.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli.h"
#include "kelvra.h"
#include "cli_platform.h"
#include "program_version.h"

namespace kvr::cli {

namespace {

int RunHelp(const Command& self, Args args);

const Command kHelpCommand = {
    "help",
    "[COMMAND]",
    "Show the help of a command, or without COMMAND this overview",
    "\"kvr COMMAND --help\" (or -h) shows the same.\n",
    RunHelp,
};

const Command* const kCommands[] = {&kNewCommand,    &kDataStringCommand, &kSourceCommand,
                                    &kRenderCommand, &kGalleryCommand,    &kHelpCommand};

const Command* FindCommand(const std::string& name) {
    for (const Command* c : kCommands)
        if (name == c->name) return c;
    return nullptr;
}

std::string CommandNames() {
    std::vector<std::string> names;
    for (const Command* c : kCommands) names.push_back(c->name);
    return JoinChoices(names, ", ");
}

// Wrong use of the tool as a whole: "kvr: ..." with the commands or options it takes.
int ToolMisuse(const std::string& text) {
    std::fprintf(stderr, "kvr: %s\n", text.c_str());
    return kExitMisuse;
}

void PrintOverview() {
    std::printf("Usage: kvr COMMAND [ARGUMENTS]\n"
                "\n"
                "Charts of KVRDesigner from the command line.\n"
                "\n"
                "Commands:\n");
    for (const Command* c : kCommands) {
        std::string first = c->summary;
        if (!first.empty()) first[0] = char(std::tolower(static_cast<unsigned char>(first[0])));
        std::printf("  %-12s%s\n", c->name, first.c_str());
    }
    std::printf("\n"
                "Options:\n"
                "  -h, --help     show this text\n"
                "  -V, --version  show the versions of kvr and of the Kelvra library\n"
                "\n"
                "\"kvr help COMMAND\" or \"kvr COMMAND --help\" shows what a command takes.\n"
                "Exit status: 0 done, 1 a file could not be read or written, 2 wrong use.\n");
}

void PrintVersion() {
    std::printf("kvr (%s) %d.%02d\nKelvra library %.2f\n", kProgramName, kProgramVersion / 100,
                kProgramVersion % 100, KVR_GETVERSION());
}

int RunHelp(const Command& self, Args args) {
    ParsedArgs parsed;
    if (auto done = ParseArgs(self, args, {}, parsed)) return *done;
    if (parsed.positional.size() > 1) return MisuseWithUsage(self, "unexpected argument '" + parsed.positional[1] + "'");
    if (parsed.positional.empty()) {
        PrintOverview();
        return kExitOk;
    }
    const Command* cmd = FindCommand(parsed.positional[0]);
    if (!cmd) return Misuse(self, "unknown command '" + parsed.positional[0] + "'; commands: " + CommandNames());
    PrintCommandHelp(*cmd);
    return kExitOk;
}

int Run(int argc, char** argv) {
    if (argc < 2) return ToolMisuse("a command is needed; commands: " + CommandNames() + " (see 'kvr --help')");
    const std::string first = argv[1];
    if (first == "-h" || first == "--help") {
        PrintOverview();
        return kExitOk;
    }
    if (first == "-V" || first == "--version") {
        PrintVersion();
        return kExitOk;
    }
    if (first.size() > 1 && first[0] == '-') return ToolMisuse("unknown option '" + first + "'; options: --help, --version");
    const Command* cmd = FindCommand(first);
    if (!cmd) return ToolMisuse("unknown command '" + first + "'; commands: " + CommandNames());
    return cmd->run(*cmd, Args(argv + 2, std::size_t(argc - 2)));
}

}  // namespace

}  // namespace kvr::cli

int main(int argc, char** argv) {
    using namespace kvr::cli;
    SetBinaryStdout();
    const int rc = Run(argc, argv);
    // Help, version and summary lines went out through stdio: a failed write of them is
    // a failure too (the commands report their own output at once).
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        if (rc != kExitOk) return rc;
        std::fprintf(stderr, "kvr: cannot write to standard output: %s\n", SystemReason().c_str());
        return kExitFailed;
    }
    return rc;
}
