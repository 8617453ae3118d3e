/*
 * Tests for the chart model: the defaults ResetDocument writes, how the document and its regions
 * are cleared, copied and partly reset, how custom objects get and lose their point and text
 * blocks, and how fixed-capacity texts cut and pad what is stored. A bare ChartDocument starts
 * with every region byte zero, and ResetDocument is what fills in the designer defaults, so tests
 * that need those defaults go through NewDoc. Regions, series and objects are addressed from 1,
 * and the text fields are read back through View, Value or Raw depending on how much of the stored
 * form a test checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "chart_document.h"

using namespace kvr;

namespace {

// The document is built on the heap and then reset, so each test starts from the ResetDocument
// defaults rather than from the all-zero state a bare constructor leaves.
std::unique_ptr<ChartDocument> NewDoc() {
    auto doc = std::make_unique<ChartDocument>();
    ResetDocument(*doc);
    return doc;
}

// Every byte of every region and series.
bool RegionsAllZero(const ChartDocument& doc) {
    // The span covers the whole region array with every nested series record, so bytes between
    // fields are compared too, not just the named members.
    const std::span<const std::byte> bytes = std::as_bytes(doc.Regions());
    return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}

}  // namespace

TEST(ChartDocument, StateAfterNew) {
    auto doc = NewDoc();
    const ControlProps& c = doc->control;
    EXPECT_EQ(c.nWidth, 600);
    EXPECT_EQ(c.nHeight, 450);
    EXPECT_EQ(c.nRegionCount, 1);
    EXPECT_EQ(c.nReserved6, 1);
    EXPECT_EQ(c.nDataVersion, 412);
    EXPECT_EQ(c.sFontName.View(), "Tahoma");
    EXPECT_TRUE(c.sBgImage.Empty());
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(doc->nObjectCount, 0);
    EXPECT_EQ(doc->nCurObject, 0);

    // Region 1 is the only region marked used, which matches nRegionCount of 1; its axis, legend
    // and caption values are the reset's defaults.
    const RegionRecord& r1 = doc->Region(1);
    EXPECT_EQ(r1.nUsed, 1);
    EXPECT_EQ(r1.nShowBorder, 0);
    EXPECT_EQ(r1.nLeft, 5);
    EXPECT_EQ(r1.nTop, 5);
    EXPECT_EQ(r1.nWidth, -5);
    EXPECT_EQ(r1.nHeight, -5);
    EXPECT_EQ(r1.caption.nFontSize, 10);
    EXPECT_EQ(r1.caption.nIsBold, 1);
    EXPECT_EQ(r1.nAxisKind, 0);
    EXPECT_EQ(r1.nDataAxisOn, 1);
    EXPECT_EQ(r1.dataAxis.nMinValue, 0.0);
    EXPECT_EQ(r1.dataAxis.nMaxValue, 100.0);
    EXPECT_EQ(r1.dataAxis.nTickCount, 11);
    EXPECT_EQ(r1.dataAxis.nFontsize, 8);
    EXPECT_EQ(r1.dataAxis.nAlignment, 1);
    EXPECT_EQ(r1.nLabelAxisOn, 1);
    EXPECT_EQ(r1.labelAxis.nTickCount, 5);
    EXPECT_EQ(r1.labelAxis.nAlignment, 8);
    EXPECT_EQ(r1.legend.nLegendAlign, -1);
    EXPECT_EQ(r1.legend.nLegendStyle, 2);
    EXPECT_EQ(r1.legend.nLegendFontSize, 8);
    EXPECT_EQ(r1.xAxis1.nAlignment, 12);
    EXPECT_EQ(r1.yAxis1.nAlignment, 9);
    EXPECT_EQ(r1.xAxis2.nAlignment, 0);
    EXPECT_EQ(r1.yAxis2.nMaxValue, 100.0);
    EXPECT_EQ(r1.nReserved113, 1);
    EXPECT_EQ(r1.nSeriesCount, 0);
    // Starts at 2 because region 1 was checked above; the unused regions still get the same layout
    // defaults, such as nLeft.
    for (int i = 2; i <= kRegionCount; ++i) {
        EXPECT_EQ(doc->Region(i).nUsed, 0) << i;
        EXPECT_EQ(doc->Region(i).nLeft, 5) << i;  // defaults apply to every region
    }
    // No object slot is numbered after a reset, which is how other code tells an empty slot from a
    // used one.
    for (int n = 1; n <= kObjectCount; ++n) EXPECT_EQ(doc->Object(n).nNumber, 0);
}

TEST(ChartDocument, NewForgetsThePreviousChart) {
    auto doc = NewDoc();
    doc->Region(3).nUsed = 1;
    doc->Region(2).dataAxis.sLabels.Set("kept by a region reset");
    doc->Region(1).Series(4).nUsed = 1;
    doc->Region(1).Series(4).sValues.Set("1*2");
    doc->Object(7).nNumber = 7;
    doc->Object(7).nType = 1;
    // A zero result means the text block was allocated; the reset below must release it, since
    // HasText is expected to be false afterwards.
    ASSERT_EQ(AllocObjectText(*doc, 7, 6), 0);
    doc->nObjectCount = 1;
    doc->sFileName = "c:\\x.kvr";

    // One reset has to undo writes to regions, series, objects and the document's own fields
    // alike.
    ResetDocument(*doc);
    EXPECT_EQ(doc->Region(3).nUsed, 0);
    EXPECT_TRUE(doc->Region(2).dataAxis.sLabels.Empty());
    EXPECT_EQ(doc->Region(1).Series(4).nUsed, 0);
    EXPECT_EQ(doc->Region(1).Series(4).sValues.Value(), "");
    EXPECT_EQ(doc->Object(7).nNumber, 0);
    EXPECT_FALSE(doc->Object(7).HasText());
    EXPECT_EQ(doc->nObjectCount, 0);
    EXPECT_EQ(doc->sFileName, "untitled");
}

// A new document's regions are never filled with zeros again while nothing was
// written to them; whatever way something was written, a clear still removes it.
TEST(ChartDocument, RegionsStartEmptyAndAClearRemovesEveryWrite) {
    // Each entry pairs a label, printed when a check fails, with a different route for writing
    // into the regions.
    const std::vector<std::pair<const char*, std::function<void(ChartDocument&)>>> writes = {
        {"one region", [](ChartDocument& d) { d.Region(5).Series(9).sValues2.Set("1*2"); }},
        {"all regions", [](ChartDocument& d) { d.Regions()[2].nSeriesCount = 3; }},
        {"a reference kept across a clear",
         [](ChartDocument& d) {
             // The reference is taken before the clear, and the write through it must still show
             // in d, so the clear has to rewrite the regions in place and keep their addresses.
             RegionRecord& r = d.Region(1);
             ZeroControlAndRegions(d);
             r.Series(1).sColors.Set("255");
         }},
    };
    for (const auto& [how, write] : writes) {
        // Built without ResetDocument, so this also checks that construction alone leaves the
        // regions zero.
        ChartDocument doc;
        EXPECT_TRUE(RegionsAllZero(doc)) << how;
        // The clear before the write makes sure any non-zero byte found next comes from that write
        // alone.
        ZeroControlAndRegions(doc);
        write(doc);
        EXPECT_FALSE(RegionsAllZero(doc)) << how;
        ZeroControlAndRegions(doc);
        EXPECT_TRUE(RegionsAllZero(doc)) << how;
    }
}

TEST(ChartDocument, CopiesAreWholeAndIndependent) {
    auto doc = NewDoc();
    doc->Region(4).Series(9).sValues.Set("1*2*3");
    doc->Region(2).nUsed = 1;
    doc->sFileName = "c.kvr";

    // The byte comparisons below need the copy to reproduce the control block and the regions
    // exactly, including bytes outside named fields.
    ChartDocument copy(*doc);
    EXPECT_EQ(std::memcmp(&copy.control, &doc->control, sizeof copy.control), 0);
    EXPECT_EQ(std::memcmp(copy.Regions().data(), doc->Regions().data(), doc->Regions().size_bytes()), 0);
    EXPECT_EQ(copy.sFileName, "c.kvr");
    // The change must not reach the original, so the copy owns its own series texts.
    copy.Region(4).Series(9).sValues.Set("9");
    EXPECT_EQ(doc->Region(4).Series(9).sValues.Value(), "1*2*3");

    // Copies of a new document, and a new document assigned over a written one.
    const ChartDocument fresh;
    // A copy of a bare document stays all zero, and it can still be written to and cleared like
    // any other.
    ChartDocument fromFresh(fresh);
    EXPECT_TRUE(RegionsAllZero(fromFresh));
    fromFresh.Region(1).nUsed = 1;
    ZeroControlAndRegions(fromFresh);
    EXPECT_TRUE(RegionsAllZero(fromFresh));
    // Assigning a bare document over a written copy must replace every region byte; the next
    // assignment then carries that state, and the default file name, back into doc.
    copy = fresh;
    EXPECT_TRUE(RegionsAllZero(copy));
    *doc = copy;
    EXPECT_TRUE(RegionsAllZero(*doc));
    EXPECT_EQ(doc->sFileName, "untitled");
}

TEST(ChartDocument, RegionResetLeavesKeptFieldsAlone) {
    auto doc = NewDoc();
    // The checks after the reset read through this reference, so they see region 2 as it now
    // stands in the document.
    RegionRecord& r = doc->Region(2);
    r.nUsed = 1;
    r.nShowBorder = 1;
    r.nSeriesCount = 3;
    r.Series(1).nUsed = 1;
    r.grid.nBicolor = 7;
    r.nReserved36 = 36;
    r.dataAxis2.nAlignment = 3;
    r.xAxis1.nLabelAlignment = 4;
    r.sFooter.Set("footer");
    r.xAxis1.sText.Set("x text");
    r.labelAxis.sText.Set("label text");
    r.dataAxis.sLabels.Set("a\r\nb");
    // Fields the reset owns.
    r.caption.sText.Set("caption");
    r.legend.nLegendAlign = 3;
    r.labelAxis.sLabels.Set("l");
    r.nAxisKind = 2;

    // ResetRegion restores only its own fields, such as the caption text, legend alignment,
    // label-axis labels and axis kind; usage flags, series, footer, axis texts and data-axis
    // labels are kept.
    ResetRegion(*doc, 2);
    EXPECT_EQ(r.nUsed, 1);
    EXPECT_EQ(r.nShowBorder, 1);
    EXPECT_EQ(r.nSeriesCount, 3);
    EXPECT_EQ(r.Series(1).nUsed, 1);
    EXPECT_EQ(r.grid.nBicolor, 7);
    EXPECT_EQ(r.nReserved36, 36);
    EXPECT_EQ(r.dataAxis2.nAlignment, 3);
    EXPECT_EQ(r.xAxis1.nLabelAlignment, 4);
    EXPECT_EQ(r.sFooter.View(), "footer");
    EXPECT_EQ(r.xAxis1.sText.View(), "x text");
    EXPECT_EQ(r.labelAxis.sText.View(), "label text");
    EXPECT_EQ(r.dataAxis.sLabels.View(), "a\r\nb");

    EXPECT_TRUE(r.caption.sText.Empty());
    EXPECT_EQ(r.legend.nLegendAlign, -1);
    EXPECT_TRUE(r.labelAxis.sLabels.Empty());
    EXPECT_EQ(r.nAxisKind, 0);
}

TEST(ChartDocument, ClearingOneObjectLeavesTheOthersInPlace) {
    auto doc = NewDoc();
    for (int n = 1; n <= 5; ++n) {
        doc->Object(n).nNumber = n;
        doc->Object(n).nType = 4;
        // Sizes are in bytes at four bytes a point, so 3 * 4 gives three X and three Y entries,
        // and index 2 is the last one.
        ASSERT_EQ(AllocObjectPoints(*doc, n, 3 * 4, PointAxis::X), 0);
        ASSERT_EQ(AllocObjectPoints(*doc, n, 3 * 4, PointAxis::Y), 0);
        doc->Object(n).pXPoints[2] = n * 10;
        doc->Object(n).nPointCount = 3;
    }
    // A slot number clears just that object; the other slots keep their numbers and point data in
    // place.
    ClearObjects(*doc, 3);
    EXPECT_EQ(doc->Object(3).nNumber, 0);
    EXPECT_EQ(doc->Object(3).nType, 0);
    EXPECT_TRUE(doc->Object(3).pXPoints.empty());
    EXPECT_TRUE(doc->Object(3).pYPoints.empty());
    for (int n : {1, 2, 4, 5}) {
        EXPECT_EQ(doc->Object(n).nNumber, n);
        EXPECT_EQ(doc->Object(n).pXPoints[2], n * 10);
    }
    // Zero stands for every slot rather than a single one.
    ClearObjects(*doc, 0);
    for (int n = 1; n <= kObjectCount; ++n) EXPECT_EQ(doc->Object(n).nNumber, 0);
}

TEST(ChartDocument, OwnedBlocks) {
    auto doc = NewDoc();
    ASSERT_EQ(AllocObjectText(*doc, 1, 4), 0);
    EXPECT_TRUE(doc->Object(1).HasText());
    EXPECT_EQ(doc->Object(1).Text(), "");  // zero-filled

    // Growing keeps the points already there.
    ASSERT_EQ(AllocObjectPoints(*doc, 2, 2 * 4, PointAxis::Y), 0);
    doc->Object(2).pYPoints[1] = 42;
    // Growing from 2 * 4 to 5 * 4 bytes keeps entry 1 at 42 and zero-fills the new entries 2 to 4.
    ASSERT_EQ(AllocObjectPoints(*doc, 2, 5 * 4, PointAxis::Y), 0);
    ASSERT_EQ(doc->Object(2).pYPoints.size(), 5u);
    EXPECT_EQ(doc->Object(2).pYPoints[1], 42);
    EXPECT_EQ(doc->Object(2).pYPoints[4], 0);

    // Exhausted memory is -4 and leaves the field empty; slots outside 1..30 too.
    EXPECT_EQ(AllocObjectText(*doc, 3, SIZE_MAX / 2), kErrNoMemory);
    EXPECT_FALSE(doc->Object(3).HasText());
    EXPECT_EQ(AllocObjectPoints(*doc, 3, SIZE_MAX - 8, PointAxis::X), kErrNoMemory);
    EXPECT_TRUE(doc->Object(3).pXPoints.empty());
    EXPECT_EQ(AllocObjectText(*doc, 0, 4), kErrNoMemory);
    EXPECT_EQ(AllocObjectText(*doc, 31, 4), kErrNoMemory);
}

TEST(ChartDocument, UsablePointsNeverExceedTheLists) {
    // UsablePoints is the smallest of nPointCount and the two list sizes, never below zero: 10, 4
    // and 3 give 3; a count of 2 gives 2; a count of -1 gives 0.
    CustomObjectRecord o{};
    o.nPointCount = 10;
    o.pXPoints = {1, 2, 3, 4};
    o.pYPoints = {1, 2, 3};
    EXPECT_EQ(o.UsablePoints(), 3);
    o.nPointCount = 2;
    EXPECT_EQ(o.UsablePoints(), 2);
    o.nPointCount = -1;
    EXPECT_EQ(o.UsablePoints(), 0);
}

TEST(ChartDocument, PurgeClearsOnlyUnusedSeries) {
    auto doc = NewDoc();
    RegionRecord& r = doc->Region(1);
    r.Series(1).nUsed = 1;
    r.Series(1).nType = 1;
    r.Series(2).nUsed = 0;
    r.Series(2).nType = 3;
    r.Series(2).sValues.Set("1*2*3");
    r.Series(3).nUsed = 1;
    r.Series(3).nColor = -255;
    doc->Region(4).Series(9).sColors.Set("x");

    // Only series with nUsed of 0 are cleared, in every region, so series 9 of region 4 loses its
    // colour text while the used series 1 and 3 of region 1 keep theirs.
    PurgeUnusedSeries(*doc);
    EXPECT_EQ(r.Series(1).nType, 1);
    EXPECT_EQ(r.Series(2).nType, 0);
    EXPECT_EQ(r.Series(2).sValues.Value(), "");
    EXPECT_EQ(r.Series(3).nColor, -255);
    EXPECT_EQ(doc->Region(4).Series(9).sColors.Value(), "");

    // ClearSeries clears the one series it names even while it is still marked used.
    ClearSeries(*doc, 1, 3);
    EXPECT_EQ(r.Series(3).nUsed, 0);
    EXPECT_EQ(r.Series(3).nColor, 0);
}

TEST(FixedTexts, CutAndPadAtCapacity) {
    auto doc = NewDoc();
    const std::string longText(300, 'x');
    doc->control.sFontName.Set(longText);
    // The 300 characters are cut to the field's capacity: 99 for the font name and 199 for the
    // footer.
    EXPECT_EQ(doc->control.sFontName.View().size(), 99u);
    doc->Region(1).sFooter.Set(longText);
    EXPECT_EQ(doc->Region(1).sFooter.View().size(), 199u);

    SeriesRecord& s = doc->Region(1).Series(1);
    s.sValues.Set(std::string(10005, '7'));
    EXPECT_EQ(s.sValues.Value().size(), 10000u);
    // The separator holds a single character, so the second one is dropped.
    s.sDataSeparator.Set(";;");
    EXPECT_EQ(s.sDataSeparator.Raw(), ";");
    // The data file is stored padded with blanks to 100 characters: "  data.csv" is 10 long, so
    // Raw positions 10 to 12 are padding, and Value drops the two leading blanks as well as the
    // padding.
    s.sDataFile.Set("  data.csv");
    EXPECT_EQ(s.sDataFile.Raw().size(), 100u);
    EXPECT_EQ(s.sDataFile.Raw().substr(10, 3), "   ");  // padded with blanks
    EXPECT_EQ(s.sDataFile.Value(), "data.csv");           // read back trimmed

    // A shorter value replaces a longer one entirely.
    doc->control.sFontName.Set("Arial");
    EXPECT_EQ(doc->control.sFontName.View(), "Arial");
}
