// The main window's file commands, its small rules, the information box text and the
// get-source dialog's choices, all without a window.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "activex_source.h"
#include "caption.h"
#include "chart_files.h"
#include "clipboard.h"
#include "commands.h"
#include "datastring.h"
#include "dll_source.h"
#include "doc_fixture.h"
#include "edit_session.h"
#include "file_dialogs.h"
#include "file_io.h"
#include "picture_dib.h"
#include "platform.h"
#include "pointer_info.h"
#include "program_frames.h"
#include "settings.h"
#include "settings_store.h"
#include "shell_commands.h"
#include "shell_rules.h"
#include "source_dialog.h"
#include "temp_dir.h"

using namespace kvr;

namespace {

// A view with no window: it counts resets and keeps the last caption so tests can check both after
// a command.
class FakeView : public ShellView {
public:
    // Tests read this to tell whether a command actually replaced the chart (1) or left it alone
    // (0).
    int resets = 0;
    std::string caption;
    std::string captionAtReset;
    // Must point at the fixture's chart before any command resets the view, since ResetEditorView
    // reads its file name; the fixture constructor sets it.
    const ChartDocument* doc = nullptr;
    void* Owner() override { return nullptr; }
    void ResetEditorView() override {
        ++resets;
        caption = MainWindowCaption(doc->sFileName);
    }
    void SetCaption(const std::string& text) override { caption = text; }
    // A fixed outer size; saving settings on exit turns it into the stored 694 x 429 checked
    // below.
    WindowSize OuterSize() override { return {700, 450}; }
};

// Members are built in declaration order, so each Scoped* member installs its fake right after the
// fake exists and before the chart, state and shell are made. They come down in reverse order at
// the end of each test.
struct CommandsFixture : ::testing::Test {
    MemorySettingsStore store;
    ScopedSettingsStore useStore{store};
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes{boxes};
    FakeFileDialogs dialogs;
    ScopedFileDialogs useDialogs{dialogs};
    FakeShellOpener opener;
    ScopedShellOpener useOpener{opener};
    TempDir dir;
    std::unique_ptr<ChartDocument> doc = NewChart();
    ShellState state;
    FakeView view;
    // The shell keeps references to the chart, state and view declared above it, which all live as
    // long as the fixture.
    Shell shell{*doc, state, view};

    // `view.doc` can only be set once `doc` exists, so it is done here rather than in the member
    // list.
    CommandsFixture() { view.doc = doc.get(); }
    std::string Stored(const std::string& name) {
        // A missing setting reads as an empty string, because operator[] inserts an empty value
        // for an unknown key.
        return store.values[{SettingsRoot::CurrentUser, kSettingsKey, name}];
    }
    std::vector<std::string> Recent() {
        // Only slots 1 to 4 form the recent list; slot 0 is left out, and tests fill it with "".
        return {state.sRecentFiles[1], state.sRecentFiles[2], state.sRecentFiles[3], state.sRecentFiles[4]};
    }
};

}  // namespace

// An untitled chart's first Save goes through the save-as dialog, stores the name, writes the data
// string and lists the file first among recent files.
TEST_F(CommandsFixture, SaveOfAnUntitledChartAsksForAName) {
    const std::string file = dir.Path("first.kvr");
    dialogs.answers = {file};
    SaveChart(shell);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].setup.title, "Save KVRDesigner files as");
    // The dialog's initial name is empty for an untitled chart, so no file called "untitled" is
    // proposed or created.
    EXPECT_EQ(dialogs.asked[0].setup.initialName, "");  // never "untitled"
    EXPECT_FALSE(std::filesystem::exists(dir.Path("untitled")));
    EXPECT_EQ(doc->sFileName, file);
    EXPECT_EQ(view.caption, "KVRDesigner  [" + file + "]");
    EXPECT_EQ(dir.Read("first.kvr"), WriteDataString(*doc, ""));
    EXPECT_EQ(Stored("LastFile"), file);
    EXPECT_EQ(Recent()[0], file);

    // Now it has a name: Save writes without asking.
    doc->control.nWidth = 640;
    // The chart now has a file name, so the dialog count stays at one and the new width is written
    // directly.
    SaveChart(shell);
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dir.Read("first.kvr"), WriteDataString(*doc, ""));
    EXPECT_TRUE(boxes.shown.empty());
}

// Cancelling save-as drops even an existing name: the chart becomes "untitled", the old file keeps
// its bytes, and no setting is written.
TEST_F(CommandsFixture, CancelledSaveAsLeavesTheChartUntitledAndWritesNothing) {
    const std::string file = dir.Write("named.kvr", "old bytes");
    doc->sFileName = file;
    SaveChartAs(shell);  // no answer: cancelled
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].setup.initialName, file);
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(view.caption, "KVRDesigner  [untitled]");
    EXPECT_EQ(dir.Read("named.kvr"), "old bytes");
    EXPECT_TRUE(store.writes.empty());
}

