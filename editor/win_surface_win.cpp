#include "win_surface_win.h"

#include "control_helpers.h"
#include "control_ids.h"
#include "data_grid.h"
#include "selection_list.h"
#include "dialog_template_win.h"
#include "numeric_edit.h"
#include "text_rules.h"
#include "win_util.h"

namespace kvr {

namespace {

// Numbers on the pages: whole numbers without decimals, reals with the locale's.
constexpr int kWholeNumberMode = 2;
constexpr int kRealNumberMode = 1;

HWND MakeChild(HWND parent, const char* cls, const std::string& text, DWORD style, int id, RECT px,
               DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, px.left, px.top,
                           px.right - px.left, px.bottom - px.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

void WinSurface::Create(const PageRow& row, int x, int y) {
    const RowDef& d = *row.def;
    RECT px = DialogUnitsToPixels(window_, RECT{x, y, x + d.cx, y + d.cy});
    // Pixel sizes are those of a 96 DPI screen.
    if (d.sizeInPixels)
        px = RECT{px.left, px.top, px.left + ctl::ScreenPixels(d.cx), px.top + ctl::ScreenPixels(d.cy)};
    const std::string caption = RowCaption(row);
    HWND w = nullptr;
    switch (d.kind) {
    case RowKind::Frame: w = MakeChild(window_, "BUTTON", caption, BS_GROUPBOX, row.id, px); break;
    case RowKind::Label: w = MakeChild(window_, "STATIC", caption, SS_LEFT | SS_NOPREFIX, row.id, px); break;
    case RowKind::Separator: w = MakeChild(window_, "STATIC", "", SS_ETCHEDHORZ, row.id, px); break;
    case RowKind::List:
    case RowKind::TextList:
        w = MakeChild(window_, "COMBOBOX", "",
                      WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS |
                          (d.kind == RowKind::TextList ? CBS_SORT : 0),
                      row.id, px);
        if (d.kind == RowKind::List) FillList(row.id, d.items);
        break;
    case RowKind::ColorList:
        w = MakeColorList(window_, row.id, px.left, px.top, px.right - px.left, px.bottom - px.top);
        FillColorList(w);
        break;
    case RowKind::PickerButton:
        w = MakePickerButton(window_, row.id, px.left, px.top, px.right - px.left, px.bottom - px.top);
        break;
    case RowKind::FileButton:
        w = MakeBitmapButton(window_, row.id, kFileButtonBitmap, px.left, px.top, px.right - px.left,
                             px.bottom - px.top);
        break;
    case RowKind::Numeric:
    case RowKind::Real:
        w = CreateNumEdit(window_, row.id, px.left, px.top, px.right - px.left, 0,
                          d.kind == RowKind::Real ? kRealNumberMode : kWholeNumberMode, true, px.bottom - px.top);
        break;
    case RowKind::Text:
        w = MakeChild(window_, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, row.id, px, WS_EX_CLIENTEDGE);
        break;
    case RowKind::MultiText:
        w = MakeChild(window_, "EDIT", "", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                      row.id, px, WS_EX_CLIENTEDGE);
        break;
    case RowKind::Check:
        w = MakeChild(window_, "BUTTON", caption, WS_TABSTOP | BS_AUTOCHECKBOX, row.id, px);
        break;
    case RowKind::Radio:
        w = MakeChild(window_, "BUTTON", caption, WS_TABSTOP | BS_AUTORADIOBUTTON, row.id, px);
        break;
    case RowKind::Button:
        w = MakeChild(window_, "BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, row.id, px);
        break;
    case RowKind::Grid:
        gridModes_[row.id] = d.value;
        w = CreateDataGrid(window_, row.id, px.left, px.top, px.right - px.left, px.bottom - px.top, 1, false,
                           d.value);
        break;
    case RowKind::SelectionList:
        w = CreateSelectionList(window_, row.id, px.left, px.top, px.right - px.left, px.bottom - px.top, 1, false);
        break;
    }
    // One font for every control of a window: its dialog font.
    if (w) SendMessageA(w, WM_SETFONT, SendMessageA(window_, WM_GETFONT, 0, 0), FALSE);
    // Consecutive radio buttons form a group, so a click unchecks only its partners; the
    // control after them starts the next group.
    if (w && (d.kind == RowKind::Radio) != (lastCreated_ == RowKind::Radio))
        SetWindowLongPtrA(w, GWL_STYLE, GetWindowLongPtrA(w, GWL_STYLE) | WS_GROUP);
    lastCreated_ = d.kind;
}

double WinSurface::Number(int id) const { return GetNumEditValue(window_, id); }
void WinSurface::SetNumber(int id, double value) { SetNumEditValue(window_, id, value); }
std::string WinSurface::Text(int id) const { return FieldText(window_, id); }
void WinSurface::SetText(int id, std::string_view text) { SetFieldText(window_, id, text); }
bool WinSurface::Checked(int id) const { return CheckState(window_, id); }
void WinSurface::SetChecked(int id, bool checked) { SetCheckState(window_, id, checked); }

void WinSurface::FillList(int id, std::span<const ListItem> items) {
    ListClear(window_, id);
    for (const ListItem& item : items) ListAdd(window_, id, item.text, item.value);
}

void WinSurface::FillTextList(int id, const std::vector<std::string>& texts) {
    ListClear(window_, id);
    for (const std::string& text : texts) ListAdd(window_, id, text, 0);
}

int32_t WinSurface::SelectedValue(int id) const { return ListSelectedValue(window_, id); }
int WinSurface::SelectedPosition(int id) const { return ListSelectionPosition(window_, id); }
std::string WinSurface::SelectedText(int id) const { return ListSelectedText(window_, id); }
void WinSurface::SelectValue(int id, int32_t value) { ListSelectValue(window_, id, value); }
void WinSurface::SelectPosition(int id, int position) { ListSelectPosition(window_, id, position); }
void WinSurface::SelectText(int id, std::string_view text) { ListSelectText(window_, id, text); }
int WinSurface::ItemCount(int id) const {
    return static_cast<int>(SendDlgItemMessageA(window_, id, CB_GETCOUNT, 0, 0));
}
void WinSurface::Enable(int id, bool enabled) { EnableWindow(Item(id), enabled); }
bool WinSurface::Enabled(int id) const { return IsWindowEnabled(Item(id)) != 0; }
void WinSurface::Show(int id, bool visible) { ShowWindow(Item(id), visible ? SW_SHOW : SW_HIDE); }
bool WinSurface::Visible(int id) const { return (GetWindowLongA(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }

void WinSurface::Place(int id, int x, int y) {
    const RECT px = DialogUnitsToPixels(window_, RECT{x, y, x, y});
    SetWindowPos(Item(id), nullptr, px.left, px.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinSurface::Focus(int id) {
    // Into a grid means into its first cell.
    HWND first = gridModes_.count(id) ? GetDlgItem(Item(id), kGridFirstCellId) : nullptr;
    SetFocus(first ? first : Item(id));
}

std::vector<double> WinSurface::GridValues(int id) const { return GetDataGridValues(Item(id)); }
void WinSurface::SetGridValues(int id, std::span<const double> values) { SetDataGridValues(Item(id), values); }
void WinSurface::SetGridRows(int id, int count) {
    const auto mode = gridModes_.find(id);
    SetDataGridRowCount(window_, id, count, mode == gridModes_.end() ? 2 : mode->second);
}
int WinSurface::GridFocusRow(int id) const { return DataGridFocusRow(Item(id)); }
void WinSurface::FocusGridRow(int id, int row) { FocusDataGridRow(Item(id), row); }
std::vector<int32_t> WinSurface::SelectionColors(int id) const { return GetSelectionListColors(window_, id); }
void WinSurface::SetSelectionColors(int id, std::span<const int32_t> colors) {
    SetSelectionListColors(window_, id, colors);
}
void WinSurface::SetSelectionRows(int id, int count) { SetSelectionListRowCount(window_, id, count); }

int WinSurface::UnitsToPixelsY(int units) const { return DialogUnitsToPixels(window_, RECT{0, 0, 0, units}).bottom; }

int WinSurface::TopInUnits(int id) const {
    RECT r{};
    GetWindowRect(Item(id), &r);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    return PixelsToUnitsY(window_, r.top);
}

bool NotifyOf(WORD code, Notify& notify) {
    switch (code) {
    case CBN_SELCHANGE: notify = Notify::SelChange; return true;
    case BN_CLICKED: notify = Notify::Clicked; return true;
    case EN_SETFOCUS: notify = Notify::FocusIn; return true;
    case EN_KILLFOCUS: notify = Notify::FocusOut; return true;
    default: return false;
    }
}

}  // namespace kvr
