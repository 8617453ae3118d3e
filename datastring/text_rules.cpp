#include "text_rules.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace kvr {

namespace {

std::string_view TrimBlanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// The digits are read exactly as long as they fit 64 bits; beyond that only the leading
// 64 bits are kept, with a sticky low bit for any non-zero digit dropped, so that the
// conversion to double still rounds to the nearest value.
double RadixValue(std::string_view s, std::size_t i, int base, RadixReading reading) {
    const int bitsPerDigit = base == 16 ? 4 : base == 8 ? 3 : 1;
    uint64_t v = 0;
    int droppedBits = 0;
    bool sticky = false;
    bool any = false;
    for (; i < s.size(); ++i) {
        const int d = DigitValue(s[i]);
        if (d >= base) break;
        any = true;
        if (droppedBits == 0 && (v >> (64 - bitsPerDigit)) == 0) {
            v = (v << bitsPerDigit) | static_cast<uint64_t>(d);
        } else {
            // Far beyond the double range already; the count just must not wrap.
            if (droppedBits < 100000) droppedBits += bitsPerDigit;
            sticky = sticky || d != 0;
        }
    }
    if (!any) return 0;
    if (reading == RadixReading::TwosComplement && droppedBits == 0 && v <= 0xFFFFFFFFull)
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    if (sticky) v |= 1;
    // Too long for a double: the largest finite one, as for decimal numbers.
    const double value = std::ldexp(static_cast<double>(v), droppedBits);
    return std::isinf(value) ? DBL_MAX : value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NumberText(int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string NumberText(int32_t value) { return NumberText(static_cast<int64_t>(value)); }

std::string NumberText(double value) {
    if (std::isnan(value) || value == 0) return "0";
    if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;

    // 15 significant digits, correctly rounded, split into digits and exponent.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) digits.push_back(*p);
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") return "0";

    const int nd = static_cast<int>(digits.size());
    const int decimals = nd - (exponent + 1) > 0 ? nd - (exponent + 1) : 0;
    std::string out;
    if (negative) out.push_back('-');
    if (exponent <= 14 && decimals <= 15) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            if (nd <= intDigits) {
                out += digits;
                out.append(static_cast<std::size_t>(intDigits - nd), '0');
            } else {
                out.append(digits, 0, static_cast<std::size_t>(intDigits));
                out.push_back('.');
                out.append(digits, static_cast<std::size_t>(intDigits));
            }
        } else {
            out.push_back('.');
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out.push_back(digits[0]);
    if (nd > 1) {
        out.push_back('.');
        out.append(digits, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
}

std::string ReplaceCrLf(std::string_view text, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.append(with);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string CleanText(std::string_view text) {
    std::string noNul;
    noNul.reserve(text.size());
    for (char c : text)
        if (c != '\0') noNul.push_back(c);
    return std::string(TrimBlanks(noNul));
}

std::string SingleLineText(std::string_view text) {
    std::string s = CleanText(text);
    for (char& c : s)
        if (c == '\n') c = ' ';
    return s;
}

std::string ListText(std::string_view text) {
    std::string s = ReplaceCrLf(CleanText(text), "*");
    if (!s.empty() && s.back() == '*') s.pop_back();
    return s;
}

std::string JoinedLinesText(std::string_view text) { return ReplaceCrLf(CleanText(text), " "); }

std::size_t NormalizeValueListInto(std::string_view text, char* const begin) {
    // Dropping every blank also drops the leading and trailing ones; it happens before
    // line breaks are looked at, so "\r \n" still counts as one break. Written through a
    // raw pointer, plain characters in runs: whole value lists pass through here on
    // every save and load.
    char* o = begin;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* run = p;
        while (p != end && *p != '\0' && *p != ' ' && *p != '\n' && *p != ';') ++p;
        if (p != run) {
            std::memcpy(o, run, std::size_t(p - run));
            o += p - run;
        }
        if (p == end) break;
        switch (*p++) {
            case '\n':
                if (o != begin && o[-1] == '\r')
                    o[-1] = '*';
                else
                    *o++ = '\n';
                break;
            case ';': *o++ = '*'; break;
            default: break;  // NUL and blank
        }
    }
    while (o != begin && o[-1] == '*') --o;
    return std::size_t(o - begin);
}

std::string NormalizeValueList(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(NormalizeValueListInto(text, out.data()));
    return out;
}

std::string StarsToLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '*')
            out += "\r\n";
        else
            out.push_back(c);
    }
    return out;
}

double ValueOf(std::string_view s, RadixReading radix) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n')) ++i;
    if (i >= s.size()) return 0;

    if (s[i] == '&') {
        if (i + 1 >= s.size()) return 0;
        char c = s[i + 1];
        switch (c) {
            case 'H': case 'h': return RadixValue(s, i + 2, 16, radix);
            case 'B': case 'b': return RadixValue(s, i + 2, 2, radix);
            // Octal has upper-case prefixes only.
            case 'O': case 'Q': return RadixValue(s, i + 2, 8, radix);
            default: return IsDigit(c) ? RadixValue(s, i + 1, 8, radix) : 0;
        }
    }

    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }

    // Plain integers are by far the most common: point lists, codes, sizes.
    {
        std::size_t j = i;
        int64_t v = 0;
        while (j < s.size() && IsDigit(s[j]) && j - i < 18) v = v * 10 + (s[j++] - '0');
        const bool ends = j == s.size() || (s[j] != '.' && s[j] != 'E' && s[j] != 'e' && s[j] != 'D' &&
                                            s[j] != 'd' && !IsDigit(s[j]));
        if (j > i && ends) return negative ? -static_cast<double>(v) : static_cast<double>(v);
    }

    // Collect the longest prefix that forms a number, then convert it exactly.
    std::string num;
    std::size_t intStart = i;
    while (i < s.size() && IsDigit(s[i])) num.push_back(s[i++]);
    std::size_t intDigits = i - intStart;
    std::size_t fracDigits = 0;
    std::size_t leadingFracZeros = 0;
    bool fracNonZeroSeen = false;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::string frac;
        while (j < s.size() && IsDigit(s[j])) {
            if (s[j] != '0') fracNonZeroSeen = true;
            if (!fracNonZeroSeen) ++leadingFracZeros;
            frac.push_back(s[j++]);
        }
        if (intDigits > 0 || !frac.empty()) {
            num.push_back('.');
            num += frac;
            fracDigits = frac.size();
            i = j;
        }
    }
    if (intDigits == 0 && fracDigits == 0) return 0;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            num += 'e';
            num += std::to_string(exponent);
        }
    }

    double v = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide by the magnitude whether it overflowed or underflowed.
        std::size_t firstInt = num.find_first_not_of('0');
        long long magnitude;
        if (intDigits > 0 && firstInt < intDigits)
            magnitude = static_cast<long long>(intDigits - firstInt) - 1 + exponent;
        else
            magnitude = -static_cast<long long>(leadingFracZeros) - 1 + exponent;
        v = magnitude > 0 ? DBL_MAX : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace kvr

namespace kvr {

std::string LibraryText(std::string_view stored, LibText treatment) {
    switch (treatment) {
        case LibText::Clean: return CleanText(stored);
        case LibText::Stars: return ReplaceCrLf(stored, "*");
        case LibText::AsStored: break;
    }
    return std::string(stored);
}

}  // namespace kvr