// A path whose folder does not exist makes the write fail; the failure is reported in a warning
// box, and LastFile still holds the new name because the settings are written first.
TEST_F(CommandsFixture, AFailedSaveIsReportedAndKeepsThePreviousFile) {
    const std::string missing = dir.Path("no/such/folder/chart.kvr");
    dialogs.answers = {missing};
    SaveChartAs(shell);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error while writing " + missing + ": its folder does not exist. The chart was not saved.");
    EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
    EXPECT_EQ(boxes.shown[0].style, kMbIconWarning);
    // The settings were stored before the chart.
    EXPECT_EQ(Stored("LastFile"), missing);

    // A file that exists but can't be replaced keeps its bytes: here a folder stands
    // where the chart would go.
    boxes.shown.clear();
    // A folder where the chart file would go makes the write fail, and the folder is left in
    // place.
    std::filesystem::create_directories(dir.Path("taken.kvr"));
    doc->sFileName = dir.Path("taken.kvr");
    SaveChart(shell);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error while writing " + dir.Path("taken.kvr") + ": it is a folder. The chart was not saved.");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("taken.kvr")));
}

TEST_F(CommandsFixture, OpenAsksLoadsResetsTheViewAndListsTheFile) {
    // An empty path argument means "ask with the dialog"; with no answer queued the dialog is
    // cancelled and the chart is untouched.
    OpenChart(shell, "");  // cancelled: nothing changes
    EXPECT_EQ(view.resets, 0);
    EXPECT_EQ(doc->sFileName, "untitled");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const FileDialogSetup& setup = dialogs.asked[0].setup;
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(setup.title, "Load KVRDesigner files");
    EXPECT_EQ(setup.defaultExtension, "kvr");
    EXPECT_EQ(setup.flags, 6144u);
    ASSERT_EQ(setup.filters.size(), 2u);
    EXPECT_EQ(setup.filters[0], (std::pair<std::string, std::string>{"KVR Designer Files (*.kvr)", "*.kvr"}));
    EXPECT_EQ(setup.filters[1], (std::pair<std::string, std::string>{"All Files (*.*)", "*.*"}));

    const std::string file = dir.Write("one.kvr", "00003300|00009412|20001 1");
    state.sRecentFiles = {"", "C:\\b.kvr", file, "C:\\c.kvr", ""};
    dialogs.answers = {file};
    // The dialog returns the file, which is loaded; the view is reset once and the loaded width is
    // 300.
    OpenChart(shell, "");
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(doc->control.nWidth, 300);
    EXPECT_EQ(view.caption, "KVRDesigner  [" + file + "]");
    // The opened file moves to the front and its old place closes up: {"", b, file, c, ""} becomes
    // file, b, c, "".
    EXPECT_EQ(Recent(), (std::vector<std::string>{file, "C:\\b.kvr", "C:\\c.kvr", ""}));
}

// The chart shown is kept, so nothing is lost and the next Save cannot overwrite the file.
TEST_F(CommandsFixture, OpeningAFileThatHoldsNoChartSaysSoAndChangesNothing) {
    // Text that is not a chart: Open must report it and keep the current chart, its name and the
    // recent list.
    const std::string garbage = dir.Write("notes.kvr", "shopping | list");
    doc->control.nWidth = 321;
    doc->sFileName = dir.Path("mine.kvr");
    state.sRecentFiles = {"", "C:\\b.kvr", "", "", ""};
    dialogs.answers = {garbage};
    OpenChart(shell, "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The file " + garbage +
                                       " holds no chart: it is not a KVRDesigner chart file. The chart shown stays "
                                       "as it was.");
    EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
    EXPECT_EQ(view.resets, 0);
    EXPECT_EQ(doc->control.nWidth, 321);
    EXPECT_EQ(doc->sFileName, dir.Path("mine.kvr"));
    EXPECT_EQ(Recent(), (std::vector<std::string>{"C:\\b.kvr", "", "", ""}));
    // Save after the failed open still writes to the chart's own file, so the file that held no
    // chart keeps its bytes.
    SaveChart(shell);
    EXPECT_EQ(dir.Read("notes.kvr"), "shopping | list");
}

