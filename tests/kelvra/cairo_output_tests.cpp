// The Cairo backend's own PNG writer and font cache, against what Cairo itself does:
// the same pixels back from a PNG, the same glyphs from a cached font.
#include <cairo-svg.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "font_finder.h"
#include "kelvra_fixture.h"
#include "png_writer.h"

namespace kelvra {
namespace {

// Cairo's write callback: each chunk is appended to the std::string passed as closure. It always
// reports success, so a write fails only for Cairo's own reasons.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int n) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), n);
    return CAIRO_STATUS_SUCCESS;
}

// A read cursor over a byte string, so Cairo can read a PNG held in memory.
struct Reader {
    const std::string* bytes;
    size_t at = 0;
};
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int n) {
    auto* r = static_cast<Reader*>(closure);
    // A read past the end fails as a whole instead of returning fewer bytes. Cairo then reports an
    // error surface, and Decode gives 0 x 0 and no pixels.
    if (r->at + n > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, n);
    r->at += n;
    return CAIRO_STATUS_SUCCESS;
}

// The pixels of a PNG as Cairo reads them, row by row without the stride's padding.
std::vector<uint32_t> Decode(const std::string& png, int& w, int& h) {
    // Cairo returns a surface even on failure, with an error status, so it is destroyed on both
    // paths. w and h stay 0 when the PNG cannot be read.
    Reader r{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBytes, &r);
    std::vector<uint32_t> px;
    w = h = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // Each row starts at data + y * stride and only w pixels are taken from it, so padding
        // bytes past w * 4 never enter the result.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(s);
    return px;
}

// pixels are laid out row by row and repeat. colourType is what byte 25 of the PNG must hold.
struct PngCase {
    const char* name;
    int w, h;
    std::vector<uint32_t> pixels;  // premultiplied ARGB, repeated over the picture
    int colourType;                // 2: RGB, 6: RGBA
};

TEST(PngWriter, ReadsBackAsCairosOwnPngWouldFromTheSamePixels) {
    const PngCase cases[] = {
        {"opaque", 7, 3, {0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFF7F80FE}, 2},
        {"one pixel", 1, 1, {0xFFABCDEF}, 2},
        {"fully transparent", 5, 2, {0x00000000}, 6},
        {"half covered", 9, 4, {0x80402010, 0xFF112233, 0x01010000, 0x00000000, 0x7F7F7F7F}, 6},
        {"one pixel not opaque", 33, 17, {0xFF336699, 0xFF336699, 0xFF336699, 0xFE336699}, 6},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases' pixels cycle through k % size, so "opaque", with 7 pixels per row and 4
        // values, shifts the pattern from row to row.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
        const int stride = cairo_image_surface_get_stride(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        size_t k = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                reinterpret_cast<uint32_t*>(data + y * stride)[x] = c.pixels[k++ % c.pixels.size()];
        // The pixels were written straight into Cairo's buffer, so Cairo must be told of the
        // change before it writes its own PNG.
        cairo_surface_mark_dirty(s);

        std::string ours = "kept";
        // EncodePng appends to what the string already holds. The "kept" prefix proves that, and
        // it is erased before decoding.
        ASSERT_TRUE(EncodePng(data, c.w, c.h, stride, ours));
        ASSERT_EQ(ours.substr(0, 4), "kept");  // appended, not replaced
        ours.erase(0, 4);
        std::string cairos;
        ASSERT_EQ(cairo_surface_write_to_png_stream(s, Append, &cairos), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);

        // Byte 25 is the colour type in IHDR: 8 signature bytes, then 4 for length, 4 for type, 4
        // each for width and height, and 1 for bit depth. A fully opaque picture must be written
        // as RGB (2). A single alpha of 0xFE in a pixel makes it RGBA (6).
        EXPECT_EQ(int(uint8_t(ours[25])), c.colourType);
        int w1, h1, w2, h2;
        // Decoded pixels are compared instead of file bytes, so the two writers may encode
        // differently as long as Cairo reads back the same picture.
        const std::vector<uint32_t> got = Decode(ours, w1, h1), want = Decode(cairos, w2, h2);
        EXPECT_EQ(w1, c.w);
        EXPECT_EQ(h1, c.h);
        EXPECT_EQ(got, want);
    }
}

TEST(PngWriter, RefusesWhatIsNoPictureAndLeavesTheOutputAlone) {
    const uint32_t px[4] = {};
    const auto* p = reinterpret_cast<const unsigned char*>(px);
    std::string out = "before";
    EXPECT_FALSE(EncodePng(nullptr, 2, 2, 8, out));
    EXPECT_FALSE(EncodePng(p, 0, 2, 8, out));
    EXPECT_FALSE(EncodePng(p, 2, -1, 8, out));
    // A 2 x 2 ARGB picture needs a stride of at least 8 bytes. After each refusal the output must
    // still read "before".
    EXPECT_FALSE(EncodePng(p, 2, 2, 7, out));  // rows narrower than the width
    EXPECT_EQ(out, "before");
}

// Draws text with the font chosen by `select` and returns the pixels (PNG-like
// surface) or the SVG text, so two ways of choosing a font can be compared.
template <typename Select>
std::string DrawText(bool svg, double scale, Select select) {
    // The SVG surface is 160 x 60 points and the image 320 x 120 pixels, so scale 2 fills the
    // image.
    std::string bytes;
    cairo_surface_t* s = svg ? cairo_svg_surface_create_for_stream(Append, &bytes, 160, 60)
                             : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 120);
    cairo_t* cr = cairo_create(s);
    // The scale is applied before the font is chosen, so a selection that ignores the current
    // matrix would give different glyphs at scale 2.
    cairo_scale(cr, scale, scale);
    select(cr);
    cairo_move_to(cr, 4, 30);
    cairo_show_text(cr, "Quarterly 1234 %gjy");
    // Rotating by -pi/2 draws "Units" upward, which also checks glyphs under rotation.
    cairo_rotate(cr, -1.5707963267948966);
    cairo_move_to(cr, -58, 150);
    cairo_show_text(cr, "Units");
    cairo_destroy(cr);
    // Only a finished SVG surface has written all of its output to the stream.
    if (svg) {
        cairo_surface_finish(s);
        // Cairo numbers surfaces across the whole process.
        bytes = std::regex_replace(bytes, std::regex("surface[0-9]+"), "surface");
    } else {
        // The whole buffer, stride times 120 rows with its padding, is copied after the flush, so
        // the two drawings are compared byte for byte.
        cairo_surface_flush(s);
        bytes.assign(reinterpret_cast<const char*>(cairo_image_surface_get_data(s)),
                     size_t(cairo_image_surface_get_stride(s)) * 120);
    }
    cairo_surface_destroy(s);
    return bytes;
}

