// The designer's name and version: its About box shows them, and so do the kvr tool, the
// program's version resource and the release package's name. Plain macros first, so that
// the resource compiler and scripts can read them.
#pragma once

#define KVR_PROGRAM_VERSION_MAJOR 4
#define KVR_PROGRAM_VERSION_MINOR 12

#ifndef RC_INVOKED
namespace kvr {

constexpr const char* kProgramName = "KVRDesigner";
constexpr int kProgramVersion = KVR_PROGRAM_VERSION_MAJOR * 100 + KVR_PROGRAM_VERSION_MINOR;  // shown as 4.12

}  // namespace kvr
#endif
