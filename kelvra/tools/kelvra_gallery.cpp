// kelvra_gallery DIR: the library's gallery on its own, without the kvr tool.
#include <cstdio>

#include "gallery.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: kelvra_gallery DIR\n");
        return 2;
    }
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(argv[1]);
    if (!out.error.empty()) {
        std::fprintf(stderr, "kelvra_gallery: %s\n", out.error.c_str());
        return 1;
    }
    std::printf("%d pictures in %s\n", out.written, argv[1]);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
