#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform.h"

namespace kvr::cli {

void SetBinaryStdout() {}

std::string ProgramFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string p(path, static_cast<std::size_t>(n));
    const std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

std::span<const char* const> ImageTypes() {
    static constexpr const char* kTypes[] = {"png", "svg", "pdf"};
    return kTypes;
}

std::string NewTempFile(const std::string& ext) {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/kvr-XXXXXX." + ext;
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = mkstemps(buffer.data(), static_cast<int>(ext.size() + 1));
    if (fd < 0) return {};
    close(fd);
    return buffer.data();
}

}  // namespace kvr::cli
