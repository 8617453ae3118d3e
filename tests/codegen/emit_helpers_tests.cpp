#include <gtest/gtest.h>

#include <string>

#include "emit_helpers.h"
#include "source_names.h"
#include "source_text.h"
#include "test_text.h"

using namespace kvr;

namespace {

TEST(NumberFormTest, FmtAndStr) {
    EXPECT_EQ(Fmt(0.5), ".5");
    EXPECT_EQ(Fmt(-0.25), "-.25");
    EXPECT_EQ(Fmt(100.0), "100");
    EXPECT_EQ(Fmt(-10.5), "-10.5");
    EXPECT_EQ(Fmt(1.0 / 3), ".333333333333333");
    EXPECT_EQ(Fmt(0), "0");
    EXPECT_EQ(Fmt(-5), "-5");
    // Beyond 15 digits: the exponent form.
    EXPECT_EQ(Fmt(1e20), "1E+20");
    EXPECT_EQ(Fmt(-2.5e-16), "-2.5E-16");
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Qt("a\"b"), "\"a\"b\"");
}

struct ChunkCase {
    int length;
    int lines;
    int lastPiece;  // characters assigned by the last line
};

TEST(EmitTextChunksTest, PiecesOfHundred) {
    const ChunkCase cases[] = {
        {0, 1, 0},   {1, 1, 1},     {100, 1, 100}, {101, 2, 1},   {150, 2, 50},
        {199, 2, 99}, {200, 3, 0},  {201, 3, 1},   {250, 3, 50},  {300, 3, 100},
        {301, 4, 1},  {400, 5, 0},  {450, 5, 50},  {600, 7, 0},
    };
    for (const ChunkCase& c : cases) {
        std::string text;
        for (int i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));
        const auto lines = SplitLines(EmitTextChunks(text, kDevPowerBasic, "szTemp"));
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.length;
        // Joining the quoted pieces gives the text back.
        std::string joined;
        for (const std::string& l : lines) {
            std::size_t q = l.find('"');
            joined += l.substr(q + 1, l.size() - q - 2);
        }
        EXPECT_EQ(joined, text) << c.length;
        const std::string& last = lines.back();
        std::size_t q = last.find('"');
        EXPECT_EQ(static_cast<int>(last.size() - q - 2), c.lastPiece) << c.length;
    }
}

