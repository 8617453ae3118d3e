/*
 * Windows side of the whole-file reads and writes declared in file_io.h, through the ANSI Win32
 * calls. A read turns folders away before opening and non-disk handles after opening, then reads
 * 64 KiB chunks against the caller's limit. A write sends a device its bytes through the open
 * handle. Otherwise it fills a temporary file in the target's folder, flushes it and moves it into
 * place with ReplaceFileA or MoveFileExA. Each failure goes through Failed, whose sentence
 * LastWriteProblem hands back.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "file_io.h"

namespace kvr {

namespace {

// Cleared when WriteFileReplacing starts and set only by Failed; there is one string per thread,
// so threads cannot overwrite each other's reason.
thread_local std::string t_writeProblem;

// Notes why a write failed, from the system's last error or in the caller's words;
// always false.
bool Failed(const char* words = nullptr) {
    // Read before anything else runs, so the code is the one left by the call that just failed.
    const DWORD error = GetLastError();
    if (words)
        t_writeProblem = words;
    else if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
        t_writeProblem = "the disk is full";
    else if (error == ERROR_ACCESS_DENIED)
        t_writeProblem = "there is no permission to write it, or it is read-only";
    else if (error == ERROR_WRITE_PROTECT)
        t_writeProblem = "the disk is read-only";
    else if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_INVALID_NAME ||
             error == ERROR_DIRECTORY)
        t_writeProblem = "its folder does not exist";
    else if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        t_writeProblem = "another program has it open";
    else
        t_writeProblem = "Windows error " + std::to_string(error);
    return false;
}

// Closes the handle when the scope ends.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        if (h_ == INVALID_HANDLE_VALUE) return true;
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE h, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // WriteFile takes a DWORD count, so the bytes go in pieces of at most 1 GiB; 3 GiB takes
        // three calls.
        const DWORD piece = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(h, p, piece, &written, nullptr) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

// Errors meaning the name leads nowhere; ReadFileBytes reports these as Missing and every other
// error as Failed.
bool Missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return ".";
    // The separator stays: C:\charts\a.kvr gives C:\charts\, and a bare name gives the current
    // folder.
    return path.substr(0, slash + 1);
}

}  // namespace

ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::uint64_t maxBytes) {
    if (path.empty()) return ReadStatus::Missing;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // Folders are reported before the open; when the attributes cannot be read, the open below
    // decides between Missing and Failed.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return ReadStatus::Folder;
    Handle h(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h) return Missing(GetLastError()) ? ReadStatus::Missing : ReadStatus::Failed;
    // Devices (CON, COM1) and pipes could keep a read waiting forever.
    if (GetFileType(h.get()) != FILE_TYPE_DISK) return ReadStatus::NotAFile;
    LARGE_INTEGER size{};
    // A negative size counts as a failure, so the unsigned casts below cannot wrap.
    if (!GetFileSizeEx(h.get(), &size) || size.QuadPart < 0) return ReadStatus::Failed;
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) return ReadStatus::TooLarge;

    std::string data;
    data.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h.get(), chunk, sizeof chunk, &n, nullptr)) return ReadStatus::Failed;
        if (n == 0) break;
        // The file may grow after its size was taken, so the limit is checked again against what
        // was really read.
        if (data.size() + n > maxBytes) return ReadStatus::TooLarge;  // still growing
        data.append(chunk, n);
    }
    // The caller's string changes only here; every failure leaves it as it was.
    bytes.swap(data);
    return ReadStatus::Ok;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    t_writeProblem.clear();
    if (path.empty()) return Failed("it has no name");
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Failed("it is a folder");
    if (exists) {
        // A read-only file is refused (it cannot be opened for writing); a device such as
        // a printer port is written as it is.
        Handle old(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // The open fails for a read-only file, a file another program holds without sharing, or
        // missing rights; that error becomes the reason.
        if (!old) return Failed();
        if (GetFileType(old.get()) != FILE_TYPE_DISK) {
            const bool ok = WriteAll(old.get(), bytes) || Failed();
            return old.Close() && ok;
        }
    }

    char temp[MAX_PATH + 1] = {};
    // The empty file gets a unique kvr-prefixed name in the target's own folder, so the later move
    // stays on the same volume.
    if (GetTempFileNameA(FolderOf(path).c_str(), "kvr", 0, temp) == 0) return Failed();
    // CREATE_ALWAYS reopens that empty file; sharing mode 0 keeps other programs out while it is
    // written.
    Handle h(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    bool ok = static_cast<bool>(h) && WriteAll(h.get(), bytes);
    ok = ok && FlushFileBuffers(h.get());
    if (!ok) Failed();
    ok = h.Close() && ok;
    // ReplaceFile keeps the old file's attributes, security and creation time.
    if (ok && exists)
        ok = ReplaceFileA(path.c_str(), temp, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
             MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) || Failed();
    else if (ok)
        ok = MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) || Failed();
    // Any failure deletes the temporary file, so nothing is left beside the target.
    if (!ok) DeleteFileA(temp);
    return ok;
}

std::string LastWriteProblem() { return t_writeProblem; }

}  // namespace kvr
