/*
 * Hosts a DialogLogic in a modal Win32 dialog. RunTableDialog passes a DialogState that lives on
 * its own stack through lParam. On WM_INITDIALOG the procedure stores that state in the window,
 * moves the window into place, creates the surface, the UI and the logic, and opens the logic.
 * Color choices and translated control commands go to the logic afterwards. WM_CLOSE runs the
 * logic's Close once and then ends the dialog.
 */
#include "table_dialog_win.h"

#include "control_ids.h"
#include "dialog_template_win.h"
#include "pages_win.h"
#include "win_util.h"

namespace kvr {

namespace {

// Forwards nearly everything to a WinEditorUi bound to the dialog; requests to open the series
// dialog or an object editor do nothing from inside a dialog.
class DialogUi final : public EditorUi {
public:
    DialogUi(HWND dialog, WinSurface& surface) : page_(dialog, surface), dialog_(dialog) {}
    void* Owner() override { return dialog_; }
    void OpenColorPicker(int listId, int32_t current) override { page_.OpenColorPicker(listId, current); }
    void Beep() override { MessageBeep(0); }
    std::vector<std::string> FontFamilies() override { return page_.FontFamilies(); }
    void OpenSeriesDialog(int, int) override {}
    void OpenObjectEditor(int, int) override {}
    // Posting WM_CLOSE sends this close through the same path as the close box, so the logic's
    // Close still runs.
    void CloseDialog() override { PostMessageA(dialog_, WM_CLOSE, 0, 0); }
    std::string ListSeparator() override { return page_.ListSeparator(); }
    std::string ClipboardText() override { return page_.ClipboardText(); }
    bool PutOnClipboard(const std::string& text) override { return page_.PutOnClipboard(text); }
    NumberLocale Numbers() override { return page_.Numbers(); }

private:
    WinEditorUi page_;
    HWND dialog_;
};

// Members are destroyed in reverse order, so the logic goes before the UI and surface it refers
// to; `closed` keeps Close from running twice.
struct DialogState {
    const DialogLogicMaker* make;
    POINT topLeft;
    std::unique_ptr<WinSurface> surface;
    std::unique_ptr<DialogUi> ui;
    std::unique_ptr<DialogLogic> logic;
    bool closed = false;
};

// Null until WM_INITDIALOG stores the pointer.
DialogState* StateOf(HWND dialog) { return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

// False means the code has no Notify, and the command is dropped.
bool ControlNotify(WORD code, Notify& notify) {
    switch (code) {
    case kGridTab: notify = Notify::GridTab; return true;
    case kGridShiftTab: notify = Notify::GridShiftTab; return true;
    case kGridPaste: notify = Notify::GridPaste; return true;
    case kGridCopy: notify = Notify::GridCopy; return true;
    case kGridUndo: notify = Notify::GridUndo; return true;
    case kSelectionChanged: notify = Notify::Changed; return true;
    default: return NotifyOf(code, notify);
    }
}

INT_PTR CALLBACK TableDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetWindowPos(dialog, nullptr, state->topLeft.x, state->topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Where the place asked for would let the dialog hang off the screen (a tall
        // editor low on it), it moves up or left just enough.
        ctl::KeepOnWorkArea(dialog);
        state->surface = std::make_unique<WinSurface>(dialog);
        state->ui = std::make_unique<DialogUi>(dialog, *state->surface);
        // The surface must exist before the UI and the UI before the logic, because each is built
        // from the ones before it.
        state->logic = (*state->make)(*state->surface, *state->ui);
        state->logic->Open();
        return TRUE;
    }
    DialogState* state = StateOf(dialog);
    if (!state || !state->logic) return FALSE;
    switch (message) {
    case ColorChosen:
        state->logic->OnColorChosen(static_cast<int>(wParam), static_cast<int32_t>(lParam));
        return TRUE;
    case WM_COMMAND: {
        Notify notify;
        if (ControlNotify(HIWORD(wParam), notify)) state->logic->OnCommand(LOWORD(wParam), notify);
        return TRUE;
    }
    case WM_CLOSE:
        // The close button and the close box both apply what the dialog holds.
        if (!state->closed) {
            // Set before Close, so a WM_CLOSE that arrives while Close runs skips straight to
            // EndDialog.
            state->closed = true;
            state->logic->Close();
        }
        EndDialog(dialog, 0);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

void RunTableDialog(HWND owner, const TableDialogFrame& frame, const DialogLogicMaker& make) {
    // The pointer to this state stays valid because ShowModalDialog returns only after the dialog
    // has ended.
    DialogState state{&make, frame.topLeft, nullptr, nullptr, nullptr};
    const DialogFrame dialog{frame.title, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, frame.cx,
                             frame.cy};
    ShowModalDialog(owner, dialog, {}, TableDialogProc, reinterpret_cast<LPARAM>(&state));
}

POINT DialogPlaceBeside(HWND window, int leftUnits, int cx, int cy) {
    RECT client{};
    GetClientRect(window, &client);
    const RECT size = DialogUnitsToPixels(window, RECT{leftUnits, 0, cx, cy});
    const int height = size.bottom - size.top;
    // The left edge is `leftUnits` converted to pixels, and the dialog is centred vertically: a
    // 600-pixel client with a 400-pixel dialog gives top 100. A dialog taller than the client gets
    // top 0.
    POINT p{size.left, client.bottom > height ? (client.bottom - height) / 2 : 0};
    (void)cx;
    ClientToScreen(window, &p);
    return p;
}

POINT DialogPlaceAt(HWND window, int leftUnits, int topUnits) {
    // Both offsets are converted from dialog units to client pixels, then to screen coordinates.
    const RECT r = DialogUnitsToPixels(window, RECT{leftUnits, topUnits, leftUnits, topUnits});
    POINT p{r.left, r.top};
    ClientToScreen(window, &p);
    return p;
}

}  // namespace kvr
