// The designer's vector pictures, driven with real keyboard and mouse input: Save as
// Bitmap offers the vector formats and writes a metafile for a name ending in .emf, and
// Copy chart as picture puts an enhanced metafile on the clipboard beside the bitmap and
// the PNG, which plays as the chart.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
// GDI+ wants min and max from somewhere.
#include <algorithm>
using std::max;
using std::min;
#include <gdiplus.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "commands.h"
#include "datastring.h"
#include "designer_driver.h"
#include "picture_compare.h"

using namespace kvrtest;
using picture_compare::Picture;

namespace {

std::string g_designerPath;

// Custom objects only, opaque and translucent: a chart without a text, whose played
// metafile can be held against the PNG pixel by pixel.
std::string ShapesChart() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    struct Shape {
        int32_t type, left, top, width, height, back, transparency;
    };
    const Shape shapes[] = {{kvr::kObjectBox, 40, 40, 260, 150, int32_t(0xFFC0392Bu), 0},
                            {kvr::kObjectCircle, 380, 220, 180, 0, int32_t(0xFF2E86C1u), 0},
                            {kvr::kObjectBox, 200, 150, 260, 180, int32_t(0xFF27AE60u), 50}};
    int n = 0;
    for (const Shape& s : shapes) {
        kvr::CustomObjectRecord& o = doc->Object(++n);
        o.nNumber = n, o.nType = s.type, o.nLeft = s.left, o.nTop = s.top, o.nWidth = s.width, o.nHeight = s.height;
        o.nBackColor = s.back, o.nLineColor = int32_t(0xFF1B2631u), o.nTransparency = s.transparency;
    }
    return kvr::WriteDataString(*doc, "");
}

// A chart with a caption, to be found as text in the metafile.
std::string CaptionChart() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    doc->Region(1).caption.sText.Set("Quarterly sales");
    doc->Region(1).caption.nFontSize = 14;
    return kvr::WriteDataString(*doc, "");
}

// A key with modifiers held, as a user presses it.
void Chord(std::vector<WORD> held, WORD vk) {
    for (WORD m : held) SendKey(m, false);
    PressKey(vk);
    for (auto m = held.rbegin(); m != held.rend(); ++m) SendKey(*m, true);
    Sleep(150);
}

Picture FromBitmap(Gdiplus::Bitmap& bmp) {
    Picture p;
    p.width = int(bmp.GetWidth()), p.height = int(bmp.GetHeight());
    Gdiplus::Rect all(0, 0, p.width, p.height);
    Gdiplus::BitmapData data{};
    if (bmp.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return {};
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        p.argb.insert(p.argb.end(), row, row + p.width);
    }
    bmp.UnlockBits(&data);
    return p;
}

Picture DecodePng(const std::vector<uint8_t>& png) {
    Picture p;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, png.size());
    IStream* stream = nullptr;
    if (!block) return p;
    std::memcpy(GlobalLock(block), png.data(), png.size());
    GlobalUnlock(block);
    if (CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) return p;
    {
        Gdiplus::Bitmap bmp(stream);
        if (bmp.GetLastStatus() == Gdiplus::Ok) p = FromBitmap(bmp);
    }
    stream->Release();
    return p;
}

// The metafile played by GDI into a bitmap of w x h pixels on a white page.
Picture Play(HENHMETAFILE emf, int w, int h) {
    Picture p;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w, bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1, bi.bmiHeader.biBitCount = 32;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    std::memset(bits, 0xFF, size_t(w) * size_t(h) * 4);
    RECT all{0, 0, w, h};
    if (PlayEnhMetaFile(dc, emf, &all)) {
        GdiFlush();
        p.width = w, p.height = h;
        const auto* px = static_cast<const uint32_t*>(bits);
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) p.argb.push_back(px[i] | 0xFF000000u);
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return p;
}

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM texts) {
    if (r->iType == EMR_EXTTEXTOUTW) {
        const auto* t = reinterpret_cast<const EMREXTTEXTOUTW*>(r);
        reinterpret_cast<std::wstring*>(texts)->append(
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(r) + t->emrtext.offString), t->emrtext.nChars);
    }
    return 1;
}

