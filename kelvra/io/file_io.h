// Whole-file reads and writes of chart files, data files and exported pictures, with
// the system's plain narrow-character calls: on Windows they take the ANSI code page,
// which is what our chart texts and file names are in. The platform parts live in
// file_io_posix.cpp and file_io_win.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

// Why a file could not be read.
enum class ReadStatus {
    Ok,
    Missing,    // no file or folder of that name
    Folder,     // a folder, not a file
    NotAFile,   // a device, pipe or socket: reading it could block forever
    TooLarge,   // larger than the caller's limit
    Failed,     // no permission, or the system failed to read it
};

// Whole-file read as bytes. Only plain files are opened, so a device or pipe named in
// a chart can never block the caller.
ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::uint64_t maxBytes = UINT64_MAX);
// The same; false for every failure.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// The reason in words, for messages: "does not exist", "is a folder", ...
std::string_view ReadStatusText(ReadStatus status);

// Writes the bytes exactly. A plain file (new or old) is written to a temporary file
// beside it that is flushed to the disk and then replaces it, so a failed write (a full
// disk) never destroys the previous file and leaves nothing behind. A symbolic link is
// followed and its target replaced; the old file's permissions stay. A file with more
// than one name (a hard link) is rewritten in place after the temporary file proved
// that the whole content fits. A device (a printer port, /dev/null) is written directly.
// False when anything failed; LastWriteProblem() then says why.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);
// Why this thread's last WriteFileReplacing failed, in words ("the disk is full");
// empty after one that succeeded.
std::string LastWriteProblem();
// A file or folder of that name exists.
bool PathExists(const std::string& path);

}  // namespace kvr
