// The generated source of one rich chart for every DLL system and style, compared byte
// for byte with reviewed golden files. KVR_UPDATE_GOLDEN=1 rewrites the files instead;
// review every changed line before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "codegen_fixture.h"
#include "datastring.h"
#include "dll_source.h"
#include "file_io.h"
#include "source_names.h"

using namespace kvr;

namespace {

struct GoldenCase {
    const char* system;
    int code;
    const char* style;
    int styleCode;
    int complete;
};

std::string GoldenName(const GoldenCase& c) {
    return std::string("source-") + c.system + "-" + c.style + (c.complete ? "-complete" : "") + ".txt";
}

std::string GoldenPath(const std::string& name) { return std::string(KVR_GOLDEN_DIR) + "/" + name; }

bool Updating() {
    const char* v = std::getenv("KVR_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// Points at the first difference of two texts, with its line number.
void ExpectSameText(const std::string& name, const std::string& text, const std::string& expected) {
    if (text == expected) return;
    std::size_t at = 0;
    while (at < text.size() && at < expected.size() && text[at] == expected[at]) ++at;
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n';
    ADD_FAILURE() << name << " differs at byte " << at << " (line " << line << "): got ["
                  << text.substr(at, 60) << "] expected [" << expected.substr(at, 60) << "]";
}

void CheckGolden(const std::string& name, const std::string& text) {
    const std::string path = GoldenPath(name);
    if (Updating()) {
        ASSERT_TRUE(WriteFileReplacing(path, text)) << path;
        return;
    }
    std::string expected;
    ASSERT_TRUE(ReadWholeFile(path, expected)) << "missing golden file " << path;
    ExpectSameText(name, text, expected);
}

class SourceGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SourceGoldenTest, MatchesGoldenFile) {
    const GoldenCase& c = GetParam();
    auto doc = SourceChart();
    CheckGolden(GoldenName(c), GenerateDllSource(*doc, c.styleCode, c.complete, c.code, GoldenContext()));
}

const GoldenCase kCases[] = {
    {"pb", kDevPowerBasic, "extended", kStyleExtended, 0},
    {"pb", kDevPowerBasic, "compact", kStyleCompact, 0},
    {"pb", kDevPowerBasic, "datastring", kStyleDataString, 0},
    {"vb6", kDevVb6Dll, "extended", kStyleExtended, 0},
    {"vb6", kDevVb6Dll, "compact", kStyleCompact, 0},
    {"vb6", kDevVb6Dll, "datastring", kStyleDataString, 0},
    {"bcx", kDevBcx, "extended", kStyleExtended, 0},
    {"bcx", kDevBcx, "compact", kStyleCompact, 0},
    {"bcx", kDevBcx, "datastring", kStyleDataString, 0},
    {"vbnet", kDevVbNetDll, "extended", kStyleExtended, 0},
    {"vbnet", kDevVbNetDll, "compact", kStyleCompact, 0},
    {"vbnet", kDevVbNetDll, "datastring", kStyleDataString, 0},
    {"pb", kDevPowerBasic, "compact", kStyleCompact, 1},
    {"vb6", kDevVb6Dll, "extended", kStyleExtended, 1},
    {"bcx", kDevBcx, "datastring", kStyleDataString, 1},
};

INSTANTIATE_TEST_SUITE_P(EverySystemAndStyle, SourceGoldenTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.system) + "_" + info.param.style +
                                    (info.param.complete ? "_complete" : "");
                         });

// The chart file the command-line test reads: the rich chart as saved.
TEST(SourceGoldenFilesTest, ChartFile) {
    auto doc = SourceChart();
    PurgeUnusedSeries(*doc);
    CheckGolden("source-chart.kvr", WriteDataString(*doc, ""));
}

// The chart read back from its file generates the same text as the chart in memory, so
// the command-line tool can be checked against the same golden files.
TEST(SourceGoldenFilesTest, ChartFileGivesTheSameSource) {
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(GoldenPath("source-chart.kvr"), bytes));
    auto read = OpenState();
    ReadDataStringText(*read, bytes);
    auto doc = SourceChart();
    for (const GoldenCase& c : kCases)
        ExpectSameText(GoldenName(c), GenerateDllSource(*read, c.styleCode, c.complete, c.code, GoldenContext()),
                       GenerateDllSource(*doc, c.styleCode, c.complete, c.code, GoldenContext()));
}

}  // namespace
