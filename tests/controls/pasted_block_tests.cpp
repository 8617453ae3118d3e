// Numbers through the clipboard: blocks copied from spreadsheets and text files read in
// the user's number format, the note about what was skipped, and a grid's values as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_rules.h"
#include "pasted_block.h"

using namespace kvr;

namespace {

// Twelve months as a spreadsheet copies them: a header row, the month names, two
// columns of numbers, tab separated with CR LF.
std::string Spreadsheet(const std::string& decimal) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string text = "Month\tSales\tCosts\r\n";
    for (int m = 0; m < 12; ++m)
        text += std::string(months[m]) + "\t" + std::to_string(10 + m) + decimal + "5\t" + std::to_string(m) + "\r\n";
    return text;
}

}  // namespace

TEST(PastedBlock, ASpreadsheetBlockGivesItsFirstColumnOfNumbers) {
    for (const auto& [locale, decimal] : {std::pair{EnglishNumberLocale(), "."}, std::pair{GermanNumberLocale(), ","}}) {
        const PastedBlock one = ReadPastedBlock(Spreadsheet(decimal), locale, 1);
        ASSERT_EQ(one.columns.size(), 1u) << decimal;
        ASSERT_EQ(one.Rows(), 12);
        EXPECT_DOUBLE_EQ(one.columns[0][0], 10.5);
        EXPECT_DOUBLE_EQ(one.columns[0][11], 21.5);
        EXPECT_EQ(one.headerRows, 1);
        EXPECT_EQ(one.textColumns, 1);
        EXPECT_EQ(one.leftOutColumns, 1);
        EXPECT_EQ(PasteNote(one, 12, 0),
                  "12 rows pasted. Skipped the header row and the text column. Left out the last column.");

        const PastedBlock two = ReadPastedBlock(Spreadsheet(decimal), locale, 2);
        ASSERT_EQ(two.columns.size(), 2u);
        EXPECT_DOUBLE_EQ(two.columns[1][11], 11);
        EXPECT_EQ(two.leftOutColumns, 0);
        EXPECT_EQ(PasteNote(two, 12, 0), "12 rows pasted. Skipped the header row and the text column.");
    }
}

TEST(PastedBlock, SeparatorsQuotesAndRowsWithoutNumbers) {
    const NumberLocale en = EnglishNumberLocale(), de = GermanNumberLocale();
    struct Case {
        const char* text;
        const NumberLocale& locale;
        int wanted;
        std::vector<std::vector<double>> columns;
        int header, skipped, textColumns, leftOut;
    } cases[] = {
        {"1\n2\n3\n", en, 1, {{1, 2, 3}}, 0, 0, 0, 0},                  // one a line, LF only
        {"1;2;3", en, 1, {{1}}, 0, 0, 0, 2},                            // one row, three columns
        {"1,5;2,5\r\n3;4", de, 2, {{1.5, 3}, {2.5, 4}}, 0, 0, 0, 0},    // decimal comma, semicolons
        {"1,5\r\n2,25", de, 1, {{1.5, 2.25}}, 0, 0, 0, 0},              // the comma is no separator there
        {"1.5,2.5\n3,4", en, 2, {{1.5, 3}, {2.5, 4}}, 0, 0, 0, 0},      // commas between cells
        {"\"1,234.5\",x\n\"2,000\",y", en, 1, {{1234.5, 2000}}, 0, 0, 1, 0},  // quoted with thousands
        {"1.234,5\t7\n12.000\t8", de, 2, {{1234.5, 12000}, {7, 8}}, 0, 0, 0, 0},
        {"a\tb\n1\t2\nn/a\t3\n\n4\t5", en, 2, {{1, 4}, {2, 5}}, 1, 1, 0, 0},  // an empty line is no row
        {" 7 \t-2e3\t+.5", en, 3, {{7}, {-2000}, {0.5}}, 0, 0, 0, 0},
        {"12.5\n3", de, 1, {{3}}, 1, 0, 0, 0},                          // "12.5" is no German number
        {"x\ty\n", en, 1, {}, 1, 0, 2, 0},                             // no numbers at all
        {"", en, 1, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PastedBlock b = ReadPastedBlock(c.text, c.locale, c.wanted);
        EXPECT_EQ(b.columns, c.columns) << c.text;
        EXPECT_EQ(b.headerRows, c.header) << c.text;
        EXPECT_EQ(b.skippedRows, c.skipped) << c.text;
        EXPECT_EQ(b.textColumns, c.textColumns) << c.text;
        EXPECT_EQ(b.leftOutColumns, c.leftOut) << c.text;
    }
}

TEST(PastedBlock, CellNumbersInTheLocalesFormat) {
    const NumberLocale en = EnglishNumberLocale(), de = GermanNumberLocale();
    struct Case {
        const char* cell;
        const NumberLocale& locale;
        bool number;
        double value;
    } cases[] = {
        {"1,234,567.25", en, true, 1234567.25}, {"1,23", en, false, 0},  {"1234,567", en, false, 0},
        {"-0.5", en, true, -0.5},               {".5", en, true, 0.5},   {"1.", en, true, 1},
        {"1.234.567,25", de, true, 1234567.25}, {"0,5", de, true, 0.5},  {"1.5", de, false, 0},
        {"3e", en, false, 0},                   {"-", en, false, 0},     {"12 kg", en, false, 0},
        {"", en, false, 0},                     {"1E-3", en, true, 0.001},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(ReadCellNumber(c.cell, c.locale, v), c.number) << c.cell;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.cell;
        }
    }
}

