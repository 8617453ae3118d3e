/*
 * Test helpers for the control: converting strings and paths between the build's Unix paths under
 * Wine and Windows, running regsvr32 and other processes with their output captured, preparing a
 * working folder of example charts, loading, saving and comparing pictures through GDI+, and
 * rendering a chart through the library itself. RunProcess is the base that Regsvr32, and so
 * registration, is built on. LoadPicture, SavePng and the comparisons share the Picture layout of
 * one 32-bit ARGB value per pixel, stored row by row. GDI+ is started once per process, lazily, by
 * the first picture call.
 */
#include "kelvrax_test_support.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kelvra.h"

namespace kvrx_test {

namespace {

bool StartGdiplus() {
    // The lambda runs only on the first call, and its result is cached, so a failed start is never
    // retried; the token is never passed to a shutdown.
    static bool ok = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return ok;
}

bool PngEncoder(CLSID* clsid) {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0) return false;
    // The size is in bytes, not entries: the codec array is followed by the strings its entries
    // point to, so the buffer must hold both.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            *clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

bool CopyFolder(const std::wstring& from, const std::wstring& to) {
    // The result is not checked, so a folder that already exists is reused.
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((from + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::wstring name = found.cFileName;
        // In a do-while, continue jumps to the FindNextFileW condition, so skipping these entries
        // still moves on.
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CopyFolder(from + L"\\" + name, to + L"\\" + name) && ok;
        else
            ok = CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE) && ok;
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return ok;
}

}  // namespace

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    // The first call only measures the converted length; the second fills the buffer of exactly
    // that size.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty()) return {};
    // Converts to the ANSI code page, not UTF-8, using the same measure-then-fill pattern as Wide.
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring WindowsPath(const std::string& path) {
    std::string p = path;
    // For example, "/home/k/a.dll" becomes "Z:\home\k\a.dll"; a relative path only has its slashes
    // turned.
    if (!p.empty() && p[0] == '/') p = "Z:" + p;  // Wine shows the Unix root as drive Z:
    std::replace(p.begin(), p.end(), '/', '\\');
    return Wide(p);
}

std::wstring ControlDll() { return WindowsPath(KELVRAX_DLL); }

int RunProcess(const std::wstring& commandLine, const std::wstring& dir, std::string* output, DWORD timeoutMs) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return -1;
    // Only the write end is inherited by the child; the read end stays with this process.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    std::wstring cmd = commandLine;
    const BOOL started = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        dir.empty() ? nullptr : dir.c_str(), &si, &pi);
    // The child now holds the only write end, so ReadFile reports the end of the pipe once the
    // child and anything it started have closed it; if it were left open here, the read loop would
    // never end.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return -1;
    }
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    // The pipe closes when the process (and what it started) ends.
    while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(readEnd);
    const DWORD waited = WaitForSingleObject(pi.hProcess, timeoutMs);
    DWORD code = static_cast<DWORD>(-1);
    if (waited == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
    else TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (output) *output = text;
    return waited == WAIT_OBJECT_0 ? static_cast<int>(code) : -1;
}

namespace {

bool Regsvr32(const std::wstring& options, std::string* output) {
    // /s suppresses regsvr32's message boxes, so failures show only in the exit code.
    const std::wstring cmd = L"regsvr32.exe /s " + options + L" \"" + ControlDll() + L"\"";
    std::string out;
    const int code = RunProcess(cmd, L"", &out);
    // cmd is never empty, so the log always starts with the command and its exit code, followed by
    // the output.
    if (output) *output = cmd.size() ? Narrow(cmd) + ": " + std::to_string(code) + "\n" + out : out;
    return code == 0;
}

}  // namespace

bool RegisterControl(bool machine, std::string* output) {
    // For the machine, regsvr32 calls DllRegisterServer. For the user, /n skips that call and
    // /i:user passes "user" to DllInstall.
    return Regsvr32(machine ? L"" : L"/n /i:user", output);
}

