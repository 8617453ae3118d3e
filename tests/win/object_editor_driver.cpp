#include "object_editor_driver.h"

#include <cstdlib>

#include "control_page.h"
#include "object_editor.h"

namespace kvrtest {

std::string TextOf(HWND w) {
    char text[4096] = {};
    SendMessageA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

bool ChooseItem(HWND combo, int32_t value) {
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        if (static_cast<int32_t>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) != value) continue;
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        // Posted, as the combo box posts its own notification after a choice.
        PostMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        return true;
    }
    return false;
}

int32_t ChosenItem(HWND combo) {
    const LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return at < 0 ? 0 : static_cast<int32_t>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

namespace {

// The window with the keyboard focus in the thread that owns the control.
HWND FocusOf(HWND control) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(control, nullptr);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// Keys go where the focus is: click into the control first unless it has it.
void Focus(HWND control) {
    if (FocusOf(control) != control) ClickInto(control);
    WaitFor([control] { return FocusOf(control) == control; }, std::chrono::seconds(3));
}

}  // namespace

void ClickInto(HWND control) { ClickAt(OnScreen(control, 4, 4)); }

void TypeChars(HWND control, const std::string& text) {
    Focus(control);
    TypeText(text);
}

void PressTab(HWND control) {
    Focus(control);
    PressKey(VK_TAB);
}

void PressDown(HWND control) {
    Focus(control);
    PressKey(VK_DOWN);
}

void PushButton(HWND button) { ClickOn(button); }

HWND OpenObjectEditor(Designer& d, int slot, int type) {
    HWND page = PageContainer(d.Main(), 1);
    HWND list = GetDlgItem(page, kvr::control_ids::ObjectTypeList(slot));
    HWND button = GetDlgItem(page, kvr::control_ids::ObjectEditButton(slot));
    if (!ChooseItem(list, type)) return nullptr;
    if (!WaitFor([&] { return IsWindowEnabled(button) != 0; }, std::chrono::seconds(5))) return nullptr;
    // The button must be on the screen for the click: scroll the page down to it, as its
    // scroll bar would.
    d.ToFront();
    RECT client{};
    GetClientRect(page, &client);
    POINT bottom{0, client.bottom};
    ClientToScreen(page, &bottom);
    for (int step = 0; step < 200; ++step) {
        RECT r{};
        GetWindowRect(button, &r);
        if (r.bottom <= bottom.y) break;
        // Sent, not posted: the next look at the button sees where it went.
        SendMessageA(page, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    Sleep(150);
    PushButton(button);
    return d.WaitForDialog(kvr::ObjectEditorTitle(slot));
}

std::string PointerInfoAt(Designer& d, int x, int y) {
    HWND chart = ChartControl(d.Main());
    ClickWith(VK_CONTROL, OnScreen(chart, x, y));
    return d.AnswerMessageBox("KVDesigner");
}

int ObjectInfoValue(const std::string& info, const std::string& label) {
    const auto section = info.find("Info about the CustomObject:");
    if (section == std::string::npos) return -99999;
    const auto at = info.find(label, section);
    if (at == std::string::npos) return -99999;
    return std::atoi(info.c_str() + at + label.size());
}

}  // namespace kvrtest
