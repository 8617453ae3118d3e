#include "object_editor_driver.h"

#include <cstdlib>

#include "control_page.h"
#include "object_editor.h"

namespace kvrtest {

HWND PageContainer(HWND main, int n) {
    const std::string caption = "Page " + std::to_string(n);
    for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (ClassOf(c) == "#32770" && WindowText(c) == caption) return c;
    return nullptr;
}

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
        // Posted, so that it comes after the input posted before it.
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

void ClickInto(HWND control) {
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

void TypeChars(HWND control, const std::string& text) {
    for (char c : text) PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void PressTab(HWND control) { PostMessageA(control, WM_CHAR, VK_TAB, 1); }

void PressDown(HWND control) { PostMessageA(control, WM_KEYDOWN, VK_DOWN, 1); }

void PushButton(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

HWND OpenObjectEditor(Designer& d, int slot, int type) {
    HWND page = PageContainer(d.Main(), 1);
    HWND list = GetDlgItem(page, kvr::control_ids::ObjectTypeList(slot));
    HWND button = GetDlgItem(page, kvr::control_ids::ObjectEditButton(slot));
    if (!ChooseItem(list, type)) return nullptr;
    if (!WaitFor([&] { return IsWindowEnabled(button) != 0; }, std::chrono::seconds(5))) return nullptr;
    PushButton(button);
    return d.WaitForDialog(kvr::ObjectEditorTitle(slot));
}

std::string PointerInfoAt(Designer& d, int x, int y) {
    HWND chart = GetDlgItem(d.Main(), kChartId);
    PostMessageA(chart, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(x, y));
    PostMessageA(chart, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(x, y));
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
