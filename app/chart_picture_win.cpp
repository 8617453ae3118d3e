#include "chart_picture_win.h"

// GDI+ wants min and max from somewhere.
#include <algorithm>
using std::max;
using std::min;
#include <gdiplus.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_dib.h"
#include "platform.h"
#include "preview_builder.h"
#include "program_version.h"

namespace kvr {

namespace {

// A file name of our own in the temporary folder, for the library to write the PNG to.
std::string TempPngPath() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder) return {};
    char name[MAX_PATH + 1] = {};
    if (!GetTempFileNameA(folder, "kvr", 0, name)) return {};
    DeleteFileA(name);
    return std::string(name) + ".png";
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PNG's pixels through GDI+, as 0xAARRGGBB values, top row first.
bool DecodePng(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels) {
    const int wide = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wpath(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wpath.data(), wide);
    Gdiplus::Bitmap bitmap(wpath.c_str());
    if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
    width = static_cast<int>(bitmap.GetWidth());
    height = static_cast<int>(bitmap.GetHeight());
    if (width <= 0 || height <= 0) return false;
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data{};
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return false;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    static_cast<const uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                    static_cast<std::size_t>(width) * 4);
    bitmap.UnlockBits(&data);
    return true;
}

HGLOBAL BlockOf(const std::vector<uint8_t>& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!block) return nullptr;
    void* at = GlobalLock(block);
    if (!at) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(at, bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

// Both formats or neither: blocks the clipboard did not take are freed.
bool PutOnClipboard(HWND owner, const std::vector<uint8_t>& dib, const std::vector<uint8_t>& png) {
    HGLOBAL dibBlock = BlockOf(dib);
    HGLOBAL pngBlock = BlockOf(png);
    const UINT pngFormat = RegisterClipboardFormatA("PNG");
    bool done = false;
    if (dibBlock && pngBlock && pngFormat && OpenClipboard(owner)) {
        if (EmptyClipboard() && SetClipboardData(CF_DIB, dibBlock)) {
            dibBlock = nullptr;
            if (SetClipboardData(pngFormat, pngBlock)) {
                pngBlock = nullptr;
                done = true;
            } else {
                EmptyClipboard();
            }
        }
        CloseClipboard();
    }
    if (dibBlock) GlobalFree(dibBlock);
    if (pngBlock) GlobalFree(pngBlock);
    return done;
}

bool CopyPicture(HWND owner, KelvraSink& sink) {
    const std::string path = TempPngPath();
    if (path.empty()) return false;
    const bool drawn = sink.Draw2File(kChartCtrlId, path.c_str(), 0, 0, 0) >= 0;
    std::vector<uint8_t> png;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    bool decoded = false;
    if (drawn) {
        png = ReadBytes(path);
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok) {
            decoded = DecodePng(path, width, height, pixels);
            Gdiplus::GdiplusShutdown(token);
        }
    }
    DeleteFileA(path.c_str());
    if (!decoded || png.empty()) return false;
    const std::vector<uint8_t> dib = PackedDib(width, height, pixels.data());
    return !dib.empty() && PutOnClipboard(owner, dib, png);
}

}  // namespace

void CopyChartPicture(HWND owner, KelvraSink& sink) {
    if (!CopyPicture(owner, sink)) Messages().Show(owner, kCopyPictureFailedText, kProgramName, kMbIconWarning);
}

}  // namespace kvr