// A recent entry whose file no longer exists starts a fresh default chart (width 600) and is taken
// out of the list.
TEST_F(CommandsFixture, AMissingRecentFileStartsANewChartAndLeavesTheList) {
    const std::string a = dir.Write("a.kvr", "00003300|00009412|20001 1");
    const std::string c = dir.Write("c.kvr", "00003400|00009412|20001 1");
    const std::string d = dir.Write("d.kvr", "00003500|00009412|20001 1");
    state.sRecentFiles = {"", a, dir.Path("deleted.kvr"), c, d};
    doc->control.nWidth = 123;
    doc->sFileName = a;

    // Slot 2 names a deleted file, so the list {a, deleted, c, d} closes up to a, c, d, "".
    OpenRecentFile(shell, 2);
    EXPECT_EQ(doc->sFileName, "untitled");
    EXPECT_EQ(doc->control.nWidth, 600);
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(view.caption, "KVRDesigner  [untitled]");
    EXPECT_EQ(Recent(), (std::vector<std::string>{a, c, d, ""}));

    // After the close-up slot 4 is empty, which counts as missing; the list stays as it is.
    OpenRecentFile(shell, 4);  // empty entry: missing too
    EXPECT_EQ(Recent(), (std::vector<std::string>{a, c, d, ""}));

    // Slot 3 now holds d, which loads with width 500 and moves to the front: d, a, c, "".
    OpenRecentFile(shell, 3);
    EXPECT_EQ(doc->sFileName, d);
    EXPECT_EQ(doc->control.nWidth, 500);
    EXPECT_EQ(Recent(), (std::vector<std::string>{d, a, c, ""}));
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(CommandsFixture, HelpOpensTheLibraryHelpOrSaysItIsMissing) {
    // The program folder is the empty temporary folder, so the first ShowHelp finds no help file.
    state.sAppPath = dir.Dir();
    ShowHelp(shell);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Help file not found!");
    EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
    EXPECT_EQ(boxes.shown[0].style, kMbIconWarning);
    EXPECT_TRUE(opener.opened.empty());

    // The program folder here is a Linux path; the help file name is joined with "\".
    const std::string help = HelpFilePath(state.sAppPath);
    // Creates the help file at exactly the path ShowHelp looks for, so the second call opens it.
    ASSERT_TRUE(WriteFileReplacing(help, "help"));
    ShowHelp(shell);
    ASSERT_EQ(opener.opened.size(), 1u);
    // The opener gets the help path and "C:\" as its second value.
    EXPECT_EQ(opener.opened[0], (std::pair<std::string, std::string>{help, "C:\\"}));
    std::filesystem::remove(help);
}

TEST_F(CommandsFixture, ClosingStoresTheSettingsButNoChart) {
    doc->sFileName = dir.Path("never.kvr");
    // Closing stores the file name and window size but never writes the chart itself.
    SaveSettingsOnExit(shell);
    EXPECT_EQ(Stored("LastFile"), dir.Path("never.kvr"));
    EXPECT_EQ(Stored("Width"), "694");
    EXPECT_EQ(Stored("Height"), "429");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("never.kvr")));
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {

// A chart with a file, changed since it was opened.
struct ChangedChartFixture : CommandsFixture {
    // The edit history follows this fixture's chart; the `shell` declared next hides the base
    // fixture's and is given the history, so its commands can ask about changes.
    EditSession edits{*doc};
    Shell shell{*doc, state, view, &edits};
    std::string file = dir.Write("mine.kvr", "00003300|00009412|20001 1");
    std::string other = dir.Write("other.kvr", "00003400|00009412|20001 1");

    // Loads the chart file, marks it as unchanged with Fresh, then changes the width to 777 and
    // notes it, so the chart differs from its file.
    ChangedChartFixture() {
        state.sRecentFiles = {"", other, "", "", ""};
        std::string problem;
        LoadChartFile(*doc, file, problem);
        edits.Fresh();
        doc->control.nWidth = 777;
        edits.Note();
    }
};

}  // namespace

// Every way of letting the chart go asks first; Cancel keeps it and its changes, No lets
// them go, Yes writes them and then goes on.
TEST_F(ChangedChartFixture, ReplacingOrLeavingAChangedChartAsksFirst) {
    struct Command {
        const char* name;
        std::function<bool(Shell&)> run;  // true when the chart was let go
    };
    // The first four commands count as letting the chart go when the view was reset; exit counts
    // it when MayDiscardChanges allows it.
    const std::vector<Command> commands = {
        {"new", [this](Shell& s) { NewChart(s); return view.resets == 1; }},
        {"open", [this](Shell& s) { OpenChart(s, other); return view.resets == 1; }},
        {"recent", [this](Shell& s) { OpenRecentFile(s, 1); return view.resets == 1; }},
        {"drop", [this](Shell& s) { OpenDroppedFiles(s, {other}); return view.resets == 1; }},
        {"exit", [](Shell& s) { return MayDiscardChanges(s); }},
    };
    const std::string original = dir.Read("mine.kvr");
    for (const Command& c : commands) {
        // 2 is the Cancel answer of the Yes/No/Cancel box.
        for (const int answer : {kIdYes, kIdNo, 2 /* Cancel */}) {
            SCOPED_TRACE(std::string(c.name) + " answer " + std::to_string(answer));
            // Each round restores the file, the recent list and the changed chart, so a Yes that
            // wrote 777 in one round does not carry into the next.
            dir.Write("mine.kvr", original);
            state.sRecentFiles = {"", other, "", "", ""};
            std::string problem;
            ASSERT_TRUE(LoadChartFile(*doc, file, problem)) << problem;
            edits.Fresh();
            doc->control.nWidth = 777;
            edits.Note();
            view.resets = 0;
            boxes.shown.clear();
            boxes.answer = answer;

            const bool gone = c.run(shell);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, "Save changes to " + file + "?");
            EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
            EXPECT_EQ(boxes.shown[0].style, kMbYesNoCancel | kMbIconWarning);
            // Yes and No both let the chart go; only Cancel keeps it.
            EXPECT_EQ(gone, answer != 2);
            if (answer == 2) {
                EXPECT_EQ(doc->control.nWidth, 777);
                EXPECT_EQ(doc->sFileName, file);
                EXPECT_TRUE(edits.Modified());
            }
            // Only Yes writes the file.
            auto saved = NewChart();
            // Reading the file back from disk shows whether it was written: 777 only after Yes,
            // otherwise the file's own 300.
            ASSERT_TRUE(LoadChartFile(*saved, file, problem)) << problem;
            EXPECT_EQ(saved->control.nWidth, answer == kIdYes ? 777 : 300);
        }
    }
}

