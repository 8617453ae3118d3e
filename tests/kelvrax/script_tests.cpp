// The ASP source the designer generates, run by the system's own script host against the
// registered control: each picture the script writes must be the library's own picture
// of the same chart.
//
// A script is the generated text as it stands (its first line, the commented OBJECT tag,
// is a comment to the script host too) with two lines added: one in front that creates
// the object an ASP page's OBJECT tag would create,
//     Set KelvraX1 = CreateObject("Kelvra.KelvraX")
// and one behind that writes the picture:
//     KelvraX1.Draw2File "<name>.png"
#include <gtest/gtest.h>

#include <objbase.h>

#include <memory>
#include <string>

#include <filesystem>
#include <vector>

#include "activex_source.h"
#include "chart_document.h"
#include "chart_generator.h"
#include "datastring.h"
#include "dev_systems.h"
#include "kelvrax_test_support.h"

using namespace kvrx_test;

namespace {

constexpr char kControlClassId[] = "{CA3B6EF7-ABEB-4332-8E4C-99D07603DC19}";

class AspScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registered_ = RegisterControl(true, &registration_);
        folder_ = NewWorkFolder(L"kelvrax-asp");
        // Charts name their data files relative to the folder they are used in.
        SetCurrentDirectoryW(folder_.c_str());
    }
    static void TearDownTestSuite() {
        // Other tests of the prefix expect the control unregistered.
        UnregisterControl(true);
    }
    void SetUp() override { ASSERT_TRUE(registered_) << registration_; }

    static bool registered_;
    static std::string registration_;
    static std::wstring folder_;
};

bool AspScriptTest::registered_ = false;
std::string AspScriptTest::registration_;
std::wstring AspScriptTest::folder_;

// The class identifier as an ASP page names it: without braces.
std::string PageClassId(std::string braced) {
    std::string out;
    for (char c : braced)
        if (c != '{' && c != '}') out += c;
    return out;
}

// The script with a report after every statement, for finding the one that failed
// (the script host ends a failing script silently).
std::string Diagnosing(const std::string& script) {
    std::string out = "On Error Resume Next\r\n";
    size_t line = 0, start = 0;
    while (start < script.size()) {
        size_t end = script.find("\r\n", start);
        if (end == std::string::npos) end = script.size();
        const std::string text = script.substr(start, end - start);
        ++line;
        out += text + "\r\n";
        const bool continued = text.size() >= 2 && text.compare(text.size() - 2, 2, " _") == 0;
        if (!continued)
            out += "If Err.Number <> 0 Then WScript.Echo \"line " + std::to_string(line) +
                   ": \" & Err.Description : Err.Clear\r\n";
        start = end + 2;
    }
    return out;
}

// What the ASP text cannot carry, taken out of the chart the library draws for
// comparison: the generator writes no border switch for a region.
void AsAspCarriesIt(kvr::ChartDocument& doc) {
    for (int r = 1; r <= kvr::kRegionCount; ++r) doc.Region(r).nShowBorder = 0;
}

TEST_F(AspScriptTest, TheDesignersLookupFindsTheRegisteredControl) {
    EXPECT_EQ(kvr::LookUpKelvraClassId(), kControlClassId);
}

struct ScriptCase {
    const char* chart;
    int style;
    const char* styleName;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.chart << ".kvr, " << c.styleName; }

class AspScriptPictureTest : public AspScriptTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(AspScriptPictureTest, DrawsWhatTheLibraryDraws) {
    const ScriptCase& c = GetParam();
    const std::string name = std::string(c.chart) + "-" + c.styleName;
    const std::wstring chartFile = folder_ + L"\\" + Wide(c.chart) + L".kvr";

    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*doc);
    ASSERT_TRUE(kvr::ReadDataString(*doc, Narrow(chartFile))) << Narrow(chartFile);
    kvr::SourceContext ctx;
    ctx.sClassId = kvr::LookUpKelvraClassId();
    const std::string source = kvr::GenerateActiveXSource(*doc, c.style, kvr::kDevAsp, ctx);
    ASSERT_FALSE(source.empty());
    // The page's OBJECT tag names the registered control.
    EXPECT_NE(source.substr(0, source.find("\r\n")).find("CLASSID=\"CLSID:" + PageClassId(kControlClassId) + "\""),
              std::string::npos)
        << source.substr(0, source.find("\r\n"));

    const std::string script = "Set KelvraX1 = CreateObject(\"Kelvra.KelvraX\")\r\n" + source +
                               (source.ends_with("\r\n") ? "" : "\r\n") + "KelvraX1.Draw2File \"" + name +
                               ".png\"\r\n";
    const std::wstring scriptFile = folder_ + L"\\" + Wide(name) + L".vbs";
    const std::wstring picture = folder_ + L"\\" + Wide(name) + L".png";
    DeleteFileW(picture.c_str());
    ASSERT_TRUE(WriteFile(scriptFile, script));
    std::string output;
    const int code = RunProcess(L"cscript.exe //nologo \"" + scriptFile + L"\"", folder_, &output);
    EXPECT_EQ(code, 0) << output;
    Picture got;
    if (!LoadPicture(picture, &got)) {
        const std::wstring diagnosing = folder_ + L"\\" + Wide(name) + L"-diagnosing.vbs";
        WriteFile(diagnosing, Diagnosing(script));
        std::string report;
        RunProcess(L"cscript.exe //nologo \"" + diagnosing + L"\"", folder_, &report);
        FAIL() << "the script wrote no picture; " << Narrow(scriptFile) << " reports:\n" << report;
    }

    // The chart text carries everything.
    if (c.style != kvr::kActiveXDataString) AsAspCarriesIt(*doc);
    const std::wstring reference = folder_ + L"\\" + Wide(name) + L"-library.png";
    ASSERT_EQ(RenderWithLibrary(kvr::WriteDataString(*doc, ""), reference), 0);
    Picture expected;
    ASSERT_TRUE(LoadPicture(reference, &expected));
    ASSERT_EQ(got.width, expected.width);
    ASSERT_EQ(got.height, expected.height);
    // The same engine and backend draw both: any difference is a property that went
    // astray. The tolerance only forgives smoothing of edges.
    const Difference d = Compare(got, expected, 24);
    if (d.pixels > 0) SavePng(folder_ + L"\\" + Wide(name) + L"-difference.png", DifferenceImage(got, expected, 24));
    EXPECT_LE(d.pixels, static_cast<size_t>(got.width * got.height / 2000))
        << d.pixels << " pixels differ (largest channel difference " << d.largest << "); see "
        << Narrow(folder_) << "\\" << name << "-difference.png";
}

