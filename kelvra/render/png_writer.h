// PNG encoding of a drawn picture (Cairo's premultiplied ARGB32 pixels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvra {

// Appends the PNG file of a w x h picture to out. Pixels are native-endian 32-bit
// words 0xAARRGGBB with premultiplied colour, `stride` bytes per row, as Cairo's
// image surfaces keep them. A picture without transparency is written as RGB, any
// other as RGBA with the colour divided back out, so a reader gets what Cairo's own
// PNG writer would give. False when memory runs out or the size is not sensible.
// scratch, when given and large enough (PngScratchBytes), holds the rows on their way
// to the compressor instead of memory of its own.
bool EncodePng(const unsigned char* pixels, int w, int h, int stride, std::string& out,
               unsigned char* scratch = nullptr, size_t scratchBytes = 0);

// The scratch EncodePng uses for a w x h picture at most.
size_t PngScratchBytes(int w, int h);

}  // namespace kelvra
