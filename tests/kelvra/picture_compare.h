// Pictures held against each other, for the reference images and for the vector
// formats drawn by other programs (an SVG renderer, the system's metafile players).
//
// Pixels may differ a little each (anti-aliasing), and a small share of them may differ
// more: that is the reference-image tolerance. A player that draws without anti-aliasing
// (GDI playing a metafile) puts each edge on one side of a pixel or the other: its
// pixels are held against the colours around the same place instead (Edges::Aliased).
// Text is the exception where another
// program rasterises it: its own font rasteriser hints and smooths glyphs its own way,
// so the pixels of a glyph never agree. Outside the boxes of the texts the pictures
// are held to the tolerance; inside each box the text must be there with the same
// amount and colour of ink in the same place.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "scene.h"

namespace picture_compare {

constexpr int kChannelTolerance = 10;         // of 255, per colour channel
constexpr double kMaxDifferingShare = 0.003;  // of all pixels compared

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // top row first
    uint32_t At(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

inline int Channel(uint32_t c, int shift) { return int((c >> shift) & 0xFF); }

inline bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > kChannelTolerance) return true;
    return false;
}

// Where a text's glyphs are: a pixel box with a margin for the rasterisers' differences.
struct TextBox {
    std::string text;
    kelvra::Rect box;
    bool upright = false;  // turned by 90 degrees, reading up or down
    double length = 0;     // along the line, as the layout measured it
    bool bold = false;
    bool checkInk = true;  // false: its pixels are left out and nothing else is checked
};

// The boxes of every text of the scene, as the measurer that laid it out measures them.
inline std::vector<TextBox> TextBoxes(const kelvra::Scene& scene, kelvra::TextMeasurer& tm, double margin = 2) {
    std::vector<TextBox> boxes;
    for (const kelvra::TextItem& t : scene.texts) {
        const kelvra::TextSize s = tm.Measure(t.text, t.font);
        const bool upright = t.rotation == 90 || t.rotation == -90;
        const double along = upright ? t.box.h : t.box.w;
        // Where the text starts along its line, from the centre of its box.
        const double from = t.align == kelvra::HAlign::Left    ? -along / 2
                            : t.align == kelvra::HAlign::Right ? along / 2 - s.w
                                                               : -s.w / 2;
        kelvra::Rect r = upright ? kelvra::Rect{t.box.Cx() - s.h / 2, t.box.Cy() - from - s.w, s.h, s.w}
                                 : kelvra::Rect{t.box.Cx() + from, t.box.Cy() - s.h / 2, s.w, s.h};
        if (t.rotation == -90) r.y = t.box.Cy() + from;
        boxes.push_back({t.text, r.Inset(-margin), upright, s.w, t.font.bold});
    }
    return boxes;
}

enum class Edges { Smoothed, Aliased };

// Within `tolerance` of the range each colour channel spans in the 3 x 3 pixels of p
// around x, y: a colour an edge between them could have.
inline bool NearRange(uint32_t c, const Picture& p, int x, int y, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, p.width - 1), ny = std::clamp(y + dy, 0, p.height - 1);
                const int v = Channel(p.At(nx, ny), shift);
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
        const int v = Channel(c, shift);
        if (v < lo - tolerance || v > hi + tolerance) return false;
    }
    return true;
}

struct Comparison {
    long compared = 0, differing = 0;
    std::vector<bool> bad;  // per pixel, for the difference picture
    std::vector<std::string> textProblems;
    double Share() const { return compared ? double(differing) / double(compared) : 1; }
    bool Passed() const { return Share() <= kMaxDifferingShare && textProblems.empty(); }
};

namespace detail {

struct Ink {
    double sum[3] = {0, 0, 0};  // per colour channel, away from the background
    double x = 0, y = 0, total = 0;
};

// Ink of a box: how far each pixel is from the box's background colour (the most
// common colour of its edge in the expected picture).
inline Ink InkOf(const Picture& p, int x0, int y0, int x1, int y1, uint32_t back) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = p.At(x, y);
            double pixel = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const double d = std::abs(Channel(c, 16 - 8 * ch) - Channel(back, 16 - 8 * ch));
                ink.sum[ch] += d;
                pixel += d;
            }
            ink.x += pixel * (x + 0.5), ink.y += pixel * (y + 0.5), ink.total += pixel;
        }
    if (ink.total > 0) ink.x /= ink.total, ink.y /= ink.total;
    return ink;
}

inline uint32_t EdgeColour(const Picture& p, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, int> count;
    for (int x = x0; x < x1; ++x) ++count[p.At(x, y0) | 0xFF000000u], ++count[p.At(x, y1 - 1) | 0xFF000000u];
    for (int y = y0; y < y1; ++y) ++count[p.At(x0, y) | 0xFF000000u], ++count[p.At(x1 - 1, y) | 0xFF000000u];
    return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

}  // namespace detail

