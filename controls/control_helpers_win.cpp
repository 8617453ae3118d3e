#include "control_helpers.h"

#include <map>
#include <vector>

#include "control_ids.h"
#include "control_rules.h"
#include "named_colors.h"
#include "text_rules.h"
#include "win_util.h"

namespace kvr {

using namespace ctl;

namespace {

HWND MakeChild(const char* className, std::string_view text, DWORD style, HWND parent, int id, int left, int top,
               int width, int height) {
    const std::string caption(text);
    HWND w = CreateWindowExA(0, className, caption.c_str(), WS_CHILD | WS_VISIBLE | style, left, top, width, height,
                             parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                             nullptr);
    if (w) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
    return w;
}

// One picture per bitmap resource for the whole run: a button does not own its image, and
// the editor makes buttons by the hundred (and the selection list anew for every count).
HANDLE ButtonBitmap(const char* name) {
    static std::map<std::string, HANDLE> loaded;
    HANDLE& image = loaded[name];
    // The light grey of the picture becomes the button face.
    if (!image) image = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    return image;
}

LRESULT ListMessage(HWND parent, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageA(parent, id, message, wParam, lParam);
}

int ItemCount(HWND parent, int id) {
    const LRESULT n = ListMessage(parent, id, CB_GETCOUNT);
    return n > 0 ? static_cast<int>(n) : 0;
}

std::string RawTextAt(HWND parent, int id, int position) {
    const LRESULT n = ListMessage(parent, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(position));
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<std::size_t>(n) + 1, '\0');
    ListMessage(parent, id, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(buf.data()));
    return std::string(buf.data());
}

}  // namespace

HWND MakeColorList(HWND parent, int id, int left, int top, int width, int height) {
    return MakeChild("COMBOBOX", "",
                     WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_DISABLENOSCROLL, parent, id,
                     left, top, width, height);
}

void FillColorList(HWND list) {
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    int selected = 0;
    for (const NamedColor& c : ColorTable()) {
        const LRESULT at = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
        if (at < 0) continue;
        SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(c.value));
        if (c.value == 0) selected = static_cast<int>(at);
    }
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

HWND MakeBitmapButton(HWND parent, int id, const char* bitmap, int left, int top, int width, int height) {
    HWND button = MakeChild("BUTTON", "", WS_TABSTOP | BS_BITMAP, parent, id, left, top, width, height);
    HANDLE image = ButtonBitmap(bitmap);
    if (button && image) SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
    return button;
}

HWND MakePickerButton(HWND parent, int id, int left, int top, int width, int height) {
    return MakeBitmapButton(parent, id, kPickerButtonBitmap, left, top, width, height);
}

HWND MakeLabel(HWND parent, int id, std::string_view text, int left, int top, int width, int height) {
    return MakeChild("STATIC", text, 0, parent, id, left, top, width, height);
}

int ListSelectionPosition(HWND parent, int id) {
    const LRESULT at = ListMessage(parent, id, CB_GETCURSEL);
    return at >= 0 ? static_cast<int>(at) : -1;
}

void ListSelectPosition(HWND parent, int id, int position) {
    ListMessage(parent, id, CB_SETCURSEL, static_cast<WPARAM>(position));
}

// The list is looked up once: finding a child by its id costs Wine a server round trip,
// and the colour lists hold 174 items.
void ListSelectValue(HWND parent, int id, int32_t value) {
    HWND list = GetDlgItem(parent, id);
    std::vector<int32_t> values;
    for (int i = 0, n = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0)); i < n; ++i)
        values.push_back(static_cast<int32_t>(SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    const int at = PositionOfValue(values, value);
    if (at >= 0) SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

void ListSelectText(HWND parent, int id, std::string_view text) {
    HWND list = GetDlgItem(parent, id);
    std::vector<std::string> texts;
    for (int i = 0, n = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0)); i < n; ++i) {
        const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::vector<char> buf(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
        if (length > 0) SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf.data()));
        texts.emplace_back(buf.data());
    }
    const int at = PositionOfText(texts, text);
    if (at >= 0) SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

int32_t ListSelectedValue(HWND parent, int id) {
    const int at = ListSelectionPosition(parent, id);
    return at >= 0 ? ListValueAt(parent, id, at) : 0;
}

int32_t ListValueAt(HWND parent, int id, int position) {
    // Item values are 32-bit; a position outside the list reads as 0.
    if (position < 0 || position >= ItemCount(parent, id)) return 0;
    return static_cast<int32_t>(ListMessage(parent, id, CB_GETITEMDATA, static_cast<WPARAM>(position)));
}

std::string ListSelectedText(HWND parent, int id) {
    const int at = ListSelectionPosition(parent, id);
    return at >= 0 ? CleanText(RawTextAt(parent, id, at)) : std::string();
}

std::string ListTextAt(HWND parent, int id, int position) {
    const std::string text = CleanText(RawTextAt(parent, id, position));
    return text.empty() ? "0" : text;
}

int ListAdd(HWND parent, int id, std::string_view text, int32_t value) {
    const std::string item(text);
    const LRESULT at = ListMessage(parent, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (at >= 0) ListMessage(parent, id, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(value));
    return static_cast<int>(at);
}

void ListClear(HWND parent, int id) { ListMessage(parent, id, CB_RESETCONTENT); }

double FieldNumber(HWND parent, int id) { return ValueOf(WindowTextOf(GetDlgItem(parent, id))); }

std::string FieldText(HWND parent, int id) { return CleanText(WindowTextOf(GetDlgItem(parent, id))); }

void SetFieldText(HWND parent, int id, std::string_view text) {
    SetDlgItemTextA(parent, id, std::string(text).c_str());
}

bool CheckState(HWND parent, int id) { return IsDlgButtonChecked(parent, id) == BST_CHECKED; }

void SetCheckState(HWND parent, int id, bool checked) {
    CheckDlgButton(parent, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

int CheckedRadio(HWND parent, int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(parent, id) == BST_CHECKED) return id;
    return 0;
}

}  // namespace kvr
