#include "pages_win.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "clipboard.h"

#include "color_picker.h"
#include "control_ids.h"
#include "numeric_edit.h"
#include "region_page.h"
#include "series_dialog_win.h"
#include "object_editor_win.h"

namespace kvr {

namespace {

PageWindows* PagesOf(HWND page) { return reinterpret_cast<PageWindows*>(GetWindowLongPtrA(page, DWLP_USER)); }

ScrollRequest RequestOf(WORD code) {
    switch (code) {
    case SB_LINEDOWN: return ScrollRequest::LineDown;
    case SB_LINEUP: return ScrollRequest::LineUp;
    case SB_PAGEDOWN: return ScrollRequest::PageDown;
    case SB_PAGEUP: return ScrollRequest::PageUp;
    case SB_THUMBTRACK: return ScrollRequest::ThumbTrack;
    default: return ScrollRequest::Other;
    }
}

int CALLBACK AddFontFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM param) {
    // Vertical variants ("@...") are not families of their own.
    if ((type & TRUETYPE_FONTTYPE) && !font->lfItalic && font->lfFaceName[0] != '@')
        reinterpret_cast<std::set<std::string>*>(param)->insert(font->lfFaceName);
    return 1;
}

}  // namespace

void WinEditorUi::OpenColorPicker(int listId, int32_t current) {
    // At the page's left edge, 12 units below the list's top.
    kvr::OpenColorPicker(window_, 0, surface_.TopInUnits(listId) + 12, listId, current);
}

std::vector<std::string> WinEditorUi::FontFamilies() {
    std::set<std::string> names;
    HDC dc = GetDC(nullptr);
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &query, AddFontFamily, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, dc);
    return {names.begin(), names.end()};
}

std::string WinEditorUi::ListSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, separator, sizeof separator) <= 1) return ",";
    return separator;
}

std::string WinEditorUi::ClipboardText() {
    std::string text;
    if (!OpenClipboard(window_)) return text;
    // The system makes plain text of what spreadsheets put there as Unicode.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text.assign(p, strnlen(p, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool WinEditorUi::PutOnClipboard(const std::string& text) {
    Clipboard& clipboard = ClipboardInUse();
    ClipboardBlock block = clipboard.AllocTextBlock(text);
    if (!block) return false;
    if (clipboard.Open()) {
        const bool set = clipboard.Empty() && clipboard.SetText(block);
        clipboard.Close();
        if (set) return true;
    }
    clipboard.FreeBlock(block);
    return false;
}

NumberLocale WinEditorUi::Numbers() { return SystemNumberLocale(); }

void PageWindows::Create(HWND controlPage, HWND regionPage) {
    controlSurface_ = std::make_unique<WinSurface>(controlPage);
    regionSurface_ = std::make_unique<WinSurface>(regionPage);
    controlUi_ = std::make_unique<WinEditorUi>(controlPage, *controlSurface_);
    regionUi_ = std::make_unique<WinEditorUi>(regionPage, *regionSurface_);
    controlUi_->openObjectEditor = [this, controlPage](int slot, int type) {
        RunObjectEditor(controlPage, ctx_, slot, type);
    };
    editor_ = std::make_unique<Editor>(ctx_, *controlUi_, *controlSurface_);
    // Before the control page exists: its chart type rule resets the region page's slots.
    editor_->SetRegionPage(std::make_unique<RegionPage>(ctx_, *regionUi_, *regionSurface_));
    regionUi_->openSeriesDialog = [this](int region, int series) {
        RunSeriesDialog(GetAncestor(regionSurface_->Window(), GA_ROOT), ctx_, region, series);
        // The dialog may have moved the region's axes (bar orientation).
        if (editor_->Region() && ctx_.pages.activeTab >= 1) editor_->RefreshPage(ctx_.pages.activeTab);
    };
    editor_->CreatePages();
}

void PageWindows::ArrangeRegionPage(int region) {
    editor_->ArrangeRegionPage(region);
    HWND page = regionSurface_->Window();
    RECT r{};
    GetWindowRect(page, &r);
    const auto tab = static_cast<std::size_t>(region);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nPage = kScrollPage;
    si.nMax = PageScrollMax(r.bottom - r.top, ctx_.pages.nPageContentHeight[tab]);
    si.nPos = ctx_.pages.nPageScroll[tab];
    SetScrollInfo(page, SB_VERT, &si, TRUE);
}

void PageWindows::Scroll(HWND page, WORD code) {
    const ScrollRequest request = RequestOf(code);
    if (request == ScrollRequest::Other) return;
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(page, SB_VERT, &si);
    const int tab = ContainerOf(page) == 1 ? 0 : std::max(ctx_.pages.activeTab, 1);
    int& stored = ctx_.pages.nPageScroll[static_cast<std::size_t>(tab)];
    const int old = stored;
    const int now = NextPageScroll(request, old, si.nMax, si.nTrackPos);
    SetScrollPos(page, SB_VERT, now, TRUE);
    ScrollWindow(page, 0, old - now, nullptr, nullptr);
    stored = now;
}

INT_PTR PageWindows::Handle(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    PageLogic* logic = editor_ ? editor_->PageOfContainer(ContainerOf(page)) : nullptr;
    switch (message) {
    case WM_VSCROLL: Scroll(page, LOWORD(wParam)); return TRUE;
    case ColorChosen:
        if (logic) logic->OnColorChosen(static_cast<int>(wParam), static_cast<int32_t>(lParam));
        if (mayHaveEdited) mayHaveEdited();
        return TRUE;
    case WM_COMMAND: {
        Notify notify;
        if (logic && NotifyOf(HIWORD(wParam), notify)) {
            logic->OnCommand(LOWORD(wParam), notify);
            if (mayHaveEdited) mayHaveEdited();
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(page, DWLP_USER, lParam);
        return TRUE;
    }
    PageWindows* pages = PagesOf(page);
    return pages ? pages->Handle(page, message, wParam, lParam) : FALSE;
}

}  // namespace kvr
