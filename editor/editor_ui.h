// What the editor's rules ask of the windows around them: dialogs they open, the beep,
// the installed fonts. The Win32 editor does it for real; tests record it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "number_format.h"

namespace kvr {

// What a control reports to its page. Grids report the end of an entry (Tab or
// Shift+Tab) and the clipboard keys in a cell (Ctrl+V, Ctrl+C, Ctrl+Z), selection lists
// a changed colour.
enum class Notify { SelChange, Clicked, FocusIn, FocusOut, GridTab, GridShiftTab, Changed, GridPaste, GridCopy, GridUndo };

class EditorUi {
public:
    virtual ~EditorUi() = default;
    // Owner window of message boxes and file dialogs.
    virtual void* Owner() = 0;
    // Opens the colour picker for a colour list of the page that is asking, below the
    // list at the page's left edge, starting from `current`; returns when it closes.
    // Meanwhile every colour it reports reaches that page's ColorChosen handling.
    virtual void OpenColorPicker(int listId, int32_t current) = 0;
    virtual void Beep() = 0;
    // The installed TrueType font families that are not italic, sorted.
    virtual std::vector<std::string> FontFamilies() = 0;
    // The series dialog for series slot `series` of region `region`; returns when closed.
    virtual void OpenSeriesDialog(int region, int series) = 0;
    // The custom object editor for an object slot; returns when closed.
    virtual void OpenObjectEditor(int slot, int type) = 0;
    // Closes the dialog that is asking (its "&Close" button).
    virtual void CloseDialog() = 0;
    // The user locale's list separator (data files are separated by it unless told
    // otherwise).
    virtual std::string ListSeparator() { return ","; }
    // The clipboard's plain text (empty when it holds none), and text put there.
    virtual std::string ClipboardText() { return {}; }
    virtual bool PutOnClipboard(const std::string& /*text*/) { return false; }
    // The user's number format (pasted numbers are read in it).
    virtual NumberLocale Numbers() { return EnglishNumberLocale(); }
};

}  // namespace kvr
