// PNG files as pictures for picture_compare, read and written through Cairo (Linux).
#pragma once

#include <cairo.h>

#include <string>

#include "picture_compare.h"

namespace picture_compare {

// Any PNG (palette, grey, RGB) as ARGB pixels; empty when it cannot be read.
inline Picture ReadPng(const std::string& file) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                          cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(argb);
        p.width = cairo_image_surface_get_width(argb), p.height = cairo_image_surface_get_height(argb);
        const int stride = cairo_image_surface_get_stride(argb);
        const unsigned char* data = cairo_image_surface_get_data(argb);
        for (int y = 0; y < p.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
            p.argb.insert(p.argb.end(), row, row + p.width);
        }
        cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(s);
    return p;
}

inline void WritePng(const Picture& p, const std::string& file) {
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(p.argb.data())), CAIRO_FORMAT_ARGB32, p.width, p.height,
        p.width * 4);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
}

// Two PNG files of the same size within the tolerance; a difference picture goes to
// `diffFile` when one is named and they are not. `differing` gets the count of
// differing pixels, -1 when either cannot be read or the sizes differ.
inline bool AlikeFiles(const std::string& expectedFile, const std::string& actualFile,
                       const std::string& diffFile = {}, long* differing = nullptr) {
    const Picture expected = ReadPng(expectedFile), actual = ReadPng(actualFile);
    if (differing) *differing = -1;
    if (expected.Empty() || actual.Empty() || expected.width != actual.width || expected.height != actual.height)
        return false;
    const Comparison c = Compare(expected, actual);
    if (differing) *differing = long(c.differing);
    const bool alike = c.Share() <= kMaxDifferingShare;
    if (!alike && !diffFile.empty()) WritePng(DiffPicture(expected, c), diffFile);
    return alike;
}

}  // namespace picture_compare