// Yes that does not end in a written file keeps the chart: the save-as dialog cancelled,
// or a file that cannot be written.
TEST_F(ChangedChartFixture, ASaveThatDidNotHappenKeepsTheChart) {
    boxes.answer = kIdYes;
    doc->sFileName = "untitled";
    // Untitled, so Yes leads to save-as, and with no dialog answer the save never happens, so New
    // keeps the chart and its change.
    NewChart(shell);  // the save-as dialog gets no answer: cancelled
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(view.resets, 0);
    EXPECT_EQ(doc->control.nWidth, 777);
    EXPECT_TRUE(edits.Modified());

    std::filesystem::create_directories(dir.Path("taken.kvr"));
    doc->sFileName = dir.Path("taken.kvr");
    boxes.shown.clear();
    // Yes leads to a save onto a path taken by a folder; the save fails, a second box explains
    // why, and the changed chart stays.
    EXPECT_FALSE(MayDiscardChanges(shell));
    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then why the save failed
    EXPECT_EQ(boxes.shown[1].text.rfind("Error while writing ", 0), 0u);
    EXPECT_EQ(doc->control.nWidth, 777);
    EXPECT_TRUE(edits.Modified());
}

TEST_F(ChangedChartFixture, TheCaptionMarksAChangedChartUntilSavedOrUndone) {
    // Noting a change is not enough for the star; it appears only once the change is settled into
    // a step.
    EXPECT_EQ(ShellCaption(shell), "KVRDesigner  [" + file + "]");  // noted, not yet settled
    edits.Settle();
    EXPECT_EQ(ShellCaption(shell), "KVRDesigner  [" + file + "] *");
    // Undo brings the width back to the loaded 300 and the star goes, since the chart matches its
    // file again.
    ASSERT_TRUE(edits.Undo());
    EXPECT_EQ(doc->control.nWidth, 300);
    EXPECT_EQ(ShellCaption(shell), "KVRDesigner  [" + file + "]");
    EXPECT_TRUE(MayDiscardChanges(shell));  // back as opened: nothing to ask
    ASSERT_TRUE(edits.Redo());
    EXPECT_EQ(ShellCaption(shell), "KVRDesigner  [" + file + "] *");
    // Saving makes the current state the file's state, so the star clears with no question asked.
    EXPECT_TRUE(SaveChart(shell));
    EXPECT_EQ(view.caption, "KVRDesigner  [" + file + "]");
    EXPECT_FALSE(edits.Modified());
    EXPECT_TRUE(boxes.shown.empty());
    // Undo after a save changes the chart against its file again.
    ASSERT_TRUE(edits.Undo());
    EXPECT_TRUE(edits.Modified());
    // New and Open start a fresh history.
    boxes.answer = kIdNo;
    OpenChart(shell, other);
    EXPECT_FALSE(edits.Modified());
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_EQ(view.caption, "KVRDesigner  [" + other + "]");
}

// Changes noted before the window gets back to its loop (a colour tried out cell by
// cell in the picker, a whole dialog) are one step.
TEST_F(ChangedChartFixture, NotedChangesUpToASettleAreOneStep) {
    // The width change from the fixture is still unsettled, so the height and caption changes
    // below join the same step.
    const int height = doc->control.nHeight;
    doc->control.nHeight = 480;
    edits.Note();
    // The caption is changed without a Note of its own, yet it is undone with the rest of the
    // step.
    doc->Region(1).caption.sText.Set("Sales");
    EXPECT_TRUE(edits.Settle());
    EXPECT_FALSE(edits.Settle());  // nothing noted since
    // One Undo reverts width, height and caption together, and no earlier step remains.
    ASSERT_TRUE(edits.Undo());
    EXPECT_EQ(doc->control.nWidth, 300);
    EXPECT_EQ(doc->control.nHeight, height);
    EXPECT_EQ(doc->Region(1).caption.sText.Str(), "");
    EXPECT_FALSE(edits.CanUndo());
    // A page notification that changed nothing is no step.
    ASSERT_TRUE(edits.Redo());
    // A Note and Settle with nothing changed after the redo adds no step, so a single Undo empties
    // the history again.
    edits.Note();
    edits.Settle();
    EXPECT_FALSE(edits.CanRedo());
    ASSERT_TRUE(edits.Undo());
    EXPECT_FALSE(edits.CanUndo());
}

TEST_F(CommandsFixture, DroppedFilesOpenOnlyASingleChartFile) {
    const std::string chart = dir.Write("Sales.KVR", "00003300|00009412|20001 1");
    const std::string text = dir.Write("notes.txt", "00003300|00009412|20001 1");
    // Each case lists the dropped files and whether the chart should be opened.
    struct Case {
        std::vector<std::string> files;
        bool opens;
    };
    // Only one file ending in .kvr (any letter case) opens. A .txt file with chart content, two
    // files, none, a name with .txt after .kvr, and a path named "kvr" are all refused.
    const std::vector<Case> cases = {
        {{chart}, true},   {{text}, false},          {{chart, chart}, false}, {{}, false},
        {{chart + ".txt"}, false}, {{dir.Path("kvr")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.empty() ? std::string("none") : c.files[0]);
        view.resets = 0;
        boxes.shown.clear();
        OpenDroppedFiles(shell, c.files);
        EXPECT_EQ(view.resets, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(doc->sFileName, chart);
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, kDropRefusedText);
            EXPECT_EQ(boxes.shown[0].caption, "KVRDesigner");
        }
    }
    // A dropped chart file that holds no chart is reported as Open reports it.
    const std::string garbage = dir.Write("junk.kvr", "shopping | list");
    boxes.shown.clear();
    // A dropped .kvr file that holds no chart gets the same "holds no chart" report as Open, and
    // the chart opened earlier stays.
    OpenDroppedFiles(shell, {garbage});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("holds no chart"), std::string::npos);
    EXPECT_EQ(doc->sFileName, chart);
}

