#include "hand_driver.h"

#include <commctrl.h>

#include <cstdio>

#include "commands.h"
#include "control_ids.h"
#include "region_page.h"

namespace kvrtest {

namespace rids = kvr::region_ids;

// The keyboard's window in the designer's thread.
HWND FocusIn(HWND anyOfItsWindows) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(anyOfItsWindows, nullptr), &info) ? info.hwndFocus : nullptr;
}

bool HasFocus(HWND control) {
    return WaitFor([&] { return FocusIn(control) == control; }, std::chrono::seconds(5));
}

// A numeric field or text box: clicked (a numeric field selects its text when it gets
// the keyboard), its old text selected with the keys, the new one typed, left with Tab.
void Fill(HWND field, const std::string& text) {
    ClickOn(field);
    HasFocus(field);
    PressKey(VK_END);
    PressKey(VK_HOME, true);
    TypeText(text);
    PressKey(VK_TAB);
}

// Values into a data grid: a click into the first cell, Enter between the values, Tab at
// the end.
void FillGrid(HWND grid, const std::vector<std::string>& values) {
    HWND first = GetDlgItem(grid, kvr::GridCellId(1));
    ClickAt(OnScreen(first, 4, 4));
    HasFocus(first);
    for (std::size_t i = 0; i < values.size(); ++i) {
        TypeText(values[i]);
        PressKey(i + 1 < values.size() ? VK_RETURN : VK_TAB);
    }
}

// The count of a data block typed and left: the grid takes that many rows and the first
// cell the keyboard; then the values.
void TypeValues(HWND dialog, const kvr::data_ids::DataBlockIds& block, const std::vector<std::string>& values) {
    Fill(GetDlgItem(dialog, block.count), std::to_string(values.size()));
    HWND grid = GetDlgItem(dialog, block.grid);
    WaitFor([&] { return GetDlgItem(grid, kvr::GridCellId(static_cast<int>(values.size()))) != nullptr; });
    FillGrid(grid, values);
}

bool Checked(HWND control) { return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// A check box or radio button clicked where its box is, until it shows the tick.
void Tick(HWND button) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT r{};
        GetWindowRect(button, &r);
        ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        if (WaitFor([&] { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }, std::chrono::seconds(3)))
            return;
        Shot("tick-missed-" + std::to_string(GetDlgCtrlID(button)) + "-" + std::to_string(attempt));
        std::fprintf(stderr, "click on %d did not tick it (attempt %d)\n", GetDlgCtrlID(button), attempt + 1);
    }
}

int32_t ChosenValue(HWND combo) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return at < 0 ? -999 : static_cast<int32_t>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

namespace {

struct ListSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK VisitForList(HWND w, LPARAM p) {
    auto* f = reinterpret_cast<ListSearch*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != f->pid || !IsWindowVisible(w) || ClassOf(w) != "ComboLBox") return TRUE;
    f->found = w;
    return FALSE;
}

}  // namespace

