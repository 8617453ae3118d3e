#include "layout.h"

#include <algorithm>
#include <cmath>

#include "style.h"
#include "text_util.h"

namespace kelvra {

namespace {

constexpr double kTick = 4, kGap = 3;

// Sizes the library chooses itself, where a record has no size or leaves it at
// 0: large enough to read at a usual chart size (12 pixels), where 7 or 8
// points gave 9 to 11 pixels.
constexpr int kReadablePt = 9;

Font MakeFont(const ChartDef& chart, int pt, int fallbackPt, bool bold) {
    if (pt <= 0) pt = fallbackPt;
    return {chart.fontName.empty() ? kDefaultFontName : chart.fontName, PtToPx(std::clamp(pt, 4, 96)), bold};
}

Side DataSide(int align) {
    switch (align) {
    case 2: return kRight;
    case 3: return kTop;
    case 4: return kBottom;
    default: return kLeft;
    }
}

Side Opposite(Side s) { return s == kLeft ? kRight : s == kRight ? kLeft : s == kTop ? kBottom : kTop; }
bool Vertical(Side s) { return s == kLeft || s == kRight; }

Scale AxisScale(const AxisDef* def, const Extent& e, int ticks, const Scale* match) {
    if (def && !def->Auto() && def->min != def->max && std::isfinite(def->max - def->min))
        return {std::min(def->min, def->max), std::max(def->min, def->max), ClampTicks(ticks)};
    double lo = 0, hi = 100;
    if (e.Valid()) lo = e.lo, hi = e.hi;
    if (e.zero) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
    if (e.fixedPercent && lo >= 0 && hi <= 100) {
        lo = 0, hi = 100;
    } else if (e.Valid()) {
        // Headroom so that the largest value does not touch the grid's edge.
        double pad = (hi - lo) * 0.04;
        if (hi > 0 || !e.zero) hi += pad;
        if (lo < 0 || !e.zero) lo -= pad;
    }
    if (match) return NiceScaleExact(lo, hi, match->ticks);
    return NiceScale(lo, hi, ticks);
}

void MeasureAxis(AxisLayout& a, TextMeasurer& tm) {
    a.labelExtent = 0;
    double along = 0;
    for (const std::string& t : a.tickText) {
        TextSize ts = tm.Measure(t, a.font);
        bool across = Vertical(a.side) || a.rotation != 0;  // the text's width lies across the axis
        a.labelExtent = std::max(a.labelExtent, across ? ts.w : ts.h);
        along = std::max(along, ts.h);
    }
    if (a.labelExtent == 0 && !a.tickText.empty()) a.labelExtent = along;
    size_t lines = TextLines(a.def.title).size();
    a.titleExtent = lines == 0 ? 0 : tm.Measure("Ag", a.titleFont).h * double(lines) + 4;
}

// Fewer ticks where the labels of an automatic scale would crowd each other.
int AutoTicks(const AxisDef& def, bool vertical, double room) {
    int ticks = ClampTicks(def.tickCount);
    if (def.tickCount <= 0 && def.labels.size() >= 2) ticks = ClampTicks(int(def.labels.size()));
    if (!def.Auto() && def.present) return ticks;
    double per = vertical ? PtToPx(std::clamp(def.fontSize > 0 ? def.fontSize : kReadablePt, 4, 96)) * 2.2 : PtToPx(kReadablePt) * 6;
    if (room > 0 && per > 0) ticks = std::min(ticks, std::max(3, int(room / per) + 1));
    return ticks;
}

// Digits, fonts, tick texts and their room, once the scale is known.
void FinishAxis(AxisLayout& A, const ChartDef& chart, bool automatic, TextMeasurer& tm) {
    A.decimals = std::clamp(A.def.decimals, 0, 10);
    if (automatic) A.decimals = std::max(A.decimals, DecimalsFor(A.scale));
    A.font = MakeFont(chart, A.def.fontSize, kReadablePt, false);
    A.titleFont = MakeFont(chart, A.def.fontSize, kReadablePt, true);
    A.rotation = !Vertical(A.side) ? (A.def.labelAlign == 3 ? -90 : A.def.labelAlign == 4 ? 90 : 0) : 0;
    A.tickText.clear();
    // A percent sign stays with its number even when the caller set it apart.
    std::string unit = A.def.unit;
    if (unit.size() > 1 && unit[0] == ' ' && unit[1] == '%') unit.erase(0, 1);
    for (int i = 0; i < A.scale.ticks; ++i) {
        if (!A.def.labels.empty())
            A.tickText.push_back(size_t(i) < A.def.labels.size() ? A.def.labels[size_t(i)] : std::string());
        else
            A.tickText.push_back(FormatNumber(A.scale.Tick(i), A.decimals) + unit);
    }
    if (A.present) MeasureAxis(A, tm);
}

// The grid around the axes, or where the grid record puts it.
Rect GridRect(const RegionDef& region, const RegionLayout& L, const Rect& in, const std::vector<const AxisLayout*>& axes,
              TextMeasurer& tm) {
    const GridDef& g = region.grid;
    if (g.present && !g.Automatic()) {
        double l = L.outer.x + g.left, t = L.outer.y + g.top;
        double r = g.width > 0 ? l + g.width : L.outer.Right() + g.width;
        double b = g.height > 0 ? t + g.height : L.outer.Bottom() + g.height;
        return FromEdges(l, t, r, b);
    }
    double m[4] = {6, 6, 6, 6};  // left, right, top, bottom
    for (const AxisLayout* A : axes)
        if (A->present) m[A->side] += A->Thickness();
    for (const LabelAxisLayout& X : L.label)
        if (X.present) m[X.side] += X.Thickness();
    // Room for end labels reaching past the grid's corners.
    for (const AxisLayout* A : axes) {
        if (!A->present || A->tickText.empty()) continue;
        if (Vertical(A->side)) {
            double h = tm.Measure("0", A->font).h / 2;
            m[kTop] = std::max(m[kTop], h + 4), m[kBottom] = std::max(m[kBottom], h + 4);
        } else if (A->rotation == 0) {
            m[kLeft] = std::max(m[kLeft], tm.Measure(A->tickText.front(), A->font).w / 2 + 4);
            m[kRight] = std::max(m[kRight], tm.Measure(A->tickText.back(), A->font).w / 2 + 4);
        }
    }
    return FromEdges(in.x + m[kLeft], in.y + m[kTop], std::max(in.x + m[kLeft], in.Right() - m[kRight]),
                     std::max(in.y + m[kTop], in.Bottom() - m[kBottom]));
}

// Legends inside the grid, once the grid is known.
void PlaceInnerLegend(RegionLayout& L, int pos) {
    if (!L.legend.present || pos < 11) return;
    const Rect& plot = L.frame.plot;
    const Rect& b = L.legend.box;
    double x = plot.Cx() - b.w / 2, y = plot.Cy() - b.h / 2, pad = 8;
    switch (pos) {
    case 11: y = plot.y + pad; break;
    case 12: x = plot.x + pad; break;
    case 13: x = plot.Right() - b.w - pad; break;
    case 14: y = plot.Bottom() - b.h - pad; break;
    case 15: x = plot.x + pad, y = plot.y + pad; break;
    case 16: x = plot.Right() - b.w - pad, y = plot.y + pad; break;
    case 17: x = plot.x + pad, y = plot.Bottom() - b.h - pad; break;
    case 18: x = plot.Right() - b.w - pad, y = plot.Bottom() - b.h - pad; break;
    case 20: x = plot.x + plot.w * 0.75 - b.w / 2; break;
    case 21: x = plot.x + plot.w * 0.25 - b.w / 2; break;
    default: break;  // 19: the centre
    }
    PlaceLegend(L.legend, x, y);
}

// A grid placed by the caller does not make room for a legend beside it. An
// outer legend that would then lie over the grid moves to a side of the region
// where it fits clear of the grid and its axes: its own side first, then the
// others. Where none has room it stays as asked.
void KeepLegendOffFixedGrid(RegionLayout& L, const RegionDef& region, const Rect& inner, const Font& font, int pos,
                            TextMeasurer& tm) {
    if (!L.legend.present || pos < 1 || pos > 8 || !region.grid.present || region.grid.Automatic()) return;
    const Rect& plot = L.frame.plot;
    auto overlaps = [&](const Rect& b) {
        return b.x < plot.Right() && b.Right() > plot.x && b.y < plot.Bottom() && b.Bottom() > plot.y;
    };
    if (!overlaps(L.legend.box)) return;
    // The grid with its axes' texts.
    double m[4] = {0, 0, 0, 0};
    for (const AxisLayout* A : {&L.data[0], &L.data[1], &L.xAxis[0], &L.xAxis[1], &L.yAxis[0], &L.yAxis[1]})
        if (A->present) m[A->side] = std::max(m[A->side], A->Thickness());
    for (const LabelAxisLayout& X : L.label)
        if (X.present) m[X.side] = std::max(m[X.side], X.Thickness());
    Rect taken = FromEdges(plot.x - m[kLeft], plot.y - m[kTop], plot.Right() + m[kRight], plot.Bottom() + m[kBottom]);
    Side own = pos == 2 || pos == 5 || pos == 7 ? kLeft : pos == 3 || pos == 6 || pos == 8 ? kRight
               : pos == 1 ? kTop : kBottom;
    for (Side side : {own, kRight, kBottom, kTop, kLeft}) {
        bool vertical = Vertical(side);
        LegendLayout lg = MeasureLegend(region, font, vertical, vertical ? std::max(40.0, inner.w * 0.45) : inner.w - 8, tm);
        lg.position = L.legend.position;
        const Rect& b = lg.box;
        double x = 0, y = 0;
        switch (side) {
        case kRight: x = inner.Right() - b.w, y = inner.Cy() - b.h / 2; if (x < taken.Right() + 4) continue; break;
        case kLeft: x = inner.x, y = inner.Cy() - b.h / 2; if (x + b.w > taken.x - 4) continue; break;
        case kBottom: x = inner.Cx() - b.w / 2, y = inner.Bottom() - b.h; if (y < taken.Bottom() + 2) continue; break;
        case kTop: x = inner.Cx() - b.w / 2, y = inner.y; if (y + b.h > taken.y - 2) continue; break;
        }
        if (b.h > inner.h || b.w > inner.w) continue;
        PlaceLegend(lg, x, y);
        L.legend = std::move(lg);
        return;
    }
}

Side XSide(int align, Side fallback) { return align == 11 ? kTop : align == 12 ? kBottom : fallback; }
Side YSide(int align, Side fallback) { return align == 9 ? kLeft : align == 10 ? kRight : fallback; }

// Room an automatic XY scale keeps beyond the data: headroom on Y, and on both
// axes enough for half a symbol and for the value labels over the end points,
// so that nothing drawn at the data's ends is cut by the grid or meets the
// tick texts. A plain line keeps X at the data's own ends.
void EndRoom(const Extent& e, bool isY, double lengthPx, const Font& valueFont, int decimals, TextMeasurer& tm,
             const Extent& ys, double& padLo, double& padHi) {
    double span = e.hi - e.lo;
    padLo = padHi = isY ? span * 0.04 : 0;
    if (span <= 0 || lengthPx < 20) return;
    double perPx = span / (lengthPx * 0.8);  // the grid is a little shorter than the room
    auto atLeast = [&](double lo, double hi) { padLo = std::max(padLo, lo * perPx), padHi = std::max(padHi, hi * perPx); };
    if (e.symbols) atLeast(8, 8);
    if (!e.valueLabels) return;
    if (isY) {
        atLeast(8, tm.Measure("Ag", valueFont).h + 10);
    } else if (ys.Valid()) {
        double w = std::max(tm.Measure(ValueText(ys.lo, decimals), valueFont).w,
                            tm.Measure(ValueText(ys.hi, decimals), valueFont).w);
        atLeast(w / 2 + 6, w / 2 + 6);
    }
}

// XY regions: up to two X/Y axes pairs around one grid.
void LayoutXY(const ChartDef& chart, const RegionDef& region, const Rect& in, RegionLayout& L, TextMeasurer& tm) {
    L.xy = true;
    Extent ex[2], ey[2];
    xy::Fit(region, ex, ey);
    for (int k = 0; k < 2; ++k) {
        for (int dir = 0; dir < 2; ++dir) {  // 0: X, 1: Y
            const std::vector<AxisDef>& defs = dir == 0 ? region.xAxes : region.yAxes;
            AxisLayout& A = dir == 0 ? L.xAxis[k] : L.yAxis[k];
            const AxisDef* def = defs.size() > size_t(k) ? &defs[size_t(k)] : nullptr;
            A.present = def != nullptr;
            if (def) A.def = *def;
            Side first = dir == 0 ? XSide(region.xAxes.empty() ? 12 : region.xAxes[0].align, kBottom)
                                  : YSide(region.yAxes.empty() ? 9 : region.yAxes[0].align, kLeft);
            if (k == 0)
                A.side = first;
            else {
                Side own = dir == 0 ? XSide(A.def.align, Opposite(first)) : YSide(A.def.align, Opposite(first));
                A.side = own == first ? Opposite(first) : own;
            }
            bool vertical = dir == 1;
            int ticks = AutoTicks(A.def, vertical, vertical ? in.h : in.w);
            const Extent& e = dir == 0 ? ex[k] : ey[k];
            // A second pair without its own data repeats the first pair's scale.
            const Extent& use = k == 1 && !e.Valid() ? (dir == 0 ? ex[0] : ey[0]) : e;
            bool automatic = !def || def->Auto() || def->min == def->max;
            if (!automatic && std::isfinite(def->max - def->min))
                A.scale = {std::min(def->min, def->max), std::max(def->min, def->max), ClampTicks(A.def.tickCount)};
            else {
                double lo = 0, hi = 10;
                if (use.Valid()) {
                    lo = use.lo, hi = use.hi;
                    double padLo = 0, padHi = 0;
                    int yDecimals = region.yAxes.size() > size_t(k) ? std::clamp(region.yAxes[size_t(k)].decimals, 0, 10) : 0;
                    EndRoom(use, dir == 1, vertical ? in.h : in.w, L.valueFont, yDecimals, tm,
                            ey[k].Valid() ? ey[k] : ey[0], padLo, padHi);
                    lo -= padLo, hi += padHi;
                }
                A.scale = NiceScale(lo, hi, ticks);
            }
            FinishAxis(A, chart, automatic, tm);
        }
    }
    for (int k = 0; k < 2; ++k) {
        L.xyFrame.x[k] = L.xAxis[k].scale;
        L.xyFrame.y[k] = L.yAxis[k].scale;
        L.decimals[k] = std::clamp(L.yAxis[k].def.decimals, 0, 10);
    }
    std::vector<const AxisLayout*> axes{&L.xAxis[0], &L.xAxis[1], &L.yAxis[0], &L.yAxis[1]};
    L.frame.plot = GridRect(region, L, in, axes, tm);
    L.frame.horizontal = false;
    L.frame.columns = 1;
    L.xyFrame.plot = L.frame.plot;
}

}  // namespace

double AxisLayout::Thickness() const { return present ? kTick + kGap + labelExtent + titleExtent + 2 : 0; }
double LabelAxisLayout::Thickness() const { return present ? kTick + kGap + labelExtent + titleExtent + 2 : 0; }

Rect RegionRect(const RegionDef& r, double chartW, double chartH) {
    double l = r.left, t = r.top;
    double right = r.width > 0 ? l + r.width : chartW + r.width;
    double bottom = r.height > 0 ? t + r.height : chartH + r.height;
    return {l, t, right - l, bottom - t};
}

RegionLayout LayoutRegion(const ChartDef& chart, const RegionDef& region, int index, double chartW, double chartH,
                          TextMeasurer& tm) {
    RegionLayout L;
    L.index = index;
    L.outer = RegionRect(region, chartW, chartH);
    if (L.outer.w < 2 || L.outer.h < 2 || !std::isfinite(L.outer.w) || !std::isfinite(L.outer.h)) return L;
    L.valid = true;
    L.captionFont = MakeFont(chart, region.caption.fontSize, 10, region.caption.bold);
    L.footerFont = MakeFont(chart, kReadablePt, kReadablePt, false);
    L.valueFont = MakeFont(chart, kReadablePt, kReadablePt, false);
    Rect in = L.outer.Inset(region.border ? 6 : 3);

    if (region.caption.present && !region.caption.text.empty()) {
        double h = tm.Measure(region.caption.text, L.captionFont).h + 8;
        L.caption = {in.x, in.y, in.w, h};
        in.y += h + 2, in.h -= h + 2;
    }
    if (!region.footer.empty()) {
        double h = tm.Measure(region.footer, L.footerFont).h + 2;
        L.footer = {in.x, in.Bottom() - h, in.w, h};
        in.h -= h + 2;
    }

    // Legends outside the grid take their room first.
    const Rect beforeLegend = in;
    const LegendDef& lg = region.legend;
    Font legendFont;
    int pos = lg.align == 9 ? (gridless::LegendOnLabels(region) ? -1 : 3) : lg.align;
    if (lg.present && LegendEntryCount(region) > 0 && pos >= 1 && pos <= 21 && pos != 10) {
        Font f = MakeFont(chart, lg.fontSize, kReadablePt, lg.bold);
        legendFont = f;
        bool vertical = pos == 2 || pos == 3 || (pos >= 12 && pos <= 13) || (pos >= 15 && pos <= 21);
        double maxW = vertical ? std::max(40.0, in.w * 0.45) : std::max(40.0, in.w - 8);
        L.legend = MeasureLegend(region, f, vertical, maxW, tm);
        L.legend.position = pos;
        const Rect& b = L.legend.box;
        switch (pos) {
        case 1: case 5: case 6:
            PlaceLegend(L.legend, pos == 5 ? in.x : pos == 6 ? in.Right() - b.w : in.Cx() - b.w / 2, in.y);
            in.y += b.h + 6, in.h -= b.h + 6;
            break;
        case 4: case 7: case 8:
            PlaceLegend(L.legend, pos == 7 ? in.x : pos == 8 ? in.Right() - b.w : in.Cx() - b.w / 2, in.Bottom() - b.h);
            in.h -= b.h + 6;
            break;
        case 2:
            PlaceLegend(L.legend, in.x, in.Cy() - b.h / 2);
            in.x += b.w + 8, in.w -= b.w + 8;
            break;
        case 3:
            PlaceLegend(L.legend, in.Right() - b.w, in.Cy() - b.h / 2);
            in.w -= b.w + 8;
            break;
        default:  // inside the grid: placed again once the grid is known
            PlaceLegend(L.legend, in.Cx() - b.w / 2, in.Cy() - b.h / 2);
            break;
        }
    }

    L.content = in;

    // X/Y axes make an XY region; so do XY series alone, without anything
    // that needs a data or label axis.
    bool xyRegion = !region.xAxes.empty() || !region.yAxes.empty();
    if (!xyRegion && region.dataAxes.empty() && !region.labelAxis.present) {
        bool xySeries = false, gridSeries = false;
        for (const SeriesDef& s : region.series) {
            xySeries |= s.kind == SeriesKind::XY;
            gridSeries |= s.kind != SeriesKind::XY && s.kind != SeriesKind::Gridless;
        }
        xyRegion = xySeries && !gridSeries;
    }
    if (xyRegion) {
        L.hasPlot = true;
        LayoutXY(chart, region, in, L, tm);
        PlaceInnerLegend(L, pos);
        KeepLegendOffFixedGrid(L, region, beforeLegend, legendFont, pos, tm);
        return L;
    }

    // Fit the series to the axes.
    FitResult fit;
    bars::Fit(region, fit);
    lines::Fit(region, fit);
    volume::Fit(region, fit);
    highlow::Fit(region, fit);

    bool gridSeries = false;
    bool horizontalBars = false;
    for (const SeriesDef& s : region.series) {
        if (s.kind == SeriesKind::Bar || s.kind == SeriesKind::Line || s.kind == SeriesKind::Volume ||
            s.kind == SeriesKind::HighLow)
            gridSeries = true;
        if (s.kind == SeriesKind::Bar && s.horizontal) horizontalBars = true;
    }
    bool anyAxis = !region.dataAxes.empty() || region.labelAxis.present;
    L.hasPlot = region.grid.present || anyAxis || gridSeries;
    if (!L.hasPlot) return L;

    // Data axes.
    const AxisDef* d0 = region.dataAxes.size() > 0 ? &region.dataAxes[0] : nullptr;
    const AxisDef* d1 = region.dataAxes.size() > 1 ? &region.dataAxes[1] : nullptr;
    Side side0 = d0 ? DataSide(d0->align) : horizontalBars ? kBottom : kLeft;
    bool horizontal = !Vertical(side0);
    bool axis2Used = false;
    for (const SeriesDef& s : region.series)
        if (AxisIndex(s) == 1 && s.kind != SeriesKind::Gridless && s.kind != SeriesKind::XY) axis2Used = true;
    for (int a = 0; a < 2; ++a) {
        AxisLayout& A = L.data[a];
        const AxisDef* def = a == 0 ? d0 : d1;
        A.present = def != nullptr;
        if (def) A.def = *def;
        if (a == 1 && def) {
            // The second axis shows only its own scale, in the default look, on the
            // first axis's ticks: what else its record holds is not used.
            A.def.tickCount = 0, A.def.fontSize = 0, A.def.textColor = 0, A.def.lineColor = 0, A.def.lineStyle = 0;
            A.def.labels.clear(), A.def.labelAlign = 0;
        }
        A.side = a == 0 ? side0 : Opposite(side0);
        int ticks = AutoTicks(A.def, Vertical(side0), Vertical(side0) ? in.h : in.w);
        const Scale* match = a == 1 ? &L.data[0].scale : nullptr;
        if (a == 1 && d1) ticks = L.data[0].scale.ticks;  // the ticks of the first axis
        if (a == 1 && !axis2Used && (!d1 || d1->Auto()))
            A.scale = L.data[0].scale;  // nothing on the second axis: it repeats the first
        else
            A.scale = AxisScale(def, fit.axis[a], ticks, match && (!d1 || d1->Auto()) ? match : nullptr);
        L.decimals[a] = std::clamp(A.def.decimals, 0, 10);  // value labels keep the caller's digits
        FinishAxis(A, chart, !def || def->Auto(), tm);
    }
    L.frame.horizontal = horizontal;
    L.frame.scale[0] = L.data[0].scale;
    L.frame.scale[1] = L.data[1].scale;

    // Label axis: columns and texts.
    const LabelAxisDef& la = region.labelAxis;
    int columns = la.present && la.tickCount > 0 ? std::min(la.tickCount, 100000) : std::max(1, fit.soft);
    columns = std::max({columns, fit.columns, 1});
    L.frame.columns = columns;
    for (int k = 0; k < 2; ++k) {
        LabelAxisLayout& X = L.label[k];
        X.present = la.present && (k == 0 || la.count == 2);
        if (!X.present) continue;
        Side s = DataSide(la.align - 4);  // 5..8 -> left, right, top, bottom
        if (la.align < 5 || la.align > 8) s = horizontal ? kLeft : kBottom;
        if (Vertical(s) != horizontal) s = horizontal ? kLeft : kBottom;  // always across the data axis
        X.side = k == 0 ? s : Opposite(s);
        X.font = MakeFont(chart, la.fontSize, kReadablePt, false);
        X.titleFont = MakeFont(chart, la.fontSize, kReadablePt, true);
        X.rotation = la.textAlign == 3 ? -90 : la.textAlign == 4 ? 90 : 0;
        X.align = la.textAlign == 1 ? HAlign::Left : la.textAlign == 2 ? HAlign::Right : HAlign::Center;
        X.text.assign(size_t(columns), std::string());
        for (size_t i = 0; i < la.labels.size() && i < size_t(columns); ++i) X.text[i] = la.labels[i];
        double across = 0;
        for (const std::string& t : X.text) {
            if (t.empty()) continue;
            TextSize ts = tm.Measure(t, X.font);
            bool rotated = X.rotation != 0;
            double acrossT = Vertical(X.side) != rotated ? ts.w : ts.h;
            across = std::max(across, acrossT);
        }
        X.labelExtent = across;
        size_t titleLines = TextLines(la.title).size();
        X.titleExtent = titleLines == 0 ? 0 : tm.Measure("Ag", X.titleFont).h * double(titleLines) + 4;
        X.step = 1;
    }

    // Grid rectangle: given, or around the axes.
    Rect plot = GridRect(region, L, in, {&L.data[0], &L.data[1]}, tm);
    L.frame.plot = plot;

    // Thin out column labels that would overlap.
    for (LabelAxisLayout& X : L.label) {
        if (!X.present) continue;
        double colPx = L.frame.ColumnPx();
        double need = 0;
        for (const std::string& t : X.text) {
            if (t.empty()) continue;
            TextSize ts = tm.Measure(t, X.font);
            bool rotated = X.rotation != 0;
            need = std::max(need, (Vertical(X.side) != rotated ? ts.h : ts.w) + 4);
        }
        if (colPx > 0 && need > colPx) X.step = int(std::ceil(need / colPx));
    }

    PlaceInnerLegend(L, pos);
    KeepLegendOffFixedGrid(L, region, beforeLegend, legendFont, pos, tm);
    return L;
}

}  // namespace kelvra
