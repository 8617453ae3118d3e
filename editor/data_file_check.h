// The series dialog's check of a data file the user named.
#pragma once

#include <string>

namespace kvr {

// 0 when the file has content; -1 after telling the user it seems to be empty (also
// when it cannot be read).
int CheckDataFile(void* owner, const std::string& fileName);

}  // namespace kvr
