// A modal dialog of the editor (the series dialog, the custom object editor): a page
// table of its own, loaded when it opens and applied after every change and on close.
#pragma once

#include "page_logic.h"

namespace kvr {

class DialogLogic : public PageLogic {
public:
    using PageLogic::PageLogic;
    // Creates the controls and loads them from the document.
    virtual void Open() = 0;
    // The dialog is going (its close button or its close box).
    virtual void Close() = 0;
};

}  // namespace kvr
