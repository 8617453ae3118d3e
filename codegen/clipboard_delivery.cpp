/*
 * Puts generated source on the clipboard in use and reports the outcome in message boxes. Text
 * longer than kMaxSourceLength is cut after a warning and then copied into a clipboard block. The
 * clipboard is then opened, emptied and given the block. On failure the block is freed, and the
 * clipboard is closed only if Open succeeded.
 */
#include "clipboard_delivery.h"

#include <string>

#include "clipboard.h"
#include "platform.h"
#include "source_text.h"

namespace kvr {

int CopySourceToClipboard(std::string_view text) {
    MessageBoxes& boxes = Messages();
    if (text.size() > kMaxSourceLength) {
        boxes.Show(nullptr, kSourceTooLong, kSourceCaption, kMbIconWarning);
        text = text.substr(0, kMaxSourceLength);
    }
    Clipboard& clipboard = ClipboardInUse();
    ClipboardBlock block = clipboard.AllocTextBlock(text);
    if (!block) {
        boxes.Show(nullptr, kSourceNoMemory, kSourceCaption, kMbIconWarning);
        return -1;
    }
    const bool opened = clipboard.Open();
    // The && chain stops at the first step that fails, so LastError below reports that step; Empty
    // and SetText are never tried on an unopened clipboard.
    if (opened && clipboard.Empty() && clipboard.SetText(block)) {
        clipboard.Close();
        boxes.Show(nullptr, kSourceCopied, kSourceCaption, kMbIconInfo);
        return 0;
    }
    // The code of the step that failed, before closing can change it.
    const int32_t error = clipboard.LastError();
    clipboard.FreeBlock(block);
    if (opened) clipboard.Close();
    const std::string message = "Error while setting clipboard data (" + Str(error) + ").Source was not copied.";
    boxes.Show(nullptr, message, kSourceCaption, kMbIconWarning);
    return -1;
}

}  // namespace kvr
