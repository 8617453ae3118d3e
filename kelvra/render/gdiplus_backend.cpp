// GDI+ backend (Windows): screen, image files (PNG, JPEG, BMP, GIF through
// the GDI+ encoders; metafiles in metafile_win.cpp), printer, and text measurement.
#include "gdiplus_canvas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "canvas_util.h"
#include "file_io.h"
#include "kelvra.h"
#include "metafile_win.h"
#include "style.h"
#include "text_util.h"
#include "vector_util.h"

namespace kelvra {

namespace {

namespace G = Gdiplus;

// Argb keeps alpha in the top byte, then red, green and blue, which matches the order of GDI+
// Color's constructor; 0x80FF0000 is half-transparent red.
G::Color ToColor(Argb c) { return G::Color(BYTE(c >> 24), BYTE(c >> 16), BYTE(c >> 8), BYTE(c)); }

// Two passes: the first asks how many wide characters are needed, the second fills them in. Text
// that fails to convert gives 0 and an empty result.
std::wstring Wide(const std::string& s, UINT codePage) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, s.data(), int(s.size()), nullptr, 0);
    std::wstring w(size_t(std::max(n, 0)), L'\0');
    if (n > 0) MultiByteToWideChar(codePage, 0, s.data(), int(s.size()), w.data(), n);
    return w;
}

// Texts are UTF-8 after ToUtf8; file names stay in the ANSI code page.
std::wstring TextW(const std::string& s) { return Wide(ToUtf8(s), CP_UTF8); }
std::wstring PathW(const std::string& s) { return Wide(s, CP_ACP); }

// GDI+ is started once, on first use, and the outcome is kept. A failed start is never retried,
// and the startup token is not kept.
bool Started() {
    static bool ok = [] {
        G::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return G::GdiplusStartup(&token, &input, nullptr) == G::Ok;
    }();
    return ok;
}

// Each op consumes its points in turn: one for Move and Line, three for Cubic, none for Close. The
// ops must therefore never ask for more points than pts holds. cur keeps the pen position because
// AddLine and AddBezier take both ends.
void BuildPath(G::GraphicsPath& gp, const Path& p) {
    size_t k = 0;
    G::PointF cur(0, 0), start(0, 0);
    for (PathOp op : p.ops) {
        switch (op) {
        case PathOp::Move:
            gp.StartFigure();
            cur = start = G::PointF(G::REAL(p.pts[k].x), G::REAL(p.pts[k].y));
            ++k;
            break;
        case PathOp::Line: {
            G::PointF q(G::REAL(p.pts[k].x), G::REAL(p.pts[k].y));
            gp.AddLine(cur, q);
            cur = q;
            ++k;
            break;
        }
        case PathOp::Cubic: {
            G::PointF c1(G::REAL(p.pts[k].x), G::REAL(p.pts[k].y));
            G::PointF c2(G::REAL(p.pts[k + 1].x), G::REAL(p.pts[k + 1].y));
            G::PointF q(G::REAL(p.pts[k + 2].x), G::REAL(p.pts[k + 2].y));
            gp.AddBezier(cur, c1, c2, q);
            cur = q;
            k += 3;
            break;
        }
        case PathOp::Close:
            gp.CloseFigure();
            // After a Close the next Line starts from the figure's first point, as it does in the
            // scene's own path model.
            cur = start;
            break;
        }
    }
}

// The index wraps every six styles, so 7 gives ForwardDiagonal. A negative index leaves a negative
// remainder and falls to Cross; for example, -1 % 6 is -1.
G::HatchStyle HatchStyleOf(int n) {
    switch (n % 6) {
    case 0: return G::HatchStyleBackwardDiagonal;
    case 1: return G::HatchStyleForwardDiagonal;
    case 2: return G::HatchStyleDiagonalCross;
    case 3: return G::HatchStyleHorizontal;
    case 4: return G::HatchStyleVertical;
    default: return G::HatchStyleCross;
    }
}

