// Why the library could not write a file, in words for a person.
#pragma once

#include <cstdint>
#include <string>

namespace kelvra::tools {

// What can be seen from outside ("a folder has that name", "no such folder", "the
// disk is full"), else the library's words for its result code.
std::string WriteFailureReason(const std::string& path, int32_t code);

}  // namespace kelvra::tools
