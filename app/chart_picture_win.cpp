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

// A file name of our own in the temporary folder, for the library to write a picture to.
std::string TempPath(const char* extension) {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder) return {};
    char name[MAX_PATH + 1] = {};
    if (!GetTempFileNameA(folder, "kvr", 0, name)) return {};
    DeleteFileA(name);
    return std::string(name) + extension;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// The PNG's pixels through GDI+, as 0xAARRGGBB values, top row first.
bool DecodePng(const std::vector<uint8_t>& png, int& width, int& height, std::vector<uint32_t>& pixels) {
    HGLOBAL block = BlockOf(png);
    IStream* stream = nullptr;
    if (!block || CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK || !stream) {
        if (block) GlobalFree(block);
        return false;
    }
    bool ok = false;
    {
        Gdiplus::Bitmap bitmap(stream);
        width = static_cast<int>(bitmap.GetWidth());
        height = static_cast<int>(bitmap.GetHeight());
        Gdiplus::Rect all(0, 0, width, height);
        Gdiplus::BitmapData data{};
        if (bitmap.GetLastStatus() == Gdiplus::Ok && width > 0 && height > 0 &&
            bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
            pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            for (int y = 0; y < height; ++y)
                std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                            static_cast<const uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                            static_cast<std::size_t>(width) * 4);
            bitmap.UnlockBits(&data);
            ok = true;
        }
    }
    stream->Release();  // frees the block
    return ok;
}

// All three formats or none: what the clipboard did not take is freed.
bool PutOnClipboard(HWND owner, const std::vector<uint8_t>& dib, const std::vector<uint8_t>& png,
                    const std::vector<uint8_t>& emf) {
    HGLOBAL dibBlock = BlockOf(dib);
    HGLOBAL pngBlock = BlockOf(png);
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data());
    const UINT pngFormat = RegisterClipboardFormatA("PNG");
    bool done = false;
    if (dibBlock && pngBlock && metafile && pngFormat && OpenClipboard(owner)) {
        if (EmptyClipboard() && SetClipboardData(CF_DIB, dibBlock)) {
            dibBlock = nullptr;
            if (SetClipboardData(pngFormat, pngBlock)) {
                pngBlock = nullptr;
                if (SetClipboardData(CF_ENHMETAFILE, metafile)) {
                    metafile = nullptr;
                    done = true;
                }
            }
            if (!done) EmptyClipboard();
        }
        CloseClipboard();
    }
    if (dibBlock) GlobalFree(dibBlock);
    if (pngBlock) GlobalFree(pngBlock);
    if (metafile) DeleteEnhMetaFile(metafile);
    return done;
}

// The chart as the library writes it into a file of that extension; empty when it fails.
std::vector<uint8_t> PictureBytes(KelvraSink& sink, const char* extension) {
    const std::string path = TempPath(extension);
    if (path.empty()) return {};
    std::vector<uint8_t> bytes;
    if (sink.Draw2File(kChartCtrlId, path.c_str(), 0, 0, 0) >= 0) bytes = ReadBytes(path);
    DeleteFileA(path.c_str());
    return bytes;
}

bool CopyPicture(HWND owner, KelvraSink& sink) {
    const std::vector<uint8_t> png = PictureBytes(sink, ".png");
    const std::vector<uint8_t> emf = PictureBytes(sink, ".emf");
    if (png.empty() || emf.empty()) return false;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    bool decoded = false;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok) {
        decoded = DecodePng(png, width, height, pixels);
        Gdiplus::GdiplusShutdown(token);
    }
    if (!decoded) return false;
    const std::vector<uint8_t> dib = PackedDib(width, height, pixels.data());
    return !dib.empty() && PutOnClipboard(owner, dib, png, emf);
}

}  // namespace

void CopyChartPicture(HWND owner, KelvraSink& sink) {
    if (!CopyPicture(owner, sink)) Messages().Show(owner, kCopyPictureFailedText, kProgramName, kMbIconWarning);
}

}  // namespace kvr
