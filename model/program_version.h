// The designer's name and version: its About box shows them, and so does the kvr tool.
#pragma once

namespace kvr {

constexpr const char* kProgramName = "KVRDesigner";
constexpr int kProgramVersion = 412;  // shown as 4.12

}  // namespace kvr
