// What an image file is, from its first bytes: for writers that embed images and
// for measuring images without a graphics library.
#pragma once

#include <string>
#include <string_view>

namespace kelvra {

struct ImageInfo {
    const char* mime = nullptr;  // null: not an image we know
    int width = 0, height = 0;
};

// PNG, JPEG, GIF and BMP; the size is 0 x 0 where the header does not give it.
ImageInfo SniffImage(std::string_view bytes);

// The whole file, at most `limit` bytes; false when it cannot be read or is larger.
bool ReadImageFile(const std::string& file, std::string& bytes, size_t limit = size_t(64) << 20);

}  // namespace kelvra
