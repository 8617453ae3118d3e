// The designer's own handling of series data files: the empty-file check and the
// counting of lines and fields. The library reads the values itself.
#pragma once

#include <string>

namespace kvr {

// 0 when the file has content; -1 after telling the user it seems to be empty (also
// when it cannot be read).
int CheckDataFile(void* owner, const std::string& fileName);

// Counts the lines of the file (split at CR LF, or at LF when that finds more than one
// line; a final line break counts an empty last line) and the fields of its first line.
// False, with the counts untouched, for an empty or unreadable file.
bool CountDataFile(const std::string& fileName, char separator, int& lineCount, int& fieldCount);

// The same counting for text already read.
bool CountDataText(const std::string& text, char separator, int& lineCount, int& fieldCount);

}  // namespace kvr
