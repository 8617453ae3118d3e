#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Main window caption for a chart file name, e.g. "KVRDesigner  [untitled]".
// Trailing blanks of the name are dropped; the two blanks before the bracket
// are part of the program's caption.
std::string MainWindowCaption(std::string_view fileName);

}  // namespace kvr
