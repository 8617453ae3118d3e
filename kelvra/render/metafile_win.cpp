// Enhanced metafiles. The .emf is written with GDI's own calls into a metafile device
// context, so that every program that plays metafiles (Office, the system's viewers,
// PlayEnhMetaFile) draws it: paths, text as text, gradients as gradient fills, a
// translucent colour as one pixel blended in within its shape. What else GDI cannot draw
// (translucent gradients, hatches and lines) is drawn by GDI+ into a bitmap of the
// picture's pixels that is blended in. The .emf+ is recorded by GDI+ from the same drawing as the
// picture files; its images go in as GDI records, which every GDI+ plays.
#include "metafile_win.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "canvas_util.h"
#include "file_io.h"
#include "gdiplus_canvas.h"
#include "kelvra.h"
#include "vector_util.h"

namespace kelvra {

namespace {

namespace G = Gdiplus;

// Logical units per unit of the scene: positions keep sixteenths of a pixel, so that a
// metafile drawn larger (a zoomed page, a printer) is still exact.
constexpr double kUnits = 16;

LONG L(double v) { return LONG(std::lround(v * kUnits)); }

COLORREF Rgb(Argb c) { return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

bool Opaque(Argb c) { return Alpha(c) == 255; }

COLOR16 Channel16(Argb c, int shift) { return COLOR16(((c >> shift) & 0xFF) << 8); }

TRIVERTEX Vertex(Point p, Argb c) {
    return TRIVERTEX{L(p.x), L(p.y), Channel16(c, 16), Channel16(c, 8), Channel16(c, 0), 0xFF00};
}

// A bitmap of 32-bit pixels, top row first.
BITMAPINFO InfoOf(int w, int h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

// A bitmap of premultiplied pixels, top row first, selected into a memory DC for
// AlphaBlend.
class Pixels {
public:
    Pixels(int width, int height) : width_(width), height_(height) {
        const BITMAPINFO bi = InfoOf(width, height);
        dc_ = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap_ = dc_ ? CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
        if (bitmap_) old_ = SelectObject(dc_, bitmap_), bits_ = static_cast<uint32_t*>(bits);
    }
    ~Pixels() {
        if (old_) SelectObject(dc_, old_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    bool Ok() const { return bits_ != nullptr; }
    uint32_t& At(int x, int y) { return bits_[size_t(y) * size_t(width_) + size_t(x)]; }
    // Blends the bitmap over the logical rectangle.
    void BlendOnto(HDC dc, const Rect& r) const {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, L(r.x), L(r.y), L(r.Right()) - L(r.x), L(r.Bottom()) - L(r.y), dc_, 0, 0, width_, height_,
                      blend);
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};

// A GDI object selected for the time of one call.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selected() {
        if (old_) SelectObject(dc_, old_);
        if (object_) DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_, old_;
};

// Logical units of dc: sixteenths of the scene's units, the scene being w x h pixels of
// the device.
void UseSceneUnits(HDC dc, const Scene& scene, int w, int h) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, L(scene.width), L(scene.height), nullptr);
    SetViewportExtEx(dc, w, h, nullptr);
}

// An image with GDI calls, in the units of UseSceneUnits: a bitmap stretched over its
// box, or its tiles from the box's corner on as one bitmap of the box.
void DrawImageWithGdi(HDC dc, const ImageItem& img) {
    if (!FiniteRect(img.box) || img.box.Empty()) return;
    std::unique_ptr<G::Bitmap> bmp(G::Bitmap::FromFile(WideText(img.file).c_str()));
    if (!bmp || bmp->GetLastStatus() != G::Ok) return;  // a missing image leaves the background as it is
    const int iw = int(bmp->GetWidth()), ih = int(bmp->GetHeight());
    if (iw < 1 || ih < 1) return;
    G::BitmapData data{};
    G::Rect all(0, 0, iw, ih);
    if (bmp->LockBits(&all, G::ImageLockModeRead, PixelFormat32bppPARGB, &data) != G::Ok) return;
    const int w = img.tiled ? std::max(1, int(std::ceil(img.box.w))) : iw;
    const int h = img.tiled ? std::max(1, int(std::ceil(img.box.h))) : ih;
    Pixels pixels(w, h);
    bool opaque = true;
    if (pixels.Ok())
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                                ptrdiff_t(y % ih) * data.Stride);
            for (int x = 0; x < w; ++x) {
                pixels.At(x, y) = row[x % iw];
                opaque = opaque && (row[x % iw] >> 24) == 255;
            }
        }
    bmp->UnlockBits(&data);
    if (!pixels.Ok()) return;
    const Rect dst = img.tiled ? Rect{img.box.x, img.box.y, double(w), double(h)} : img.box;
    SaveDC(dc);
    IntersectClipRect(dc, L(img.box.x), L(img.box.y), L(img.box.Right()), L(img.box.Bottom()));
    if (opaque) {
        SetStretchBltMode(dc, HALFTONE);
        const BITMAPINFO info = InfoOf(w, h);
        StretchDIBits(dc, L(dst.x), L(dst.y), L(dst.Right()) - L(dst.x), L(dst.Bottom()) - L(dst.y), 0, 0, w, h,
                      &pixels.At(0, 0), &info, DIB_RGB_COLORS, SRCCOPY);
    } else {
        pixels.BlendOnto(dc, dst);
    }
    RestoreDC(dc, -1);
}

class EmfCanvas : public Canvas {
public:
    EmfCanvas(HDC dc, const Scene& scene, double scale) : dc_(dc), scale_(scale), page_{0, 0, scene.width, scene.height} {}
    ~EmfCanvas() override {
        for (auto& [key, font] : fonts_) DeleteObject(font);
    }

