// The C and Python source the designer generates, compiled by gcc and run against
// libkelvra.so, and run by the system's python3 against it: every chart in every style
// draws what the library draws from the chart file. The C text and the chart files are
// also left in the work folder, where the Windows leg (tests/programs/wine_programs.sh)
// builds them with mingw-w64 against kelvra.dll and runs them under Wine.
#include <gtest/gtest.h>

#include <vector>

#include "chart_corpus.h"
#include "declarations.h"
#include "dev_systems.h"
#include "dll_source.h"
#include "cairo_pictures.h"
#include "program_support.h"

namespace {

using namespace programs;

constexpr const char* kStyleNames[] = {"extended", "compact", "datastring"};

const kvr::LibraryHeader& Header() {
    static const kvr::LibraryHeader h =
        kvr::ReadLibraryHeader(ReadText(fs::path(KVR_SOURCE_DIR) / "kelvra/include/kelvra.h"));
    return h;
}

// The name a chart and style draw under: c<chart>-<style>.png.
std::string Name(std::size_t chart, int style) { return "c" + std::to_string(chart) + "-" + kStyleNames[style]; }

// Renames the generated function so that every chart and style can stand in one program.
std::string Renamed(std::string text, std::string_view from, const std::string& to) {
    const std::size_t at = text.find(std::string(from) + "(");
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Every chart and style of a corpus against the library's own picture; the faults, one
// per line, and the count of pictures alike.
std::string ComparePictures(const std::vector<corpus::Chart>& charts, const fs::path& pictures, const std::string& ran,
                            int* alike) {
    std::string faults;
    *alike = 0;
    for (std::size_t c = 0; c < charts.size(); ++c) {
        const fs::path reference = pictures / ("c" + std::to_string(c) + "-library.png");
        if (LibraryPicture(*charts[c].doc, reference) != KVR_OK) {
            faults += charts[c].name + ": the library does not draw it\n";
            continue;
        }
        for (int style = 0; style < 3; ++style) {
            const std::string name = Name(c, style);
            long differing = 0;
            if (ran.find(name + ": 0\n") == std::string::npos)
                faults += charts[c].name + ", " + kStyleNames[style] + ": the program did not draw it\n";
            else if (!picture_compare::AlikeFiles(reference.string(), (pictures / (name + ".png")).string(),
                                                  (pictures / (name + "-diff.png")).string(), &differing))
                faults += charts[c].name + ", " + kStyleNames[style] + ": " + std::to_string(differing) +
                          " pixels differ (" + name + "-diff.png)\n";
            else
                ++*alike;
        }
    }
    return faults;
}

std::vector<corpus::Chart> Charts(const fs::path& work) {
    return corpus::Charts(KVR_SOURCE_DIR, {"docs/examples", "tests/preview/charts"}, 40, work, 33);
}

TEST(CPrograms, EveryStyleCompilesRunsAndDrawsWhatTheLibraryDraws) {
    const std::string cc = FindTool("gcc");
    if (cc.empty()) GTEST_SKIP() << "gcc is not installed: the C programs are not built";
    const fs::path work = fs::path(KVR_WORK_DIR) / "c";
    fs::remove_all(work);
    fs::create_directories(work / "pictures");
    fs::create_directories(work / "charts");
    auto charts = Charts(work);
    ASSERT_GE(charts.size(), 50u);

    // One program: each chart and style a function of its own, main draws them all into
    // the folder named on its command line.
    std::string program, calls;
    for (std::size_t c = 0; c < charts.size(); ++c) {
        // The chart file of the Windows leg's references.
        WriteText(work / "charts" / ("c" + std::to_string(c) + ".kvr"), kvr::WriteDataString(*charts[c].doc, ""));
        for (int style = 0; style < 3; ++style) {
            const std::string fn = "Chart_" + std::to_string(c) + "_" + std::to_string(style);
            program += Renamed(kvr::GenerateDllSource(*charts[c].doc, style, 0, kvr::kDevC, {}), "DoTheChart", fn);
            calls += "    Finish(\"" + Name(c, style) + "\", " + fn + "(NULL, ID), folder);\r\n";
        }
    }
    program += "\r\n#include <stdio.h>\r\n#define ID 1001\r\n"
               "static void Finish(const char* name, int32_t rc, const char* folder) {\r\n"
               "    char path[4096];\r\n"
               "    snprintf(path, sizeof path, \"%s/%s.png\", folder, name);\r\n"
               "    if (rc >= 0) rc = KVR_Draw2File(ID, path, 0, 0, 0);\r\n"
               "    printf(\"%s: %d\\n\", name, (int)rc);\r\n"
               "}\r\n"
               "int main(int argc, char** argv) {\r\n"
               "    const char* folder = argc > 1 ? argv[1] : \".\";\r\n" +
               calls + "    return 0;\r\n}\r\n";
    ASSERT_TRUE(WriteText(work / "charts.c", program));
    ASSERT_EQ(programs::Run(Quoted(cc) + " -std=c99 -Wall -Wextra -Werror -o programs charts.c -I" +
                      Quoted(std::string(KVR_SOURCE_DIR) + "/kelvra/include") + " -L" + Quoted(KVR_LIBRARY_DIR) +
                      " -lkelvra -Wl,-rpath," + Quoted(KVR_LIBRARY_DIR),
                  work, work / "build.log"),
              0)
        << "gcc refuses the generated text:\n"
        << ReadText(work / "build.log");
    ASSERT_EQ(programs::Run("./programs pictures", work, work / "run.log"), 0) << ReadText(work / "run.log");
    int alike = 0;
    const std::string faults = ComparePictures(charts, work / "pictures", ReadText(work / "run.log"), &alike);
    EXPECT_TRUE(faults.empty()) << faults << "in " << work.string();
    std::printf("%zu charts x 3 styles compiled by gcc and run, %d pictures alike\n", charts.size(), alike);
}

TEST(PythonPrograms, EveryStyleRunsAndDrawsWhatTheLibraryDraws) {
    const std::string python = FindTool("python3");
    if (python.empty()) GTEST_SKIP() << "python3 is not installed: the Python scripts are not run";
    const fs::path work = fs::path(KVR_WORK_DIR) / "python";
    fs::remove_all(work);
    fs::create_directories(work / "pictures");
    auto charts = Charts(work);
    for (const kvr::DeclarationFile& f : kvr::LibraryDeclarations(Header())) {
        if (f.name == "kelvra.py") {
            ASSERT_TRUE(WriteText(work / "kelvra.py", f.text));
        }
    }

    std::string script, calls;
    for (std::size_t c = 0; c < charts.size(); ++c)
        for (int style = 0; style < 3; ++style) {
            const std::string fn = "chart_" + std::to_string(c) + "_" + std::to_string(style);
            script += Renamed(kvr::GenerateDllSource(*charts[c].doc, style, 0, kvr::kDevPython, {}), "do_the_chart", fn);
            script += "\r\n\r\n";
            calls += "finish(\"" + Name(c, style) + "\", " + fn + "(None, ID))\r\n";
        }
    script += "import sys\r\n\r\nID = 1001\r\n\r\n\r\ndef finish(name, rc):\r\n"
              "    if rc >= 0:\r\n"
              "        rc = KVR_Draw2File(ID, (\"%s/%s.png\" % (sys.argv[1], name)).encode(), 0, 0, 0)\r\n"
              "    print(\"%s: %d\" % (name, rc))\r\n\r\n\r\n" +
              calls;
    ASSERT_TRUE(WriteText(work / "charts.py", script));
    ASSERT_EQ(programs::Run("KELVRA_LIBRARY_PATH=" + Quoted(KVR_LIBRARY_DIR) + " " + Quoted(python) + " charts.py pictures", work,
                  work / "run.log"),
              0)
        << ReadText(work / "run.log");
    int alike = 0;
    const std::string faults = ComparePictures(charts, work / "pictures", ReadText(work / "run.log"), &alike);
    EXPECT_TRUE(faults.empty()) << faults << "in " << work.string();
    std::printf("%zu charts x 3 styles run by python3, %d pictures alike\n", charts.size(), alike);
}

}  // namespace
