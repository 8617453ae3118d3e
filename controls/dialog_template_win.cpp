#include "dialog_template_win.h"

namespace kvr {

namespace {

class TemplateWriter {
public:
    void Word(WORD w) { Bytes(&w, sizeof w); }
    void DWord(DWORD d) { Bytes(&d, sizeof d); }
    void Short(short s) { Bytes(&s, sizeof s); }
    // Texts in templates are UTF-16; ours are ANSI.
    void Text(std::string_view text) {
        if (!text.empty()) {
            const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
            std::wstring wide(static_cast<std::size_t>(n), L'\0');
            MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
            Bytes(wide.data(), wide.size() * sizeof(wchar_t));
        }
        Word(0);
    }
    void AlignDWord() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    void Bytes(const void* p, std::size_t n) {
        const BYTE* b = static_cast<const BYTE*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    std::vector<BYTE> bytes_;
};

}  // namespace

std::vector<BYTE> BuildDialogTemplate(const DialogFrame& frame, const std::vector<DialogItem>& items) {
    TemplateWriter w;
    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature: DLGTEMPLATEEX
    w.DWord(0);      // helpID
    w.DWord(frame.exStyle);
    w.DWord(frame.style | DS_SETFONT);
    w.Word(static_cast<WORD>(items.size()));
    w.Short(frame.x);
    w.Short(frame.y);
    w.Short(frame.cx);
    w.Short(frame.cy);
    w.Word(0);  // no menu
    w.Text(frame.className ? frame.className : "");
    w.Text(frame.caption);
    w.Word(kDialogFontPoints);
    w.Word(FW_NORMAL);
    w.Word(0);  // italic, charset
    w.Text(kDialogFontName);
    for (const DialogItem& item : items) {
        w.AlignDWord();
        w.DWord(0);  // helpID
        w.DWord(0);  // exStyle
        w.DWord(item.style | WS_CHILD | WS_VISIBLE);
        w.Short(item.x);
        w.Short(item.y);
        w.Short(item.cx);
        w.Short(item.cy);
        w.DWord(static_cast<DWORD>(item.id));
        w.Text(item.className);
        w.Text(item.text);
        w.Word(0);  // no creation data
    }
    return w.Take();
}

INT_PTR ShowModalDialog(HWND owner, const DialogFrame& frame, const std::vector<DialogItem>& items, DLGPROC proc,
                        LPARAM param) {
    const std::vector<BYTE> dlg = BuildDialogTemplate(frame, items);
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(dlg.data()), owner,
                                   proc, param);
}

RECT DialogUnitsToPixels(HWND window, RECT units) {
    // The window's own dialog, or its nearest dialog ancestor, else the system's units.
    for (HWND w = window; w; w = GetParent(w)) {
        RECT r = units;
        if (MapDialogRect(w, &r)) return r;
        if (!(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
    }
    const LONG base = GetDialogBaseUnits();
    const int bx = LOWORD(base), by = HIWORD(base);
    return RECT{MulDiv(units.left, bx, 4), MulDiv(units.top, by, 8), MulDiv(units.right, bx, 4),
                MulDiv(units.bottom, by, 8)};
}

int PixelsToUnitsX(HWND dialog, int pixels) {
    RECT base{0, 0, 4, 8};
    MapDialogRect(dialog, &base);
    return base.right > 0 ? MulDiv(pixels, 4, base.right) : pixels;
}

int PixelsToUnitsY(HWND dialog, int pixels) {
    RECT base{0, 0, 4, 8};
    MapDialogRect(dialog, &base);
    return base.bottom > 0 ? MulDiv(pixels, 8, base.bottom) : pixels;
}

}  // namespace kvr
