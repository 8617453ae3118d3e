// The library's constant and colour names as each development system spells them, and
// the table of named colours that also fills every colour list of the editor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart_properties.h"
#include "dev_systems.h"
#include "named_colors.h"

namespace kvr {

// The constant naming a value of an enumeration for a development system:
// "%KVR_BARSINGLE" for PowerBASIC (and any code not listed below), "KVR_BARSINGLE" for
// VB6, Xailer and BCX, "Kelvra.BarSeriesType.KVR_BARSINGLE" for VB .NET, the plain
// number with STR's leading blank for ASP. A value without a name gives an empty text
// (VB .NET: the qualifier alone, where it does not depend on the value).
std::string EnumConstName(int kind, int32_t value, int code);
// The constant's name, or the value as a number where the tables name none (an empty
// name, or VB .NET's qualifier alone): an assignment needs a value to compile.
std::string EnumNameOrNumber(int kind, int32_t value, int code);

// Every constant the enumerations name, with the enumeration VB .NET groups it in
// ("BarSeriesType"; empty for the constants VB .NET names bare, KVR_VOLUMEBAR ...).
// The same constant may stand in several enumerations.
struct EnumConstant {
    int kind;
    int32_t value;
    std::string_view name;       // "KVR_BARSINGLE"
    std::string_view vbNetEnum;  // "BarSeriesType"
};
std::vector<EnumConstant> EnumConstants();

// The name of a colour for a development system: "%ColorRed" for PowerBASIC (and any code
// not listed below), "Red" for VB6 and Xailer, "ColorRed" for BCX, "Kelvra.KVR_Colors.Red"
// for VB .NET (the default colour with the DLL: "Kelvra.KVR_Colors.ColorDefault"), the
// signed number for ASP. A colour that is not in the table is named as the default colour.
std::string ColorConstName(int32_t color, int code);

}  // namespace kvr
