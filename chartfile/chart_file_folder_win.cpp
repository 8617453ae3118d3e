#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>

#include "chart_file.h"

namespace kelvra {

// GetTempPath is the user's own temporary folder.
std::string ChartFileFolder() {
    std::error_code ec;
    wchar_t buf[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, buf);
    if (n == 0 || n > MAX_PATH) return {};
    std::filesystem::path dir = std::filesystem::path(std::wstring(buf, n)) / L"Kelvra";
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) return {};
    return dir.string();
}

}  // namespace kelvra
