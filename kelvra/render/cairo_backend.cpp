// Cairo backend (Linux): PNG and PDF output and text measurement (SVG has a writer
// of its own, svg_writer.cpp).
#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "cairo_paint.h"
#include "canvas_util.h"
#include "file_io.h"
#include "font_finder.h"
#include "kelvra.h"
#include "png_writer.h"
#include "style.h"
#include "text_util.h"

namespace kelvra {

namespace {

// Argb holds alpha in the top byte, then red, green and blue; each byte is scaled to 0..1, so
// 0x80FF0000 gives full red at alpha 128/255, about 0.5.
void SetColor(cairo_t* cr, Argb c) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                          (c >> 24) / 255.0);
}

// Same channel split as SetColor, for a gradient stop at offset at between 0 and 1.
void AddStop(cairo_pattern_t* p, double at, Argb c) {
    cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      (c >> 24) / 255.0);
}

void SelectFont(cairo_t* cr, const Font& f) {
    // An empty family falls back to sans-serif, and a size not strictly between 0 and 2000 falls
    // back to 11; a size of 0 is therefore drawn at 11.
    SelectFontFace(cr, f.family.empty() ? "sans-serif" : f.family, f.bold, f.size > 0 && f.size < 2000 ? f.size : 11);
}

// Ops and points are kept apart: Move and Line use one point each, Cubic uses three (two control
// points, then the end) and Close uses none, so k walks the points in step with the ops.
void BuildPath(cairo_t* cr, const Path& p) {
    cairo_new_path(cr);
    size_t k = 0;
    for (PathOp op : p.ops) {
        switch (op) {
        case PathOp::Move: cairo_move_to(cr, p.pts[k].x, p.pts[k].y), ++k; break;
        case PathOp::Line: cairo_line_to(cr, p.pts[k].x, p.pts[k].y), ++k; break;
        case PathOp::Cubic:
            cairo_curve_to(cr, p.pts[k].x, p.pts[k].y, p.pts[k + 1].x, p.pts[k + 1].y, p.pts[k + 2].x, p.pts[k + 2].y);
            k += 3;
            break;
        case PathOp::Close: cairo_close_path(cr); break;
        }
    }
}

// The pattern tile is drawn at the device's resolution (scale pixels per unit),
// so a magnified picture gets fine hatching rather than blurred.
cairo_pattern_t* HatchPattern(const Paint& paint, double scale) {
    const int n = 8;
    // The tile is 8 units square; at scale 2.5 it becomes int(8 * 2.5 + 0.5) = 20 pixels, and a
    // device scale of 20/8 lets the drawing below keep using 8-unit coordinates.
    const int pixels = std::max(1, int(n * scale + 0.5));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    if (pixels != n) cairo_surface_set_device_scale(s, double(pixels) / n, double(pixels) / n);
    cairo_t* cr = cairo_create(s);
    // c1 fills the tile as background, and c0 is the colour of the lines.
    SetColor(cr, paint.c1);
    cairo_paint(cr);
    SetColor(cr, paint.c0);
    cairo_set_line_width(cr, 1.2);
    // The hatch number picks a kind modulo 6: 0 rising diagonal, 1 falling diagonal, 2 both
    // diagonals, 3 horizontal, 4 vertical, 5 horizontal and vertical together.
    int kind = paint.hatch % 6;
    // Diagonals run one unit past the corners, so their ends fall outside the tile and
    // neighbouring tiles join without gaps.
    if (kind == 0 || kind == 2) cairo_move_to(cr, -1, n + 1), cairo_line_to(cr, n + 1, -1);
    if (kind == 1 || kind == 2) cairo_move_to(cr, -1, -1), cairo_line_to(cr, n + 1, n + 1);
    if (kind == 3 || kind == 5) cairo_move_to(cr, 0, n / 2.0), cairo_line_to(cr, n, n / 2.0);
    if (kind == 4 || kind == 5) cairo_move_to(cr, n / 2.0, 0), cairo_line_to(cr, n / 2.0, n);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    // The pattern holds its own reference to the surface, so releasing the surface here does not
    // free it while the pattern is in use.
    cairo_surface_destroy(s);
    return p;
}

