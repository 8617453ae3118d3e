#include <gtest/gtest.h>

#include <set>
#include <string>

#include "source_names.h"

using namespace kvr;

namespace {

struct EnumCase {
    int kind;
    int32_t value;
    int code;
    const char* expected;
};

TEST(EnumConstNameTest, NamesPerSystem) {
    const EnumCase cases[] = {
        {4, 0, 1, "%KVR_SYMBOL_NONE"},                   // every other symbol value
        {13, 9, 3, "KVR_LINESTYLENONE"},                 // every other line style
        {20, 2, 1, ""},                                  // line alignments are 0, 1, 3
        {1, 41, 9, "KVR_HIGHLOW"},                       // no qualifier for 31, 41, 51
        {1, 21, 9, "Kelvra.LineSeriesType.KVR_LINE"},
        {1, 6, 5, "Kelvra.BarSeriesType.KVR_FLOATINGBARGROUP"},
        {15, 9, 8, " 9"},                                // ASP: the number itself
        {15, -1, 8, "-1"},
        {2, 1234, 8, " 1234"},                           // whatever the table says
        {1, 1, 1, "%KVR_BARSINGLE"},
        {1, 1, 3, "KVR_BARSINGLE"},
        {1, 1, 4, "KVR_BARSINGLE"},
        {1, 1, 6, "KVR_BARSINGLE"},
        {1, 1, 7, "KVR_BARSINGLE"},
        {1, 1, 2, "%KVR_BARSINGLE"},                     // any other code: PowerBASIC
        {1, 1, 10, "%KVR_BARSINGLE"},
        {2, 7, 9, "Kelvra.BarSeriesStyle.KVR_BAR_3D_GRADIENT"},
        {2, 34, 9, "Kelvra.LineSeriesStyle.KVR_LINE_CABLE_SHADOW"},
        {2, 60, 5, "Kelvra.GridlessSeriesStyle.KVR_PYRAMIDE3"},
        {2, 59, 1, "%KVR_PYRAMIDE"},
        {12, 10, 9, "Kelvra.YAxisAlignment.KVR_YAXISRIGHT"},
        {12, 11, 9, "Kelvra.XAxisAlignment.KVR_XAXISTOP"},
        {4, 17, 9, "Kelvra.SeriesSymbolStyles.KVR_SYMBOL_POINT_SMALL"},
        {4, 99, 9, "Kelvra.SeriesSymbolStyles.KVR_SYMBOL_NONE"},
        {7, 2, 3, "KVR_HATCHBRUSH_ONPRINTING"},
        {8, 73, 7, "KVR_XY_CABLE"},
        {9, 5, 1, "%KVR_CTRLSTYLEIMAGETILED"},
        {15, 21, 9, "Kelvra.LegendAlignment.KVR_LEGEND_CUSTOM_CL"},
        {17, 17, 3, "KVR_VLABEL_TWIN_NOZERO"},
        {19, 4, 1, "%KVR_ANCHOR_ARROW_OPEN"},
        {20, 3, 9, "Kelvra.COLineAlignment.KVR_LINE_DOWNWARD"},
        {21, 7, 5, "Kelvra.COType.KVR_CO_POLYGON"},
        {22, 16, 3, "KVR_DASHDOTDOT_LINE"},
        {23, 10, 1, "%KVR_BOX_3D_SHADOW"},
        {24, 2, 9, "Kelvra.COCircleStyle.KVR_CIRCLE_BULLET"},
        // Values without a name: empty, except the VB .NET qualifier where it does not
        // depend on the value.
        {3, 7, 1, ""},
        {3, 7, 9, "Kelvra.SeriesLineStyles."},
        {1, 7, 9, ""},
        {2, 11, 5, ""},
        {12, 8, 9, ""},
        {1, 31, 5, "KVR_VOLUMEBAR"},
        // Kinds outside 1..24 have no names.
        {0, 1, 1, ""},
        {25, 1, 9, ""},
    };
    for (const EnumCase& c : cases)
        EXPECT_EQ(EnumConstName(c.kind, c.value, c.code), c.expected)
            << "kind " << c.kind << " value " << c.value << " code " << c.code;
}

// Every enumeration has exactly the named values of the library.
TEST(EnumConstNameTest, EveryEnumerationIsComplete) {
    // Named values per kind; kinds 4 and 13 also name every other value.
    const int named[25] = {0, 17, 39, 6, 22, 5, 2, 3, 7, 6, 4, 4, 4, 4, 5, 21, 5, 10, 4, 5, 3, 7, 5, 11, 2};
    for (int kind = 1; kind <= 24; ++kind) {
        const std::string other = EnumConstName(kind, 100000, kDevVb6Dll);
        std::set<std::string> names;
        int count = 0;
        for (int32_t v = -10; v <= 100; ++v) {
            std::string name = EnumConstName(kind, v, kDevVb6Dll);
            if (name.empty() || name == other) continue;
            ++count;
            EXPECT_EQ(name.rfind("KVR_", 0), 0u) << name;
            EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        }
        EXPECT_EQ(count, named[kind]) << "kind " << kind;
    }
}

TEST(ColorConstNameTest, NamesPerSystem) {
    const int32_t aliceBlue = static_cast<int32_t>(0xFFF0F8FFu);
    EXPECT_EQ(ColorConstName(aliceBlue, 1), "%ColorAliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 2), "%ColorAliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 3), "AliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 4), "AliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 5), "Kelvra.KVR_Colors.AliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 6), "AliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 7), "ColorAliceBlue");
    EXPECT_EQ(ColorConstName(aliceBlue, 8), "-984833");
    EXPECT_EQ(ColorConstName(aliceBlue, 9), "Kelvra.KVR_Colors.AliceBlue");
}

