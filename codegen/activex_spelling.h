// How each development system that uses the ActiveX control spells the generated text:
// indentation, member access, assignments, comments, With blocks and long literals.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct ActiveXSpelling {
    int code;
    int indent;                     // the indentation unit
    std::string_view member;        // before a member of the object in use: "." or ":"
    std::string_view noArgs;        // after a method called without arguments
    std::string_view open;          // around the arguments of a method call
    std::string_view close;
    std::string_view assign;
    std::string_view comment;
    std::string_view withWord;
    std::string_view endWithWord;
    std::string_view withPrefix;    // before the member named in a With line
    std::string_view trueText;
    std::string_view falseText;
    std::string_view controlWith;   // the With line of the control itself
    std::string_view controlName;   // the control as its closing line names it
    bool plusContinuation;          // long literals go on with " + ;" instead of " _"
    int maxContinuations;           // line continuations one statement may hold (0: no limit)
    bool emptyArguments;            // a value without a name may be left out of an argument list
    std::string_view volumeBarType; // the volume-bar type as SetProperties takes it
};

// The spelling of an ActiveX system (codes 4, 5, 6 and 8); nullptr for any other code.
const ActiveXSpelling* ActiveXSpellingFor(int code);

// A long text as a literal continued over several lines: trailing "*" dropped, pieces of
// 80 characters, each quoted as the system spells its literals (QuoteText), joined by
// " _", a line break, `column` blanks and "+ " (Xailer: " + ;", a line break and
// column + 3 blanks). An empty text gives nothing at all.
std::string SplitLiteral(std::string_view text, int column, const ActiveXSpelling& sp);

}  // namespace kvr
