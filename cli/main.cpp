// kvr: the command-line side of KVRDesigner.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "chart_document.h"
#include "cmd_source.h"
#include "kvr_commands.h"
#include "datastring.h"
#include "file_io.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char kHelpHead[] =
    "Usage: kvr COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  new               print the DataString of a new chart\n"
    "  datastring FILE   open the chart file FILE as the designer does and print what\n"
    "                    saving it would write\n"
    "  render FILE -o OUT\n"
    "                    draw the chart file FILE to the image OUT (.png, .svg or .pdf)\n"
    "                    as the designer's preview draws it\n"
    "  gallery DIR       one PNG per chart type and style of the Kelvra library\n";
const char kHelpTail[] =
    "  --help            show this text\n"
    "\n"
    "Output goes to standard output exactly as a chart file or the clipboard would hold\n"
    "it, without a line break added at the end. Exit codes: 0 done, 1 a file could not\n"
    "be read, 2 wrong usage.\n";

void PrintHelp(std::FILE* to) {
    std::fputs(kHelpHead, to);
    std::fputs(kSourceHelp, to);
    std::fputs(kHelpTail, to);
}

void PrintBytes(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int CmdNew() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    PrintBytes(kvr::WriteDataString(*doc, ""));
    return 0;
}

int CmdDataString(const std::string& file) {
    std::string bytes;
    if (!kvr::ReadWholeFile(file, bytes)) {
        std::fprintf(stderr, "kvr: cannot read chart file '%s'\n", file.c_str());
        return 1;
    }
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::LoadChartText(*doc, bytes, file);
    // As it saves: unused series are cleared, then the text is written.
    kvr::PurgeUnusedSeries(*doc);
    PrintBytes(kvr::WriteDataString(*doc, ""));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string cmd = argv[1];
    if (cmd == "new" && argc == 2) return CmdNew();
    if (cmd == "datastring" && argc == 3) return CmdDataString(argv[2]);
    if (cmd == "source") return CmdSource(argc - 2, argv + 2);
    if (cmd == "render") return CmdRender(argc - 2, argv + 2);
    if (cmd == "gallery") return CmdGallery(argc - 2, argv + 2);
    std::fprintf(stderr, "kvr: unknown command or wrong arguments; see 'kvr --help'\n");
    return 2;
}
