// The delivery through the real Windows clipboard (run under Wine).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "clipboard.h"
#include "clipboard_delivery.h"
#include "platform.h"

using namespace kvr;

namespace {

// The plain text on the clipboard, or nothing when there is none.
bool ClipboardText(std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    bool ok = false;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
            ok = true;
        }
    }
    CloseClipboard();
    return ok;
}

TEST(WinClipboardTest, DeliversPlainText) {
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    const std::string source = "    nRetVal = KVR_Draw(%ID_KVR1)\r\n    IsError: \r\n";
    ASSERT_EQ(CopySourceToClipboard(source), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Source was succesfully copied to clipboard!");
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text, source);
}

TEST(WinClipboardTest, CutsLongText) {
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    const std::string source(100000, 'x');
    ASSERT_EQ(CopySourceToClipboard(source), 0);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "String is bigger than 100.000 bytes, hence not complete!");
    std::string text;
    ASSERT_TRUE(ClipboardText(text));
    EXPECT_EQ(text.size(), 99999u);
}

// While another window of ours holds the clipboard open, setting it fails with the
// system's error code in the message, and the text is not delivered.
TEST(WinClipboardTest, ClipboardHeldElsewhere) {
    HWND holder = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(OpenClipboard(holder));
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    const int result = CopySourceToClipboard("text");
    CloseClipboard();
    DestroyWindow(holder);
    if (result == 0) GTEST_SKIP() << "this system lets the same thread open the clipboard twice";
    EXPECT_EQ(result, -1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.rfind("Error while setting clipboard data (", 0), 0u) << boxes.shown[0].text;
    EXPECT_TRUE(boxes.shown[0].text.ends_with(").Source was not copied.")) << boxes.shown[0].text;
}

}  // namespace
