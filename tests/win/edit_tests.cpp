// The Edit menu and the unsaved-changes question of the real designer, driven from
// outside with real keyboard and mouse input: undo and redo through the menu and the
// keys, Ctrl+Z left to a text field, closing a changed chart, a dropped chart file,
// and the chart copied to the clipboard as a picture.

#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "commands.h"
#include "control_page.h"
#include "datastring.h"
#include "designer_driver.h"
#include "file_io.h"
#include "object_editor.h"
#include "object_editor_driver.h"
#include "region_page.h"

using namespace kvrtest;
namespace ids = kvr::control_ids;

namespace {

// Path of the designer executable. main sets it from the first command-line argument, and every
// Designer started in SetUp uses it. It stays empty when no argument is given.
std::string g_designerPath;

// Builds the DataString text of a freshly reset document with only its width changed. The
// fixture's file (600) and the files expected after a save (600 or 640) are compared byte for byte
// against this text.
std::string ChartText(int width) {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    doc->control.nWidth = width;
    return kvr::WriteDataString(*doc, "");
}

// Measures the chart control's window rectangle, so it reports what the designer shows rather than
// a field's text. For example, a rectangle from 10 to 650 gives 640.
int ChartWidth(HWND main) {
    RECT r{};
    GetWindowRect(ChartControl(main), &r);
    return r.right - r.left;
}

// A key with modifiers held (Ctrl, Shift, Alt), as a user presses it.
void Chord(std::vector<WORD> held, WORD vk) {
    // Modifiers go down in the given order and come up in reverse. The pause afterwards lets the
    // designer handle the keys before the next step.
    for (WORD m : held) SendKey(m, false);
    PressKey(vk);
    for (auto m = held.rbegin(); m != held.rend(); ++m) SendKey(*m, true);
    Sleep(150);
}

// An Edit menu item through the keyboard: Alt+E, then the item's letter.
void EditMenu(char letter) {
    // Alt+E opens the Edit menu, and the letter then picks the item: 'U' for undo and 'R' for redo
    // in these tests.
    Chord({VK_MENU}, 'E');
    PressKey(static_cast<WORD>(letter));
}

class EditWin : public ::testing::Test {
protected:
    // Members initialise in declaration order. folder must come before chart, which writes into
    // it. chart must come before plain and changed, which are derived from its path.
    TempFolder folder;
    std::string chart = folder.Write("chart.kvr", ChartText(600));
    std::string plain = kvr::MainWindowCaption(chart);
    // The caption the tests expect while the chart has unsaved changes: the plain caption with "
    // *" appended.
    std::string changed = plain + " *";
    std::unique_ptr<Designer> d;
    HWND main = nullptr;

    void SetUp() override {
        DeleteSettings();
        // The path is quoted so that a folder with spaces reaches the designer as a single
        // argument.
        d = std::make_unique<Designer>(g_designerPath, "\"" + chart + "\"");
        main = d->Main();
        // An ASSERT failing in SetUp stops the test body from running against a missing window.
        ASSERT_NE(main, nullptr);
        d->ToFront();
    }
    void TearDown() override { d->Close(); }

