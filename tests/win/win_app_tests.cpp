// Starts KVRDesigner.exe as a separate process and checks its main window the
// way a user (or Windows) sees it: class, caption, visibility, placement and
// a clean exit on close.

#include "caption.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string g_designerPath;

constexpr char kMainClass[] = "KVRDesignerMain";
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr DWORD kExitTimeoutMs = 10000;

// ctest hands us a Linux path when the test runs under Wine; Wine's kernel32
// exports the converter for exactly that.
std::string ToWindowsPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return path;
    using UnixToDos = WCHAR* (CDECL*)(const char*);
    auto convert = reinterpret_cast<UnixToDos>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    if (!convert)
        return path;
    WCHAR* wide = convert(path.c_str());
    if (!wide)
        return path;
    const int len = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string result(len > 0 ? len - 1 : 0, '\0');
    if (len > 0)
        WideCharToMultiByte(CP_ACP, 0, wide, -1, result.data(), len, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, wide);
    return result;
}

struct WindowSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindMainWindow(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid)
        return TRUE;
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (std::string(cls) != kMainClass)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

std::string WindowText(HWND hwnd)
{
    char buf[512] = {};
    GetWindowTextA(hwnd, buf, sizeof buf);
    return buf;
}

class DesignerProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(g_designerPath.empty()) << "usage: win_app_tests <path of KVRDesigner.exe>";
        ASSERT_NE(GetFileAttributesA(g_designerPath.c_str()), INVALID_FILE_ATTRIBUTES)
            << "designer not found: " << g_designerPath;

        std::string cmdLine = "\"" + g_designerPath + "\"";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        ASSERT_TRUE(CreateProcessA(g_designerPath.c_str(), cmdLine.data(), nullptr, nullptr, FALSE,
                                   0, nullptr, nullptr, &si, &process_))
            << "CreateProcess failed, error " << GetLastError();
    }

    void TearDown() override
    {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 99);
                WaitForSingleObject(process_.hProcess, 5000);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }

    // Polls for the main window: Wine may need a few seconds for a first start.
    HWND WaitForMainWindow()
    {
        WaitForInputIdle(process_.hProcess, 10000);
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            WindowSearch search{process_.dwProcessId, nullptr};
            EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
            if (search.found && IsWindowVisible(search.found))
                return search.found;
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0)
                return nullptr; // ended before showing a window
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return nullptr;
    }

    PROCESS_INFORMATION process_{};
};

TEST_F(DesignerProcess, ShowsUntitledMainWindowAndExitsWithZeroWhenClosed)
{
    HWND main = WaitForMainWindow();
    ASSERT_NE(main, nullptr) << "no visible top-level window of class " << kMainClass;

    EXPECT_EQ(GetParent(main), nullptr);
    EXPECT_EQ(WindowText(main), "KVRDesigner  [untitled]");

    // Fully on the screen's work area and centred on it.
    RECT work{}, rc{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(main, &rc);
    EXPECT_GE(rc.left, work.left);
    EXPECT_GE(rc.top, work.top);
    EXPECT_LE(rc.right, work.right);
    EXPECT_LE(rc.bottom, work.bottom);
    EXPECT_NEAR(rc.left - work.left, work.right - rc.right, 1);
    EXPECT_NEAR(rc.top - work.top, work.bottom - rc.bottom, 1);
    EXPECT_GE(rc.right - rc.left, 400);
    EXPECT_GE(rc.bottom - rc.top, 300);

    ASSERT_TRUE(PostMessageA(main, WM_CLOSE, 0, 0));
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, kExitTimeoutMs), WAIT_OBJECT_0)
        << "designer still running after WM_CLOSE";
    DWORD code = 99;
    GetExitCodeProcess(process_.hProcess, &code);
    EXPECT_EQ(code, 0u);
}

TEST(MainWindowCaption, NamesTheChartFileBehindTwoBlanks)
{
    struct Case {
        const char* fileName;
        const char* caption;
    };
    const Case cases[] = {
        {"untitled", "KVRDesigner  [untitled]"},
        {"C:\\Charts\\sales 2024.kvr", "KVRDesigner  [C:\\Charts\\sales 2024.kvr]"},
        {"C:\\a.kvr     ", "KVRDesigner  [C:\\a.kvr]"}, // padding of a fixed-width field
        {"  lead.kvr", "KVRDesigner  [  lead.kvr]"},   // only trailing blanks go
        {"    ", "KVRDesigner  []"},
        {"", "KVRDesigner  []"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowCaption(c.fileName), c.caption) << "file name \"" << c.fileName << "\"";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        g_designerPath = ToWindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
