// Numbers going in and out of the data input grids through the clipboard: a block copied
// from a spreadsheet or a text file read into columns of values, and a grid's values
// written as one column of text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "number_format.h"

namespace kvr {

// What a pasted block held. Cells are separated by tabs, else semicolons, else commas
// (unless the comma is the locale's decimal separator), rows by line breaks; a quoted
// cell may hold the separator. Numbers are read in the locale's format (its decimal
// separator, its thousands separator between groups of three digits).
struct PastedBlock {
    // The columns taken, left to right, each with one value per row taken.
    std::vector<std::vector<double>> columns;
    int headerRows = 0;      // rows above the first row taken that hold no number there
    int skippedRows = 0;     // later rows without a number in every column taken
    int textColumns = 0;     // columns with text but no number at all
    int leftOutColumns = 0;  // columns of numbers beyond those asked for
    // Rows taken.
    int Rows() const { return columns.empty() ? 0 : static_cast<int>(columns.front().size()); }
};

// Reads the block, taking the first `wanted` columns that hold numbers (fewer when there
// are fewer) and the rows that have a number in each of them.
PastedBlock ReadPastedBlock(std::string_view text, const NumberLocale& locale, int wanted);

// One cell as a number of the locale; false for text and empty cells.
bool ReadCellNumber(std::string_view cell, const NumberLocale& locale, double& value);

// The short note about what a paste skipped and left out; `pasted` rows went in and
// `cutRows` more did not fit the grid. Empty when everything went in.
std::string PasteNote(const PastedBlock& block, int pasted, int cutRows);
// Shown when the clipboard holds no number at all.
constexpr std::string_view kNothingToPaste = "The clipboard holds no numbers to paste into this grid.";

// The values one a line (CR LF after each), up to 15 significant digits with the
// locale's decimal separator and no thousands separators, as spreadsheets read them.
std::string GridCopyText(std::span<const double> values, const NumberLocale& locale);

}  // namespace kvr
