// kelvra.dll entry point. The chart control window (a child window class
// that replays the scene and sends notifications 531 and 534) will live in
// this folder; for now the DLL exports the chart calls only.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}
