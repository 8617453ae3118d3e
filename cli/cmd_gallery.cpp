// kvr gallery DIR: the Kelvra library's gallery of every chart type and style.
#include <cstdio>

#include "gallery.h"
#include "kvr_commands.h"

int CmdGallery(int argc, char** argv) {
    if (argc != 1 || !argv[0][0] || argv[0][0] == '-') {
        std::fprintf(stderr, "usage: kvr gallery DIR\n");
        return 2;
    }
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(argv[0]);
    if (!out.error.empty()) {
        std::fprintf(stderr, "kvr gallery: %s\n", out.error.c_str());
        return 1;
    }
    std::printf("%d pictures in %s\n", out.written, argv[0]);
    return 0;
}
