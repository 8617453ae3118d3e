// Takes the help's screenshots from the real designer (run by scripts/help_shots.sh, not a
// test): starts KVRDesigner.exe with a chart, opens its pages and dialogs the way a user
// does, and writes each window as NAME.bmp into the output folder.
//   help_shots <KVRDesigner.exe> <chart.kvr> <output folder>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "commands.h"
#include "control_page.h"
#include "designer_driver.h"
#include "palette.h"

using namespace kvrtest;
namespace ids = kvr::control_ids;

namespace {

std::string g_out;
int g_failures = 0;

void Note(const std::string& text) { std::fprintf(stderr, "help_shots: %s\n", text.c_str()); }

// The screen inside `r` as a 24-bit BMP.
void WriteRect(const std::string& name, RECT r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) {
        Note("nothing to capture for " + name);
        ++g_failures;
        return;
    }
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(mem, old);
    BITMAPINFOHEADER info{sizeof info, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const DWORD row = static_cast<DWORD>((w * 3 + 3) & ~3);
    std::string pixels(static_cast<std::size_t>(row) * static_cast<std::size_t>(h), '\0');
    GetDIBits(mem, bmp, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + pixels.size()), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof info};
    std::ofstream out(g_out + "\\" + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    Note("wrote " + name);
}

// A window with its frame, once it has painted.
void Capture(const std::string& name, HWND w) {
    if (!w) {
        Note("no window for " + name);
        ++g_failures;
        return;
    }
    UpdateWindow(w);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    RECT r{};
    GetWindowRect(w, &r);
    WriteRect(name, r);
}

// The part of the main window from its left edge to the right edge of `child`.
void CaptureLeftOf(const std::string& name, HWND main, HWND child, int margin) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    RECT m{}, c{};
    GetWindowRect(main, &m);
    GetWindowRect(child, &c);
    m.right = c.right + margin;
    WriteRect(name, m);
}

// Ctrl held down while the left button clicks, as one stream of input.
void CtrlClickAt(POINT screen) {
    MouseTo(screen);
    INPUT in[4] = {};
    in[0].type = in[3].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[3].ki.wVk = VK_CONTROL;
    in[3].ki.dwFlags = KEYEVENTF_KEYUP;
    in[1].type = in[2].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(4, in, sizeof in[0]);
}

void CloseDialog(Designer& d, HWND dlg, int cancelId) {
    if (!dlg) return;
    PostMessageA(dlg, WM_COMMAND, static_cast<WPARAM>(cancelId), 0);
    d.WaitUntilGone(dlg);
}

// A dialog opened by a menu command, captured and cancelled.
void ShootDialog(Designer& d, int command, const std::string& caption, const std::string& name, int cancelId) {
    d.Command(command);
    HWND dlg = d.WaitForDialog(caption);
    Capture(name, dlg);
    CloseDialog(d, dlg, cancelId);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: help_shots <KVRDesigner.exe> <chart.kvr> <output folder>\n");
        return 2;
    }
    const std::string exe = ToWindowsPath(argv[1]);
    const std::string chart = ToWindowsPath(argv[2]);
    g_out = ToWindowsPath(argv[3]);
    DeleteSettings();

    Designer d(exe, "\"" + chart + "\"");
    HWND main = d.Main();
    if (!main) {
        Note("the designer did not come up");
        return 1;
    }
    d.ToFront();
    Capture("main-window", main);
    CaptureLeftOf("control-page", main, GetDlgItem(main, kvr::kTabControlId), 2);
    // Further down the same page: the last region and the first custom objects.
    HWND page = d.Page(1);
    HWND firstObject = d.PageControl(1, ids::ObjectFrame(1));
    for (int step = 0; step < 20; ++step) {
        RECT o{}, p{};
        GetWindowRect(firstObject, &o);
        GetWindowRect(page, &p);
        if (o.top < p.top + (p.bottom - p.top) / 2) break;
        PostMessageA(page, WM_VSCROLL, SB_LINEDOWN, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    CaptureLeftOf("control-page-objects", main, GetDlgItem(main, kvr::kTabControlId), 2);
    for (int step = 0; step < 40; ++step) PostMessageA(page, WM_VSCROLL, SB_PAGEUP, 0);

    // The File menu, opened with Alt+F: the part of the window from its top left corner to
    // the menu's bottom right corner.
    {
        INPUT in[4] = {};
        for (INPUT& i : in) i.type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[3].ki.wVk = VK_MENU;
        in[1].ki.wVk = in[2].ki.wVk = 'F';
        in[2].ki.dwFlags = in[3].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(4, in, sizeof in[0]);
        HWND menu = nullptr;
        WaitFor([&] { return (menu = FindWindowA("#32768", nullptr)) != nullptr && IsWindowVisible(menu); },
                std::chrono::seconds(5));
        if (menu) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            RECT m{}, w{};
            GetWindowRect(menu, &m);
            GetWindowRect(main, &w);
            WriteRect("file-menu", RECT{w.left, w.top, m.right + 8, m.bottom + 8});
        } else {
            Note("no File menu");
            ++g_failures;
        }
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    }

    // Ctrl+click on the first bar of the example chart.
    HWND preview = GetDlgItem(main, kvr::kChartCtrlId);
    RECT pr{};
    GetClientRect(preview, &pr);
    CtrlClickAt(OnScreen(preview, pr.right * 22 / 100, pr.bottom * 62 / 100));
    HWND info = d.WaitForDialog("KVDesigner");
    Capture("point-info", info);
    CloseDialog(d, info, IDOK);

    // The colour picker of the chart's background colour, the mouse on a swatch.
    d.ToFront();
    ClickOn(d.PageControl(1, ids::kBackColorButton));
    HWND picker = d.WaitForDialog("Colorpicker");
    if (picker) {
        const kvr::SwatchRect s = kvr::SwatchAt(41);
        MouseTo(OnScreen(picker, s.left + s.width / 2, s.top + s.height / 2));
        Capture("color-picker", picker);
        PressKey(VK_ESCAPE);
        d.WaitUntilGone(picker);
    } else {
        Note("no colour picker");
        ++g_failures;
    }

    ShootDialog(d, kvr::kCmdOpen, "Load KVRDesigner files", "open-dialog", IDCANCEL);
    ShootDialog(d, kvr::kCmdSaveBitmap, "Save chart as bitmap", "save-bitmap", IDCANCEL);
    ShootDialog(d, kvr::kCmdGetDataString, "Get data string", "data-string", kvr::kIdCancel);
    ShootDialog(d, kvr::kCmdGetSource, "Get source", "get-source", kvr::kIdCancel);

    d.Command(kvr::kCmdAbout);
    HWND about = d.WaitForDialog("About");
    Capture("about", about);
    CloseDialog(d, about, kvr::kIdCancel);

    d.Close();
    DeleteSettings();
    return g_failures == 0 ? 0 : 1;
}
