// Texts of the chart inside string literals of the generated programs: line breaks and
// double quotes must neither end a literal early nor run it over a line end, in every
// development system, and the program must assign exactly the chart's text.
//
// The checks read the generated text with a small model of each system's string
// expressions: literals (with "" for a quote where the system takes it), the system's
// own names for control characters, CHR(n) or CHR$(n), joined by "+".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activex_source.h"
#include "codegen_fixture.h"
#include "datastring.h"
#include "dll_source.h"
#include "source_names.h"
#include "source_text.h"
#include "test_text.h"

using namespace kvr;

namespace {

struct Dialect {
    bool doubledQuote;                                       // "" stands for one quote
    std::vector<std::pair<std::string, std::string>> names;  // constants, longest first
    std::string chr;                                         // the character function
};

Dialect DialectOf(int code) {
    switch (code) {
        case kDevPowerBasic:
            return {true, {{"$CRLF", "\r\n"}, {"$CR", "\r"}, {"$LF", "\n"}, {"$DQ", "\""}}, "CHR$("};
        case kDevXailer:
            return {false, {}, "CHR("};
        case kDevBcx:
            return {false, {{"CRLF$", "\r\n"}, {"DQ$", "\""}}, "CHR$("};
        default:  // VB6, VB .NET, VBScript
            return {true, {{"vbCrLf", "\r\n"}, {"vbCr", "\r"}, {"vbLf", "\n"}}, "CHR("};
    }
}

// The value of the string expression that starts at `at`, and where it ends; nothing
// when no expression starts there or a literal does not close on the line.
std::optional<std::pair<std::string, std::size_t>> Evaluate(std::string_view line, std::size_t at, int code) {
    const Dialect d = DialectOf(code);
    auto skipBlanks = [&](std::size_t i) {
        while (i < line.size() && line[i] == ' ') ++i;
        return i;
    };
    // One operand at i: its value and its end.
    auto operand = [&](std::size_t i) -> std::optional<std::pair<std::string, std::size_t>> {
        if (i < line.size() && line[i] == '"') {
            std::string value;
            for (std::size_t k = i + 1; k < line.size(); ++k) {
                if (line[k] != '"') {
                    value.push_back(line[k]);
                } else if (d.doubledQuote && k + 1 < line.size() && line[k + 1] == '"') {
                    value.push_back('"');
                    ++k;
                } else {
                    return std::make_pair(value, k + 1);
                }
            }
            return std::nullopt;  // runs over the line end
        }
        for (const auto& [name, value] : d.names)
            if (line.substr(i, name.size()) == name) return std::make_pair(value, i + name.size());
        if (line.substr(i, d.chr.size()) == d.chr) {
            std::size_t k = i + d.chr.size();
            int n = 0;
            while (k < line.size() && line[k] >= '0' && line[k] <= '9') n = n * 10 + (line[k++] - '0');
            if (k < line.size() && line[k] == ')') return std::make_pair(std::string(1, static_cast<char>(n)), k + 1);
        }
        return std::nullopt;
    };
    auto first = operand(at);
    if (!first || line[at] != '"') return std::nullopt;
    std::string value = first->first;
    std::size_t end = first->second;
    for (;;) {
        std::size_t i = skipBlanks(end);
        if (i >= line.size() || line[i] != '+') break;
        auto next = operand(skipBlanks(i + 1));
        if (!next) break;  // a "+" that joins something else
        value += next->first;
        end = next->second;
    }
    return std::make_pair(value, end);
}

// Every literal of every statement line closes on its own line. Comment lines are
// skipped.
void ExpectLiteralsClose(const std::string& text, int code, const std::string& what) {
    int line = 0;
    for (const std::string& l : SplitLines(text)) {
        ++line;
        ASSERT_EQ(l.find_first_of("\r\n"), std::string::npos) << what << " line " << line << ": [" << l << "]";
        const std::size_t b = l.find_first_not_of(' ');
        if (b == std::string::npos || l[b] == '\'' || l.compare(b, 2, "//") == 0) continue;
        for (std::size_t at = l.find('"'); at != std::string::npos; at = l.find('"', at)) {
            auto r = Evaluate(l, at, code);
            ASSERT_TRUE(r) << what << " line " << line << ": [" << l << "]";
            at = r->second;
        }
    }
}

// Lines continued with " _" (BASIC) or " + ;" (Xailer) joined into one.
std::string JoinContinuations(std::string text) {
    for (const std::string_view mark : {" _\r\n", " + ;\r\n"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            std::size_t next = at + mark.size();
            while (next < text.size() && text[next] == ' ') ++next;
            if (mark == " _\r\n" && text.compare(next, 2, "+ ") == 0) next += 2;
            text.replace(at, next - at, " + ");
        }
    }
    return text;
}

// The value of the expression after `prefix` on the first line that starts with it
// (after the indentation).
std::string ValueAfter(const std::string& text, std::string_view prefix, int code) {
    for (const std::string& l : SplitLines(JoinContinuations(text))) {
        const std::size_t b = l.find_first_not_of(' ');
        if (b == std::string::npos || l.compare(b, prefix.size(), prefix) != 0) continue;
        const std::size_t at = l.find('"', b + prefix.size());
        auto r = at == std::string::npos ? std::nullopt : Evaluate(l, at, code);
        return r ? r->first : "<no literal>";
    }
    return "<missing " + std::string(prefix) + ">";
}

// Runs the assignments "v = expr" and "v = v + expr" (Xailer ":=") to the text
// variable and gives its value on the first line that contains `use`.
std::string VariableAt(const std::string& text, const std::string& variable, std::string_view use, int code) {
    std::string value;
    for (const std::string& l : SplitLines(JoinContinuations(text))) {
        if (l.find(use) != std::string::npos) return value;
        std::size_t i = l.find_first_not_of(' ');
        if (i == std::string::npos || l.compare(i, variable.size(), variable) != 0) continue;
        i = l.find_first_not_of(' ', i + variable.size());
        if (i == std::string::npos) continue;
        if (l.compare(i, 2, ":=") == 0) i += 2;
        else if (l[i] == '=') i += 1;
        else continue;
        i = l.find_first_not_of(' ', i);
        bool append = false;
        if (i != std::string::npos && l.compare(i, variable.size(), variable) == 0) {
            i = l.find('+', i + variable.size()) + 1;
            i = l.find_first_not_of(' ', i);
            append = true;
        }
        auto r = Evaluate(l, i, code);
        if (!r) return "<no literal in " + l + ">";
        value = (append ? value : std::string()) + r->first;
    }
    return "<missing " + std::string(use) + ">";
}

const std::string kObjectText = std::string(69, 'x') + "\r\nHe said \"yes\"";

// A chart whose texts hold quotes, CR LF pairs, lone CRs and lone LFs, with a CR LF
// pair of the text object cut by its 70-character pieces.
std::unique_ptr<ChartDocument> QuotesAndLineBreaks() {
    auto doc = NewChart();
    RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    r.caption.sText.Set("Say \"hi\"\r\nnow");
    r.sFooter.Set("a\"b");
    r.dataAxis.sUnit.Set("\"");
    r.dataAxis.sText.Set("x\ny");
    r.dataAxis.sLabels.Set("Lo\"w\r\nHi\rgh");
    r.labelAxis.sText.Set("\"quoted\"");
    r.labelAxis.sLabels.Set("Q1\nQ2");
    r.legend.nLegendAlign = 1;
    r.legend.sLegendText.Set("North \"N\"\r\nSouth\nS");
    r.nSeriesCount = 1;
    SeriesRecord& s = r.Series(1);
    s.nUsed = 1;
    s.nType = 1;
    s.nDataSource = 2;
    s.sDataFile.Set("data \"1\".csv");
    s.sDataSeparator.Set("\"");

    RegionRecord& xy = doc->Region(2);
    xy.nUsed = 1;
    xy.nAxisKind = 2;
    xy.xAxis1.sLabels.Set("a\"b\r\nc");
    xy.yAxis1.sText.Set("t\"t");

    CustomObjectRecord& text = doc->Object(1);
    text.nNumber = 1;
    text.nType = 1;
    SetObjectText(*doc, 1, kObjectText);
    CustomObjectRecord& image = doc->Object(2);
    image.nNumber = 2;
    image.nType = 5;
    SetObjectText(*doc, 2, "C:\\a\"b\r\n.png");
    return doc;
}

// Each system spells the characters as its compiler takes them; other texts stay as
// they are.
TEST(QuoteTextTest, SpellingPerSystem) {
    const std::string text = "a\"b\r\nc\rd\ne";
    const std::string vb = "\"a\"\"b\"+CHR(13) + CHR(10)+\"c\"+CHR(13)+\"d\"+CHR(10)+\"e\"";
    struct Case {
        int code;
        std::string expected;
    } cases[] = {
        {kDevPowerBasic, "\"a\"\"b\"+$CRLF+\"c\"+$CR+\"d\"+$LF+\"e\""},
        {kDevVb6Dll, vb},
        {kDevVb6ActiveX, vb},
        {kDevVbNetActiveX, vb},
        {kDevVbNetDll, vb},
        {kDevAsp, vb},
        {kDevXailer, "\"a\"+CHR(34)+\"b\"+CHR(13) + CHR(10)+\"c\"+CHR(13)+\"d\"+CHR(10)+\"e\""},
        {kDevBcx, "\"a\"+CHR$(34)+\"b\"+CHR$(13) + CHR$(10)+\"c\"+CHR$(13)+\"d\"+CHR$(10)+\"e\""},
        {0, "\"a\"\"b\"+$CRLF+\"c\"+$CR+\"d\"+$LF+\"e\""},  // no system of its own: PowerBASIC
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuoteText(text, c.code), c.expected) << c.code;
        EXPECT_EQ(QuoteText("Plain text, 'single' [brackets]", c.code), "\"Plain text, 'single' [brackets]\"") << c.code;
        EXPECT_EQ(QuoteText("", c.code), "\"\"") << c.code;
    }
}

