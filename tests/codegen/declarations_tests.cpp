// The declaration files of the BASIC systems against kelvra.h, and the generated programs
// against the declaration files: every call, constant, record, colour and enumeration a
// generated text names is declared for its system, and every call gets as many arguments
// as its declaration takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "activex_source.h"
#include "chart_corpus.h"
#include "datastring.h"
#include "declarations.h"
#include "dev_systems.h"
#include "dll_source.h"
#include "kelvra.h"
#include "named_colors.h"
#include "source_names.h"

namespace {

using namespace kvr;
namespace fs = std::filesystem;

// Reads the file's bytes unchanged, binary mode keeping CRLF pairs. A missing file gives an empty
// string.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parsed once on first use, then shared by every test in this binary.
const LibraryHeader& Header() {
    static const LibraryHeader h = ReadLibraryHeader(ReadText(fs::path(KVR_SOURCE_DIR) / "kelvra/include/kelvra.h"));
    return h;
}

// The unsigned char cast keeps std::tolower defined for bytes above 127.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// What one declaration file declares, by kind; names in lower case for the systems that
// do not tell case apart.
struct Declared {
    // Sets of names read from one declaration file. For BCX, calls, constants and records come
    // from kelvra.h, with its case kept.
    std::set<std::string> calls, constants, records;
    // Enumeration name to its member names, both lower-cased; filled for VB .NET only.
    std::map<std::string, std::set<std::string>> enums;  // VB .NET
    // Declared name, in the same case rule, to the kelvra.h call that gives its parameter count.
    std::map<std::string, const CCall*> callOf;
};

// Inserts capture group 1 of each match, lower-cased when asked.
void Collect(const std::string& text, const std::regex& re, std::set<std::string>& into, bool lower) {
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        into.insert(lower ? Lower((*it)[1]) : std::string((*it)[1]));
}

// Empty when no declaration file has that name, which leaves the sets from that text empty.
std::string FileText(std::string_view name) {
    for (const DeclarationFile& f : LibraryDeclarations(Header()))
        if (f.name == name) return f.text;
    return {};
}

Declared DeclaredFor(int code) {
    Declared d;
    // Only BCX tells case apart, so every other system compares lower-cased names.
    const bool lower = code != kDevBcx;
    const std::string text = FileText(DeclarationFileFor(code));
    switch (code) {
        case kDevPowerBasic:
            Collect(text, std::regex(R"(DECLARE (?:FUNCTION|SUB) (\w+))"), d.calls, lower);
            Collect(text, std::regex(R"(\n[%$](\w+) =)"), d.constants, lower);
            Collect(text, std::regex(R"(\nTYPE (\w+))"), d.records, lower);
            break;
        case kDevVb6Dll:
            Collect(text, std::regex(R"(Declare (?:Function|Sub) (\w+))"), d.calls, lower);
            Collect(text, std::regex(R"(Public Const (\w+))"), d.constants, lower);
            Collect(text, std::regex(R"(Public Type (\w+))"), d.records, lower);
            break;
        case kDevVbNetDll: {
            Collect(text, std::regex(R"(Declare Ansi (?:Function|Sub) (\w+))"), d.calls, lower);
            Collect(text, std::regex(R"(Public Const (\w+))"), d.constants, lower);
            Collect(text, std::regex(R"(Public Structure (\w+))"), d.records, lower);
            // Takes each Enum block lazily up to the first line that is exactly four spaces and
            // End Enum, then collects each "Name = " inside it.
            std::regex block(R"(Public Enum (\w+) As Integer\r\n((?:.*\r\n)*?)    End Enum)");
            for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it) {
                const std::string members = (*it)[2];
                Collect(members, std::regex(R"((\w+) = )"), d.enums[Lower((*it)[1])], true);
            }
            break;
        }
        case kDevBcx: {
            // The inc names the colours and the watermark; the rest is kelvra.h's.
            Collect(text, std::regex(R"(CONST (\w+))"), d.constants, false);
            const std::string h = ReadText(fs::path(KVR_SOURCE_DIR) / "kelvra/include/kelvra.h");
            Collect(h, std::regex(R"(KVR_CALL (KVR_\w+)\()"), d.calls, false);
            Collect(h, std::regex(R"(#define (KVR_\w+) )"), d.constants, false);
            Collect(h, std::regex(R"(\} (tKVR_\w+);)"), d.records, false);
            Collect(h, std::regex(R"(typedef tKVR_\w+ (tKVR_\w+);)"), d.records, false);
            break;
        }
    }
    // Built for every system from kelvra.h, so argument counts are always checked against the C
    // declaration.
    for (const CCall& c : Header().calls) d.callOf[lower ? Lower(c.name) : c.name] = &c;
    return d;
}