TEST(ChartPicture, BottomRowFirstPaddedRowsTransparencyOnWhite) {
    // 3 x 2: the top row red, green, half-transparent blue; the bottom row black, white,
    // fully transparent.
    const uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0xFF000000, 0xFFFFFFFF, 0x00123456};
    // The packed DIB is a 40-byte header followed by 24-bit rows, bottom row first, each padded to
    // a multiple of 4 bytes.
    const std::vector<uint8_t> dib = PackedDib(3, 2, pixels);
    auto u32 = [&dib](std::size_t at) {
        return static_cast<uint32_t>(dib[at] | dib[at + 1] << 8 | dib[at + 2] << 16 | dib[at + 3] << 24);
    };
    // 3 pixels of 3 bytes give 9 bytes a row, padded to 12; two rows and the header make 64.
    ASSERT_EQ(dib.size(), 40u + 2 * 12u);  // 9 bytes a row, padded to 12
    // Header fields: header size 40, width 3, height 2 (positive: bottom row first), 1 plane, 24
    // bits, compression 0, image size 24.
    EXPECT_EQ(u32(0), 40u);
    EXPECT_EQ(u32(4), 3u);
    EXPECT_EQ(u32(8), 2u);
    EXPECT_EQ(dib[12] | dib[13] << 8, 1);
    EXPECT_EQ(dib[14] | dib[15] << 8, 24);
    EXPECT_EQ(u32(16), 0u);
    EXPECT_EQ(u32(20), 24u);
    const std::vector<uint8_t> bottom(dib.begin() + 40, dib.begin() + 52);
    const std::vector<uint8_t> top(dib.begin() + 52, dib.end());
    // Bytes are in blue, green, red order; the fully transparent pixel comes out as white,
    // followed by 3 padding bytes.
    EXPECT_EQ(bottom, (std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
    // Blue at alpha 0x80 over white gives blue 255 and green and red 127 each.
    EXPECT_EQ(top, (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 255, 127, 127, 0, 0, 0}));

    // Zero or negative sizes, and a width of 40000, all give an empty result.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {-1, 3}, {40000, 1}})
        EXPECT_TRUE(PackedDib(w, h, pixels).empty()) << w << " x " << h;
}

TEST(ShellRules, ProgramFolderAndCommandLine) {
    // The folder is the module path up to its last backslash, with no trailing backslash
    // ("C:\x.exe" gives "C:"); a bare file name falls back to the current folder.
    EXPECT_EQ(AppPathFromModule("C:\\Program Files\\KVR\\KVRDesigner.exe", "D:\\work"), "C:\\Program Files\\KVR");
    EXPECT_EQ(AppPathFromModule("KVRDesigner.exe", "D:\\work"), "D:\\work");
    EXPECT_EQ(AppPathFromModule("C:\\x.exe", "D:\\"), "C:");

    // Surrounding spaces are trimmed, quotes are removed, spaces inside the name are kept, and an
    // unclosed opening quote is simply dropped.
    const std::pair<const char*, const char*> args[] = {
        {"", ""},
        {"   ", ""},
        {"C:\\a.kvr", "C:\\a.kvr"},
        {"  C:\\My Charts\\a b.kvr  ", "C:\\My Charts\\a b.kvr"},
        {"\"C:\\My Charts\\a b.kvr\"", "C:\\My Charts\\a b.kvr"},
        {" \"C:\\unclosed.kvr", "C:\\unclosed.kvr"},
    };
    for (const auto& [text, file] : args) EXPECT_EQ(CommandLineFile(text), file) << text;
}

TEST(ShellRules, SizesPositionsAndNames) {
    ShellState state;
    // With no stored size the window starts at 678 x 432; a stored size replaces it.
    EXPECT_EQ(InitialWindowSize(state).width, 678);
    EXPECT_EQ(InitialWindowSize(state).height, 432);
    state.nStoredWidth = 700;
    state.nStoredHeight = 500;
    EXPECT_EQ(InitialWindowSize(state).width, 700);
    EXPECT_EQ(InitialWindowSize(state).height, 500);

    EXPECT_EQ(HelpFilePath("C:\\KVR"), "C:\\KVR\\kelvra.chm");
    // A 95-character folder plus "\kelvra.chm" would give 106 characters, but the path comes back
    // as 99 long.
    EXPECT_EQ(HelpFilePath(std::string(95, 'p')).size(), 99u);

    // The dialog sits at (width - 100) / 2, so 300 gives 100; at 100 and below the result is 0.
    EXPECT_EQ(DataStringDialogX(300), 100);
    EXPECT_EQ(DataStringDialogX(100), 0);  // 100 - 20 >= 80: still (100 - 100) / 2
    EXPECT_EQ(DataStringDialogX(99), 0);
    // Centred as (height - 270) / 2: 400 gives 65, and 270 or less gives 0.
    EXPECT_EQ(SourceDialogY(400), 65);
    EXPECT_EQ(SourceDialogY(270), 0);
    EXPECT_EQ(SourceDialogY(269), 0);

    // The bitmap name is the chart path without ".kvr"; an untitled chart or a bare ".kvr"
    // proposes nothing.
    EXPECT_EQ(BitmapProposedName("C:\\charts\\sales.kvr"), "C:\\charts\\sales");
    EXPECT_EQ(BitmapProposedName("untitled"), "");
    EXPECT_EQ(BitmapProposedName(".kvr"), "");

    EXPECT_EQ(ProgramVersionLine(), "KVRDesigner (Version 4.12)");
    EXPECT_EQ(LibraryVersionLine(1), "Kelvra.dll (Version 1.00)");
}

