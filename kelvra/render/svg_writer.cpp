/*
 * Turns a scene into one SVG document held in a string. SvgDocument writes the XML prologue and an
 * svg root whose width and height are the scene size times scale, while the viewBox stays the
 * unscaled scene size. It then writes a background rect and replays the scene through an
 * SvgCanvas, which appends each element straight onto the same string. Gradients, hatches, tiled
 * images and clips go out as defs just before the element that refers to them, named from one
 * counter per canvas. All numbers pass through Num, so the digits do not depend on the C library's
 * locale or formatting.
 */
#include "svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "canvas_util.h"
#include "file_io.h"
#include "font_metrics.h"
#include "image_info.h"
#include "kelvra.h"
#include "text_util.h"

namespace kelvra {

namespace {

// Numbers with at most three decimals, made without the C library's formatting so
// that every platform writes the same digits.
void Num(std::string& out, double v) {
    // Rounds to thousandths before looking at the sign, so -0.0004 becomes 0 and prints as "0"
    // with no minus; -2.5004 gives t = -2500, then "-", "2", fraction 500 trimmed to "5": "-2.5".
    long long t = std::llround(v * 1000);
    if (t < 0) out += '-', t = -t;
    out += std::to_string(t / 1000);
    if (int frac = int(t % 1000)) {
        char digits[4] = {char('0' + frac / 100), char('0' + frac / 10 % 10), char('0' + frac % 10), 0};
        // Trailing zeros are cut, but never the first digit: a fraction of 50 gives "05", of 500
        // gives "5".
        for (int i = 2; i > 0 && digits[i] == '0'; --i) digits[i] = 0;
        out += '.';
        out += digits;
    }
}

void Color(std::string& out, Argb c) {
    static const char hex[] = "0123456789abcdef";
    out += '#';
    // Six hex digits from the low 24 bits; the alpha byte is dropped here and left to ColorAttr,
    // e.g. 0x80FF8000 gives "#ff8000".
    for (int shift = 20; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
}

// ` name="#rrggbb"` and, for a colour that is not opaque, its opacity.
void ColorAttr(std::string& out, const char* name, const char* opacityName, Argb c) {
    out += ' ', out += name, out += "=\"";
    Color(out, c);
    out += '"';
    if (Alpha(c) < 255) {
        out += ' ', out += opacityName, out += "=\"";
        // Alpha 128 gives 0.50196, written as "0.502".
        Num(out, Alpha(c) / 255.0);
        out += '"';
    }
}

// Text as XML character data or attribute value. Characters XML cannot hold (the
// controls below the blank) are left out.
void Escaped(std::string& out, std::string_view s) {
    for (char ch : s) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // The unsigned cast lets every byte of a UTF-8 sequence through; tab is kept, while
            // newline, carriage return and the other controls are dropped.
            if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
        }
    }
}

// Walks the ops with a cursor into pts: Move and Line use one point, Cubic three, Close none.
// Commands sit directly against their numbers, e.g. "M1 2L3 4Z".
void PathData(std::string& out, const Path& p) {
    size_t k = 0;
    for (PathOp op : p.ops) {
        switch (op) {
        case PathOp::Move:
        case PathOp::Line:
            out += op == PathOp::Move ? 'M' : 'L';
            Num(out, p.pts[k].x), out += ' ', Num(out, p.pts[k].y);
            ++k;
            break;
        case PathOp::Cubic:
            out += 'C';
            for (int i = 0; i < 3; ++i, ++k) {
                if (i) out += ' ';
                Num(out, p.pts[k].x), out += ' ', Num(out, p.pts[k].y);
            }
            break;
        case PathOp::Close: out += 'Z'; break;
        }
    }
}

void Base64(std::string& out, std::string_view bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += digits[v >> 18], out += digits[(v >> 12) & 63], out += digits[(v >> 6) & 63], out += digits[v & 63];
    }
    // One leftover byte gives two digits and "==", two leftover bytes give three digits and "=".
    if (const size_t rest = bytes.size() - i) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += digits[v >> 18], out += digits[(v >> 12) & 63];
        out += rest == 2 ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
}

