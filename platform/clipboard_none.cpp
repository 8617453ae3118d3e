#include "clipboard.h"

namespace kvr {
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

}  // namespace kvr
