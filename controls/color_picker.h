// The colour picker: a modal popup of colour swatches. While the mouse moves over it, the
// window that opened it gets ColorChosen (control_ids.h) for each swatch entered, so the
// preview follows the mouse; a click closes it and keeps the last colour, the close box
// (or Esc) closes it and sends the starting colour once more.
#pragma once

#include <windows.h>

#include <cstdint>

namespace kvr {

constexpr const char* kColorPickerTitle = "Colorpicker";

// Opens the picker at left/top in dialog units from the owner's client origin, for the
// colour list `listId`, starting from `current`. Returns when the picker is closed, with
// the colour last sent (`current` when none was). The owner keeps handling its
// messages meanwhile.
int32_t OpenColorPicker(HWND owner, int left, int top, int listId, int32_t current);

}  // namespace kvr
