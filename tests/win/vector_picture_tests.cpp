// The designer's vector pictures, driven with real keyboard and mouse input: Save as
// Bitmap offers the vector formats and writes a metafile for a name ending in .emf, and
// Copy chart as picture puts an enhanced metafile on the clipboard beside the bitmap and
// the PNG, which plays as the chart.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "commands.h"
#include "datastring.h"
#include "designer_driver.h"
#include "windows_pictures.h"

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
    ASSERT_TRUE(d->TypeIntoFileDialog(dlg, folder.Path("chart.emf")));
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
    ASSERT_TRUE(d->TypeIntoFileDialog(dlg, folder.Path("web")));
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
    const Picture expected = picture_compare::DecodePng(png);
    Gdiplus::GdiplusShutdown(token);
    ASSERT_EQ(expected.width, 600);
    ASSERT_EQ(expected.height, 450);
    const Picture played = picture_compare::PlayWithGdi(emf, expected.width, expected.height);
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
