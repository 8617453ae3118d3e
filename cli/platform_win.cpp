#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli_platform.h"

namespace kvr::cli {

void SetBinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }

std::string ProgramFolder() {
    char path[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string p(path, n);
    const std::size_t slash = p.find_last_of('\\');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::span<const char* const> ImageTypes() {
    static constexpr const char* kTypes[] = {"png", "jpg", "jpeg", "bmp", "gif", "emf", "emf+", "svg"};
    return kTypes;
}

std::string NewTempFile(const std::string& ext) {
    char folder[MAX_PATH + 1] = {};
    char file[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(MAX_PATH, folder);
    if (n == 0 || n > MAX_PATH || GetTempFileNameA(folder, "kvr", 0, file) == 0) return {};
    // The unique name the system made, with the extension the library needs.
    const std::string name = std::string(file) + "." + ext;
    const bool made = MoveFileA(file, name.c_str()) != 0;
    if (!made) DeleteFileA(file);
    return made ? name : std::string();
}

void HeapInHugePages() {}

}  // namespace kvr::cli
