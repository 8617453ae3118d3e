#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "caption.h"
#include "chart_files.h"
#include "clipboard.h"
#include "datastring.h"
#include "doc_fixture.h"
#include "platform.h"
#include "settings.h"
#include "settings_store.h"
#include "temp_dir.h"

using namespace kvr;

namespace {

struct ShellFixture : ::testing::Test {
    MemorySettingsStore store;
    ScopedSettingsStore useStore{store};
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes{boxes};
    ShellState shell;
    std::map<int, std::string> menu;
    std::unique_ptr<ChartDocument> doc = std::make_unique<ChartDocument>();  // zero, as at start
    TempDir dir;

    ShellFixture() {
        shell.sAppPath = "C:\\Program Files\\KVRDesigner";
        shell.setMenuText = [this](int id, const std::string& text) { menu[id] = text; };
    }
    void Set(const std::string& name, const std::string& value) {
        store.values[{SettingsRoot::CurrentUser, kSettingsKey, name}] = value;
    }
    std::string Stored(const std::string& name) {
        return store.values[{SettingsRoot::CurrentUser, kSettingsKey, name}];
    }
    void Recent(std::initializer_list<const char*> names) {
        int i = 1;
        for (const char* n : names) shell.sRecentFiles[static_cast<std::size_t>(i++)] = n;
    }
    std::vector<std::string> RecentList() {
        return {shell.sRecentFiles[1], shell.sRecentFiles[2], shell.sRecentFiles[3], shell.sRecentFiles[4]};
    }
};

}  // namespace

TEST_F(ShellFixture, FirstStartUsesDefaults) {
    ReadSettings(*doc, shell, "");
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(doc->control.nWidth, 600);
    EXPECT_EQ(shell.nStoredWidth, 0);
    EXPECT_EQ(shell.source.DevSystem, 0);
    EXPECT_EQ(RecentList(), (std::vector<std::string>{"", "", "", ""}));
    // The file type is registered at every start, with the file argument quoted.
    EXPECT_EQ((store.values[{SettingsRoot::ClassesRoot, ".kvr", ""}]), "KVR-File");
    EXPECT_EQ((store.values[{SettingsRoot::ClassesRoot, "KVR-File\\shell\\open\\command", ""}]),
              "\"C:\\Program Files\\KVRDesigner\\KVRDesigner.exe\" \"%1\"");
}

TEST_F(ShellFixture, StoredSettingsAreRead) {
    Set("DevSystem", "7");
    Set("Layout", "1");
    Set("PBStyle", "x");  // not a number: 0
    Set("VBStyle", "-2");
    Set("Width", "800");
    Set("Height", "500");
    Set("IncPath", "C:\\PB\\INC");
    Set("F2", "C:\\b.kvr");
    ReadSettings(*doc, shell, "");
    EXPECT_EQ(shell.source.DevSystem, 7);
    EXPECT_EQ(shell.source.Layout, 1);
    EXPECT_EQ(shell.source.PBStyle, 0);
    EXPECT_EQ(shell.source.VBStyle, -2);
    EXPECT_EQ(shell.nStoredWidth, 800);
    EXPECT_EQ(shell.nStoredHeight, 500);
    EXPECT_EQ(shell.source.IncPath, "C:\\PB\\INC");
    EXPECT_EQ(shell.sRecentFiles[2], "C:\\b.kvr");
}