// One font object per family, size and weight; unknown families fall back
// to the generic sans serif.
class FontCache {
public:
    // The key joins the family, the size text and a "b" for bold. Sizes are clamped below, but the
    // key is not, so sizes 0 and -5 become two entries that both hold an 11-pixel font.
    G::Font* Get(const Font& f) {
        std::string key = f.family + "|" + std::to_string(f.size) + (f.bold ? "b" : "");
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second.get();
        int style = f.bold ? G::FontStyleBold : G::FontStyleRegular;
        G::REAL size = G::REAL(f.size > 0 && f.size < 2000 ? f.size : 11);
        std::unique_ptr<G::Font> font;
        // The chart's font first, then common sans-serif faces: Wine, for one,
        // finds no "Tahoma" through GDI+ although GDI has it.
        std::wstring names[] = {TextW(f.family), L"Tahoma", L"Segoe UI", L"Microsoft Sans Serif", L"Arial",
                                L"DejaVu Sans", L"Liberation Sans"};
        // A family that converts to an empty name is passed over, and the search goes straight to
        // the built-in names.
        for (const std::wstring& name : names) {
            if (name.empty()) continue;
            font = std::make_unique<G::Font>(name.c_str(), size, style, G::UnitPixel);
            if (font->GetLastStatus() == G::Ok) break;
            font.reset();
        }
        // When every name fails, the result may still be null. The null is stored under the key,
        // so later calls for this font return null at once instead of searching again.
        if (!font) {
            const G::FontFamily* generic = G::FontFamily::GenericSansSerif();
            if (generic && generic->GetLastStatus() == G::Ok)
                font = std::make_unique<G::Font>(generic, size, style, G::UnitPixel);
            if (font && font->GetLastStatus() != G::Ok) font.reset();
        }
        G::Font* raw = font.get();
        fonts_[key] = std::move(font);
        return raw;
    }

private:
    std::map<std::string, std::unique_ptr<G::Font>> fonts_;
};

// Measuring against a large rectangle rather than a point: Wine's GDI+
// reports an empty box for a point origin.
const G::RectF kLayout(0, 0, 100000, 100000);

// GDI+ lays text out a little wider with its default format; the typographic
// one measures and draws the same advance.
G::StringFormat* TextFormat() {
    // The format is cloned once and kept for the whole process. With trailing spaces measured, "ab
    // " comes out wider than "ab". With wrapping off, the large layout box never breaks a line.
    static G::StringFormat* format = [] {
        G::StringFormat* f = G::StringFormat::GenericTypographic()->Clone();
        f->SetFormatFlags(f->GetFormatFlags() | G::StringFormatFlagsMeasureTrailingSpaces |
                          G::StringFormatFlagsNoWrap);
        return f;
    }();
    return format;
}

class GdiplusCanvas : public Canvas {
public:
    // The smoothing, pixel-offset and text settings are left on the caller's Graphics after the
    // canvas goes away. With dashPieces set, strokes are built from DashedPath rather than drawn
    // with a dash pattern on the pen.
    GdiplusCanvas(G::Graphics& g, FontCache& fonts, bool dashPieces = false)
        : g_(g), fonts_(fonts), dashPieces_(dashPieces) {
        g_.SetSmoothingMode(G::SmoothingModeAntiAlias);
        g_.SetPixelOffsetMode(G::PixelOffsetModeHalf);
        g_.SetTextRenderingHint(G::TextRenderingHintAntiAliasGridFit);
    }

