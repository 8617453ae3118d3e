// The Windows clipboard: plain text (CF_TEXT) from a movable, shareable global block.
#include <windows.h>

#include <cstring>

#include "clipboard.h"

namespace kvr {

namespace {

class WinClipboard : public Clipboard {
public:
    ClipboardBlock AllocTextBlock(std::string_view text) override {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
        if (!block) return nullptr;
        char* bytes = static_cast<char*>(GlobalLock(block));
        if (!bytes) {
            GlobalFree(block);
            return nullptr;
        }
        if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        GlobalUnlock(block);
        return block;
    }
    void FreeBlock(ClipboardBlock block) override { GlobalFree(static_cast<HGLOBAL>(block)); }
    bool Open() override { return OpenClipboard(nullptr) != 0; }
    bool Empty() override { return EmptyClipboard() != 0; }
    bool SetText(ClipboardBlock block) override { return SetClipboardData(CF_TEXT, static_cast<HANDLE>(block)) != nullptr; }
    void Close() override { CloseClipboard(); }
    int32_t LastError() override { return static_cast<int32_t>(GetLastError()); }
};

}  // namespace

Clipboard& SystemClipboard() {
    static WinClipboard system;
    return system;
}

}  // namespace kvr
