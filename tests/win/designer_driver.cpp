/*
 * Helpers that let a test steer a designer process from outside, as a user would, and check what
 * it leaves behind. Finding windows goes through one enumeration of top-level windows filtered by
 * process id and a match function, and most waits poll with WaitFor. Input is real keyboard and
 * mouse input through SendInput, followed by a short pause, so it only reaches whichever window is
 * in front; ToFront exists for that. Designer caches its main window and owns the process handles,
 * ending the process on destruction if it still runs.
 */
#include "designer_driver.h"

#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace kvrtest {

std::string ToWindowsPath(const std::string& path) {
    // Only paths starting with '/' are converted; anything else, or a host without the conversion
    // export, is returned as given.
    if (path.empty() || path[0] != '/') return path;
    using UnixToDos = WCHAR*(CDECL*)(const char*);
    auto convert = reinterpret_cast<UnixToDos>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    if (!convert) return path;
    WCHAR* wide = convert(path.c_str());
    if (!wide) return path;
    // The first call only measures; len counts the terminating null, so a result of 12 gives an
    // 11-character string.
    const int len = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string result(len > 0 ? static_cast<std::size_t>(len - 1) : 0, '\0');
    if (len > 0) WideCharToMultiByte(CP_ACP, 0, wide, -1, result.data(), len, nullptr, nullptr);
    // The converted name comes from the process heap and is released here once copied.
    HeapFree(GetProcessHeap(), 0, wide);
    return result;
}

// The condition is checked every 50 ms until the deadline.
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last check after the deadline, so a condition that became true during the final sleep
    // still counts.
    return ready();
}

std::string WindowText(HWND w) {
    char buf[1024] = {};
    if (w) GetWindowTextA(w, buf, sizeof buf);
    return buf;
}

std::string ClassOf(HWND w) {
    char buf[128] = {};
    if (w) GetClassNameA(w, buf, sizeof buf);
    return buf;
}

// Removes the whole key with its values and subkeys, giving a test a fresh start.
void DeleteSettings() { RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey); }

void PutSetting(const std::string& name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

std::string GetSetting(const std::string& name) {
    char buf[1024] = {};
    // One byte is held back so the buffer stays null-terminated even at full size.
    DWORD size = sizeof buf - 1;
    if (RegGetValueA(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), RRF_RT_REG_SZ, nullptr, buf, &size) !=
        ERROR_SUCCESS)
        return "<missing>";
    return buf;
}

namespace {

bool OpenClipboardPatiently() {
    // OpenClipboard fails while another window has the clipboard open, so it is retried for up to
    // five seconds.
    return WaitFor([] { return OpenClipboard(nullptr) != 0; }, std::chrono::seconds(5));
}

}  // namespace

std::string ClipboardText() {
    if (!OpenClipboardPatiently()) return "<clipboard busy>";
    std::string text;
    // Only CF_TEXT is read; with no such data the result stays empty.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void ClearClipboard() {
    if (!OpenClipboardPatiently()) return;
    EmptyClipboard();
    CloseClipboard();
}

