#include "clipboard.h"

namespace kvr {

// The system's: clipboard_win.cpp, or clipboard_none.cpp where there is none.
Clipboard& SystemClipboard();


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
