// The Help command of the real designer: with kelvra.chm beside the program the system's
// help viewer opens that file and no "Help file not found!" box appears; without it the box
// says so. Each test runs a copy of the program in a folder of its own.
//   help_command_tests <KVRDesigner.exe> <kelvra.chm>

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "commands.h"
#include "designer_driver.h"

using namespace kvrtest;

namespace {

std::string g_designerPath;
std::string g_helpFile;

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }

class HelpCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(g_designerPath.empty()) << "usage: help_command_tests <KVRDesigner.exe> <kelvra.chm>";
        DeleteSettings();
        // The program with its library, as a user unpacks it, but not yet its help.
        for (const char* name : {"KVRDesigner.exe", "kelvra.dll"})
            ASSERT_TRUE(CopyFileA((FolderOf(g_designerPath) + "\\" + name).c_str(), folder.Path(name).c_str(), FALSE))
                << name;
    }
    void TearDown() override {
        // Also the one F1 may have opened, in a process of its own.
        CloseHelpViewers();
        DeleteSettings();
    }

    TempFolder folder;
};

}  // namespace

TEST_F(HelpCommand, OpensTheHelpFileBesideTheProgram) {
    ASSERT_TRUE(CopyFileA(g_helpFile.c_str(), folder.Path("kelvra.chm").c_str(), FALSE)) << g_helpFile;
    ASSERT_EQ(HelpViewer(), nullptr) << "a help viewer is open before the test";
    Designer d(folder.Path("KVRDesigner.exe"));
    ASSERT_NE(d.Main(), nullptr);
    d.Command(kvr::kCmdHelp);
    HWND viewer = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (viewer = HelpViewer()) != nullptr; }, std::chrono::seconds(30)))
        << "no help viewer with the caption of kelvra.chm came up";
    EXPECT_EQ(d.FindDialog("KVRDesigner"), nullptr) << Designer::StaticTexts(d.FindDialog("KVRDesigner"));
    // F1 reaches the same command, and a second request is not refused either.
    d.ToFront();
    PressKey(VK_F1);
    Sleep(1500);
    EXPECT_EQ(d.FindDialog("KVRDesigner"), nullptr) << Designer::StaticTexts(d.FindDialog("KVRDesigner"));
    EXPECT_EQ(d.Close(), 0);
}

TEST_F(HelpCommand, SaysSoWhenTheHelpFileIsMissing) {
    ASSERT_EQ(HelpViewer(), nullptr) << "a help viewer is open before the test";
    Designer d(folder.Path("KVRDesigner.exe"));
    ASSERT_NE(d.Main(), nullptr);
    d.Command(kvr::kCmdHelp);
    EXPECT_EQ(d.AnswerMessageBox("KVRDesigner"), "Help file not found!");
    EXPECT_EQ(HelpViewer(), nullptr);
    EXPECT_EQ(d.Close(), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 2) {
        g_designerPath = ToWindowsPath(argv[1]);
        g_helpFile = ToWindowsPath(argv[2]);
    }
    return RUN_ALL_TESTS();
}
