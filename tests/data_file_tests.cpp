#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data_file.h"
#include "data_file_check.h"
#include "platform.h"
#include "temp_dir.h"

using namespace kvr;

TEST(CountDataFile, LinesAndFields) {
    struct Case {
        std::string text;
        char sep;
        int lines;
        int fields;
    } cases[] = {
        {"a,b,c\r\n1,2,3\r\n", ',', 3, 3},  // the final break counts an empty line
        {"x;y\n1;2", ';', 2, 2},
        {"1,2,3,4", ',', 1, 4},
        {"1,2\n3,4\r\n", ',', 2, 3},  // a CR LF pair wins over bare LFs
        {"only", ',', 1, 1},
    };
    for (const Case& c : cases) {
        int lines = -1, fields = -1;
        ASSERT_TRUE(CountDataText(c.text, c.sep, lines, fields)) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

TEST(CountDataFile, EmptyOrMissingFileLeavesCountsAlone) {
    TempDir dir;
    std::string empty = dir.Write("empty.csv", "");
    int lines = 7, fields = 8;
    EXPECT_FALSE(CountDataFile(empty, ',', lines, fields));
    EXPECT_FALSE(CountDataFile(dir.Path("missing.csv"), ',', lines, fields));
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(fields, 8);
    std::string full = dir.Write("full.csv", "a,b\r\n1,2");
    EXPECT_TRUE(CountDataFile(full, ',', lines, fields));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(fields, 2);
}

TEST(CheckDataFile, EmptyFileIsReported) {
    TempDir dir;
    FakeMessageBoxes boxes;
    ScopedMessages scope(boxes);
    std::string empty = dir.Write("empty.csv", "");
    std::string full = dir.Write("one.csv", "1");

    EXPECT_EQ(CheckDataFile(nullptr, full), 0);
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_EQ(CheckDataFile(nullptr, empty), -1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "File " + empty + " seems to be empty");
    EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner ");
    EXPECT_EQ(boxes.shown[0].style, kMbIconError);

    EXPECT_EQ(CheckDataFile(nullptr, dir.Path("missing.csv")), -1);
    EXPECT_EQ(boxes.shown.size(), 2u);
}
