// Pictures compared as the reference-image tests compare them: each pixel may differ a
// little in every channel (anti-aliasing, font hinting), and a small share of pixels more.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace picture {

namespace fs = std::filesystem;

constexpr int kChannelTolerance = 10;  // of 255, per colour channel
constexpr double kMaxDifferingShare = 0.003;  // of all pixels

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

inline Surface LoadPng(const fs::path& file) {
    Surface s(cairo_image_surface_create_from_png(file.string().c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return Surface(nullptr, cairo_surface_destroy);
    Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s.get()),
                                            cairo_image_surface_get_height(s.get())),
                 cairo_surface_destroy);
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb.get());
    return argb;
}

inline uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

inline bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > kChannelTolerance) return true;
    }
    return false;
}

// The reference faded, differing pixels in red; the count of those.
inline long WriteDiff(cairo_surface_t* expected, cairo_surface_t* actual, const fs::path& file) {
    int w = cairo_image_surface_get_width(expected), h = cairo_image_surface_get_height(expected);
    Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(diff.get());
    int stride = cairo_image_surface_get_stride(diff.get());
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t e = Pixel(expected, x, y), a = Pixel(actual, x, y);
            uint32_t grey = (((e >> 16 & 0xFF) + (e >> 8 & 0xFF) + (e & 0xFF)) / 3) / 4 + 190;
            bool bad = Differs(e, a);
            differing += bad;
            reinterpret_cast<uint32_t*>(data + y * stride)[x] =
                bad ? 0xFFE00000u : 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    cairo_surface_mark_dirty(diff.get());
    if (!file.empty()) cairo_surface_write_to_png(diff.get(), file.string().c_str());
    return differing;
}

// How many pixels of two PNG files of the same size differ beyond the tolerance; -1 when
// either cannot be read or the sizes differ. A difference picture goes to `diffFile`
// when one is named and pixels differ.
inline long DifferingPixels(const fs::path& expectedFile, const fs::path& actualFile, const fs::path& diffFile = {}) {
    Surface expected = LoadPng(expectedFile), actual = LoadPng(actualFile);
    if (!expected || !actual) return -1;
    if (cairo_image_surface_get_width(expected.get()) != cairo_image_surface_get_width(actual.get()) ||
        cairo_image_surface_get_height(expected.get()) != cairo_image_surface_get_height(actual.get()))
        return -1;
    long differing = WriteDiff(expected.get(), actual.get(), {});
    if (differing > 0 && !diffFile.empty()) WriteDiff(expected.get(), actual.get(), diffFile);
    return differing;
}

// Within the tolerance: at most kMaxDifferingShare of the pixels differ.
inline bool Alike(const fs::path& expectedFile, const fs::path& actualFile, const fs::path& diffFile = {},
                  long* differing = nullptr) {
    Surface e = LoadPng(expectedFile);
    long n = DifferingPixels(expectedFile, actualFile, diffFile);
    if (differing) *differing = n;
    if (n < 0 || !e) return false;
    return double(n) <= kMaxDifferingShare * cairo_image_surface_get_width(e.get()) *
                            cairo_image_surface_get_height(e.get());
}

}  // namespace picture
