#include "platform.h"

namespace kvr {

namespace {

MessageBoxes* g_current = nullptr;

}  // namespace

MessageBoxes& Messages() { return g_current ? *g_current : SystemMessages(); }

MessageBoxes* SetMessages(MessageBoxes* boxes) {
    MessageBoxes* previous = g_current ? g_current : &SystemMessages();
    g_current = boxes;
    return previous;
}

}  // namespace kvr