// The family as CSS wants it, with the generic family its name falls back to.
std::string FontFamilyValue(const std::string& family) {
    std::string value;
    if (!family.empty()) {
        value += '\'';
        for (char c : family) {
            if (c == '\'' || c == '\\') value += '\\';
            value += c;
        }
        value += "', ";
    }
    return value + GenericFamilyName(GenericFamilyOf(family));
}

// Blanks at the ends or side by side would be collapsed.
bool NeedsPreservedSpace(std::string_view s) {
    return !s.empty() && (s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string_view::npos ||
                          s.find('\t') != std::string_view::npos);
}

// Appends elements to the caller's string, which must outlive the canvas. ids_ numbers every def
// it writes, and hatches_ lets equal hatch fills share one pattern.
class SvgCanvas : public Canvas {
public:
    explicit SvgCanvas(std::string& out) : out_(out) {}

    void FillPath(const Path& path, const Paint& paint) override {
        if (!FinitePath(path)) return;
        std::string fill;
        // The paint server's defs are appended here, before "<path" starts, because the helpers
        // write directly into out_; building them later would nest the defs inside the path
        // element.
        switch (paint.kind) {
        case PaintKind::Solid: break;
        case PaintKind::Linear: fill = LinearGradient(paint); break;
        case PaintKind::Radial: fill = RadialGradient(paint); break;
        case PaintKind::Hatch: fill = HatchPattern(paint); break;
        }
        out_ += "<path d=\"";
        PathData(out_, path);
        out_ += '"';
        if (fill.empty()) ColorAttr(out_, "fill", "fill-opacity", paint.c0);
        else out_ += " fill=\"url(#" + fill + ")\"";
        out_ += "/>\n";
    }

    void StrokePath(const Path& path, const Pen& pen) override {
        if (!FinitePath(path)) return;
        out_ += "<path d=\"";
        PathData(out_, path);
        out_ += "\" fill=\"none\"";
        ColorAttr(out_, "stroke", "stroke-opacity", pen.color);
        out_ += " stroke-width=\"", Num(out_, pen.width), out_ += '"';
        double d[6];
        // DashPattern fills d and returns its count, 0 for a solid pen. Lengths are scaled by the
        // pen width, but never by less than 1, so a 3-unit entry stays 3 for a 0.5 pen and becomes
        // 6 for a 2 pen.
        if (int n = DashPattern(pen.dash, d)) {
            const double w = std::max(pen.width, 1.0);
            out_ += " stroke-dasharray=\"";
            for (int i = 0; i < n; ++i) {
                if (i) out_ += ' ';
                Num(out_, d[i] * w);
            }
            out_ += '"';
        }
        if (pen.round) out_ += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        else out_ += " stroke-miterlimit=\"10\"";  // the 4 of SVG cuts corners other renderers keep
        out_ += "/>\n";
    }

    void DrawText(const TextItem& t) override {
        if (!FiniteRect(t.box)) return;
        const std::string text = ToUtf8(t.text);
        const FontExtents e = PortableMetrics().Extents(t.font);
        // Text turned by ±90 runs along the box's height: a 40×100 box turned 90 and aligned left
        // starts at x = -50 from the centre.
        const double along = t.rotation == 90 || t.rotation == -90 ? t.box.h : t.box.w;
        // The box's centre is the origin; the alignment runs along the text.
        const double x = t.align == HAlign::Left ? -along / 2 : t.align == HAlign::Right ? along / 2 : 0;
        const double y = (e.ascent - e.descent) / 2;
        const bool rotated = t.rotation != 0;
        // Unturned text is placed at absolute coordinates. Turned text is placed relative to the
        // centre, and a transform moves it there and turns it. SVG's rotate turns clockwise on
        // screen, so the angle is negated.
        out_ += "<text x=\"", Num(out_, rotated ? x : t.box.Cx() + x);
        out_ += "\" y=\"", Num(out_, rotated ? y : t.box.Cy() + y), out_ += '"';
        if (rotated) {
            out_ += " transform=\"translate(", Num(out_, t.box.Cx()), out_ += ' ', Num(out_, t.box.Cy());
            out_ += ") rotate(", Num(out_, -t.rotation), out_ += ")\"";
        }
        out_ += " font-family=\"", Escaped(out_, FontFamilyValue(t.font.family)), out_ += '"';
        // Sizes outside (0, 2000), NaN among them since it fails both comparisons, fall back to
        // 11.
        out_ += " font-size=\"", Num(out_, t.font.size > 0 && t.font.size < 2000 ? t.font.size : 11), out_ += '"';
        if (t.font.bold) out_ += " font-weight=\"bold\"";
        // Left needs no attribute, as start is SVG's default anchor.
        if (t.align != HAlign::Left) out_ += t.align == HAlign::Center ? " text-anchor=\"middle\"" : " text-anchor=\"end\"";
        ColorAttr(out_, "fill", "fill-opacity", t.color);
        if (NeedsPreservedSpace(text)) out_ += " xml:space=\"preserve\"";
        out_ += '>';
        Escaped(out_, text);
        out_ += "</text>\n";
    }

