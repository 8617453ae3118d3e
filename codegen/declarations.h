// The library's declaration files for the BASIC systems that call kelvra.dll, made from
// the library's call list, the constants and records of kelvra.h, the constant tables of
// the source generators and the named colours: kelvra.inc (PowerBASIC), kelvrabcx.inc
// (BCX, over kelvra.h), kelvra.bas (Visual Basic 6) and Kelvra.vb (Visual Basic .NET).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library_header.h"

namespace kvr {

struct DeclarationFile {
    std::string name;  // "kelvra.inc"
    std::string text;  // lines end with CR LF
};

std::vector<DeclarationFile> LibraryDeclarations(const LibraryHeader& header);

// The declaration file the generated source of a development system includes; empty
// for the systems that use the ActiveX control.
std::string_view DeclarationFileFor(int code);

// The user's own watermark: the names the generated programs pass to KVR_SetWatermark,
// with the values the declaration files give them (no watermark).
struct WatermarkDefault {
    std::string_view name;  // "KVR_USERWM"
    std::string_view text;  // the text constant's value, for KVR_USERWM
    int value;
};
std::vector<WatermarkDefault> WatermarkDefaults();

// The calls the BASIC declarations offer, each with the export it goes to and the bytes
// a 32-bit export takes off the stack: "KVR_Draw KVR_Draw 4" per line.
std::string ExportList(const LibraryHeader& header);

}  // namespace kvr
