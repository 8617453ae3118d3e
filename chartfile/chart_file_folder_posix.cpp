#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "chart_file.h"

namespace kelvra {

// A folder of the user's own inside the shared one: made private, and refused when
// someone else made it first.
std::string ChartFileFolder() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / ("kelvra-" + std::to_string(getuid()));
    if (ec) return {};
    mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0)
        return {};
    return dir.string();
}

}  // namespace kelvra