bool UnregisterControl(bool machine, std::string* output) {
    return Regsvr32(machine ? L"/u" : L"/u /n /i:user", output);
}

std::wstring NewWorkFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW ends with a backslash; the process id keeps parallel test runs apart. A failed
    // copy is not reported.
    std::wstring folder = std::wstring(temp) + name + L"-" + std::to_wstring(GetCurrentProcessId());
    CopyFolder(WindowsPath(KVR_CHARTS_DIR), folder);
    return folder;
}

std::string ReadFile(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFile(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.good();
}

bool LoadPicture(const std::wstring& path, Picture* picture) {
    if (!StartGdiplus()) return false;
    Gdiplus::Bitmap bitmap(path.c_str());
    if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
    const int w = static_cast<int>(bitmap.GetWidth()), h = static_cast<int>(bitmap.GetHeight());
    Gdiplus::Rect all(0, 0, w, h);
    Gdiplus::BitmapData data{};
    // LockBits converts any source format to 32bpp ARGB. Rows are then read through Stride rather
    // than assuming width*4 bytes per row.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return false;
    picture->width = w;
    picture->height = h;
    picture->pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        std::copy(row, row + w, picture->pixels.begin() + static_cast<ptrdiff_t>(y) * w);
    }
    bitmap.UnlockBits(&data);
    return true;
}

bool SavePng(const std::wstring& path, const Picture& picture) {
    CLSID png;
    if (!StartGdiplus() || !PngEncoder(&png) || picture.width <= 0) return false;
    // The bitmap borrows the pixel memory with a stride of width*4 instead of copying it, so
    // picture must outlive the Save call.
    Gdiplus::Bitmap bitmap(picture.width, picture.height, picture.width * 4, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(const_cast<uint32_t*>(picture.pixels.data())));
    return bitmap.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

namespace {

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

int Delta(uint32_t a, uint32_t b) {
    int d = 0;
    // Alpha counts as well. For example, 0xFF102030 against 0xFF102838 differs by 8 in blue and 8
    // in green, so the result is 8.
    for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
    return d;
}

}  // namespace

Difference Compare(const Picture& a, const Picture& b, int tolerance) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        // Pictures of different sizes count as wholly different: every pixel of the larger
        // picture, at the largest possible channel difference.
        d.pixels = std::max(a.pixels.size(), b.pixels.size());
        d.largest = 255;
        return d;
    }
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const int delta = Delta(a.pixels[i], b.pixels[i]);
        d.largest = std::max(d.largest, delta);
        if (delta > tolerance) ++d.pixels;
    }
    return d;
}

Picture DifferenceImage(const Picture& a, const Picture& b, int tolerance) {
    Picture out = a;
    if (a.width != b.width || a.height != b.height) return out;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (Delta(a.pixels[i], b.pixels[i]) > tolerance) {
            out.pixels[i] = 0xFFFF0000;
        } else {
            const uint32_t c = a.pixels[i];
            // Moves each channel three quarters of the way towards white: 0 becomes 192 and 200
            // becomes 242, so the red pixels stand out.
            auto pale = [&](int shift) { return static_cast<uint32_t>(255 - (255 - Channel(c, shift)) / 4) << shift; };
            out.pixels[i] = 0xFF000000 | pale(16) | pale(8) | pale(0);
        }
    }
    return out;
}

int32_t RenderWithLibrary(const std::string& chart, const std::wstring& png) {
    constexpr int32_t kId = 7001;
    // The chart lives under the fixed id 7001 only for this call; a negative code means the chart
    // was not created, and nothing has to be deleted.
    int32_t rc = KVR_CreateChartFromFile(nullptr, kId, 0, 0, 0, chart.c_str());
    if (rc < 0) return rc;
    rc = KVR_Draw2File(kId, Narrow(png).c_str(), 0, 0, 0);
    // The chart is deleted whatever KVR_Draw2File returned, and that result code is passed back to
    // the caller.
    KVR_DeleteChart(kId);
    return rc;
}

}  // namespace kvrx_test