// Whatever the text, the literal reads back as the text in the system's own terms.
TEST(QuoteTextTest, ReadsBackAsTheText) {
    const std::string texts[] = {"\"", "\"\"", "\r\n", "\r", "\n", "\n\r", "\r\r\n\n", "a\"\r\n\"b", "end\"", "\"start"};
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevBcx, kDevVbNetDll, kDevVb6ActiveX, kDevVbNetActiveX, kDevXailer,
                     kDevAsp})
        for (const std::string& text : texts) {
            const std::string literal = QuoteText(text, code);
            auto r = Evaluate(literal, 0, code);
            ASSERT_TRUE(r) << code << " " << literal;
            EXPECT_EQ(r->first, text) << code << " " << literal;
            EXPECT_EQ(r->second, literal.size()) << code << " " << literal;
        }
}

TEST(SourceLiteralsTest, DllSystems) {
    auto doc = QuotesAndLineBreaks();
    const std::string dataString = WriteDataString(*doc, "");
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevBcx, kDevVbNetDll}) {
        const std::string var = code == kDevPowerBasic ? "szTemp" : "sTemp";
        for (int style : {kStyleExtended, kStyleCompact, kStyleDataString}) {
            const std::string what = std::to_string(code) + "/" + std::to_string(style);
            const std::string text = GenerateDllSource(*doc, style, 0, code, SourceContext{});
            ExpectLiteralsClose(text, code, what);
            if (style == kStyleDataString) {
                EXPECT_EQ(VariableAt(text, "sTemp", "KVR_CreateChartFromFile", code), dataString) << what;
                continue;
            }
            EXPECT_EQ(VariableAt(text, var, "KVR_COText(", code), FieldText(kObjectText)) << what;
            EXPECT_EQ(VariableAt(text, var, "KVR_AddLegend", code), "North \"N\"*South\nS") << what;
            const std::string caption = "Say \"hi\"\r\nnow";
            if (style == kStyleExtended) {
                EXPECT_EQ(ValueAfter(text, "tCaption.sText  =", code), caption) << what;
                EXPECT_EQ(ValueAfter(text, "tDataAxis.sLabels ", code), "Lo\"w*Hi\rgh") << what;
            } else {
                EXPECT_EQ(ValueAfter(text, "nRetVal = KVR_AddCaption(", code), caption) << what;
            }
            EXPECT_EQ(ValueAfter(text, "nRetVal = KVR_COImage(", code), "C:\\a\"b\r\n.png") << what;
        }
    }
}

