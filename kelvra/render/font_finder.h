// Fonts for Cairo without starting fontconfig on every run.
//
// Reading fontconfig's configuration costs more than drawing a chart, and a chart
// names only a few fonts. What fontconfig chose for a family, weight, pixel size and
// set of font options is kept in a small cache file (the font file and the rendering
// settings fontconfig gave it); later runs open that font file directly through
// FreeType. Fontconfig is asked when the cache has no answer, when the font file is
// gone, or when fontconfig's configuration, caches or font folders changed since.
#pragma once

#include <cairo.h>

#include <map>
#include <mutex>
#include <string>

namespace kelvra {

class FontFinder {
public:
    // cacheFile: where the answers are kept between runs; empty keeps them in memory only.
    explicit FontFinder(std::string cacheFile);
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The face Cairo's own font selection would give for the family (roman, bold or
    // normal) at that pixel size under those options. Owned by the finder; never null
    // (a face Cairo cannot make comes back in its error state and draws nothing).
    cairo_font_face_t* Face(const std::string& family, bool bold, double pixelSize, const cairo_font_options_t* options);

    // How often fontconfig had to be asked; for tests.
    int FontconfigLookups() const { return lookups_; }

    // The cache file the process uses: under $XDG_CACHE_HOME or ~/.cache; empty without either.
    static std::string DefaultCacheFile();

private:
    void LoadFile();
    void SaveFile() const;
    std::string Resolve(const std::string& family, bool bold, double pixelSize, const cairo_font_options_t* options);

    std::string cacheFile_;
    std::string stamp_;
    bool loaded_ = false;
    int lookups_ = 0;
    std::map<std::string, std::string> known_;            // key -> font pattern text
    std::map<std::string, cairo_font_face_t*> faces_;     // key -> face made in this process
    std::mutex mutex_;
};

// The process's finder (cache file from DefaultCacheFile()).
FontFinder& Fonts();

// Selects the font on cr as cairo_select_font_face(family, normal slant, weight) and
// cairo_set_font_size(size) would, for cr's current target and transformation.
void SelectFontFace(cairo_t* cr, const std::string& family, bool bold, double size);

}  // namespace kelvra
