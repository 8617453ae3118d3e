// Copy chart as picture: the chart on the clipboard as a bitmap and as PNG.
#pragma once

#include <windows.h>

#include "kelvra_sink.h"

namespace kvr {

// The chart at its own size as CF_DIB and as the registered "PNG" format; a failure is
// reported to the user and leaves the clipboard as it was.
void CopyChartPicture(HWND owner, KelvraSink& sink);

constexpr const char* kCopyPictureFailedText = "The chart could not be copied to the clipboard.";

}  // namespace kvr