// Replays a Scene onto a cairo context it does not own. Images loaded during the replay are cached
// by file name and freed in the destructor.
class CairoCanvas : public Canvas {
public:
    explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}
    ~CairoCanvas() override {
        for (auto& [file, s] : images_)
            if (s) cairo_surface_destroy(s);
    }

    // A path with non-finite coordinates is skipped. Solid sets the colour directly; every other
    // kind builds a pattern that is set as the source and destroyed after the fill.
    void FillPath(const Path& path, const Paint& paint) override {
        if (!FinitePath(path)) return;
        BuildPath(cr_, path);
        cairo_pattern_t* pat = nullptr;
        switch (paint.kind) {
        case PaintKind::Solid: SetColor(cr_, paint.c0); break;
        case PaintKind::Linear:
            pat = cairo_pattern_create_linear(paint.p0.x, paint.p0.y, paint.p1.x, paint.p1.y);
            AddStop(pat, 0, paint.c0);
            if (paint.hasMid) AddStop(pat, 0.5, paint.cm);
            AddStop(pat, 1, paint.c1);
            break;
        case PaintKind::Radial:
            // Both circles share the centre p0; the inner radius is 0 and the outer radius is
            // p1.x, raised to at least 0.5 so the gradient never collapses.
            pat = cairo_pattern_create_radial(paint.p0.x, paint.p0.y, 0, paint.p0.x, paint.p0.y,
                                              std::max(paint.p1.x, 0.5));
            AddStop(pat, 0, paint.c0);
            AddStop(pat, 1, paint.c1);
            break;
        case PaintKind::Hatch: pat = HatchPattern(paint, DeviceScale()); break;
        }
        if (pat) cairo_set_source(cr_, pat);
        cairo_fill(cr_);
        if (pat) cairo_pattern_destroy(pat);
    }

    void StrokePath(const Path& path, const Pen& pen) override {
        if (!FinitePath(path)) return;
        // Cairo strokes a long polyline as one polygon, which gets slow with
        // thousands of points; solid polylines go in pieces that overlap by a
        // point, which looks the same with round joins.
        if (pen.dash == Dash::Solid && pen.round && path.ops.size() > 48 &&
            std::all_of(path.ops.begin(), path.ops.end(), [](PathOp o) { return o == PathOp::Move || o == PathOp::Line; })) {
            // Only Move and Line ops are present here, so op i belongs to point i. Pieces start
            // every 32 points and hold 33, each beginning at the last point of the one before;
            // with 100 points the pieces are 0..32, 32..64, 64..96 and 96..99.
            for (size_t start = 0; start + 1 < path.pts.size(); start += 32) {
                Path part;
                size_t end = std::min(path.pts.size(), start + 33);
                for (size_t i = start; i < end; ++i) {
                    // A piece always opens with a move, and a Move inside the original stays a
                    // Move, so the gaps between subpaths are kept.
                    if (path.ops[i] == PathOp::Move || i == start) part.MoveTo(path.pts[i].x, path.pts[i].y);
                    else part.LineTo(path.pts[i].x, path.pts[i].y);
                }
                StrokeOne(part, pen);
            }
            return;
        }
        StrokeOne(path, pen);
    }

    void StrokeOne(const Path& path, const Pen& pen) {
        BuildPath(cr_, path);
        SetColor(cr_, pen.color);
        cairo_set_line_width(cr_, pen.width);
        double d[6];
        // Dash lengths are multiples of the pen width, taken as at least 1, so a 0.5-wide pen
        // dashes like a 1-wide one; the dash is cleared after the stroke so the next stroke starts
        // solid.
        int n = DashPattern(pen.dash, d);
        double w = std::max(pen.width, 1.0);
        for (int i = 0; i < n; ++i) d[i] *= w;
        cairo_set_dash(cr_, d, n, 0);
        cairo_set_line_cap(cr_, pen.round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, pen.round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
    }

    // The origin is moved to the box's centre and rotated about it. Horizontal alignment works
    // along the box's length, which is its height for rotations of plus or minus 90 degrees.
    void DrawText(const TextItem& t) override {
        if (!FiniteRect(t.box)) return;
        std::string text = ToUtf8(t.text);
        cairo_save(cr_);
        SelectFont(cr_, t.font);
        cairo_text_extents_t te;
        cairo_font_extents_t fe;
        cairo_text_extents(cr_, text.c_str(), &te);
        cairo_font_extents(cr_, &fe);
        cairo_translate(cr_, t.box.Cx(), t.box.Cy());
        double along = t.rotation == 90 || t.rotation == -90 ? t.box.h : t.box.w;
        // Degrees are turned into radians and negated, because positive angles in Cairo's
        // downward-y space turn clockwise.
        if (t.rotation != 0) cairo_rotate(cr_, -t.rotation * kPi / 180);
        double x = t.align == HAlign::Left ? -along / 2 : t.align == HAlign::Right ? along / 2 - te.x_advance
                                                                                   : -te.x_advance / 2;
        // A baseline at (ascent − descent)/2 puts the middle of the span from ascent to descent on
        // the centre line.
        double y = (fe.ascent - fe.descent) / 2;
        SetColor(cr_, t.color);
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
        cairo_restore(cr_);
    }

    // Drawing is clipped to the box. A tiled image repeats at its own size from the box's top-left
    // corner; otherwise the image is stretched to fill the box.
    void DrawImage(const ImageItem& img) override {
        if (!FiniteRect(img.box) || img.box.Empty()) return;
        cairo_surface_t* s = Load(img.file);
        if (!s) return;  // a missing or unreadable image leaves the background as it is
        double iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
        if (iw < 1 || ih < 1) return;
        cairo_save(cr_);
        cairo_rectangle(cr_, img.box.x, img.box.y, img.box.w, img.box.h);
        cairo_clip(cr_);
        if (img.tiled) {
            cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            cairo_matrix_t m;
            // The pattern matrix maps user space to pattern space, so shifting by minus the box
            // origin anchors the first tile at the box's corner.
            cairo_matrix_init_translate(&m, -img.box.x, -img.box.y);
            cairo_pattern_set_matrix(p, &m);
            cairo_set_source(cr_, p);
            cairo_paint(cr_);
            cairo_pattern_destroy(p);
        } else {
            cairo_translate(cr_, img.box.x, img.box.y);
            cairo_scale(cr_, img.box.w / iw, img.box.h / ih);
            cairo_set_source_surface(cr_, s, 0, 0);
            cairo_paint(cr_);
        }
        cairo_restore(cr_);
    }

    // The state is saved even for a non-finite rectangle, so each PushClip pairs with exactly one
    // PopClip; a negative width or height clips everything away.
    void PushClip(const Rect& r) override {
        cairo_save(cr_);
        if (FiniteRect(r)) {
            cairo_rectangle(cr_, r.x, r.y, std::max(r.w, 0.0), std::max(r.h, 0.0));
            cairo_clip(cr_);
        }
    }
    void PopClip() override { cairo_restore(cr_); }

private:
    // Device pixels per unit of the scene (1 unless the picture is magnified).
    double DeviceScale() const {
        // One unit along x is mapped to device space, and its length is the scale: 2 after
        // cairo_scale(cr, 2, 2).
        double dx = 1, dy = 0;
        cairo_user_to_device_distance(cr_, &dx, &dy);
        return std::hypot(dx, dy);
    }

    // Failures are cached too, as null, so a missing or non-PNG image is tried once per canvas.
    // Only files whose extension FileExtension gives as png are read.
    cairo_surface_t* Load(const std::string& file) {
        auto it = images_.find(file);
        if (it != images_.end()) return it->second;
        cairo_surface_t* s = nullptr;
        if (FileExtension(file) == "png") {
            s = cairo_image_surface_create_from_png(file.c_str());
            if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(s);
                s = nullptr;
            }
        }
        images_[file] = s;
        return s;
    }

    cairo_t* cr_;
    std::map<std::string, cairo_surface_t*> images_;
};

