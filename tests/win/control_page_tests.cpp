// The "Control" tab of the real designer, driven from outside with real keyboard and
// mouse input: a typed width re-creates the chart, "Add region" adds a region, a colour
// picked in the picker reaches the list and the chart, and the font list.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "commands.h"
#include "control_page.h"
#include "datastring.h"
#include "file_io.h"
#include "designer_driver.h"
#include "palette.h"
#include "shell_rules.h"

using namespace kvrtest;
namespace ids = kvr::control_ids;

namespace {

std::string g_designerPath;

std::string NewChartText() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    return kvr::WriteDataString(*doc, "");
}

// The chart file as saved, read back.
std::unique_ptr<kvr::ChartDocument> Saved(Designer& d, const std::string& path) {
    const std::string before = [&] {
        std::string b;
        kvr::ReadWholeFile(path, b);
        return b;
    }();
    d.Command(kvr::kCmdSave);
    std::string now;
    WaitFor([&] { return kvr::ReadWholeFile(path, now) && now != before; }, std::chrono::seconds(10));
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*doc);
    kvr::ReadDataStringText(*doc, now);
    return doc;
}

int ChartWidth(HWND main) {
    RECT r{};
    GetWindowRect(ChartControl(main), &r);
    return r.right - r.left;
}

class ControlPageWin : public ::testing::Test {
protected:
    TempFolder folder;
    std::string chart = folder.Write("chart.kvr", NewChartText());
    std::unique_ptr<Designer> d;

    void SetUp() override {
        DeleteSettings();
        d = std::make_unique<Designer>(g_designerPath, "\"" + chart + "\"");
        ASSERT_NE(d->Main(), nullptr);
        d->ToFront();
    }
    void TearDown() override { d->Close(); }
};

TEST_F(ControlPageWin, TypedWidthRecreatesTheChartAtThatWidth) {
    HWND main = d->Main();
    ASSERT_EQ(ChartWidth(main), 600);
    ClickOn(d->PageControl(1, ids::kWidth));
    TypeText("640");
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return ChartWidth(main) == 640; }));
    Shot("control-width-640");
    EXPECT_EQ(Saved(*d, chart)->control.nWidth, 640);
}

TEST_F(ControlPageWin, AddRegionAddsASecondRegion) {
    const int box = ids::RegionBase(2) + ids::kRegionAdd;
    EXPECT_FALSE(IsWindowEnabled(d->PageControl(1, ids::RegionBase(2) + ids::kRegionLeft)));
    ClickOn(d->PageControl(1, box));
    EXPECT_TRUE(WaitFor([&] { return SendMessageA(d->PageControl(1, box), BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(d->PageControl(1, ids::RegionBase(2) + ids::kRegionLeft)); }));
    // Region 3 may be added now; region 4 not yet.
    EXPECT_TRUE(IsWindowEnabled(d->PageControl(1, ids::RegionBase(3) + ids::kRegionAdd)));
    EXPECT_FALSE(IsWindowEnabled(d->PageControl(1, ids::RegionBase(4) + ids::kRegionAdd)));
    Shot("control-region-2-added");
    const auto saved = Saved(*d, chart);
    EXPECT_EQ(saved->Region(2).nUsed, 1);
    EXPECT_EQ(saved->control.nRegionCount, 2);
}

TEST_F(ControlPageWin, PickedColourReachesTheListAndTheChart) {
    ClickOn(d->PageControl(1, ids::kBackColorButton));
    HWND picker = d->WaitForDialog("Colorpicker");
    ASSERT_NE(picker, nullptr);
    auto centre = [&](int n) {
        const kvr::SwatchRect s = kvr::SwatchAt(n);
        return OnScreen(picker, s.left + s.width / 2, s.top + s.height / 2);
    };
    MouseTo(centre(40));
    MouseTo(centre(41));
    Shot("control-picker-open");
    ClickAt(centre(41));
    EXPECT_TRUE(d->WaitUntilGone(picker));
    const int32_t expected = kvr::PaletteColor(41);
    HWND list = d->PageControl(1, ids::kBackColor);
    const LRESULT sel = SendMessageA(list, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(static_cast<int32_t>(SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0)), expected);
    Shot("control-colour-picked");
    EXPECT_EQ(Saved(*d, chart)->control.nBackColor, expected);
}

int TopOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r.top;
}

TEST_F(ControlPageWin, PageScrollsTopToBottomAndStops) {
    // Scroll bars of another process cannot be read here; where the controls go can.
    HWND page = d->Page(1);
    HWND firstFrame = d->PageControl(1, ids::kFrame);
    HWND lastFrame = d->PageControl(1, ids::ObjectFrame(30));
    const int top = TopOf(firstFrame);
    RECT client{};
    GetClientRect(page, &client);
    POINT bottom{0, client.bottom};
    ClientToScreen(page, &bottom);
    ASSERT_GT(TopOf(lastFrame), bottom.y);  // the page is longer than its window
    Shot("control-scrolled-00");
    int previous = TopOf(firstFrame);
    for (int step = 1; step <= 40; ++step) {
        PostMessageA(page, WM_VSCROLL, SB_PAGEDOWN, 0);
        Sleep(150);
        if (TopOf(firstFrame) == previous) break;  // stopped at the bottom
        previous = TopOf(firstFrame);
        Shot("control-scrolled-" + std::string(step < 10 ? "0" : "") + std::to_string(step));
    }
    RECT last{};
    GetWindowRect(lastFrame, &last);
    EXPECT_LE(last.bottom, bottom.y);  // the last slot came into view
    // Page up never goes back beyond position 1: one pixel short of the start.
    for (int step = 0; step < 60; ++step) PostMessageA(page, WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_TRUE(WaitFor([&] { return TopOf(firstFrame) == top - 1; })) << TopOf(firstFrame) << " vs " << top;
}

int CALLBACK CollectItalicOnly(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
    if (font->lfItalic) reinterpret_cast<std::set<std::string>*>(param)->insert(font->lfFaceName);
    return 1;
}

TEST_F(ControlPageWin, FontListIsSortedAndHoldsNoItalicFamily) {
    HWND list = d->PageControl(1, ids::kFont);
    const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // The wide form: Wine hands the narrow one across processes as UTF-16.
        wchar_t text[LF_FACESIZE + 1] = {};
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        char narrow[LF_FACESIZE * 2] = {};
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        names.emplace_back(narrow);
    }
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LE(lstrcmpiA(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " / " << names[i];
    // A family whose every face the system enumerates as italic must not be offered.
    std::set<std::string> italic;
    HDC dc = GetDC(nullptr);
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &query, CollectItalicOnly, reinterpret_cast<LPARAM>(&italic), 0);
    ReleaseDC(nullptr, dc);
    for (const std::string& name : names) {
        EXPECT_EQ(name.find("Italic"), std::string::npos) << name;
        EXPECT_EQ(italic.count(name), 0u) << name;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Tahoma"), names.end());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
