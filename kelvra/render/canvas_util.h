// Helpers shared by the backends.
#pragma once

#include <cctype>
#include <cmath>
#include <string>

#include "scene.h"

namespace kelvra {

// Every point must be finite and no farther than 1e7 from zero on either axis, or the whole path
// is rejected. A path with no points passes. The backends drop a rejected path without drawing it.
inline bool FinitePath(const Path& p) {
    for (const Point& q : p.pts)
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::fabs(q.x) > 1e7 || std::fabs(q.y) > 1e7) return false;
    return true;
}

// The position must be finite and lie strictly within ±1e7. Width and height only need to be
// finite and below 1e7, so negative sizes get through; the callers decide what those mean.
inline bool FiniteRect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
           std::fabs(r.x) < 1e7 && std::fabs(r.y) < 1e7 && r.w < 1e7 && r.h < 1e7;
}

// Lower-case extension without the dot, "" when there is none.
inline std::string FileExtension(const std::string& path) {
    // A dot counts only after the last slash or backslash, so "out.d/chart" gives "" and
    // "out/Chart.PNG" gives "png".
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Dash pattern in units of the pen width.
inline int DashPattern(Dash d, double out[6]) {
    // Returns how many entries of out were filled: 2, 4 or 6. Zero, for any other style, means a
    // solid line. The caller must pass room for all six.
    switch (d) {
    case Dash::Dash: out[0] = 4, out[1] = 2.5; return 2;
    case Dash::Dot: out[0] = 1, out[1] = 2; return 2;
    case Dash::DashDot: out[0] = 4, out[1] = 2, out[2] = 1, out[3] = 2; return 4;
    case Dash::DashDotDot: out[0] = 4, out[1] = 2, out[2] = 1, out[3] = 2, out[4] = 1, out[5] = 2; return 6;
    default: return 0;
    }
}

}  // namespace kelvra
