// Undo and redo of the designer's edits as whole-document snapshots, and whether the
// chart differs from the state it was opened or saved in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "chart_document.h"

namespace kvr {

// The whole chart (control, regions with their series, objects) exactly, packed: the
// records are mostly zeros and blanks, so a snapshot of a typical chart is a few KB.
// The file name and the editor's cursors are not part of it.
class DocumentSnapshot {
public:
    static DocumentSnapshot Take(const ChartDocument& doc);
    void Restore(ChartDocument& doc) const;
    std::size_t Bytes() const;
    bool operator==(const DocumentSnapshot& other) const;

private:
    std::vector<uint8_t> packed_;
    std::vector<CustomObjectRecord> objects_;
    int objectCount_ = 0;
};

class EditHistory {
public:
    // At most this many steps, and this many bytes of snapshots; the oldest go first.
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // A fresh history (start, New, Open): the document as it is now, unchanged.
    void Reset(const ChartDocument& doc);
    // After an accepted edit: the document as it is now becomes a step, unless nothing
    // changed. A new step drops the steps that could have been redone.
    void Record(const ChartDocument& doc);
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < steps_.size(); }
    // Puts the previous (next) step into the document; false when there is none.
    bool Undo(ChartDocument& doc);
    bool Redo(ChartDocument& doc);
    // The document as it is now stands for the current step (and for the saved state
    // when that is the current step): for a change that only writes the same chart in
    // other words, which nobody should be asked to save or be able to undo.
    void Absorb(const ChartDocument& doc);
    // The document was saved as it is now.
    void MarkSaved(const ChartDocument& doc);
    // Whether the document differs from the state it was opened or last saved in.
    bool Modified(const ChartDocument& doc) const;
    // The same for the step in the document now (after Record, Undo or Redo), without
    // taking a snapshot of it.
    bool CurrentIsSaved() const { return !steps_.empty() && steps_[current_] == saved_; }
    std::size_t Steps() const { return steps_.size(); }

private:
    void Trim();

    std::deque<DocumentSnapshot> steps_;
    std::size_t current_ = 0;
    DocumentSnapshot saved_;
    std::size_t bytes_ = 0;
};

}  // namespace kvr