INSTANTIATE_TEST_SUITE_P(
    ExampleCharts, AspScriptPictureTest,
    ::testing::Values(ScriptCase{"bars", kvr::kActiveXExtended, "extended"},
                      ScriptCase{"bars", kvr::kActiveXCompact, "compact"},
                      ScriptCase{"bars", kvr::kActiveXDataString, "datastring"},
                      ScriptCase{"stock", kvr::kActiveXExtended, "extended"},
                      ScriptCase{"stock", kvr::kActiveXCompact, "compact"},
                      ScriptCase{"stock", kvr::kActiveXDataString, "datastring"},
                      ScriptCase{"gridless", kvr::kActiveXExtended, "extended"},
                      ScriptCase{"gridless", kvr::kActiveXCompact, "compact"},
                      ScriptCase{"objects", kvr::kActiveXExtended, "extended"},
                      ScriptCase{"objects", kvr::kActiveXCompact, "compact"},
                      ScriptCase{"xy", kvr::kActiveXExtended, "extended"},
                      ScriptCase{"xy", kvr::kActiveXCompact, "compact"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) {
        return std::string(info.param.chart) + "_" + info.param.styleName;
    });

// Every ASP text parses: the example charts, the chart fixtures and generated charts, in
// every style, each text a Sub of one script that the script host compiles and never
// calls. A text the engine refuses is named by trying the texts one by one.
TEST(AspScriptParse, TheScriptHostTakesEveryAspText) {
    std::vector<std::pair<std::string, std::string>> texts;
    auto add = [&](const std::string& name, kvr::ChartDocument& doc) {
        for (int style : {kvr::kActiveXExtended, kvr::kActiveXCompact, kvr::kActiveXDataString})
            texts.emplace_back(name + ", style " + std::to_string(style),
                               kvr::GenerateActiveXSource(doc, style, kvr::kDevAsp, kvr::SourceContext{}));
    };
    for (const auto& e : std::filesystem::directory_iterator(KVR_CHARTS_DIR)) {
        if (e.path().extension() != ".kvr") continue;
        auto doc = std::make_unique<kvr::ChartDocument>();
        kvr::PrepareForOpen(*doc);
        ASSERT_TRUE(kvr::ReadDataString(*doc, e.path().string()));
        add(e.path().filename().string(), *doc);
    }
    ChartGenerator gen(8, "C:\\Charts\\data.csv");
    for (int i = 0; i < 60; ++i) add("generated " + std::to_string(i), *gen.Next());

    const std::wstring folder = NewWorkFolder(L"kelvrax-asp-parse");
    auto script = [](const std::string& text, size_t n) {
        return "Sub Chart" + std::to_string(n) + "()\r\n" + text + (text.ends_with("\r\n") ? "" : "\r\n") +
               "End Sub\r\n";
    };
    std::string all = "WScript.Echo \"parsed\"\r\n";
    for (size_t i = 0; i < texts.size(); ++i) all += script(texts[i].second, i);
    ASSERT_TRUE(WriteFile(folder + L"\\all.vbs", all));
    std::string output;
    int code = RunProcess(L"cscript.exe //nologo all.vbs", folder, &output);
    if (code == 0 && output.find("parsed") != std::string::npos) return;
    std::string refused;
    for (size_t i = 0; i < texts.size(); ++i) {
        WriteFile(folder + L"\\one.vbs", "WScript.Echo \"parsed\"\r\n" + script(texts[i].second, i));
        std::string one;
        if (RunProcess(L"cscript.exe //nologo one.vbs", folder, &one) != 0 || one.find("parsed") == std::string::npos)
            refused += texts[i].first + ": " + one + "\n";
    }
    FAIL() << "the script host refuses " << (refused.empty() ? std::string("the whole script: ") + output : refused);
}

}  // namespace
