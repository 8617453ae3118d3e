// What the tests of the KelvraX control share: the DLL and its registration through the
// system's regsvr32, a working folder with the example charts, processes, pictures and
// their comparison, and the library's own rendering of a chart.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvrx_test {

// A path the test was built with (a Unix path under Wine) as Windows sees it.
std::wstring WindowsPath(const std::string& path);
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

// kelvrax.dll of this build.
std::wstring ControlDll();

// Runs a command line in `dir` and waits; its exit code, or -1 when it could not be
// started or ran out of time. The output (standard output and error) goes to *output.
int RunProcess(const std::wstring& commandLine, const std::wstring& dir, std::string* output, DWORD timeoutMs = 120000);

// regsvr32 of the Wine prefix (or Windows): registers or removes the control for the
// machine ("/n /i:machine") or through DllRegisterServer (the current user).
bool RegisterControl(bool machine, std::string* output = nullptr);
bool UnregisterControl(bool machine, std::string* output = nullptr);

// A new folder under the temporary folder holding the example charts and their data
// files (charts name their data files relative to the folder they are used in).
std::wstring NewWorkFolder(const wchar_t* name);
std::string ReadFile(const std::wstring& path);
bool WriteFile(const std::wstring& path, const std::string& bytes);

// ARGB pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
bool LoadPicture(const std::wstring& path, Picture* picture);
bool SavePng(const std::wstring& path, const Picture& picture);

// How two pictures of the same size differ: pixels whose colour channels differ by more
// than `tolerance`, and the largest difference of a channel.
struct Difference {
    size_t pixels = 0;
    int largest = 0;
};
Difference Compare(const Picture& a, const Picture& b, int tolerance);
// The pixels that differ, red on a pale copy of `a`, for a person to look at.
Picture DifferenceImage(const Picture& a, const Picture& b, int tolerance);

// The library's own picture of a chart (a chart text or a chart file's name), through
// the same backend (GDI+) and at the chart's size: KVR_CreateChartFromFile, then
// KVR_Draw2File. The library's result code.
int32_t RenderWithLibrary(const std::string& chart, const std::wstring& png);

}  // namespace kvrx_test
