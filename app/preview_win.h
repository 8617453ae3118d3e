// Where the preview lives in the main window: the chart control 5 pixels right of the
// tab control and 20 below its top.
#pragma once

#include <windows.h>

#include "preview_builder.h"

namespace kvr {

class BesideTheTabs final : public PreviewLayout {
public:
    void Attach(HWND main, HWND tab) {
        main_ = main;
        tab_ = tab;
    }
    void* ParentWindow() const override { return main_; }
    ChartOrigin Origin() const override {
        RECT r{};
        GetWindowRect(tab_, &r);
        MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
        return OriginBesideTabs(r.top, r.right);
    }

private:
    HWND main_ = nullptr;
    HWND tab_ = nullptr;
};

}  // namespace kvr
