#include "edit_session.h"

#include "caption.h"

namespace kvr {

void EditSession::Fresh() {
    history_.Reset(doc_);
    pending_ = false;
    modified_ = false;
}

bool EditSession::Settle() {
    if (!pending_) return false;
    pending_ = false;
    history_.Record(doc_);
    modified_ = !history_.CurrentIsSaved();
    return true;
}

bool EditSession::Undo() {
    Settle();
    if (!history_.Undo(doc_)) return false;
    modified_ = !history_.CurrentIsSaved();
    return true;
}

bool EditSession::Redo() {
    Settle();
    if (!history_.Redo(doc_)) return false;
    modified_ = !history_.CurrentIsSaved();
    return true;
}

void EditSession::Absorb() {
    history_.Absorb(doc_);
    pending_ = false;
}

void EditSession::Saved() {
    // An edit noted but not yet recorded is in the file too.
    Settle();
    history_.MarkSaved(doc_);
    modified_ = false;
}

std::string CaptionWithMarker(std::string_view fileName, bool modified) {
    std::string caption = MainWindowCaption(fileName);
    if (modified) caption += " *";
    return caption;
}

}  // namespace kvr
