// The region page of the running designer, driven from outside with real input: region
// tabs show their region, typing a caption reaches the preview, the data axis turns the
// bars in the saved file, each region tab keeps its own scroll position in the one page
// container, and a non-grid region shows only its few blocks.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "chart_document.h"
#include "commands.h"
#include "datastring.h"
#include "designer_driver.h"
#include "region_page.h"
#include "series_dialog.h"

using namespace kvrtest;
using namespace kvr::region_ids;

namespace {

std::string g_designerPath;


// A control's text, asked of its own window (another process's edits keep theirs).
std::string TextOf(HWND page, int id) {
    wchar_t wide[1024] = {};
    SendDlgItemMessageW(page, id, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(wide));
    char narrow[2048] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

// The item value of a list's selection (the lists keep their values as item data).
LRESULT SelectedValue(HWND page, int id) {
    const LRESULT at = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
    return at < 0 ? -999 : SendDlgItemMessageA(page, id, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
}

// A user's choice in a drop-down list: the selection, then the notification it sends.
// Posted, so that a message box the choice brings up does not block the test.
void Choose(HWND page, int id, int index) {
    HWND list = GetDlgItem(page, id);
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool Visible(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) != 0; }
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }

// Where a control is in its page container's client area, in pixels.
int TopIn(HWND page, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(page, id), &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
    return r.top;
}

void EnterTab(HWND main, int tab) {
    HWND tabs = GetDlgItem(main, kvr::kTabControlId);
    ClickTab(tabs, tab);
    WaitFor([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == tab; }, std::chrono::seconds(5));
}

// What the chart control holds right now, as the designer's Ctrl+Shift+click on the
// preview has the library write it (into its own folder under the temporary one).
std::string PreviewChart(HWND main) {
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(sizeof folder, folder);
    std::string path = folder;
    if (path.back() != '\\') path += '\\';
    path += "Kelvra\\KVRDesigner_chart.txt";
    DeleteFileA(path.c_str());
    HWND chart = ChartControl(main);
    if (!chart) return "<no chart window>";
    PostMessageA(chart, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(20, 20));
    PostMessageA(chart, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(20, 20));
    std::string text;
    WaitFor([&] {
        HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                               nullptr);
        if (f == INVALID_HANDLE_VALUE) return false;
        char buf[65536];
        DWORD got = 0;
        ReadFile(f, buf, sizeof buf, &got, nullptr);
        CloseHandle(f);
        text.assign(buf, got);
        return got > 0;
    },
            std::chrono::seconds(10));
    return text;
}

// Charts for the tests, written by our own writer.
std::unique_ptr<kvr::ChartDocument> NewChart() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    return doc;
}

void AddSeries(kvr::RegionRecord& r, int j, int32_t kind, int32_t type, const char* values) {
    kvr::SeriesRecord& s = r.Series(j);
    s.nUsed = 1;
    s.nSeriesKind = kind;
    s.nType = type;
    s.nStyle = type;
    s.nColor = -16744448;
    s.nDataSource = kvr::kSourceManual;
    s.sValues.Set(values);
    r.nSeriesCount = j;
}

void UseRegion(kvr::ChartDocument& doc, int n, int32_t axisKind, const char* caption) {
    kvr::RegionRecord& r = doc.Region(n);
    r.nUsed = 1;
    r.nAxisKind = axisKind;
    r.caption.sText.Set(caption);
    r.nLeft = 5 + 300 * ((n - 1) % 2);
    r.nTop = 5 + 220 * ((n - 1) / 2);
    r.nWidth = 290;
    r.nHeight = 210;
    doc.control.nRegionCount = 0;
    for (int k = 1; k <= kvr::kRegionCount; ++k) doc.control.nRegionCount += doc.Region(k).nUsed != 0;
}

class RegionPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(g_designerPath.empty()) << "usage: region_page_tests <path of KVRDesigner.exe>";
        DeleteSettings();
    }
    void TearDown() override { DeleteSettings(); }

    // Starts the designer with the chart and finds its windows.
    void Start(kvr::ChartDocument& doc) {
        chart_ = files.Write("regions.kvr", kvr::WriteDataString(doc, ""));
        designer_ = std::make_unique<Designer>(g_designerPath, "\"" + chart_ + "\"");
        main = designer_->Main();
        ASSERT_NE(main, nullptr) << "no visible main window";
        page = PageContainer(main, 2);
        ASSERT_NE(page, nullptr);
    }

    TempFolder files;
    std::string chart_;
    std::unique_ptr<Designer> designer_;
    HWND main = nullptr;
    HWND page = nullptr;
};

}  // namespace

TEST_F(RegionPageTest, EnteringARegionTabShowsThatRegionsValues) {
    auto doc = NewChart();
    UseRegion(*doc, 1, kvr::kAxisGridBased, "South");
    doc->Region(1).dataAxis.nAlignment = KVR_DATAAXISRIGHT;
    doc->Region(1).legend.nLegendAlign = KVR_LEGEND_TOP;
    UseRegion(*doc, 2, kvr::kAxisXY, "North");
    doc->Region(2).xAxis1.sText.Set("Time");
    UseRegion(*doc, 3, kvr::kAxisNonGrid, "West");
    Start(*doc);

    EnterTab(main, 2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(page) != 0; }));
    EXPECT_EQ(TextOf(page, kCaptionText), "North");
    EXPECT_TRUE(Visible(page, kXYFrame));
    EXPECT_FALSE(Visible(page, kDataFrame));
    EXPECT_EQ(SelectedValue(page, kXYSelector), kvr::kFirstXAxis);
    EXPECT_EQ(TextOf(page, XYBase(1) + kXYText), "Time");
    EXPECT_EQ(SelectedValue(page, kLegendAlign), KVR_LEGEND_NONE);
    EXPECT_FALSE(Enabled(page, kLegendTextColor));

    EnterTab(main, 1);
    EXPECT_EQ(TextOf(page, kCaptionText), "South");
    EXPECT_TRUE(Visible(page, kDataFrame));
    EXPECT_FALSE(Visible(page, kXYFrame));
    EXPECT_EQ(SelectedValue(page, kDataAlign), KVR_DATAAXISRIGHT);
    EXPECT_EQ(SelectedValue(page, kLegendAlign), KVR_LEGEND_TOP);
    EXPECT_TRUE(Enabled(page, kLegendTextColor));

    EnterTab(main, 3);
    EXPECT_EQ(TextOf(page, kCaptionText), "West");
    EnterTab(main, 2);
    EXPECT_EQ(TextOf(page, kCaptionText), "North");
    EXPECT_EQ(designer_->Close(), 0);
}

TEST_F(RegionPageTest, TypingACaptionAndTabChangesThePreviewsCaption) {
    auto doc = NewChart();
    UseRegion(*doc, 1, kvr::kAxisGridBased, "Old caption");
    AddSeries(doc->Region(1), 1, kvr::kKindBar, KVR_BARSINGLE, "3*5*2");
    Start(*doc);
    const std::string first = PreviewChart(main);
    ASSERT_NE(first.find("Old caption"), std::string::npos) << first;

    EnterTab(main, 1);
    SetForegroundWindow(main);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }, std::chrono::seconds(5)))
        << "the designer did not get the keyboard";
    RECT field{};
    GetWindowRect(GetDlgItem(page, kCaptionText), &field);
    ClickAt(POINT{(field.left + field.right) / 2, (field.top + field.bottom) / 2});
    ASSERT_TRUE(WaitFor([&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        return GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gui) &&
               gui.hwndFocus == GetDlgItem(page, kCaptionText);
    }, std::chrono::seconds(5))) << "the caption field did not get the focus";
    PressKey(VK_END);
    PressKey(VK_HOME, true);
    TypeText("Quarterly sales");
    // Typing alone changes nothing; leaving the field does.
    ASSERT_TRUE(WaitFor([&] { return TextOf(page, kCaptionText) == "Quarterly sales"; }));
    EXPECT_NE(PreviewChart(main).find("Old caption"), std::string::npos);
    PressKey(VK_TAB);
    std::string preview;
    EXPECT_TRUE(WaitFor([&] {
        preview = PreviewChart(main);
        return preview.find("Quarterly sales") != std::string::npos;
    })) << preview;
    EXPECT_EQ(preview.find("Old caption"), std::string::npos);
    EXPECT_EQ(designer_->Close(), 0);
}

