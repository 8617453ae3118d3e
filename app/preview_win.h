// The preview beside the tabs: a scrolling area right of the tab control that holds the
// chart control (5 pixels right of the tab control and 20 below its top, as long as the
// area is not scrolled), and under it a line that says what the chart left out.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "preview_builder.h"

namespace kvr {

// The area's and the line's control ids in the main window.
constexpr int kPreviewAreaId = 5100;
constexpr int kPreviewMessageId = 5102;

class PreviewArea final : public PreviewLayout {
public:
    // Creates the area and the message line in the main window, beside the tab control.
    void Create(HWND main, HWND tab);
    HWND Window() const { return area_; }
    HWND MessageLine() const { return line_; }

    // PreviewLayout: the chart control lives in the area, moved by the scroll position.
    void* ParentWindow() const override { return area_; }
    ChartOrigin Origin() const override;
    // Shows the lines under the preview, fits the scroll bars to the chart and, when the
    // chart's size changed, lets the window grow to show it.
    void Built(int32_t result, const std::vector<std::string>& problems) const override;

    // The main window changed its size: the area fills what lies right of the tabs.
    void Layout() const;
    // Lets the main window grow to show the whole chart beside the pages, as far as the
    // work area of its screen allows (start-up, New, Open, a new chart size). It never
    // shrinks; a chart larger than that scrolls.
    void ShowWholeChart() const;
    // Back to the chart's top-left corner (a new or opened chart).
    void ScrollHome() const;
    // A mouse wheel turned anywhere over the main window: true when it was over the area
    // and scrolled it.
    bool Wheel(UINT message, WPARAM wParam, POINT screen) const;

private:
    friend LRESULT CALLBACK PreviewAreaProc(HWND, UINT, WPARAM, LPARAM);
    HWND Chart() const;
    SIZE Content() const;
    int LineHeight() const;
    void FitScrollBars() const;
    void ScrollTo(int x, int y) const;
    void OnScroll(int bar, WORD code) const;

    HWND main_ = nullptr;
    HWND tab_ = nullptr;
    HWND area_ = nullptr;
    HWND line_ = nullptr;
    // Scroll position in pixels, the chart size the window last grew for and the lines
    // on show; the layout is const to the preview builder, the windows are not.
    mutable POINT scroll_{};
    mutable SIZE shownSize_{};
    mutable std::vector<std::string> lines_;
};

}  // namespace kvr