TEST_F(ShellFixture, StartChartChoice) {
    const std::string last = dir.Write("last.kvr", "00003700|00009412|10001 1");
    const std::string cmd = dir.Write("cmd.kvr", "00003800|00009412|10001 1");
    Set("LastFile", last);

    ReadSettings(*doc, shell, cmd);  // the command line wins
    EXPECT_EQ(doc->sFileName, cmd);
    EXPECT_EQ(doc->control.nWidth, 800);
    EXPECT_EQ(doc->control.nHeight, 0);  // read without defaults first

    doc = std::make_unique<ChartDocument>();
    ReadSettings(*doc, shell, "");  // no command line: the last file
    EXPECT_EQ(doc->sFileName, last);
    EXPECT_EQ(doc->control.nWidth, 700);
    EXPECT_TRUE(boxes.shown.empty());

    // "untitled" as the last file means none, even when such a file exists.
    Set("LastFile", "untitled");
    doc = std::make_unique<ChartDocument>();
    ReadSettings(*doc, shell, "");
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(doc->control.nWidth, 600);

    // A start file with nothing in it gets the defaults but keeps its name.
    const std::string empty = dir.Write("empty.kvr", "");
    doc = std::make_unique<ChartDocument>();
    ReadSettings(*doc, shell, empty);
    EXPECT_EQ(doc->sFileName, empty);
    EXPECT_EQ(doc->control.nWidth, 600);
    EXPECT_EQ(doc->Region(1).nUsed, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// A start file that cannot be opened as a chart is reported, and the designer starts
// untitled from the defaults, so that the next Save cannot overwrite that file.
TEST_F(ShellFixture, StartFileThatCannotBeOpenedIsReportedAndNotAdopted) {
    const std::string last = dir.Write("last.kvr", "00003700|00009412|10001 1");
    Set("LastFile", last);
    std::filesystem::create_directories(dir.Path("folder.kvr"));
    const std::string garbage = dir.Write("garbage.kvr", "|");
    struct Case {
        std::string cmdFile;
        std::string message;
    } cases[] = {
        {dir.Path("missing.kvr"), "The chart file " + dir.Path("missing.kvr") + " does not exist."},
        {dir.Path("folder.kvr"), "The chart file " + dir.Path("folder.kvr") + " is a folder, not a file."},
        {garbage, "The file " + garbage + " holds no chart: it is not a KVRDesigner chart file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmdFile);
        boxes.shown.clear();
        doc = std::make_unique<ChartDocument>();
        ReadSettings(*doc, shell, c.cmdFile);
        EXPECT_EQ(doc->sFileName, "untitled");
        EXPECT_EQ(doc->control.nWidth, 600) << "the defaults, not the last file";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message + " KVRDesigner starts with a new, untitled chart.");
        EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
        EXPECT_EQ(boxes.shown[0].style, kMbIconWarning);
    }
    EXPECT_EQ(dir.Read("garbage.kvr"), "|");

    // The last file is checked the same way; one that is gone is passed over silently.
    boxes.shown.clear();
    Set("LastFile", garbage);
    doc = std::make_unique<ChartDocument>();
    ReadSettings(*doc, shell, "");
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(boxes.shown.size(), 1u);
    boxes.shown.clear();
    Set("LastFile", dir.Path("deleted.kvr"));
    doc = std::make_unique<ChartDocument>();
    ReadSettings(*doc, shell, "");
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ShellFixture, RecentFiles) {
    Recent({"C:\\b.kvr", "C:\\a.kvr", "C:\\c.kvr", ""});
    AddRecentFile(shell, "C:\\a.kvr", 0);
    EXPECT_EQ(RecentList(), (std::vector<std::string>{"C:\\a.kvr", "C:\\b.kvr", "C:\\c.kvr", ""}));
    EXPECT_EQ(menu[5032], "1: C:\\a.kvr");
    EXPECT_EQ(menu[5035], "4: ");

    AddRecentFile(shell, "C:\\a.kvr", 0);  // already first
    EXPECT_EQ(RecentList(), (std::vector<std::string>{"C:\\a.kvr", "C:\\b.kvr", "C:\\c.kvr", ""}));
    AddRecentFile(shell, "C:\\d.kvr", 0);
    AddRecentFile(shell, "C:\\e.kvr", 0);  // the fifth distinct file drops the oldest
    EXPECT_EQ(RecentList(), (std::vector<std::string>{"C:\\e.kvr", "C:\\d.kvr", "C:\\a.kvr", "C:\\b.kvr"}));
    AddRecentFile(shell, "c:\\E.KVR", 0);  // compared exactly
    EXPECT_EQ(shell.sRecentFiles[2], "C:\\e.kvr");

    AddRecentFile(shell, "", 2);  // remove entry 2
    EXPECT_EQ(RecentList(), (std::vector<std::string>{"c:\\E.KVR", "C:\\d.kvr", "C:\\a.kvr", ""}));
    EXPECT_EQ(menu[5033], "2: C:\\d.kvr");

    menu.clear();
    AddRecentFile(shell, "untitled", 0);
    EXPECT_TRUE(menu.empty());
    EXPECT_EQ(shell.sRecentFiles[1], "c:\\E.KVR");
}

TEST_F(ShellFixture, SaveWritesSettingsThenTheChart) {
    doc = NewChart();
    const std::string file = dir.Path("saved.kvr");
    doc->sFileName = file;
    doc->Region(1).Series(2).nType = 5;  // unused slot: cleared on save
    shell.source.DevSystem = 3;
    EXPECT_TRUE(SaveSettingsAndChart(*doc, shell, file, 700, 450));
    EXPECT_EQ(store.writes, (std::vector<std::string>{"AppPath", "LastFile", "DevSystem", "Layout", "PBStyle",
                                                      "VBStyle", "Height", "Width", "IncPath", "F1", "F2", "F3",
                                                      "F4"}));
    EXPECT_EQ(Stored("Width"), "694");
    EXPECT_EQ(Stored("Height"), "429");
    EXPECT_EQ(Stored("LastFile"), file);
    EXPECT_EQ(Stored("F1"), file);
    EXPECT_EQ(Stored("DevSystem"), "3");
    EXPECT_EQ(doc->Region(1).Series(2).nType, 0);
    EXPECT_EQ(dir.Read("saved.kvr"), WriteDataString(*doc, ""));

    // Closing stores the settings and writes no chart.
    std::filesystem::remove(file);
    EXPECT_TRUE(SaveSettingsAndChart(*doc, shell, "", 700, 450));
    EXPECT_FALSE(FileExists(file));

    // A file that can't be written is reported.
    EXPECT_FALSE(SaveSettingsAndChart(*doc, shell, dir.Path("no/such/folder.kvr"), 700, 450));
}

TEST_F(ShellFixture, LoadChartFileStartsFromTheDefaults) {
    doc = NewChart();
    doc->Object(3).nNumber = 3;
    doc->Object(3).nType = 1;
    const std::string file = dir.Write("one.kvr", "00003300|00009412|20001 1");
    std::string problem;
    EXPECT_TRUE(LoadChartFile(*doc, file, problem));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(doc->sFileName, file);
    EXPECT_EQ(doc->control.nWidth, 300);
    EXPECT_EQ(doc->Object(3).nNumber, 0);
    EXPECT_EQ(doc->Region(2).nUsed, 1);

    // An empty file opens as the reset chart under its name.
    const std::string empty = dir.Write("empty.kvr", "");
    EXPECT_TRUE(LoadChartFile(*doc, empty, problem));
    EXPECT_EQ(doc->control.nWidth, 600);
    EXPECT_EQ(doc->sFileName, empty);
}

// A file that holds no chart is never adopted: the next Save would overwrite it.
TEST_F(ShellFixture, FilesThatHoldNoChartAreRefusedWithTheirReason) {
    std::filesystem::create_directories(dir.Path("folder.kvr"));
    struct Case {
        std::string file;
        std::string problem;
    } cases[] = {
        {dir.Path("gone.kvr"), "The chart file " + dir.Path("gone.kvr") + " does not exist."},
        {dir.Path("folder.kvr"), "The chart file " + dir.Path("folder.kvr") + " is a folder, not a file."},
        {dir.Write("bar.kvr", "|"), "The file " + dir.Path("bar.kvr") + " holds no chart: it is not a KVRDesigner chart file."},
        {dir.Write("text.kvr", "Dear diary|today"),
         "The file " + dir.Path("text.kvr") + " holds no chart: it is not a KVRDesigner chart file."},
        {dir.Write("png.kvr", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR|", 17)),
         "The file " + dir.Path("png.kvr") + " holds no chart: it is not a KVRDesigner chart file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        doc = NewChart();
        doc->control.nWidth = 321;
        doc->sFileName = "mine.kvr";
        std::string problem;
        EXPECT_FALSE(LoadChartFile(*doc, c.file, problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(doc->control.nWidth, 321) << "the chart the user had stays";
        EXPECT_EQ(doc->sFileName, "mine.kvr");
    }
}

TEST(Caption, MainWindow) {
    EXPECT_EQ(MainWindowCaption("untitled"), "KVRDesigner  [untitled]");
    EXPECT_EQ(MainWindowCaption("C:\\x.kvr  "), "KVRDesigner  [C:\\x.kvr]");
}

TEST(DataStringDialog, Layouts) {
    auto doc = NewChart();
    const std::string plain = WriteDataString(*doc, "");
    EXPECT_EQ(DataStringForClipboard(*doc, false), plain);

    doc->Region(1).caption.sText.Set(std::string(200 - plain.size() - 6, 'x'));  // "|10181" + text
    const std::string text = WriteDataString(*doc, "");
    ASSERT_EQ(text.size(), 200u);
    EXPECT_EQ(DataStringForClipboard(*doc, true),
              "    Dim sData as STRING\r\n"
              "    sData = sData + \"" + text.substr(0, 80) + "\"\r\n"
              "    sData = sData + \"" + text.substr(80, 80) + "\"\r\n"
              "    sData = sData + \"" + text.substr(160) + "\"\r\n");
}

TEST(DataStringDialog, Delivery) {
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    FakeClipboard clip;
    ScopedClipboard useClip(clip);

    EXPECT_EQ(CopyDataStringToClipboard(nullptr, std::string(49995, 'a')), 0);
    EXPECT_EQ(clip.text.size(), 49995u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Data string was succesfully copied to clipboard!");
    EXPECT_EQ(boxes.shown[0].caption, "KVR Designer");
    EXPECT_EQ(boxes.shown[0].style, kMbIconInfo);

    boxes.shown.clear();
    EXPECT_EQ(CopyDataStringToClipboard(nullptr, std::string(60000, 'b')), 0);
    EXPECT_EQ(clip.text.size(), 49995u);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "String is longer then 50k, hence not complete!");
    EXPECT_EQ(boxes.shown[0].style, kMbIconWarning);

    boxes.shown.clear();
    clip.failSet = true;
    clip.lastError = 5;
    EXPECT_EQ(CopyDataStringToClipboard(nullptr, "abc"), -1);
    EXPECT_EQ(boxes.shown.back().text, "Error while setting clipboard data ( 5).Data string was not copied.");
    EXPECT_EQ(clip.LiveBlocks(), 0);
    EXPECT_FALSE(clip.isOpen);

    clip.failSet = false;
    clip.failAlloc = true;
    EXPECT_EQ(CopyDataStringToClipboard(nullptr, "abc"), -1);
    EXPECT_EQ(boxes.shown.back().text, "Error while allocating memory! Data string was not copied.");
}