    void FillPath(const Path& path, const Paint& paint) override {
        if (!FinitePath(path)) return;
        G::GraphicsPath gp;
        BuildPath(gp, path);
        switch (paint.kind) {
        case PaintKind::Solid: {
            G::SolidBrush b(ToColor(paint.c0));
            g_.FillPath(&b, &gp);
            break;
        }
        case PaintKind::Linear: {
            G::PointF a(G::REAL(paint.p0.x), G::REAL(paint.p0.y)), z(G::REAL(paint.p1.x), G::REAL(paint.p1.y));
            // When both ends of the gradient coincide, the brush would have no direction, so the
            // end is moved one unit down.
            if (a.X == z.X && a.Y == z.Y) z.Y += 1;
            G::LinearGradientBrush b(a, z, ToColor(paint.c0), ToColor(paint.c1));
            b.SetWrapMode(G::WrapModeTileFlipXY);  // no seam where the brush would start over
            // The middle colour sits halfway along the gradient, between the start and end
            // colours.
            if (paint.hasMid) {
                G::Color colors[3] = {ToColor(paint.c0), ToColor(paint.cm), ToColor(paint.c1)};
                G::REAL at[3] = {0, 0.5f, 1};
                b.SetInterpolationColors(colors, at, 3);
            }
            g_.FillPath(&b, &gp);
            break;
        }
        case PaintKind::Radial: {
            // The radius comes from p1.x and is at least half a unit.
            double r = std::max(paint.p1.x, 0.5);
            G::GraphicsPath circle;
            circle.AddEllipse(G::REAL(paint.p0.x - r), G::REAL(paint.p0.y - r), G::REAL(2 * r), G::REAL(2 * r));
            // The brush paints only inside its circle: the outer colour goes under it.
            G::SolidBrush under(ToColor(paint.c1));
            g_.FillPath(&under, &gp);
            G::PathGradientBrush b(&circle);
            b.SetCenterColor(ToColor(paint.c0));
            G::Color outer = ToColor(paint.c1);
            int n = 1;
            b.SetSurroundColors(&outer, &n);
            // When GDI+ cannot fill with the gradient brush, the gradient is drawn as rings
            // clipped to the same path, over the outer colour already laid down.
            if (g_.FillPath(&b, &gp) != G::Ok) Rings(gp, paint, r);
            break;
        }
        case PaintKind::Hatch: {
            G::HatchBrush b(HatchStyleOf(paint.hatch), ToColor(paint.c0), ToColor(paint.c1));
            g_.FillPath(&b, &gp);
            break;
        }
        }
    }

    void StrokePath(const Path& path, const Pen& pen) override {
        if (!FinitePath(path)) return;
        G::GraphicsPath gp;
        G::Pen p(ToColor(pen.color), G::REAL(pen.width));
        double d[6];
        int n = DashPattern(pen.dash, d);
        // In pieces mode the lengths become drawing units: a Dash at width 2 becomes 8 on and 5
        // off. n is then zeroed so the pen itself stays solid. Otherwise the pen-width lengths go
        // to SetDashPattern unchanged.
        if (n > 0 && dashPieces_) {
            // GDI+ dash lengths are in pen widths.
            for (int i = 0; i < n; ++i) d[i] *= pen.width;
            BuildPath(gp, DashedPath(path, d, n));
            n = 0;
        } else {
            BuildPath(gp, path);
        }
        if (n > 0) {
            G::REAL pattern[6];
            for (int i = 0; i < n; ++i) pattern[i] = G::REAL(d[i]);
            p.SetDashPattern(pattern, n);
        }
        // Round applies to both line ends, the ends of every dash, and the joins.
        if (pen.round) {
            p.SetLineCap(G::LineCapRound, G::LineCapRound, G::DashCapRound);
            p.SetLineJoin(G::LineJoinRound);
        }
        g_.DrawPath(&p, &gp);
    }

    void DrawText(const TextItem& t) override {
        if (!FiniteRect(t.box)) return;
        std::wstring text = TextW(t.text);
        G::Font* font = fonts_.Get(t.font);
        if (!font) return;  // no usable font at all: the text is left out
        G::RectF bounds;
        g_.MeasureString(text.c_str(), int(text.size()), font, kLayout, TextFormat(), &bounds);
        G::REAL height = font->GetHeight(G::REAL(96));
        G::GraphicsState state = g_.Save();
        // The box centre becomes the origin, so rotation turns the text about it. The angle is
        // negated because GDI+ turns clockwise on a y-down page.
        g_.TranslateTransform(G::REAL(t.box.Cx()), G::REAL(t.box.Cy()));
        // At ±90° the text runs along the box's height, so that height is the span alignment works
        // in.
        double along = t.rotation == 90 || t.rotation == -90 ? t.box.h : t.box.w;
        if (t.rotation != 0) g_.RotateTransform(-G::REAL(t.rotation));
        // For a box 100 wide and text 40 wide, Left draws from -50, Right from 10 so that it ends
        // at 50, and Centre from -20. Vertically the line is centred on its font height at 96 dpi.
        double x = t.align == HAlign::Left    ? -along / 2
                   : t.align == HAlign::Right ? along / 2 - bounds.Width
                                              : -bounds.Width / 2;
        G::SolidBrush brush(ToColor(t.color));
        g_.DrawString(text.c_str(), int(text.size()), font, G::PointF(G::REAL(x), -height / 2), TextFormat(), &brush);
        // Restoring the state undoes the translation and rotation before the next item.
        g_.Restore(state);
    }