TEST(PastedBlock, NotesCountWhatWasSkipped) {
    PastedBlock b;
    EXPECT_EQ(PasteNote(b, 5, 0), "");
    b.headerRows = 2;
    b.skippedRows = 1;
    b.textColumns = 3;
    b.leftOutColumns = 2;
    EXPECT_EQ(PasteNote(b, 1, 4),
              "1 row pasted. Skipped 2 header rows, 1 row without a number and 3 text columns. Left out the last 2 "
              "columns and 4 rows beyond the grid's end.");
}

TEST(GridCopyText, OneValueALineInTheLocalesFormat) {
    const std::vector<double> values = {1.5, -2, 1234567.125, 0.1, -987654321};
    EXPECT_EQ(GridCopyText(values, EnglishNumberLocale()), "1.5\r\n-2\r\n1234567.125\r\n0.1\r\n-987654321\r\n");
    EXPECT_EQ(GridCopyText(values, GermanNumberLocale()), "1,5\r\n-2\r\n1234567,125\r\n0,1\r\n-987654321\r\n");
    // What is copied reads back the same.
    const PastedBlock back = ReadPastedBlock(GridCopyText(values, GermanNumberLocale()), GermanNumberLocale(), 1);
    EXPECT_EQ(back.columns, std::vector<std::vector<double>>{values});
}

TEST(KeepInside, MovesAsLittleAsNeeded) {
    const ScreenRect work{0, 0, 1024, 738};
    struct Case {
        ScreenRect window, kept;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},       // fits: stays
        {{100, 600, 400, 900}, {100, 438, 400, 738}},       // hangs below: up
        {{900, -20, 1200, 100}, {724, 0, 1024, 120}},       // right and above: left and down
        {{50, 100, 1250, 900}, {0, 0, 1200, 800}},          // larger than the area: at its top left
    };
    for (const Case& c : cases) EXPECT_EQ(KeepInside(c.window, work), c.kept) << c.window.left << "," << c.window.top;
}

TEST(GrowInside, GrowsUpToTheAreaAndNeverShrinks) {
    const ScreenRect work{0, 0, 1280, 994};
    struct Case {
        ScreenRect window;
        int width, height;
        ScreenRect grown;
    } cases[] = {
        {{200, 100, 900, 700}, 1100, 650, {180, 100, 1280, 750}},   // wider, moved left to fit
        {{200, 100, 900, 700}, 500, 400, {200, 100, 900, 700}},     // smaller wish: unchanged
        {{200, 100, 900, 700}, 2000, 1500, {0, 0, 1280, 994}},      // the whole area at most
        {{-50, 0, 1350, 700}, 100, 100, {0, 0, 1400, 700}},         // already wider than the area
    };
    for (const Case& c : cases) EXPECT_EQ(GrowInside(c.window, c.width, c.height, work), c.grown);
}
