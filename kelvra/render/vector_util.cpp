/*
 * Splits a stroke into its dashes as separate pieces of path. Figures turns the path into
 * polylines, with Flatten replacing each cubic by points on the curve. DashedPath then walks every
 * figure's segments while counting down what is left of the current dash or gap. It emits a Move
 * and Lines for each "on" stretch, and the pattern state starts over for each figure.
 */
#include "vector_util.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvra {

namespace {

// The points of a cubic curve from a to d, a tenth of a unit off at most.
void Flatten(Point a, Point b, Point c, Point d, std::vector<Point>& out) {
    const double length = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) +
                          std::hypot(d.x - c.x, d.y - c.y);
    // The control polygon's length bounds the curve's length; length 10 gives ceil(sqrt(100)) = 10
    // points, never fewer than 1 or more than 256.
    const int n = std::clamp(int(std::ceil(std::sqrt(length * 10))), 1, 256);
    for (int i = 1; i <= n; ++i) {
        // t starts at 1/n, because a is already the figure's last point; i = n lands exactly on d.
        const double t = double(i) / n, u = 1 - t;
        out.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                       u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
}

// The figures of a path as polylines (a closed one ends where it began).
std::vector<std::vector<Point>> Figures(const Path& p) {
    std::vector<std::vector<Point>> figures;
    size_t k = 0;
    for (PathOp op : p.ops) {
        switch (op) {
        case PathOp::Move: figures.push_back({p.pts[k++]}); break;
        case PathOp::Line: figures.back().push_back(p.pts[k++]); break;
        case PathOp::Cubic:
            Flatten(figures.back().back(), p.pts[k], p.pts[k + 1], p.pts[k + 2], figures.back());
            k += 3;
            break;
        case PathOp::Close: {
            const Point start = figures.back().front();
            figures.back().push_back(start);
            // When nothing follows the close, a one-point figure is left, which DashedPath skips
            // because it has no segment.
            figures.push_back({start});  // what follows a close starts there
            break;
        }
        }
    }
    return figures;
}

}  // namespace

Path DashedPath(const Path& path, const double* pattern, int count) {
    Path out;
    double total = 0;
    for (int i = 0; i < count; ++i) total += std::max(pattern[i], 0.0);
    // With no entries, or no positive total (NaN included), the path is returned unchanged and
    // stroked solid.
    if (count <= 0 || !(total > 0)) return path;
    for (const std::vector<Point>& f : Figures(path)) {
        int dash = 0;
        double left = std::max(pattern[0], 0.0);  // of the current dash or gap
        bool drawing = false;
        for (size_t i = 1; i < f.size(); ++i) {
            Point a = f[i - 1];
            const Point b = f[i];
            double seg = std::hypot(b.x - a.x, b.y - a.y);
            while (seg > 0) {
                const bool on = dash % 2 == 0;
                const double step = std::min(seg, left);
                const Point q{a.x + (b.x - a.x) * step / seg, a.y + (b.y - a.y) * step / seg};
                if (on) {
                    // Each dash starts a new piece, while one dash crossing a corner stays a
                    // single piece across segments.
                    if (!drawing) out.MoveTo(a.x, a.y), drawing = true;
                    out.LineTo(q.x, q.y);
                }
                a = q, seg -= step, left -= step;
                // The 1e-9 slack keeps rounding leftovers from making slivers. A zero-length entry
                // is passed at once, and a zero-length "on" entry leaves a zero-length piece at
                // that point.
                if (left <= 1e-9) {
                    dash = (dash + 1) % count;
                    left = std::max(pattern[dash], 0.0);
                    drawing = false;
                }
            }
        }
    }
    return out;
}

}  // namespace kelvra
