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
// The text between double quotes, as it is: for fixed texts of the generators, which
// hold neither line breaks nor double quotes.
std::string Qt(std::string_view text);

// How a development system writes the characters that a string literal cannot hold as
// they are. Each spelling closes the literal, joins the character with the system's own
// concatenation and opens the literal again, or, for a quote in the systems that take
// it, doubles it. One row per system serves both the DLL and the ActiveX generators.
struct LiteralSpelling {
    int code;
    std::string_view crLf;   // a CR LF pair
    std::string_view cr;     // a CR on its own
    std::string_view lf;     // an LF on its own
    std::string_view quote;  // a double quote
};

// The spelling of a development system; PowerBASIC's for a code without one of its own.
const LiteralSpelling& LiteralSpellingFor(int code);

// A document text as a string literal of the system: between double quotes, with its
// line breaks and double quotes spelled as LiteralSpellingFor(code) says, so that the
// literal never runs over a line end or ends early. Other texts come out as Qt gives
// them.
std::string QuoteText(std::string_view text, int code);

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