    void DrawImage(const ImageItem& img) override {
        if (!FiniteRect(img.box) || img.box.Empty()) return;
        std::string bytes;
        if (!ReadImageFile(img.file, bytes)) return;  // a missing image leaves the background as it is
        const ImageInfo info = SniffImage(bytes);
        // Unrecognised formats and images without a positive size draw nothing.
        if (!info.mime || info.width <= 0 || info.height <= 0) return;
        std::string href = "data:";
        href += info.mime;
        href += ";base64,";
        // The whole file is embedded as a data URI, about four thirds of its size in base64.
        Base64(href, bytes);
        if (img.tiled) {
            // Tiles of the image's own size from the box's corner on, as far as the box goes.
            const std::string id = NewId("p");
            out_ += "<defs><pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" x=\"";
            Num(out_, img.box.x), out_ += "\" y=\"", Num(out_, img.box.y);
            // The tile is the image's pixel size taken as user units, so the picture repeats
            // unscaled.
            out_ += "\" width=\"" + std::to_string(info.width) + "\" height=\"" + std::to_string(info.height) + "\">";
            out_ += "<image width=\"" + std::to_string(info.width) + "\" height=\"" + std::to_string(info.height) +
                    "\" xlink:href=\"" + href + "\"/></pattern></defs>\n";
            out_ += "<rect";
            RectAttrs(img.box);
            out_ += " fill=\"url(#" + id + ")\"/>\n";
        } else {
            out_ += "<image";
            RectAttrs(img.box);
            // Without preserveAspectRatio="none" SVG would letterbox the image; this stretches it
            // exactly to the box.
            out_ += " preserveAspectRatio=\"none\" xlink:href=\"" + href + "\"/>\n";
        }
    }

    void PushClip(const Rect& r) override {
        // A non-finite rect still opens a bare group, so the matching PopClip's "</g>" stays
        // balanced; that clip is simply not applied.
        if (!FiniteRect(r)) {
            out_ += "<g>\n";
            return;
        }
        const std::string id = NewId("c");
        out_ += "<defs><clipPath id=\"" + id + "\"><rect";
        // A negative width or height is clamped to 0, so such a clip hides everything instead of
        // making an invalid rect.
        RectAttrs({r.x, r.y, std::max(r.w, 0.0), std::max(r.h, 0.0)});
        out_ += "/></clipPath></defs>\n<g clip-path=\"url(#" + id + ")\">\n";
    }
    void PopClip() override { out_ += "</g>\n"; }

private:
    // One counter serves every kind, so ids such as "c1", "g2" and "h3" never repeat within one
    // canvas, and so within one document.
    std::string NewId(const char* kind) { return kind + std::to_string(++ids_); }

    void RectAttrs(const Rect& r) {
        out_ += " x=\"", Num(out_, r.x), out_ += "\" y=\"", Num(out_, r.y);
        out_ += "\" width=\"", Num(out_, r.w), out_ += "\" height=\"", Num(out_, r.h), out_ += '"';
    }

    void Stop(double at, Argb c) {
        out_ += "<stop offset=\"", Num(out_, at), out_ += '"';
        ColorAttr(out_, "stop-color", "stop-opacity", c);
        out_ += "/>";
    }

    std::string LinearGradient(const Paint& p) {
        const std::string id = NewId("g");
        // userSpaceOnUse puts p0 and p1 in scene coordinates, not in the filled shape's bounding
        // box.
        out_ += "<defs><linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"";
        Num(out_, p.p0.x), out_ += "\" y1=\"", Num(out_, p.p0.y), out_ += "\" x2=\"", Num(out_, p.p1.x);
        out_ += "\" y2=\"", Num(out_, p.p1.y), out_ += "\">";
        Stop(0, p.c0);
        // A middle colour, when present, sits exactly halfway.
        if (p.hasMid) Stop(0.5, p.cm);
        Stop(1, p.c1);
        out_ += "</linearGradient></defs>\n";
        return id;
    }