    void FillPath(const Path& path, const Paint& paint) override {
        if (!FinitePath(path) || path.Empty()) return;
        const bool opaque = Opaque(paint.c0) && (paint.kind == PaintKind::Solid || Opaque(paint.c1)) &&
                            (!paint.hasMid || Opaque(paint.cm));
        if (!opaque && paint.kind == PaintKind::Solid) return Translucent(path, paint.c0);
        if (!opaque) return Raster(PathBounds(path).Inset(-1), [&](Canvas& c) { c.FillPath(path, paint); });
        switch (paint.kind) {
        case PaintKind::Solid: {
            Selected brush(dc_, CreateSolidBrush(Rgb(paint.c0)));
            Trace(path);
            ::FillPath(dc_);
            break;
        }
        case PaintKind::Hatch: {
            Selected brush(dc_, CreateHatchBrush(HatchStyle(paint.hatch), Rgb(paint.c0)));
            SetBkMode(dc_, OPAQUE);
            SetBkColor(dc_, Rgb(paint.c1));
            Trace(path);
            ::FillPath(dc_);
            SetBkMode(dc_, TRANSPARENT);
            break;
        }
        case PaintKind::Linear: LinearGradient(path, paint); break;
        case PaintKind::Radial: RadialGradient(path, paint); break;
        }
    }

    void StrokePath(const Path& path, const Pen& pen) override {
        if (!FinitePath(path) || path.Empty()) return;
        if (!Opaque(pen.color))
            return Raster(PathBounds(path).Inset(-pen.width - 1), [&](Canvas& c) { c.StrokePath(path, pen); });
        double d[6];
        const int n = DashPattern(pen.dash, d);
        for (int i = 0; i < n; ++i) d[i] *= pen.width;  // GDI+ dashes in pen widths, as the pictures have them
        LOGBRUSH lb{BS_SOLID, Rgb(pen.color), 0};
        const DWORD style = PS_GEOMETRIC | PS_SOLID |
                            (pen.round ? PS_ENDCAP_ROUND | PS_JOIN_ROUND : PS_ENDCAP_FLAT | PS_JOIN_MITER);
        Selected gdiPen(dc_, ExtCreatePen(style, DWORD(std::max<LONG>(L(pen.width), 1)), &lb, 0, nullptr));
        Trace(n > 0 ? DashedPath(path, d, n) : path);
        ::StrokePath(dc_);
    }

