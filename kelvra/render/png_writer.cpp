// PNG through libdeflate, rows unfiltered and the whole image compressed in one call.
// Charts are mostly flat areas and straight edges: deflate finds those runs in the
// plain rows about as well as after any of PNG's filters, and leaving the filters out
// saves their work and choosing between them.
#include "png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace kelvra {

namespace {

// libdeflate's level 1: on our charts the files come out about the size of Cairo's own
// (zlib level 6, all filters tried), in a fraction of the time; higher levels save
// about a tenth of the size for twice the time.
constexpr int kLevel = 1;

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

// One row in PNG byte order: RGB, or RGBA with the colour no longer premultiplied.
// False when RGB was asked for and the row has a pixel that is not opaque.
bool ConvertRow(const uint32_t* src, int w, bool alpha, unsigned char* dst) {
    if (!alpha) {
        uint32_t all = 0xFF000000;
        for (int x = 0; x < w; ++x, dst += 3) {
            const uint32_t p = src[x];
            all &= p;
            dst[0] = uint8_t(p >> 16), dst[1] = uint8_t(p >> 8), dst[2] = uint8_t(p);
        }
        return all == 0xFF000000;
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
    return true;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

size_t PngScratchBytes(int w, int h) { return w > 0 && h > 0 ? (size_t(w) * 4 + 1) * size_t(h) : 0; }

bool EncodePng(const unsigned char* pixels, int w, int h, int stride, std::string& out, unsigned char* scratch,
               size_t scratchBytes) {
    if (!pixels || w <= 0 || h <= 0 || stride < w * 4) return false;
    if (scratchBytes < PngScratchBytes(w, h)) scratch = nullptr;
    try {
        // Rows led by their filter byte, 0: none; left uninitialised, as every byte is
        // written. Most charts are opaque: they go out as RGB, and the first pixel that
        // is not starts the picture over as RGBA.
        bool alpha = false;
        size_t rowBytes = size_t(w) * 3;
        size_t rawBytes = (rowBytes + 1) * size_t(h);
        std::unique_ptr<unsigned char[]> own;
        unsigned char* raw = scratch;
        if (!raw) own.reset(raw = new unsigned char[rawBytes]);
        for (int y = 0; y < h; ++y) {
            const uint32_t* src = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
            unsigned char* dst = raw + size_t(y) * (rowBytes + 1);
            dst[0] = 0;
            if (!alpha && !ConvertRow(src, w, false, dst + 1)) {
                alpha = true, y = -1;
                rowBytes = size_t(w) * 4;
                rawBytes = (rowBytes + 1) * size_t(h);
                if (!scratch) {
                    own.reset();
                    own.reset(raw = new unsigned char[rawBytes]);
                }
                continue;
            }
            if (alpha) ConvertRow(src, w, true, dst + 1);
        }
        std::unique_ptr<libdeflate_compressor, CompressorFree> comp(libdeflate_alloc_compressor(kLevel));
        if (!comp) return false;
        const size_t bound = libdeflate_zlib_compress_bound(comp.get(), rawBytes);
        std::unique_ptr<unsigned char[]> z(new unsigned char[bound]);
        const size_t zn = libdeflate_zlib_compress(comp.get(), raw, rawBytes, z.get(), bound);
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
