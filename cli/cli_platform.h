// The little the kvr tool needs from the operating system (platform_posix.cpp,
// platform_win.cpp).
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kvr::cli {

// Standard output passes bytes unchanged (no CR put before each LF on Windows).
void SetBinaryStdout();

// The folder of this program, as the designer takes its own folder.
std::string ProgramFolder();

// The image types the library writes on this system: file extensions in lower case,
// without the dot, the first one the default.
std::span<const char* const> ImageTypes();

// The name of a new empty file in the temporary folder, ending in "." + ext; empty
// when none can be made. The caller removes it.
std::string NewTempFile(const std::string& ext);

// Before a render: the memory the chart and its drawing take from the heap comes in
// huge pages where the system grants them on request. Taking memory page by page on
// first touch costs more than drawing a typical chart; nothing changes where the system
// says no.
void HeapInHugePages();

}  // namespace kvr::cli
