// Default look: the colours and sizes used where the caller leaves 0.
#pragma once

#include <cstdint>

#include "scene.h"

namespace kelvra {

constexpr Argb kPalette[] = {0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2, 0xFF59A14F,
                             0xFFEDC948, 0xFFB07AA1, 0xFFFF9DA7, 0xFF9C755F, 0xFFBAB0AC};
constexpr int kPaletteSize = 10;

constexpr double kPi = 3.14159265358979323846;

constexpr Argb kChartBack = 0xFFF4F6F8;
constexpr Argb kGridBack = 0xFFFFFFFF;
constexpr Argb kGridLine = 0xFFE1E5EA;
constexpr Argb kAxisLine = 0xFF9AA3AD;
constexpr Argb kAxisText = 0xFF3C4650;
constexpr Argb kCaptionText = 0xFF1F2933;
constexpr Argb kFooterText = 0xFF6B7682;
constexpr Argb kBorder = 0xFFB8C0C8;
constexpr Argb kLegendBack = 0xFFFFFFFF;
constexpr Argb kLegendBorder = 0xFFB8C0C8;
constexpr Argb kShadow = 0x40000000;
constexpr Argb kUpColor = 0xFF2E9E5B;
constexpr Argb kDownColor = 0xFFD64541;
constexpr unsigned kLucentAlpha = 0x99;

// Points to pixels at 96 dpi.
inline double PtToPx(double pt) { return pt * 96.0 / 72.0; }

// A colour field of the API: 0 takes the default, -2 is transparent (alpha
// 0), a colour without alpha is taken as opaque.
inline Argb ResolveColor(int32_t c, Argb fallback) {
    if (c == 0) return fallback;
    uint32_t u = uint32_t(c);
    if (u == 0xFFFFFFFEu) return 0;
    if ((u >> 24) == 0) return u | 0xFF000000u;
    return u;
}

inline Argb PaletteColor(int i) { return kPalette[((i % kPaletteSize) + kPaletteSize) % kPaletteSize]; }

}  // namespace kelvra
