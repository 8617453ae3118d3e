/*
 * Checks the automatic axis scale. NiceScale widens a data range to round limits and, in the cases
 * here, never uses more ticks than asked. NiceScaleExact keeps the asked tick count so that a
 * second axis can share the first one's grid lines. DecimalsFor picks just enough decimals for
 * neighbouring ticks to read differently. Each test only compares outputs for chosen inputs and
 * shares no state with the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "scale.h"

using kelvra::NiceScale;
using kelvra::NiceScaleExact;

TEST(NiceScale, RoundNumbersAroundTheData) {
    // Each case gives the input range lo..hi and the asked ticks, then the expected min, max and
    // tick count. For example 1200..2650 with 6 ticks becomes 1000..3000 in 5 ticks, a step of
    // (3000 - 1000) / 4 = 500.
    struct Case {
        double lo, hi;
        int ticks;
        double min, max;
        int outTicks;
    } cases[] = {
        {0, 97, 11, 0, 100, 11},
        {3, 17, 11, 2, 18, 9},
        {-8, 20, 11, -10, 20, 7},
        {0, 0.5, 11, 0, 0.5, 11},
        {1200, 2650, 6, 1000, 3000, 5},
        {5, 5, 11, 4.5, 5.5, 11},   // a single value gets a range around it
        {0, 0, 11, 0, 1, 11},
    };
    for (const Case& c : cases) {
        kelvra::Scale s = NiceScale(c.lo, c.hi, c.ticks);
        EXPECT_DOUBLE_EQ(s.min, c.min) << c.lo << ".." << c.hi;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.lo << ".." << c.hi;
        EXPECT_EQ(s.ticks, c.outTicks) << c.lo << ".." << c.hi;
    }
}

TEST(NiceScale, BadRangesGiveAUsableScale) {
    // These are a NaN, an infinite end, a span wider than a double can hold (1e308 - -1e308
    // overflows) and a reversed range. Each must still give finite limits in order and 2 to 1000
    // ticks.
    for (auto [lo, hi] : {std::pair{NAN, 1.0}, {0.0, INFINITY}, {-1e308, 1e308}, {10.0, 2.0}}) {
        kelvra::Scale s = NiceScale(lo, hi, 11);
        EXPECT_TRUE(std::isfinite(s.min) && std::isfinite(s.max));
        EXPECT_LT(s.min, s.max);
        EXPECT_GE(s.ticks, 2);
        EXPECT_LE(s.ticks, 1000);
    }
}

TEST(NiceScale, ExactTickCountForASecondAxis) {
    kelvra::Scale s = NiceScaleExact(990, 2650, 8);
    EXPECT_EQ(s.ticks, 8);
    EXPECT_LE(s.min, 990);
    EXPECT_GE(s.max, 2650);
    // (2650 - 990) / 7 is about 237. The scale must instead take the round step 500, so its 7
    // steps span 3500 around the data.
    double step = s.Step();
    EXPECT_DOUBLE_EQ(step, 500);  // a round step, not (2650 - 990) / 7
}

TEST(NiceScale, DecimalsTellTicksApart) {
    // The braces are {min, max, ticks}. A step of 0.5 / 10 = 0.05 needs two decimals, 1 / 4 = 0.25
    // needs two, and 1 / 10 = 0.1 needs one.
    EXPECT_EQ(kelvra::DecimalsFor({0, 100, 11}), 0);
    EXPECT_EQ(kelvra::DecimalsFor({0, 0.5, 11}), 2);
    EXPECT_EQ(kelvra::DecimalsFor({0, 1, 5}), 2);  // 0.25 steps
    EXPECT_EQ(kelvra::DecimalsFor({0, 1, 11}), 1);
}
