/*
 * Turns the texts the library receives into values: fixed record fields and caller strings become
 * std::string, "*"-separated lists are split and trimmed, numbers are read leniently, numbers are
 * printed with fixed decimals, and text that is not valid UTF-8 is re-encoded from Windows-1252.
 * ParseField and ReadLong both build on ReadNumber, and ValidUtf8 and kCp1252High serve only
 * ToUtf8. No function keeps state between calls.
 */
#include "text_util.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kelvra {

std::string FieldText(const char* field, size_t capacity) {
    if (!field) return {};
    // memchr never looks past capacity, so a field filled to its end without a NUL is read as
    // exactly capacity bytes.
    const void* end = std::memchr(field, 0, capacity);
    size_t n = end ? size_t(static_cast<const char*>(end) - field) : capacity;
    // A field without its NUL is a fixed-width text padded with blanks (what the
    // fixed-length strings of VB6 and PowerBASIC records hold).
    if (!end)
        while (n > 0 && field[n - 1] == ' ') --n;
    return std::string(field, n);
}

std::string CallerText(const char* text, size_t limit) {
    if (!text) return {};
    size_t n = 0;
    while (n < limit && text[n]) ++n;
    return std::string(text, n);
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> SplitList(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Every separator ends an item: "a**b" gives "a", "", "b", a trailing separator gives a
    // trailing empty item, and an empty text gives one empty item.
    for (;;) {
        size_t pos = text.find(sep, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> out;
    // Without this check a blank text would give SplitList's single empty item instead of no
    // items.
    if (Trim(text).empty()) return out;
    for (std::string& s : SplitList(text, '*')) out.emplace_back(Trim(s));
    return out;
}

bool ReadNumber(std::string_view s, double& value, size_t* used) {
    value = 0;
    size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string buf;
    // Only '-' is copied into buf because std::from_chars does not accept a leading '+'.
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buf += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') buf += s[i++], ++digits;
    if (i < n && s[i] == '.') {
        buf += s[i++];
        while (i < n && s[i] >= '0' && s[i] <= '9') buf += s[i++], ++digits;
    }
    // A sign or point alone, such as "-" or ".", has no digit and reports used 0.
    if (digits == 0) {
        if (used) *used = 0;
        return false;
    }
    // The exponent is taken only when it has a digit: "2e" and "2e+" read as 2 with the 'e' left
    // unread.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < n && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t expDigits = 0;
        while (j < n && s[j] >= '0' && s[j] <= '9' && expDigits < 6) exp += s[j++], ++expDigits;
        if (expDigits > 0) {
            buf += exp;
            i = j;
        }
    }
    if (used) *used = i;
    // A leading point gets a zero before it: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (buf[0] == '.' || (buf[0] == '-' && buf.size() > 1 && buf[1] == '.')) buf.insert(buf[0] == '-' ? 1 : 0, "0");
    double v = 0;
    auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    // On this failure used has already been set to the number's length while value stays 0.
    if (res.ec != std::errc() || !std::isfinite(v)) return false;  // overflow reads as no number
    value = v;
    return true;
}

bool ParseField(std::string_view s, double& value, bool decimalComma) {
    s = Trim(s);
    // Quotes are removed only as a pair, and the blanks inside them are trimmed again.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = Trim(s.substr(1, s.size() - 2));
    std::string tmp;
    // Commas become points only when the text has no point: "3,5" reads as 3.5, while "1.234,5"
    // keeps its comma and fails the whole-field check.
    if (decimalComma && s.find(',') != std::string_view::npos && s.find('.') == std::string_view::npos) {
        tmp.assign(s);
        for (char& c : tmp)
            if (c == ',') c = '.';
        s = tmp;
    }
    size_t used = 0;
    if (!ReadNumber(s, value, &used)) return false;
    // "12abc" is rejected although value already holds 12.
    return used == s.size();
}

int32_t ReadLong(std::string_view s) {
    s = Trim(s);
    std::string_view h;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) h = s.substr(2);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) h = s.substr(2);
    if (!h.empty()) {
        uint64_t v = 0;
        size_t k = 0;
        // At most 16 hex digits are read, stopping at the first non-hex character; "&Hzz" gives 0.
        for (; k < h.size() && k < 16; ++k) {
            char c = h[k];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) break;
            v = (v << 4) | uint64_t(d);
        }
        // Only the low 32 bits are kept: "&HFFFF0000" becomes -65536.
        return int32_t(uint32_t(v));  // colours are written as unsigned hex
    }
    double v = 0;
    // The result is ignored, so an item without a number gives 0.
    ReadNumber(s, v);
    v = std::round(v);
    // Unsigned 32-bit values (ARGB colours written in decimal) wrap to their signed form.
    if (v >= 2147483648.0 && v <= 4294967295.0) return int32_t(uint32_t(v));
    if (v > 2147483647.0) return INT32_MAX;
    if (v < -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

std::string FormatNumber(double v, int decimals) {
    if (!std::isfinite(v)) return {};
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // "-0", "-0.00": a rounded zero has no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

namespace {
bool ValidUtf8(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
        // A sequence cut off by the end of the text is invalid, as are a lead byte of unknown form
        // and 0xC0 or 0xC1.
        if (extra == 9 || c == 0xC0 || c == 0xC1 || (extra > 0 && i + extra >= n)) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Windows-1252 0x80..0x9F; the rest of the upper half is Latin-1.
const uint16_t kCp1252High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
}  // namespace

std::string ToUtf8(std::string_view s) {
    bool ascii = true;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    // ASCII and valid UTF-8 are returned unchanged; only other text is read as Windows-1252.
    if (ascii || ValidUtf8(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        unsigned c = static_cast<unsigned char>(ch);
        // Bytes 0xA0..0xFF keep their own value as code point; every mapped value stays below
        // 0x10000, so three bytes always suffice.
        if (c >= 0x80 && c < 0xA0) c = kCp1252High[c - 0x80];
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // For example, 0xE9 becomes the two bytes C3 A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace kelvra
