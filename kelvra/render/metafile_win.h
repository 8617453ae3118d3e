// Enhanced metafiles (Windows): .emf with GDI records for every program that plays
// metafiles, .emf+ with the GDI+ records GDI+ records (and, on Windows, its GDI copy).
#pragma once

#include <string>

#include "scene.h"

namespace kelvra {

bool IsMetafileExtension(const std::string& ext);  // "emf", "emf+"

// Writes the scene as a metafile of its size times scale, as KVR_Draw2File writes every
// picture. Returns 0 or a KVR_ERR_* code.
int ExportMetafile(const Scene& scene, const std::string& path, double scale, bool plus);

}  // namespace kelvra
