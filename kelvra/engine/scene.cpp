/*
 * Builds and replays the display list: colour arithmetic on packed ARGB values, paths made of
 * move, line, cubic and close ops, and a Scene that appends tagged primitives. Each Scene add
 * method copies the current role, region, series and point tags into a Prim. Fill, Stroke and Text
 * drop empty paths, empty text and fully transparent solid colours; texts and images go into side
 * vectors that the Prim indexes. Replay walks the primitives in order and forwards each one to a
 * Canvas, popping every clip still open at the end so that pushes and pops stay balanced on the
 * backend. ApproxMeasurer gives fixed text metrics and reads PNG sizes from the file header.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kelvra {

namespace {
// The 8-bit channel at shift: 24 alpha, 16 red, 8 green, 0 blue.
unsigned Ch(Argb c, int shift) { return (c >> shift) & 0xFF; }
Argb Pack(unsigned a, unsigned r, unsigned g, unsigned b) { return (a << 24) | (r << 16) | (g << 8) | b; }
unsigned Blend(unsigned from, unsigned to, double f) {
    // Linear interpolation of one channel; rounding and then clamping keeps it in 0..255, e.g.
    // from 100 to 200 at f 0.25 gives 125.
    double v = from + (double(to) - double(from)) * f;
    return unsigned(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// Keeps the RGB bits and replaces alpha; an alpha above 255 saturates at 255 instead of spilling
// into the other bits.
Argb WithAlpha(Argb c, unsigned a) { return (c & 0x00FFFFFFu) | (std::min(a, 255u) << 24); }

Argb Mix(Argb a, Argb b, double f) {
    // f is clamped so that Mix never extrapolates past either colour; all four channels, alpha
    // included, are blended.
    f = std::clamp(f, 0.0, 1.0);
    return Pack(Blend(Ch(a, 24), Ch(b, 24), f), Blend(Ch(a, 16), Ch(b, 16), f), Blend(Ch(a, 8), Ch(b, 8), f),
                Blend(Ch(a, 0), Ch(b, 0), f));
}

// Mixes towards opaque white or black but restores c's own alpha, so transparency never changes:
// Lighten(0x80FF0000, 0.5) gives 0x80FF8080.
Argb Lighten(Argb c, double f) { return (c & 0xFF000000u) | (Mix(c, 0xFFFFFFFFu, f) & 0x00FFFFFFu); }
Argb Darken(Argb c, double f) { return (c & 0xFF000000u) | (Mix(c, 0xFF000000u, f) & 0x00FFFFFFu); }

Rect FromEdges(double l, double t, double r, double b) {
    // The swaps keep width and height non-negative whatever order the edges come in.
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    return {l, t, r - l, b - t};
}

void Path::MoveTo(double x, double y) {
    ops.push_back(PathOp::Move);
    pts.push_back({x, y});
}
void Path::LineTo(double x, double y) {
    // With no current point a line starts the path instead, which makes a Polygon's first vertex
    // its Move.
    if (ops.empty()) return MoveTo(x, y);
    ops.push_back(PathOp::Line);
    pts.push_back({x, y});
}
void Path::CubicTo(Point c1, Point c2, Point p) {
    // With no current point, the first control point becomes the start.
    if (ops.empty()) MoveTo(c1.x, c1.y);
    ops.push_back(PathOp::Cubic);
    pts.push_back(c1);
    pts.push_back(c2);
    pts.push_back(p);
}
void Path::Close() {
    // Closing an empty path is ignored, so Empty stays true.
    if (!ops.empty()) ops.push_back(PathOp::Close);
}

// Corners run clockwise on screen from the top-left; Close supplies the left edge.
Path Path::Rectangle(const Rect& r) {
    Path p;
    p.MoveTo(r.x, r.y);
    p.LineTo(r.Right(), r.y);
    p.LineTo(r.Right(), r.Bottom());
    p.LineTo(r.x, r.Bottom());
    p.Close();
    return p;
}

namespace {
// Cubic approximation of a quarter ellipse arc.
constexpr double kKappa = 0.5522847498;
}

// Four cubic quarter arcs start at the rightmost point and pass the bottom, left and top (y grows
// downwards). Each control point lies kKappa times the radius from its end point.
Path Path::Ellipse(const Rect& r) {
    Path p;
    double cx = r.Cx(), cy = r.Cy(), rx = r.w / 2, ry = r.h / 2;
    double kx = rx * kKappa, ky = ry * kKappa;
    p.MoveTo(cx + rx, cy);
    p.CubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    p.CubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    p.CubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    p.CubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    p.Close();
    return p;
}

Path Path::RoundRect(const Rect& r, double radius) {
    // The radius is capped at half the shorter side so corners never overlap: w 10, h 40, radius 8
    // gives 5. A zero or negative radius gives a plain rectangle.
    radius = std::max(0.0, std::min({radius, r.w / 2, r.h / 2}));
    if (radius <= 0) return Rectangle(r);
    Path p;
    // Runs clockwise from the end of the top-left corner; each corner is a quarter arc with
    // controls k in from its tangent points.
    double k = radius * kKappa, l = r.x, t = r.y, rr = r.Right(), b = r.Bottom();
    p.MoveTo(l + radius, t);
    p.LineTo(rr - radius, t);
    p.CubicTo({rr - radius + k, t}, {rr, t + radius - k}, {rr, t + radius});
    p.LineTo(rr, b - radius);
    p.CubicTo({rr, b - radius + k}, {rr - radius + k, b}, {rr - radius, b});
    p.LineTo(l + radius, b);
    p.CubicTo({l + radius - k, b}, {l, b - radius + k}, {l, b - radius});
    p.LineTo(l, t + radius);
    p.CubicTo({l, t + radius - k}, {l + radius - k, t}, {l + radius, t});
    p.Close();
    return p;
}

Path Path::Polygon(const std::vector<Point>& pts, bool closed) {
    Path p;
    // LineTo on an empty path moves, so the first point starts the path; an empty list yields an
    // empty path.
    for (const Point& q : pts) p.LineTo(q.x, q.y);
    if (closed) p.Close();
    return p;
}

Rect PathBounds(const Path& p) {
    // Bounds cover every stored point, cubic control points included, so a curve's box can exceed
    // what is drawn; an empty path gives a zero rect.
    if (p.pts.empty()) return {};
    double l = p.pts[0].x, r = l, t = p.pts[0].y, b = t;
    for (const Point& q : p.pts) {
        l = std::min(l, q.x), r = std::max(r, q.x);
        t = std::min(t, q.y), b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

void Scene::Fill(Path path, const Paint& paint) {
    if (path.Empty()) return;
    // Only a solid transparent paint is dropped; gradients and hatches are kept whatever their
    // alpha.
    if (paint.kind == PaintKind::Solid && Alpha(paint.c0) == 0) return;
    Prim p;
    p.kind = PrimKind::Fill;
    p.role = role, p.region = int16_t(region), p.series = int16_t(series), p.point = point;
    p.path = std::move(path);
    p.paint = paint;
    prims.push_back(std::move(p));
}

void Scene::Stroke(Path path, const Pen& pen) {
    // The negated comparison also rejects a NaN width.
    if (path.Empty() || !(pen.width > 0) || Alpha(pen.color) == 0) return;
    Prim p;
    p.kind = PrimKind::Stroke;
    p.role = role, p.region = int16_t(region), p.series = int16_t(series), p.point = point;
    p.path = std::move(path);
    p.pen = pen;
    prims.push_back(std::move(p));
}

void Scene::Text(TextItem t) {
    if (t.text.empty() || Alpha(t.color) == 0) return;
    Prim p;
    p.kind = PrimKind::Text;
    p.role = role, p.region = int16_t(region), p.series = int16_t(series), p.point = point;
    // The text body goes to texts; the Prim keeps its index and its box as bounds.
    p.index = int32_t(texts.size());
    p.bounds = t.box;
    texts.push_back(std::move(t));
    prims.push_back(std::move(p));
}

void Scene::Image(ImageItem i) {
    // Images are recorded without any visibility check.
    Prim p;
    p.kind = PrimKind::Image;
    p.role = role, p.region = int16_t(region), p.series = int16_t(series), p.point = point;
    p.index = int32_t(images.size());
    p.bounds = i.box;
    images.push_back(std::move(i));
    prims.push_back(std::move(p));
}

void Scene::PushClip(const Rect& r) {
    Prim p;
    p.kind = PrimKind::ClipPush;
    // Clip markers carry only role and region; series and point stay at their defaults.
    p.role = role, p.region = int16_t(region);
    p.bounds = r;
    prims.push_back(std::move(p));
}

void Scene::PopClip() {
    Prim p;
    p.kind = PrimKind::ClipPop;
    p.role = role, p.region = int16_t(region);
    prims.push_back(std::move(p));
}

size_t Scene::Count(Role r) const {
    // Clip markers are not counted.
    return size_t(std::count_if(prims.begin(), prims.end(), [r](const Prim& p) {
        return p.role == r && p.kind != PrimKind::ClipPush && p.kind != PrimKind::ClipPop;
    }));
}

size_t Scene::Count(Role r, PrimKind k) const {
    // Unlike the one-argument overload, this counts clip markers when k names them.
    return size_t(std::count_if(prims.begin(), prims.end(), [&](const Prim& p) { return p.role == r && p.kind == k; }));
}

// A negative region or series matches any. The returned pointers point into prims and are
// invalidated by any later add.
std::vector<const Prim*> Scene::Find(Role r, int reg, int ser) const {
    std::vector<const Prim*> out;
    for (const Prim& p : prims) {
        if (p.role != r || p.kind == PrimKind::ClipPush || p.kind == PrimKind::ClipPop) continue;
        if (reg >= 0 && p.region != reg) continue;
        if (ser >= 0 && p.series != ser) continue;
        out.push_back(&p);
    }
    return out;
}

TextSize ApproxMeasurer::Measure(std::string_view text, const Font& font) {
    size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 lead bytes only
    // Width is the character count times 0.55 of the font size (0.6 when bold); height is 1.2
    // times the size. Four characters at 10 px give 22 by 12.
    return {double(chars) * font.size * (font.bold ? 0.6 : 0.55), font.size * 1.2};
}

bool ApproxMeasurer::ImageSize(const std::string& file, int& width, int& height) {
    // PNG only: the size stands in the header's first chunk.
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The bytes must start with the 8-byte PNG signature and name IHDR as the first chunk; width
    // and height follow at offsets 16 and 20.
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    // Reads a big-endian 32-bit value; one with the top bit set turns negative through the int
    // cast and is rejected below.
    auto be = [&](int at) { return int((uint32_t(h[at]) << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]); };
    width = be(16), height = be(20);
    return width > 0 && height > 0;
}

void Replay(const Scene& scene, Canvas& canvas) {
    // depth counts clips pushed onto the canvas. A pop with none open is dropped, and clips left
    // open are popped after the loop.
    int depth = 0;
    for (const Prim& p : scene.prims) {
        switch (p.kind) {
        case PrimKind::Fill: canvas.FillPath(p.path, p.paint); break;
        case PrimKind::Stroke: canvas.StrokePath(p.path, p.pen); break;
        case PrimKind::Text: canvas.DrawText(scene.texts[size_t(p.index)]); break;
        case PrimKind::Image: canvas.DrawImage(scene.images[size_t(p.index)]); break;
        case PrimKind::ClipPush:
            canvas.PushClip(p.bounds);
            ++depth;
            break;
        case PrimKind::ClipPop:
            if (depth > 0) {
                canvas.PopClip();
                --depth;
            }
            break;
        }
    }
    while (depth-- > 0) canvas.PopClip();
}

}  // namespace kelvra
