// The numeric edit's one exported call, for programs written against the designer.
#pragma once

#include <windows.h>

#include <cstdint>

// Sets the value of the numeric edit nCtrlId of hParent: formatted by the control's mode,
// or the sentinel -987654321 literally. Returns 1, or 0 when there is no such control.
extern "C" __declspec(dllexport) int32_t __stdcall NUMEDITSETVALUE(HWND hParent, int32_t nCtrlId, double nValue);
