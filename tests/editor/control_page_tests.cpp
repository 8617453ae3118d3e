// The "Control" tab without windows: refresh and apply, the enable rules, and what each
// kind of edit does to the preview.
#include <random>

#include "control_page.h"
#include "datastring.h"
#include "editor_fixture.h"
#include "file_dialogs.h"
#include "named_colors.h"

using namespace kvr;
using namespace kvr::control_ids;

namespace {

class ControlPageTest : public EditorTest {
protected:
    ControlPage page{ctx, ui, surface};
    std::vector<int> resetSeriesOf;

    void SetUp() override {
        page.resetRegionSeries = [this](int n) { resetSeriesOf.push_back(n); };
        page.Create();
        sink.lines.clear();
    }

    // A user's edit of a typed field: focus in, new value, focus out.
    void TypeNumber(int id, double value) {
        page.OnCommand(id, Notify::FocusIn);
        surface.SetNumber(id, value);
        page.OnCommand(id, Notify::FocusOut);
    }
    void Choose(int id, int32_t value) {
        surface.SelectValue(id, value);
        page.OnCommand(id, Notify::SelChange);
    }
    void Click(int id, bool checked) {
        surface.SetChecked(id, checked);
        page.OnCommand(id, Notify::Clicked);
    }
};

// Documents the control page can show as they are: every list value among the list's
// items, the font among the installed ones, region 1 in use and the region count right.
void Randomize(ChartDocument& doc, std::mt19937& rng, const std::vector<std::string>& fonts) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto colors = ColorTable();
    ControlProps& c = doc.control;
    c.nWidth = pick(0, 3000);
    c.nHeight = pick(-5, 3000);
    c.nCtrlStyle = pick(0, 5);
    c.nBackColor = colors[static_cast<std::size_t>(pick(0, kColorTableSize - 1))].value;
    c.sBgImage.Set(pick(0, 1) ? "C:\\pictures\\paper " + std::to_string(pick(0, 99)) + ".png" : "");
    c.sFontName.Set(fonts[static_cast<std::size_t>(pick(0, static_cast<int>(fonts.size()) - 1))]);
    c.nToolTipWidth = pick(0, 400);
    int used = 0;
    for (int n = 1; n <= kRegionCount; ++n) {
        RegionRecord& r = doc.Region(n);
        r.nUsed = n == 1 || pick(0, 1);
        used += r.nUsed;
        r.nShowBorder = pick(0, 1);
        r.nLeft = pick(-100, 100), r.nTop = pick(-100, 100), r.nWidth = pick(-100, 600), r.nHeight = pick(-5, 400);
        r.nAxisKind = pick(0, 2);
    }
    c.nRegionCount = used;
}

TEST_F(ControlPageTest, RefreshThenApplyChangesNothing) {
    std::mt19937 rng(12);
    for (int round = 0; round < 200; ++round) {
        auto before = NewChart();
        Randomize(*before, rng, ui.fonts);
        doc = *before;
        page.Refresh();
        page.Apply();
        ASSERT_EQ(std::memcmp(&doc.control, &before->control, sizeof doc.control), 0) << "round " << round;
        ASSERT_EQ(WriteDataString(doc, ""), WriteDataString(*before, "")) << "round " << round;
    }
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(ControlPageTest, RegionHeadersEnableInACascade) {
    struct Case {
        std::vector<int> used;  // regions in use besides region 1
        int check, uncheck;     // a click, 0 for none
        std::vector<int> addable, editable;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0, {2}, {1}},
        {{2, 3}, 0, 0, {2, 3, 4}, {1, 2, 3}},
        {{2}, 3, 0, {2, 3, 4}, {1, 2, 3}},
        // Unchecking 3 takes 4 and 5 with it; 3's own box stays.
        {{2, 3, 4, 5}, 0, 3, {2, 3}, {1, 2}},
        {{2, 3, 4, 5}, 0, 2, {2}, {1}},
    };
    for (const Case& c : cases) {
        for (int n = 2; n <= kRegionCount; ++n)
            doc.Region(n).nUsed = std::find(c.used.begin(), c.used.end(), n) != c.used.end();
        page.Refresh();
        if (c.check) Click(RegionBase(c.check) + kRegionAdd, true);
        if (c.uncheck) Click(RegionBase(c.uncheck) + kRegionAdd, false);
        for (int n = 1; n <= kRegionCount; ++n) {
            const int b = RegionBase(n);
            const bool addable = std::find(c.addable.begin(), c.addable.end(), n) != c.addable.end();
            const bool editable = std::find(c.editable.begin(), c.editable.end(), n) != c.editable.end();
            EXPECT_EQ(surface.Enabled(b + kRegionAdd), addable) << "region " << n;
            EXPECT_EQ(surface.Enabled(b), addable || n == 1) << "region " << n;
            for (int k = kRegionBorder; k <= kRegionLast; ++k) EXPECT_EQ(surface.Enabled(b + k), editable) << n << "/" << k;
            EXPECT_EQ(doc.Region(n).nUsed != 0, editable) << "region " << n;
        }
        EXPECT_TRUE(surface.Checked(RegionBase(1) + kRegionAdd));
        if (c.check || c.uncheck) {
            EXPECT_EQ(doc.control.nRegionCount, static_cast<int32_t>(c.editable.size()));
        }
        // A click is applied and rebuilt once.
        EXPECT_EQ(Rebuilds(), (c.check || c.uncheck) ? 1 : 0);
    }
}

