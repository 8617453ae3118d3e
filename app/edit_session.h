// The designer's edits as the main window sees them: an edit is noted when a page or
// dialog may have changed the chart and becomes one undo step once the window is back
// in its message loop, so that a colour tried out in the picker or a whole dialog
// session is one step. It also knows whether the chart differs from its file.
#pragma once

#include "chart_document.h"
#include "history.h"

namespace kvr {

class EditSession {
public:
    explicit EditSession(ChartDocument& doc) : doc_(doc) {}

    // A fresh history for the chart as it is now (start-up, New, Open): unchanged.
    void Fresh();
    // Something may have changed the chart; cheap, called for every page notification.
    void Note() { pending_ = true; }
    // Records a noted edit as a step; true when the changed state or the undo and redo
    // possibilities may have moved (the caption and the menu then need a look).
    bool Settle();
    // Put the previous (next) step into the chart; a noted edit is recorded first.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // A page wrote the chart's values back as they were shown, which may store some of
    // them in another form (an unused series slot, a zero the page shows as its first
    // choice): the chart counts as it was, neither changed nor a step.
    void Absorb();
    // The chart was written to its file as it is now.
    void Saved();
    bool Modified() const { return modified_; }

private:
    ChartDocument& doc_;
    EditHistory history_;
    bool pending_ = false;
    bool modified_ = false;
};

// The main window caption with the changed marker: exactly the plain caption while the
// chart is as opened or saved, " *" after it otherwise.
std::string CaptionWithMarker(std::string_view fileName, bool modified);

}  // namespace kvr
