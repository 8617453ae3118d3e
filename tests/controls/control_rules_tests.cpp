#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_rules.h"

using namespace kvr;

TEST(GridLayout, RowsAndScrollRange) {
    struct Case {
        int height, count;
        int rows, visible, page, maximum, largest;
    } cases[] = {
        {80, 3, 3, 45, 0, 0, 0},       // everything fits: no scroll bar
        {80, 5, 5, 75, 0, 0, 0},
        {80, 10, 5, 75, 60, 135, 75},  // 10 rows scroll by the 5 hidden ones
        {80, 6, 5, 75, 60, 75, 15},
        {45, 4, 3, 45, 30, 45, 15},
        {10, 4, 1, 15, 0, 45, 45},     // always one row
        {80, 0, 0, 0, 0, 0, 0},
        {80, -3, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ScrollLayout l = GridLayout(c.height, c.count);
        EXPECT_EQ(l.visibleRows, c.rows) << c.height << "/" << c.count;
        EXPECT_EQ(l.visibleHeight, c.visible) << c.height << "/" << c.count;
        EXPECT_EQ(l.page, c.page) << c.height << "/" << c.count;
        EXPECT_EQ(l.maximum, c.maximum) << c.height << "/" << c.count;
        EXPECT_EQ(l.Largest(), c.largest) << c.height << "/" << c.count;
    }
}

TEST(SelectionLayout, RowsAndScrollRange) {
    struct Case {
        int height, count;
        int rows, visible, page, maximum, largest;
    } cases[] = {
        // 8 points in 80 dialog units (130 pixels with the dialog font): 5 rows show.
        {130, 8, 5, 125, 100, 175, 75},
        {130, 5, 5, 125, 0, 0, 0},
        {130, 2, 2, 50, 0, 0, 0},
        {60, 4, 2, 50, 25, 75, 50},
        {0, 3, 1, 25, 0, 50, 50},
    };
    for (const Case& c : cases) {
        const ScrollLayout l = SelectionLayout(c.height, c.count);
        EXPECT_EQ(l.visibleRows, c.rows) << c.height << "/" << c.count;
        EXPECT_EQ(l.visibleHeight, c.visible) << c.height << "/" << c.count;
        EXPECT_EQ(l.page, c.page) << c.height << "/" << c.count;
        EXPECT_EQ(l.maximum, c.maximum) << c.height << "/" << c.count;
        EXPECT_EQ(l.Largest(), c.largest) << c.height << "/" << c.count;
    }
}

TEST(NextScrollPosition, StaysInRange) {
    const ScrollLayout grid = GridLayout(80, 10);             // page 60, largest 75
    const ScrollLayout list = SelectionLayout(130, 8);        // page 100, largest 75
    struct Case {
        const ScrollLayout& layout;
        int line;
        ScrollAction action;
        int position, thumb, result;
    } cases[] = {
        {grid, 15, ScrollAction::LineDown, 0, 0, 15},
        {grid, 15, ScrollAction::LineDown, 70, 0, 75},
        {grid, 15, ScrollAction::LineUp, 10, 0, 0},
        {grid, 15, ScrollAction::PageDown, 30, 0, 75},
        {grid, 15, ScrollAction::PageUp, 75, 0, 15},
        {grid, 15, ScrollAction::ThumbTrack, 0, 42, 42},
        {grid, 15, ScrollAction::Other, 30, 99, 30},
        {list, 25, ScrollAction::LineDown, 50, 0, 75},
        {list, 25, ScrollAction::LineUp, 25, 0, 0},
        {list, 25, ScrollAction::PageDown, 0, 0, 75},
        {list, 25, ScrollAction::PageUp, 75, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextScrollPosition(c.action, c.position, c.line, c.layout, c.thumb), c.result)
            << static_cast<int>(c.action) << " from " << c.position;
}

TEST(GridPositionShowingCell, BringsTheCellFullyIntoView) {
    const ScrollLayout l = GridLayout(80, 10);  // 5 rows of 10, largest position 75
    struct Case {
        int cell, position, result;
    } cases[] = {
        {3, 0, 0},    // in view
        {6, 0, 15},   // one below: one row
        {10, 0, 75},  // the last cell after a wrap-around: all the way
        {1, 75, 0},   // and back to the first
        {5, 75, 60},  // one above: one row
        {6, 7, 22},   // a thumb position between rows: the cell still ends up whole
        {2, 7, 7},
        {1, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridPositionShowingCell(c.cell, c.position, l), c.result) << c.cell << " at " << c.position;
    EXPECT_EQ(GridPositionShowingCell(3, 0, GridLayout(80, 3)), 0);
}

TEST(ListLookups, FirstMatchElseFirstItem) {
    const std::vector<int32_t> values{5, 0, -2, 0};
    EXPECT_EQ(PositionOfValue(values, 0), 1);
    EXPECT_EQ(PositionOfValue(values, -2), 2);
    EXPECT_EQ(PositionOfValue(values, 7), 0);
    EXPECT_EQ(PositionOfValue({}, 7), -1);
    const std::vector<std::string> texts{"Left", std::string(" Right \0", 8), "Top"};
    EXPECT_EQ(PositionOfText(texts, "Right"), 1);
    EXPECT_EQ(PositionOfText(texts, " Right"), 0);  // the item is trimmed, the text asked for is not
    EXPECT_EQ(PositionOfText(texts, "Bottom"), 0);
    EXPECT_EQ(PositionOfText({}, "Top"), -1);
}