// The arguments of the call whose name ends just before `at`: between brackets, or, for
// a statement without them (PowerBASIC's "KVR_Draw2File nCtrlID, szFName"), to the end
// of the line. Literals and continued lines are skipped over. -1 when there are none to
// count (the name stands in a declaration or a comment).
int ArgumentCount(const std::string& text, std::size_t at) {
    // Example: "KVR_Draw(%ID_KVR1)" sees '(' and one argument before the closing bracket, giving
    // 1. "KVR_Draw2File nCtrlID, szFName\r\n" has no bracket, counts one comma and stops at CR,
    // giving 2.
    std::size_t i = at;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool bracketed = i < text.size() && text[i] == '(';
    if (bracketed) ++i;
    int depth = 0, commas = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // To the closing quote; a doubled quote stands for one.
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') continue;
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    ++i;
                    continue;
                }
                break;
            }
            any = true;
        } else if (c == '_' && text.compare(i, 3, "_\r\n") == 0 && i > 0 && text[i - 1] == ' ') {
            i += 2;
        } else if (c == '\r' || c == '\'' || (!bracketed && c == ':')) {
            if (bracketed) return -1;
            break;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                // A closing bracket with no opener in an unbracketed statement means the name sits
                // inside someone else's argument list.
                if (!bracketed) return -1;
                break;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            ++commas;
        } else if (c != ' ') {
            any = true;
        }
    }
    // No content and no commas give 0, as for "KVR_X()". "KVR_X(,)" gives 2.
    return any || commas ? commas + 1 : 0;
}

// How many trailing parameters of these calls may be left out; every other call takes all of its
// parameters.
int OptionalParams(std::string_view call) {
    if (call == "KVR_Draw2File") return 3;
    if (call == "KVR_Draw2Printer") return 5;
    if (call == "KVR_AddDataAxis" || call == "KVR_AddXAxis" || call == "KVR_AddYAxis") return 2;
    return 0;
}

// Every fault of one generated text, one per line.
std::string Faults(const std::string& text, int code, const Declared& d) {
    std::string faults;
    const bool lower = code != kDevBcx;
    auto key = [&](std::string s) { return lower ? Lower(std::move(s)) : s; };
    std::regex word(R"([%$]?\b(t?KVR_\w+)\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const std::size_t pos = std::size_t(it->position(0));
        // Names qualified in VB .NET are checked with their enumeration below.
        if (code == kDevVbNetDll && pos > 0 && text[pos - 1] == '.') continue;
        // Names starting with t are record types and only need declaring.
        if (name[0] == 't') {
            if (!d.records.count(key(name))) faults += "record " + name + " is not declared\n";
            continue;
        }
        // A name declared as a constant is not counted as a call.
        if (d.constants.count(key(name))) continue;
        if (!d.calls.count(key(name))) {
            faults += name + " is not declared\n";
            continue;
        }
        // Example: for KVR_Draw2File with n C parameters, systems other than BCX accept n-3 to n
        // arguments. BCX accepts exactly n.
        const CCall* c = d.callOf.at(key(name));
        const int n = ArgumentCount(text, std::size_t(it->position(0) + it->length(0)));
        // -1 means no argument list was found to count, so no count is checked.
        if (n < 0) continue;
        const int most = int(c->params.size());
        const int least = code == kDevBcx ? most : most - OptionalParams(c->name);
        if (n < least || n > most)
            faults += name + " gets " + std::to_string(n) + " arguments, takes " + std::to_string(least) + ".." +
                      std::to_string(most) + "\n";
    }
    if (code == kDevPowerBasic || code == kDevBcx) {
        // PowerBASIC writes colours with a % sign, and BCX writes them as bare words.
        std::regex color(code == kDevPowerBasic ? R"(%(Color\w+))" : R"(\b(Color\w+))");
        for (std::sregex_iterator it(text.begin(), text.end(), color), end; it != end; ++it)
            if (!d.constants.count(key((*it)[1]))) faults += std::string((*it)[1]) + " is not declared\n";
    }
    if (code == kDevVbNetDll) {
        // A single name after Kelvra must be a structure. A second name must be a member of that
        // enumeration.
        std::regex qualified(R"(\bKelvra\.(\w+)(?:\.(\w+))?)");
        for (std::sregex_iterator it(text.begin(), text.end(), qualified), end; it != end; ++it) {
            const std::string type = (*it)[1], member = (*it)[2];
            if (member.empty()) {
                if (!d.records.count(key(type))) faults += "Kelvra." + type + " is not declared\n";
            } else if (!d.enums.count(key(type)) || !d.enums.at(key(type)).count(key(member))) {
                faults += "Kelvra." + type + "." + member + " is not declared\n";
            }
        }
    }
    return faults;
}

