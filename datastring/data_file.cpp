#include "data_file.h"

#include <string_view>

#include "file_io.h"

namespace kvr {

namespace {

// Parts of text split at delim: delimiters plus one.
int CountParts(std::string_view text, std::string_view delim) {
    int n = 1;
    for (std::size_t p = text.find(delim); p != std::string_view::npos; p = text.find(delim, p + delim.size())) ++n;
    return n;
}

}  // namespace

bool CountDataText(const std::string& text, char separator, int& lineCount, int& fieldCount) {
    if (text.empty()) return false;
    std::string_view all(text);
    std::string_view lineSep = "\r\n";
    int lines = CountParts(all, lineSep);
    if (lines == 1) {
        int lfLines = CountParts(all, "\n");
        if (lfLines > 1) {
            lineSep = "\n";
            lines = lfLines;
        }
    }
    std::string_view first = all.substr(0, all.find(lineSep));
    lineCount = lines;
    fieldCount = CountParts(first, std::string_view(&separator, 1));
    return true;
}

bool CountDataFile(const std::string& fileName, char separator, int& lineCount, int& fieldCount) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) return false;
    return CountDataText(bytes, separator, lineCount, fieldCount);
}

}  // namespace kvr
