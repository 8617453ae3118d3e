#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "control_ids.h"
#include "number_format.h"

using namespace kvr;

TEST(NumberInputText, PositionalWithEighteenDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {1e20, "100000000000000000000"},
        {0.0000152587890625, "0.0000152587890625"},  // 2^-16, exact
        {123456789012345678.0, "123456789012345680"},
        // The binary value behind 1234.56 shows in the 18th digit.
        {1234.56, "1234.55999999999995"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberInputText(c.value), c.text) << c.value;
}

TEST(FormatLocaleNumber, EnglishAndGerman) {
    struct Case {
        const char* plain;
        const char* english;
        const char* german;
    } cases[] = {
        {"1234.5", "1,234.50", "1.234,50"},
        {"0", "0.00", "0,00"},
        {"-1234567.891", "-1,234,567.89", "-1.234.567,89"},
        {"999.995", "1,000.00", "1.000,00"},  // half up, carrying into a new group
        {"0.004", "0.00", "0,00"},
        {"-0.004", "0.00", "0,00"},  // nothing negative is left to show
        {"123", "123.00", "123,00"},
        {"1234.55999999999995", "1,234.56", "1.234,56"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLocaleNumber(c.plain, EnglishNumberLocale()), c.english) << c.plain;
        EXPECT_EQ(FormatLocaleNumber(c.plain, GermanNumberLocale()), c.german) << c.plain;
    }
}

