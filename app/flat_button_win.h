// The exported toolbar helper: one flat button with one image on a toolbar of its own.
#pragma once

#include <windows.h>

#include <cstdint>

// Position and size in the parent's dialog units; the image is nHeight pixels square.
// nOwnBitmap: nImage is a bitmap resource of the program, else an image of the common
// controls' standard small colour set. Returns 1.
extern "C" __declspec(dllexport) int32_t __stdcall CREATEFLATBUTTON(HWND hParent, int32_t nCtrlId,
                                                                     int32_t nCommandId, int32_t nImage,
                                                                     const char* pTipText, int32_t nX, int32_t nY,
                                                                     int32_t nWidth, int32_t nHeight,
                                                                     int32_t nOwnBitmap);
