#include "pasted_block.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "control_ids.h"

namespace kvr {

namespace {

using Row = std::vector<std::string>;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Tabs first (spreadsheets), then semicolons, then commas; none: one cell a line.
char SeparatorOf(std::string_view text, const NumberLocale& locale) {
    bool tab = false, semicolon = false, comma = false, quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        tab |= c == '\t';
        semicolon |= c == ';';
        comma |= c == ',';
    }
    if (tab) return '\t';
    if (semicolon) return ';';
    if (comma && locale.decimalSep != ",") return ',';
    return '\0';
}

// Rows of cells; a cell in double quotes may hold separators and line breaks, "" in it
// is one quote.
std::vector<Row> RowsOf(std::string_view text, char separator) {
    std::vector<Row> rows(1);
    std::string cell;
    bool quoted = false;
    auto endCell = [&] {
        rows.back().push_back(cell);
        cell.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && Trimmed(cell).empty()) {
            cell.clear();
            quoted = true;
        } else if (separator != '\0' && c == separator) {
            endCell();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endCell();
            rows.emplace_back();
        } else if (c != '\0') {
            cell += c;
        }
    }
    endCell();
    // The line break after the last row leaves an empty one.
    while (!rows.empty() && rows.back().size() == 1 && Trimmed(rows.back()[0]).empty()) rows.pop_back();
    return rows;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A thousands separator of the locale at the front of s; blanks count for one another,
// since a copied number may hold a plain blank where the locale has a no-break one.
std::size_t ThousandsAt(std::string_view s, const NumberLocale& locale) {
    const std::string& t = locale.thousandSep;
    if (t.empty()) return 0;
    if (s.substr(0, t.size()) == t) return t.size();
    const bool blankSep = t == " " || t == "\xA0" || t == "\xC2\xA0";
    if (blankSep && !s.empty() && (s[0] == ' ' || s[0] == '\xA0')) return 1;
    return 0;
}

}  // namespace

bool ReadCellNumber(std::string_view cell, const NumberLocale& locale, double& value) {
    std::string_view s = Trimmed(cell);
    std::string plain;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    // The whole part: digits, with thousands separators only between groups of three.
    int digits = 0, group = 0;
    bool grouped = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            plain += s[i++];
            ++digits;
            ++group;
            continue;
        }
        const std::size_t sep = ThousandsAt(s.substr(i), locale);
        if (sep == 0 || group == 0 || (grouped && group != 3) || (!grouped && group > 3)) break;
        // A separator must be followed by a whole group.
        const std::string_view rest = s.substr(i + sep);
        if (rest.size() < 3 || !IsDigit(rest[0]) || !IsDigit(rest[1]) || !IsDigit(rest[2])) break;
        grouped = true;
        group = 0;
        i += sep;
    }
    if (grouped && group != 3) return false;
    const std::string& dec = locale.decimalSep.empty() ? std::string(".") : locale.decimalSep;
    int fraction = 0;
    if (s.substr(i, dec.size()) == dec) {
        i += dec.size();
        if (digits == 0) plain += '0';
        plain += '.';
        while (i < s.size() && IsDigit(s[i])) {
            plain += s[i++];
            ++fraction;
        }
    }
    if (digits + fraction == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) exponent += s[j++];
        const std::size_t first = j;
        while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
        if (j == first) return false;
        plain += exponent;
        i = j;
    }
    if (i != s.size()) return false;
    double v = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (error != std::errc() || end != plain.data() + plain.size()) return false;
    value = v;
    return true;
}

PastedBlock ReadPastedBlock(std::string_view text, const NumberLocale& locale, int wanted) {
    const std::vector<Row> rows = RowsOf(text, SeparatorOf(text, locale));
    std::size_t width = 0;
    for (const Row& r : rows) width = std::max(width, r.size());

    std::vector<std::vector<std::optional<double>>> numbers(rows.size());
    std::vector<bool> hasNumber(width, false), hasText(width, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        numbers[r].resize(width);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            double v = 0;
            if (ReadCellNumber(rows[r][c], locale, v)) {
                numbers[r][c] = v;
                hasNumber[c] = true;
            } else if (!Trimmed(rows[r][c]).empty()) {
                hasText[c] = true;
            }
        }
    }

    PastedBlock block;
    std::vector<std::size_t> taken;
    int numeric = 0;
    for (std::size_t c = 0; c < width; ++c) {
        if (hasNumber[c]) {
            ++numeric;
            if (static_cast<int>(taken.size()) < wanted) taken.push_back(c);
        } else if (hasText[c]) {
            ++block.textColumns;
        }
    }
    block.leftOutColumns = numeric - static_cast<int>(taken.size());
    block.columns.resize(taken.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool empty = std::all_of(rows[r].begin(), rows[r].end(),
                                       [](const std::string& cell) { return Trimmed(cell).empty(); });
        if (empty) continue;
        const bool full =
            !taken.empty() && std::all_of(taken.begin(), taken.end(), [&](std::size_t c) { return numbers[r][c]; });
        if (full) {
            for (std::size_t k = 0; k < taken.size(); ++k) block.columns[k].push_back(*numbers[r][taken[k]]);
        } else if (block.Rows() == 0) {
            ++block.headerRows;
        } else {
            ++block.skippedRows;
        }
    }
    return block;
}

namespace {

std::string Counted(int n, std::string_view one, std::string_view many) {
    return n == 1 ? std::string(one) : std::to_string(n) + " " + std::string(many);
}

std::string JoinedWithAnd(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " and " : ", ";
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string PasteNote(const PastedBlock& block, int pasted, int cutRows) {
    std::vector<std::string> skipped, leftOut;
    if (block.headerRows > 0) skipped.push_back(Counted(block.headerRows, "the header row", "header rows"));
    if (block.skippedRows > 0)
        skipped.push_back(Counted(block.skippedRows, "1 row without a number", "rows without numbers"));
    if (block.textColumns > 0) skipped.push_back(Counted(block.textColumns, "the text column", "text columns"));
    if (block.leftOutColumns > 0)
        leftOut.push_back(block.leftOutColumns == 1 ? std::string("the last column")
                                                    : "the last " + std::to_string(block.leftOutColumns) + " columns");
    if (cutRows > 0) leftOut.push_back(Counted(cutRows, "1 row beyond the grid's end", "rows beyond the grid's end"));
    if (skipped.empty() && leftOut.empty()) return {};
    std::string note = Counted(pasted, "1 row pasted.", "rows pasted.");
    if (!skipped.empty()) note += " Skipped " + JoinedWithAnd(skipped) + ".";
    if (!leftOut.empty()) note += " Left out " + JoinedWithAnd(leftOut) + ".";
    return note;
}

std::string GridCopyText(std::span<const double> values, const NumberLocale& locale) {
    std::string out;
    for (double v : values) {
        if (v == kNoValue) {
            out += kNoValueText;
        } else {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.15g", v == 0 ? 0.0 : v);
            std::string text = buf;
            const std::size_t point = text.find('.');
            if (point != std::string::npos) text.replace(point, 1, locale.decimalSep.empty() ? "." : locale.decimalSep);
            out += text;
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace kvr
