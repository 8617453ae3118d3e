#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "named_colors.h"
#include "palette.h"

using namespace kvr;

TEST(Palette, IsTheNamedColoursWithoutDefaultAndTransparent) {
    const auto palette = Palette();
    ASSERT_EQ(palette.size(), 172u);
    EXPECT_EQ(static_cast<uint32_t>(PaletteColor(1)), 0xFF000000u);    // Black
    EXPECT_EQ(static_cast<uint32_t>(PaletteColor(172)), 0xFFFFFFFFu);  // White
    EXPECT_TRUE(std::is_sorted(palette.begin(), palette.end(), [](int32_t a, int32_t b) {
        return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
    }));
    std::vector<int32_t> named;
    for (const NamedColor& c : ColorTable())
        if (c.value != 0 && c.value != -2) named.push_back(c.value);
    std::vector<int32_t> ours(palette.begin(), palette.end());
    std::sort(named.begin(), named.end());
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(ours, named);  // every swatch can be selected in a colour list
    for (int n : {-1, 0, 173, 1000}) EXPECT_EQ(PaletteColor(n), 0) << n;
}

TEST(Palette, CellUnderAPoint) {
    struct Case {
        int x, y, cell;
    } cases[] = {
        {1, 1, 1},        {20, 20, 1},     {0, 0, 1},  // the margin before the first swatch
        {21, 21, 1},                                    // the gap after a swatch counts as it
        {22, 1, 2},       {294, 1, 14},    {1, 22, 15},  {43, 43, 31},
        {10, 253, 169},   {73, 272, 172},               // the last row holds four swatches
        {85, 253, 0},     {294, 272, 0},                // its empty part
        {295, 1, 0},      {400, 100, 0},                // beside the grid
        {10, 274, 0},     {-1, 5, 0},      {5, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PaletteCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(Palette, EverySwatchPixelHitsItsOwnCell) {
    for (int n = 1; n <= kPaletteSize; ++n) {
        const SwatchRect r = SwatchAt(n);
        for (int y = r.top; y < r.top + r.height; y += r.height - 1)
            for (int x = r.left; x < r.left + r.width; x += r.width - 1)
                ASSERT_EQ(PaletteCellAt(x, y), n) << x << "," << y;
    }
    EXPECT_EQ(kSwatchGridWidth, 295);
    EXPECT_EQ(kSwatchGridHeight, 274);
}

TEST(SwatchTracker, ReportsOncePerSwatchEntered) {
    SwatchTracker t;
    int32_t color = 123;
    std::vector<int32_t> reported;
    const int path[][2] = {{5, 5}, {10, 10}, {19, 3},    // swatch 1 three times
                           {26, 5}, {30, 18}, {40, 2},   // swatch 2
                           {30, 260},                     // swatch 170
                           {120, 260}, {200, 265}};      // the empty part of the last row, twice
    for (const auto& p : path)
        if (t.Move(p[0], p[1], color)) reported.push_back(color);
    EXPECT_EQ(reported, (std::vector<int32_t>{PaletteColor(1), PaletteColor(2), PaletteColor(170), 0}));
}