// The text of each box: the same ink, within a third, in each colour channel, centred
// where it should be: across the line within two pixels, along it within three pixels or
// an eighth of its length (glyph advances rounded to whole pixels or not add up).
inline void CompareText(const Picture& expected, const Picture& actual, const std::vector<TextBox>& boxes,
                        Comparison& out) {
    for (const TextBox& t : boxes) {
        if (!t.checkInk) continue;
        const kelvra::Rect& r = t.box;
        const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
        const int x1 = std::min(expected.width, int(std::ceil(r.Right()))),
                  y1 = std::min(expected.height, int(std::ceil(r.Bottom())));
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;
        const uint32_t back = detail::EdgeColour(expected, x0, y0, x1, y1);
        const detail::Ink e = detail::InkOf(expected, x0, y0, x1, y1, back);
        const detail::Ink a = detail::InkOf(actual, x0, y0, x1, y1, back);
        if (e.total < 255 * 4) continue;  // hardly anything drawn (a blank, a clipped text)
        double apart = 0;
        for (int ch = 0; ch < 3; ++ch) apart += std::fabs(e.sum[ch] - a.sum[ch]);
        const double along = std::fabs(t.upright ? e.y - a.y : e.x - a.x);
        const double across = std::fabs(t.upright ? e.x - a.x : e.y - a.y);
        if (apart > e.total / 3 || across > 2 || along > std::max(3.0, t.length / 8)) {
            char line[200];
            std::snprintf(line, sizeof line, " (ink %.0f against %.0f, %.0f apart; centre %.1f px along, %.1f px across)",
                          a.total, e.total, apart, along, across);
            out.textProblems.push_back("text '" + t.text + "'" + line);
        }
    }
}

// The edges of the images that are stretched over their boxes: Cairo and GDI+ let such
// an image fade out over its last pixels (they sample beyond its edges), other
// renderers do not.
inline std::vector<kelvra::Rect> StretchedImageEdges(const kelvra::Scene& scene) {
    std::vector<kelvra::Rect> edges;
    for (const kelvra::ImageItem& i : scene.images)
        if (!i.tiled)
            for (kelvra::Rect r : {kelvra::Rect{i.box.x, i.box.y, i.box.w, 0}, kelvra::Rect{i.box.x, i.box.Bottom(), i.box.w, 0},
                                   kelvra::Rect{i.box.x, i.box.y, 0, i.box.h}, kelvra::Rect{i.box.Right(), i.box.y, 0, i.box.h}})
                edges.push_back(r.Inset(-4));
    return edges;
}

struct Options {
    std::vector<TextBox> texts;          // compared by their ink
    std::vector<kelvra::Rect> ignored;   // not compared
    Edges edges = Edges::Smoothed;       // how the actual picture draws its edges
    std::vector<kelvra::Rect> aliased;   // where it draws them aliased all the same
};

// Pixels outside the text boxes at the reference tolerance, texts inside them as above.
// With aliased edges an expected pixel must be a colour the actual picture's edges
// around it could make, and an actual pixel may not be more than half the range away
// from the colours of the expected one around it.
inline Comparison Compare(const Picture& expected, const Picture& actual, const Options& options = {}) {
    const std::vector<TextBox>& texts = options.texts;
    Comparison out;
    if (expected.width != actual.width || expected.height != actual.height || expected.Empty()) {
        out.textProblems.push_back("the sizes differ: " + std::to_string(actual.width) + " x " +
                                   std::to_string(actual.height) + " against " + std::to_string(expected.width) +
                                   " x " + std::to_string(expected.height));
        return out;
    }
    // 0: compared as smoothed, 1: as aliased, 2: not compared here
    std::vector<uint8_t> how(expected.argb.size(), options.edges == Edges::Aliased ? 1 : 0);
    auto mark = [&](const kelvra::Rect& r, uint8_t value) {
        for (int y = std::max(0, int(std::floor(r.y))); y < std::min(expected.height, int(std::ceil(r.Bottom()))); ++y)
            for (int x = std::max(0, int(std::floor(r.x))); x < std::min(expected.width, int(std::ceil(r.Right()))); ++x)
                how[size_t(y) * size_t(expected.width) + size_t(x)] = value;
    };
    for (const kelvra::Rect& r : options.aliased) mark(r, 1);
    for (const kelvra::Rect& r : options.ignored) mark(r, 2);
    for (const TextBox& t : texts) mark(t.box, 2);
    out.bad.assign(expected.argb.size(), false);
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const size_t i = size_t(y) * size_t(expected.width) + size_t(x);
            if (how[i] == 2) continue;
            ++out.compared;
            const bool bad = how[i] == 0
                                 ? Differs(expected.argb[i], actual.argb[i])
                                 : !NearRange(expected.argb[i], actual, x, y, kChannelTolerance) ||
                                       !NearRange(actual.argb[i], expected, x, y, 128);
            if (bad) out.bad[i] = true, ++out.differing;
        }
    CompareText(expected, actual, texts, out);
    return out;
}

// The expected picture faded, differing pixels in red.
inline Picture DiffPicture(const Picture& expected, const Comparison& c) {
    Picture d = expected;
    for (size_t i = 0; i < d.argb.size(); ++i) {
        const uint32_t e = expected.argb[i];
        const uint32_t grey = uint32_t((Channel(e, 16) + Channel(e, 8) + Channel(e, 0)) / 3 / 4 + 190);
        d.argb[i] = i < c.bad.size() && c.bad[i] ? 0xFFE00000u : 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
    return d;
}

}  // namespace picture_compare