    void DrawText(const TextItem& t) override {
        if (!FiniteRect(t.box) || Alpha(t.color) == 0) return;
        G::Font* font = GdiplusFont(t.font);
        if (!font) return;  // no usable font at all: the text is left out, as in the pictures
        // The baseline where GDI+ puts it: the line's height centred on the box.
        G::FontFamily family;
        font->GetFamily(&family);
        const INT style = font->GetStyle();
        const double size = font->GetSize();
        const double baseline = -font->GetHeight(G::REAL(96)) / 2 +
                                size * family.GetCellAscent(style) / std::max<double>(family.GetEmHeight(style), 1);
        const double along = t.rotation == 90 || t.rotation == -90 ? t.box.h : t.box.w;
        const double at = t.align == HAlign::Left ? -along / 2 : t.align == HAlign::Right ? along / 2 : 0;
        // (at, baseline) turned about the box's centre; 90 reads upwards.
        const double turn = t.rotation * 3.14159265358979323846 / 180;
        const double c = t.rotation == 0 ? 1 : std::cos(turn), s = t.rotation == 0 ? 0 : std::sin(turn);
        const Point anchor{t.box.Cx() + at * c + baseline * s, t.box.Cy() - at * s + baseline * c};
        WCHAR name[LF_FACESIZE] = {};
        family.GetFamilyName(name);
        HGDIOBJ old = SelectObject(dc_, FontFor(name, size, (style & G::FontStyleBold) != 0, t.rotation));
        SetTextColor(dc_, Rgb(t.color));
        SetTextAlign(dc_, TA_BASELINE | TA_NOUPDATECP |
                              (t.align == HAlign::Left    ? TA_LEFT
                               : t.align == HAlign::Right ? TA_RIGHT
                                                          : TA_CENTER));
        const std::wstring text = WideText(t.text);
        ExtTextOutW(dc_, L(anchor.x), L(anchor.y), 0, nullptr, text.c_str(), UINT(text.size()), nullptr);
        SelectObject(dc_, old);
    }

    void DrawImage(const ImageItem& img) override { DrawImageWithGdi(dc_, img); }

    void PushClip(const Rect& r) override {
        SaveDC(dc_);
        if (FiniteRect(r))
            IntersectClipRect(dc_, L(r.x), L(r.y), L(r.x + std::max(r.w, 0.0)), L(r.y + std::max(r.h, 0.0)));
    }
    void PopClip() override { RestoreDC(dc_, -1); }

private:
    static int HatchStyle(int n) {
        switch (n % 6) {
        case 0: return HS_BDIAGONAL;
        case 1: return HS_FDIAGONAL;
        case 2: return HS_DIAGCROSS;
        case 3: return HS_HORIZONTAL;
        case 4: return HS_VERTICAL;
        default: return HS_CROSS;
        }
    }

    // The path as the DC's current path.
    void Trace(const Path& p) {
        BeginPath(dc_);
        std::vector<POINT> run;  // points of the lines or curves in a row
        PathOp runOp = PathOp::Move;
        auto flush = [&] {
            if (run.empty()) return;
            if (runOp == PathOp::Line) PolylineTo(dc_, run.data(), DWORD(run.size()));
            else PolyBezierTo(dc_, run.data(), DWORD(run.size()));
            run.clear();
        };
        size_t k = 0;
        for (PathOp op : p.ops) {
            if (op != runOp) flush();
            runOp = op;
            switch (op) {
            case PathOp::Move: MoveToEx(dc_, L(p.pts[k].x), L(p.pts[k].y), nullptr), ++k; break;
            case PathOp::Line: run.push_back({L(p.pts[k].x), L(p.pts[k].y)}), ++k; break;
            case PathOp::Cubic:
                for (int i = 0; i < 3; ++i, ++k) run.push_back({L(p.pts[k].x), L(p.pts[k].y)});
                break;
            case PathOp::Close: CloseFigure(dc_); break;
            }
        }
        flush();
        EndPath(dc_);
    }

    // A translucent colour: one pixel of it blended over the shape, which clips it.
    void Translucent(const Path& path, Argb c) {
        const Rect b = PathBounds(path);
        Pixels pixel(1, 1);
        if (!pixel.Ok() || b.Empty()) return;
        const unsigned a = Alpha(c);
        pixel.At(0, 0) = a << 24 | ((c >> 16) & 0xFF) * a / 255 << 16 | ((c >> 8) & 0xFF) * a / 255 << 8 | (c & 0xFF) * a / 255;
        Trace(path);
        SaveDC(dc_);
        SelectClipPath(dc_, RGN_AND);
        pixel.BlendOnto(dc_, b);
        RestoreDC(dc_, -1);
    }

