/*
 * Checks CopySourceToClipboard against a fake clipboard and fake message boxes, which the scoped
 * guards install for as long as they live. Each test compares the return code (0 or -1), the text
 * left on the fake clipboard, its open and close counts, the memory blocks still live, and the
 * message boxes shown in order. The fixture installs one pair of fakes per test. FailingSteps
 * instead builds and installs a fresh pair for each case inside its loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "clipboard.h"
#include "clipboard_delivery.h"
#include "platform.h"

using namespace kvr;

namespace {

// The fakes are declared before the guards that install them, so they are built first and
// destroyed last, outliving their installation.
class DeliveryTest : public ::testing::Test {
protected:
    FakeClipboard clipboard;
    FakeMessageBoxes boxes;
    ScopedClipboard useClipboard{clipboard};
    ScopedMessages useBoxes{boxes};

    // Asserts the index is in range before reading that box. Every message carries the same
    // caption.
    void ExpectShown(std::size_t i, std::string_view text, unsigned style) {
        ASSERT_LT(i, boxes.shown.size());
        EXPECT_EQ(boxes.shown[i].text, text);
        EXPECT_EQ(boxes.shown[i].caption, "KVR Designer");
        EXPECT_EQ(boxes.shown[i].style, style);
    }
};

TEST_F(DeliveryTest, Success) {
    // A successful copy opens and closes the clipboard exactly once and leaves no memory block
    // live.
    EXPECT_EQ(CopySourceToClipboard("Line 1\r\nLine 2\r\n"), 0);
    EXPECT_TRUE(clipboard.hasText);
    EXPECT_EQ(clipboard.text, "Line 1\r\nLine 2\r\n");
    EXPECT_EQ(clipboard.opens, 1);
    EXPECT_EQ(clipboard.closes, 1);
    EXPECT_EQ(clipboard.LiveBlocks(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectShown(0, "Source was succesfully copied to clipboard!", kMbIconInfo);
}

// 99999 characters is the longest text delivered whole, with only the success message.
TEST_F(DeliveryTest, LongestTextIsDeliveredWhole) {
    const std::string text(99999, 'x');
    EXPECT_EQ(CopySourceToClipboard(text), 0);
    EXPECT_EQ(clipboard.text, text);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectShown(0, "Source was succesfully copied to clipboard!", kMbIconInfo);
}

// 100000 characters are cut to the first 99999, and a warning box comes before the success box.
// The call still returns 0.
TEST_F(DeliveryTest, LongerTextIsCutAfterAWarning) {
    std::string text(99999, 'x');
    text += 'y';
    EXPECT_EQ(CopySourceToClipboard(text), 0);
    EXPECT_EQ(clipboard.text, std::string(99999, 'x'));
    ASSERT_EQ(boxes.shown.size(), 2u);
    ExpectShown(0, "String is bigger than 100.000 bytes, hence not complete!", kMbIconWarning);
    ExpectShown(1, "Source was succesfully copied to clipboard!", kMbIconInfo);
}

// Allocation fails before the clipboard is opened: opens stays 0 and the earlier text survives.
TEST_F(DeliveryTest, NoMemory) {
    clipboard.text = "before";
    clipboard.hasText = true;
    clipboard.failAlloc = true;
    EXPECT_EQ(CopySourceToClipboard("text"), -1);
    EXPECT_EQ(clipboard.opens, 0);
    EXPECT_EQ(clipboard.text, "before");
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectShown(0, "Error while allocating memory! Source was not copied.", kMbIconWarning);
}

// Marks which fake step fails, the error code the fake then reports, and the exact message
// expected. As the cases show, the code follows a space when non-negative and its minus sign when
// negative.
struct FailureCase {
    bool open, empty, set;
    int32_t error;
    const char* message;
};

TEST_F(DeliveryTest, FailingSteps) {
    const FailureCase cases[] = {
        {true, false, false, 5, "Error while setting clipboard data ( 5).Source was not copied."},
        {false, true, false, 1418, "Error while setting clipboard data ( 1418).Source was not copied."},
        {false, false, true, 0, "Error while setting clipboard data ( 0).Source was not copied."},
        {false, false, true, -7, "Error while setting clipboard data (-7).Source was not copied."},
    };
    for (const FailureCase& c : cases) {
        // Fresh fakes per case, so counters start at zero. Their guards end with each loop pass.
        FakeClipboard fake;
        fake.failOpen = c.open;
        fake.failEmpty = c.empty;
        fake.failSet = c.set;
        fake.lastError = c.error;
        fake.text = "before";
        fake.hasText = true;
        FakeMessageBoxes shown;
        ScopedClipboard useFake(fake);
        ScopedMessages useShown(shown);
        EXPECT_EQ(CopySourceToClipboard("text"), -1);
        // The block is released and the clipboard closed again when it was opened.
        EXPECT_EQ(fake.blocksFreed, 1);
        EXPECT_EQ(fake.LiveBlocks(), 0);
        EXPECT_FALSE(fake.isOpen);
        // A failed open leads to no close; every later failure closes once.
        EXPECT_EQ(fake.closes, c.open ? 0 : 1);
        // The earlier text is checked only when open or empty fails; when set fails the clipboard
        // may already be emptied.
        if (c.open || c.empty) {
            EXPECT_EQ(fake.text, "before");
        }
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].text, c.message);
        EXPECT_EQ(shown.shown[0].caption, "KVR Designer");
        EXPECT_EQ(shown.shown[0].style, kMbIconWarning);
    }
}

// A second copy replaces the first text, and neither leaves a block live.
TEST_F(DeliveryTest, ReplacesPreviousText) {
    EXPECT_EQ(CopySourceToClipboard("one"), 0);
    EXPECT_EQ(CopySourceToClipboard("two"), 0);
    EXPECT_EQ(clipboard.text, "two");
    EXPECT_EQ(clipboard.LiveBlocks(), 0);
}

#ifndef _WIN32
// Without Windows there is no clipboard: the delivery says so and fails.
TEST(DefaultClipboardTest, FailsWithNotSupported) {
    // With no clipboard the message carries the error code 50 and the call returns -1.
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    EXPECT_EQ(CopySourceToClipboard("text"), -1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error while setting clipboard data ( 50).Source was not copied.");
}
#endif

}  // namespace
