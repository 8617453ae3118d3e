#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "text_rules.h"

using namespace kvr;

TEST(NumberText, Forms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {600, "600"},
        {-5, "-5"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {100, "100"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {1.5e-16, "1.5E-16"},
        {1e-15, ".000000000000001"},
        {-2.5e100, "-2.5E+100"},
        {123.456, "123.456"},
        {0.1, ".1"},
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {12345.678901234567, "12345.6789012346"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {2147483647.0, "2147483647"},
        {DBL_MAX, "1.79769313486232E+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

TEST(NumberText, Integers) {
    EXPECT_EQ(NumberText(int32_t{0}), "0");
    EXPECT_EQ(NumberText(int32_t{-16777216}), "-16777216");
    EXPECT_EQ(NumberText(int32_t{INT32_MIN}), "-2147483648");
    EXPECT_EQ(NumberText(int64_t{2147483648LL}), "2147483648");
}

TEST(TextTreatments, Table) {
    using Fn = std::string (*)(std::string_view);
    struct Case {
        Fn fn;
        std::string in;
        std::string out;
    } cases[] = {
        {CleanText, std::string("  Sales\0\0\0", 10), "Sales"},
        {CleanText, std::string("\0 a b \0", 7), "a b"},
        {CleanText, "   ", ""},
        {SingleLineText, " a\r\nb\nc ", "a\r b c"},
        {ListText, "North\r\nSouth\r\n", "North*South"},
        {ListText, "a\r\n\r\n", "a*"},  // only one trailing "*" goes
        {ListText, "a\nb", "a\nb"},
        {JoinedLinesText, "Left\r\naxis", "Left axis"},
        {NormalizeValueList, "1; 2 ;3\r\n4;", "1*2*3*4"},
        {NormalizeValueList, std::string(" 1 \0*2**\r \n", 12), "1*2"},
        {NormalizeValueList, "1\r\n\r\n2", "1**2"},
        {NormalizeValueList, "***", ""},
        {StarsToLines, "a*b*", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
}

TEST(ValueOf, Table) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"600", 600},
        {"3-16777216", 3},
        {"12abc", 12},
        {"  \t\n-7.5", -7.5},
        {"+4", 4},
        {".5", 0.5},
        {"-.25", -0.25},
        {"1E+20", 1e20},
        {"1.5e-3x", 1.5e-3},
        {"2D2", 200},
        {"5E", 5},
        {"5e+", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFFFFFF", -1},
        {"&HFF0000FF", -16776961},
        {"&B101", 5},
        {"&O17", 15},
        {"&Q17", 15},
        {"&o17", 0},  // octal prefixes are upper-case only
        {"&q17", 0},
        {"&17", 15},
        {"&18", 1},
        {"&X1", 0},
        {"&H", 0},
        {"&H1FFFFFFFF", 8589934591.0},  // beyond 32 bits: the unsigned value
        {"&H10000000000000000000", 0x1p76},
        {"1E999", DBL_MAX},
        {"-1E999", -DBL_MAX},
        {"1E-999", 0},
        {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
}

// A double field takes radix numbers at their plain value, to the nearest double.
TEST(ValueOf, PlainRadixNumbers) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"&HFFFFFFFF", 4294967295.0},
        {"&hff", 255},
        {"&B11", 3},
        {"&O777", 511},
        {"&Q10", 8},
        {"&10", 8},
        {"&o10", 0},
        {"&H", 0},
        {"&H10000000000000000000", 0x1p76},
        {"&HFFFFFFFFFFFFFFFF", 0x1p64},
        // Longer than 64 bits, rounded as the whole number would be (the step at 2^69 is 2^17).
        {"&H1FFFFFFFFFFFFFFFFF", 0x1p69},                  // 2^69 - 1
        {"&H200000000000010000", 0x1p69},                  // 2^69 + 2^16: a tie goes to even
        {"&H200000000000010001", 0x1p69 + 0x1p17},         // just above the tie
        {"&B" + std::string(70, '1'), 0x1p70},
        {"&H1" + std::string(300, '0'), DBL_MAX},  // far beyond the double range
    };
    for (const Case& c : cases) EXPECT_EQ(ValueOf(c.text, RadixReading::Plain), c.value) << c.text;
}

TEST(ToInt32, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(3.5), 4);
    EXPECT_EQ(ToInt32(-2.5), -2);
    EXPECT_EQ(ToInt32(2.4999), 2);
    EXPECT_EQ(ToInt32(ValueOf("00003999999999999")), INT32_MAX);
    EXPECT_EQ(ToInt32(-1e300), INT32_MIN);
    EXPECT_EQ(ToInt32(2147483647.0), INT32_MAX);
    EXPECT_EQ(ToInt32(-2147483648.0), INT32_MIN);
}
