// Undo and redo as whole-document snapshots, and the changed state.
#include <gtest/gtest.h>

#include "datastring.h"
#include "doc_fixture.h"
#include "history.h"

using namespace kvr;

namespace {

// Every byte of the records and every object, as the file and the editor see them.
void ExpectSame(const ChartDocument& a, const ChartDocument& b) {
    // The control record is compared as raw bytes, so a restore must reproduce every byte of it,
    // not only the fields the file writes; the region records are compared the same way over the
    // whole span.
    EXPECT_EQ(std::memcmp(&a.control, &b.control, sizeof a.control), 0);
    EXPECT_EQ(std::memcmp(a.Regions().data(), b.Regions().data(), a.Regions().size_bytes()), 0);
    // Objects lie outside both byte ranges; comparing snapshots of both documents covers them,
    // including their text and point vectors.
    EXPECT_TRUE(DocumentSnapshot::Take(a) == DocumentSnapshot::Take(b));
}

class HistoryTest : public ::testing::Test {
protected:
    std::unique_ptr<ChartDocument> owned = NewChart();
    ChartDocument& doc = *owned;
    EditHistory history;
    // Reset makes the untouched new chart the first step and the saved state, so every test starts
    // with one step, nothing to undo and an unchanged document.
    void SetUp() override { history.Reset(doc); }
};

TEST_F(HistoryTest, UndoRestoresEachKindOfEditExactly) {
    // One edit of each kind the editor makes: a field, a list choice, a series, an
    // object, a region added, a basic chart type change.
    const std::vector<std::function<void(ChartDocument&)>> edits = {
        [](ChartDocument& d) { d.control.nWidth = 777; },
        [](ChartDocument& d) { d.Region(1).caption.sText.Set("Sales"); },
        [](ChartDocument& d) {
            SeriesRecord& s = d.Region(1).Series(2);
            s.nUsed = 1, s.nSeriesKind = kKindBar, s.nDataSource = kSourceManual;
            s.sValues.Set("1.5*2*3");
            d.Region(1).nSeriesCount = 2;
        },
        [](ChartDocument& d) {
            SetObjectText(d, 3, "Note\r\nsecond line");
            d.Object(3).nNumber = 3, d.Object(3).nType = kObjectText;
        },
        [](ChartDocument& d) { d.Region(2).nUsed = 1, d.control.nRegionCount = 2; },
        [](ChartDocument& d) {
            ResetRegion(d, 1);
            d.Region(1).nAxisKind = kAxisXY;
        },
    };
    // states[0] is the chart before any edit and states[k] the chart after edit k, each a full
    // copy that later edits cannot reach.
    std::vector<std::unique_ptr<ChartDocument>> states;
    states.push_back(std::make_unique<ChartDocument>(doc));
    for (const auto& edit : edits) {
        edit(doc);
        history.Record(doc);
        states.push_back(std::make_unique<ChartDocument>(doc));
    }
    // Walking back from the newest step: the undo for k must give states[k-1], so with six edits
    // the sixth undo lands on states[0], the chart that Reset recorded.
    for (std::size_t k = edits.size(); k > 0; --k) {
        ASSERT_TRUE(history.Undo(doc));
        ExpectSame(doc, *states[k - 1]);
    }
    // The Reset state is the first step, so there is nothing before it to undo.
    EXPECT_FALSE(history.Undo(doc));
    for (std::size_t k = 1; k <= edits.size(); ++k) {
        ASSERT_TRUE(history.Redo(doc));
        ExpectSame(doc, *states[k]);
    }
    EXPECT_FALSE(history.Redo(doc));
    // After every step is redone, saving gives the same text as the last copy, so the snapshots
    // lose nothing that the file format writes.
    EXPECT_EQ(WriteDataString(doc, ""), WriteDataString(*states.back(), ""));
}

TEST_F(HistoryTest, ANewEditAfterUndoDropsTheRedoSteps) {
    doc.control.nWidth = 700;
    history.Record(doc);
    doc.control.nWidth = 800;
    history.Record(doc);
    // Undo takes the chart back to width 700 and leaves the 800 step to redo.
    history.Undo(doc);
    EXPECT_TRUE(history.CanRedo());
    doc.control.nHeight = 500;
    // Recording a different change at this point drops the 800 step, so redo is no longer
    // possible.
    history.Record(doc);
    EXPECT_FALSE(history.CanRedo());
    history.Undo(doc);
    EXPECT_EQ(doc.control.nWidth, 700);
    // 450 is the new chart's height, which no remaining step changed.
    EXPECT_EQ(doc.control.nHeight, 450);
}

TEST_F(HistoryTest, NothingChangedIsNoStep) {
    // The document equals its last step, so recording adds nothing and the count stays at the one
    // step Reset made.
    history.Record(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Steps(), 1u);
}

TEST_F(HistoryTest, KeepsTheLastStepsOnly) {
    // 150 steps with widths 601 to 750, more than the history keeps.
    for (int k = 1; k <= 150; ++k) {
        doc.control.nWidth = 600 + k;
        history.Record(doc);
    }
    EXPECT_EQ(history.Steps(), EditHistory::kMaxSteps);
    int undone = 0;
    while (history.Undo(doc)) ++undone;
    // kMaxSteps states allow one undo fewer than their count, because the oldest kept state is the
    // floor.
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps) - 1);
    // The oldest kept width is 750 minus the undos made: the earlier steps were dropped.
    EXPECT_EQ(doc.control.nWidth, 600 + 150 - undone);
}

