// The clipboard as the source generator delivers text to it: a movable, shareable memory
// block is prepared first and then handed over as plain text. Each step is its own call
// so that the delivery can report which one failed, and so that tests can make any of
// them fail. Win32 has its real implementation; tests use the fake below.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace kvr {

// A prepared memory block (a global memory handle on Windows).
using ClipboardBlock = void*;

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // A movable, shareable block holding the bytes and a terminating NUL, already
    // unlocked; nullptr when no memory could be had.
    virtual ClipboardBlock AllocTextBlock(std::string_view text) = 0;
    // Releases a block that the clipboard did not take.
    virtual void FreeBlock(ClipboardBlock block) = 0;
    // Opens the clipboard without an owner window.
    virtual bool Open() = 0;
    virtual bool Empty() = 0;
    // Sets the block as CF_TEXT; when this succeeds the clipboard owns the block.
    virtual bool SetText(ClipboardBlock block) = 0;
    virtual void Close() = 0;
    // The system's last-error code after a failed step.
    virtual int32_t LastError() = 0;
};

// The clipboard in use: by default the system's on Windows. Elsewhere there is no system
// clipboard: opening it fails with ERROR_NOT_SUPPORTED (50), so a delivery reports that
// and nothing is written anywhere.
Clipboard& ClipboardInUse();
// Replaces the clipboard in use (nullptr restores the default); returns the previous.
Clipboard* SetClipboard(Clipboard* clipboard);

// The code the non-Windows clipboard reports (Win32's ERROR_NOT_SUPPORTED).
constexpr int32_t kClipboardNotSupported = 50;

// An in-memory clipboard whose steps can be made to fail one by one.
class FakeClipboard : public Clipboard {
public:
    bool failAlloc = false;
    bool failOpen = false;
    bool failEmpty = false;
    bool failSet = false;
    int32_t lastError = 0;

    std::string text;  // what the clipboard holds
    bool hasText = false;
    bool isOpen = false;
    int opens = 0;
    int closes = 0;
    int blocksAllocated = 0;
    int blocksFreed = 0;

    // Blocks allocated and neither freed nor handed over.
    int LiveBlocks() const { return static_cast<int>(blocks_.size()) - (owned_ ? 1 : 0); }

    ClipboardBlock AllocTextBlock(std::string_view bytes) override {
        if (failAlloc) return nullptr;
        ++blocksAllocated;
        blocks_.emplace_back(bytes);
        return &blocks_.back();
    }
    void FreeBlock(ClipboardBlock block) override {
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
            if (&*it == block) {
                blocks_.erase(it);
                ++blocksFreed;
                return;
            }
    }
    bool Open() override {
        if (failOpen || isOpen) return false;
        isOpen = true;
        ++opens;
        return true;
    }
    bool Empty() override {
        if (failEmpty || !isOpen) return false;
        DropOwned();
        text.clear();
        hasText = false;
        return true;
    }
    bool SetText(ClipboardBlock block) override {
        if (failSet || !isOpen) return false;
        DropOwned();
        owned_ = static_cast<std::string*>(block);
        text = *owned_;
        hasText = true;
        return true;
    }
    void Close() override {
        if (isOpen) ++closes;
        isOpen = false;
    }
    int32_t LastError() override { return lastError; }

private:
    void DropOwned() {
        if (!owned_) return;
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
            if (&*it == owned_) {
                blocks_.erase(it);
                break;
            }
        owned_ = nullptr;
    }

    std::list<std::string> blocks_;
    std::string* owned_ = nullptr;
};

// Installs a clipboard for the lifetime of the guard.
class ScopedClipboard {
public:
    explicit ScopedClipboard(Clipboard& clipboard) : previous_(SetClipboard(&clipboard)) {}
    ~ScopedClipboard() { SetClipboard(previous_); }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

private:
    Clipboard* previous_;
};

}  // namespace kvr