    // EM_SETSEL 0, -1 selects all text, so the typed digits replace the old width instead of being
    // appended. The Tab then moves focus out of the field. Callers wait on ChartWidth to see the
    // value taken up.
    void TypeWidth(const std::string& text) {
        HWND width = d->PageControl(1, ids::kWidth);
        ClickOn(width);
        SendMessageA(width, EM_SETSEL, 0, -1);
        TypeText(text);
        PressKey(VK_TAB);
    }
    // Moves focus off any text field, so that Ctrl+Z and Ctrl+Y reach the designer's undo rather
    // than an edit control's own undo.
    void FocusTabs() { kvrtest::FocusTabs(main); }
    // Polls for up to five seconds, because the caption follows posted input only after the
    // designer has handled it.
    bool CaptionIs(const std::string& text) {
        return WaitFor([&] { return d->Caption() == text; }, std::chrono::seconds(5));
    }
};

TEST_F(EditWin, UndoAndRedoThroughTheMenuAndTheKeys) {
    // Going through the tabs changes nothing.
    SendDlgItemMessageA(main, kvr::kTabControlId, TCM_SETCURFOCUS, 1, 0);
    SendDlgItemMessageA(main, kvr::kTabControlId, TCM_SETCURFOCUS, 0, 0);
    Sleep(300);
    EXPECT_EQ(d->Caption(), plain);
    TypeWidth("640");
    ASSERT_TRUE(WaitFor([&] { return ChartWidth(main) == 640; }));
    EXPECT_TRUE(CaptionIs(changed)) << d->Caption();
    // A second kind of edit: a region added with its box.
    const int add2 = ids::RegionBase(2) + ids::kRegionAdd;
    ClickOn(d->PageControl(1, add2));
    // Waiting for the tick keeps the screenshot and the undo that follows from racing the
    // designer's handling of the click.
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(d->PageControl(1, add2), BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    Shot("edit-two-changes");

    // Undo takes back only the newest edit, the added region; the width edit made before it stays
    // at 640.
    EditMenu('U');
    EXPECT_TRUE(WaitFor([&] { return SendMessageA(d->PageControl(1, add2), BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
    EXPECT_EQ(ChartWidth(main), 640);
    // Focus must leave the width field first; otherwise that field would take Ctrl+Z as its own
    // text undo.
    FocusTabs();
    Chord({VK_CONTROL}, 'Z');
    EXPECT_TRUE(WaitFor([&] { return ChartWidth(main) == 600; }));
    EXPECT_EQ(TextOf(d->PageControl(1, ids::kWidth)), "600");
    // With both edits undone, the star is dropped again.
    EXPECT_TRUE(CaptionIs(plain)) << d->Caption();  // as opened again
    Shot("edit-undone");

    // Redo replays in the order undo took the edits back: Ctrl+Y restores the width first, and the
    // menu redo then restores the region.
    Chord({VK_CONTROL}, 'Y');
    EXPECT_TRUE(WaitFor([&] { return ChartWidth(main) == 640; }));
    EXPECT_TRUE(CaptionIs(changed)) << d->Caption();
    EditMenu('R');
    EXPECT_TRUE(WaitFor([&] { return SendMessageA(d->PageControl(1, add2), BM_GETCHECK, 0, 0) == BST_CHECKED; }));

    // A new edit after an undo: nothing to redo any more.
    EditMenu('U');
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(d->PageControl(1, add2), BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
    // A fresh edit after an undo discards the pending redo step (the region). The following Ctrl+Y
    // must therefore change nothing, which is why the test sleeps instead of waiting for a change.
    TypeWidth("500");
    ASSERT_TRUE(WaitFor([&] { return ChartWidth(main) == 500; }));
    FocusTabs();
    Chord({VK_CONTROL}, 'Y');
    Sleep(300);
    EXPECT_EQ(SendMessageA(d->PageControl(1, add2), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ChartWidth(main), 500);
}

// In a text field Ctrl+Z takes back what was typed there; the chart keeps its edits.
TEST_F(EditWin, CtrlZInATextFieldUndoesTheTyping) {
    TypeWidth("640");
    ASSERT_TRUE(WaitFor([&] { return ChartWidth(main) == 640; }));
    SendDlgItemMessageA(main, kvr::kTabControlId, TCM_SETCURFOCUS, 1, 0);
    // The caption text field on the region page. Tab 1 is focused first, so the page shows a
    // region's fields.
    HWND caption = d->PageControl(2, kvr::region_ids::kCaptionText);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(caption) != 0; }));
    const std::string before = TextOf(caption);
    ClickOn(caption);
    // End places the caret after the existing text, so the typed letters append and the expected
    // text is before + "xyz".
    PressKey(VK_END);
    TypeText("xyz");
    EXPECT_EQ(TextOf(caption), before + "xyz");
    // Focus is still in the edit control, so Ctrl+Z should take back only the typing.
    Chord({VK_CONTROL}, 'Z');
    EXPECT_TRUE(WaitFor([&] { return TextOf(caption) == before; })) << TextOf(caption);
    Shot("edit-text-field-undo");
    // Unchanged width and caption show the designer's own undo was not triggered by the field's
    // Ctrl+Z.
    EXPECT_EQ(ChartWidth(main), 640);
    EXPECT_EQ(d->Caption(), changed);
}

// Everything done in one object editor session is one step.
TEST_F(EditWin, AnObjectEditorSessionIsOneStep) {
    // Opens the object editor for slot 1 with a box chosen. The four position and size fields are
    // then typed before Close ends the session.
    HWND editor = OpenObjectEditor(*d, 1, kvr::kObjectBox);
    ASSERT_NE(editor, nullptr);
    for (auto [id, digits] : {std::pair{kvr::object_ids::kLeft, "120"}, std::pair{kvr::object_ids::kTop, "40"},
                              std::pair{kvr::object_ids::kWidth, "100"}, std::pair{kvr::object_ids::kHeight, "30"}}) {
        HWND field = GetDlgItem(editor, id);
        ClickInto(field);
        TypeChars(field, digits);
        PressTab(field);
    }
    PushButton(GetDlgItem(editor, kvr::object_ids::kClose));
    ASSERT_TRUE(d->WaitUntilGone(editor));
    HWND list = d->PageControl(1, ids::ObjectTypeList(1));
    HWND button = d->PageControl(1, ids::ObjectEditButton(1));
    // Waits until slot 1 agrees with the expected state: the Edit button enabled only when the
    // slot is in use, and the list showing the given type. After the undo, that means no object
    // and a greyed-out button.
    auto slotShows = [&](int32_t type, bool inUse) {
        return WaitFor([&] { return (IsWindowEnabled(button) != 0) == inUse && ChosenItem(list) == type; },
                       std::chrono::seconds(5));
    };
    ASSERT_TRUE(slotShows(kvr::kObjectBox, true));
    EXPECT_TRUE(CaptionIs(changed)) << d->Caption();

    FocusTabs();
    // A single Ctrl+Z must remove the whole session: the type choice and all four typed fields
    // together.
    Chord({VK_CONTROL}, 'Z');
    EXPECT_TRUE(slotShows(kvr::kObjectNothing, false));
    EXPECT_TRUE(CaptionIs(plain)) << d->Caption();
    Chord({VK_CONTROL}, 'Y');
    EXPECT_TRUE(slotShows(kvr::kObjectBox, true));
    EXPECT_TRUE(CaptionIs(changed)) << d->Caption();
}

TEST_F(EditWin, ClosingAChangedChartAsksAndCancelKeepsItYesSaves) {
    TypeWidth("640");
    ASSERT_TRUE(CaptionIs(changed)) << d->Caption();
    // Posted rather than sent, so this thread is not blocked while the designer shows its modal
    // question.
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
    HWND question = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (question = d->SaveQuestion()) != nullptr; }));
    // The question names the chart by its full path.
    EXPECT_EQ(Designer::StaticTexts(question), "Save changes to " + chart + "?");
    Shot("edit-save-question");
    // Posting IDCANCEL to the question acts like pressing its Cancel button.
    PostMessageA(question, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(d->WaitUntilGone(question));
    Sleep(300);
    EXPECT_TRUE(d->Running());
    EXPECT_EQ(d->Caption(), changed);
    EXPECT_EQ(ChartWidth(main), 640);
    // Cancel neither closes nor saves: the file on disk still holds the 600 chart.
    EXPECT_EQ(folder.Read("chart.kvr"), ChartText(600));

    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WaitFor([&] { return (question = d->SaveQuestion()) != nullptr; }));
    // Yes saves and then exits. The saved file must equal what WriteDataString makes of the same
    // document with width 640.
    PostMessageA(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitFor([&] { return !d->Running(); }));
    EXPECT_EQ(folder.Read("chart.kvr"), ChartText(640));
}

// Drops files on the designer's main window as the system does: an HDROP (the wide file
// names, each ended by a NUL, and one more NUL) in the designer's own memory, handed
// over with WM_DROPFILES. A handle of this process would mean nothing over there.
void DropFiles(Designer& d, const std::vector<std::string>& files) {
    std::vector<uint8_t> block(sizeof(DROPFILES));
    auto* head = reinterpret_cast<DROPFILES*>(block.data());
    // pFiles is the offset of the first name. Setting it to the header size places the names
    // directly after the header.
    head->pFiles = sizeof(DROPFILES);
    head->fWide = TRUE;
    for (const std::string& file : files) {
        // With a length of -1 the count includes the terminating NUL. Each copied name therefore
        // already ends in a wide NUL.
        const int n = MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, nullptr, 0);
        std::vector<wchar_t> wide(static_cast<std::size_t>(n));
        MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wide.data(), n);
        const auto* bytes = reinterpret_cast<const uint8_t*>(wide.data());
        block.insert(block.end(), bytes, bytes + wide.size() * sizeof(wchar_t));
    }
    // Two zero bytes form the extra wide NUL that ends the list.
    block.insert(block.end(), {0, 0});
    // Only the rights needed to allocate in the designer and write there are requested.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, d.ProcessId());
    ASSERT_NE(process, nullptr);
    void* there = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(there, nullptr);
    ASSERT_TRUE(WriteProcessMemory(process, there, block.data(), block.size(), nullptr));
    CloseHandle(process);
    // The address in the designer's memory is passed as the HDROP in wParam.
    PostMessageA(d.Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(there), 0);
}

