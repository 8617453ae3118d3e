#include "source_text.h"

#include <cstring>

#include "source_names.h"
#include "text_rules.h"

namespace kvr {

namespace {

// PowerBASIC has string equates for the control characters and takes a doubled quote.
// The BASIC dialects of Microsoft (VB6, VB .NET, VBScript for ASP) take CHR(n) joined
// with "+" and a doubled quote. Xailer's Harbour takes CHR(n) too but has no doubled
// quote, so the quote is joined in as CHR(34). BCX spells the function CHR$ and does
// not take a doubled quote either.
constexpr std::string_view kChrCrLf = "\"+CHR(13) + CHR(10)+\"";
constexpr std::string_view kChrCr = "\"+CHR(13)+\"";
constexpr std::string_view kChrLf = "\"+CHR(10)+\"";
constexpr std::string_view kDoubledQuote = "\"\"";

constexpr LiteralSpelling kLiteralSpellings[] = {
    {kDevPowerBasic, "\"+$CRLF+\"", "\"+$CR+\"", "\"+$LF+\"", kDoubledQuote},
    {kDevVb6Dll, kChrCrLf, kChrCr, kChrLf, kDoubledQuote},
    {kDevVb6ActiveX, kChrCrLf, kChrCr, kChrLf, kDoubledQuote},
    {kDevVbNetActiveX, kChrCrLf, kChrCr, kChrLf, kDoubledQuote},
    {kDevXailer, kChrCrLf, kChrCr, kChrLf, "\"+CHR(34)+\""},
    {kDevBcx, "\"+CHR$(13) + CHR$(10)+\"", "\"+CHR$(13)+\"", "\"+CHR$(10)+\"", "\"+CHR$(34)+\""},
    {kDevAsp, kChrCrLf, kChrCr, kChrLf, kDoubledQuote},
    {kDevVbNetDll, kChrCrLf, kChrCr, kChrLf, kDoubledQuote},
};

}  // namespace

std::string Fmt(int32_t value) { return NumberText(value); }

std::string Fmt(double value) { return NumberText(value); }

std::string Str(int32_t value) { return value < 0 ? NumberText(value) : " " + NumberText(value); }

std::string Qt(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

const LiteralSpelling& LiteralSpellingFor(int code) {
    for (const LiteralSpelling& s : kLiteralSpellings)
        if (s.code == code) return s;
    return kLiteralSpellings[0];
}

std::string QuoteText(std::string_view text, int code) {
    const LiteralSpelling& sp = LiteralSpellingFor(code);
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.append(sp.crLf);
            ++i;
        } else if (c == '\r') {
            out.append(sp.cr);
        } else if (c == '\n') {
            out.append(sp.lf);
        } else if (c == '"') {
            out.append(sp.quote);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

std::string_view FieldTextAsStored(std::string_view stored) {
    std::size_t nul = stored.find('\0');
    return nul == std::string_view::npos ? stored : stored.substr(0, nul);
}

std::string FieldText(std::string_view stored) {
    std::string_view s = FieldTextAsStored(stored);
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string FieldTextKeepLeading(std::string_view stored) {
    std::string_view s = FieldTextAsStored(stored);
    std::size_t e = s.find_last_not_of(' ');
    if (e == std::string_view::npos) return {};
    return std::string(s.substr(0, e + 1));
}

std::string LinesToStars(std::string_view text) { return ReplaceCrLf(text, "*"); }

}  // namespace kvr
