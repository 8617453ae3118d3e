// kvr_declgen KELVRA_H OUTDIR: writes the BASIC declaration files of the library and the
// list of its exports into OUTDIR. Run by the build; a file already holding the same
// text is left alone, so that nothing after it is made again.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "declarations.h"

namespace {

bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvr_declgen KELVRA_H OUTDIR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kvr_declgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream header;
    header << in.rdbuf();
    const kvr::LibraryHeader h = kvr::ReadLibraryHeader(header.str());
    const std::string dir = argv[2];
    bool ok = true;
    for (const kvr::DeclarationFile& f : kvr::LibraryDeclarations(h)) ok = WriteIfChanged(dir + "/" + f.name, f.text) && ok;
    ok = WriteIfChanged(dir + "/exports.txt", kvr::ExportList(h)) && ok;
    if (!ok) std::fprintf(stderr, "kvr_declgen: cannot write into %s\n", argv[2]);
    return ok ? 0 : 1;
}
