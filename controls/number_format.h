// How a numeric edit shows and reads its number. The locale comes in as a plain
// description, so the rules can be checked against any locale without a system.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The number format of a locale, as the system reports it for the user default locale.
struct NumberLocale {
    std::string decimalSep = ".";
    std::string thousandSep = ",";
    int decimals = 2;              // digits after the separator
    std::string grouping = "3;0";  // sizes from the right; a final 0 repeats the one before
    bool leadingZero = true;       // "0.5" rather than ".5"
    int negativeOrder = 1;         // 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -"
    std::string negativeSign = "-";
};

NumberLocale EnglishNumberLocale();  // en-US
NumberLocale GermanNumberLocale();   // de-DE

// The text handed to the system's number formatting: up to 18 significant digits, always
// positional ("100000000000000000000", never "1E+20"), "-" for negatives, no blanks.
// Values that are not numbers give "0".
std::string NumberInputText(double value);

// What the system's formatting makes of such a text with the locale's default format:
// rounded half up to the locale's decimals, grouped, with the locale's separators.
std::string FormatLocaleNumber(std::string_view plain, const NumberLocale& locale);

// Modes 0 and 1 show the locale's decimals; every other mode shows none.
constexpr bool ShowsDecimals(int mode) { return mode == 0 || mode == 1; }

// Removes the decimal separator and the digits after it; anything behind them (a closing
// bracket of a negative number) stays. The decimals are cut, not rounded.
std::string CutDecimals(std::string_view text, const NumberLocale& locale);

// A number formatter: the system's on Windows, FormatLocaleNumber elsewhere.
using LocaleFormatter = std::string (*)(std::string_view plain, const NumberLocale& locale);

// The text a numeric edit shows for a value in a mode: the sentinel literally, else the
// formatted number, without decimals in the modes that show none.
std::string NumEditText(double value, int mode, const NumberLocale& locale,
                        LocaleFormatter format = FormatLocaleNumber);

// Every thousands separator taken out (what the field shows while it has the focus).
std::string StripThousands(std::string_view text, const NumberLocale& locale);

// The value of a field's text: thousands separators removed, the locale's decimal
// separator read as a point, then the leading number; an empty text gives 0.
double ReadNumber(std::string_view text, const NumberLocale& locale);

// The characters a numeric edit lets through to the edit control: digits, ",", ".", "-",
// backspace, blank, "#", "$", "%" and "'". Tab is handled by the control itself.
bool NumEditAcceptsChar(unsigned ch);

}  // namespace kvr
