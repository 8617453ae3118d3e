#include <windows.h>

#include "platform.h"

namespace kvr {

namespace {

class SystemMessageBoxes : public MessageBoxes {
public:
    int Show(void* owner, std::string_view text, std::string_view caption, unsigned style) override {
        return MessageBoxA(static_cast<HWND>(owner), std::string(text).c_str(), std::string(caption).c_str(), style);
    }
};

}  // namespace

MessageBoxes& SystemMessages() {
    static SystemMessageBoxes boxes;
    return boxes;
}

}  // namespace kvr