    // Draws with GDI+ (as the picture files) into a bitmap of the picture's pixels over
    // `bounds`, which is blended in.
    template <typename Draw>
    void Raster(const Rect& bounds, Draw&& draw) {
        const double l = std::floor(std::max(bounds.x, page_.x) * scale_) / scale_;
        const double t = std::floor(std::max(bounds.y, page_.y) * scale_) / scale_;
        const double r = std::ceil(std::min(bounds.Right(), page_.Right()) * scale_) / scale_;
        const double b = std::ceil(std::min(bounds.Bottom(), page_.Bottom()) * scale_) / scale_;
        if (!(r > l) || !(b > t)) return;
        const int w = std::max(1, int(std::lround((r - l) * scale_))), h = std::max(1, int(std::lround((b - t) * scale_)));
        G::Bitmap bmp(w, h, PixelFormat32bppPARGB);
        if (bmp.GetLastStatus() != G::Ok) return;
        {
            G::Graphics g(&bmp);
            // Hatches lie on the picture's grid of pixels, not the bitmap's.
            g.SetRenderingOrigin(-int(std::lround(l * scale_)), -int(std::lround(t * scale_)));
            g.ScaleTransform(G::REAL(scale_), G::REAL(scale_));
            g.TranslateTransform(G::REAL(-l), G::REAL(-t));
            draw(*NewGdiplusCanvas(g));
        }
        G::BitmapData data{};
        G::Rect all(0, 0, w, h);
        if (bmp.LockBits(&all, G::ImageLockModeRead, PixelFormat32bppPARGB, &data) != G::Ok) return;
        Pixels pixels(w, h);
        if (pixels.Ok())
            for (int y = 0; y < h; ++y)
                std::memcpy(&pixels.At(0, y), static_cast<const BYTE*>(data.Scan0) + ptrdiff_t(y) * data.Stride,
                            size_t(w) * 4);
        bmp.UnlockBits(&data);
        if (pixels.Ok()) pixels.BlendOnto(dc_, {l, t, r - l, b - t});
    }

    // A linear gradient as bands of gradient-filled triangles across the shape, the end
    // colours carried on beyond the ends.
    void LinearGradient(const Path& path, const Paint& paint) {
        const double dx = paint.p1.x - paint.p0.x, dy = paint.p1.y - paint.p0.y, len = std::hypot(dx, dy);
        if (!(len > 1e-9)) return FillPath(path, Paint::Solid(paint.c1));
        const Point u{dx / len, dy / len}, v{-u.y, u.x};
        const Rect b = PathBounds(path).Inset(-1);
        double t0 = 1e300, t1 = -1e300, s0 = 1e300, s1 = -1e300;
        for (Point c : {Point{b.x, b.y}, Point{b.Right(), b.y}, Point{b.x, b.Bottom()}, Point{b.Right(), b.Bottom()}}) {
            const double ct = ((c.x - paint.p0.x) * u.x + (c.y - paint.p0.y) * u.y) / len;
            const double cs = (c.x - paint.p0.x) * v.x + (c.y - paint.p0.y) * v.y;
            t0 = std::min(t0, ct), t1 = std::max(t1, ct), s0 = std::min(s0, cs), s1 = std::max(s1, cs);
        }
        std::vector<std::pair<double, Argb>> stops{{std::min(t0, 0.0), paint.c0}, {0, paint.c0}};
        if (paint.hasMid) stops.push_back({0.5, paint.cm});
        stops.push_back({1, paint.c1});
        stops.push_back({std::max(t1, 1.0), paint.c1});
        auto at = [&](double t, double s) {
            return Point{paint.p0.x + u.x * len * t + v.x * s, paint.p0.y + u.y * len * t + v.y * s};
        };
        std::vector<TRIVERTEX> vertices;
        std::vector<GRADIENT_TRIANGLE> triangles;
        for (size_t i = 1; i < stops.size(); ++i) {
            const auto& [ta, ca] = stops[i - 1];
            const auto& [tb, cb] = stops[i];
            if (!(tb > ta)) continue;
            const ULONG first = ULONG(vertices.size());
            vertices.push_back(Vertex(at(ta, s0), ca));
            vertices.push_back(Vertex(at(ta, s1), ca));
            vertices.push_back(Vertex(at(tb, s1), cb));
            vertices.push_back(Vertex(at(tb, s0), cb));
            triangles.push_back({first, first + 1, first + 2});
            triangles.push_back({first, first + 2, first + 3});
        }
        Trace(path);
        SaveDC(dc_);
        SelectClipPath(dc_, RGN_AND);
        GdiGradientFill(dc_, vertices.data(), ULONG(vertices.size()), triangles.data(), ULONG(triangles.size()),
                        GRADIENT_FILL_TRIANGLE);
        RestoreDC(dc_, -1);
    }

