// The custom object editor in the real designer, driven from another process with the
// input a user gives: objects made in the editor reach the preview (seen through the
// chart's Ctrl+click information box) and the saved chart file; an editor closed empty
// leaves its slot free; the helping grid is the chart's.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <tuple>

#include "chart_document.h"
#include "commands.h"
#include "control_ids.h"
#include "control_page.h"
#include "datastring.h"
#include "designer_driver.h"
#include "object_editor.h"
#include "object_editor_driver.h"
#include "palette.h"

using namespace kvrtest;
using namespace kvr::object_ids;
namespace ids = kvr::control_ids;

namespace {

std::string g_designerPath;

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);

std::unique_ptr<kvr::ChartDocument> NewChart() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    return doc;
}

void PutText(kvr::ChartDocument& doc, int slot, const std::string& text) {
    kvr::AllocObjectText(doc, slot, text.size() + 1);
    std::copy(text.begin(), text.end(), doc.Object(slot).pText.begin());
}

class ObjectEditorWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(g_designerPath.empty()) << "usage: object_editor_win_tests <path of KVRDesigner.exe>";
        DeleteSettings();
        d = std::make_unique<Designer>(g_designerPath);
        ASSERT_NE(d->Main(), nullptr) << "no visible main window";
        page = PageContainer(d->Main(), 1);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        if (d) {
            EXPECT_EQ(d->Close(), 0);
        }
        DeleteSettings();
    }

    // The chart as the designer saves it.
    std::string Saved() {
        const std::string path = files.Path("chart.kvr");
        DeleteFileA(path.c_str());
        d->Command(kvr::kCmdSaveAs);
        d->AnswerFileDialog("Save KVRDesigner files as", path);
        WaitFor([&] { return files.Read("chart.kvr") != "<missing>"; });
        return files.Read("chart.kvr");
    }

    // The number typed into a numeric field, which is then left with Tab.
    void TypeNumber(HWND editor, int id, const std::string& digits) {
        HWND field = GetDlgItem(editor, id);
        ClickInto(field);
        TypeChars(field, digits);
        PressTab(field);
    }

    // Whether the control page shows the slot with that type and its edit button enabled
    // (in use) or disabled; the page is refreshed once the editor's dialog has gone.
    bool SlotShows(int slot, int32_t type, bool inUse) {
        HWND button = GetDlgItem(page, ids::ObjectEditButton(slot));
        HWND list = GetDlgItem(page, ids::ObjectTypeList(slot));
        return WaitFor([&] { return (IsWindowEnabled(button) != 0) == inUse && ChosenItem(list) == type; },
                       std::chrono::seconds(5));
    }

    TempFolder files;
    std::unique_ptr<Designer> d;
    HWND page = nullptr;
};

}  // namespace

TEST_F(ObjectEditorWinTest, ATypedTextObjectAppearsInThePreviewAndInTheSavedChart) {
    HWND editor = OpenObjectEditor(*d, 1, kvr::kObjectText);
    ASSERT_NE(editor, nullptr) << "no editor";

    // The text editor's size and place: 180 x 380 units, 5 and 20 units from the
    // control page's corner. The scale: "&Close" is 50 units wide, and its top is 18
    // units above the bottom, the first frame's 5 below the top.
    RECT client{}, close{}, first{};
    GetClientRect(editor, &client);
    GetWindowRect(GetDlgItem(editor, kClose), &close);
    GetWindowRect(GetDlgItem(editor, kPositionFrame), &first);
    const double ux = (close.right - close.left) / 50.0, uy = (close.top - first.top) / (380.0 - 18 - 5);
    EXPECT_NEAR(client.right, 180 * ux, 3);
    EXPECT_NEAR(client.bottom, 380 * uy, 3);
    RECT frame{};
    GetWindowRect(editor, &frame);
    POINT origin{0, 0};
    ClientToScreen(page, &origin);
    EXPECT_NEAR(frame.left - origin.x, 5 * ux, 2);
    EXPECT_NEAR(frame.top - origin.y, 20 * uy, 2);

    HWND text = GetDlgItem(editor, kText);
    ClickInto(text);
    TypeChars(text, "Sales up");
    ASSERT_TRUE(WaitFor([&] { return TextOf(text) == "Sales up"; })) << TextOf(text);
    // The click into the next field ends the text's entry.
    TypeNumber(editor, kLeft, "120");
    TypeNumber(editor, kTop, "40");
    TypeNumber(editor, kWidth, "100");
    TypeNumber(editor, kHeight, "30");
    ASSERT_TRUE(ChooseItem(GetDlgItem(editor, kStyle), KVR_BOX_FLAT));
    PushButton(GetDlgItem(editor, kClose));
    ASSERT_TRUE(d->WaitUntilGone(editor));

    EXPECT_TRUE(SlotShows(1, kvr::kObjectText, true));

    const std::string info = PointerInfoAt(*d, 170, 55);
    EXPECT_NE(info.find("Index:\t\t 1"), std::string::npos) << info;
    EXPECT_NE(info.find("Type:\t\tText"), std::string::npos) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Left position:"), 120, 1) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Top position:"), 40, 1) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Right position:"), 220, 1) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Bottom position:"), 70, 1) << info;

    auto expected = NewChart();
    kvr::CustomObjectRecord& o = expected->Object(1);
    o.nNumber = 1;
    o.nType = kvr::kObjectText;
    o.nLeft = 120, o.nTop = 40, o.nWidth = 100, o.nHeight = 30;
    o.nStyle = KVR_BOX_FLAT;
    PutText(*expected, 1, "Sales up");
    EXPECT_EQ(Saved(), kvr::WriteDataString(*expected, ""));
}