TEST(ColorConstNameTest, UnknownColoursAreTheDefault) {
    EXPECT_EQ(ColorConstName(1, 1), "%ColorDefault");
    EXPECT_EQ(ColorConstName(1, 3), "Default");
    EXPECT_EQ(ColorConstName(1, 5), "Kelvra.KVR_Colors.Default");
    EXPECT_EQ(ColorConstName(1, 7), "ColorDefault");
    EXPECT_EQ(ColorConstName(1, 9), "Kelvra.KVR_Colors.ColorDefault");
    EXPECT_EQ(ColorConstName(0, 9), "Kelvra.KVR_Colors.ColorDefault");
    EXPECT_EQ(ColorConstName(1, 8), " 1");
    EXPECT_EQ(ColorConstName(0, 8), " 0");
}

TEST(ColorConstNameTest, TransparentAndWhite) {
    EXPECT_EQ(ColorConstName(-2, 1), "%ColorTransparent");
    EXPECT_EQ(ColorConstName(-2, 9), "Kelvra.KVR_Colors.Transparent");
    EXPECT_EQ(ColorConstName(-1, 7), "ColorWhite");
    EXPECT_EQ(ColorConstName(-16777216, 3), "Black");
}

TEST(ColorTableTest, OrderAndValues) {
    ASSERT_EQ(ColorTable().size(), static_cast<std::size_t>(kColorTableSize));
    EXPECT_STREQ(ColorTableEntry(1).name, "AliceBlue");
    EXPECT_EQ(ColorTableEntry(1).value, static_cast<int32_t>(0xFFF0F8FFu));
    EXPECT_STREQ(ColorTableEntry(52).name, "DeepSkyBlue");
    EXPECT_STREQ(ColorTableEntry(53).name, "Default");
    EXPECT_EQ(ColorTableEntry(53).value, 0);
    EXPECT_STREQ(ColorTableEntry(54).name, "DeepYellow");
    EXPECT_STREQ(ColorTableEntry(164).name, "Transparent");
    EXPECT_EQ(ColorTableEntry(164).value, -2);
    EXPECT_STREQ(ColorTableEntry(123).name, "Navy");
    EXPECT_EQ(ColorTableEntry(123).value, static_cast<int32_t>(0xFF000080u));
    EXPECT_STREQ(ColorTableEntry(174).name, "YellowGreen");
    EXPECT_EQ(ColorTableEntry(174).value, static_cast<int32_t>(0xFF9ACD32u));
    EXPECT_STREQ(ColorTableEntry(0).name, "");
    EXPECT_STREQ(ColorTableEntry(175).name, "");
}

// Alphabetical except "Default"; no value twice; every colour but the default opaque.
TEST(ColorTableTest, SortedUniqueOpaque) {
    std::set<int32_t> values;
    std::string previous;
    for (int i = 1; i <= kColorTableSize; ++i) {
        const NamedColor c = ColorTableEntry(i);
        EXPECT_TRUE(values.insert(c.value).second) << c.name;
        if (std::string(c.name) == "Default") continue;
        EXPECT_LT(previous, c.name);
        EXPECT_EQ(static_cast<uint32_t>(c.value) >> 24, 0xFFu) << c.name;
        previous = c.name;
        EXPECT_EQ(ColorConstName(c.value, kDevVb6Dll), c.name);
    }
}

TEST(DevSystemTest, DllSystems) {
    for (int code : {1, 3, 7, 9}) EXPECT_TRUE(IsDllSystem(code)) << code;
    for (int code : {4, 5, 6, 8}) EXPECT_FALSE(IsDllSystem(code)) << code;
}

}  // namespace
