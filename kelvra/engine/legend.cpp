// The legend: one entry per series, in every position and style.
#include <algorithm>

#include "layout.h"
#include "style.h"

namespace kelvra {

namespace {
// Box padding, marker width, gap between marker and text, gap between rows, and gap between
// entries that share a horizontal row, all in pixels.
constexpr double kPad = 6, kMarker = 14, kMarkerGap = 5, kRowGap = 3, kItemGap = 14;

// A single multi-coloured bar series names its bars, not itself.
bool PerBar(const RegionDef& region) {
    // Only a region with exactly one series, a bar series whose colour is -2, names its bars.
    return region.series.size() == 1 && region.series[0].kind == SeriesKind::Bar && region.series[0].color == -2;
}

// Pies and pyramids name their slices: the first gridless series.
const SeriesDef* SliceSeries(const RegionDef& region) {
    // Only the first gridless series counts; the values of that series stand for its slices.
    for (const SeriesDef& s : region.series)
        if (s.kind == SeriesKind::Gridless) return &s;
    return nullptr;
}
}  // namespace

size_t LegendEntryCount(const RegionDef& region) {
    // Every entry stands for something drawn: names beyond the series (or the
    // slices, or the bars of a multi-coloured series) have nothing to point at.
    size_t drawn = region.series.size();
    // Slices win over per-bar naming. For a per-bar series of type 5 or 6, two values make one
    // bar, so 8 values give 4 entries.
    if (const SeriesDef* s = SliceSeries(region))
        drawn = s->values.size();
    else if (PerBar(region))
        drawn = region.series[0].type == 5 || region.series[0].type == 6 ? region.series[0].values.size() / 2
                                                                          : region.series[0].values.size();
    // Example: 5 names over 3 drawn series give 3 entries. No names gives 0, and the count never
    // passes 1000.
    return std::min({region.legend.entries.size(), drawn, size_t(1000)});
}

LegendLayout MeasureLegend(const RegionDef& region, const Font& font, bool vertical, double maxWidth,
                           TextMeasurer& tm) {
    LegendLayout L;
    L.present = true;
    L.vertical = vertical;
    L.font = font;
    const std::vector<std::string>& entries = region.legend.entries;
    // Rows are at least 12 px high, even for small fonts.
    double rowH = std::max(tm.Measure("Ag", font).h, 12.0);
    double x = kPad, y = kPad, widest = 0, lineRight = 0;
    const size_t count = LegendEntryCount(region);
    for (size_t i = 0; i < count; ++i) {
        // The text width is capped so that one entry fits in maxWidth. The cap never drops below
        // 20 px, so a very narrow maxWidth can still give a wider box.
        double tw = std::min(tm.Measure(entries[i], font).w, std::max(20.0, maxWidth - 2 * kPad - kMarker - kMarkerGap));
        double w = kMarker + kMarkerGap + tw;
        // `x > kPad` keeps the first entry of a row from wrapping, so an entry too wide for
        // maxWidth sits alone on its row instead of looping.
        if (!vertical && x > kPad && x + w + kPad > maxWidth) {  // wrap to the next row
            x = kPad;
            y += rowH + kRowGap;
        }
        LegendItem it;
        it.entry = int(i);
        it.label = entries[i];
        // The marker is 10 px high and centred in the row.
        it.marker = {x, y + (rowH - 10) / 2, kMarker, 10};
        it.text = {x + kMarker + kMarkerGap, y, tw, rowH};
        L.items.push_back(it);
        lineRight = x + w;
        widest = std::max(widest, lineRight);
        if (vertical)
            y += rowH + kRowGap;
        else
            x += w + kItemGap;
    }
    // A vertical legend has already added a row gap after its last row, so that gap is taken back.
    // Example: two 12 px rows give y = 6+15+15 = 36, so h = 36-3+6 = 39. A horizontal legend's y
    // is the top of its last row.
    double h = vertical ? y - kRowGap + kPad : y + rowH + kPad;
    // With no entries the box has no height. DrawLegend draws nothing then, because items is
    // empty.
    L.box = {0, 0, widest + kPad, count == 0 ? 0 : h};
    return L;
}

void PlaceLegend(LegendLayout& legend, double x, double y) {
    // Items move by the same offset as the box, so a legend can be placed again and its entries
    // follow.
    double dx = x - legend.box.x, dy = y - legend.box.y;
    legend.box.x = x, legend.box.y = y;
    for (LegendItem& it : legend.items) {
        it.marker.x += dx, it.marker.y += dy;
        it.text.x += dx, it.text.y += dy;
    }
}

void DrawLegend(const RegionDef& region, const LegendLayout& L, Scene& sc) {
    if (!L.present || L.items.empty()) return;
    const LegendDef& def = region.legend;
    // Styles outside 1 to 5 use style 2. Styles 4 and 5 are rounded, 3 and 5 have a shadow, and 1
    // has no border and its own default background.
    int style = def.style >= 1 && def.style <= 5 ? def.style : 2;
    bool rounded = style == 4 || style == 5, shadow = style == 3 || style == 5;
    Argb back = ResolveColor(def.backColor, style == 1 ? 0 : kLegendBack);
    sc.Tag(Role::Legend);
    // The shadow is filled first, 3 px down and right, so the box covers all of it but the offset
    // edge.
    if (shadow) {
        Rect s = L.box;
        s.x += 3, s.y += 3;
        sc.Fill(rounded ? Path::RoundRect(s, 6) : Path::Rectangle(s), Paint::Solid(kShadow));
    }
    sc.Fill(rounded ? Path::RoundRect(L.box, 6) : Path::Rectangle(L.box), Paint::Solid(back));
    if (style != 1) sc.Stroke(rounded ? Path::RoundRect(L.box, 6) : Path::Rectangle(L.box), Pen{kLegendBorder, 1});

    bool perBar = PerBar(region);
    const SeriesDef* slices = SliceSeries(region);
    Argb textColor = ResolveColor(def.textColor, kAxisText);
    for (const LegendItem& it : L.items) {
        size_t k = size_t(it.entry);
        // An entry maps to a series only when the legend names series. Slice and bar entries get
        // no series, so they use the square marker.
        const SeriesDef* s = !perBar && !slices && k < region.series.size() ? &region.series[k] : nullptr;
        Argb c = slices ? gridless::SliceColor(*slices, k)
                 : perBar ? PaletteColor(it.entry)
                 : s      ? SeriesColor(*s, it.entry)
                          : PaletteColor(it.entry);
        // Series entries are tagged with their 1-based index, all others with 0.
        sc.Tag(Role::LegendMarker, s ? it.entry + 1 : 0);
        const Rect& m = it.marker;
        // Line series of type 22 or 24 to 26 fall through to the square marker.
        bool lineLike = s && ((s->kind == SeriesKind::Line && !(s->type == 22 || (s->type >= 24 && s->type <= 26))) ||
                              s->kind == SeriesKind::XY);
        bool symbolsOnly = s && (s->style == 35 || (s->kind == SeriesKind::XY && s->style == 71));
        if (lineLike) {
            Path p;
            p.MoveTo(m.x, m.Cy());
            p.LineTo(m.Right(), m.Cy());
            if (!symbolsOnly) sc.Stroke(std::move(p), Pen{c, 2, Dash::Solid, true});
            // Symbols-only series without a symbol of their own use symbol 21.
            int sym = s->symbol > 0 ? s->symbol : symbolsOnly ? 21 : 0;
            if (sym) DrawSymbol(sc, sym, {m.Cx(), m.Cy()}, c);
        } else if (s && s->kind == SeriesKind::HighLow) {
            // High-low entries show two thin bars in the up and down colours instead of the series
            // colour.
            Rect up{m.x + 2, m.y + 1, 4, m.h - 2}, down{m.Right() - 6, m.y + 1, 4, m.h - 2};
            sc.Fill(Path::Rectangle(up), Paint::Solid(kUpColor));
            sc.Fill(Path::Rectangle(down), Paint::Solid(kDownColor));
        } else {
            Rect sq{m.x + 2, m.y, m.h, m.h};
            sc.Fill(Path::RoundRect(sq, 2), Paint::Solid(c));
        }
        sc.Tag(Role::LegendText, s ? it.entry + 1 : 0);
        TextItem t;
        t.text = it.label;
        t.font = L.font;
        t.color = textColor;
        t.box = it.text;
        t.align = HAlign::Left;
        sc.Text(std::move(t));
    }
    sc.Tag(Role::Legend);
}

}  // namespace kelvra
