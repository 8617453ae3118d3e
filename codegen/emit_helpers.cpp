#include "emit_helpers.h"

#include "dll_spelling.h"
#include "source_text.h"

namespace kvr {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string_view DropTrailingStars(std::string_view text) {
    while (!text.empty() && text.back() == '*') text.remove_suffix(1);
    return text;
}

// Half-way values go to the even neighbour, as BASIC's rounding does.
long long RoundHalfEven(long long numerator, long long denominator) {
    long long q = numerator / denominator;
    long long r = numerator % denominator;
    if (r < 0) {
        r += denominator;
        --q;
    }
    if (2 * r > denominator || (2 * r == denominator && (q & 1))) ++q;
    return q;
}

void AppendLine(std::string& out, std::string_view a, std::string_view b = {}, std::string_view c = {},
                std::string_view d = {}, std::string_view e = {}) {
    out.append(a).append(b).append(c).append(d).append(e).append(kCrLf);
}

}  // namespace

std::string EmitTextChunks(std::string_view text, int code, std::string_view variable) {
    auto quote = [code](std::string_view piece) { return QuoteText(piece, code); };
    text = DropTrailingStars(text);
    const long long length = static_cast<long long>(text.size());
    // k = length / 100 - 0.5, rounded; in whole numbers (length - 50) / 100.
    const long long k = RoundHalfEven(length - 50, 100);
    std::string out;
    if (k <= 0) {
        AppendLine(out, "    ", variable, " = ", quote(text));
        return out;
    }
    AppendLine(out, "    ", variable, " =         ", quote(text.substr(0, 100)));
    const std::string head = "    " + std::string(variable) + " = " + std::string(variable) + " + ";
    for (long long j = 2; j <= k; ++j)
        AppendLine(out, head, quote(text.substr(static_cast<std::size_t>(100 * (j - 1)), 100)));
    AppendLine(out, head, quote(text.substr(static_cast<std::size_t>(100 * k))));
    return out;
}

int ListElementCount(std::string_view list) {
    list = DropTrailingStars(list);
    if (list.empty()) return 0;
    int n = 1;
    for (char c : list)
        if (c == '*') ++n;
    return n;
}

std::string EmitArrayFill(std::string_view list, int code, std::string_view name) {
    const DllSpelling& sp = SpellingFor(code);
    list = DropTrailingStars(list);
    std::string out;
    if (list.empty()) return out;
    constexpr std::string_view kJoin = " : ";
    std::string pending;
    auto writeOut = [&] {
        std::string_view line = pending;
        while (line.size() >= kJoin.size() && line.substr(line.size() - kJoin.size()) == kJoin)
            line.remove_suffix(kJoin.size());
        AppendLine(out, "    ", line);
        pending.clear();
    };
    int index = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t star = list.find('*', start);
        std::string_view field = list.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start);
        if (pending.size() > 74) writeOut();
        pending.append(name).append(sp.open).append(Fmt(index)).append(sp.close).append(" = ").append(field).append(kJoin);
        ++index;
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    if (!pending.empty()) writeOut();
    return out;
}

std::string EmitArray(std::string_view list, int code, std::string_view name, bool integer) {
    const DllSpelling& sp = SpellingFor(code);
    const int n = ListElementCount(list);
    const int elements = n > 0 ? n : 1;
    std::string out;
    if (sp.bcxArrays)
        AppendLine(out, "    REDIM ", name, "[", Fmt(elements), integer ? "] AS LONG" : "] AS DOUBLE");
    else
        AppendLine(out, "    REDIM ", name, "(", Fmt(elements - 1), ")");
    out += EmitArrayFill(list, code, name);
    return out;
}

PointsPerColumnLines EmitPointsPerColumn(std::string_view list, int code) {
    const DllSpelling& sp = SpellingFor(code);
    const int n = ListElementCount(list);
    PointsPerColumnLines r;
    if (n == 0) {
        r.argument = "0,0";
        return r;
    }
    AppendLine(r.lines, "    '****** Read points per column ******");
    if (sp.bcxArrays) {
        AppendLine(r.lines, "    REDIM aPPC[", Fmt(n), "] AS LONG");
        r.argument = "aPPC," + Fmt(n);
    } else {
        AppendLine(r.lines, "    REDIM aPPC(", Fmt(n - 1), ")");
        r.argument = "aPPC(0)," + Fmt(n);
    }
    r.lines += EmitArrayFill(list, code, "aPPC");
    return r;
}

std::string EmitLongText(std::string_view text, int code, std::string_view variable, int width) {
    if (width <= 0) width = 50;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t length = FieldText(text).size();
    auto piece = [&](std::size_t from, std::size_t count) { return QuoteText(text.substr(from, count), code); };
    std::string out;
    if (length <= w) {
        out.append(variable).append(" = ").append(piece(0, std::string_view::npos)).append(kCrLf);
        return out;
    }
    const std::size_t m = length / w;
    const std::string head = "    " + std::string(variable) + " = " + std::string(variable) + " + ";
    out.append(variable).append(" = ").append(piece(0, w)).append(kCrLf);
    for (std::size_t j = 2; j <= m; ++j) out.append(head).append(piece((j - 1) * w, w)).append(kCrLf);
    if (length % w != 0) out.append(head).append(piece(m * w, length - m * w));
    out.append(kCrLf);
    return out;
}

}  // namespace kvr

