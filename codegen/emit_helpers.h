// Text helpers of the DLL source generator: long texts, value lists and arrays written
// as lines of the target program of the development system `code`. Every line they
// write ends with CR LF; texts are quoted as the system spells its literals (QuoteText).
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Assigns a long text to `variable` in pieces of 100 characters (trailing "*" dropped):
// one line for up to 100 characters, otherwise a first line, one line per further full
// piece and a last line with the rest, which is empty when the length is a multiple of 200.
std::string EmitTextChunks(std::string_view text, int code, std::string_view variable);

// The number of elements of a "*"-separated list once its trailing "*" are dropped; an
// empty list has none.
int ListElementCount(std::string_view list);

// Assignments of the elements of a "*"-separated list to name(0), name(1), ... (BCX:
// name[0], ...), copied as text and packed "a : b : c" into lines that are written out
// once they are longer than 74 characters. An empty list writes nothing.
std::string EmitArrayFill(std::string_view list, int code, std::string_view name);

// The dimension line of an array for the list, then its assignments. An empty list has
// no elements and writes no assignments, but its array is still dimensioned for one
// element ("REDIM a(0)", BCX "REDIM a[1]"), because an upper bound of -1 (or a BCX array
// of 0 elements) is a run-time error in the target systems.
std::string EmitArray(std::string_view list, int code, std::string_view name, bool integer);

struct PointsPerColumnLines {
    std::string lines;
    std::string argument;  // the array and count arguments of the series call
};

// The points-per-column array of a line, volume-bar or high-low series; an empty list
// writes nothing and passes "0,0".
PointsPerColumnLines EmitPointsPerColumn(std::string_view list, int code);

// Assigns a multi-line text to `variable` in pieces of `width` characters (50 when 0);
// the line breaks inside a piece, and the halves of a CR LF pair that a piece boundary
// cuts, are joined in as the system spells them. The first line carries no indentation
// of its own; the result ends with CR LF.
std::string EmitLongText(std::string_view text, int code, std::string_view variable, int width = 0);

}  // namespace kvr
