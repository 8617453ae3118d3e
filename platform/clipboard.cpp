#include "clipboard.h"

namespace kvr {

// Defined in clipboard_win.cpp on Windows.
Clipboard& SystemClipboard();

#ifndef _WIN32
namespace {

// No system clipboard here: every delivery fails at opening, and nothing is written.
class NoClipboard : public Clipboard {
public:
    ClipboardBlock AllocTextBlock(std::string_view text) override { return new std::string(text); }
    void FreeBlock(ClipboardBlock block) override { delete static_cast<std::string*>(block); }
    bool Open() override { return false; }
    bool Empty() override { return false; }
    bool SetText(ClipboardBlock) override { return false; }
    void Close() override {}
    int32_t LastError() override { return kClipboardNotSupported; }
};

}  // namespace

Clipboard& SystemClipboard() {
    static NoClipboard none;
    return none;
}
#endif

namespace {
Clipboard* g_clipboard = nullptr;
}

Clipboard& ClipboardInUse() { return g_clipboard ? *g_clipboard : SystemClipboard(); }

Clipboard* SetClipboard(Clipboard* clipboard) {
    Clipboard* previous = g_clipboard ? g_clipboard : &SystemClipboard();
    g_clipboard = clipboard;
    return previous;
}

}  // namespace kvr
