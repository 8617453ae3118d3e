// The designer as a user unpacks it from the release zip: started from the unpacked
// folder with one of the example charts, it comes up with that chart in its caption, draws
// it with the kelvra.dll beside it (not one from anywhere else), opens the help file beside
// it, and closes without a question. Run by tests/release/release_test.sh in a clean prefix.
//   release_check <unpacked folder> [--gtest options]
// With KVR_SHOTS naming a folder, screenshots go there.

#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "caption.h"
#include "commands.h"
#include "designer_driver.h"

using namespace kvrtest;

namespace {

std::string g_folder;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The full path of the module of that name in the process; empty when it has none.
std::string ModulePath(DWORD pid, const std::string& name) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return {};
    std::string found;
    std::vector<HMODULE> modules(512);
    DWORD bytes = 0;
    if (EnumProcessModules(process, modules.data(), DWORD(modules.size() * sizeof(HMODULE)), &bytes)) {
        modules.resize(std::min<std::size_t>(modules.size(), bytes / sizeof(HMODULE)));
        for (HMODULE m : modules) {
            char path[MAX_PATH] = {};
            if (!GetModuleFileNameExA(process, m, path, sizeof path)) continue;
            const std::string p = path;
            if (Lower(p.substr(p.find_last_of('\\') + 1)) == Lower(name)) found = p;
        }
    }
    CloseHandle(process);
    return found;
}

// How many pixels of the window, as the screen shows it, are close to that colour (the
// bars are drawn with a gradient around it).
int PixelsNear(HWND window, uint32_t argb) {
    RECT r{};
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return 0;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(mem, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    int n = 0;
    const auto* px = static_cast<const uint32_t*>(bits);
    const auto within = [](uint32_t a, uint32_t b, int shift) {
        return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 48;
    };
    for (int i = 0; i < w * h; ++i) n += within(px[i], argb, 16) && within(px[i], argb, 8) && within(px[i], argb, 0);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return n;
}

}  // namespace

TEST(UnpackedRelease, StartsWithAnExampleChartDrawsItAndOpensItsHelp) {
    ASSERT_FALSE(g_folder.empty()) << "usage: release_check <unpacked folder>";
    const std::string chart = g_folder + "\\examples\\sales.kvr";
    ASSERT_NE(GetFileAttributesA(chart.c_str()), INVALID_FILE_ATTRIBUTES) << chart;
    // Where a user starts it: in its own folder.
    ASSERT_TRUE(SetCurrentDirectoryA(g_folder.c_str())) << g_folder;

    Designer d(g_folder + "\\KVRDesigner.exe", "\"" + chart + "\"");
    ASSERT_NE(d.Main(), nullptr) << "the designer's main window did not come up";
    EXPECT_EQ(d.Caption(), kvr::MainWindowCaption(chart));
    EXPECT_EQ(Lower(ModulePath(d.ProcessId(), "kelvra.dll")), Lower(g_folder + "\\kelvra.dll"))
        << "the designer did not load the library beside it";

    // The chart's two series: steel-blue and orange bars. A new, empty chart has neither.
    HWND control = ChartControl(d.Main());
    ASSERT_NE(control, nullptr) << "no chart control in the main window";
    d.ToFront();
    for (uint32_t colour : {0xFF4682B4u, 0xFFFF8C00u}) {
        int n = 0;
        EXPECT_TRUE(WaitFor([&] { return (n = PixelsNear(control, colour)) > 2000; }, std::chrono::seconds(10)))
            << "the preview shows " << n << " pixels near the series colour " << std::hex << colour;
    }
    Shot("main-window");

    ASSERT_EQ(HelpViewer(), nullptr) << "a help viewer is open before the test";
    d.Command(kvr::kCmdHelp);
    EXPECT_TRUE(WaitFor([] { return HelpViewer() != nullptr; }, std::chrono::seconds(30)))
        << "no help viewer with the caption of kelvra.chm came up";
    EXPECT_EQ(d.FindDialog("KVRDesigner"), nullptr) << Designer::StaticTexts(d.FindDialog("KVRDesigner"));
    Shot("help");
    CloseHelpViewers();

    EXPECT_EQ(d.SaveQuestion(), nullptr);
    EXPECT_EQ(d.Close(), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        g_folder = ToWindowsPath(argv[1]);
        while (!g_folder.empty() && (g_folder.back() == '\\' || g_folder.back() == '/')) g_folder.pop_back();
    }
    return RUN_ALL_TESTS();
}
