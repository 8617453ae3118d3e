// The display list: what a chart looks like, as primitives a Canvas replays.
// Coordinates are pixels as doubles; nothing here knows a backend.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

using Argb = uint32_t;

constexpr Argb kTransparent = 0xFFFFFFFEu;  // the API's -2
inline Argb Alpha(Argb c) { return c >> 24; }
Argb WithAlpha(Argb c, unsigned a);
Argb Lighten(Argb c, double f);  // towards white, f in 0..1
Argb Darken(Argb c, double f);   // towards black
Argb Mix(Argb a, Argb b, double f);

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double Right() const { return x + w; }
    double Bottom() const { return y + h; }
    double Cx() const { return x + w / 2; }
    double Cy() const { return y + h / 2; }
    bool Empty() const { return !(w > 0) || !(h > 0); }
    Rect Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    bool Contains(Point p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
};
Rect FromEdges(double l, double t, double r, double b);  // normalised, never negative

enum class PathOp : uint8_t { Move, Line, Cubic, Close };

struct Path {
    std::vector<PathOp> ops;
    std::vector<Point> pts;  // Move/Line: 1 point, Cubic: 3
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CubicTo(Point c1, Point c2, Point p);
    void Close();
    bool Empty() const { return ops.empty(); }
    static Path Rectangle(const Rect& r);
    static Path RoundRect(const Rect& r, double radius);
    static Path Ellipse(const Rect& r);
    static Path Polygon(const std::vector<Point>& p, bool closed = true);
};

enum class PaintKind : uint8_t { Solid, Linear, Radial, Hatch };

struct Paint {
    PaintKind kind = PaintKind::Solid;
    Argb c0 = 0, c1 = 0;    // solid colour; gradient from/to; hatch fore/back
    Point p0, p1;           // linear: from/to; radial: centre, (radius, 0)
    int hatch = 0;          // hatch pattern 0..5
    Argb cm = 0;            // gradients: optional middle colour at the halfway point
    bool hasMid = false;
    static Paint Solid(Argb c) { return {PaintKind::Solid, c, c, {}, {}, 0, 0, false}; }
    static Paint Linear(Argb a, Argb b, Point from, Point to) {
        return {PaintKind::Linear, a, b, from, to, 0, 0, false};
    }
    static Paint Linear3(Argb a, Argb mid, Argb b, Point from, Point to) {
        return {PaintKind::Linear, a, b, from, to, 0, mid, true};
    }
    static Paint Radial(Argb inner, Argb outer, Point centre, double radius) {
        return {PaintKind::Radial, inner, outer, centre, {radius, 0}, 0, 0, false};
    }
    static Paint Hatch(Argb fore, Argb back, int pattern) {
        return {PaintKind::Hatch, fore, back, {}, {}, pattern, 0, false};
    }
};

enum class Dash : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot };

struct Pen {
    Argb color = 0xFF000000;
    double width = 1;
    Dash dash = Dash::Solid;
    bool round = false;  // round caps and joins
};

struct Font {
    std::string family;
    double size = 11;  // pixels
    bool bold = false;
};

enum class HAlign : uint8_t { Left, Center, Right };

// A text is centred vertically in its box; rotation 90 reads upwards,
// -90 downwards (degrees, turned about the box's centre; other angles for the
// watermark). In a box turned by 90 the alignment runs along the text.
struct TextItem {
    std::string text;
    Font font;
    Argb color = 0xFF000000;
    Rect box;
    HAlign align = HAlign::Center;
    int rotation = 0;
};

struct ImageItem {
    std::string file;
    Rect box;
    bool tiled = false;
};

// What a primitive belongs to; scene tests count and find primitives by it.
enum class Role : uint8_t {
    Background, Frame, Region, RegionBorder, Caption, Footer, Grid, GridBand, GridLine, AxisLine, Tick,
    TickLabel, AxisTitle, Legend, LegendMarker, LegendText, Bar, Line, Area, Symbol, ValueLabel, Volume,
    HighLow, Shadow, Image, Object, Slice, HelpingGrid, Watermark,
};

enum class PrimKind : uint8_t { Fill, Stroke, Text, Image, ClipPush, ClipPop };

struct Prim {
    PrimKind kind = PrimKind::Fill;
    Role role = Role::Background;
    int16_t region = 0;  // 1-based; 0 for the chart itself
    int16_t series = 0;  // 1-based within the region; 0 for none
    int32_t point = -1;  // data point index, -1 for none
    int32_t index = -1;  // into Scene::texts or Scene::images
    Path path;           // Fill, Stroke; ClipPush uses bounds
    Paint paint;         // Fill
    Pen pen;             // Stroke
    Rect bounds;         // ClipPush rectangle
};

struct Scene {
    double width = 0, height = 0;
    Argb exportBack = 0xFFFFFFFF;  // under everything in exported images
    std::vector<Prim> prims;
    std::vector<TextItem> texts;
    std::vector<ImageItem> images;

    // Tags given to the primitives added next.
    Role role = Role::Background;
    int region = 0, series = 0, point = -1;
    void Tag(Role r, int s = 0, int p = -1) { role = r, series = s, point = p; }

    void Fill(Path path, const Paint& paint);
    void FillRect(const Rect& r, Argb c) { Fill(Path::Rectangle(r), Paint::Solid(c)); }
    void Stroke(Path path, const Pen& pen);
    void Text(TextItem t);
    void Image(ImageItem i);
    void PushClip(const Rect& r);
    void PopClip();

    size_t Count(Role r) const;
    size_t Count(Role r, PrimKind k) const;
    std::vector<const Prim*> Find(Role r, int region = -1, int series = -1) const;
    const TextItem* TextOf(const Prim& p) const {
        return p.kind == PrimKind::Text ? &texts[size_t(p.index)] : nullptr;
    }
};

Rect PathBounds(const Path& p);

// Text measurement comes from the backend that draws the text.
struct TextSize {
    double w = 0, h = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextSize Measure(std::string_view text, const Font& font) = 0;
    // The pixel size of an image file, for images placed without a size; false
    // when the backend cannot read it as an image.
    virtual bool ImageSize(const std::string& file, int& width, int& height) {
        (void)file, (void)width, (void)height;
        return false;
    }
};

// Fixed metrics without any font machinery: for tests and as a fallback.
class ApproxMeasurer : public TextMeasurer {
public:
    TextSize Measure(std::string_view text, const Font& font) override;
    bool ImageSize(const std::string& file, int& width, int& height) override;
};

// Replays a scene. Backends implement the five operations; clips nest.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillPath(const Path& path, const Paint& paint) = 0;
    virtual void StrokePath(const Path& path, const Pen& pen) = 0;
    virtual void DrawText(const TextItem& text) = 0;
    virtual void DrawImage(const ImageItem& image) = 0;
    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;
};

void Replay(const Scene& scene, Canvas& canvas);

}  // namespace kelvra