TEST(FontFinder, DrawsTheSameGlyphsAsCairosOwnFontSelection) {
    struct Case {
        const char* family;
        bool bold;
        double size;
    };
    const Case cases[] = {{"sans-serif", false, 11}, {"DejaVu Sans", true, 13.5}, {"Tahoma", false, 8},
                          {"Courier New", true, 20}, {"No Such Family 7", false, 11}};
    KelvraTempDir dir;
    // Both runs use the same cache file in dir, so the second finder starts from what the first
    // one wrote.
    for (int run = 0; run < 2; ++run) {  // the first run asks fontconfig, the second reads the cache
        FontFinder finder(dir.Path("fonts.txt"));
        for (const Case& c : cases)
            for (bool svg : {false, true})
                for (double scale : {1.0, 2.0}) {
                    SCOPED_TRACE(std::string(c.family) + (svg ? " svg" : " png") + " x" + std::to_string(scale) +
                                 " run " + std::to_string(run));
                    const std::string cached = DrawText(svg, scale, [&](cairo_t* cr) {
                        cairo_font_options_t* o = cairo_font_options_create();
                        cairo_surface_get_font_options(cairo_get_target(cr), o);
                        // The face is asked for at c.size * scale, the size on the device,
                        // together with the target's font options. The font size is then set to
                        // c.size in user space, which the scale turns back into that device size.
                        cairo_set_font_face(cr, finder.Face(c.family, c.bold, c.size * scale, o));
                        cairo_font_options_destroy(o);
                        cairo_set_font_size(cr, c.size);
                    });
                    const std::string own = DrawText(svg, scale, [&](cairo_t* cr) {
                        cairo_select_font_face(cr, c.family, CAIRO_FONT_SLANT_NORMAL,
                                               c.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                        cairo_set_font_size(cr, c.size);
                    });
                    // EXPECT_TRUE keeps a failure from printing both whole buffers, which could be
                    // large.
                    EXPECT_TRUE(cached == own);
                }
        if (run == 1) {
            // On the second run every family, including the one that does not exist, is answered
            // from the cache with no fontconfig lookup.
            EXPECT_EQ(finder.FontconfigLookups(), 0);
        }
    }
}

TEST(FontFinder, SelectFontFaceMatchesCairoUnderTheCurrentScale) {
    for (double scale : {1.0, 1.5, 3.0}) {
        SCOPED_TRACE(scale);
        const std::string ours =
            DrawText(false, scale, [](cairo_t* cr) { SelectFontFace(cr, "DejaVu Sans", false, 10); });
        const std::string own = DrawText(false, scale, [](cairo_t* cr) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 10);
        });
        EXPECT_TRUE(ours == own);
    }
}