void PutClipboardText(const std::string& text) {
    // Each char is widened on its own, with no code-page conversion.
    const std::wstring wide(text.begin(), text.end());
    if (!OpenClipboardPatiently()) return;
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
        std::memcpy(GlobalLock(block), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(block);
        // On success the system owns the block; only a failed hand-over leaves it to be freed
        // here.
        if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

TempFolder::TempFolder() {
    char base[MAX_PATH] = {};
    GetTempPathA(sizeof base, base);
    std::random_device rd;
    // A random number from random_device after a fixed prefix gives each folder its own name under
    // the temp directory.
    dir_ = std::string(base) + "kvr_win_test_" + std::to_string(rd());
    CreateDirectoryA(dir_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((dir_ + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Only files are deleted, one by one; the directory is then removed, which fails if
            // anything else is left in it.
            if (name != "." && name != "..") DeleteFileA(Path(name).c_str());
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(dir_.c_str());
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // A marker for a file that cannot be opened, distinct from an empty file.
    if (!in) return "<missing>";
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

Designer::Designer(const std::string& exe, const std::string& args) {
    // The program path is quoted so a path with spaces stays one argument.
    std::string cmdLine = "\"" + exe + "\"";
    if (!args.empty()) cmdLine += " " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // CreateProcessA may change the command line, so it gets the string's writable buffer; on
    // failure the handles are zeroed, and a null hProcess then stands for no process.
    if (!CreateProcessA(exe.c_str(), cmdLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_))
        process_ = PROCESS_INFORMATION{};
}

Designer::~Designer() {
    if (!process_.hProcess) return;
    // A zero timeout returns WAIT_TIMEOUT only while the process still runs; such a process is
    // ended and given five seconds to go.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool Designer::Running() const {
    return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

namespace {

struct Search {
    DWORD pid;
    std::function<bool(HWND)> match;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND w, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    // Returning TRUE lets the enumeration go on; FALSE stops it at the first window that belongs
    // to the process and matches.
    if (pid != s->pid || !s->match(w)) return TRUE;
    s->found = w;
    return FALSE;
}

HWND FindTopLevel(DWORD pid, std::function<bool(HWND)> match) {
    Search s{pid, std::move(match)};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

}  // namespace

HWND Designer::Main() {
    // The cached window is reused only while it still exists.
    if (main_ && IsWindow(main_)) return main_;
    if (!process_.hProcess) return nullptr;
    // Waits up to ten seconds for the process to finish starting up before searching.
    WaitForInputIdle(process_.hProcess, 10000);
    WaitFor([&] {
        main_ = FindTopLevel(process_.dwProcessId,
                             [](HWND w) { return ClassOf(w) == kMainClass && IsWindowVisible(w); });
        // The search also ends when the process has exited, so a crash does not cost the full 30
        // seconds.
        return main_ != nullptr || !Running();
    },
            std::chrono::seconds(30));
    return main_;
}

int Designer::Close() {
    if (HWND w = Main()) PostMessageA(w, WM_CLOSE, 0, 0);
    // A changed chart is let go: the question gets "No".
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each 100 ms round answers a "Save changes" question if one is shown, and gives up with -1
    // after ten seconds.
    while (WaitForSingleObject(process_.hProcess, 100) != WAIT_OBJECT_0) {
        if (HWND question = SaveQuestion()) PostMessageA(question, WM_COMMAND, IDNO, 0);
        if (std::chrono::steady_clock::now() > until) return -1;
    }
    DWORD code = 99;
    // If the exit code cannot be read, code keeps the value it was set to just above.
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

void Designer::Command(int id) { PostMessageA(Main(), WM_COMMAND, static_cast<WPARAM>(id), 0); }

void Designer::ToFront() {
    HWND main = Main();
    SetForegroundWindow(main);
    // Foreground changes can lag, so this waits up to five seconds for the switch.
    WaitFor([main] { return GetForegroundWindow() == main; }, std::chrono::seconds(5));
}

HWND PageContainer(HWND main, int n) {
    const std::string caption = "Page " + std::to_string(n);
    // Only direct children of the main window are searched, for a dialog-class window whose
    // caption is "Page " and the number, e.g. "Page 2".
    for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (ClassOf(c) == "#32770" && WindowText(c) == caption) return c;
    return nullptr;
}

// The chart control is a child of the preview area, which is a child of the main window.
HWND ChartControl(HWND main) { return GetDlgItem(GetDlgItem(main, kPreviewAreaId), kChartControlId); }

void FocusTabs(HWND main) {
    HWND tabs = GetDlgItem(main, kTabsId);
    RECT item{};
    // The rectangle of the first tab, in the tab control's client coordinates; its centre is
    // clicked.
    SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    ClickAt(OnScreen(tabs, (item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

HWND Designer::Page(int container) { return PageContainer(Main(), container); }

namespace {

// Input goes through the other process's queue; give it time to be handled.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

}  // namespace

void SendKey(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    // No flag means key down.
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

void PressKey(WORD vk, bool shift) {
    // Shift goes down before the key and up after it, so the key is read as shifted.
    if (shift) SendKey(VK_SHIFT, false);
    SendKey(vk, false);
    SendKey(vk, true);
    if (shift) SendKey(VK_SHIFT, true);
    Settle();
}

void PressChord(WORD held, WORD key) {
    INPUT in[4] = {};
    for (INPUT& i : in) i.type = INPUT_KEYBOARD;
    in[0].ki.wVk = held;
    in[1].ki.wVk = key;
    in[2].ki.wVk = key;
    in[2].ki.dwFlags = KEYEVENTF_KEYUP;
    in[3].ki.wVk = held;
    in[3].ki.dwFlags = KEYEVENTF_KEYUP;
    // All four events go in one call, so no other input can fall between the held key and the
    // pressed one.
    SendInput(4, in, sizeof in[0]);
    Settle();
}

void TypeText(const std::string& text) {
    for (char c : text) {
        const SHORT vk = VkKeyScanA(c);
        // The low byte of VkKeyScanA is the virtual key, and bit 0 of the high byte says Shift is
        // needed.
        PressKey(static_cast<WORD>(vk & 0xFF), (vk >> 8) & 1);
    }
}

void MouseTo(POINT screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute mouse coordinates run from 0 to 65535 across the screen; on a 1024-pixel-wide
    // screen x = 1023 maps to 65535 and x = 0 to 0.
    in.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
    Settle();
}

void ClickAt(POINT screen) {
    MouseTo(screen);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof in[0]);
    Settle();
}

void ClickWith(WORD heldKey, POINT screen) {
    MouseTo(screen);
    // The key stays down across both button events and is released only afterwards.
    SendKey(heldKey, false);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof in[0]);
    SendKey(heldKey, true);
    Settle();
}

void ClickTab(HWND tabs, int index) {
    // The tab's rectangle is written into the other process's memory.
    DWORD pid = 0;
    GetWindowThreadProcessId(tabs, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return;
    RECT r{};
    // TCM_GETITEMRECT writes through its pointer inside the tab control's own process, so the
    // buffer is allocated there and read back afterwards.
    if (void* remote = VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT, PAGE_READWRITE)) {
        if (SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote)))
            ReadProcessMemory(process, remote, &r, sizeof r, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    // A zero rectangle, left when any step above fails, fails this test and no click is sent.
    if (r.right > r.left) ClickAt(OnScreen(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

POINT OnScreen(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

HWND HelpViewer() {
    for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "Kelvra Help"); w;
         w = FindWindowExA(nullptr, w, nullptr, "Kelvra Help"))
        if (IsWindowVisible(w)) return w;
    return nullptr;
}

void CloseHelpViewers() {
    // At most five rounds; each handles the first visible viewer and stops once none is left.
    for (int round = 0; round < 5; ++round) {
        HWND viewer = HelpViewer();
        if (!viewer) return;
        DWORD pid = 0;
        GetWindowThreadProcessId(viewer, &pid);
        PostMessageA(viewer, WM_CLOSE, 0, 0);
        // A viewer that closes or hides within five seconds counts as done; otherwise its process
        // is ended.
        if (WaitFor([viewer] { return !IsWindow(viewer) || !IsWindowVisible(viewer); }, std::chrono::seconds(5)))
            continue;
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

std::vector<uint8_t> ScreenPixels(const RECT& r, bool topDown) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // An empty or inverted rectangle yields no pixels.
    if (w <= 0 || h <= 0) return {};
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(mem, old);
    // A negative height asks GetDIBits for the top row first; a positive one gives the bottom row
    // first.
    BITMAPINFOHEADER info{sizeof info, w, topDown ? -h : h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Each row is padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) & ~3
    // gives 16.
    std::vector<uint8_t> pixels(static_cast<std::size_t>((w * 3 + 3) & ~3) * static_cast<std::size_t>(h));
    GetDIBits(mem, bmp, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void WriteScreenBmp(const std::string& path, const RECT& r) {
    // Bottom row first, matching the positive height written in the header below.
    const std::vector<uint8_t> pixels = ScreenPixels(r, false);
    BITMAPINFOHEADER info{sizeof info, r.right - r.left, r.bottom - r.top, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // The pixels start right after the two headers, and the total size adds the pixel bytes to
    // them.
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + pixels.size()), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof info};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
}

void Shot(const std::string& name) {
    char dir[MAX_PATH] = {};
    // Without the variable, no screenshot is taken.
    if (!GetEnvironmentVariableA("KVR_SHOTS", dir, sizeof dir)) return;
    // The folder and those above it, as far as they are missing.
    const std::string folder = ToWindowsPath(dir);
    // The search starts at index 3 to pass a drive prefix such as "C:\"; for "C:\a\b" it creates
    // "C:\a", then the full path below.
    for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
        CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    // The capture comes 400 ms after the call, so it shows the screen as it stood once that time
    // had passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    WriteScreenBmp(folder + "\\" + name + ".bmp",
                   RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

void ClickOn(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    // Half the client width and height, turned into screen coordinates.
    ClickAt(OnScreen(window, r.right / 2, r.bottom / 2));
}

HWND Designer::FindDialog(const std::string& caption) {
    return FindTopLevel(process_.dwProcessId, [&](HWND w) {
        // "#32770" is the system's dialog class; the caption must match exactly.
        return ClassOf(w) == "#32770" && IsWindowVisible(w) && WindowText(w) == caption;
    });
}

HWND Designer::WaitForDialog(const std::string& caption) {
    HWND found = nullptr;
    // Uses WaitFor's default timeout and keeps the last window found.
    WaitFor([&] { return (found = FindDialog(caption)) != nullptr; });
    return found;
}

bool Designer::WaitUntilGone(HWND dialog) {
    return WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

std::string Designer::StaticTexts(HWND dialog) {
    std::string all;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (ClassOf(c) != "Static") continue;
        const std::string text = WindowText(c);
        if (text.empty()) continue;
        if (!all.empty()) all += "\n";
        all += text;
    }
    return all;
}

HWND Designer::SaveQuestion() {
    HWND box = FindDialog("KVRDesigner");
    // rfind with position 0 is a prefix test: the box's static texts must begin with the question.
    return box && StaticTexts(box).rfind("Save changes to ", 0) == 0 ? box : nullptr;
}

std::string Designer::AnswerMessageBox(const std::string& caption) {
    HWND box = WaitForDialog(caption);
    if (!box) return "<no message box \"" + caption + "\">";
    // The text is read before the box is dismissed, while its controls still exist.
    const std::string text = StaticTexts(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    WaitUntilGone(box);
    return text;
}

// The file name box of the common dialogs (an edit, or a combo box with one).
static HWND FileNameBox(HWND dialog) {
    constexpr int kFileNameCombo = 0x47C;  // cmb13
    constexpr int kFileNameEdit = 0x480;   // edt1
    // The combo box is tried first; a dialog without it falls back to the plain edit.
    HWND box = GetDlgItem(dialog, kFileNameCombo);
    return box ? box : GetDlgItem(dialog, kFileNameEdit);
}

void Designer::AnswerFileDialog(const std::string& title, const std::string& fileName) {
    HWND dlg = WaitForDialog(title);
    if (!dlg) return;
    // WM_SETTEXT fills the name box directly, with no keyboard input, so the dialog need not be in
    // front.
    SendMessageA(FileNameBox(dlg), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.c_str()));
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    WaitUntilGone(dlg);
}

bool Designer::TypeIntoFileDialog(HWND dialog, const std::string& fileName) {
    // Typing only reaches the dialog once it is in front; if it never gets there within five
    // seconds, the steps below run anyway.
    WaitFor([&] { return GetForegroundWindow() == dialog; }, std::chrono::seconds(5));
    RECT r{};
    GetWindowRect(FileNameBox(dialog), &r);
    // A point 20 by 8 pixels inside the box's top-left corner, to put the caret in the text.
    ClickAt(POINT{r.left + 20, r.top + 8});
    PressKey(VK_END);
    // End and then Shift+Home select any existing text, so the typed name replaces it.
    PressKey(VK_HOME, true);
    TypeText(fileName);
    PressKey(VK_RETURN);
    return WaitUntilGone(dialog);
}

}  // namespace kvrtest