// Measures text on a 1×1 surface used only for its context. The last font is remembered so that it
// is selected again only when family, size or boldness changes.
class CairoMeasurer : public TextMeasurer {
public:
    CairoMeasurer() {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cr_ = cairo_create(surface_);
    }
    ~CairoMeasurer() override {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    TextSize Measure(std::string_view text, const Font& font) override {
        // size_ starts at -1, so the first call always selects a font and reads its extents.
        if (font.family != family_ || font.size != size_ || font.bold != bold_) {
            SelectFont(cr_, font);
            family_ = font.family, size_ = font.size, bold_ = font.bold;
            cairo_font_extents(cr_, &fe_);
        }
        std::string s = ToUtf8(text);
        cairo_text_extents_t te;
        cairo_text_extents(cr_, s.c_str(), &te);
        // The width is the text's advance; the height is the font's ascent plus descent, and so is
        // the same for any text in that font.
        return {te.x_advance, fe_.ascent + fe_.descent};
    }

    // Leaves width and height untouched when it returns false.
    bool ImageSize(const std::string& file, int& width, int& height) override {
        // Cairo reads PNG only; anything else is not an image here.
        if (FileExtension(file) != "png") return false;
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
        if (ok) width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
        cairo_surface_destroy(s);
        return ok;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::string family_;
    double size_ = -1;
    bool bold_ = false;
    cairo_font_extents_t fe_{};
};

// Cairo writes the picture into memory; the file is written in one piece afterwards,
// so that a failed write (a full disk) is seen and leaves the old file as it was.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
    // append may throw on lack of memory, and the exception must not pass through Cairo's C code,
    // so it becomes CAIRO_STATUS_NO_MEMORY.
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

int StatusCode(cairo_status_t st) {
    if (st == CAIRO_STATUS_NO_MEMORY) return KVR_ERR_NOMEMORY;
    return st == CAIRO_STATUS_INVALID_SIZE ? KVR_ERR_LIMIT : KVR_ERR_FILE;
}

// Memory for an off-screen picture and the PNG rows made from it. The first touch of
// fresh memory faults once per 4 KiB page, which for a chart costs more than drawing it;
// backed by huge pages (where the system grants them on request) the same megabytes
// fault a few times. Without huge pages it is plain memory, as good as any other.
class PictureMemory {
public:
    // A size of zero or above 1 TiB leaves Data() null. Otherwise the size is rounded up to whole
    // 2 MiB pages, with one extra page mapped so the start can move to a boundary; 5 MiB rounds to
    // 6 MiB and maps 8 MiB.
    explicit PictureMemory(size_t bytes) {
        constexpr size_t kHuge = size_t(2) << 20;
        if (bytes == 0 || bytes > (size_t(1) << 40)) return;
        const size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
        mapped_ = rounded + kHuge;  // room to start on a huge page boundary
        void* p = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            mapped_ = 0;
            return;
        }
        map_ = static_cast<unsigned char*>(p);
        // Rounds the mapping's address up to the next 2 MiB boundary, which the extra page leaves
        // room for.
        data_ = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(map_) + kHuge - 1) & ~uintptr_t(kHuge - 1));
        size_ = bytes;
        madvise(data_, rounded, MADV_HUGEPAGE);  // only a wish; refused, pages stay small
    }
    ~PictureMemory() {
        // Unmaps from map_, not data_, so the whole mapping goes, including the part skipped for
        // alignment.
        if (map_) munmap(map_, mapped_);
    }
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;

    unsigned char* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    unsigned char* map_ = nullptr;
    unsigned char* data_ = nullptr;
    size_t mapped_ = 0, size_ = 0;
};

