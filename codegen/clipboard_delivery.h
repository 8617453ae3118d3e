// Delivery of generated source to the clipboard, with the messages the user sees.
#pragma once

#include <cstddef>
#include <string_view>

namespace kvr {

// The most characters delivered; a longer text is cut after a warning.
constexpr std::size_t kMaxSourceLength = 99999;

constexpr std::string_view kSourceTooLong = "String is bigger than 100.000 bytes, hence not complete!";
constexpr std::string_view kSourceNoMemory = "Error while allocating memory! Source was not copied.";
constexpr std::string_view kSourceCopied = "Source was succesfully copied to clipboard!";
constexpr std::string_view kSourceCaption = "KVR Designer";

// Puts the text on the clipboard in use as plain text and tells the user how it went;
// 0 on success, -1 on any failure.
int CopySourceToClipboard(std::string_view text);

}  // namespace kvr
