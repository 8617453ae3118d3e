// Seam to the operating system for what the portable code needs: message boxes and
// whole-file reads and writes. Win32 has its real implementation; tests use the fakes.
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

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns the button pressed (1 = OK), as the system does.
    virtual int Show(void* owner, std::string_view text, std::string_view caption, unsigned style) = 0;
};

// The message boxes in use: the system's on Windows, standard error elsewhere.
MessageBoxes& Messages();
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

// Whole-file read as bytes; false when the file cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes the bytes exactly, through a temporary file beside the target that replaces it
// only once complete, so a failed write never destroys the previous file.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);
// A file or folder of that name exists.
bool PathExists(const std::string& path);

}  // namespace kvr