TEST(EmitTextChunksTest, LineForms) {
    EXPECT_EQ(EmitTextChunks("a*b***", kDevPowerBasic, "szTemp"), "    szTemp = \"a*b\"\r\n");
    EXPECT_EQ(EmitTextChunks("", kDevVb6Dll, "sTemp"), "    sTemp = \"\"\r\n");
    const std::string text(200, 'x');
    const auto lines = SplitLines(EmitTextChunks(text, kDevVb6Dll, "sTemp"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    sTemp =         \"" + std::string(100, 'x') + "\"");
    EXPECT_EQ(lines[1], "    sTemp = sTemp + \"" + std::string(100, 'x') + "\"");
    EXPECT_EQ(lines[2], "    sTemp = sTemp + \"\"");
}

TEST(EmitArrayFillTest, TwentyElements) {
    std::string list;
    for (int i = 1; i <= 20; ++i) list += (i > 1 ? "*" : "") + std::to_string(i);
    const auto lines = SplitLines(EmitArrayFill(list, kDevPowerBasic, "aData"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "    aData(0) = 1 : aData(1) = 2 : aData(2) = 3 : aData(3) = 4 : aData(4) = 5");
    EXPECT_EQ(lines[0].size(), 76u);
    EXPECT_EQ(lines[1], "    aData(5) = 6 : aData(6) = 7 : aData(7) = 8 : aData(8) = 9 : aData(9) = 10");
    EXPECT_EQ(lines[2], "    aData(10) = 11 : aData(11) = 12 : aData(12) = 13 : aData(13) = 14 : aData(14) = 15");
    EXPECT_EQ(lines[3], "    aData(15) = 16 : aData(16) = 17 : aData(17) = 18 : aData(18) = 19 : aData(19) = 20");
}

TEST(EmitArrayFillTest, BracketsTextAndEmptyLists) {
    EXPECT_EQ(EmitArrayFill("1.5*-2*x**", kDevBcx, "aPPC"), "    aPPC[0] = 1.5 : aPPC[1] = -2 : aPPC[2] = x\r\n");
    EXPECT_EQ(EmitArrayFill("1*2", kDevVbNetDll, "aData2"), "    aData2(0) = 1 : aData2(1) = 2\r\n");
    // An empty field between separators is copied as it is.
    EXPECT_EQ(EmitArrayFill("1**3", kDevVb6Dll, "a"), "    a(0) = 1 : a(1) =  : a(2) = 3\r\n");
    EXPECT_EQ(EmitArrayFill("", kDevPowerBasic, "aData"), "");
    EXPECT_EQ(EmitArrayFill("***", kDevPowerBasic, "aData"), "");
}

TEST(EmitArrayFillTest, LongElementsGrowALineByOne) {
    const std::string big(80, '9');
    const auto lines = SplitLines(EmitArrayFill("1*" + big + "*2", kDevPowerBasic, "aData"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "    aData(0) = 1 : aData(1) = " + big);
    EXPECT_EQ(lines[1], "    aData(2) = 2");
}

TEST(EmitArrayTest, DimensionLines) {
    EXPECT_EQ(EmitArray("5*6*7", kDevPowerBasic, "aData", false), "    REDIM aData(2)\r\n    aData(0) = 5 : aData(1) = 6 : aData(2) = 7\r\n");
    EXPECT_EQ(EmitArray("5*6*7", kDevVbNetDll, "aData2", false), "    REDIM aData2(2)\r\n    aData2(0) = 5 : aData2(1) = 6 : aData2(2) = 7\r\n");
    EXPECT_EQ(EmitArray("5*6*7", kDevBcx, "aData", false), "    REDIM aData[3] AS DOUBLE\r\n    aData[0] = 5 : aData[1] = 6 : aData[2] = 7\r\n");
    EXPECT_EQ(EmitArray("5*6", kDevBcx, "aXPos", true), "    REDIM aXPos[2] AS LONG\r\n    aXPos[0] = 5 : aXPos[1] = 6\r\n");
}

// Our choice for an empty list: no elements, but an array of one element, so that the
// generated program stays valid.
TEST(EmitArrayTest, EmptyListHasOneElementArray) {
    EXPECT_EQ(ListElementCount(""), 0);
    EXPECT_EQ(ListElementCount("**"), 0);
    EXPECT_EQ(ListElementCount("1*2*"), 2);
    EXPECT_EQ(EmitArray("", kDevPowerBasic, "aXPos", true), "    REDIM aXPos(0)\r\n");
    EXPECT_EQ(EmitArray("", kDevBcx, "aXPos", true), "    REDIM aXPos[1] AS LONG\r\n");
    EXPECT_EQ(EmitArray("*", kDevVb6Dll, "aData", false), "    REDIM aData(0)\r\n");
}

TEST(EmitPointsPerColumnTest, ListsAndArguments) {
    PointsPerColumnLines none = EmitPointsPerColumn("", kDevPowerBasic);
    EXPECT_EQ(none.lines, "");
    EXPECT_EQ(none.argument, "0,0");
    PointsPerColumnLines pb = EmitPointsPerColumn("2*3*", kDevPowerBasic);
    EXPECT_EQ(pb.lines, "    '****** Read points per column ******\r\n    REDIM aPPC(1)\r\n    aPPC(0) = 2 : aPPC(1) = 3\r\n");
    EXPECT_EQ(pb.argument, "aPPC(0),2");
    PointsPerColumnLines bcx = EmitPointsPerColumn("2*3", kDevBcx);
    EXPECT_EQ(bcx.lines, "    '****** Read points per column ******\r\n    REDIM aPPC[2] AS LONG\r\n    aPPC[0] = 2 : aPPC[1] = 3\r\n");
    EXPECT_EQ(bcx.argument, "aPPC,2");
}

TEST(EmitLongTextTest, ShortText) {
    EXPECT_EQ(EmitLongText("Hello", kDevPowerBasic, "szTemp", 70), "szTemp = \"Hello\"\r\n");
    EXPECT_EQ(EmitLongText("a\r\nb", kDevPowerBasic, "szTemp", 70), "szTemp = \"a\"+$CRLF+\"b\"\r\n");
    EXPECT_EQ(EmitLongText("a\r\nb", kDevVb6Dll, "sTemp", 70), "sTemp = \"a\"+CHR(13) + CHR(10)+\"b\"\r\n");
    EXPECT_EQ(EmitLongText("", kDevVb6Dll, "sTemp", 70), "sTemp = \"\"\r\n");
}

TEST(EmitLongTextTest, Pieces) {
    const std::string text = std::string(10, 'a') + std::string(10, 'b') + "ccc";
    EXPECT_EQ(EmitLongText(text, kDevPowerBasic, "s", 10),
              "s = \"aaaaaaaaaa\"\r\n    s = s + \"bbbbbbbbbb\"\r\n    s = s + \"ccc\"\r\n");
    // A length that is a multiple of the width ends with an empty line.
    EXPECT_EQ(EmitLongText(std::string(20, 'x'), kDevPowerBasic, "s", 10), "s = \"xxxxxxxxxx\"\r\n    s = s + \"xxxxxxxxxx\"\r\n\r\n");
    // Width 0 means 50.
    const auto lines = SplitLines(EmitLongText(std::string(120, 'y'), kDevPowerBasic, "s", 0));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "s = \"" + std::string(50, 'y') + "\"");
    EXPECT_EQ(lines[2], "    s = s + \"" + std::string(20, 'y') + "\"");
}

TEST(EmitLongTextTest, LineBreaksInsidePieces) {
    const std::string text = "first line\r\nsecond line";
    EXPECT_EQ(EmitLongText(text, kDevPowerBasic, "s", 10), "s = \"first line\"\r\n    s = s + \"\"+$CRLF+\"second l\"\r\n    s = s + \"ine\"\r\n");
    // A pair cut by the piece boundary keeps both halves, each in the system's spelling;
    // quotes are written as the system takes them.
    const std::string cut = std::string(9, 'a') + "\r\nb\"c";
    EXPECT_EQ(EmitLongText(cut, kDevPowerBasic, "s", 10),
              "s = \"aaaaaaaaa\"+$CR+\"\"\r\n    s = s + \"\"+$LF+\"b\"\"c\"\r\n");
    EXPECT_EQ(EmitLongText(cut, kDevBcx, "s", 10),
              "s = \"aaaaaaaaa\"+CHR$(13)+\"\"\r\n    s = s + \"\"+CHR$(10)+\"b\"+CHR$(34)+\"c\"\r\n");
    EXPECT_EQ(EmitLongText("a\r\nb", kDevVbNetDll, "s", 10), "s = \"a\"+CHR(13) + CHR(10)+\"b\"\r\n");
}

TEST(EmitTextChunksTest, QuotesAndLineBreaksStayInsideTheLiteral) {
    EXPECT_EQ(EmitTextChunks("say \"hi\"", kDevVb6Dll, "sTemp"), "    sTemp = \"say \"\"hi\"\"\"\r\n");
    EXPECT_EQ(EmitTextChunks("a\"b\nc", kDevBcx, "sTemp"), "    sTemp = \"a\"+CHR$(34)+\"b\"+CHR$(10)+\"c\"\r\n");
    // Pieces are cut from the text, not from its quoted form.
    const auto lines = SplitLines(EmitTextChunks(std::string(100, '"') + "x", kDevPowerBasic, "szTemp"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "    szTemp =         \"" + std::string(200, '"') + "\"");
    EXPECT_EQ(lines[1], "    szTemp = szTemp + \"x\"");
}

}  // namespace
