// Completing a colour pick: the document and the library side.
#include "picked_color.h"
#include "preview_fixture.h"
#include "source_names.h"

using namespace kvr;

namespace {

// Logs the editor's part into the same log as the library calls, to see the order.
class LoggingEditor : public ColorPickEditor {
public:
    explicit LoggingEditor(CallLogSink& sink) : sink_(sink) {}
    void SelectColor(int listId, int position) override {
        sink_.lines.push_back("select " + std::to_string(position) + " in " + std::to_string(listId));
    }
    void ApplyTarget(intptr_t target) override { sink_.lines.push_back("apply " + std::to_string(target)); }

private:
    CallLogSink& sink_;
};

int PositionOf(const char* name) {
    const auto table = ColorTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (std::string(table[i].name) == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

class PickedColorTest : public PreviewTest {
protected:
    LoggingEditor editor{sink};
};

TEST_F(PickedColorTest, BackgroundListGoesStraightToTheLibrary) {
    const int32_t red = ColorTable()[static_cast<std::size_t>(PositionOf("Red"))].value;
    EXPECT_TRUE(ApplyPickedColor(ctx, editor, 0, kCtrlBackColorList, red));
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"select " + std::to_string(PositionOf("Red")) + " in 10005",
                                                    "KVR_SETCTRLBGCOLOR(5101, " + std::to_string(red) + ")",
                                                    "KVR_Draw(5101)"}));
    EXPECT_EQ(doc.control.nBackColor, red);
}

TEST_F(PickedColorTest, OtherListsApplyTheirOwnerThenRebuild) {
    // "Default" (0) and "Transparent" (-2) are named colours too.
    for (auto [target, name] : {std::pair<intptr_t, const char*>{-1, "Default"}, {3, "Transparent"},
                                {0x70000, "Navy"}}) {
        SCOPED_TRACE(name);
        sink.lines.clear();
        const int position = PositionOf(name);
        ASSERT_GE(position, 0);
        EXPECT_TRUE(ApplyPickedColor(ctx, editor, target, 11005,
                                     ColorTable()[static_cast<std::size_t>(position)].value));
        ASSERT_GE(sink.lines.size(), 4u);
        EXPECT_EQ(sink.lines[0], "select " + std::to_string(position) + " in 11005");
        EXPECT_EQ(sink.lines[1], "apply " + std::to_string(target));
        EXPECT_EQ(sink.lines[2], "KVR_RESET(5101)");
        EXPECT_EQ(sink.lines.back(), "KVR_Draw(5101)");
    }
    EXPECT_EQ(doc.control.nBackColor, 0);
}

TEST_F(PickedColorTest, ColourOutsideTheTableChangesNothing) {
    for (int list : {kCtrlBackColorList, 11005}) {
        EXPECT_FALSE(ApplyPickedColor(ctx, editor, 0, list, 0x12345678));
    }
    EXPECT_TRUE(sink.lines.empty());
    EXPECT_EQ(doc.control.nBackColor, 0);
}
