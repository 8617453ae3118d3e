// File access with the plain C library: on Windows its narrow functions take the ANSI
// code page, which is what our chart texts and file names are in.
#include <cstdio>
#include <sys/stat.h>

#include "platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kvr {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}

// Only plain files are read whole: a device or pipe named in a chart could block forever.
bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    if (path.empty() || !IsRegularFile(path)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string data;
    char chunk[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
        data.append(chunk, n);
        if (n < sizeof chunk) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (ok) bytes.swap(data);
    return ok;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty() || IsDirectory(path)) return false;
    const std::string temp = path + ".kvrtmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = ReplaceFile(temp, path);
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool PathExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

}  // namespace kvr
