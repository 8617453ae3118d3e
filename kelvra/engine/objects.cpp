// Custom objects: texts, boxes, circles, lines, images, symbols and polygons
// placed in chart pixels above the regions, in the order of their numbers.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "kelvra.h"
#include "layout.h"
#include "style.h"

namespace kelvra {

namespace {

// Fallback outline colour for every object type except lines, which fall back to kAxisText
// instead.
constexpr Argb kObjectLine = 0xFF5A6570;

// Transparency 1..254 is the object's opacity; 0 and 255 leave it opaque.
Argb Opacity(Argb c, int transparency) {
    if (transparency <= 0 || transparency >= 255) return c;
    // Opacity can only lower alpha: an opaque colour with transparency 128 gets alpha 128, while a
    // colour already at alpha 64 keeps 64.
    return WithAlpha(c, std::min<unsigned>(Alpha(c), unsigned(transparency)));
}

// Line object styles 16 to 19 pick a dash; every other value, 0 and 21 included, draws solid.
Dash LineDash(int style) {
    switch (style) {
    case 16: return Dash::DashDotDot;
    case 17: return Dash::DashDot;
    case 18: return Dash::Dash;
    case 19: return Dash::Dot;
    default: return Dash::Solid;
    }
}

// The box styles shared by box and text objects; 0 draws no box.
void DrawBox(Scene& sc, const Rect& r, int style, Argb back, Argb line) {
    if (style <= 0 || r.Empty()) return;
    // Styles above 10 fall back to the plain style 1.
    if (style > 10) style = 1;
    bool shadow = style >= 7;
    // Styles 7 to 10 are the shadowed forms of kinds 1, 4, 5 and 6; styles 1 to 6 are used as the
    // kind directly. Kind 2 is a rounded rectangle, kind 3 a diamond, and the other kinds use a
    // plain rectangle shape.
    int kind = style == 7 ? 1 : style == 8 ? 4 : style == 9 ? 5 : style == 10 ? 6 : style;
    if (shadow) {
        Rect s = r;
        s.x += 4, s.y += 4;
        // The shadow is filled first, offset 4 px right and down, so the shape covers most of it;
        // its alpha never exceeds the back colour's, so a translucent box casts a shadow no
        // stronger than itself.
        sc.Fill(kind == 2 ? Path::RoundRect(s, 8) : Path::Rectangle(s), Paint::Solid(WithAlpha(kShadow, std::min(Alpha(kShadow), Alpha(back)))));
    }
    Path shape;
    switch (kind) {
    // The corner radius is at most 10 and at most a third of the shorter side, so a 24 px high box
    // gets radius 8.
    case 2: shape = Path::RoundRect(r, std::min(10.0, std::min(r.w, r.h) / 3)); break;
    case 3: shape = Path::Polygon({{r.Cx(), r.y}, {r.Right(), r.Cy()}, {r.Cx(), r.Bottom()}, {r.x, r.Cy()}}); break;
    default: shape = Path::Rectangle(r); break;
    }
    Paint fill = Paint::Solid(back);
    // The gradient runs from a lightened copy of the back colour, keeping its alpha, at the left
    // edge to the back colour at the right; kind 5 does the same from top to bottom.
    if (kind == 4) fill = Paint::Linear(WithAlpha(Lighten(back, 0.7), Alpha(back)), back, {r.x, 0}, {r.Right(), 0});
    if (kind == 5) fill = Paint::Linear(WithAlpha(Lighten(back, 0.7), Alpha(back)), back, {0, r.y}, {0, r.Bottom()});
    sc.Fill(shape, fill);
    if (kind == 6) {  // raised: light upper-left, dark lower-right edges
        Path lt, rb;
        lt.MoveTo(r.x + 1, r.Bottom() - 1), lt.LineTo(r.x + 1, r.y + 1), lt.LineTo(r.Right() - 1, r.y + 1);
        rb.MoveTo(r.Right() - 1, r.y + 1), rb.LineTo(r.Right() - 1, r.Bottom() - 1), rb.LineTo(r.x + 1, r.Bottom() - 1);
        sc.Stroke(std::move(lt), Pen{WithAlpha(Lighten(back, 0.8), Alpha(back)), 2});
        sc.Stroke(std::move(rb), Pen{WithAlpha(Darken(back, 0.45), Alpha(back)), 2});
    }
    // The outline is stroked last, 1 px wide, over the fill and any raised edges.
    sc.Stroke(std::move(shape), Pen{line, 1});
}

// An end of a line: the anchor at `tip`, pointing away from `from`.
void DrawCap(Scene& sc, int cap, Point tip, Point from, Argb color, double pen) {
    double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
    // A zero-length segment points the cap to the right, so the division below stays finite.
    if (len < 1e-9) dx = 1, dy = 0, len = 1;
    dx /= len, dy /= len;
    // Cap size grows with the pen: a pen of 2 gives an arrow 12 px long and 12 px wide at its
    // base.
    double size = 3 * pen + 6, half = 1.5 * pen + 3;
    Point base{tip.x - dx * size, tip.y - dy * size};
    // The two base corners come from turning the unit direction a quarter turn each way.
    Point l{base.x - dy * half, base.y + dx * half}, r{base.x + dy * half, base.y - dx * half};
    double rad = 1.5 * pen + 2.5;
    Rect ball{tip.x - rad, tip.y - rad, 2 * rad, 2 * rad};
    // Cap 1 is a solid ball, 2 a ball shaded as if lit from the upper left, 3 a filled arrow and 4
    // an open arrow; 0 and any other value draw nothing.
    switch (cap) {
    case 1: sc.Fill(Path::Ellipse(ball), Paint::Solid(color)); break;
    case 2:
        sc.Fill(Path::Ellipse(ball), Paint::Radial(Lighten(color, 0.7), Darken(color, 0.2),
                                                   {tip.x - rad * 0.35, tip.y - rad * 0.35}, rad * 1.3));
        break;
    case 3: sc.Fill(Path::Polygon({tip, l, r}), Paint::Solid(color)); break;
    case 4: {
        Path p;
        p.MoveTo(l.x, l.y), p.LineTo(tip.x, tip.y), p.LineTo(r.x, r.y);
        sc.Stroke(std::move(p), Pen{color, pen, Dash::Solid, true});
        break;
    }
    default: break;
    }
}

std::vector<Point> Points(const CustomObject& o) {
    std::vector<Point> p;
    // Coordinates are paired by index; the surplus of the longer list is dropped.
    size_t n = std::min(o.xs.size(), o.ys.size());
    for (size_t i = 0; i < n; ++i) p.push_back({double(o.xs[i]), double(o.ys[i])});
    return p;
}

Font ObjectFont(const ChartDef& chart, double points, bool bold) {
    return {chart.fontName.empty() ? kDefaultFontName : chart.fontName, PtToPx(points), bold};
}

// The text object's box: as given, or around the text where a size is 0.
Rect TextBox(const CustomObject& o, const ChartDef& chart, TextMeasurer& tm) {
    TextObjectProps tp = ParseTextObjectProps(o.properties);
    Font f = ObjectFont(chart, tp.Points(), tp.bold);
    std::vector<std::string> lines = TextLines(o.text);
    double w = 0, lh = tm.Measure("Ag", f).h;
    for (const std::string& l : lines) w = std::max(w, tm.Measure(l, f).w);
    // Example: two lines with the widest at 50 px and a line height of 14 give along 60 and across
    // 34.
    double along = w + 10, across = lh * double(std::max<size_t>(1, lines.size())) + 6;
    // For lineAlign 1 or 3 the text is turned, so the text's length runs down the box and the two
    // extents swap; a given positive width or height still overrides.
    bool turned = o.lineAlign == 1 || o.lineAlign == 3;
    double bw = o.width > 0 ? o.width : turned ? across : along;
    double bh = o.height > 0 ? o.height : turned ? along : across;
    return {double(o.left), double(o.top), bw, bh};
}

void DrawObject(const CustomObject& o, const ChartDef& chart, Scene& sc, TextMeasurer& tm) {
    Argb back = Opacity(ResolveColor(o.backColor, 0xFFFFFFFF), o.transparency);
    Argb line = Opacity(ResolveColor(o.lineColor, kObjectLine), o.transparency);
    switch (o.type) {
    case KVR_CO_TEXT: {
        // Text made only of empty lines draws nothing, not even its box.
        if (TextLines(o.text).empty()) return;
        TextObjectProps tp = ParseTextObjectProps(o.properties);
        Font f = ObjectFont(chart, tp.Points(), tp.bold);
        Rect box = TextBox(o, chart, tm);
        DrawBox(sc, box, o.style, back, line);
        // lineAlign 1 turns the text upward by 90 degrees, 3 downward by -90 degrees; any other
        // value keeps it horizontal.
        int rotation = o.lineAlign == 1 ? 90 : o.lineAlign == 3 ? -90 : 0;
        // Text sits 4 px inside the box, and the line height is the same height of "Ag" that
        // TextBox sized the box with.
        Rect inner = box.Inset(4);
        DrawTextLines(sc, TextLines(o.text), f, ResolveColor(o.textColor, kCaptionText), inner, tp.align, rotation,
                      tm.Measure("Ag", f).h);
        break;
    }
    case KVR_CO_BOX:
        // A box object always gets a frame, because a style of 0 or below is raised to 1.
        DrawBox(sc, {double(o.left), double(o.top), double(o.width), double(o.height)}, std::max(o.style, 1), back,
                line);
        break;
    case KVR_CO_CIRCLE: {
        if (o.width <= 0) return;
        // For a circle, left and top give the centre and width is the diameter; height is not
        // read.
        double r = o.width / 2.0;
        Rect b{o.left - r, o.top - r, 2 * r, 2 * r};
        if (o.style == 2)
            sc.Fill(Path::Ellipse(b), Paint::Radial(WithAlpha(Lighten(back, 0.75), Alpha(back)),
                                                    WithAlpha(Darken(back, 0.25), Alpha(back)),
                                                    {o.left - r * 0.35, o.top - r * 0.35}, r * 1.35));
        else
            sc.Fill(Path::Ellipse(b), Paint::Solid(back));
        sc.Stroke(Path::Ellipse(b), Pen{line, 1});
        break;
    }
    case KVR_CO_LINE: {
        std::vector<Point> p = Points(o);
        if (p.size() < 2) return;
        if (o.lineType == 1) p = SplineThrough(p);
        // A pen size of 0 or below means 2, and the result is kept within 1 to 20.
        double pen = std::clamp(o.penSize > 0 ? o.penSize : 2, 1, 20);
        Argb c = Opacity(ResolveColor(o.lineColor, kAxisText), o.transparency);
        // A closed arrow covers the line's end, so the line stops at its base.
        std::vector<Point> body = p;
        auto shorten = [&](Point& end, Point from) {
            double dx = end.x - from.x, dy = end.y - from.y, len = std::hypot(dx, dy), cut = 3 * pen + 6;
            // The end is pulled back by 0.8 of the arrow length only when the segment is longer
            // than 1.5 arrow lengths. With pen 2 the cut is 12, so a segment must exceed 18 px,
            // and its end then moves 9.6 px.
            if (len > cut * 1.5) end = {end.x - dx / len * cut * 0.8, end.y - dy / len * cut * 0.8};
        };
        if (o.endCap == 3) shorten(body.back(), body[body.size() - 2]);
        if (o.startCap == 3) shorten(body.front(), body[1]);
        sc.Stroke(Path::Polygon(body, false), Pen{c, pen, LineDash(o.style), o.style == 21 || o.style == 0});
        // Caps are placed at the unshortened points, so the arrow tips still reach the true ends,
        // aimed along the first and last segments of the spline when the line is smoothed.
        DrawCap(sc, o.startCap, p.front(), p[1], c, pen);
        DrawCap(sc, o.endCap, p.back(), p[p.size() - 2], c, pen);
        break;
    }
    case KVR_CO_IMAGE: {
        if (o.text.empty()) return;
        double w = o.width, h = o.height;
        int iw = 0, ih = 0;
        if (!tm.ImageSize(o.text, iw, ih) || iw <= 0 || ih <= 0) return;  // missing, or not an image
        // A missing side follows the image's aspect ratio: width 0 and height 100 on a 200 by 50
        // image give width 400. When both sides are missing, the natural size is used.
        if (w <= 0 || h <= 0) {
            if (w <= 0 && h <= 0)
                w = iw, h = ih;
            else if (w <= 0)
                w = h * iw / ih;
            else
                h = w * ih / iw;
        }
        sc.Image({o.text, {double(o.left), double(o.top), w, h}, false});
        break;
    }
    case KVR_CO_SYMBOL:
        // A style of 0 or below draws the bullet symbol; the back colour is the symbol's colour.
        DrawSymbol(sc, o.style > 0 ? o.style : KVR_SYMBOL_BULLET, {double(o.left), double(o.top)},
                   ResolveColor(o.backColor, PaletteColor(0)));
        break;
    case KVR_CO_POLYGON: {
        std::vector<Point> p = Points(o);
        if (p.size() < 2) return;
        // A polygon's line type is a switch (BASIC's TRUE may be -1).
        if (o.lineType != 0 && p.size() >= 3) p = SplineThrough(p, true);
        sc.Fill(Path::Polygon(p), Paint::Solid(Opacity(ResolveColor(o.backColor, 0xFFB8C8DA), o.transparency)));
        sc.Stroke(Path::Polygon(p), Pen{line, 1, Dash::Solid, true});
        break;
    }
    default: break;
    }
}

}  // namespace

TextObjectProps ParseTextObjectProps(const std::string& p) {
    TextObjectProps t;
    size_t i = 0;
    // Leading digits form the font size; reading stops once the size reaches 10000, and any
    // further digits fall to the letter loop, which ignores them.
    while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])) && t.size < 10000)
        t.size = t.size * 10 + (p[i++] - '0');
    for (; i < p.size(); ++i) {
        // Letters are matched without regard to case, and the last alignment letter wins: "12bR"
        // gives size 12, bold, right.
        char c = char(std::toupper(static_cast<unsigned char>(p[i])));
        if (c == 'B') t.bold = true;
        if (c == 'L') t.align = HAlign::Left;
        if (c == 'C') t.align = HAlign::Center;
        if (c == 'R') t.align = HAlign::Right;
    }
    return t;
}

