// The complete-program frames as lists of text blocks.
#pragma once

#include <span>
#include <string_view>

namespace kvr {

// The blocks of the frame for a development system; none for a system without a frame.
std::span<const std::string_view> FrameBlocks(int code);

}  // namespace kvr