    void DrawImage(const ImageItem& img) override {
        if (!FiniteRect(img.box) || img.box.Empty()) return;
        G::Bitmap* bmp = Load(img.file);
        if (!bmp) return;  // a missing or unreadable image leaves the background as it is
        G::RectF dst(G::REAL(img.box.x), G::REAL(img.box.y), G::REAL(img.box.w), G::REAL(img.box.h));
        if (img.tiled) {
            G::TextureBrush brush(bmp);
            // The texture is shifted so its tiles start at the box's corner, not at the page
            // origin.
            brush.TranslateTransform(dst.X, dst.Y);
            g_.FillRectangle(&brush, dst);
        } else {
            g_.DrawImage(bmp, dst);
        }
    }

    // The state is saved even when the rectangle is rejected, so each PopClip still undoes exactly
    // one PushClip. Negative sizes clip to nothing. Nested clips intersect.
    void PushClip(const Rect& r) override {
        states_.push_back(g_.Save());
        if (FiniteRect(r))
            g_.SetClip(G::RectF(G::REAL(r.x), G::REAL(r.y), G::REAL(std::max(r.w, 0.0)), G::REAL(std::max(r.h, 0.0))),
                       G::CombineModeIntersect);
    }
    void PopClip() override {
        // A PopClip with no matching PushClip does nothing.
        if (states_.empty()) return;
        g_.Restore(states_.back());
        states_.pop_back();
    }

private:
    // A radial gradient as rings of its colours, for a metafile that cannot hold the
    // gradient brush (Wine's GDI+ records none).
    void Rings(G::GraphicsPath& clip, const Paint& paint, double r) {
        G::GraphicsState state = g_.Save();
        g_.SetClip(&clip, G::CombineModeIntersect);
        // One ring per unit of radius, kept between 8 and 128. They are drawn from the outside in,
        // so each smaller ring covers the middle of the last. With 40 rings the outermost mixes at
        // 39.5/40 and the innermost at 0.5/40.
        const int n = std::clamp(int(r), 8, 128);
        for (int i = n; i > 0; --i) {
            G::SolidBrush ring(ToColor(Mix(paint.c0, paint.c1, (i - 0.5) / n)));
            const double ri = r * i / n;
            g_.FillEllipse(&ring, G::REAL(paint.p0.x - ri), G::REAL(paint.p0.y - ri), G::REAL(2 * ri), G::REAL(2 * ri));
        }
        g_.Restore(state);
    }

    // Images are kept per canvas, failures included as null, so an unreadable file is tried once
    // for each canvas.
    G::Bitmap* Load(const std::string& file) {
        auto it = images_.find(file);
        if (it != images_.end()) return it->second.get();
        std::unique_ptr<G::Bitmap> bmp(G::Bitmap::FromFile(PathW(file).c_str()));
        if (bmp && bmp->GetLastStatus() != G::Ok) bmp.reset();
        G::Bitmap* raw = bmp.get();
        images_[file] = std::move(bmp);
        return raw;
    }

    G::Graphics& g_;
    FontCache& fonts_;
    bool dashPieces_;
    std::vector<G::GraphicsState> states_;
    std::map<std::string, std::unique_ptr<G::Bitmap>> images_;
};

FontCache& Fonts() {
    static FontCache fonts;
    return fonts;
}