// Charts from three source-tree directories plus the generated ones the argument asks for, worked
// in a temporary directory.
std::vector<corpus::Chart> Charts(int generated) {
    return corpus::Charts(KVR_SOURCE_DIR, {"docs/examples", "tests/preview/charts", "tests/fuzz/corpus"}, generated,
                          fs::temp_directory_path() / "kvr-declarations-tests");
}

// Every enumeration constant of the tables must appear in kelvra.h with the same value.
TEST(Declarations, HeaderAndConstantTablesAgree) {
    std::map<std::string, int32_t> constants(Header().constants.begin(), Header().constants.end());
    for (const EnumConstant& e : EnumConstants()) {
        ASSERT_TRUE(constants.count(std::string(e.name))) << e.name << " is not in kelvra.h";
        EXPECT_EQ(constants[std::string(e.name)], e.value) << e.name;
    }
    for (const char* name : {"KVR_LBUTTONDOWN", "KVR_LBUTTONUP", "KVR_CTRLLBUTTONDOWN", "KVR_MOUSEMOVE"})
        EXPECT_TRUE(constants.count(name)) << name;
    // The control-click notification shares its value with KVR_NOTIFY_INFO.
    EXPECT_EQ(constants["KVR_CTRLLBUTTONDOWN"], KVR_NOTIFY_INFO);
}

TEST(Declarations, RecordsHaveTheSizesOfTheCRecords) {
    const std::map<std::string, std::size_t> sizes = {
        {"tKVR_CHART", sizeof(tKVR_CHART)},         {"tKVR_REGION", sizeof(tKVR_REGION)},
        {"tKVR_CAPTION", sizeof(tKVR_CAPTION)},     {"tKVR_GRID", sizeof(tKVR_GRID)},
        {"tKVR_DATAAXIS", sizeof(tKVR_DATAAXIS)},   {"tKVR_XYAXIS", sizeof(tKVR_XYAXIS)},
        {"tKVR_LABELAXIS", sizeof(tKVR_LABELAXIS)}, {"tKVR_LEGEND", sizeof(tKVR_LEGEND)},
        {"tKVR_BARSERIES", sizeof(tKVR_BARSERIES)}, {"tKVR_LINESERIES", sizeof(tKVR_LINESERIES)},
        {"tKVR_GRIDLESSSERIES", sizeof(tKVR_GRIDLESSSERIES)}, {"tKVR_XYSERIES", sizeof(tKVR_XYSERIES)},
        {"tKVR_INFO", sizeof(tKVR_INFO)},           {"tKVR_CHARTVB", sizeof(tKVR_CHARTVB)},
    };
    for (const auto& [name, size] : sizes) {
        const CRecord* r = Header().Record(name);
        ASSERT_NE(r, nullptr) << name;
        std::size_t bytes = 0;
        for (const CField& f : r->fields)
            bytes += f.type == CType::Double ? 8 : f.type == CType::CharArray ? std::size_t(f.length) : 4;
        EXPECT_EQ(bytes, size) << name;
    }
}