TEST_F(ControlPageTest, ChartTypeChangeResetsTheRegionAndClearsItsSeries) {
    doc.Region(2).nUsed = 1;
    doc.Region(2).nAxisKind = kAxisGridBased;
    doc.Region(2).caption.nFontSize = 22;
    doc.Region(2).dataAxis.nTickCount = 9;
    doc.Region(2).nLeft = 40;
    pages.nPageScroll[2] = 333;
    page.Refresh();
    Choose(RegionBase(2) + kRegionChartType, kAxisXY);

    EXPECT_EQ(resetSeriesOf, std::vector<int>{2});
    EXPECT_EQ(pages.nPageScroll[2], 0);
    const RegionRecord& r = doc.Region(2);
    EXPECT_EQ(r.nAxisKind, kAxisXY);
    EXPECT_EQ(r.caption.nFontSize, 10);  // back to the default
    EXPECT_NE(r.dataAxis.nTickCount, 9);
    EXPECT_EQ(r.nLeft, 40);  // the header comes back from the page
    EXPECT_EQ(r.nUsed, 1);
    EXPECT_EQ(surface.focus, kBackColorButton);
    EXPECT_EQ(Rebuilds(), 1);
    EXPECT_EQ(Recreates(), 0);
}

TEST_F(ControlPageTest, TypedNumbersActOnlyWhenChanged) {
    TypeNumber(kWidth, 600);  // the value it had
    EXPECT_EQ(Recreates(), 0);
    TypeNumber(kWidth, 640);
    EXPECT_EQ(Recreates(), 1);
    EXPECT_EQ(doc.control.nWidth, 640);
    TypeNumber(RegionBase(1) + kRegionLeft, 12.6);  // stored rounded
    EXPECT_EQ(doc.Region(1).nLeft, 13);
    EXPECT_EQ(Recreates(), 1);
    EXPECT_EQ(Rebuilds(), 0);
}

TEST_F(ControlPageTest, ControlLevelPropertiesGoStraightToTheLibrary) {
    const int32_t navy = ColorTable()[10].value;
    Choose(kBackColor, navy);
    Choose(kFont, 0);
    surface.SelectText(kFont, "Verdana");
    page.OnCommand(kFont, Notify::SelChange);
    TypeNumber(kToolTipWidth, 150);
    EXPECT_EQ(Rebuilds() + Recreates(), 0);
    EXPECT_EQ(doc.control.nBackColor, navy);
    EXPECT_EQ(doc.control.sFontName.Str(), "Verdana");
    EXPECT_EQ(doc.control.nToolTipWidth, 150);
    EXPECT_EQ(sink.Count("KVR_SETCTRLBGCOLOR"), 1u);
    EXPECT_EQ(sink.Count("KVR_SETCTRLFONT"), 2u);
    EXPECT_EQ(sink.Count("KVR_SETTOOLTIPWIDTH"), 1u);
    EXPECT_EQ(sink.Count("KVR_Draw"), 3u);  // the tool-tip width needs no redraw
    EXPECT_NE(std::find(sink.lines.begin(), sink.lines.end(), "KVR_SETCTRLFONT(5101, \"Verdana\")"), sink.lines.end());
}

