/*
 * Looks up how each ActiveX development system spells generated code, and splits long texts into
 * continued literals. ActiveXSpellingFor returns a row of a fixed table. SplitLiteral uses that
 * row's continuation form and quoting rule.
 */
#include "activex_spelling.h"

#include "source_names.h"
#include "source_text.h"

namespace kvr {

namespace {

// Each row follows the field order of ActiveXSpelling. Only VB6 limits continuations (24). Xailer
// alone uses the " + ;" form. ASP writes true and false as -1 and 0.
constexpr ActiveXSpelling kSpellings[] = {
    {kDevVb6ActiveX, 4, ".", "", "", "", " = ", "'", "With", "End With", "", "TRUE", "FALSE", "With KelvraX1",
     "KelvraX1", false, 24, false, "KVR_VOLUMEBAR"},
    // VB .NET takes a method's arguments only between brackets.
    {kDevVbNetActiveX, 4, ".", "", "(", ")", " = ", "'", "With", "End With", "", "TRUE", "FALSE", "With AxKelvraX1",
     "KelvraX1", false, 0, false, "Kelvra.OtherSeriesType.KVR_VOLUMEBAR"},
    {kDevXailer, 3, ":", "()", "(", ")", " := ", "//", "WITH", "END WITH", "object ", ".T.", ".F.",
     "WITH OBJECT oKelvra", "oKelvra", true, 0, true, "KVR_VOLUMEBAR"},
    {kDevAsp, 4, ".", "", "", "", " = ", "'", "With", "End With", "", "-1", "0", "With KelvraX1", "KelvraX1", false, 0, true, "KVR_VOLUMEBAR"},
};

constexpr std::size_t kPieceLength = 80;

}  // namespace

// Linear search that returns the first row whose code matches. The rows are static, so the pointer
// stays valid for the whole run.
const ActiveXSpelling* ActiveXSpellingFor(int code) {
    for (const ActiveXSpelling& s : kSpellings)
        if (s.code == code) return &s;
    return nullptr;
}

std::string SplitLiteral(std::string_view text, int column, const ActiveXSpelling& sp) {
    while (!text.empty() && text.back() == '*') text.remove_suffix(1);
    std::string out;
    if (text.empty()) return out;
    // A negative column counts as zero blanks. Pieces are cut from the unquoted text, so a quoted
    // piece can be longer than 80 characters.
    const std::size_t blanks = static_cast<std::size_t>(column > 0 ? column : 0);
    const std::string join = sp.plusContinuation ? " + ;\r\n" + std::string(blanks + 3, ' ')
                                                 : " _\r\n" + std::string(blanks, ' ') + "+ ";
    for (std::size_t at = 0; at < text.size(); at += kPieceLength) {
        if (at) out += join;
        out += QuoteText(text.substr(at, kPieceLength), sp.code);
    }
    return out;
}

}  // namespace kvr