TEST(ShellRules, RegionTabsOpenOnlyForRegionsInUse) {
    auto doc = NewChart();
    // A new chart's regions 0 and 1 may open; region 3 opens only once its nUsed is set, and
    // region 6 stays closed.
    EXPECT_TRUE(RegionTabMayOpen(*doc, 0));
    EXPECT_TRUE(RegionTabMayOpen(*doc, 1));
    EXPECT_FALSE(RegionTabMayOpen(*doc, 3));
    doc->Region(3).nUsed = 1;
    EXPECT_TRUE(RegionTabMayOpen(*doc, 3));
    EXPECT_FALSE(RegionTabMayOpen(*doc, 6));
}

TEST(ShellRules, PageScrolling) {
    // Content smaller than the page gives 0; otherwise 400 gives 250 and 1000 gives 850.
    EXPECT_EQ(PageScrollMax(400, 300), 0);
    EXPECT_EQ(PageScrollMax(400, 400), 250);
    EXPECT_EQ(PageScrollMax(400, 1000), 850);

    struct Case {
        ScrollRequest request;
        int position, thumb, expected;
    };
    // Here a line step is 10 and a page step 249; positions stay between 1 and 601 (850 - 250 +
    // 1), e.g. LineDown from 595 stops at 601. ThumbTrack takes the thumb value, and Other keeps
    // the position.
    const int max = 850;  // last position max - page + 1 = 601
    const Case cases[] = {
        {ScrollRequest::LineDown, 0, 0, 10},     {ScrollRequest::LineDown, 595, 0, 601},
        {ScrollRequest::LineUp, 5, 0, 1},        {ScrollRequest::LineUp, 100, 0, 90},
        {ScrollRequest::PageDown, 0, 0, 249},    {ScrollRequest::PageDown, 400, 0, 601},
        {ScrollRequest::PageUp, 300, 0, 51},     {ScrollRequest::PageUp, 100, 0, 1},
        {ScrollRequest::ThumbTrack, 3, 222, 222}, {ScrollRequest::Other, 77, 5, 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPageScroll(c.request, c.position, max, c.thumb), c.expected)
            << static_cast<int>(c.request) << " from " << c.position;
    // A page whose content fits (a non-grid region's) has the range 0: its scroll bar's
    // down arrow leaves the content at the top.
    const Case fitting[] = {
        {ScrollRequest::LineDown, 0, 0, 0},
        {ScrollRequest::PageDown, 0, 0, 0},
        {ScrollRequest::LineDown, 1, 0, 0},
    };
    // With a range of 0 every request returns 0, whatever the current position.
    for (const Case& c : fitting)
        EXPECT_EQ(NextPageScroll(c.request, c.position, 0, c.thumb), c.expected)
            << static_cast<int>(c.request) << " from " << c.position << " in a page that fits";
}

TEST(ShellCommands, TablesOfTheMainWindow) {
    EXPECT_EQ(ToolTipText(kCmdSave), " Save current chart as *.kvr file");
    EXPECT_EQ(ToolTipText(kCmdGetDataString), " Paste data string into clipboard ");
    EXPECT_EQ(ToolTipText(kCmdAbout), "");
    // Exactly the commands that have a tool button have a tooltip.
    for (const CommandRow& row : kCommands)
        EXPECT_EQ(row.toolButtonId != 0, !ToolTipText(row.command).empty()) << row.command;
    // The bitmap dialog proposes the chart path without its extension and defaults to png.
    const FileDialogSetup bitmap = SaveBitmapDialogSpec("C:\\charts\\sales.kvr");
    EXPECT_EQ(bitmap.title, "Save chart as bitmap");
    EXPECT_EQ(bitmap.initialName, "C:\\charts\\sales");
    EXPECT_EQ(bitmap.defaultExtension, "png");
    EXPECT_EQ(bitmap.filters[0].first, "Graphic Files (*.jpg*.png)");
    EXPECT_EQ(bitmap.filters[0].second, "*.png;*.jpg;*.jpeg;");
    // Every format the library writes on Windows (EMF+ aside), each on a line of its own.
    std::string patterns;
    for (const auto& [name, pattern] : bitmap.filters) patterns += pattern + "|";
    // The first filter combines the picture formats; each format then has a line of its own,
    // ending with all files.
    EXPECT_EQ(patterns, "*.png;*.jpg;*.jpeg;|*.png|*.jpg;*.jpeg|*.bmp|*.gif|*.emf|*.svg|*.*|");
}

namespace {

// Starts from all-zero fields, so each test sets only what it checks and every other section stays
// out of the text.
tKVR_INFO EmptyInfo() {
    tKVR_INFO info;
    std::memset(&info, 0, sizeof info);
    return info;
}

}  // namespace

TEST(PointerInfo, OutsideEveryRegionOnlyTheMouse) {
    tKVR_INFO info = EmptyInfo();
    info.nXPos = 12;
    info.nYPos = -3;
    // With region index 0 only the mouse part appears; a non-negative number gets a leading space
    // where a negative one has its minus sign.
    EXPECT_EQ(PointerInfoText(info),
              "Info about the mousepointer:\r\n"
              "------------------------------\r\n"
              "X position: \t 12\r\n"
              "Y position: \t-3");
    EXPECT_STREQ(kPointerInfoCaption, "KVDesigner");
}

TEST(PointerInfo, CustomObjectInARegion) {
    tKVR_INFO info = EmptyInfo();
    info.nRegionIndex = 2;
    info.nRLeft = 10, info.nRTop = 20, info.nRRight = 300, info.nRBottom = 200;
    info.nDataIndex = -3;
    info.nChartType = 2;
    info.nSLeft = 40, info.nSTop = 50, info.nSRight = 60, info.nSBottom = 70;
    // A negative data index inside a region brings a CustomObject section showing its magnitude
    // (3), and chart type 2 prints as Box.
    EXPECT_EQ(PointerInfoText(info),
              "Info about the mousepointer:\r\n"
              "------------------------------\r\n"
              "X position: \t 0\r\n"
              "Y position: \t 0\r\n"
              "\r\n"
              "Info about the region:\r\n"
              "------------------------------\r\n"
              "Regionindex:\t 2\r\n"
              "Left position:\t 10\r\n"
              "Top position:\t 20\r\n"
              "Right position:\t 300\r\n"
              "Bottom position:\t 200\r\n"
              "\r\n"
              "Info about the CustomObject:\r\n"
              "------------------------------\r\n"
              "Index:\t\t 3\r\n"
              "Type:\t\tBox\r\n"
              "Left position:\t 40\r\n"
              "Top position:\t 50\r\n"
              "Right position:\t 60\r\n"
              "Bottom position:\t 70");
}

TEST(PointerInfo, BarInAGridWithOneDataAxis) {
    tKVR_INFO info = EmptyInfo();
    info.nRegionIndex = 1;
    info.nSeriesIndex = 2;
    info.nDataIndex = 4;
    info.nChartType = 3;
    info.nGLeft = 50, info.nGTop = 10, info.nGRight = 400, info.nGBottom = 300;
    info.nGCol = 4, info.nGRow = 1;
    info.nData1 = 12.5;
    info.nData2 = 33.333;
    info.nVirtData1 = 11.256;
    const std::string text = PointerInfoText(info);
    EXPECT_NE(text.find("Info about the grid:\r\n------------------------------\r\nLeft position:\t 50\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Column:\t\t 4\r\nRow:\t\t 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Seriesindex:\t 2\r\nDataindex:\t 4\r\n"), std::string::npos);
    // The absolute value keeps 12.5 as it is, while the percent value is rounded to two places
    // (33.333 gives 33.33).
    EXPECT_NE(text.find("Absolut data value:\t 12.5\r\nPercent data value:\t 33.33\r\n"), std::string::npos);
    const std::string tail =
        "Data value, which is correspondent\r\n"
        "to this X/Y location:\r\n"
        "------------------------------\r\n"
        "Data value of the 1. data-axis:\t11.26";
    ASSERT_GE(text.size(), tail.size());
    // The text ends after the first data axis line (11.256 shown as 11.26) because the second axis
    // value is 0.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);  // no second data axis line for 0

    info.nVirtData2 = -2;
    // A non-zero second value adds its line, with two decimals even for a whole number.
    EXPECT_NE(PointerInfoText(info).find("\r\nData value of the 2. data-axis:\t-2.00"), std::string::npos);
}

TEST(PointerInfo, HighLowAndXYSeries) {
    tKVR_INFO info = EmptyInfo();
    info.nSeriesIndex = 1;
    info.nDataIndex = 2;
    info.nChartType = 41;
    info.nSTop2 = 7, info.nSBottom2 = 9;
    info.nData1 = 1, info.nData2 = 2, info.nData3 = 0.5, info.nData4 = -1.5;
    std::string text = PointerInfoText(info);
    // For chart type 41 the open and close points come from nSTop2 and nSBottom2.
    EXPECT_NE(text.find("Y-pos. Open point:\t 7\r\nY-pos. Close point:\t 9\r\n"), std::string::npos);
    // Fractions lose their leading zero: 0.5 prints as ".5".
    EXPECT_NE(text.find("Open data:\t 1\r\nHigh data:\t 2\r\nLow data:\t .5\r\nClose data:\t-1.5"),
              std::string::npos);

    info = EmptyInfo();
    info.nChartType = 70;
    info.nGLeft = 1, info.nGRight = 2, info.nGCol = 3, info.nGRow = 0;
    info.nVirtData1 = 1, info.nVirtData2 = 2, info.nVirtData3 = 3, info.nVirtData4 = 0;
    text = PointerInfoText(info);
    EXPECT_NE(text.find("Sector-index of 1. axes pair:\t 3\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Sector-index of 2."), std::string::npos);
    EXPECT_NE(text.find("Y-data value of 1. axes pair: \t2.00"), std::string::npos);
    // For type 70 the second axes pair is printed only when both of its values are non-zero; here
    // the fourth is 0.
    EXPECT_EQ(text.find("2. axes pair: \t"), std::string::npos);  // needs both values of the second pair
}

TEST(SourceDialog, FirstUseDefaultsAndStoredChoices) {
    // With nothing stored the choice is PowerBASIC 7 or 8, a complete program, DLL style 1 and
    // ActiveX style 2.
    SourceChoices c = InitialSourceChoices(SourceOptions{});
    EXPECT_EQ(kDevSystems[static_cast<std::size_t>(c.systemIndex)].listText, "PowerBASIC 7 or 8");
    EXPECT_TRUE(c.complete);
    EXPECT_EQ(c.dllStyle, 1);
    EXPECT_EQ(c.axStyle, 2);
    const SourceEnabling e = SourceEnablingFor(1);
    EXPECT_TRUE(e.dllGroup && e.completeOption && e.dllExtended);
    EXPECT_FALSE(e.axGroup);

    SourceOptions stored;
    stored.DevSystem = 5;
    stored.Layout = 1;
    stored.PBStyle = 3;
    stored.VBStyle = 1;
    // DevSystem is looked up by code, not by list position; Layout 1 means not complete; PBStyle
    // and VBStyle become the DLL and ActiveX styles.
    c = InitialSourceChoices(stored);
    EXPECT_EQ(kDevSystems[static_cast<std::size_t>(c.systemIndex)].code, 5);
    EXPECT_FALSE(c.complete);
    EXPECT_EQ(c.dllStyle, 3);
    EXPECT_EQ(c.axStyle, 1);

    // A code with no system falls back to the system with code 1.
    stored.DevSystem = 2;  // no such system
    EXPECT_EQ(kDevSystems[static_cast<std::size_t>(InitialSourceChoices(stored).systemIndex)].code, 1);
}

TEST(SourceDialog, EnablingRulesKeepCheckMarks) {
    SourceChoices c = InitialSourceChoices(SourceOptions{});
    c.axStyle = 3;
    // Choosing a system changes only what is enabled: the ActiveX style 3 stays checked even where
    // its data-string option is disabled, and it is still written out.
    SelectDevSystem(c, 0);  // ASP
    SourceEnabling e = SourceEnablingFor(8);
    EXPECT_TRUE(e.axGroup);
    EXPECT_FALSE(e.dllGroup);
    EXPECT_FALSE(e.axDataString);
    EXPECT_EQ(c.axStyle, 3);  // stays checked and counts
    EXPECT_EQ(OptionsFromChoices(c, {}).VBStyle, 3);

    c.dllStyle = 1;
    // For VB .NET with the DLL the complete-program option is disabled and unchecked, so the
    // options come back with Layout 1, while DLL style 1 stays.
    SelectDevSystem(c, 5);  // VB .NET using the DLL
    e = SourceEnablingFor(9);
    EXPECT_TRUE(e.dllGroup);
    EXPECT_FALSE(e.completeOption);
    EXPECT_FALSE(e.dllExtended);
    EXPECT_FALSE(c.complete);
    EXPECT_EQ(c.dllStyle, 1);
    const SourceOptions o = OptionsFromChoices(c, {});
    EXPECT_EQ(o.DevSystem, 9);
    EXPECT_EQ(o.Layout, 1);
    EXPECT_EQ(o.PBStyle, 1);

    EXPECT_TRUE(SourceEnablingFor(6).axDataString);
    EXPECT_TRUE(SourceEnablingFor(7).completeOption);
}

TEST(SourceDialog, OkRunsTheChosenGenerator) {
    FakeMessageBoxes boxes;
    ScopedMessages useBoxes(boxes);
    FakeClipboard clip;
    ScopedClipboard useClip(clip);
    auto doc = NewChart();
    SourceContext ctx;
    ctx.sAppPath = "C:\\KVR";

    SourceOptions o;
    o.DevSystem = 1;
    o.Layout = 0;
    o.PBStyle = 2;
    // PBStyle 2 with Layout 0 becomes GenerateDllSource style 1 with the complete flag set, for
    // system code 1, and the text goes to the clipboard.
    EXPECT_EQ(RunSourceGenerator(*doc, o, ctx), 0);
    EXPECT_EQ(clip.text, GenerateDllSource(*doc, 1, 1, 1, ctx));
    EXPECT_NE(clip.text.find("kelvra.inc"), std::string::npos);  // the complete program
    EXPECT_EQ(boxes.shown.back().text, "Source was succesfully copied to clipboard!");

    o.Layout = 1;
    o.DevSystem = 7;
    o.PBStyle = 3;
    EXPECT_EQ(RunSourceGenerator(*doc, o, ctx), 0);
    // Layout 1 turns the complete flag off, and PBStyle 3 becomes style 2.
    EXPECT_EQ(clip.text, GenerateDllSource(*doc, 2, 0, 7, ctx));

    o.DevSystem = 4;
    o.VBStyle = 1;
    EXPECT_EQ(RunSourceGenerator(*doc, o, ctx), 0);
    // System code 4 uses the ActiveX generator, and VBStyle is passed on unchanged.
    EXPECT_EQ(clip.text, GenerateActiveXSource(*doc, 1, 4, ctx));
    EXPECT_FALSE(clip.text.empty());
}