HWND DroppedList(DWORD pid) {
    ListSearch find{pid, nullptr};
    EnumWindows(VisitForList, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// An item of a drop-down list chosen as a hand chooses it: a click opens the list, clicks
// on its scroll arrow bring the item into view, a click on the item takes it. Only the
// last click changes the selection, so the page sees one choice.
bool PickItem(HWND combo, int index) {
    DWORD pid = 0;
    GetWindowThreadProcessId(combo, &pid);
    ClickOn(combo);
    HWND list = nullptr;
    if (!WaitFor([&] { return (list = DroppedList(pid)) != nullptr; }, std::chrono::seconds(5))) return false;
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client{}, frame{};
    GetClientRect(list, &client);
    GetWindowRect(list, &frame);
    const int rows = height > 0 ? client.bottom / height : 1;
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    for (int step = 0; step < 400; ++step) {
        const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
        if (index >= top && index < top + rows) {
            ClickAt(OnScreen(list, client.right / 2, (index - top) * height + height / 2));
            return WaitFor([&] { return !IsWindowVisible(list) && SendMessageA(combo, CB_GETCURSEL, 0, 0) == index; },
                           std::chrono::seconds(5));
        }
        const bool down = index >= top + rows;
        ClickAt(POINT{frame.right - 2 - arrow / 2, down ? frame.bottom - 2 - arrow / 2 : frame.top + 2 + arrow / 2});
    }
    return false;
}

bool PickValue(HWND combo, int32_t value) {
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<int32_t>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == value)
            return PickItem(combo, static_cast<int>(i)) && WaitFor([&] { return ChosenValue(combo) == value; });
    return false;
}

// Scrolls a page container with clicks into its scroll bar until the control is in view.
void ScrollIntoView(HWND page, HWND control) {
    RECT pageRect{};
    GetWindowRect(page, &pageRect);
    RECT client{};
    GetClientRect(page, &client);
    const POINT top = OnScreen(page, 0, 0), bottom = OnScreen(page, 0, client.bottom);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    for (int step = 0; step < 300; ++step) {
        RECT r{};
        GetWindowRect(control, &r);
        if (r.top >= top.y && r.bottom <= bottom.y) {
            if (step > 0) Sleep(300);  // the page's last move drawn before the next click
            return;
        }
        const bool down = r.bottom > bottom.y;
        // A page at a time while far away, a line at a time near.
        const bool distant = down ? r.top > bottom.y : r.bottom < top.y;
        const int y = down ? (distant ? pageRect.bottom - arrow - 6 : pageRect.bottom - arrow / 2 - 2)
                           : (distant ? pageRect.top + arrow + 6 : pageRect.top + arrow / 2 + 2);
        ClickAt(POINT{pageRect.right - arrow / 2 - 2, y});
        // The next look must see where the click took the page.
        WaitFor([&] {
            RECT now{};
            GetWindowRect(control, &now);
            return now.top != r.top;
        }, std::chrono::seconds(2));
    }
}

void ClickButton(HWND page, HWND button) {
    ScrollIntoView(page, button);
    ClickOn(button);
}

// The common file dialog: the name typed into its file name box, then Enter.
bool TypeIntoFileDialog(Designer& d, const std::string& title, const std::string& path) {
    HWND dlg = nullptr;
    // The first file dialog of a fresh prefix takes its time.
    if (!WaitFor([&] { return (dlg = d.FindDialog(title)) != nullptr; }, std::chrono::seconds(40))) return false;
    return d.TypeIntoFileDialog(dlg, path);
}

// A message box answered with Enter; its text.
std::string AnswerWithEnter(Designer& d, const std::string& caption) {
    HWND box = d.WaitForDialog(caption);
    if (!box) return "<no message box \"" + caption + "\">";
    const std::string text = Designer::StaticTexts(box);
    WaitFor([&] { return GetForegroundWindow() == box; }, std::chrono::seconds(5));
    PressKey(VK_RETURN);
    d.WaitUntilGone(box);
    return text;
}

void Ctrl(WORD key) {
    PressChord(VK_CONTROL, key);
    Sleep(150);
}

// The File menu opened with Alt+F and the command's line reached with the arrow keys,
// which pass over separators, then Enter. The lines are counted from the menu's own table:
// another process's menu cannot be read here.
bool FileMenuItem(int command) {
    int steps = 0;
    bool found = false;
    for (const int item : kvr::kFileMenu) {
        if (item == kvr::kRecentFilesHere) {
            for (int k = 0; k < 4 && !found; ++k) {
                if (kvr::kCmdRecentFile1 + k == command) found = true;
                else ++steps;
            }
        } else if (item == command) {
            found = true;
        } else if (item != 0) {
            ++steps;
        }
        if (found) break;
    }
    if (!found) return false;
    PressChord(VK_MENU, 'F');
    Sleep(350);
    for (int i = 0; i < steps; ++i) PressKey(VK_DOWN);
    Shot("menu-" + std::to_string(command));
    PressKey(VK_RETURN);
    return true;
}

void EnterTab(HWND main, int tab) {
    HWND tabs = GetDlgItem(main, kvr::kTabControlId);
    ClickTab(tabs, tab);
    WaitFor([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == tab; }, std::chrono::seconds(5));
    Sleep(300);
}

// Opens the series dialog of slot j of the region page after adding the slot with that
// series type.
HWND AddSeries(Designer& d, HWND page, int j, int32_t kind, const std::string& title) {
    HWND add = GetDlgItem(page, rids::SeriesAdd(j));
    ScrollIntoView(page, GetDlgItem(page, rids::SeriesFrame(j)));
    ScrollIntoView(page, GetDlgItem(page, rids::SeriesEdit(j)));
    Tick(add);
    if (!WaitFor([&] { return Checked(add) && IsWindowEnabled(GetDlgItem(page, rids::SeriesType(j))); })) {
        Shot("failed-add-series-" + std::to_string(j));
        return nullptr;
    }
    HWND type = GetDlgItem(page, rids::SeriesType(j));
    if (ChosenValue(type) != kind && !PickValue(type, kind)) {
        Shot("failed-series-type-" + std::to_string(j));
        return nullptr;
    }
    ClickButton(page, GetDlgItem(page, rids::SeriesEdit(j)));
    HWND dialog = d.WaitForDialog(title);
    if (!dialog) Shot("failed-series-dialog-" + std::to_string(j));
    if (dialog) WaitFor([&] { return GetForegroundWindow() == dialog; }, std::chrono::seconds(5));
    return dialog;
}

// The dialog's close button; done when the main window takes input again.
bool CloseDialog(Designer& d, HWND dialog, int closeId) {
    ClickOn(GetDlgItem(dialog, closeId));
    return d.WaitUntilGone(dialog) && WaitFor([&] { return IsWindowEnabled(d.Main()) != 0; });
}

}  // namespace kvrtest
