// Pictures for picture_compare on Windows: PNG files and bytes read and written through
// GDI+, metafiles played by GDI (PlayEnhMetaFile) and by GDI+. GDI+ must be started.
#pragma once

#include <windows.h>
// GDI+ wants min and max from somewhere.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <objidl.h>
#include <gdiplus.h>

#include <cstring>
#include <string>
#include <vector>

#include "picture_compare.h"

namespace picture_compare {

// Moves pictures between Windows sources and Picture's row-major 32-bit ARGB pixels. GDI+ decodes
// PNG files or PNG bytes into a Bitmap, and FromBitmap copies its rows out. WritePng hands a
// Picture's buffer to GDI+'s PNG encoder. Metafiles are drawn at w x h on white, either by GDI
// into a DIB section or by GDI+ onto a Bitmap. Failures give an empty Picture, never a status.
// WideName's buffer of s.size()+1 units is always enough, because each UTF-8 byte yields at most
// one UTF-16 unit; the -1 drops the counted terminator.
inline std::wstring WideName(const std::string& s) {
    std::wstring w(s.size() + 1, L'\0');
    w.resize(size_t(MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, w.data(), int(w.size())) - 1));
    return w;
}

inline Picture FromBitmap(Gdiplus::Bitmap& bmp) {
    Picture p;
    p.width = int(bmp.GetWidth()), p.height = int(bmp.GetHeight());
    Gdiplus::Rect all(0, 0, p.width, p.height);
    Gdiplus::BitmapData data{};
    // Asking for PixelFormat32bppARGB makes GDI+ convert from the source's own format, so every
    // row reads as width ARGB values. A failed lock returns a zero-sized Picture.
    if (bmp.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return {};
    for (int y = 0; y < p.height; ++y) {
        // Rows are located through Stride, not width * 4, because GDI+ may pad rows or report a
        // negative stride.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        p.argb.insert(p.argb.end(), row, row + p.width);
    }
    bmp.UnlockBits(&data);
    return p;
}

inline Picture ReadPicture(const std::string& file) {
    Gdiplus::Bitmap bmp(WideName(file).c_str());
    return bmp.GetLastStatus() == Gdiplus::Ok ? FromBitmap(bmp) : Picture{};
}

// A PNG held in memory (the clipboard's).
inline Picture DecodePng(const std::vector<uint8_t>& png) {
    Picture p;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, png.size());
    IStream* stream = nullptr;
    if (!block) return p;
    std::memcpy(GlobalLock(block), png.data(), png.size());
    GlobalUnlock(block);
    // With TRUE, the stream owns the block and frees it on its last Release, so GlobalFree is
    // needed only when no stream was made.
    if (CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) {
        GlobalFree(block);
        return p;
    }
    {
        Gdiplus::Bitmap bmp(stream);
        if (bmp.GetLastStatus() == Gdiplus::Ok) p = FromBitmap(bmp);
    }
    stream->Release();
    return p;
}

inline void WritePng(const Picture& p, const std::string& file) {
    // The Bitmap reads straight from p's pixels at a stride of width * 4 bytes, so p must outlive
    // Save.
    Gdiplus::Bitmap bmp(p.width, p.height, p.width * 4, PixelFormat32bppARGB,
                        reinterpret_cast<BYTE*>(const_cast<uint32_t*>(p.argb.data())));
    UINT count = 0, size = 0;
    // The first call gets the encoder count and byte size, and the second fills a buffer of that
    // size, which also holds the strings the entries point at.
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (wcscmp(codecs[i].MimeType, L"image/png") == 0) bmp.Save(WideName(file).c_str(), &codecs[i].Clsid, nullptr);
}

// The metafile played by GDI into a bitmap of w x h pixels on a white page.
inline Picture PlayWithGdi(HENHMETAFILE emf, int w, int h) {
    Picture p;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    // A negative height makes a top-down DIB, so row 0 of bits is the top row, as in Picture.
    bi.bmiHeader.biWidth = w, bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1, bi.bmiHeader.biBitCount = 32;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bmp) {
        DeleteDC(dc);
        return p;
    }
    HGDIOBJ old = SelectObject(dc, bmp);
    std::memset(bits, 0xFF, size_t(w) * size_t(h) * 4);
    RECT all{0, 0, w, h};
    if (PlayEnhMetaFile(dc, emf, &all)) {
        // GDI may batch drawing, and flushing makes it reach bits before they are read directly.
        GdiFlush();
        p.width = w, p.height = h;
        const auto* px = static_cast<const uint32_t*>(bits);
        // A 32-bit DIB pixel read as a uint32 is 0xXXRRGGBB. Forcing the top byte turns, for
        // example, 0x00336699 into opaque 0xFF336699, whatever GDI left there.
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) p.argb.push_back(px[i] | 0xFF000000u);
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return p;
}

inline Picture PlayWithGdi(const std::string& file, int w, int h) {
    HENHMETAFILE emf = GetEnhMetaFileW(WideName(file).c_str());
    if (!emf) return {};
    Picture p = PlayWithGdi(emf, w, h);
    DeleteEnhMetaFile(emf);
    return p;
}

// The metafile opened and drawn by GDI+ into a bitmap of w x h pixels on a white page.
inline Picture PlayWithGdiplus(const std::string& file, int w, int h) {
    Gdiplus::Metafile metafile(WideName(file).c_str());
    if (metafile.GetLastStatus() != Gdiplus::Ok) return {};
    Gdiplus::Bitmap bmp(w, h, PixelFormat32bppARGB);
    {
        // The Graphics is scoped so it is destroyed before FromBitmap locks the bitmap.
        Gdiplus::Graphics g(&bmp);
        g.Clear(Gdiplus::Color(255, 255, 255, 255));
        if (g.DrawImage(&metafile, 0, 0, w, h) != Gdiplus::Ok) return {};
    }
    return FromBitmap(bmp);
}

}  // namespace picture_compare
