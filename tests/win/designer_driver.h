// Drives a running KVRDesigner.exe from another process the way a user would: finds its
// windows, posts commands, fills the system's file dialogs, answers message boxes, and
// reads what it put on the clipboard and in the registry.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvrtest {

constexpr char kMainClass[] = "KVRDesignerMain";
constexpr char kSettingsKey[] = "Software\\Orvand\\KVRDesigner";

// ctest hands us Linux paths under Wine; Wine's kernel32 converts them.
std::string ToWindowsPath(const std::string& path);

// Polls `ready` until it holds or the time is up.
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds timeout = std::chrono::seconds(20));

std::string WindowText(HWND w);
std::string ClassOf(HWND w);
// Page container 1 (control page) or 2 (region page) of the designer's main window.
HWND PageContainer(HWND main, int n);
// The chart control (5101) in the preview area (5100) beside the tabs.
constexpr int kTabsId = 5000;
constexpr int kPreviewAreaId = 5100;
constexpr int kChartControlId = 5101;
HWND ChartControl(HWND main);
// A click on the "Control" tab: the tab control has the keyboard, where the keys text
// fields keep are the chart's.
void FocusTabs(HWND main);

// Registry values under the designer's key of the current user.
void DeleteSettings();
void PutSetting(const std::string& name, const std::string& value);
std::string GetSetting(const std::string& name);

// The clipboard's plain text; empty when it holds none.
std::string ClipboardText();
void ClearClipboard();
// Puts text on the clipboard as Unicode, as spreadsheets do (the system makes plain text
// of it for programs that ask for that).
void PutClipboardText(const std::string& text);

// A folder of its own for a test's chart files, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return dir_ + "\\" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string dir_;
};

// Real input, as a user's keyboard and mouse give it: it goes to the window in front.
void PressKey(WORD vk, bool shift = false);
// One key going down or up, for keys held across other input.
void SendKey(WORD vk, bool up);
// A key pressed while another is held down (Ctrl+G, Alt+F).
void PressChord(WORD held, WORD key);
void TypeText(const std::string& text);
void MouseTo(POINT screen);
void ClickAt(POINT screen);
// A click with a key held down (VK_CONTROL for Ctrl+click).
void ClickWith(WORD heldKey, POINT screen);
// A click on a tab of a tab control of another process.
void ClickTab(HWND tabs, int index);
// A click into the middle of a window (of any process).
void ClickOn(HWND window);
// A point of a window's client area on the screen.
POINT OnScreen(HWND window, int x, int y);

// The help viewer showing kelvra.chm: its caption is the title the file gives itself.
HWND HelpViewer();
// Closes every such viewer: each is asked to close, and ended when it does not (Wine's
// viewer without a browser engine may not answer).
void CloseHelpViewers();

// 24-bit pixels of a rectangle of the screen, rows padded to four bytes, the top row first
// (or the bottom row first, as a BMP file keeps them).
std::vector<uint8_t> ScreenPixels(const RECT& r, bool topDown = true);
// That rectangle of the screen as a 24-bit BMP file.
void WriteScreenBmp(const std::string& path, const RECT& r);

// With KVR_SHOTS naming a folder, the whole screen as NAME.bmp there (for looking at the
// windows afterwards; test artefacts, not compared).
void Shot(const std::string& name);

class Designer {
public:
    // Starts the designer with the given command-line text after the program name.
    explicit Designer(const std::string& exe, const std::string& args = "");
    ~Designer();
    Designer(const Designer&) = delete;
    Designer& operator=(const Designer&) = delete;

    // The visible main window, once it is there; nullptr when none came up.
    HWND Main();
    bool Running() const;
    // Closes the main window and waits for the process; returns its exit code or -1.
    // A question about unsaved changes is answered "No".
    int Close();
    // The question "Save changes to ...?" when it is on show.
    HWND SaveQuestion();

    // Posts a menu command, as the menu, the toolbar and the accelerators do.
    void Command(int id);
    // Brings the main window to the front, so that real input reaches it.
    void ToFront();
    // A page container (1 control page, 2 region page) and a control on it.
    HWND Page(int container);
    HWND PageControl(int container, int id) { return GetDlgItem(Page(container), id); }
    std::string Caption() { return WindowText(Main()); }

    // A top-level dialog of the designer with this caption, waited for.
    HWND WaitForDialog(const std::string& caption);
    // Whether such a dialog is there right now.
    HWND FindDialog(const std::string& caption);
    bool WaitUntilGone(HWND dialog);
    // The texts of a dialog's static controls, joined by "\n".
    static std::string StaticTexts(HWND dialog);
    // Answers a message box with this caption with OK and returns its text.
    std::string AnswerMessageBox(const std::string& caption);
    // Fills the system's file dialog of this title with the name and presses OK.
    void AnswerFileDialog(const std::string& title, const std::string& fileName);
    // Types the name into the file dialog's name box, as a user does, and presses Enter;
    // true once the dialog is gone.
    bool TypeIntoFileDialog(HWND dialog, const std::string& fileName);

    DWORD ProcessId() const { return process_.dwProcessId; }

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

}  // namespace kvrtest