std::vector<uint8_t> ClipboardBytes(UINT format) {
    std::vector<uint8_t> bytes;
    if (!OpenClipboard(nullptr)) return bytes;
    if (HANDLE h = GetClipboardData(format)) {
        if (const void* p = GlobalLock(h)) {
            bytes.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + GlobalSize(h));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return bytes;
}

// The items of the file dialog's type list (cmb1); the wide form, which Wine hands
// across processes as it is.
std::vector<std::string> FileTypes(HWND dialog) {
    std::vector<std::string> items;
    HWND list = GetDlgItem(dialog, 0x470);
    const LRESULT n = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        wchar_t text[256] = {};
        SendMessageW(list, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        char narrow[512] = {};
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        items.push_back(narrow);
    }
    return items;
}

// The name typed into the file dialog's name box, the dialog closed with Enter.
bool TypeNameAndSave(HWND dialog, const std::string& name) {
    if (!WaitFor([&] { return GetForegroundWindow() == dialog; }, std::chrono::seconds(5))) return false;
    HWND box = GetDlgItem(dialog, 0x47C);  // cmb13, or edt1
    if (!box) box = GetDlgItem(dialog, 0x480);
    RECT r{};
    GetWindowRect(box, &r);
    ClickAt(POINT{r.left + 20, r.top + 8});
    PressKey(VK_END);
    PressKey(VK_HOME, true);
    TypeText(name);
    PressKey(VK_RETURN);
    return WaitFor([&] { return !IsWindow(dialog); });
}

class VectorPictures : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Designer> d;
    HWND main = nullptr;

    void Start(const std::string& chartText) {
        DeleteSettings();
        const std::string chart = folder.Write("chart.kvr", chartText);
        d = std::make_unique<Designer>(g_designerPath, "\"" + chart + "\"");
        main = d->Main();
        ASSERT_NE(main, nullptr);
        d->ToFront();
        // The keys go to the chart's window through its tab control.
        HWND tabs = GetDlgItem(main, kvr::kTabControlId);
        RECT item{};
        SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        ClickAt(OnScreen(tabs, (item.left + item.right) / 2, (item.top + item.bottom) / 2));
    }
    void TearDown() override {
        if (d) d->Close();
    }
};

}  // namespace

TEST_F(VectorPictures, SaveAsBitmapOffersTheVectorFormatsAndWritesThemByNameOrType) {
    Start(CaptionChart());
    Chord({VK_CONTROL}, 'B');
    HWND dlg = d->WaitForDialog("Save chart as bitmap");
    ASSERT_NE(dlg, nullptr);
    const std::vector<std::string> types = FileTypes(dlg);
    ASSERT_EQ(types.size(), 8u);
    EXPECT_EQ(types[0], "Graphic Files (*.jpg*.png)") << "the default stays first";
    for (const char* type : {"PNG (*.png)", "JPEG (*.jpg;*.jpeg)", "BMP (*.bmp)", "GIF (*.gif)",
                             "EMF, vector picture for Office (*.emf)", "SVG, vector picture for the web (*.svg)"})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
    HWND typeList = GetDlgItem(dlg, 0x470);
    SendMessageW(typeList, CB_SHOWDROPDOWN, TRUE, 0);
    Shot("save-bitmap-types");
    SendMessageW(typeList, CB_SHOWDROPDOWN, FALSE, 0);

    // "chart.emf" typed: the extension chooses the metafile.
    ASSERT_TRUE(TypeNameAndSave(dlg, folder.Path("chart.emf")));
    HENHMETAFILE emf = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (emf = GetEnhMetaFileA(folder.Path("chart.emf").c_str())) != nullptr; }))
        << "no metafile";
    ENHMETAHEADER head{};
    GetEnhMetaFileHeader(emf, sizeof head, &head);
    EXPECT_EQ(head.dSignature, DWORD(ENHMETA_SIGNATURE));
    std::wstring texts;
    EnumEnhMetaFile(nullptr, emf, CollectText, &texts, nullptr);
    DeleteEnhMetaFile(emf);
    EXPECT_NE(texts.find(L"Quarterly sales"), std::wstring::npos) << "the caption is a text record";

    // The SVG line chosen from the list with the keys, a name without extension typed.
    Chord({VK_CONTROL}, 'B');
    dlg = d->WaitForDialog("Save chart as bitmap");
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg; }, std::chrono::seconds(5)));
    ClickOn(GetDlgItem(dlg, 0x470));
    for (int i = 0; i < 6; ++i) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(TypeNameAndSave(dlg, folder.Path("web")));
    std::string svg;
    ASSERT_TRUE(WaitFor([&] { return (svg = folder.Read("web.svg")).find("</svg>") != std::string::npos; }))
        << "no web.svg";
    EXPECT_NE(svg.find(">Quarterly sales</text>"), std::string::npos);
    EXPECT_NE(svg.find("width=\"600\" height=\"450\""), std::string::npos);
}

TEST_F(VectorPictures, CopyChartAsPictureOffersAnEnhancedMetafileThatPlaysAsTheChart) {
    Start(ShapesChart());
    ClearClipboard();
    Chord({VK_CONTROL, VK_SHIFT}, 'C');
    ASSERT_TRUE(WaitFor([] { return IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0; })) << "no CF_ENHMETAFILE";
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    const std::vector<uint8_t> png = ClipboardBytes(RegisterClipboardFormatA("PNG"));
    ASSERT_FALSE(png.empty());

    HENHMETAFILE emf = nullptr;
    if (OpenClipboard(nullptr)) {
        emf = CopyEnhMetaFileW(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)), nullptr);
        CloseClipboard();
    }
    ASSERT_NE(emf, nullptr);
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    const Picture expected = DecodePng(png);
    Gdiplus::GdiplusShutdown(token);
    ASSERT_EQ(expected.width, 600);
    ASSERT_EQ(expected.height, 450);
    const Picture played = Play(emf, expected.width, expected.height);
    DeleteEnhMetaFile(emf);
    // GDI plays without anti-aliasing: edges are held against the colours around them.
    const picture_compare::Comparison c =
        picture_compare::Compare(expected, played, {{}, {}, picture_compare::Edges::Aliased, {}});
    EXPECT_LE(c.Share(), picture_compare::kMaxDifferingShare) << c.differing << " of " << c.compared << " pixels differ";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
