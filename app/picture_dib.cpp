#include "picture_dib.h"

#include <cstddef>

namespace kvr {

namespace {

void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

uint8_t OverWhite(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

}  // namespace

std::vector<uint8_t> PackedDib(int width, int height, const uint32_t* pixels) {
    constexpr std::size_t kHeader = 40;
    // A chart is at most a few thousand pixels a side; this keeps the sizes below in range.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !pixels) return {};
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    const std::size_t stride = (w * 3 + 3) & ~std::size_t{3};
    std::vector<uint8_t> out(kHeader + stride * h, 0);
    Put32(out, 0, kHeader);
    Put32(out, 4, static_cast<uint32_t>(width));
    Put32(out, 8, static_cast<uint32_t>(height));  // positive: bottom row first
    out[12] = 1;                                    // planes
    out[14] = 24;                                   // bits per pixel; compression 0 = BI_RGB
    Put32(out, 20, static_cast<uint32_t>(stride * h));
    Put32(out, 24, 3780);  // 96 dpi in pixels per metre
    Put32(out, 28, 3780);
    for (std::size_t y = 0; y < h; ++y) {
        const uint32_t* src = pixels + (h - 1 - y) * w;
        uint8_t* dst = out.data() + kHeader + y * stride;
        for (std::size_t x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            dst[3 * x + 0] = OverWhite(p & 0xFF, a);
            dst[3 * x + 1] = OverWhite((p >> 8) & 0xFF, a);
            dst[3 * x + 2] = OverWhite((p >> 16) & 0xFF, a);
        }
    }
    return out;
}

}  // namespace kvr