TEST_F(ObjectEditorWinTest, ANewTextClosedWithoutTextLeavesTheSlotFree) {
    // Closed with the button after placing it, and with the close box untouched.
    HWND editor = OpenObjectEditor(*d, 2, kvr::kObjectText);
    ASSERT_NE(editor, nullptr);
    TypeNumber(editor, kLeft, "50");
    TypeNumber(editor, kTop, "60");
    PushButton(GetDlgItem(editor, kClose));
    ASSERT_TRUE(d->WaitUntilGone(editor));
    EXPECT_TRUE(SlotShows(2, kvr::kObjectNothing, false));

    editor = OpenObjectEditor(*d, 2, kvr::kObjectText);
    ASSERT_NE(editor, nullptr);
    PostMessageA(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(d->WaitUntilGone(editor));
    EXPECT_TRUE(SlotShows(2, kvr::kObjectNothing, false));

    EXPECT_EQ(Saved(), kvr::WriteDataString(*NewChart(), ""));
}

TEST_F(ObjectEditorWinTest, ALineWithTwoPointsAndAnArrowAtItsEndDraws) {
    HWND editor = OpenObjectEditor(*d, 3, kvr::kObjectLine);
    ASSERT_NE(editor, nullptr);
    HWND xs = GetDlgItem(editor, kXPoints), ys = GetDlgItem(editor, kYPoints);
    EXPECT_EQ(TextOf(GetDlgItem(editor, kXCount)), "2");
    // Two cells per grid, typed with the down arrow between them; Tab ends the entry.
    for (auto [grid, first, second] : {std::tuple{xs, "40", "200"}, std::tuple{ys, "100", "100"}}) {
        HWND cell1 = GetDlgItem(grid, kvr::GridCellId(1)), cell2 = GetDlgItem(grid, kvr::GridCellId(2));
        ASSERT_NE(cell2, nullptr);
        ClickInto(cell1);
        TypeChars(cell1, first);
        PressDown(cell1);
        TypeChars(cell2, second);
        PressTab(cell2);
    }
    ASSERT_TRUE(ChooseItem(GetDlgItem(editor, kEndCap), KVR_ANCHOR_ARROW_CLOSED));
    PushButton(GetDlgItem(editor, kClose));
    ASSERT_TRUE(d->WaitUntilGone(editor));
    EXPECT_TRUE(SlotShows(3, kvr::kObjectLine, true));

    // The arrow head makes the line's rectangle wider than its pen of 2.
    const std::string info = PointerInfoAt(*d, 120, 100);
    EXPECT_NE(info.find("Type:\t\tLine"), std::string::npos) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Left position:"), 39, 1) << info;
    EXPECT_NEAR(ObjectInfoValue(info, "Right position:"), 200, 1) << info;
    EXPECT_LE(ObjectInfoValue(info, "Top position:"), 95) << info;
    EXPECT_GE(ObjectInfoValue(info, "Bottom position:"), 105) << info;
    // A point inside the arrow head, off the line's pen, is the line too.
    EXPECT_NE(PointerInfoAt(*d, 195, 102).find("Type:\t\tLine"), std::string::npos);

    auto expected = NewChart();
    kvr::CustomObjectRecord& o = expected->Object(3);
    o.nNumber = 3;
    o.nType = kvr::kObjectLine;
    o.nStyle = KVR_FLAT_LINE;
    o.nPenSize = 2;
    o.nEndCap = KVR_ANCHOR_ARROW_CLOSED;
    o.nPointCount = 2;
    o.pXPoints = {40, 200};
    o.pYPoints = {100, 100};
    EXPECT_EQ(Saved(), kvr::WriteDataString(*expected, ""));
}

TEST_F(ObjectEditorWinTest, TheHelpingGridChosenInOneEditorIsTheWholeChartsGrid) {
    HWND editor = OpenObjectEditor(*d, 4, kvr::kObjectBox);
    ASSERT_NE(editor, nullptr);
    TypeNumber(editor, kGridSize, "20");
    // The colour from the picker: the mouse onto the red swatch, then a click.
    PushButton(GetDlgItem(editor, kGridColorButton));
    HWND picker = d->WaitForDialog("Colorpicker");
    ASSERT_NE(picker, nullptr);
    int red = 0;
    for (int n = 1; n <= kvr::kPaletteSize; ++n)
        if (kvr::PaletteColor(n) == kRed) red = n;
    const kvr::SwatchRect swatch = kvr::SwatchAt(red);
    const LPARAM at = MAKELPARAM(swatch.left + 5, swatch.top + 5);
    PostMessageA(picker, WM_MOUSEMOVE, 0, at);
    PostMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ASSERT_TRUE(d->WaitUntilGone(picker));
    EXPECT_TRUE(WaitFor([&] { return ChosenItem(GetDlgItem(editor, kGridColor)) == kRed; }));
    PushButton(GetDlgItem(editor, kClose));
    ASSERT_TRUE(d->WaitUntilGone(editor));
    // The box itself had no size: it is gone, the grid stays.
    EXPECT_TRUE(SlotShows(4, kvr::kObjectNothing, false));

    editor = OpenObjectEditor(*d, 5, kvr::kObjectSymbol);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(editor, kGridSize)), "20");
    EXPECT_EQ(ChosenItem(GetDlgItem(editor, kGridColor)), kRed);
    PostMessageA(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(d->WaitUntilGone(editor));

    auto expected = NewChart();
    expected->control.nHelpingGridSize = 20;
    expected->control.nHelpingGridColor = kRed;
    EXPECT_EQ(Saved(), kvr::WriteDataString(*expected, ""));
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
