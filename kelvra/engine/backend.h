// What the portable engine needs from the graphics system of the build
// (Cairo on Linux, GDI+ on Windows); defined in render/.
#pragma once

#include <string>

#include "scene.h"

namespace kelvra {

// False when the graphics system cannot be started (the API's -14).
bool GraphicsAvailable();
// Measures text as the backend will draw it.
TextMeasurer& BackendMeasurer();
// Writes the scene as an image chosen by the file's extension, drawn
// magnified by scale (the picture is scale times the scene's size). Returns 0
// or a KVR_ERR_* code.
int ExportScene(const Scene& scene, const std::string& path, double scale = 1);
// Draws the scene onto a printer device context (Windows); the rectangle
// 0,0,0,0 fills the printable page keeping the proportions.
int PrintScene(const Scene& scene, void* hdc, int left, int top, int width, int height);
// Draws the scene at its own size onto a device context (the chart control's
// off-screen buffer, Windows).
int DrawSceneOnDC(const Scene& scene, void* hdc);

}  // namespace kelvra
