// What the GDI+ backend shares with the metafile writers (Windows).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// Canvas::DrawText, not the system's DrawTextA/W.
#undef DrawText
// GDI+ wants min and max from somewhere.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <string>

#include "scene.h"

namespace kelvra {

// Starts GDI+ once; false when it cannot be started.
bool GdiplusStarted();

// The GDI+ font a text of this font is drawn with (the chart's family or the first
// fallback the system has); null when there is none. Owned by the backend.
Gdiplus::Font* GdiplusFont(const Font& font);

// Texts as UTF-16 for the system's calls.
std::wstring WideText(const std::string& text);

// A canvas that draws onto g as the picture files are drawn. With dashPieces a dashed
// stroke is drawn as its dashes with a solid pen: metafile players misread dash patterns.
std::unique_ptr<Canvas> NewGdiplusCanvas(Gdiplus::Graphics& g, bool dashPieces = false);
void ReplayWithGdiplus(const Scene& scene, Gdiplus::Graphics& g);

}  // namespace kelvra
