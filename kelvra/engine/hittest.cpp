#include "hittest.h"

#include <algorithm>
#include <cmath>

#include "layout.h"
#include "text_util.h"

namespace kelvra {

namespace {

int32_t Px(double v) { return std::isfinite(v) ? int32_t(std::lround(std::clamp(v, -1e9, 1e9))) : 0; }

// The path as polygons: cubics sampled, every figure closed.
std::vector<std::vector<Point>> Figures(const Path& p) {
    std::vector<std::vector<Point>> out;
    size_t k = 0;
    Point cur;
    for (PathOp op : p.ops) {
        switch (op) {
        case PathOp::Move:
            out.push_back({p.pts[k]});
            cur = p.pts[k++];
            break;
        case PathOp::Line:
            if (out.empty()) out.emplace_back();
            out.back().push_back(p.pts[k]);
            cur = p.pts[k++];
            break;
        case PathOp::Cubic: {
            if (out.empty()) out.push_back({cur});
            Point a = cur, b = p.pts[k], c = p.pts[k + 1], d = p.pts[k + 2];
            for (int i = 1; i <= 8; ++i) {
                double t = i / 8.0, u = 1 - t;
                out.back().push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                                      u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
            }
            cur = d;
            k += 3;
            break;
        }
        case PathOp::Close: break;
        }
    }
    return out;
}

// Non-zero winding, as the backends fill.
bool Inside(const Path& path, Point q) {
    int winding = 0;
    for (const std::vector<Point>& f : Figures(path)) {
        for (size_t i = 0; i < f.size(); ++i) {
            Point a = f[i], b = f[(i + 1) % f.size()];
            if (a.y <= q.y) {
                if (b.y > q.y && (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y) > 0) ++winding;
            } else if (b.y <= q.y && (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y) < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

double SegmentDistance(Point q, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

bool NearStroke(const Path& path, double width, Point q) {
    double tol = std::max(width / 2, 1.0) + 3;
    Rect b = PathBounds(path).Inset(-tol);
    if (!b.Contains(q)) return false;
    for (const std::vector<Point>& f : Figures(path))
        for (size_t i = 0; i + 1 < f.size(); ++i)
            if (SegmentDistance(q, f[i], f[i + 1]) <= tol) return true;
    return false;
}

bool Target(Role r) {
    switch (r) {
    case Role::Bar: case Role::Line: case Role::Area: case Role::Symbol: case Role::Volume: case Role::HighLow:
    case Role::Slice: case Role::Object: return true;
    default: return false;
    }
}

bool Hits(const Scene& sc, const Prim& p, Point q) {
    switch (p.kind) {
    case PrimKind::Fill: return PathBounds(p.path).Contains(q) && Inside(p.path, q);
    case PrimKind::Stroke: return NearStroke(p.path, p.pen.width, q);
    case PrimKind::Text:
    case PrimKind::Image: return p.bounds.Contains(q);
    default: (void)sc; return false;
    }
}

// The series' own values for the record: by kind, as the info box reads them.
void Values(const RegionDef& region, const SeriesDef& s, int index, tKVR_INFO& info) {
    auto at = [&](const std::vector<double>& v, size_t i) {
        return i < v.size() && std::isfinite(v[i]) ? v[i] : 0.0;
    };
    size_t i = size_t(std::max(index, 0));
    // Share of the value among the same kind's values at that index (stacks), or
    // of the series' total (pies, indexed lines).
    auto share = [&](bool acrossSeries) {
        double v = std::fabs(at(s.values, i)), sum = 0;
        if (acrossSeries) {
            for (const SeriesDef& o : region.series)
                if (o.kind == s.kind) sum += std::fabs(at(o.values, i));
        } else {
            for (double x : s.values)
                if (std::isfinite(x)) sum += s.kind == SeriesKind::Gridless ? std::max(x, 0.0) : std::fabs(x);
        }
        return sum > 0 ? v * 100 / sum : 0.0;
    };
    switch (s.kind) {
    case SeriesKind::HighLow:
        info.nData1 = at(s.values, 4 * i), info.nData2 = at(s.values, 4 * i + 1);
        info.nData3 = at(s.values, 4 * i + 2), info.nData4 = at(s.values, 4 * i + 3);
        break;
    case SeriesKind::XY: info.nData1 = at(s.values, i), info.nData2 = at(s.values2, i); break;
    case SeriesKind::Bar:
        if (s.type == 5 || s.type == 6) {
            info.nData1 = at(s.values, 2 * i), info.nData2 = at(s.values, 2 * i + 1);
            break;
        }
        info.nData1 = at(s.values, i);
        if (s.type == 3 || s.type == 4) info.nData2 = share(true);
        break;
    default:
        info.nData1 = at(s.values, i);
        if (s.kind == SeriesKind::Gridless) info.nData2 = share(false);
        if (s.kind == SeriesKind::Line && s.type >= 25 && s.type <= 28) info.nData2 = share(true);
        if (s.kind == SeriesKind::Line && (s.type == 23 || s.type == 24)) info.nData2 = share(false);
        break;
    }
}

// The data point nearest the mouse along a line or area (their paths carry no point).
int NearestPoint(const RegionLayout& L, const RegionDef& region, const SeriesDef& s, Point q) {
    size_t n = s.kind == SeriesKind::XY ? std::min(s.values.size(), s.values2.size()) : s.values.size();
    if (n == 0) return -1;
    int best = -1;
    double bestD = 0;
    std::vector<double> cats;
    if (s.kind == SeriesKind::Line) {
        if (s.type == 23 || s.type == 24) {
            for (size_t i = 0; i < n; ++i) cats.push_back(n > 1 ? double(i) * L.frame.columns / double(n - 1) : 0.5);
        } else {
            cats = PointSlots(n, s.columns, L.frame.columns);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        double d;
        if (s.kind == SeriesKind::XY) {
            if (!std::isfinite(s.values[i]) || !std::isfinite(s.values2[i])) continue;
            Point p = L.xyFrame.At(s.values[i], s.values2[i], xy::Pair(region, s));
            d = std::hypot(p.x - q.x, p.y - q.y);
        } else {
            double c = L.frame.CatPx(cats[i]);
            d = std::fabs(c - (L.frame.horizontal ? q.y : q.x));
        }
        if (best < 0 || d < bestD) best = int(i), bestD = d;
    }
    return best;
}

void SetRect(const Rect& r, int32_t& l, int32_t& t, int32_t& rr, int32_t& b) {
    l = Px(r.x), t = Px(r.y), rr = Px(r.Right()), b = Px(r.Bottom());
}

}  // namespace

tKVR_INFO HitTest(const ChartDef& chart, const Scene& scene, TextMeasurer& tm, double x, double y) {
    tKVR_INFO info{};
    info.nXPos = Px(x), info.nYPos = Px(y);
    if (!std::isfinite(x) || !std::isfinite(y)) return info;
    Point q{x, y};

    // The topmost shape that is a data element or a custom object.
    const Prim* hit = nullptr;
    for (auto it = scene.prims.rbegin(); it != scene.prims.rend(); ++it)
        if (Target(it->role) && Hits(scene, *it, q)) {
            hit = &*it;
            break;
        }

    if (hit && hit->role == Role::Object) {
        auto o = chart.objects.find(hit->point);
        if (o != chart.objects.end()) {
            info.nDataIndex = -o->first;
            info.nChartType = o->second.type;
            SetRect(ObjectBounds(o->second, chart, tm), info.nSLeft, info.nSTop, info.nSRight, info.nSBottom);
        }
    }

    // The region: the one the element belongs to, else the last one added under the mouse.
    int region = hit && hit->role != Role::Object ? hit->region : 0;
    if (region == 0)
        for (size_t i = chart.regions.size(); i-- > 0;)
            if (RegionRect(chart.regions[i], scene.width, scene.height).Contains(q)) {
                region = int(i) + 1;
                break;
            }
    if (region < 1 || size_t(region) > chart.regions.size()) return info;
    const RegionDef& def = chart.regions[size_t(region - 1)];
    RegionLayout L = LayoutRegion(chart, def, region, scene.width, scene.height, tm);
    info.nRegionIndex = region;
    SetRect(L.outer, info.nRLeft, info.nRTop, info.nRRight, info.nRBottom);

    if (L.hasPlot && !L.frame.plot.Empty()) {
        const Rect& g = L.frame.plot;
        SetRect(g, info.nGLeft, info.nGTop, info.nGRight, info.nGBottom);
        if (L.xy) {
            // Sectors: the cells between the ticks, counted row by row from the top left.
            for (int pair = 0; pair < 2; ++pair) {
                if (pair == 1 && !L.xAxis[1].present && !L.yAxis[1].present) break;
                const Scale& sx = L.xyFrame.x[pair];
                const Scale& sy = L.xyFrame.y[pair];
                double xv = L.xyFrame.XAt(x, pair), yv = L.xyFrame.YAt(y, pair);
                (pair == 0 ? info.nVirtData1 : info.nVirtData3) = xv;
                (pair == 0 ? info.nVirtData2 : info.nVirtData4) = yv;
                if (g.Contains(q)) {
                    int cols = std::max(1, sx.ticks - 1), rows = std::max(1, sy.ticks - 1);
                    double fx = sx.max != sx.min ? (xv - sx.min) / (sx.max - sx.min) : 0;
                    double fy = sy.max != sy.min ? (sy.max - yv) / (sy.max - sy.min) : 0;
                    int c = std::clamp(int(fx * cols), 0, cols - 1), r = std::clamp(int(fy * rows), 0, rows - 1);
                    (pair == 0 ? info.nGCol : info.nGRow) = r * cols + c + 1;
                }
            }
        } else {
            const PlotFrame& f = L.frame;
            double along = f.horizontal ? (y - g.y) / g.h : (x - g.x) / g.w;
            double across = f.horizontal ? (x - g.x) / g.w : (g.Bottom() - y) / g.h;
            for (int a = 0; a < 2; ++a) {
                const Scale& s = f.scale[a];
                double v = s.min + across * (s.max - s.min);
                (a == 0 ? info.nVirtData1 : info.nVirtData2) = L.data[a].present || a == 0 ? v : 0;
            }
            if (g.Contains(q)) {
                info.nGCol = std::clamp(int(along * f.columns), 0, std::max(0, f.columns - 1)) + 1;
                int rows = std::max(1, f.scale[0].ticks - 1);
                info.nGRow = std::clamp(int(across * rows), 0, rows - 1) + 1;  // from the value axis' start
            }
        }
    }

    if (!hit || hit->role == Role::Object || hit->series < 1 || size_t(hit->series) > def.series.size()) return info;
    const SeriesDef& s = def.series[size_t(hit->series - 1)];
    int point = hit->point >= 0 ? hit->point : NearestPoint(L, def, s, q);
    info.nSeriesIndex = hit->series;
    info.nDataIndex = point;
    info.nChartType = s.type;
    // The element's rectangle: every shape drawn for that point (or for the series).
    bool first = true;
    Rect box;
    for (const Prim& p : scene.prims) {
        if (!Target(p.role) || p.role == Role::Object || p.region != region || p.series != hit->series) continue;
        if (hit->point >= 0 && p.point != hit->point) continue;
        if (p.kind != PrimKind::Fill && p.kind != PrimKind::Stroke) continue;
        Rect b = PathBounds(p.path);
        if (first)
            box = b, first = false;
        else
            box = FromEdges(std::min(box.x, b.x), std::min(box.y, b.y), std::max(box.Right(), b.Right()),
                            std::max(box.Bottom(), b.Bottom()));
    }
    SetRect(box, info.nSLeft, info.nSTop, info.nSRight, info.nSBottom);
    if (point >= 0) Values(def, s, point, info);
    if (s.kind == SeriesKind::HighLow && point >= 0) {
        int axis = AxisIndex(s);
        info.nSTop2 = Px(L.frame.ValuePx(L.frame.Clamp(info.nData1, axis), axis));
        info.nSBottom2 = Px(L.frame.ValuePx(L.frame.Clamp(info.nData4, axis), axis));
    }
    return info;
}

std::string TooltipText(const ChartDef& chart, const tKVR_INFO& info) {
    if (info.nRegionIndex < 1 || size_t(info.nRegionIndex) > chart.regions.size() || info.nSeriesIndex < 1 ||
        info.nDataIndex < 0)
        return {};
    const RegionDef& r = chart.regions[size_t(info.nRegionIndex - 1)];
    if (size_t(info.nSeriesIndex) > r.series.size()) return {};
    const SeriesDef& s = r.series[size_t(info.nSeriesIndex - 1)];
    const std::vector<std::string>& legend = r.legend.entries;
    // Pies name their slices in the legend, other series themselves.
    size_t entry = s.kind == SeriesKind::Gridless ? size_t(info.nDataIndex) : size_t(info.nSeriesIndex - 1);
    std::string name = entry < legend.size() && !legend[entry].empty()
                           ? legend[entry]
                           : "Series " + std::to_string(info.nSeriesIndex);
    std::string text = name + ", point " + std::to_string(info.nDataIndex + 1) + ": ";
    switch (s.kind) {
    case SeriesKind::HighLow:
        return text + "open " + ValueText(info.nData1, 0) + ", high " + ValueText(info.nData2, 0) + ", low " +
               ValueText(info.nData3, 0) + ", close " + ValueText(info.nData4, 0);
    case SeriesKind::XY: return text + "X " + ValueText(info.nData1, 0) + ", Y " + ValueText(info.nData2, 0);
    case SeriesKind::Bar:
        if (s.type == 5 || s.type == 6)
            return text + ValueText(info.nData1, 0) + " to " + ValueText(info.nData1 + info.nData2, 0);
        break;
    case SeriesKind::Gridless:
        return text + ValueText(info.nData1, 0) + " (" + FormatNumber(info.nData2, 1) + " %)";
    default: break;
    }
    return text + ValueText(info.nData1, 0);
}

}  // namespace kelvra