class GdiplusMeasurer : public TextMeasurer {
public:
    // Falls back to the approximate measurer when GDI+ is not running or no font can be made. A
    // 1×1 bitmap gives a Graphics that is made on the first call and reused.
    TextSize Measure(std::string_view text, const Font& font) override {
        if (!Started()) return ApproxMeasurer().Measure(text, font);
        if (!g_) {
            bmp_ = std::make_unique<G::Bitmap>(1, 1, PixelFormat32bppARGB);
            g_.reset(G::Graphics::FromImage(bmp_.get()));
            g_->SetTextRenderingHint(G::TextRenderingHintAntiAliasGridFit);
        }
        std::wstring w = TextW(std::string(text));
        G::Font* f = Fonts().Get(font);
        if (!f) return ApproxMeasurer().Measure(text, font);
        G::RectF bounds;
        // The same layout box and format as DrawText, so a measured width matches the width drawn.
        g_->MeasureString(w.c_str(), int(w.size()), f, kLayout, TextFormat(), &bounds);
        return {bounds.Width, f->GetHeight(G::REAL(96))};
    }

    bool ImageSize(const std::string& file, int& width, int& height) override {
        if (!Started()) return false;
        // The file is decoded in full just to read its size, and nothing is kept.
        std::unique_ptr<G::Bitmap> bmp(G::Bitmap::FromFile(PathW(file).c_str()));
        if (!bmp || bmp->GetLastStatus() != G::Ok) return false;
        width = int(bmp->GetWidth()), height = int(bmp->GetHeight());
        return true;
    }

private:
    std::unique_ptr<G::Bitmap> bmp_;
    std::unique_ptr<G::Graphics> g_;
};

// The first call gives the encoder count and buffer size. The buffer holds the codec array and the
// strings it points into. The MIME type must match exactly.
bool EncoderFor(const wchar_t* mime, CLSID& clsid) {
    UINT count = 0, size = 0;
    if (G::GetImageEncodersSize(&count, &size) != G::Ok || size == 0) return false;
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<G::ImageCodecInfo*>(buffer.data());
    if (G::GetImageEncoders(count, size, codecs) != G::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(codecs[i].MimeType, mime) == 0) {
            clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

// The encoder writes into memory; the file is written in one piece afterwards, so that
// a failed write (a full disk) is seen and leaves the old file as it was.
bool Encode(G::Bitmap& bmp, const CLSID& clsid, std::string& bytes) {
    IStream* stream = nullptr;
    // The stream was created with TRUE, so releasing it frees the memory. The bytes are therefore
    // copied out before the Release below.
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK || !stream) return false;
    bool ok = bmp.Save(stream, &clsid, nullptr) == G::Ok;
    HGLOBAL memory = nullptr;
    STATSTG stat{};
    ok = ok && GetHGlobalFromStream(stream, &memory) == S_OK && stream->Stat(&stat, STATFLAG_NONAME) == S_OK;
    if (ok) {
        // The size comes from Stat because the memory block can be larger than what the encoder
        // wrote. An empty result still counts as success.
        const size_t size = size_t(stat.cbSize.QuadPart);
        const void* data = GlobalLock(memory);
        ok = data != nullptr || size == 0;
        if (data) {
            bytes.assign(static_cast<const char*>(data), size);
            GlobalUnlock(memory);
        }
    }
    stream->Release();
    return ok;
}

}  // namespace

bool GraphicsAvailable() { return Started(); }

bool GdiplusStarted() { return Started(); }

// Null when GDI+ is not running or no usable font exists for this request.
G::Font* GdiplusFont(const Font& font) { return Started() ? Fonts().Get(font) : nullptr; }

std::wstring WideText(const std::string& text) { return TextW(text); }

// Every canvas shares the process's font cache.
std::unique_ptr<Canvas> NewGdiplusCanvas(G::Graphics& g, bool dashPieces) {
    return std::make_unique<GdiplusCanvas>(g, Fonts(), dashPieces);
}

// The canvas lasts only for one replay, and so does its image cache.
void ReplayWithGdiplus(const Scene& scene, G::Graphics& g) { Replay(scene, *NewGdiplusCanvas(g)); }

TextMeasurer& BackendMeasurer() {
    static GdiplusMeasurer measurer;
    return measurer;
}

