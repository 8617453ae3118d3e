// A small OLE control container, as a form of Visual Basic or a page of a browser is
// one: it sites the control in a window of its own, activates it in place, gives it
// its rectangle and hears its events.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "kelvrax_h.h"

namespace kvrx_test {

struct InfoEvent {
    long region = 0, series = 0, point = 0;
    double values[4] = {};
    long x = 0, y = 0;
};

class ControlHost {
public:
    ControlHost();
    ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // Creates Kelvra.KelvraX by its program identifier, initialises it as new, sites it
    // in `window` at `rect` (client coordinates) and activates it in place; connects the
    // events. The result of the first step that failed.
    HRESULT Create(HWND window, const RECT& rect);
    // Deactivates, closes and releases the control.
    void Destroy();

    IKelvraX* Control() const { return control_; }
    IOleObject* Object() const { return object_; }
    // The control's own window while it is active in place.
    HWND ControlWindow() const;
    // Moves the control as a container does when its layout changes.
    void Move(const RECT& rect);

    // Events the control fired, in order.
    std::vector<InfoEvent> infos;
    int fileRequests = 0;

private:
    class Site;
    class Sink;
    Site* site_ = nullptr;
    Sink* sink_ = nullptr;
    IKelvraX* control_ = nullptr;
    IOleObject* object_ = nullptr;
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
};

// Pumps the thread's messages for `ms` milliseconds, or until `done` says so.
template <class Done>
bool PumpUntil(Done done, DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    for (;;) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        if (done()) return true;
        if (static_cast<LONG>(GetTickCount() - end) >= 0) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}
inline void Pump(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

// The screen's pixels under a window's client area, as ARGB.
struct Picture;
bool CaptureClient(HWND window, Picture* picture);

}  // namespace kvrx_test
