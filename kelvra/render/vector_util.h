// Help for picture writers whose players lack something the scene uses: dashes made
// into pieces of the path.
#pragma once

#include "scene.h"

namespace kelvra {

// The dashes of a stroke as open pieces, each to be stroked with a solid pen: the
// pattern (absolute lengths, "on" first) starts anew with every figure, as Cairo and
// GDI+ start it. Curves are followed within a tenth of a unit.
Path DashedPath(const Path& path, const double* pattern, int count);

}  // namespace kelvra
