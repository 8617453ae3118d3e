#include <gtest/gtest.h>

#include <string>

#include "codegen_fixture.h"
#include "dll_source.h"
#include "frame_texts.h"
#include "program_frames.h"
#include "source_names.h"
#include "test_text.h"

using namespace kvr;

namespace {

SourceContext Context(const std::string& incPath) {
    SourceContext ctx;
    ctx.sIncPath = incPath;
    ctx.sAppPath = "C:\\Program Files\\KVRDesigner";
    return ctx;
}

std::string IncludeLine(const std::string& incPath) {
    auto doc = NewChart();
    const std::string program = BuildCompleteProgram("    IsError: \r\n", kDevPowerBasic, *doc, Context(incPath));
    return SplitLines(program).at(3);
}

TEST(ProgramFramesTest, IncludePath) {
    const std::string expected = "#INCLUDE \"D:\\PB\\inc\\kelvra.inc\"";
    for (const char* path : {"D:\\PB\\inc", "D:\\PB\\inc\\", "D:\\PB\\inc\\\\", "D:\\PB\\inc\\kelvra.inc", "  D:\\PB\\inc  ",
                             "D:\\PB\\inc\\KELVRA.INC"})
        EXPECT_EQ(IncludeLine(path), expected) << path;
    EXPECT_EQ(IncludeLine(std::string("D:\\PB\\\0inc", 10)), expected);  // NULs are removed
    // Empty: the designer's own folder.
    EXPECT_EQ(IncludeLine(""), "#INCLUDE \"C:\\Program Files\\KVRDesigner\\kelvra.inc\"");
    EXPECT_EQ(IncludeLine("   "), "#INCLUDE \"C:\\Program Files\\KVRDesigner\\kelvra.inc\"");
}

TEST(ProgramFramesTest, DialogSizes) {
    auto doc = NewChart();  // 600 x 450 pixels
    const SourceContext ctx = Context("");
    // 630 x 510 pixels in dialog units of 6 x 13 pixels per 4 x 8.
    EXPECT_TRUE(Contains(BuildCompleteProgram("", kDevPowerBasic, *doc, ctx), "\r\n   ShowDialogKVR 0, 420, 314\r\n"));
    // 600 x 450 pixels, and the next line goes on after four blanks.
    EXPECT_TRUE(Contains(BuildCompleteProgram("", kDevBcx, *doc, ctx),
                         "FUNCTION WinMain\r\n    nW = 400 : nH = 277\r\n    FUNCTION = BCX_MDIALOG(ShowDialogKVR, "));
    SourceContext large = ctx;
    large.nBaseUnitX = 8;
    large.nBaseUnitY = 16;
    EXPECT_TRUE(Contains(BuildCompleteProgram("", kDevPowerBasic, *doc, large), "   ShowDialogKVR 0, 315, 255\r\n"));
    EXPECT_EQ(PixelsToDialogUnitsX(3, ctx), 2);   // 2 exactly
    EXPECT_EQ(PixelsToDialogUnitsX(9, ctx), 6);
    EXPECT_EQ(PixelsToDialogUnitsY(13, ctx), 8);
    EXPECT_EQ(PixelsToDialogUnitsX(-30, ctx), -20);
    // A size from a damaged file does not overflow.
    doc->control.nWidth = 2147483647;
    doc->control.nHeight = -2147483647 - 1;
    EXPECT_TRUE(Contains(BuildCompleteProgram("", kDevPowerBasic, *doc, ctx), "   ShowDialogKVR 0, 1431655785, -1321528362\r\n"));
}

TEST(ProgramFramesTest, PowerBasicProgram) {
    auto doc = NewChart();
    const std::string body = GenerateDllSource(*doc, kStyleCompact, 0, kDevPowerBasic, Context(""));
    const std::string program = GenerateDllSource(*doc, kStyleCompact, 1, kDevPowerBasic, Context(""));
    EXPECT_TRUE(program.starts_with("#COMPILE EXE\r\n#DIM ALL\r\n\r\n#INCLUDE \"C:\\Program Files\\KVRDesigner\\kelvra.inc\"\r\n"
                                    "#INCLUDE \"win32api.inc\"\r\n"));
    EXPECT_TRUE(Contains(program, "' *************** This is the chart creating part of the source ***************\r\n"
                                  "SUB DoTheChart(BYVAL hParentDlg AS LONG)\r\n" +
                                      body +
                                      "END SUB\r\n' *************** End of the chart creating part of the source ***************\r\n \r\n \r\n \r\n"));
    EXPECT_TRUE(Contains(program, "    DIALOG SHOW MODAL hDlg CALL ShowDialogKVRCallback\r\nEND FUNCTION\r\n\r\n\r\nSUB ShowInfo("));
    EXPECT_TRUE(Contains(program, "    MSGBOX sText, %MB_ICONINFORMATION, \"Kelvra\"\r\nEND SUB\r\n\r\nCALLBACK FUNCTION ShowDialogKVRCallback\r\n"));
    EXPECT_TRUE(program.ends_with("        KVR_Draw2File nCtrlID, szFName\r\n    END IF\r\nEND SUB\r\n"));
}

TEST(ProgramFramesTest, Vb6Program) {
    auto doc = NewChart();
    const std::string body = GenerateDllSource(*doc, kStyleExtended, 0, kDevVb6Dll, Context(""));
    const std::string program = GenerateDllSource(*doc, kStyleExtended, 1, kDevVb6Dll, Context(""));
    EXPECT_EQ(program,
              "Const ID_KVR1 = 10001\r\nPrivate Sub Command1_Click()\r\n    Unload Me\r\nEnd Sub\r\n"
              "Private Sub Form_Load()\r\n    DoTheChart\r\nEnd Sub\r\nPrivate Sub Form_Paint()\r\n    KVR_Paint ID_KVR1\r\nEnd Sub\r\n"
              "Private Sub Form_Unload(Cancel As Integer)\r\n    KVR_DeleteChart ID_KVR1\r\nEnd Sub\r\nSUB DoTheChart()\r\n" +
                  body + "END SUB");
    EXPECT_TRUE(body.ends_with("    IsError: \r\n"));
}

TEST(ProgramFramesTest, BcxProgram) {
    auto doc = NewChart();
    const std::string body = GenerateDllSource(*doc, kStyleDataString, 0, kDevBcx, Context(""));
    const std::string program = GenerateDllSource(*doc, kStyleDataString, 1, kDevBcx, Context(""));
    EXPECT_TRUE(program.starts_with("$INCLUDE \"kelvrabcx.inc\"\r\n \r\nCONST ID_KVR1            = WM_USER   + 1024\r\n"));
    EXPECT_TRUE(Contains(program, "    FUNCTION = 0\r\nEND FUNCTION\r\n \r\nSUB ShowInfo(TINFO AS tKVR_INFO PTR)\r\n"));
    EXPECT_TRUE(Contains(program, "    MSGBOX sText$\r\nEND SUB\r\n\r\nBEGIN MODAL DIALOG AS ShowDialogKVR\r\n"));
    EXPECT_TRUE(program.ends_with("END DIALOG\r\n\r\nSUB DoTheChart(hParentDlg AS HWND)\r\n" + body + "END SUB"));
}

TEST(ProgramFramesTest, NoFrameForOtherSystems) {
    auto doc = NewChart();
    EXPECT_EQ(GenerateDllSource(*doc, kStyleCompact, 1, kDevVbNetDll, Context("")), "");
    for (int code : {0, 2, 4, 5, 6, 8}) EXPECT_EQ(BuildCompleteProgram("body", code, *doc, Context("")), "") << code;
}

// The body is inserted as it is: question marks in chart texts are not placeholders.
TEST(ProgramFramesTest, BodyIsNotScanned) {
    auto doc = NewChart();
    const std::string body = "    ' ?100 ?101 ?107\r\n";
    EXPECT_TRUE(Contains(BuildCompleteProgram(body, kDevVb6Dll, *doc, Context("")), "SUB DoTheChart()\r\n" + body + "END SUB"));
}

// Each block holds at most one placeholder, and question marks appear nowhere else.
TEST(ProgramFramesTest, FramesHoldOnlyKnownPlaceholders) {
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevBcx}) {
        int bodies = 0;
        for (std::string_view block : FrameBlocks(code)) {
            const std::size_t mark = block.find('?');
            if (mark == std::string_view::npos) continue;
            const std::string_view placeholder = block.substr(mark, 4);
            EXPECT_TRUE(placeholder == "?100" || placeholder == "?101" || placeholder == "?102" || placeholder == "?107")
                << placeholder;
            EXPECT_EQ(block.find('?', mark + 1), std::string_view::npos) << block;
            bodies += placeholder == "?102";
        }
        EXPECT_EQ(bodies, 1) << code;
    }
}

// Every line of a frame ends with CR LF, except the body, the BCX size line (its text
// goes on on the next block) and the last line of the VB6 and BCX frames.
TEST(ProgramFramesTest, FrameLinesEndWithCrLf) {
    for (int code : {kDevPowerBasic, kDevVb6Dll, kDevBcx}) {
        auto blocks = FrameBlocks(code);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            std::string_view b = blocks[i];
            if (b == "?102" || b == "?107" || i + 1 == blocks.size()) continue;
            EXPECT_TRUE(b.ends_with("\r\n")) << b;
            EXPECT_EQ(b.find('\n'), b.size() - 1) << b;
        }
        EXPECT_EQ(blocks.back().ends_with("\r\n"), code == kDevPowerBasic);
    }
}

}  // namespace
