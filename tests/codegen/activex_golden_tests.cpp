// The ActiveX source of the rich chart file for every ActiveX system and style, compared
// byte for byte with reviewed golden files. The chart is read from its file, as the
// command-line tool reads it, so that colours stored with the opposite sign come out as
// the designer would generate them after opening the file. KVR_UPDATE_GOLDEN=1 rewrites
// the files instead; review every changed line before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "activex_source.h"
#include "codegen_fixture.h"
#include "datastring.h"
#include "file_io.h"
#include "source_names.h"

using namespace kvr;

namespace {

struct GoldenCase {
    const char* system;
    int code;
    const char* style;
    int styleCode;
};

std::string GoldenName(const GoldenCase& c) { return std::string("source-") + c.system + "-" + c.style + ".txt"; }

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
    ADD_FAILURE() << name << " differs at byte " << at << " (line " << line << "): got [" << text.substr(at, 60)
                  << "] expected [" << expected.substr(at, 60) << "]";
}

class ActiveXGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ActiveXGoldenTest, MatchesGoldenFile) {
    const GoldenCase& c = GetParam();
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(GoldenPath("source-chart.kvr"), bytes));
    auto doc = OpenState();
    ASSERT_TRUE(ReadDataStringText(*doc, bytes));
    // Nothing registers the control here: ASP pages name the empty identifier.
    const std::string text = GenerateActiveXSource(*doc, c.styleCode, c.code, GoldenContext());
    const std::string path = GoldenPath(GoldenName(c));
    if (Updating()) {
        ASSERT_TRUE(WriteFileReplacing(path, text)) << path;
        return;
    }
    std::string expected;
    ASSERT_TRUE(ReadWholeFile(path, expected)) << "missing golden file " << path;
    ExpectSameText(GoldenName(c), text, expected);
}

const GoldenCase kCases[] = {
    {"vb6-activex", kDevVb6ActiveX, "extended", kActiveXExtended},
    {"vb6-activex", kDevVb6ActiveX, "compact", kActiveXCompact},
    {"vb6-activex", kDevVb6ActiveX, "datastring", kActiveXDataString},
    {"vbnet-activex", kDevVbNetActiveX, "extended", kActiveXExtended},
    {"vbnet-activex", kDevVbNetActiveX, "compact", kActiveXCompact},
    {"vbnet-activex", kDevVbNetActiveX, "datastring", kActiveXDataString},
    {"xailer", kDevXailer, "extended", kActiveXExtended},
    {"xailer", kDevXailer, "compact", kActiveXCompact},
    {"xailer", kDevXailer, "datastring", kActiveXDataString},
    {"asp", kDevAsp, "extended", kActiveXExtended},
    {"asp", kDevAsp, "compact", kActiveXCompact},
    {"asp", kDevAsp, "datastring", kActiveXDataString},
};

INSTANTIATE_TEST_SUITE_P(EverySystemAndStyle, ActiveXGoldenTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = std::string(info.param.system) + "_" + info.param.style;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