TEST_F(EditWin, ADroppedChartFileOpensAndOtherFilesAreRefused) {
    const std::string other = folder.Write("other.kvr", ChartText(420));
    const std::string text = folder.Write("notes.txt", "hello");

    DropFiles(*d, {text});
    // The refusal comes as a message box titled KVRDesigner. Its text must mention the *.kvr
    // pattern.
    HWND refused = d->WaitForDialog("KVRDesigner");
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(Designer::StaticTexts(refused).find("*.kvr"), std::string::npos);
    Shot("edit-drop-refused");
    PostMessageA(refused, WM_COMMAND, IDOK, 0);
    d->WaitUntilGone(refused);
    // A refused drop leaves the open chart as it was, with no star.
    EXPECT_EQ(d->Caption(), plain);

    // Two files are refused even though one of them is a chart.
    DropFiles(*d, {other, text});  // two files: refused too
    refused = d->WaitForDialog("KVRDesigner");
    ASSERT_NE(refused, nullptr);
    PostMessageA(refused, WM_COMMAND, IDOK, 0);
    d->WaitUntilGone(refused);

    DropFiles(*d, {other});
    // The dropped chart replaces the open one: the caption shows its path, and the chart takes its
    // width of 420.
    EXPECT_TRUE(CaptionIs(kvr::MainWindowCaption(other))) << d->Caption();
    EXPECT_TRUE(WaitFor([&] { return ChartWidth(main) == 420; }));
}

