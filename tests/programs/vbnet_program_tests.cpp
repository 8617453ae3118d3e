// The Visual Basic .NET source the designer generates, built by the .NET SDK's compiler
// against the declaration module Kelvra.vb and run against libkelvra.so: every chart in
// every style draws what the library draws from the chart file. Without dotnet on the
// machine the test says so and is skipped.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "chart_corpus.h"
#include "declarations.h"
#include "dev_systems.h"
#include "activex_source.h"
#include "dll_source.h"
#include "cairo_pictures.h"
#include "program_support.h"

namespace {

using namespace programs;

// The index into this table is the style number handed to GenerateDllSource (0, 1, 2), and the
// same word names the program's picture, e.g. chart 4 in style 1 is "c4-compact".
constexpr const char* kStyleNames[] = {"extended", "compact", "datastring"};

// The header is parsed once, on the first call, into a function-local static; every later call
// returns the same object.
const kvr::LibraryHeader& Header() {
    static const kvr::LibraryHeader h =
        kvr::ReadLibraryHeader(ReadText(fs::path(KVR_SOURCE_DIR) / "kelvra/include/kelvra.h"));
    return h;
}

// Picks the generated declaration file whose name matches exactly; when none does, the result is
// an empty string.
std::string DeclarationFile(std::string_view name) {
    for (const kvr::DeclarationFile& f : kvr::LibraryDeclarations(Header()))
        if (f.name == name) return f.text;
    return {};
}

// The project a user would make: a console program, Option Strict off as Visual Basic's
// own default, restored and built without a network.
std::string Project(const std::string& framework) {
    // The project text is two raw string literals joined around the framework name, so the
    // framework value lands directly inside its element.
    return R"(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <OutputType>Exe</OutputType>
    <TargetFramework>)" + framework + R"(</TargetFramework>
    <RootNamespace>ChartPrograms</RootNamespace>
    <OptionStrict>Off</OptionStrict>
    <OptionExplicit>On</OptionExplicit>
    <Nullable>disable</Nullable>
    <NoWarn>42016,42017,42018,42019,42020,42021,42022,42024,42030,42104,42108,42109</NoWarn>
  </PropertyGroup>
</Project>
)";
}

// "net10.0" for the SDK 10.0.401.
std::string Framework(const std::string& dotnet, const fs::path& work) {
    // The exit status of `dotnet --version` is not checked; only its logged output is used. For an
    // SDK printing "10.0.401", everything before the first '.' is "10", giving "net10.0".
    programs::Run(programs::Quoted(dotnet) + " --version", work, work / "version.log");
    const std::string v = ReadText(work / "version.log");
    return "net" + v.substr(0, v.find('.')) + ".0";
}

// Each generated text as the body of a Sub; Main runs them one after the other and writes
// each chart with KVR_Draw2File. A text that ends at its error label reports the result.
std::string Program(const std::vector<std::pair<std::string, std::string>>& bodies) {
    // `subs` gathers one Sub per generated body and `main` gathers the calls to them, in the same
    // order as `bodies`.
    std::string main, subs;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const std::string sub = "Chart" + std::to_string(i);
        // After the generated body runs, its last `nRetVal` is copied into LastError, so that
        // value decides whether Finish reports an error or draws the file. Lines end in CR LF like
        // the generated text.
        subs += "    Sub " + sub + "()\r\n" + bodies[i].second + "        LastError = nRetVal\r\n    End Sub\r\n\r\n";
        // LastError is reset before each Sub so one chart's failure cannot be reported for the
        // next. Finish prints "name: result"; the test later looks for "name: 0" to know the
        // picture was written.
        main += "        LastError = 0 : " + sub + "() : Finish(\"" + bodies[i].first + "\", folder)\r\n";
    }
    // Every chart uses the one id ID_KVR1, so each Finish draws the chart the Sub just before it
    // created.
    return "Imports Kelvra\r\n\r\nModule ChartPrograms\r\n"
           "    Const ID_KVR1 As Integer = 1\r\n"
           "    ' No window here: charts on a device context of 0 are drawn off screen.\r\n"
           "    Dim hDC As IntPtr = IntPtr.Zero\r\n"
           "    Dim LastError As Integer\r\n\r\n"
           "    Sub Finish(name As String, folder As String)\r\n"
           "        If LastError < 0 Then\r\n"
           "            Console.WriteLine(name & \": error \" & LastError)\r\n"
           "        Else\r\n"
           "            Console.WriteLine(name & \": \" & KVR_Draw2File(ID_KVR1, folder & \"/\" & name & \".png\"))\r\n"
           "        End If\r\n"
           "    End Sub\r\n\r\n" +
           subs + "    Sub Main(args As String())\r\n        Dim folder As String = args(0)\r\n" + main +
           "    End Sub\r\nEnd Module\r\n";
}

