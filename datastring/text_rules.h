// The number and text forms of the DataString.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "chart_properties.h"

namespace kvr {

// Numbers as the DataString writes them: 15 significant digits, no leading blank or "+",
// no zero before the point of a magnitude below 1 (".5"), exponent form ("1E+15",
// "1.5E-16") when the plain form would need more than 15 integer digits or decimals.
std::string NumberText(double value);
std::string NumberText(int64_t value);
std::string NumberText(int32_t value);

// Removes every NUL, then leading and trailing blanks.
std::string CleanText(std::string_view text);
// A property's text as the library takes it (as stored, cleaned, or with every CR LF a "*").
std::string LibraryText(std::string_view stored, LibText treatment);
// CleanText, then each LF becomes a blank (CR stays).
std::string SingleLineText(std::string_view text);
// CleanText, CR LF pairs become "*", one trailing "*" is dropped.
std::string ListText(std::string_view text);
// CleanText, CR LF pairs become one blank.
std::string JoinedLinesText(std::string_view text);
// "*"-separated value list: no blanks or NULs, CR LF and ";" become "*", no trailing "*".
std::string NormalizeValueList(std::string_view text);
// The same into dst, which has room for text.size() characters; returns how many it wrote.
std::size_t NormalizeValueListInto(std::string_view text, char* dst);
// Replaces every CR LF pair by `with`.
std::string ReplaceCrLf(std::string_view text, std::string_view with);
// Replaces every "*" by CR LF (a stored list shown as lines).
std::string StarsToLines(std::string_view text);

// How a radix number ("&H", "&B", "&O"...) is taken: as the two's-complement 32-bit value
// an integer field stores, as in BASIC ("&HFFFFFFFF" is -1; longer ones keep their
// unsigned value), or as its plain unsigned value, which is what a double field stores.
enum class RadixReading { TwosComplement, Plain };

// Reads a number the way the DataString reader does: leading blanks, tabs and LFs are
// skipped; "&H"/"&h", "&B"/"&b", "&O", "&Q" or "&" with digits give hexadecimal, binary
// or octal (read as `radix` says); otherwise sign, digits, point, digits, exponent.
// Reading stops at the first character that cannot continue the number; no number
// gives 0. Numbers beyond the double range (radix ones too) give the largest finite
// double of that sign; decimal ones too small for it give 0.
double ValueOf(std::string_view text, RadixReading radix = RadixReading::TwosComplement);

// A value rounded to the nearest integer (halves to even) and held to the 32-bit range,
// so out-of-range numbers in a file saturate instead of wrapping.
int32_t ToInt32(double value);

}  // namespace kvr
