// Number and text forms shared by the source generators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text_rules.h"

namespace kvr {

// A number as the generated programs write it: the DataString's number form (no leading
// blank, ".5", "-.25", 15 significant digits). Numbers that need more than 15 integer
// digits or decimals take the form "1E+20" / "1.5E-16", which every target system reads.
std::string Fmt(int32_t value);
std::string Fmt(double value);
// The same with one leading blank for values that are not negative (" 5", "-5"), as
// BASIC's STR$ writes them.
std::string Str(int32_t value);
// The text between double quotes, not escaped.
std::string Qt(std::string_view text);

// A document text as the generators use it: up to its first NUL, blanks removed at both
// ends.
std::string FieldText(std::string_view stored);
// Up to the first NUL, trailing blanks removed (leading ones stay).
std::string FieldTextKeepLeading(std::string_view stored);
// Up to the first NUL, as stored.
std::string_view FieldTextAsStored(std::string_view stored);
// Every CR LF pair replaced by "*": a multi-line text as a list.
std::string LinesToStars(std::string_view text);

}  // namespace kvr
