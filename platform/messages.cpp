#include <cstdio>

#include "platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kvr {

namespace {

#ifdef _WIN32
class SystemMessageBoxes : public MessageBoxes {
public:
    int Show(void* owner, std::string_view text, std::string_view caption, unsigned style) override {
        return MessageBoxA(static_cast<HWND>(owner), std::string(text).c_str(), std::string(caption).c_str(), style);
    }
};
#else
// Without windows the message goes to standard error, where a command-line user sees it.
class SystemMessageBoxes : public MessageBoxes {
public:
    int Show(void*, std::string_view text, std::string_view caption, unsigned) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return 1;
    }
};
#endif

SystemMessageBoxes g_system;
MessageBoxes* g_current = &g_system;

}  // namespace

MessageBoxes& Messages() { return *g_current; }

MessageBoxes* SetMessages(MessageBoxes* boxes) {
    MessageBoxes* previous = g_current;
    g_current = boxes ? boxes : &g_system;
    return previous;
}

}  // namespace kvr