TEST_F(RegionPageTest, DataAxisAtTheBottomTurnsThatRegionsBarsInTheSavedFile) {
    auto doc = NewChart();
    for (int n : {1, 2}) {
        UseRegion(*doc, n, kvr::kAxisGridBased, n == 1 ? "One" : "Two");
        AddSeries(doc->Region(n), 1, kvr::kKindBar, KVR_BARSINGLE, "3*5*2");
        AddSeries(doc->Region(n), 2, kvr::kKindLineArea, KVR_LINE, "1*4*2");
    }
    Start(*doc);
    const std::string before = files.Read("regions.kvr");

    EnterTab(main, 2);
    Choose(page, kDataAlign, 3);  // "Bottom"
    ASSERT_TRUE(WaitFor([&] { return SelectedValue(page, kLabelAlign) == KVR_LABELAXISLEFT; }));
    EXPECT_EQ(SendDlgItemMessageA(page, kLabelTextAlign, CB_GETCOUNT, 0, 0), 3);

    // A volume bar cannot stand beside a lying data axis.
    Choose(page, SeriesType(1), 3);  // "Volume Bar"
    EXPECT_EQ(designer_->AnswerMessageBox("KVRDesigner"),
              "This series type is not available with the current data axis alignment (Bottom or Top)!");
    EXPECT_TRUE(WaitFor([&] { return SelectedValue(page, SeriesType(1)) == kvr::kKindBar; }));

    designer_->Command(kvr::kCmdSave);
    // Wine's ReplaceFile swaps the file in two steps: wait for the new chart, not only for a change.
    ASSERT_TRUE(WaitFor([&] {
        const std::string now = files.Read("regions.kvr");
        return now != before && kvr::HoldsChartText(now);
    }));
    auto saved = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*saved);
    ASSERT_TRUE(kvr::ReadDataStringText(*saved, files.Read("regions.kvr")));
    const kvr::RegionRecord& two = saved->Region(2);
    EXPECT_EQ(two.dataAxis.nAlignment, KVR_DATAAXISBOTTOM);
    EXPECT_EQ(two.labelAxis.nAlignment, KVR_LABELAXISLEFT);
    EXPECT_EQ(two.Series(1).nIsHorizontal, 1);
    EXPECT_EQ(two.Series(1).nSeriesKind, kvr::kKindBar);
    EXPECT_EQ(two.Series(2).nIsHorizontal, 0);
    const kvr::RegionRecord& one = saved->Region(1);
    EXPECT_EQ(one.dataAxis.nAlignment, KVR_DATAAXISLEFT);
    EXPECT_EQ(one.Series(1).nIsHorizontal, 0);
    EXPECT_EQ(designer_->Close(), 0);
}

TEST_F(RegionPageTest, EachRegionTabKeepsItsOwnScrollPosition) {
    auto doc = NewChart();
    for (int n : {1, 2, 3}) UseRegion(*doc, n, kvr::kAxisGridBased, "Region");
    Start(*doc);
    EnterTab(main, 2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(page) != 0; }));
    const int origin = TopIn(page, kCaptionFrame);
    const int legendBelow = TopIn(page, kLegendFrame) - origin;

    // Clicks into the scroll bar below its thumb: a page each.
    auto pageDown = [&] {
        const int was = TopIn(page, kCaptionFrame);
        RECT r{};
        GetWindowRect(page, &r);
        ClickAt(POINT{r.right - 8, r.bottom - 30});
        WaitFor([&] { return TopIn(page, kCaptionFrame) != was; }, std::chrono::seconds(5));
    };
    SetForegroundWindow(main);
    pageDown();
    pageDown();
    const int two = TopIn(page, kCaptionFrame);
    EXPECT_EQ(two, origin - 2 * (kvr::kScrollPage - 1));

    EnterTab(main, 3);
    EXPECT_EQ(TopIn(page, kCaptionFrame), origin);
    pageDown();
    const int three = TopIn(page, kCaptionFrame);
    EXPECT_EQ(three, origin - (kvr::kScrollPage - 1));

    EnterTab(main, 2);
    EXPECT_EQ(TopIn(page, kCaptionFrame), two);
    // Everything moved together.
    EXPECT_EQ(TopIn(page, kLegendFrame) - TopIn(page, kCaptionFrame), legendBelow);
    EnterTab(main, 3);
    EXPECT_EQ(TopIn(page, kCaptionFrame), three);
    EnterTab(main, 1);
    EXPECT_EQ(TopIn(page, kCaptionFrame), origin);
    EXPECT_EQ(designer_->Close(), 0);
}