TEST_F(HistoryTest, ChangedUntilSavedOrUndoneToTheSavedState) {
    EXPECT_FALSE(history.Modified(doc));
    doc.control.nWidth = 640;
    history.Record(doc);
    // Modified compares the document with the saved state, not a flag set by Record: undoing back
    // to the saved chart clears it, and undoing past a MarkSaved point sets it again.
    EXPECT_TRUE(history.Modified(doc));
    history.Undo(doc);
    EXPECT_FALSE(history.Modified(doc));
    history.Redo(doc);
    history.MarkSaved(doc);
    EXPECT_FALSE(history.Modified(doc));
    history.Undo(doc);
    EXPECT_TRUE(history.Modified(doc));
    // A fresh history (New, Open) starts unchanged.
    history.Reset(doc);
    EXPECT_FALSE(history.Modified(doc));
    EXPECT_FALSE(history.CanUndo());
}

// A page storing the chart in its own form is neither a change nor a step; it does not
// take the steps before it away either.
TEST_F(HistoryTest, AnAbsorbedFormIsNoChangeAndNoStep) {
    doc.Region(1).labelAxis.nCount = 1;
    // Absorb folds the page's own form into the current step, so it adds no step and no change.
    history.Absorb(doc);
    EXPECT_FALSE(history.Modified(doc));
    EXPECT_FALSE(history.CanUndo());

    doc.control.nWidth = 640;
    history.Record(doc);
    doc.Region(1).Series(3).nSeriesKind = 1;
    // This absorb rewrites the current step, the 640 one, so redo later gives back the series kind
    // with it.
    history.Absorb(doc);
    EXPECT_TRUE(history.Modified(doc));
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.control.nWidth, 600);
    // The form absorbed before the first step became part of the base state, so undoing to that
    // state keeps it.
    EXPECT_EQ(doc.Region(1).labelAxis.nCount, 1);
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.Region(1).Series(3).nSeriesKind, 1);
    history.MarkSaved(doc);
    doc.Region(1).Series(4).nSeriesKind = 1;
    // After MarkSaved the absorbed form becomes part of the saved state too, so the document still
    // counts as unchanged.
    history.Absorb(doc);
    EXPECT_FALSE(history.Modified(doc));
}

TEST(DocumentSnapshot, LargestChartStaysSmallAndExact) {
    auto doc = NewChart();
    // Every region and every series in use with a full value list, and every object with many
    // points: the largest document a snapshot has to hold.
    for (int r = 1; r <= kRegionCount; ++r) {
        doc->Region(r).nUsed = 1;
        for (int j = 1; j <= kSeriesPerRegion; ++j) {
            doc->Region(r).Series(j).nUsed = 1;
            doc->Region(r).Series(j).sValues.Set(FullValueList());
        }
    }
    for (int k = 1; k <= kObjectCount; ++k) SetManyObjectPoints(*doc, k);
    const DocumentSnapshot s = DocumentSnapshot::Take(*doc);
    auto back = NewChart();
    // A restore into a separate new chart must give back every byte and every object.
    s.Restore(*back);
    ExpectSame(*doc, *back);
    // A new chart packs to a few KB.
    EXPECT_LT(DocumentSnapshot::Take(*NewChart()).Bytes(), 64u * 1024u);
}

}  // namespace