    // A radial gradient as a fan of gradient-filled triangles from the centre, on the
    // outer colour that fills the rest of the shape.
    void RadialGradient(const Path& path, const Paint& paint) {
        const double r = std::max(paint.p1.x, 0.5);
        const int n = std::clamp(int(r), 32, 128);
        std::vector<TRIVERTEX> vertices{Vertex(paint.p0, paint.c0)};
        std::vector<GRADIENT_TRIANGLE> triangles;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * 3.14159265358979323846 * i / n;
            // Corners a little outside the circle, so that its edge is the circle's.
            const double out = r / std::cos(3.14159265358979323846 / n);
            vertices.push_back(Vertex({paint.p0.x + out * std::cos(a), paint.p0.y + out * std::sin(a)}, paint.c1));
            if (i > 0) triangles.push_back({0, ULONG(i), ULONG(i + 1)});
        }
        Trace(path);
        SaveDC(dc_);
        SelectClipPath(dc_, RGN_AND);
        {
            Selected brush(dc_, CreateSolidBrush(Rgb(paint.c1)));
            const Rect b = PathBounds(path).Inset(-1);
            PatBlt(dc_, L(b.x), L(b.y), L(b.Right()) - L(b.x), L(b.Bottom()) - L(b.y), PATCOPY);
        }
        GdiGradientFill(dc_, vertices.data(), ULONG(vertices.size()), triangles.data(), ULONG(triangles.size()),
                        GRADIENT_FILL_TRIANGLE);
        RestoreDC(dc_, -1);
    }

    HFONT FontFor(const WCHAR* name, double size, bool bold, int rotation) {
        const auto key = std::make_tuple(std::wstring(name), L(size), bold, rotation);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        LOGFONTW lf{};
        // The em as the pictures' fonts have it, a whole number of the picture's pixels:
        // players realise fonts at whole pixels and would round some sizes down.
        lf.lfHeight = -L(std::max(std::round(size * scale_), 1.0) / scale_);
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfEscapement = lf.lfOrientation = ((rotation % 360 + 360) % 360) * 10;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfOutPrecision = OUT_TT_PRECIS;
        lf.lfQuality = ANTIALIASED_QUALITY;
        wcsncpy(lf.lfFaceName, name, LF_FACESIZE - 1);
        HFONT font = CreateFontIndirectW(&lf);
        fonts_[key] = font;
        return font;
    }

    HDC dc_;
    double scale_;
    Rect page_;
    std::map<std::tuple<std::wstring, LONG, bool, int>, HFONT> fonts_;
};

// The frame of a picture of w x h pixels of the reference device, in the hundredths of
// a millimetre metafiles measure in.
RECT FrameOf(HDC ref, int w, int h) {
    const int hres = std::max(GetDeviceCaps(ref, HORZRES), 1), vres = std::max(GetDeviceCaps(ref, VERTRES), 1);
    const int hsize = std::max(GetDeviceCaps(ref, HORZSIZE), 1), vsize = std::max(GetDeviceCaps(ref, VERTSIZE), 1);
    return RECT{0, 0, MulDiv(w, hsize * 100, hres), MulDiv(h, vsize * 100, vres)};
}

// GDI records written with GDI's own calls.
HENHMETAFILE RecordEmf(const Scene& scene, double scale, int w, int h) {
    HDC ref = GetDC(nullptr);
    const RECT frame = FrameOf(ref, w, h);
    HDC dc = CreateEnhMetaFileW(ref, nullptr, &frame, L"Kelvra\0Chart\0");
    ReleaseDC(nullptr, ref);
    if (!dc) return nullptr;
    UseSceneUnits(dc, scene, w, h);
    SetPolyFillMode(dc, WINDING);
    SetBkMode(dc, TRANSPARENT);
    {
        EmfCanvas canvas(dc, scene, scale);
        canvas.FillPath(Path::Rectangle({0, 0, scene.width, scene.height}), Paint::Solid(scene.exportBack));
        Replay(scene, canvas);
    }
    return CloseEnhMetaFile(dc);
}

