// The property pages in the main window: the editor's two pages realised in their page
// containers, with the Win32 side of what the rules ask for (colour picker, fonts,
// dialogs). The shell drives it through the entry points below; a page container keeps
// a pointer to it in its DWLP_USER slot, set from the creation parameter.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "editor.h"
#include "win_surface_win.h"

namespace kvr {

// EditorUi for one window of the editor: dialogs it opens are owned by it.
class WinEditorUi final : public EditorUi {
public:
    explicit WinEditorUi(HWND window, WinSurface& surface) : window_(window), surface_(surface) {}
    void* Owner() override { return GetAncestor(window_, GA_ROOT); }
    void OpenColorPicker(int listId, int32_t current) override;
    void Beep() override { MessageBeep(0); }
    std::vector<std::string> FontFamilies() override;
    void OpenSeriesDialog(int region, int series) override {
        if (openSeriesDialog) openSeriesDialog(region, series);
    }
    void OpenObjectEditor(int slot, int type) override {
        if (openObjectEditor) openObjectEditor(slot, type);
    }
    void CloseDialog() override {}
    std::string ListSeparator() override;
    std::string ClipboardText() override;
    bool PutOnClipboard(const std::string& text) override;
    NumberLocale Numbers() override;

    // The dialogs the pages open, plugged in by the shell.
    std::function<void(int region, int series)> openSeriesDialog;
    std::function<void(int slot, int type)> openObjectEditor;

private:
    HWND window_;
    WinSurface& surface_;
};

class PageWindows {
public:
    explicit PageWindows(EditorContext& ctx) : ctx_(ctx) {}

    // Builds the editor into the two page containers (created with PageCallback and a
    // pointer to this object) and loads the control page from the document.
    void Create(HWND controlPage, HWND regionPage);

    Editor& Pages() { return *editor_; }
    // Tab t (0 "Control", 1..5 region t): document to controls, and controls to document.
    void RefreshPage(int tab) { editor_->RefreshPage(tab); }
    void ApplyPage(int tab) { editor_->ApplyPage(tab); }
    // Arranges the region page for region n and gives its container the scroll range
    // of that region's content, at tab n's position.
    void ArrangeRegionPage(int region);

    INT_PTR Handle(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

    // Called after every notification a page handled: the chart may have changed (the
    // dialogs and the colour picker the pages open run inside such a notification).
    std::function<void()> mayHaveEdited;

private:
    int ContainerOf(HWND page) const { return page == controlSurface_->Window() ? 1 : 2; }
    void Scroll(HWND page, WORD code);

    EditorContext& ctx_;
    std::unique_ptr<WinSurface> controlSurface_, regionSurface_;
    std::unique_ptr<WinEditorUi> controlUi_, regionUi_;
    std::unique_ptr<Editor> editor_;
};

// The dialog procedure of both page containers; create them with the PageWindows as
// the creation parameter.
INT_PTR CALLBACK PageCallback(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kvr
