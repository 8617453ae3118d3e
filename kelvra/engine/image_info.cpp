#include "image_info.h"

#include <cstdint>
#include <cstdlib>

#include "file_io.h"

namespace kelvra {

namespace {

unsigned Byte(std::string_view b, size_t at) { return static_cast<unsigned char>(b[at]); }
unsigned Be16(std::string_view b, size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
unsigned Le16(std::string_view b, size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
uint32_t Be32(std::string_view b, size_t at) { return uint32_t(Be16(b, at)) << 16 | Be16(b, at + 2); }
int32_t Le32(std::string_view b, size_t at) {
    return int32_t(uint32_t(Le16(b, at)) | uint32_t(Le16(b, at + 2)) << 16);
}

int Side(int64_t v) { return v > 0 && v <= 1000000 ? int(v) : 0; }

// The first frame header's size; the segments before it are skipped by their lengths.
void JpegSize(std::string_view b, ImageInfo& info) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (Byte(b, at) != 0xFF) return;
        const unsigned marker = Byte(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // no length follows
            at += 2;
            continue;
        }
        const unsigned length = Be16(b, at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return;
            info.height = Side(Be16(b, at + 5));
            info.width = Side(Be16(b, at + 7));
            return;
        }
        if (length < 2) return;
        at += 2 + length;
    }
}

}  // namespace

ImageInfo SniffImage(std::string_view b) {
    ImageInfo info;
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) {
        info.mime = "image/png";
        if (b.substr(12, 4) == "IHDR") info.width = Side(Be32(b, 16)), info.height = Side(Be32(b, 20));
    } else if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8 && Byte(b, 2) == 0xFF) {
        info.mime = "image/jpeg";
        JpegSize(b, info);
    } else if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        info.mime = "image/gif";
        info.width = Side(Le16(b, 6)), info.height = Side(Le16(b, 8));
    } else if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        info.mime = "image/bmp";
        if (Le32(b, 14) == 12) {  // the old OS/2 header with 16-bit sides
            info.width = Side(Le16(b, 18)), info.height = Side(Le16(b, 20));
        } else {
            info.width = Side(Le32(b, 18)), info.height = Side(std::llabs(int64_t(Le32(b, 22))));
        }
    }
    return info;
}

bool ReadImageFile(const std::string& file, std::string& bytes, size_t limit) {
    return kvr::ReadFileBytes(file, bytes, limit) == kvr::ReadStatus::Ok;
}

}  // namespace kelvra
