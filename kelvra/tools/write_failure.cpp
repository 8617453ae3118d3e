#include "write_failure.h"

#include <filesystem>
#include <system_error>

#include "kelvra.h"

namespace kelvra::tools {

std::string WriteFailureReason(const std::string& path, int32_t code) {
    namespace fs = std::filesystem;
    if (code == KVR_ERR_FILE) {
        std::error_code ec;
        const fs::path file(path);
        if (fs::is_directory(file, ec)) return "a folder has that name";
        fs::path folder = file.parent_path();
        if (folder.empty()) folder = ".";
        if (!fs::is_directory(folder, ec)) return "no such folder";
        const fs::space_info space = fs::space(folder, ec);
        if (!ec && space.available == 0) return "the disk is full";
    }
    return KVR_ErrorText(code);
}

}  // namespace kelvra::tools
