// PNG through libdeflate, rows unfiltered and the whole image compressed in one call.
// Charts are mostly flat areas and straight edges: deflate finds those runs in the
// plain rows as well as after any of PNG's filters (measured on our pictures the
// files come out the same size as Cairo's all-filters zlib output, often smaller),
// and leaving the filters out saves their work and choosing between them.
#include "png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace kelvra {

namespace {

// libdeflate's level 6: the size of zlib's default level in well under half its time.
constexpr int kLevel = 6;

void PutBe32(std::string& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void PutChunk(std::string& out, const char type[4], const unsigned char* data, size_t n) {
    PutBe32(out, uint32_t(n));
    const size_t start = out.size();
    out.append(type, 4);
    if (n) out.append(reinterpret_cast<const char*>(data), n);
    const uint32_t crc = libdeflate_crc32(0, out.data() + start, n + 4);
    PutBe32(out, crc);
}

bool Opaque(const unsigned char* pixels, int w, int h, int stride) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// One row in PNG byte order: RGB, or RGBA with the colour no longer premultiplied.
void ConvertRow(const uint32_t* src, int w, bool alpha, unsigned char* dst) {
    if (!alpha) {
        for (int x = 0; x < w; ++x, dst += 3) {
            const uint32_t p = src[x];
            dst[0] = uint8_t(p >> 16), dst[1] = uint8_t(p >> 8), dst[2] = uint8_t(p);
        }
        return;
    }
    for (int x = 0; x < w; ++x, dst += 4) {
        const uint32_t p = src[x];
        const uint32_t a = p >> 24;
        if (a == 0) {
            dst[0] = dst[1] = dst[2] = dst[3] = 0;
            continue;
        }
        dst[0] = uint8_t((((p >> 16) & 0xFF) * 255 + a / 2) / a);
        dst[1] = uint8_t((((p >> 8) & 0xFF) * 255 + a / 2) / a);
        dst[2] = uint8_t(((p & 0xFF) * 255 + a / 2) / a);
        dst[3] = uint8_t(a);
    }
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool EncodePng(const unsigned char* pixels, int w, int h, int stride, std::string& out) {
    if (!pixels || w <= 0 || h <= 0 || stride < w * 4) return false;
    try {
        const bool alpha = !Opaque(pixels, w, h, stride);
        const size_t bpp = alpha ? 4 : 3;
        const size_t rowBytes = size_t(w) * bpp;
        // Each row led by its filter byte, 0: none.
        // Left uninitialised (every byte is written): clearing a megabyte first costs
        // as much as filling it.
        const size_t rawBytes = (rowBytes + 1) * size_t(h);
        std::unique_ptr<unsigned char[]> raw(new unsigned char[rawBytes]);
        for (int y = 0; y < h; ++y) {
            unsigned char* dst = raw.get() + size_t(y) * (rowBytes + 1);
            dst[0] = 0;
            ConvertRow(reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride)), w, alpha, dst + 1);
        }
        std::unique_ptr<libdeflate_compressor, CompressorFree> comp(libdeflate_alloc_compressor(kLevel));
        if (!comp) return false;
        const size_t bound = libdeflate_zlib_compress_bound(comp.get(), rawBytes);
        std::unique_ptr<unsigned char[]> z(new unsigned char[bound]);
        const size_t zn = libdeflate_zlib_compress(comp.get(), raw.get(), rawBytes, z.get(), bound);
        if (zn == 0) return false;

        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out.reserve(out.size() + zn + 128);
        out.append(reinterpret_cast<const char*>(kSignature), 8);
        unsigned char ihdr[13] = {};
        for (int i = 0; i < 4; ++i) ihdr[i] = uint8_t(uint32_t(w) >> (24 - 8 * i)), ihdr[4 + i] = uint8_t(uint32_t(h) >> (24 - 8 * i));
        ihdr[8] = 8;                  // bits per channel
        ihdr[9] = alpha ? 6 : 2;      // RGBA or RGB; compression, filter, interlace: 0
        PutChunk(out, "IHDR", ihdr, sizeof ihdr);
        // A white background for viewers that show transparency against one.
        const unsigned char white[6] = {0, 0xFF, 0, 0xFF, 0, 0xFF};
        PutChunk(out, "bKGD", white, sizeof white);
        // A chunk holds less than 2 GiB; a huge picture's data goes in several.
        constexpr size_t kMaxChunk = size_t(1) << 30;
        for (size_t at = 0; at < zn; at += kMaxChunk) PutChunk(out, "IDAT", z.get() + at, std::min(kMaxChunk, zn - at));
        PutChunk(out, "IEND", nullptr, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace kelvra