void DrawObjects(const ChartDef& chart, Scene& sc, TextMeasurer& tm) {
    // Objects belong to no region. Each is tagged with its number before it is drawn, and the tag
    // is reset to Background afterward.
    sc.region = 0;
    for (const auto& [number, o] : chart.objects) {
        sc.Tag(Role::Object, 0, number);
        DrawObject(o, chart, sc, tm);
    }
    sc.Tag(Role::Background);
}

Rect ObjectBounds(const CustomObject& o, const ChartDef& chart, TextMeasurer& tm) {
    // The object is drawn into a scratch scene, and the bounds of all its primitives are united;
    // strokes are widened by half their pen. An object that draws nothing returns an empty Rect.
    Scene one;
    DrawObject(o, chart, one, tm);
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const Prim& p : one.prims) {
        Rect rect = p.kind == PrimKind::Fill || p.kind == PrimKind::Stroke ? PathBounds(p.path) : p.bounds;
        if (p.kind == PrimKind::Stroke) rect = rect.Inset(-p.pen.width / 2);
        if (!any) l = rect.x, t = rect.y, r = rect.Right(), b = rect.Bottom(), any = true;
        l = std::min(l, rect.x), t = std::min(t, rect.y), r = std::max(r, rect.Right()), b = std::max(b, rect.Bottom());
    }
    return any ? Rect{l, t, r - l, b - t} : Rect{};
}

}  // namespace kelvra
