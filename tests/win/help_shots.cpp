// Takes the help's screenshots from the real designer (run by scripts/help_shots.sh, not a
// test): starts KVRDesigner.exe with a chart, opens its pages and dialogs the way a user
// does, and writes each window as NAME.bmp into the output folder. The second chart, with
// a region of each basic chart type, is for the region pages and the series dialogs.
//   help_shots <KVRDesigner.exe> <chart.kvr> <regions chart.kvr> <output folder>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "chart_document.h"
#include "commands.h"
#include "control_ids.h"
#include "control_page.h"
#include "data_block.h"
#include "designer_driver.h"
#include "object_editor.h"
#include "object_editor_driver.h"
#include "palette.h"
#include "region_page.h"
#include "series_dialog.h"

using namespace kvrtest;
namespace ids = kvr::control_ids;
namespace oids = kvr::object_ids;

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
    WriteScreenBmp(g_out + "\\" + name + ".bmp", r);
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

// Scrolls a page container down line by line until `control` lies in its upper part (or
// the page ends there), as the scroll bar would.
void ScrollUpperPart(HWND page, HWND control) {
    for (int step = 0; step < 200; ++step) {
        RECT o{}, p{};
        GetWindowRect(control, &o);
        GetWindowRect(page, &p);
        if (o.top < p.top + (p.bottom - p.top) / 3) break;
        SendMessageA(page, WM_VSCROLL, SB_LINEDOWN, 0);
        RECT moved{};
        GetWindowRect(control, &moved);
        if (moved.top == o.top) break;  // the end of the page
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// Scrolls a page container down until `control` is wholly visible (a page whose content
// fits is left alone).
void ScrollIntoView(HWND page, HWND control) {
    for (int step = 0; step < 200; ++step) {
        RECT o{}, p{};
        GetWindowRect(control, &o);
        GetWindowRect(page, &p);
        if (o.bottom <= p.bottom - 4) break;
        SendMessageA(page, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void ScrollTop(HWND page) {
    for (int step = 0; step < 40; ++step) SendMessageA(page, WM_VSCROLL, SB_PAGEUP, 0);
}

// A number typed into an editor's field, then Tab, as a user leaves it.
void TypeNumber(HWND dialog, int id, const std::string& digits) {
    HWND field = GetDlgItem(dialog, id);
    ClickInto(field);
    PressKey(VK_END);
    for (int i = 0; i < 8; ++i) PressKey(VK_BACK);
    TypeChars(field, digits);
    PressTab(field);
}

// The values typed into a points grid of the object editor, after its count.
void TypePoints(HWND editor, int countId, int gridId, const std::vector<std::string>& values) {
    TypeNumber(editor, countId, std::to_string(values.size()));
    HWND grid = GetDlgItem(editor, gridId);
    WaitFor([&] { return GetDlgItem(grid, kvr::GridCellId(static_cast<int>(values.size()))) != nullptr; },
            std::chrono::seconds(5));
    for (std::size_t i = 0; i < values.size(); ++i) {
        HWND cell = GetDlgItem(grid, kvr::GridCellId(static_cast<int>(i + 1)));
        ClickInto(cell);
        PressKey(VK_END);
        for (int k = 0; k < 8; ++k) PressKey(VK_BACK);
        TypeChars(cell, values[i]);
        if (i + 1 == values.size()) PressTab(cell);
    }
}

void ChooseIn(HWND dialog, int id, int32_t value) {
    if (!ChooseItem(GetDlgItem(dialog, id), value)) {
        Note("no item " + std::to_string(value) + " in list " + std::to_string(id));
        ++g_failures;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// The object editor closed with its button, once the shots are taken.
void CloseEditor(Designer& d, HWND editor) {
    PushButton(GetDlgItem(editor, oids::kClose));
    if (!d.WaitUntilGone(editor)) {
        Note("the object editor stayed open");
        ++g_failures;
    }
}

struct FoundDialogs {
    DWORD pid;
    std::string names;
};

BOOL CALLBACK AddVisibleWindow(HWND w, LPARAM p) {
    auto* f = reinterpret_cast<FoundDialogs*>(p);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == f->pid && IsWindowVisible(w)) f->names += "[" + WindowText(w) + "]";
    return TRUE;
}

// The captions of the designer's visible dialogs, for a note when one is missing.
std::string TopDialogs(Designer& d) {
    FoundDialogs f{d.ProcessId(), ""};
    EnumWindows(AddVisibleWindow, reinterpret_cast<LPARAM>(&f));
    return f.names;
}

// The region tab n (0 is "Control"), chosen as a click on it does.
void EnterTab(Designer& d, int n) {
    ClickTab(GetDlgItem(d.Main(), kvr::kTabControlId), n);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// The series dialog of slot j on the active region tab, opened with its button; its
// capture, and its "&Close".
HWND OpenSeriesDialog(Designer& d, int j, int32_t kind) {
    HWND page = d.Page(2);
    HWND button = GetDlgItem(page, kvr::region_ids::SeriesEdit(j));
    ScrollIntoView(page, button);
    d.ToFront();
    ClickOn(button);
    const kvr::SeriesDialogKind* k = kvr::SeriesDialogKindOf(kind);
    HWND dlg = k ? d.WaitForDialog(kvr::SeriesDialogTitle(*k, j)) : nullptr;
    if (!dlg) {
        Note("no series dialog for slot " + std::to_string(j) + "; windows: " + TopDialogs(d));
        ++g_failures;
    }
    return dlg;
}

void CloseSeriesDialog(Designer& d, HWND dlg) {
    if (!dlg) return;
    ClickOn(GetDlgItem(dlg, kvr::series_ids::kClose));
    if (!d.WaitUntilGone(dlg)) {
        Note("the series dialog stayed open");
        ++g_failures;
    }
}

// The object slot's editor, the page first scrolled to the slot so that the button stays
// where the click goes.
HWND OpenEditor(Designer& d, int slot, int type) {
    HWND page = d.Page(1);
    ScrollUpperPart(page, GetDlgItem(page, ids::ObjectFrame(slot)));
    return OpenObjectEditor(d, slot, type);
}

// The object editors of a text, a line with an arrow and a box, placed on the chart by
// typing into their fields; the text's editor also with the whole window, where the
// preview shows the helping grid.
void ShootObjectEditors(Designer& d) {
    HWND main = d.Main();
    const int32_t kLightYellow = static_cast<int32_t>(0xFFFFFFE0), kRed = static_cast<int32_t>(0xFFFF0000);
    const int32_t kSilver = static_cast<int32_t>(0xFFC0C0C0), kGold = static_cast<int32_t>(0xFFFFD700);
    if (HWND e = OpenEditor(d, 1, kvr::kObjectText)) {
        HWND text = GetDlgItem(e, oids::kText);
        ClickInto(text);
        TypeChars(text, "Best quarter");
        TypeNumber(e, oids::kLeft, "360");
        TypeNumber(e, oids::kTop, "50");
        TypeNumber(e, oids::kFontSize, "10");
        PushButton(GetDlgItem(e, oids::kBold));
        ChooseIn(e, oids::kStyle, KVR_BOX_FLAT_SHADOW);
        ChooseIn(e, oids::kBackColor, kLightYellow);
        TypeNumber(e, oids::kGridSize, "20");
        ChooseIn(e, oids::kGridColor, kSilver);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        Capture("object-text", e);
        Capture("object-editor-window", main);
        CloseEditor(d, e);
    } else {
        Note("no editor for the text; dialogs: " + TopDialogs(d));
        ++g_failures;
    }
    if (HWND e = OpenEditor(d, 2, kvr::kObjectLine)) {
        TypePoints(e, oids::kXCount, oids::kXPoints, {"460", "478"});
        TypePoints(e, oids::kYCount, oids::kYPoints, {"62", "76"});
        ChooseIn(e, oids::kLineColor, kRed);
        ChooseIn(e, oids::kPenSize, 2);
        ChooseIn(e, oids::kEndCap, KVR_ANCHOR_ARROW_CLOSED);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        Capture("object-line", e);
        CloseEditor(d, e);
    } else {
        Note("no editor for the line");
        ++g_failures;
    }
    if (HWND e = OpenEditor(d, 3, kvr::kObjectBox)) {
        // A see-through box that marks the best quarter.
        TypeNumber(e, oids::kLeft, "462");
        TypeNumber(e, oids::kTop, "72");
        TypeNumber(e, oids::kWidth, "122");
        TypeNumber(e, oids::kHeight, "336");
        ChooseIn(e, oids::kStyle, KVR_BOX_ROUNDEDGE);
        ChooseIn(e, oids::kBackColor, kGold);
        TypeNumber(e, oids::kTransparency, "60");
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        Capture("object-box", e);
        // The objects are in place: the helping grid goes, as the guide advises.
        TypeNumber(e, oids::kGridSize, "0");
        CloseEditor(d, e);
    } else {
        Note("no editor for the box");
        ++g_failures;
    }
    // The chart with the three objects, once the main window has repainted.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Capture("objects-preview", ChartControl(main));
}

// The region pages of the three basic chart types and the series dialogs of their
// series: bars and a line in region 1, a pie in region 2, an XY series in region 3 whose
// Y values come from a data file.
void ShootRegions(const std::string& exe, const std::string& chart) {
    Designer d(exe, "\"" + chart + "\"");
    HWND main = d.Main();
    if (!main) {
        Note("the designer did not come up with the regions chart");
        ++g_failures;
        return;
    }
    d.ToFront();
    Capture("regions-window", main);
    HWND tabs = GetDlgItem(main, kvr::kTabControlId);
    HWND page = d.Page(2);
    namespace rids = kvr::region_ids;
    struct Region {
        int tab;
        const char* name;
    };
    for (const Region& r : {Region{1, "region-grid"}, Region{2, "region-nongrid"}, Region{3, "region-xy"}}) {
        EnterTab(d, r.tab);
        ScrollTop(page);
        CaptureLeftOf(r.name, main, tabs, 2);
        if (r.tab == 1) {
            ScrollUpperPart(page, GetDlgItem(page, rids::kLegendFrame));
            CaptureLeftOf(std::string(r.name) + "-lower", main, tabs, 2);
            HWND bar = OpenSeriesDialog(d, 1, kvr::kKindBar);
            Capture("series-bar", bar);
            CloseSeriesDialog(d, bar);
            HWND line = OpenSeriesDialog(d, 2, kvr::kKindLineArea);
            Capture("series-line", line);
            CloseSeriesDialog(d, line);
        } else if (r.tab == 2) {
            HWND pie = OpenSeriesDialog(d, 1, kvr::kKindGridless);
            Capture("series-pie", pie);
            CloseSeriesDialog(d, pie);
        } else {
            HWND xy = OpenSeriesDialog(d, 1, kvr::kKindXY);
            Capture("series-xy", xy);
            if (xy) {
                ClickOn(GetDlgItem(xy, kvr::data_ids::kSecondBlock.browse));
                HWND open = d.WaitForDialog("Open Data File");
                Capture("data-file-dialog", open);
                if (open) {
                    PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
                    d.WaitUntilGone(open);
                }
            }
            CloseSeriesDialog(d, xy);
        }
    }
    d.Close();
}

// A first chart as the guide walks a new user through it: a new chart's region 1 gets a
// caption, a pie series with four values typed into its dialog, and legend texts.
void ShootFirstChart(const std::string& exe) {
    DeleteSettings();  // the designer would open the chart it had last
    Designer d(exe);
    HWND main = d.Main();
    if (!main) {
        Note("the designer did not come up without a chart");
        ++g_failures;
        return;
    }
    d.ToFront();
    d.Command(kvr::kCmdNew);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    namespace rids = kvr::region_ids;
    EnterTab(d, 1);
    HWND page = d.Page(2);
    HWND caption = GetDlgItem(page, rids::kCaptionText);
    ClickInto(caption);
    TypeChars(caption, "Sales by region");
    PressTab(caption);
    HWND add = GetDlgItem(page, rids::SeriesAdd(1));
    ScrollIntoView(page, add);
    ClickInto(add);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (HWND dlg = OpenSeriesDialog(d, 1, kvr::kKindGridless)) {
        HWND grid = GetDlgItem(dlg, kvr::data_ids::kFirstBlock.grid);
        HWND first = GetDlgItem(grid, kvr::GridCellId(1));
        ClickInto(first);
        const char* values[] = {"35", "20", "25", "20"};
        for (int i = 0; i < 4; ++i) {
            TypeText(values[i]);
            PressKey(i < 3 ? VK_RETURN : VK_TAB);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        CloseSeriesDialog(d, dlg);
    }
    // A new chart's region has no legend: the legend texts wait for a position.
    ChooseIn(page, rids::kLegendAlign, KVR_LEGEND_RIGHT);
    HWND legend = GetDlgItem(page, rids::kLegendText);
    ScrollIntoView(page, legend);
    ClickInto(legend);
    const char* names[] = {"North", "South", "East", "West"};
    for (int i = 0; i < 4; ++i) {
        TypeChars(legend, names[i]);
        if (i < 3) PressKey(VK_RETURN);
    }
    PressTab(legend);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    CaptureLeftOf("first-chart", main, ChartControl(main), 8);
    d.Close();
}

// Twelve months pasted from a spreadsheet into the bar series of the example chart, with
// the note about what was skipped; then the chart made 1600 x 1200 and scrolled to its
// lower right corner.
void ShootDailyUse(const std::string& exe, const std::string& chart) {
    Designer d(exe, "\"" + chart + "\"");
    HWND main = d.Main();
    if (!main) return;
    d.ToFront();
    EnterTab(d, 1);
    if (HWND dlg = OpenSeriesDialog(d, 1, kvr::kKindBar)) {
        std::string block = "Month\tSales\tCosts\r\n";
        const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const int sales[] = {12, 15, 11, 18, 14, 16, 19, 21, 17, 15, 20, 24};
        for (int m = 0; m < 12; ++m)
            block += std::string(months[m]) + "\t" + std::to_string(sales[m]) + "\t" + std::to_string(sales[m] / 2) + "\r\n";
        PutClipboardText(block);
        ClickInto(GetDlgItem(GetDlgItem(dlg, kvr::data_ids::kFirstBlock.grid), kvr::GridCellId(1)));
        PressChord(VK_CONTROL, 'V');
        HWND note = d.WaitForDialog("KVRDesigner");
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        RECT a{}, b{}, both{};
        GetWindowRect(dlg, &a);
        if (note) GetWindowRect(note, &b);
        UnionRect(&both, &a, &b);
        GetWindowRect(main, &b);
        both.right = std::max(both.right, b.left + (b.right - b.left) * 3 / 4);
        WriteRect("series-paste", both);
        if (note) {
            PressKey(VK_RETURN);
            d.WaitUntilGone(note);
        }
        CloseSeriesDialog(d, dlg);
    }
    EnterTab(d, 0);
    for (const auto& [id, value] : {std::pair{ids::kWidth, "1600"}, std::pair{ids::kHeight, "1200"}}) {
        HWND field = d.PageControl(1, id);
        ClickInto(field);
        TypeChars(field, value);
        PressTab(field);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    HWND area = GetDlgItem(main, kPreviewAreaId);
    SendMessageA(area, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageA(area, WM_HSCROLL, SB_BOTTOM, 0);
    Capture("preview-scrolled", main);
    d.Close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: help_shots <KVRDesigner.exe> <chart.kvr> <regions chart.kvr> <output folder>\n");
        return 2;
    }
    const std::string exe = ToWindowsPath(argv[1]);
    const std::string chart = ToWindowsPath(argv[2]);
    const std::string regions = ToWindowsPath(argv[3]);
    g_out = ToWindowsPath(argv[4]);
    DeleteSettings();

    Designer d(exe, "\"" + chart + "\"");
    HWND main = d.Main();
    if (!main) {
        Note("the designer did not come up");
        return 1;
    }
    d.ToFront();
    // KVR_SHOTS_PART=objects, regions, first or daily takes only those pictures (while working on them).
    const char* partEnv = std::getenv("KVR_SHOTS_PART");
    const std::string part = partEnv ? partEnv : "";
    if (part == "objects") {
        ShootObjectEditors(d);
        d.Close();
        return g_failures == 0 ? 0 : 1;
    }
    if (part == "first") {
        d.Close();
        ShootFirstChart(exe);
        return g_failures == 0 ? 0 : 1;
    }
    if (part == "daily") {
        d.Close();
        ShootDailyUse(exe, chart);
        return g_failures == 0 ? 0 : 1;
    }
    if (part == "regions") {
        d.Close();
        ShootRegions(exe, regions);
        return g_failures == 0 ? 0 : 1;
    }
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
    HWND preview = ChartControl(main);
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

    ShootObjectEditors(d);

    d.Close();
    DeleteSettings();
    ShootRegions(exe, regions);
    DeleteSettings();
    ShootFirstChart(exe);
    DeleteSettings();
    ShootDailyUse(exe, chart);
    DeleteSettings();
    return g_failures == 0 ? 0 : 1;
}
