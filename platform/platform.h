// Seam to the operating system for the designer's message boxes. Win32 has its real
// implementation; tests use the fakes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Message box styles, numerically the Win32 ones.
constexpr unsigned kMbOk = 0x0;
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconWarning = 0x30;
constexpr unsigned kMbIconInfo = 0x40;
constexpr unsigned kMbYesNo = 0x4;
constexpr unsigned kMbYesNoCancel = 0x3;
// The buttons a Yes/No(/Cancel) box returns for "Yes" and "No"; anything else is Cancel.
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns the button pressed (1 = OK), as the system does.
    virtual int Show(void* owner, std::string_view text, std::string_view caption, unsigned style) = 0;
};

// The message boxes in use: the system's unless replaced.
MessageBoxes& Messages();
// The system's message boxes: Win32's, or standard error where there are no windows.
MessageBoxes& SystemMessages();
// Replaces the message boxes in use (nullptr restores the default); returns the previous.
MessageBoxes* SetMessages(MessageBoxes* boxes);

// Remembers every message instead of showing it.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
    };
    std::vector<Shown> shown;
    int answer = 1;
    int Show(void*, std::string_view text, std::string_view caption, unsigned style) override {
        shown.push_back({std::string(text), std::string(caption), style});
        return answer;
    }
};

// Installs a message-box implementation for the lifetime of the guard.
class ScopedMessages {
public:
    explicit ScopedMessages(MessageBoxes& boxes) : previous_(SetMessages(&boxes)) {}
    ~ScopedMessages() { SetMessages(previous_); }
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

private:
    MessageBoxes* previous_;
};

}  // namespace kvr