// The generated VB .NET programs are built, run once over the whole corpus, and each picture is
// compared with the library's own drawing of the same chart.
TEST(VbNetPrograms, EveryStyleBuildsRunsAndDrawsWhatTheLibraryDraws) {
    const std::string dotnet = FindTool("dotnet");
    if (dotnet.empty()) GTEST_SKIP() << "dotnet is not installed: the VB .NET programs are not built or run";
    const fs::path work = fs::path(KVR_WORK_DIR) / "vbnet";
    // Clearing the work folder first keeps pictures from an earlier run from being mistaken for
    // this run's output.
    fs::remove_all(work);
    fs::create_directories(work / "pictures");
    auto charts = corpus::Charts(KVR_SOURCE_DIR, {"docs/examples", "tests/preview/charts"}, 40, work);
    // Guards against a corpus that was not found or came back short, which would otherwise let the
    // test pass having checked almost nothing.
    ASSERT_GE(charts.size(), 50u);

    std::vector<std::pair<std::string, std::string>> bodies;
    // Bodies are ordered chart by chart, three styles each, so chart 2 gives "c2-extended",
    // "c2-compact", "c2-datastring" in turn.
    for (std::size_t c = 0; c < charts.size(); ++c)
        for (int style = 0; style < 3; ++style)
            bodies.emplace_back("c" + std::to_string(c) + "-" + kStyleNames[style],
                                kvr::GenerateDllSource(*charts[c].doc, style, 0, kvr::kDevVbNetDll, {}));
    ASSERT_TRUE(WriteText(work / "Kelvra.vb", DeclarationFile("Kelvra.vb")));
    ASSERT_TRUE(WriteText(work / "ChartPrograms.vb", Program(bodies)));
    // Framework runs `dotnet --version` inside `work` before the project file exists there.
    ASSERT_TRUE(WriteText(work / "ChartPrograms.vbproj", Project(Framework(dotnet, work))));

    const std::string env = "DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1 ";
    // The build writes into `out` under `work`; on failure the compiler's log is shown with the
    // assertion.
    ASSERT_EQ(programs::Run(env + Quoted(dotnet) + " build -c Release -o out -nologo -v q", work, work / "build.log"), 0)
        << "the compiler refuses the generated text:\n"
        << ReadText(work / "build.log");
    // LD_LIBRARY_PATH lets the program's native calls find the built library; "pictures" becomes
    // args(0), a folder relative to `work`, because Run changes into `work` first.
    ASSERT_EQ(programs::Run(env + "LD_LIBRARY_PATH=" + Quoted(KVR_LIBRARY_DIR) + " " + Quoted(dotnet) +
                      " out/ChartPrograms.dll pictures",
                  work, work / "run.log"),
              0)
        << ReadText(work / "run.log");

    // Every picture against the library's own.
    const std::string ran = ReadText(work / "run.log");
    // `alike` only feeds the summary line; failures are collected in `faults` instead of stopping
    // at the first one.
    int alike = 0;
    std::string faults;
    for (std::size_t c = 0; c < charts.size(); ++c) {
        // The library's own picture of the chart goes beside the program's pictures, named
        // "c<n>-library.png".
        const fs::path reference = work / "pictures" / ("c" + std::to_string(c) + "-library.png");
        ASSERT_EQ(LibraryPicture(*charts[c].doc, reference), KVR_OK) << charts[c].name;
        for (int style = 0; style < 3; ++style) {
            const std::string name = "c" + std::to_string(c) + "-" + kStyleNames[style];
            long differing = 0;
            // Only a result of 0 counts as drawn; an error line, another result, or no line at all
            // for the name is recorded as a fault.
            if (ran.find(name + ": 0\n") == std::string::npos) {
                faults += charts[c].name + ", " + kStyleNames[style] + ": the program did not draw it (see run.log)\n";
            } else if (!picture_compare::AlikeFiles(reference.string(), (work / "pictures" / (name + ".png")).string(),
                                                    (work / "pictures" / (name + "-diff.png")).string(), &differing)) {
                // AlikeFiles has filled `differing` and written a difference image named after the
                // chart and style.
                faults += charts[c].name + ", " + kStyleNames[style] + ": " + std::to_string(differing) +
                          " pixels differ (" + name + "-diff.png)\n";
            } else {
                ++alike;
            }
        }
    }
    // One expectation over all collected faults reports every failing chart and style of the run
    // together.
    EXPECT_TRUE(faults.empty()) << faults << "in " << work.string();
    std::printf("%zu charts x 3 styles built and run, %d pictures alike\n", charts.size(), alike);
}

