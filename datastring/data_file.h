// The counting of lines and fields of series data files. The library reads the values
// itself.
#pragma once

#include <string>

namespace kvr {

// Counts the lines of the file (split at CR LF, or at LF when that finds more than one
// line; a final line break counts an empty last line) and the fields of its first line.
// False, with the counts untouched, for an empty or unreadable file.
bool CountDataFile(const std::string& fileName, char separator, int& lineCount, int& fieldCount);

// The same counting for text already read.
bool CountDataText(const std::string& text, char separator, int& lineCount, int& fieldCount);

}  // namespace kvr
