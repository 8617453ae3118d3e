#include <cstdio>

#include "platform.h"

namespace kvr {

namespace {

// Without windows the message goes to standard error, where a command-line user sees it.
class StandardErrorMessages : public MessageBoxes {
public:
    int Show(void*, std::string_view text, std::string_view caption, unsigned) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return 1;
    }
};

}  // namespace

MessageBoxes& SystemMessages() {
    static StandardErrorMessages boxes;
    return boxes;
}

}  // namespace kvr