// Returns an empty vector when the clipboard cannot be opened, the format is absent or the lock
// fails. WaitFor uses that empty result as "not yet". GlobalSize can exceed the stored data, so
// callers check sizes with at-least comparisons.
std::vector<uint8_t> ClipboardBytes(UINT format) {
    std::vector<uint8_t> bytes;
    if (!OpenClipboard(nullptr)) return bytes;
    if (HANDLE h = GetClipboardData(format)) {
        if (const void* p = GlobalLock(h)) {
            const auto* b = static_cast<const uint8_t*>(p);
            bytes.assign(b, b + GlobalSize(h));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return bytes;
}

// Reads four bytes, most significant first, as PNG stores its integers. For example, 00 00 02 80
// gives 640. Bytes at through at+3 must exist.
uint32_t BigEndian(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint32_t>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}

TEST_F(EditWin, CopyChartAsPicturePutsABitmapAndAPngOfTheChartsSize) {
    ClearClipboard();
    TypeWidth("640");
    ASSERT_TRUE(WaitFor([&] { return ChartWidth(main) == 640; }));
    FocusTabs();
    // Ctrl+Shift+C copies the chart as a picture; focus was moved off the width field first.
    Chord({VK_CONTROL, VK_SHIFT}, 'C');
    const UINT png = RegisterClipboardFormatA("PNG");
    // The test waits for the PNG, then reads the DIB format.
    ASSERT_TRUE(WaitFor([&] { return !ClipboardBytes(png).empty(); }));

    // CF_DIB data begins with a BITMAPINFOHEADER, followed by the pixels.
    const std::vector<uint8_t> dib = ClipboardBytes(CF_DIB);
    ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER head{};
    std::memcpy(&head, dib.data(), sizeof head);
    EXPECT_EQ(head.biWidth, 640);
    // ChartText never sets a height, so 450 is the height the test expects from the reset
    // document.
    EXPECT_EQ(head.biHeight, 450);
    EXPECT_EQ(head.biBitCount, 24);
    // 24-bit rows are padded to a multiple of four bytes: 640 × 3 = 1920 is already a multiple, so
    // the pixels take at least 1920 × 450 = 864000 bytes after the header.
    EXPECT_GE(dib.size(), sizeof head + static_cast<std::size_t>((640 * 3 + 3) / 4 * 4) * 450);

    const std::vector<uint8_t> bytes = ClipboardBytes(png);
    ASSERT_GE(bytes.size(), 24u);
    // The eight-byte PNG signature.
    EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // After the signature come the chunk length (4 bytes) and "IHDR" (4 bytes), so the width sits
    // at offset 16 and the height at offset 20.
    EXPECT_EQ(BigEndian(bytes, 16), 640u);  // IHDR width and height
    EXPECT_EQ(BigEndian(bytes, 20), 450u);
    // The copy is no edit.
    EXPECT_EQ(d->Caption(), changed);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so argv[1] is the designer's path.
    if (argc > 1) g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
