// Replays a scene onto a Cairo context (Linux backend); for tools and
// benchmarks that draw into their own surfaces.
#pragma once

#include <cairo.h>

#include "scene.h"

namespace kelvra {

void PaintScene(cairo_t* cr, const Scene& scene);

}  // namespace kelvra