TEST(FormatLocaleNumber, LocaleVariants) {
    NumberLocale indian;
    indian.grouping = "3;2;0";
    NumberLocale firstGroupOnly;
    firstGroupOnly.grouping = "3";
    NumberLocale noGrouping;
    noGrouping.grouping = "0";
    NumberLocale noLeadingZero;
    noLeadingZero.leadingZero = false;
    NumberLocale brackets;
    brackets.negativeOrder = 0;
    NumberLocale trailing;
    trailing.negativeOrder = 4;
    NumberLocale noDecimals;
    noDecimals.decimals = 0;
    NumberLocale swiss;
    swiss.thousandSep = "'";
    struct Case {
        const NumberLocale& locale;
        const char* plain;
        const char* text;
    } cases[] = {
        {indian, "123456789", "12,34,56,789.00"},
        {firstGroupOnly, "123456789", "123456,789.00"},
        {noGrouping, "123456789", "123456789.00"},
        {noLeadingZero, "0.5", ".50"},
        {brackets, "-12.5", "(12.50)"},
        {trailing, "-12.5", "12.50 -"},
        {noDecimals, "2.5", "3"},
        {noDecimals, "0.2", "0"},
        {swiss, "-1234567", "-1'234'567.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLocaleNumber(c.plain, c.locale), c.text) << c.plain;
}

TEST(FormatLocaleNumber, RefusesWhatIsNoPlainNumber) {
    for (const char* text : {"", "-", "1e5", "12a", "1.2.3", " 5"})
        EXPECT_EQ(FormatLocaleNumber(text, EnglishNumberLocale()), text);
}

TEST(NumEditText, ModesAndLocales) {
    struct Case {
        double value;
        int mode;
        bool german;
        const char* text;
    } cases[] = {
        {1234.5, 1, true, "1.234,50"},
        {1234.5, 0, false, "1,234.50"},
        // No decimals: cut after the system's rounding to the locale's decimals, so
        // 1234.56 stays 1,234 while 1234.999 has already become 1,235.00.
        {1234.56, 2, false, "1,234"},
        {1234.56, 2, true, "1.234"},
        {1234.999, 2, false, "1,235"},
        {-1234.56, -1, false, "-1,234"},
        {7, 5, false, "7"},
        {0.5, 2, false, "0"},
    };
    for (const Case& c : cases) {
        const NumberLocale locale = c.german ? GermanNumberLocale() : EnglishNumberLocale();
        EXPECT_EQ(NumEditText(c.value, c.mode, locale), c.text) << c.value << " mode " << c.mode;
    }
}

TEST(NumEditText, SentinelIsNeverFormatted) {
    for (int mode : {-1, 0, 1, 2, 3}) {
        EXPECT_EQ(NumEditText(kNoValue, mode, EnglishNumberLocale()), "-987654321");
        EXPECT_EQ(NumEditText(kNoValue, mode, GermanNumberLocale()), "-987654321");
    }
    EXPECT_EQ(ReadNumber(kNoValueText, EnglishNumberLocale()), kNoValue);
    EXPECT_EQ(ReadNumber(kNoValueText, GermanNumberLocale()), kNoValue);
}

TEST(CutDecimals, KeepsWhatFollowsTheDigits) {
    EXPECT_EQ(CutDecimals("(12.50)", EnglishNumberLocale()), "(12)");
    EXPECT_EQ(CutDecimals("12.50 -", EnglishNumberLocale()), "12 -");
    EXPECT_EQ(CutDecimals("1.234,99", GermanNumberLocale()), "1.234");
    EXPECT_EQ(CutDecimals("1234", EnglishNumberLocale()), "1234");
}

TEST(ReadNumber, BothLocales) {
    struct Case {
        const char* text;
        bool german;
        double value;
    } cases[] = {
        {"1.234,50", true, 1234.5},
        {"1234,5", true, 1234.5},
        {"1,234.50", false, 1234.5},
        {"-1,234,567.89", false, -1234567.89},
        {"", false, 0},
        {"", true, 0},
        {"12abc", false, 12},
        {"  42", false, 42},
        // A point in a German field groups thousands; a comma in an English one does too.
        {"1.5", true, 15},
        {"1,5", false, 15},
        {"-987654321", true, kNoValue},
    };
    for (const Case& c : cases) {
        const NumberLocale locale = c.german ? GermanNumberLocale() : EnglishNumberLocale();
        EXPECT_DOUBLE_EQ(ReadNumber(c.text, locale), c.value) << c.text;
    }
}

TEST(ReadNumber, RoundTripsWhatTheFieldShows) {
    for (const NumberLocale& locale : {EnglishNumberLocale(), GermanNumberLocale()}) {
        for (double v : {0.0, 1234.5, -98765.25, 1e9, 0.75}) {
            const std::string shown = NumEditText(v, 1, locale);
            EXPECT_DOUBLE_EQ(ReadNumber(shown, locale), v) << shown;
            // While focused the field shows the number without grouping; it reads the same.
            EXPECT_DOUBLE_EQ(ReadNumber(StripThousands(shown, locale), locale), v) << shown;
        }
    }
}

TEST(ReadNumber, OtherSeparators) {
    NumberLocale french;
    french.decimalSep = ",";
    french.thousandSep = "\xA0";  // no-break space in the ANSI code page
    EXPECT_DOUBLE_EQ(ReadNumber("1\xA0" "234\xA0" "567,25", french), 1234567.25);
    NumberLocale arabic;
    arabic.decimalSep = "\xD9\xAB";  // a separator of more than one byte
    arabic.thousandSep = "";
    EXPECT_DOUBLE_EQ(ReadNumber("12\xD9\xAB" "5", arabic), 12.5);
    EXPECT_EQ(StripThousands("1,234", arabic), "1,234");
}

TEST(NumEditAcceptsChar, OnlyNumberCharacters) {
    for (char c : std::string("0123456789,.-\b #$%'")) EXPECT_TRUE(NumEditAcceptsChar(static_cast<unsigned char>(c))) << c;
    // Letters, exponents, signs other than minus, Tab and Enter, and Ctrl+V's character.
    for (char c : std::string("aAeE+*/()&\t\r\x16\x7f")) EXPECT_FALSE(NumEditAcceptsChar(static_cast<unsigned char>(c))) << int(c);
    EXPECT_FALSE(NumEditAcceptsChar(0x100 + '1'));  // a wide character that only ends like a digit
}
