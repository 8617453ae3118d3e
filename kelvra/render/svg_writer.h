// SVG from the scene, the same on every platform: text stays text (font family, size
// and weight), gradients and hatches are paint servers, clips stay clips. The scene
// must be laid out with PortableMetrics(), whose font extents place the baselines.
#pragma once

#include <string>

#include "scene.h"

namespace kelvra {

bool IsSvgFile(const std::string& path);

// The document, sized in pixels: the scene's size times scale.
std::string SvgDocument(const Scene& scene, double scale = 1);

// Writes the document as KVR_Draw2File writes every picture (in one piece, replacing
// the old file only when complete). Returns 0 or a KVR_ERR_* code.
int ExportSvg(const Scene& scene, const std::string& path, double scale = 1);

}  // namespace kelvra
