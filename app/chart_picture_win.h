// Copy chart as picture: the chart on the clipboard as a bitmap, as PNG and as an
// enhanced metafile (which Office pastes as a vector picture).
#pragma once

#include <windows.h>

#include "kelvra_sink.h"

namespace kvr {

// The chart at its own size as CF_DIB, the registered "PNG" format and CF_ENHMETAFILE; a
// failure is reported to the user and leaves the clipboard as it was.
void CopyChartPicture(HWND owner, KelvraSink& sink);

constexpr const char* kCopyPictureFailedText = "The chart could not be copied to the clipboard.";

}  // namespace kvr
