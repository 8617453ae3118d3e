// Whole-file reads and writes of chart files and data files, with the plain C library:
// on Windows its narrow functions take the ANSI code page, which is what our chart
// texts and file names are in.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Whole-file read as bytes; false when the file cannot be opened or read. Only plain
// files are read: a device or pipe named in a chart could block forever.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes the bytes exactly, through a temporary file beside the target that replaces it
// only once complete, so a failed write never destroys the previous file.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);
// A file or folder of that name exists.
bool PathExists(const std::string& path);

// Replaces `to` by `from` in one step (the system's own rename).
bool ReplaceFileWith(const std::string& from, const std::string& to);

}  // namespace kvr