// The advance of a fixed text at size 12 is measured on a throwaway 1 x 1 surface, so two faces
// can be compared by width.
double Advance(cairo_font_face_t* face) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t te;
    cairo_text_extents(cr, "Margin 42", &te);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return te.x_advance;
}

// Default font options are made fresh for each request and destroyed after it.
cairo_font_face_t* Sans(FontFinder& finder) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_face_t* f = finder.Face("DejaVu Sans", false, 12, o);
    cairo_font_options_destroy(o);
    return f;
}

TEST(FontFinder, AsksFontconfigOnceAndKeepsTheAnswerForLaterRuns) {
    KelvraTempDir dir;
    // None of these folders exist yet.
    const std::string file = dir.Path("cache/kelvra/fonts.txt");  // folders made as needed
    double width = 0;
    {
        FontFinder first(file);
        width = Advance(Sans(first));
        EXPECT_GT(width, 0);
        // The same face is returned on repeated requests, and the count shows a single fontconfig
        // lookup for all of them.
        EXPECT_EQ(Sans(first), Sans(first));
        EXPECT_EQ(first.FontconfigLookups(), 1);
    }
    // Once the first finder is gone the file must exist. The later finder must give the same width
    // without asking fontconfig.
    ASSERT_TRUE(std::filesystem::exists(file));
    FontFinder later(file);
    EXPECT_EQ(Advance(Sans(later)), width);
    EXPECT_EQ(later.FontconfigLookups(), 0);
}

TEST(FontFinder, FallsBackToFontconfigWhenTheCacheCannotBeTrusted) {
    KelvraTempDir dir;
    const std::string file = dir.Path("fonts.txt");
    double width = 0;
    std::string good;
    {
        FontFinder finder(file);
        width = Advance(Sans(finder));
        good = dir.Read("fonts.txt");
    }
    // header is the first two lines, up to and including the second '\n'. entry is the rest, and
    // key is the entry up to its last tab. The bad cases are built from these pieces.
    const std::string header = good.substr(0, good.find('\n', good.find('\n') + 1) + 1);
    const std::string entry = good.substr(header.size());
    const std::string key = entry.substr(0, entry.rfind('\t'));
    struct Case {
        const char* name;
        std::string text;
    };
    // The binary text is built with an explicit length of 14, so its leading '\0' is kept rather
    // than ending the string.
    const Case cases[] = {
        {"empty", ""},
        {"other format", "something else\n" + good},
        {"fonts changed since", "kelvra-fonts 1\nstamp older\n" + entry},
        {"font file gone", header + key + "\tDejaVu Sans:file=" + dir.Path("gone.ttf") + ":index=0\n"},
        {"no font file named", header + key + "\tDejaVu Sans:index=0\n"},
        {"unreadable entry", header + key + "\t:::\\\n" + "no tabs here\n\t\t\t\t\n"},
        {"binary", std::string("\0\xff\x89PNG\t\t\t\t\n", 14)},
    };
    // For each untrusted cache the finder asks fontconfig exactly once and gets the same width. It
    // then writes the file anew, equal to the one written by the first run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("fonts.txt", c.text);
        FontFinder finder(file);
        EXPECT_EQ(Advance(Sans(finder)), width);
        EXPECT_EQ(finder.FontconfigLookups(), 1);
        EXPECT_EQ(dir.Read("fonts.txt"), good);  // written anew, whole
    }
}

TEST(FontFinder, WorksWithoutAWritableCacheAndWithNamesTheFileCannotHold) {
    KelvraTempDir dir;
    // A plain file stands where a folder would be needed, so the cache path below cannot be
    // created.
    const std::string blocker = dir.Write("plain-file", "x");
    FontFinder finder(blocker + "/fonts.txt");  // a folder that cannot be made
    cairo_font_options_t* o = cairo_font_options_create();
    for (const char* family : {"DejaVu Sans", "Deja\tVu", "Line\nbreak", ""}) {
        SCOPED_TRACE(family);
        cairo_font_face_t* face = finder.Face(family, true, 9, o);
        ASSERT_NE(face, nullptr);
        EXPECT_GT(Advance(face), 0);
    }
    cairo_font_options_destroy(o);
    // Faces are still found for a family with a tab, one with a line break and an empty name. No
    // cache file was written anywhere under the plain file.
    EXPECT_FALSE(std::filesystem::exists(blocker + "/fonts.txt"));
}

}  // namespace
}  // namespace kelvra
