#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "control_ids.h"
#include "text_rules.h"

namespace kvr {

NumberLocale EnglishNumberLocale() { return NumberLocale{}; }

NumberLocale GermanNumberLocale() {
    NumberLocale de;
    de.decimalSep = ",";
    de.thousandSep = ".";
    return de;
}

std::string NumberInputText(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // 18 significant digits: one before the point and 17 after in exponent form, which is
    // then written out positionally, since the system's formatting takes no exponents.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const int intDigits = exponent + 1;
    std::string text = value < 0 ? "-" : "";
    if (intDigits <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
        text += digits + std::string(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
                digits.substr(static_cast<std::size_t>(intDigits));
    }
    return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "3;2;0" -> {3, 2} repeating the last; "3" -> {3} with the rest ungrouped.
std::vector<int> GroupSizes(std::string_view grouping, bool& repeatLast) {
    std::vector<int> sizes;
    int n = 0;
    bool any = false;
    for (char c : grouping) {
        if (IsDigit(c)) {
            n = n * 10 + (c - '0');
            any = true;
        } else if (c == ';') {
            if (any) sizes.push_back(n);
            n = 0;
            any = false;
        }
    }
    if (any) sizes.push_back(n);
    repeatLast = !sizes.empty() && sizes.back() == 0;
    if (repeatLast) sizes.pop_back();
    // A 0 inside the list ends the grouping there.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] <= 0) {
            sizes.resize(i);
            repeatLast = false;
            break;
        }
    }
    if (sizes.empty()) repeatLast = false;
    return sizes;
}

std::string Grouped(const std::string& digits, const NumberLocale& locale) {
    bool repeatLast = false;
    const std::vector<int> sizes = GroupSizes(locale.grouping, repeatLast);
    if (sizes.empty() || locale.thousandSep.empty()) return digits;
    std::vector<std::string> groups;  // from the right
    std::size_t end = digits.size();
    std::size_t i = 0;
    while (end > 0) {
        int size = 0;
        if (i < sizes.size()) {
            size = sizes[i++];
        } else if (repeatLast) {
            size = sizes.back();
        } else {
            groups.push_back(digits.substr(0, end));
            break;
        }
        const std::size_t take = std::min(end, static_cast<std::size_t>(size));
        groups.push_back(digits.substr(end - take, take));
        end -= take;
    }
    std::string out;
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (!out.empty()) out += locale.thousandSep;
        out += *g;
    }
    return out;
}

}  // namespace

std::string FormatLocaleNumber(std::string_view plain, const NumberLocale& locale) {
    std::size_t i = 0;
    const bool negative = i < plain.size() && plain[i] == '-';
    if (negative) ++i;
    std::string intPart, fracPart;
    while (i < plain.size() && IsDigit(plain[i])) intPart += plain[i++];
    if (i < plain.size() && plain[i] == '.') {
        ++i;
        while (i < plain.size() && IsDigit(plain[i])) fracPart += plain[i++];
    }
    // The system refuses anything else; so do we, and the text stays as it was.
    if (i != plain.size() || (intPart.empty() && fracPart.empty())) return std::string(plain);

    const std::size_t decimals = static_cast<std::size_t>(std::max(0, locale.decimals));
    std::string all = intPart + fracPart.substr(0, std::min(decimals, fracPart.size()));
    all += std::string(decimals - std::min(decimals, fracPart.size()), '0');
    if (fracPart.size() > decimals && fracPart[decimals] >= '5') {
        int pos = static_cast<int>(all.size()) - 1;
        while (pos >= 0 && all[static_cast<std::size_t>(pos)] == '9') all[static_cast<std::size_t>(pos--)] = '0';
        if (pos >= 0)
            ++all[static_cast<std::size_t>(pos)];
        else
            all.insert(all.begin(), '1');
    }
    std::string whole = all.substr(0, all.size() - decimals);
    const std::string fraction = all.substr(all.size() - decimals);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty() && (locale.leadingZero || decimals == 0)) whole = "0";

    std::string number = Grouped(whole, locale);
    if (decimals > 0) number += locale.decimalSep + fraction;
    if (!negative || all.find_first_not_of('0') == std::string::npos) return number;
    const std::string& sign = locale.negativeSign;
    switch (locale.negativeOrder) {
    case 0: return "(" + number + ")";
    case 2: return sign + " " + number;
    case 3: return number + sign;
    case 4: return number + " " + sign;
    default: return sign + number;
    }
}

std::string CutDecimals(std::string_view text, const NumberLocale& locale) {
    std::string out(text);
    if (locale.decimalSep.empty()) return out;
    const std::size_t at = out.find(locale.decimalSep);
    if (at == std::string::npos) return out;
    std::size_t end = at + locale.decimalSep.size();
    while (end < out.size() && IsDigit(out[end])) ++end;
    out.erase(at, end - at);
    return out;
}

std::string NumEditText(double value, int mode, const NumberLocale& locale, LocaleFormatter format) {
    if (value == kNoValue) return kNoValueText;
    const std::string text = format(NumberInputText(value), locale);
    return ShowsDecimals(mode) ? text : CutDecimals(text, locale);
}

std::string StripThousands(std::string_view text, const NumberLocale& locale) {
    std::string out(text);
    const std::string& sep = locale.thousandSep;
    if (sep.empty()) return out;
    for (std::size_t at = out.find(sep); at != std::string::npos; at = out.find(sep, at)) out.erase(at, sep.size());
    return out;
}

double ReadNumber(std::string_view text, const NumberLocale& locale) {
    std::string s = StripThousands(text, locale);
    // The decimal comma, or any other separator a locale uses, reads as a point.
    const std::string& dec = locale.decimalSep;
    if (!dec.empty() && dec != ".") {
        for (std::size_t at = s.find(dec); at != std::string::npos; at = s.find(dec, at + 1))
            s.replace(at, dec.size(), ".");
    }
    return ValueOf(s);
}

bool NumEditAcceptsChar(unsigned ch) {
    if (ch >= '0' && ch <= '9') return true;
    switch (ch) {
    case ',': case '.': case '-': case '\b': case ' ': case '#': case '$': case '%': case '\'':
        return true;
    default:
        return false;
    }
}

}  // namespace kvr