// The GDI+ canvas of the picture files, but images as GDI records: GDI+ records them as
// bitmaps some players (Wine's GDI+) cannot draw.
class EmfPlusCanvas : public Canvas {
public:
    EmfPlusCanvas(G::Graphics& g, const Scene& scene, int w, int h)
        : g_(g), plus_(NewGdiplusCanvas(g, true)), scene_(scene), w_(w), h_(h) {}
    void FillPath(const Path& path, const Paint& paint) override { plus_->FillPath(path, paint); }
    void StrokePath(const Path& path, const Pen& pen) override { plus_->StrokePath(path, pen); }
    void DrawText(const TextItem& text) override { plus_->DrawText(text); }
    void PushClip(const Rect& r) override { plus_->PushClip(r); }
    void PopClip() override { plus_->PopClip(); }
    void DrawImage(const ImageItem& img) override {
        HDC dc = g_.GetHDC();
        if (!dc) return;
        SaveDC(dc);
        UseSceneUnits(dc, scene_, w_, h_);
        DrawImageWithGdi(dc, img);
        RestoreDC(dc, -1);
        g_.ReleaseHDC(dc);
    }

private:
    G::Graphics& g_;
    std::unique_ptr<Canvas> plus_;
    const Scene& scene_;
    int w_, h_;
};

// GDI+ records, made by GDI+ as it draws the picture files.
HENHMETAFILE RecordEmfPlus(const Scene& scene, double scale, int w, int h) {
    HDC ref = GetDC(nullptr);
    auto metafile = std::make_unique<G::Metafile>(ref, G::RectF(0, 0, G::REAL(w), G::REAL(h)),
                                                  G::MetafileFrameUnitPixel, G::EmfTypeEmfPlusDual, L"Kelvra\0Chart\0");
    ReleaseDC(nullptr, ref);
    if (metafile->GetLastStatus() != G::Ok) return nullptr;
    {
        G::Graphics g(metafile.get());
        if (g.GetLastStatus() != G::Ok) return nullptr;
        g.SetPageUnit(G::UnitPixel);
        if (scale != 1) g.ScaleTransform(G::REAL(scale), G::REAL(scale));
        const Argb back = scene.exportBack;
        G::SolidBrush brush(G::Color(BYTE(back >> 24), BYTE(back >> 16), BYTE(back >> 8), BYTE(back)));
        g.FillRectangle(&brush, G::RectF(0, 0, G::REAL(scene.width), G::REAL(scene.height)));
        EmfPlusCanvas canvas(g, scene, w, h);
        Replay(scene, canvas);
    }
    return metafile->GetHENHMETAFILE();
}

}  // namespace

bool IsMetafileExtension(const std::string& ext) { return ext == "emf" || ext == "emf+"; }

int ExportMetafile(const Scene& scene, const std::string& path, double scale, bool plus) {
    const int w = int(scene.width * scale + 0.5), h = int(scene.height * scale + 0.5);
    if (w <= 0 || h <= 0) return KVR_ERR_EMPTYCHART;
    HENHMETAFILE emf = plus ? RecordEmfPlus(scene, scale, w, h) : RecordEmf(scene, scale, w, h);
    if (!emf) return KVR_ERR_NOMEMORY;
    std::string bytes(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
    const bool got = bytes.size() >= sizeof(ENHMETAHEADER) &&
                     GetEnhMetaFileBits(emf, UINT(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
    DeleteEnhMetaFile(emf);
    if (!got) return KVR_ERR_NOMEMORY;
    // The picture covers its whole frame (the background is drawn first). Wine's GDI
    // sums the bounds of what is drawn wrongly where a mapping mode scales, and programs
    // that size a metafile by its bounds would show a corner of it.
    ENHMETAHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.rclBounds = RECTL{0, 0, w - 1, h - 1};
    std::memcpy(bytes.data(), &header, sizeof header);
    return kvr::WriteFileReplacing(path, bytes) ? KVR_OK : KVR_ERR_FILE;
}

}  // namespace kelvra
