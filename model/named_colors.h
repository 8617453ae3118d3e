// The named colours every colour list of the designer offers, and that generated source
// names its colours by.
#pragma once

#include <cstdint>
#include <span>

namespace kvr {

struct NamedColor {
    const char* name;
    int32_t value;  // ARGB, read as a signed 32-bit value
};

constexpr int kColorTableSize = 174;

// The 174 named colours in list order: alphabetical, except that "Default" stands
// between "DeepSkyBlue" and "DeepYellow".
std::span<const NamedColor> ColorTable();
// Entry 1..174; an index outside gives an empty name and the value 0.
NamedColor ColorTableEntry(int index);

}  // namespace kvr
