// The chart as a device-independent bitmap for the clipboard (CF_DIB): a
// BITMAPINFOHEADER followed by 24-bit rows, bottom row first, each padded to four bytes.
// Office programs and image editors read this form; transparency is laid onto white,
// as the chart would look on a page.
#pragma once

#include <cstdint>
#include <vector>

namespace kvr {

// pixels: width x height values 0xAARRGGBB, top row first. Empty for a size that is
// not positive or that would not fit in memory.
std::vector<uint8_t> PackedDib(int width, int height, const uint32_t* pixels);

}  // namespace kvr