    std::string RadialGradient(const Paint& p) {
        const std::string id = NewId("g");
        out_ += "<defs><radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"";
        // p1.x holds the radius; it is raised to at least 0.5 so it is never zero or negative.
        Num(out_, p.p0.x), out_ += "\" cy=\"", Num(out_, p.p0.y), out_ += "\" r=\"", Num(out_, std::max(p.p1.x, 0.5));
        out_ += "\">";
        Stop(0, p.c0);
        Stop(1, p.c1);
        out_ += "</radialGradient></defs>\n";
        return id;
    }

    // One 8-unit tile per pattern and pair of colours, drawn as the Cairo backend
    // draws its tiles, anchored at the picture's corner.
    std::string HatchPattern(const Paint& p) {
        // A negative hatch leaves a negative remainder, which matches none of the kinds below, so
        // its tile is the background colour only.
        const auto key = std::make_tuple(p.c0, p.c1, p.hatch % 6);
        if (auto it = hatches_.find(key); it != hatches_.end()) return it->second;
        const std::string id = NewId("h");
        hatches_[key] = id;
        const int kind = p.hatch % 6;
        out_ += "<defs><pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">";
        out_ += "<rect width=\"8\" height=\"8\"";
        // The background is c1 and the lines are c0.
        ColorAttr(out_, "fill", "fill-opacity", p.c1);
        out_ += "/><path d=\"";
        // Kinds 0 to 5: rising diagonal, falling diagonal, both, horizontal, vertical, both. The
        // diagonals run from -1 to 9, past the tile's corners, so their ends meet across tile
        // seams without gaps.
        if (kind == 0 || kind == 2) out_ += "M-1 9L9 -1";
        if (kind == 1 || kind == 2) out_ += "M-1 -1L9 9";
        if (kind == 3 || kind == 5) out_ += "M0 4L8 4";
        if (kind == 4 || kind == 5) out_ += "M4 0L4 8";
        out_ += "\" fill=\"none\"";
        ColorAttr(out_, "stroke", "stroke-opacity", p.c0);
        out_ += " stroke-width=\"1.2\"/></pattern></defs>\n";
        return id;
    }

    std::string& out_;
    int ids_ = 0;
    // Keyed by line colour, background colour and kind; the value is the pattern id already
    // written.
    std::map<std::tuple<Argb, Argb, int>, std::string> hatches_;
};

}  // namespace

bool IsSvgFile(const std::string& path) { return FileExtension(path) == "svg"; }

std::string SvgDocument(const Scene& scene, double scale) {
    std::string out;
    out.reserve(64 * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
    // Pixel sizes round to the nearest integer: 333.3 × 1 gives 333, and 400 × 1.5 gives 600. The
    // viewBox stays unscaled, so scale only enlarges the rendering.
    out += " width=\"" + std::to_string(int(scene.width * scale + 0.5)) + "\" height=\"" +
           std::to_string(int(scene.height * scale + 0.5)) + "\" viewBox=\"0 0 ";
    Num(out, scene.width), out += ' ', Num(out, scene.height), out += "\">\n";
    out += "<rect width=\"", Num(out, scene.width), out += "\" height=\"", Num(out, scene.height), out += '"';
    // The background gets an opacity only when exportBack is not opaque.
    ColorAttr(out, "fill", "fill-opacity", scene.exportBack);
    out += "/>\n";
    SvgCanvas canvas(out);
    // Replay drives the canvas calls in scene order, which is also the SVG painting order.
    Replay(scene, canvas);
    out += "</svg>\n";
    return out;
}

int ExportSvg(const Scene& scene, const std::string& path, double scale) {
    // The whole document is built in memory first; any write failure is reported as KVR_ERR_FILE.
    const std::string document = SvgDocument(scene, scale);
    return kvr::WriteFileReplacing(path, document) ? KVR_OK : KVR_ERR_FILE;
}

}  // namespace kelvra