TEST(SourceLiteralsTest, ActiveXSystems) {
    auto doc = QuotesAndLineBreaks();
    const std::string dataString = WriteDataString(*doc, "");
    for (int code : {kDevVb6ActiveX, kDevVbNetActiveX, kDevXailer, kDevAsp}) {
        const std::string member = code == kDevXailer ? ":" : ".";
        const std::string assign = code == kDevXailer ? " :=" : " =";
        for (int style : {kActiveXExtended, kActiveXCompact, kActiveXDataString}) {
            const std::string what = std::to_string(code) + "/" + std::to_string(style);
            const std::string text = GenerateActiveXSource(*doc, style, code, SourceContext{});
            ExpectLiteralsClose(text, code, what);
            if (style == kActiveXDataString) {
                EXPECT_EQ(VariableAt(text, "sTemp", "KVRFile", code), dataString) << what;
            } else if (style == kActiveXExtended) {
                EXPECT_EQ(ValueAfter(text, member + "Titel" + assign, code), "Say \"hi\"\r\nnow") << what;
                EXPECT_EQ(ValueAfter(text, member + "Text" + assign, code), kObjectText) << what;
                EXPECT_EQ(ValueAfter(text, member + "LegendString" + assign, code), "North \"N\"*South\nS") << what;
                EXPECT_EQ(ValueAfter(text, member + "ImagePath" + assign, code), "C:\\a\"b\r\n.png") << what;
            }
        }
    }
}

}  // namespace
