#include "font_finder.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvra {

namespace {

constexpr const char* kHeader = "kelvra-fonts 1";

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// What fontconfig's answer depends on besides the request: its version and Cairo's,
// the settings that move its files, and the modification times of its configuration,
// its caches and the usual font folders (installing a font touches one of them).
std::string Stamp() {
    std::ostringstream s;
    s << "fc" << FcGetVersion() << " cairo" << cairo_version();
    for (const char* var : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                            "XDG_CACHE_HOME", "HOME"})
        s << ' ' << var << '=' << Env(var);
    const std::string home = Env("HOME");
    const std::string config = Env("XDG_CONFIG_HOME").empty() ? home + "/.config" : Env("XDG_CONFIG_HOME");
    const std::string data = Env("XDG_DATA_HOME").empty() ? home + "/.local/share" : Env("XDG_DATA_HOME");
    const std::string cache = Env("XDG_CACHE_HOME").empty() ? home + "/.cache" : Env("XDG_CACHE_HOME");
    const std::string paths[] = {"/etc/fonts",
                                 "/etc/fonts/fonts.conf",
                                 "/etc/fonts/local.conf",
                                 "/etc/fonts/conf.d",
                                 config + "/fontconfig",
                                 config + "/fontconfig/fonts.conf",
                                 config + "/fontconfig/conf.d",
                                 home + "/.fonts.conf",
                                 home + "/.fonts.conf.d",
                                 "/var/cache/fontconfig",
                                 cache + "/fontconfig",
                                 "/usr/share/fonts",
                                 "/usr/local/share/fonts",
                                 data + "/fonts",
                                 home + "/.fonts"};
    for (const std::string& p : paths) {
        struct stat st {};
        if (stat(p.c_str(), &st) == 0)
            s << '|' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec;
        else
            s << "|-";
    }
    return s.str();
}

// The pixel size Cairo gives fontconfig for a font of `size` under cr's transformation:
// the vertical scale of font matrix times CTM, at least 1.
double PixelSize(cairo_t* cr, double size) {
    cairo_matrix_t ctm, font, m;
    cairo_get_matrix(cr, &ctm);
    cairo_matrix_init_scale(&font, size, size);
    cairo_matrix_multiply(&m, &font, &ctm);
    const double major = std::hypot(m.xx, m.yx);
    const double det = std::fabs(m.xx * m.yy - m.xy * m.yx);
    const double y = major > 0 ? det / major : 0;
    return y < 1 ? 1 : y;
}

std::string Key(const std::string& family, bool bold, double pixelSize, const cairo_font_options_t* o) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "\t%c\t%.17g\t%d.%d.%d.%d", bold ? 'b' : 'n', pixelSize,
                  int(cairo_font_options_get_antialias(o)), int(cairo_font_options_get_subpixel_order(o)),
                  int(cairo_font_options_get_hint_style(o)), int(cairo_font_options_get_hint_metrics(o)));
    return family + buf;
}

// A face from a pattern text of the cache; null when it does not make a usable face
// (unreadable text, font file gone).
cairo_font_face_t* FaceFromText(const std::string& text) {
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
    if (!p) return nullptr;
    FcChar8* file = nullptr;
    cairo_font_face_t* face = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) == FcResultMatch && access(reinterpret_cast<const char*>(file), R_OK) == 0) {
        face = cairo_ft_font_face_create_for_pattern(p);
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            face = nullptr;
        }
    }
    FcPatternDestroy(p);
    return face;
}

}  // namespace

FontFinder::FontFinder(std::string cacheFile) : cacheFile_(std::move(cacheFile)) {}

FontFinder::~FontFinder() {
    for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
}

std::string FontFinder::DefaultCacheFile() {
    std::string dir = Env("XDG_CACHE_HOME");
    if (dir.empty() || dir[0] != '/') {
        const std::string home = Env("HOME");
        if (home.empty() || home[0] != '/') return {};
        dir = home + "/.cache";
    }
    return dir + "/kelvra/fonts.txt";
}