void PaintSurface(cairo_surface_t* s, const Scene& scene, double scale) {
    cairo_t* cr = cairo_create(s);
    if (scale != 1) cairo_scale(cr, scale, scale);
    PaintScene(cr, scene);
    cairo_destroy(cr);
}

}  // namespace

// Fills with exportBack, then replays the scene. The canvas lives in its own scope, so its cached
// images are freed before the restore; save and restore return the caller's context as it was.
void PaintScene(cairo_t* cr, const Scene& scene) {
    cairo_save(cr);
    SetColor(cr, scene.exportBack);
    cairo_paint(cr);
    {
        CairoCanvas canvas(cr);
        Replay(scene, canvas);
    }
    cairo_restore(cr);
}

bool GraphicsAvailable() { return true; }

// One measurer for the process, built on first use; it remembers the last font between calls.
TextMeasurer& BackendMeasurer() {
    static CairoMeasurer measurer;
    return measurer;
}

int ExportScene(const Scene& scene, const std::string& path, double scale) {
    // Sizes are rounded to whole pixels: a 400.4 × 300.6 scene at scale 1 gives 400 × 301.
    int w = int(scene.width * scale + 0.5), h = int(scene.height * scale + 0.5);
    if (w <= 0 || h <= 0) return KVR_ERR_EMPTYCHART;
    std::string ext = FileExtension(path);
    if (ext != "png" && ext != "pdf") return KVR_ERR_FORMAT;
    std::string bytes;
    // A PNG is drawn into memory of our own, with the rows for the encoder behind it.
    std::unique_ptr<PictureMemory> memory;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    if (ext == "png" && stride > 0) {
        const size_t pixels = size_t(stride) * size_t(h);
        // The pixel rows come first, and the encoder's scratch space follows them; when no mapping
        // is granted, Cairo allocates the surface itself.
        memory = std::make_unique<PictureMemory>(pixels + PngScratchBytes(w, h));
        if (!memory->Data()) memory.reset();
    }
    cairo_surface_t* s = ext == "pdf" ? cairo_pdf_surface_create_for_stream(Collect, &bytes, w, h)
                         : memory     ? cairo_image_surface_create_for_data(memory->Data(), CAIRO_FORMAT_ARGB32, w, h, stride)
                                      : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_status_t st = cairo_surface_status(s);
    if (st == CAIRO_STATUS_SUCCESS) {
        PaintSurface(s, scene, scale);
        if (ext == "png") {
            cairo_surface_flush(s);
            // The stride is read from the surface that was actually made, which may be Cairo's own
            // allocation.
            const size_t pixels = size_t(cairo_image_surface_get_stride(s)) * size_t(h);
            // The scratch space starts right after the pixels; it is null when Cairo owns the
            // pixel memory.
            unsigned char* scratch = memory ? memory->Data() + pixels : nullptr;
            const size_t scratchBytes = memory ? memory->Size() - pixels : 0;
            if (!EncodePng(cairo_image_surface_get_data(s), w, h, cairo_image_surface_get_stride(s), bytes, scratch,
                           scratchBytes))
                st = CAIRO_STATUS_NO_MEMORY;
        }
        // Finishing writes the rest of a PDF through Collect, so its status is read only after the
        // finish.
        cairo_surface_finish(s);
        if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(s);
    }
    cairo_surface_destroy(s);
    // The file is written only after every step has succeeded, so a failure before this point
    // leaves the old file untouched.
    if (st != CAIRO_STATUS_SUCCESS) return StatusCode(st);
    return kvr::WriteFileReplacing(path, bytes) ? KVR_OK : KVR_ERR_FILE;
}

// This backend cannot print or draw on a device context.
int PrintScene(const Scene&, void*, int, int, int, int) { return KVR_ERR_NOTSUPPORTED; }
int DrawSceneOnDC(const Scene&, void*) { return KVR_ERR_NOTSUPPORTED; }

}  // namespace kelvra