// The ActiveX texts, compiled (not run: KelvraX is a Windows control) against the interop
// definitions of the control's type library: every member and argument list they use is in
// the control's object model.
TEST(VbNetPrograms, EveryActiveXTextCompilesAgainstTheControlsTypeLibrary) {
    const std::string dotnet = FindTool("dotnet");
    if (dotnet.empty()) GTEST_SKIP() << "dotnet is not installed: the VB .NET ActiveX texts are not compiled";
    const fs::path work = fs::path(KVR_WORK_DIR) / "vbnet-activex";
    fs::remove_all(work);
    fs::create_directories(work);
    auto charts = corpus::Charts(KVR_SOURCE_DIR, {"docs/examples", "tests/preview/charts"}, 40, work);
    std::string subs;
    int texts = 0;
    for (std::size_t c = 0; c < charts.size(); ++c)
        for (int style : {kvr::kActiveXExtended, kvr::kActiveXCompact, kvr::kActiveXDataString}) {
            // Each text is generated for the VB .NET ActiveX target in one of the three ActiveX
            // styles.
            std::string text = kvr::GenerateActiveXSource(*charts[c].doc, style, kvr::kDevVbNetActiveX, {});
            const std::string head = "Sub DoTheChart()";
            // `rfind(head, 0) == 0` checks the text starts with the Sub header that the next line
            // renames.
            ASSERT_EQ(text.rfind(head, 0), 0u) << charts[c].name;
            // Every text would otherwise define the same `DoTheChart`, which one module cannot
            // hold twice; the running counter makes the names DoTheChart0, DoTheChart1, and so on.
            text.replace(0, head.size(), "Sub DoTheChart" + std::to_string(texts++) + "()");
            subs += text + "\r\n\r\n";
        }
    ASSERT_TRUE(WriteText(work / "KelvraX.Interop.vb", ReadText(KVR_INTEROP_VB)));
    // AxKelvraX1 is declared but never assigned, and Main is empty: the program is only compiled,
    // so only member names and argument lists are checked.
    ASSERT_TRUE(WriteText(work / "Charts.vb", "Module Charts\r\n    ' The control on the form.\r\n"
                                              "    Dim AxKelvraX1 As AxKelvra.AxKelvraX\r\n\r\n" +
                                                  subs + "    Sub Main()\r\n    End Sub\r\nEnd Module\r\n"));
    ASSERT_TRUE(WriteText(work / "Charts.vbproj", Project(Framework(dotnet, work))));
    const std::string env = "DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1 ";
    // EXPECT rather than ASSERT lets the count of compiled texts still be printed after a failed
    // build.
    EXPECT_EQ(programs::Run(env + Quoted(dotnet) + " build -c Release -o out -nologo -v q", work, work / "build.log"), 0)
        << "the compiler refuses the generated text:\n"
        << ReadText(work / "build.log");
    std::printf("%d ActiveX texts compiled\n", texts);
}

}  // namespace
