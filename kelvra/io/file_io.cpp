/*
 * Platform-independent parts of file_io.h: a true-or-false wrapper over ReadFileBytes, a sentence
 * for each ReadStatus, and an existence test through stat.
 */
#include "file_io.h"

#include <sys/stat.h>

namespace kvr {

bool ReadWholeFile(const std::string& path, std::string& bytes) { return ReadFileBytes(path, bytes) == ReadStatus::Ok; }

std::string_view ReadStatusText(ReadStatus status) {
    switch (status) {
    case ReadStatus::Ok: return "can be read";
    case ReadStatus::Missing: return "does not exist";
    case ReadStatus::Folder: return "is a folder, not a file";
    case ReadStatus::NotAFile: return "is not a plain file (a device or a pipe)";
    case ReadStatus::TooLarge: return "is too large";
    // Failed, and any value outside the enum, falls through to the sentence after the switch.
    case ReadStatus::Failed: break;
    }
    return "cannot be read (no permission or a read error)";
}

bool PathExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    // stat follows symbolic links, so a link whose target is gone counts as absent.
    return stat(path.c_str(), &st) == 0;
}

}  // namespace kvr