TEST_F(ControlPageTest, StyleEnablesTheImageAndDropsItBelowTheImageStyles) {
    EXPECT_FALSE(surface.Enabled(kImage));
    Choose(kStyle, KVR_CTRLSTYLEIMAGETILED);
    EXPECT_TRUE(surface.Enabled(kImage) && surface.Enabled(kImageButton) && surface.Enabled(kImageLabel));
    EXPECT_EQ(surface.Text(kImage), "");

    FakeFileDialogs dialogs;
    ScopedFileDialogs scope(dialogs);
    dialogs.answers = {"C:\\paper.png"};
    page.OnCommand(kImageButton, Notify::Clicked);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].setup.title, "Open Image File");
    EXPECT_EQ(dialogs.asked[0].setup.filters[0].second, "*.jpg;*.jpeg;*.bmp;*.gif");
    EXPECT_EQ(dialogs.asked[0].setup.flags, kOfnPathMustExist | kOfnFileMustExist);
    EXPECT_EQ(doc.control.sBgImage.Str(), "C:\\paper.png");
    EXPECT_EQ(Recreates(), 1);
    page.OnCommand(kImageButton, Notify::Clicked);  // cancelled
    EXPECT_EQ(Recreates(), 0);

    Choose(kStyle, KVR_CTRLSTYLEFLAT);
    EXPECT_FALSE(surface.Enabled(kImage));
    EXPECT_EQ(surface.Text(kImage), "");
    EXPECT_EQ(doc.control.sBgImage.Str(), "");
    EXPECT_EQ(doc.control.nCtrlStyle, KVR_CTRLSTYLEFLAT);
    EXPECT_EQ(sink.Count("KVR_SETCTRLSTYLE"), 2u);
    EXPECT_EQ(Rebuilds() + Recreates(), 0);
}

TEST_F(ControlPageTest, ObjectSlots) {
    // "Nothing" on a slot in use removes the object; another type only enables the button.
    doc.Object(4).nNumber = 4;
    doc.Object(4).nType = kObjectBox;
    doc.Object(4).nWidth = 30;
    page.Refresh();
    EXPECT_EQ(surface.SelectedValue(ObjectTypeList(4)), kObjectBox);
    EXPECT_TRUE(surface.Enabled(ObjectEditButton(4)));
    EXPECT_FALSE(surface.Enabled(ObjectEditButton(5)));
    EXPECT_EQ(surface.Text(ObjectEditButton(5)), "Edit object 5 ...");
    EXPECT_EQ(surface.Text(ObjectFrame(30)), "Custom Object 30");

    Choose(ObjectTypeList(4), kObjectNothing);
    EXPECT_EQ(doc.Object(4).nNumber, 0);
    EXPECT_EQ(doc.Object(4).nType, kObjectNothing);
    EXPECT_FALSE(surface.Enabled(ObjectEditButton(4)));
    EXPECT_EQ(Rebuilds(), 1);

    Choose(ObjectTypeList(5), kObjectCircle);
    EXPECT_TRUE(surface.Enabled(ObjectEditButton(5)));
    Choose(ObjectTypeList(5), kObjectNothing);  // not in use: nothing to rebuild
    EXPECT_EQ(Rebuilds(), 0);

    // The edit button hands the slot and type to the object editor; the slot shows what
    // the editor left.
    Choose(ObjectTypeList(7), kObjectText);
    ui.whileEditingObject = [this](int slot, int) { EXPECT_EQ(doc.nCurObject, slot); };
    page.OnCommand(ObjectEditButton(7), Notify::Clicked);
    EXPECT_EQ(ui.asked.back(), "object 7 1");
    EXPECT_EQ(doc.Object(7).nType, kObjectText);
    EXPECT_EQ(surface.SelectedValue(ObjectTypeList(7)), kObjectNothing);  // never applied: not in use
    EXPECT_FALSE(surface.Enabled(ObjectEditButton(7)));
}

TEST_F(ControlPageTest, PickerButtonOpensThePickerForItsList) {
    ui.whilePicking = [this](int list, int32_t) {
        page.OnColorChosen(list, ColorTable()[20].value);
        page.OnColorChosen(list, ColorTable()[21].value);
    };
    page.OnCommand(kBackColorButton, Notify::Clicked);
    EXPECT_EQ(ui.asked, std::vector<std::string>{"picker 10005 from 0"});
    EXPECT_EQ(doc.control.nBackColor, ColorTable()[21].value);
    EXPECT_EQ(sink.Count("KVR_SETCTRLBGCOLOR"), 2u);
    EXPECT_EQ(Rebuilds() + Recreates(), 0);
}

}  // namespace