// Covers four systems, every chart, three styles and both completeness flags; VB .NET is generated
// only incomplete. The first faulty text stops the test with its faults listed.
TEST(Declarations, GeneratedProgramsNameOnlyWhatTheirDeclarationsDeclare) {
    const auto charts = Charts(300);
    int texts = 0;
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevBcx, kDevVbNetDll}) {
        const Declared d = DeclaredFor(code);
        ASSERT_FALSE(d.calls.empty()) << code;
        SourceContext ctx;
        ctx.sAppPath = "C:\\KVRDesigner";
        for (const auto& [name, doc] : charts)
            for (int style : {kStyleExtended, kStyleCompact, kStyleDataString})
                for (int complete : {0, 1}) {
                    if (complete && code == kDevVbNetDll) continue;
                    const std::string text = GenerateDllSource(*doc, style, complete, code, ctx);
                    ++texts;
                    const std::string faults = Faults(text, code, d);
                    ASSERT_TRUE(faults.empty()) << name << ", system " << code << ", style " << style
                                                << (complete ? ", complete" : "") << ":\n"
                                                << faults;
                }
    }
    // Guards against a corpus that silently shrank.
    EXPECT_GT(texts, 2000);
}

// Every named colour must be a VB6 constant. The chart-on-DC call must map to its VB entry point,
// and the fixed 50-character font name must be followed directly by nToolTipWidth.
TEST(Declarations, Vb6DeclaresEveryColourAndTakesTheChartRecordInItsOwnLayout) {
    const Declared d = DeclaredFor(kDevVb6Dll);
    for (const NamedColor& c : ColorTable()) EXPECT_TRUE(d.constants.count(Lower(c.name))) << c.name;
    const std::string bas = FileText("kelvra.bas");
    EXPECT_NE(bas.find("Public Declare Function KVR_CreateChartOnDCI Lib \"kelvra.dll\" Alias \"KVR_CreateChartOnDCIVB\""),
              std::string::npos);
    EXPECT_NE(bas.find("    sFontName As String * 50\r\n    nToolTipWidth As Long"), std::string::npos);
}

// VB6 takes at most 24 line continuations in one statement.
TEST(Declarations, NoVb6StatementOfTheActiveXTextHoldsMoreThan24Continuations) {
    // Only the charts from the directories, with no generated ones, plus one chart built here to
    // force long continued statements.
    auto charts = Charts(0);
    // Long value lists and texts: 10,000 characters of values, 6,000 of an object's text.
    auto big = NewChart();
    big->Region(1).nAxisKind = kAxisGridBased;
    big->Region(1).nSeriesCount = 1;
    SeriesRecord& s = big->Region(1).Series(1);
    s.nUsed = 1, s.nType = 1, s.nSeriesKind = kKindBar, s.nDataSource = kSourceManual;
    s.sValues.Set(FullValueList());
    big->Object(1).nNumber = 1, big->Object(1).nType = kObjectText;
    SetObjectText(*big, 1, std::string(6000, 'x'));
    big->nObjectCount = 1;
    charts.push_back({"long texts", std::move(big)});
    for (const auto& [name, doc] : charts)
        for (int style : {kActiveXExtended, kActiveXCompact}) {
            const std::string text = GenerateActiveXSource(*doc, style, kDevVb6ActiveX, SourceContext{});
            int run = 0, most = 0;
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // Counts consecutive lines ending in space and underscore. Three such lines
                // followed by a plain line give a run of 3, then reset to 0.
                run = line.size() >= 2 && line.compare(line.size() - 2, 2, " _") == 0 ? run + 1 : 0;
                most = std::max(most, run);
            }
            EXPECT_LE(most, 24) << name << ", style " << style;
        }
}

}  // namespace