TEST_F(RegionPageTest, ANonGridRegionShowsOnlyCaptionLegendAndSeriesSlotOne) {
    auto doc = NewChart();
    UseRegion(*doc, 1, kvr::kAxisGridBased, "Bars");
    UseRegion(*doc, 3, kvr::kAxisNonGrid, "Pie");
    AddSeries(doc->Region(3), 1, kvr::kKindGridless, KVR_GRIDLESS, "3*5*2");
    Start(*doc);
    // From a grid-based region to the non-grid one: the page is arranged anew.
    EnterTab(main, 1);
    EnterTab(main, 3);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(page) != 0; }));
    for (int id : {kCaptionFrame, kCaptionText, kLegendFrame, kLegendAlign, SeriesFrame(1), SeriesAdd(1), SeriesType(1)})
        EXPECT_TRUE(Visible(page, id)) << id;
    for (int id : {kGridFrame, kGridLeft, kDataFrame, kDataAlign, kLabelFrame, kXYFrame, XYBase(1), SeriesFrame(2),
                   SeriesType(2), SeriesFrame(9)})
        EXPECT_FALSE(Visible(page, id)) << id;
    // Top to bottom, with the legend right below the caption.
    EXPECT_LT(TopIn(page, kCaptionFrame), TopIn(page, kLegendFrame));
    EXPECT_LT(TopIn(page, kLegendFrame), TopIn(page, SeriesFrame(1)));
    EXPECT_LT(TopIn(page, kFooter), TopIn(page, kLegendFrame));
    // Its legend may sit on the value labels; its slot offers the gridless series.
    EXPECT_EQ(SendDlgItemMessageA(page, kLegendAlign, CB_GETCOUNT, 0, 0), 21);
    EXPECT_EQ(SendDlgItemMessageA(page, SeriesType(1), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(TextOf(page, SeriesEdit(1)), "Edit series 1 ...");
    EXPECT_EQ(designer_->Close(), 0);
}

// The slot's edit button opens the series dialog of that series; "Horizontal" there
// turns the region's axes, and the page shows it once the dialog has closed.
TEST_F(RegionPageTest, EditSeriesOpensTheSeriesDialogAndThePageFollowsIt) {
    auto doc = NewChart();
    UseRegion(*doc, 1, kvr::kAxisGridBased, "Bars");
    AddSeries(doc->Region(1), 1, kvr::kKindBar, KVR_BARSINGLE, "3*5*2");
    Start(*doc);
    EnterTab(main, 1);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(page) != 0; }));
    ASSERT_EQ(SelectedValue(page, kDataAlign), KVR_DATAAXISLEFT);
    HWND edit = GetDlgItem(page, SeriesEdit(1));
    RECT client{};
    GetClientRect(page, &client);
    POINT bottom = OnScreen(page, 0, client.bottom);
    for (int step = 0; step < 200; ++step) {
        RECT r{};
        GetWindowRect(edit, &r);
        if (r.bottom <= bottom.y) break;
        SendMessageA(page, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    ClickOn(edit);
    HWND dialog = designer_->WaitForDialog("Add Bar series (# 1)");
    ASSERT_NE(dialog, nullptr) << "no series dialog";
    ClickOn(GetDlgItem(dialog, kvr::series_ids::kHorizontal));
    ClickOn(GetDlgItem(dialog, kvr::series_ids::kClose));
    EXPECT_TRUE(designer_->WaitUntilGone(dialog));
    EXPECT_TRUE(WaitFor([&] { return SelectedValue(page, kDataAlign) == KVR_DATAAXISBOTTOM; }));
    EXPECT_EQ(designer_->Close(), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
