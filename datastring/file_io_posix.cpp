#include <cstdio>

#include "file_io.h"

namespace kvr {

// rename() replaces the target in one step.
bool ReplaceFileWith(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

}  // namespace kvr
