// The development systems source is written for: one row each, with the name the
// get-source dialog lists, the name the kvr tool takes and the interface it uses.
#pragma once

#include <array>
#include <string_view>

namespace kvr {

// Numbered as the get-source dialog stores them (there is no 2).
enum DevSystem : int {
    kDevPowerBasic = 1,
    kDevVb6Dll = 3,
    kDevVb6ActiveX = 4,
    kDevVbNetActiveX = 5,
    kDevXailer = 6,
    kDevBcx = 7,
    kDevAsp = 8,
    kDevVbNetDll = 9,
    kDevC = 10,
    kDevPython = 11,
};

struct DevSystemRow {
    DevSystem code;
    std::string_view listText;  // the get-source dialog's list, in this order
    std::string_view toolName;  // kvr source --system
    bool usesDll;               // else the ActiveX control
};

constexpr std::array<DevSystemRow, 10> kDevSystems = {{
    {kDevAsp, "ASP", "asp", false},
    {kDevBcx, "BCX", "bcx", true},
    {kDevPowerBasic, "PowerBASIC 7 or 8", "pb", true},
    {kDevVb6Dll, "Visual BASIC 6 (Using the DLL)", "vb6", true},
    {kDevVb6ActiveX, "Visual BASIC 6 (Using the ActiveX)", "vb6-activex", false},
    {kDevVbNetDll, "Visual BASIC .NET (Using the DLL)", "vbnet", true},
    {kDevVbNetActiveX, "Visual BASIC .NET (Using the ActiveX)", "vbnet-activex", false},
    {kDevXailer, "Xailer (Using the ActiveX)", "xailer", false},
    {kDevC, "C / C++ (kelvra.dll / libkelvra)", "c", true},
    {kDevPython, "Python (ctypes)", "python", true},
}};

// Systems that use the DLL: codes below 4, 7 and 9; the others use the ActiveX control.
constexpr bool IsDllSystem(int code) {
    for (const DevSystemRow& row : kDevSystems)
        if (row.code == code) return row.usesDll;
    return code < kDevVb6ActiveX;
}

}  // namespace kvr
