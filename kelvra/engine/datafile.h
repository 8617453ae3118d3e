// Series values from text data files (CSV).
#pragma once

#include <string>
#include <vector>

namespace kelvra {

struct DataFileRequest {
    std::string file;
    std::string lines;      // "first,last"; last -1/0/empty = last line
    std::string fields;     // "2,3" or ranges "2-5"; empty = all fields
    std::string separator;  // first character; empty = ","
};

// Fills values line by line, each line appending its fields in the order
// listed; a non-number in a line with numbers becomes NaN (missing), a line
// without any number is skipped. Returns the number of values or a negative
// KVR_ERR_* code (file unreadable, bad field list, file too large).
int ReadDataFile(const DataFileRequest& req, std::vector<double>& values);

}  // namespace kelvra