int ExportScene(const Scene& scene, const std::string& path, double scale) {
    if (!Started()) return KVR_ERR_NOGRAPHICS;
    // Sizes round to the nearest pixel. A 400×300 scene at scale 1.5 gives 600×450; at scale 0.001
    // it rounds to zero and is refused.
    int w = int(scene.width * scale + 0.5), h = int(scene.height * scale + 0.5);
    if (w <= 0 || h <= 0) return KVR_ERR_EMPTYCHART;
    std::string ext = FileExtension(path);
    // Metafile extensions go to their own writer, which is told whether "emf+" was asked for.
    if (IsMetafileExtension(ext)) return ExportMetafile(scene, path, scale, ext == "emf+");
    const wchar_t* mime = ext == "png"                   ? L"image/png"
                          : ext == "jpg" || ext == "jpeg" ? L"image/jpeg"
                          : ext == "bmp"                  ? L"image/bmp"
                          : ext == "gif"                  ? L"image/gif"
                                                          : nullptr;
    if (!mime) return KVR_ERR_FORMAT;
    CLSID clsid;
    if (!EncoderFor(mime, clsid)) return KVR_ERR_FORMAT;
    // JPEG and BMP have no alpha: their background is always opaque.
    Argb back = scene.exportBack;
    // For JPEG and BMP, any background that is not fully opaque becomes opaque white.
    if (ext != "png" && ext != "gif" && Alpha(back) < 255) back = 0xFFFFFFFF;
    G::Bitmap bmp(w, h, PixelFormat32bppARGB);
    if (bmp.GetLastStatus() != G::Ok) return KVR_ERR_NOMEMORY;
    {
        G::Graphics g(&bmp);
        g.Clear(ToColor(back));
        if (scale != 1) g.ScaleTransform(G::REAL(scale), G::REAL(scale));
        // The Graphics is closed at the end of this block, so drawing is finished before the
        // bitmap is encoded.
        ReplayWithGdiplus(scene, g);
    }
    // GIF holds 256 colours; some encoders (Wine's) write only a header for
    // 32-bit input, so hand them the picture already reduced to a palette.
    std::unique_ptr<G::Bitmap> indexed;
    if (ext == "gif") indexed.reset(bmp.Clone(0, 0, w, h, PixelFormat8bppIndexed));
    // When the palette copy fails, the 32-bit bitmap is encoded as it is.
    G::Bitmap& picture = indexed && indexed->GetLastStatus() == G::Ok ? *indexed : bmp;
    std::string bytes;
    if (!Encode(picture, clsid, bytes)) return KVR_ERR_FILE;
    // Failure in either encoding or writing reports KVR_ERR_FILE.
    return kvr::WriteFileReplacing(path, bytes) ? KVR_OK : KVR_ERR_FILE;
}

int DrawSceneOnDC(const Scene& scene, void* hdc) {
    if (!Started()) return KVR_ERR_NOGRAPHICS;
    G::Graphics g(static_cast<HDC>(hdc));
    // The scene is drawn in its own units, one unit to a device pixel, with no scaling.
    g.SetPageUnit(G::UnitPixel);
    ReplayWithGdiplus(scene, g);
    return KVR_OK;
}

int PrintScene(const Scene& scene, void* hdc, int left, int top, int width, int height) {
    if (!Started()) return KVR_ERR_NOGRAPHICS;
    HDC dc = static_cast<HDC>(hdc);
    // A missing or non-positive size means the whole printable area of the device.
    if (width <= 0 || height <= 0) {
        left = 0, top = 0;
        width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    }
    if (width <= 0 || height <= 0 || scene.width <= 0 || scene.height <= 0) return KVR_ERR_EMPTYCHART;
    // For a 2000×1000 area and a 400×300 scene, the scale is min(5, 3.33) = 3.33. The picture is
    // about 1333×1000, placed about 333 pixels in from the left.
    double scale = std::min(width / scene.width, height / scene.height);
    // Centred in the space the proportions leave.
    double x = left + (width - scene.width * scale) / 2, y = top + (height - scene.height * scale) / 2;
    G::Graphics g(dc);
    g.SetPageUnit(G::UnitPixel);
    g.TranslateTransform(G::REAL(x), G::REAL(y));
    g.ScaleTransform(G::REAL(scale), G::REAL(scale));
    ReplayWithGdiplus(scene, g);
    return KVR_OK;
}

}  // namespace kelvra