void FontFinder::LoadFile() {
    loaded_ = true;
    stamp_ = Stamp();
    if (cacheFile_.empty()) return;
    std::ifstream in(cacheFile_);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return;
    if (!std::getline(in, line) || line != "stamp " + stamp_) return;
    while (std::getline(in, line)) {
        // key: family, weight, pixel size, options; then the pattern; tab-separated
        std::size_t sep = std::string::npos;
        for (int i = 0; i < 4; ++i) {
            sep = line.find('\t', sep == std::string::npos ? 0 : sep + 1);
            if (sep == std::string::npos) break;
        }
        if (sep == std::string::npos || sep + 1 >= line.size()) continue;
        known_[line.substr(0, sep)] = line.substr(sep + 1);
    }
}

// Written whole to a new file and renamed over the old one, so that a run that
// stops halfway or runs beside another never leaves half a cache.
void FontFinder::SaveFile() const {
    if (cacheFile_.empty()) return;
    const std::size_t slash = cacheFile_.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string dir = cacheFile_.substr(0, slash);
        const std::size_t up = dir.rfind('/');
        if (up != std::string::npos && up > 0) mkdir(dir.substr(0, up).c_str(), 0700);
        mkdir(dir.c_str(), 0700);
    }
    const std::string temp = cacheFile_ + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return;
        out << kHeader << '\n' << "stamp " << stamp_ << '\n';
        for (const auto& [key, text] : known_) out << key << '\t' << text << '\n';
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return;
        }
    }
    if (std::rename(temp.c_str(), cacheFile_.c_str()) != 0) std::remove(temp.c_str());
}

// Fontconfig's answer, made the way Cairo's own font selection makes it; the pattern
// kept to what Cairo reads from it. Empty when fontconfig has no font file to give.
std::string FontFinder::Resolve(const std::string& family, bool bold, double pixelSize,
                                const cairo_font_options_t* options) {
    ++lookups_;
    FcPattern* p = FcPatternCreate();
    if (!p) return {};
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    cairo_ft_font_options_substitute(options, p);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    if (!match) return {};
    FcObjectSet* keep = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_EMBEDDED_BITMAP, FC_ANTIALIAS,
                                         FC_HINTING, FC_RGBA, FC_LCD_FILTER, FC_HINT_STYLE, FC_AUTOHINT,
                                         FC_VERTICAL_LAYOUT, FC_EMBOLDEN, FC_MATRIX, FC_FONT_VARIATIONS, nullptr);
    FcPattern* kept = keep ? FcPatternFilter(match, keep) : nullptr;
    if (keep) FcObjectSetDestroy(keep);
    FcPatternDestroy(match);
    if (!kept) return {};
    std::string text;
    FcChar8* file = nullptr;
    if (FcPatternGetString(kept, FC_FILE, 0, &file) == FcResultMatch) {
        if (FcChar8* name = FcNameUnparse(kept)) {
            text = reinterpret_cast<const char*>(name);
            FcStrFree(name);
        }
    }
    FcPatternDestroy(kept);
    return text;
}

cairo_font_face_t* FontFinder::Face(const std::string& family, bool bold, double pixelSize,
                                    const cairo_font_options_t* options) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = Key(family, bold, pixelSize, options);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    if (!loaded_) LoadFile();

    // Names that would break the file's lines are asked of fontconfig every time.
    const bool storable = family.find_first_of("\t\r\n") == std::string::npos;
    cairo_font_face_t* face = nullptr;
    if (auto it = known_.find(key); storable && it != known_.end()) face = FaceFromText(it->second);
    if (!face) {
        const std::string text = Resolve(family, bold, pixelSize, options);
        if (!text.empty() && text.find_first_of("\r\n") == std::string::npos) face = FaceFromText(text);
        if (face && storable) {
            known_[key] = text;
            SaveFile();
        }
    }
    // Whatever fontconfig could not answer is left to Cairo's own selection as before.
    if (!face)
        face = cairo_toy_font_face_create(family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                                          bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    faces_[key] = face;
    return face;
}

FontFinder& Fonts() {
    static FontFinder finder(FontFinder::DefaultCacheFile());
    return finder;
}

void SelectFontFace(cairo_t* cr, const std::string& family, bool bold, double size) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_group_target(cr), options);
    cairo_get_font_options(cr, own);
    cairo_font_options_merge(options, own);
    cairo_set_font_face(cr, Fonts().Face(family, bold, PixelSize(cr, size), options));
    cairo_font_options_destroy(own);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
}

}  // namespace kelvra
