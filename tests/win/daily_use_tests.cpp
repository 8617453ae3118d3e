// The designer day to day, from outside with real keyboard and mouse input: what is typed
// in a field and not yet left reaches the file, the clipboard, the picture and the save
// question; charts larger than the window scroll; every dialog stays on the screen; the
// preview names a missing data file; numbers pasted from a spreadsheet go into the grids.
//
//   daily_use_tests DESIGNER.exe KVR.exe
// With KVR_SHOTS naming a folder, screenshots of the states land there.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "chart_document.h"
#include "commands.h"
#include "control_ids.h"
#include "control_page.h"
#include "data_block.h"
#include "datastring.h"
#include "designer_driver.h"
#include "hand_driver.h"
#include "object_editor.h"
#include "object_editor_driver.h"
#include "region_page.h"
#include "series_dialog.h"

using namespace kvrtest;
namespace cids = kvr::control_ids;
namespace rids = kvr::region_ids;
namespace sids = kvr::series_ids;
using kvr::data_ids::kFirstBlock;
using kvr::data_ids::kSecondBlock;

namespace {

std::string g_designerPath;
std::string g_kvrPath;

constexpr int kPreviewMessageId = 5102;

// ---- charts -----------------------------------------------------------------------------

std::unique_ptr<kvr::ChartDocument> ReadChart(const std::string& text) {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*doc);
    kvr::ReadDataStringText(*doc, text);
    return doc;
}

std::string ExampleChart(const std::string& name) {
    std::string text;
    HANDLE f = CreateFileA((ToWindowsPath(KVR_EXAMPLES_DIR) + "\\" + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return {};
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) text.append(buf, got);
    CloseHandle(f);
    return text;
}

// The regions example (bars and a line, a pie, XY) with its XY series typed in by hand,
// `width` x `height`, series 2 of region 1 reading `dataFile` when one is given.
std::string TestChart(int width = 600, int height = 450, const std::string& dataFile = "") {
    auto doc = ReadChart(ExampleChart("regions.kvr"));
    doc->control.nWidth = width;
    doc->control.nHeight = height;
    kvr::SeriesRecord& xy = doc->Region(3).Series(1);
    xy.nDataSource = xy.nDataSource2 = kvr::kSourceManual;
    xy.nDataCount = xy.nDataCount2 = 3;
    xy.sValues.Set("1*2*3");
    xy.sValues2.Set("3*1*2");
    if (!dataFile.empty()) {
        kvr::SeriesRecord& line = doc->Region(1).Series(2);
        line.nDataSource = kvr::kSourceFile;
        line.sDataFile.Set(dataFile);
        line.sDataLines.Set("2,5");
        line.sDataFields.Set("2");
        line.sDataSeparator.Set(",");
        line.sValues.Set("");
    }
    return kvr::WriteDataString(*doc, "");
}

// ---- what the screen shows ------------------------------------------------------------

RECT WorkArea() {
    RECT r{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

::testing::AssertionResult InsideWorkArea(HWND w, const std::string& what) {
    RECT r{}, work = WorkArea();
    GetWindowRect(w, &r);
    if (r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at " << r.left << "," << r.top << "-" << r.right << ","
                                         << r.bottom << " outside the work area " << work.left << "," << work.top
                                         << "-" << work.right << "," << work.bottom;
}

RECT ClientOnScreen(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A 24-bit BMP file: its size and pixel rows, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rows;
    int Stride() const { return (width * 3 + 3) & ~3; }
};

Picture ReadBmp(const std::string& bytes) {
    Picture p;
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return p;
    uint32_t offset = 0;
    int32_t w = 0, h = 0;
    uint16_t bits = 0;
    std::memcpy(&offset, bytes.data() + 10, 4);
    std::memcpy(&w, bytes.data() + 18, 4);
    std::memcpy(&h, bytes.data() + 22, 4);
    std::memcpy(&bits, bytes.data() + 28, 2);
    if (bits != 24 || w <= 0 || h == 0) return p;
    p.width = w;
    p.height = h < 0 ? -h : h;
    const std::size_t stride = static_cast<std::size_t>(p.Stride());
    if (bytes.size() < offset + stride * static_cast<std::size_t>(p.height)) return Picture{};
    p.rows.resize(stride * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const int from = h < 0 ? y : p.height - 1 - y;
        std::memcpy(p.rows.data() + stride * static_cast<std::size_t>(y),
                    bytes.data() + offset + stride * static_cast<std::size_t>(from), stride);
    }
    return p;
}

uint32_t PngWidth(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return 0;
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    return static_cast<uint32_t>(b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]);
}

// What `kvr` does with these arguments; its exit code.
int RunKvr(const std::string& args) {
    std::string line = "\"" + g_kvrPath + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(g_kvrPath.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &si, &pi))
        return -1;
    WaitForSingleObject(pi.hProcess, 60000);
    DWORD code = 99;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return static_cast<int>(code);
}

// The spreadsheet's copy of twelve months: a header row, the month names, two columns of
// numbers, tab separated with CR LF.
std::string SpreadsheetBlock(const std::string& decimal) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string text = "Month\tSales\tCosts\r\n";
    for (int m = 0; m < 12; ++m)
        text += std::string(months[m]) + "\t" + std::to_string(10 + m) + decimal + "5\t" + std::to_string(100 + m) + "\r\n";
    return text;
}

std::string ExpectedSales() {
    std::string values;
    for (int m = 0; m < 12; ++m) values += (m ? "*" : "") + std::to_string(10 + m) + ".5";
    return values;
}

// ---- the fixture ------------------------------------------------------------------------

class DailyUse : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Designer> d;
    HWND main = nullptr;

    void SetUp() override {
        ASSERT_FALSE(g_designerPath.empty() || g_kvrPath.empty()) << "usage: daily_use_tests DESIGNER.exe KVR.exe";
        DeleteSettings();
    }
    void TearDown() override {
        if (d) d->Close();
        DeleteSettings();
    }
    void Start(const std::string& chart = "") {
        d = std::make_unique<Designer>(g_designerPath, chart.empty() ? "" : "\"" + chart + "\"");
        main = d->Main();
        ASSERT_NE(main, nullptr);
        d->ToFront();
    }
    HWND Control(int id) { return d->PageControl(1, id); }
    HWND Region(int id) { return d->PageControl(2, id); }
    std::unique_ptr<kvr::ChartDocument> Saved(const std::string& name) { return ReadChart(folder.Read(name)); }
    // Clicked into the field, its text replaced by what is typed; the field is not left.
    void TypeOver(HWND field, const std::string& text) {
        ClickOn(field);
        ASSERT_TRUE(HasFocus(field));
        PressKey(VK_END);
        PressKey(VK_HOME, true);
        TypeText(text);
    }
    void FocusTabs() { kvrtest::FocusTabs(main); }
};

// ---- typing before a command ------------------------------------------------------------

// What is typed into the caption of region 1 or into the chart's width and not yet left
// is in the file Ctrl+S writes, in the source Ctrl+G copies, in the picture Ctrl+B writes
// and in what the close box asks about; the field keeps the keyboard.
TEST_F(DailyUse, TypingThatIsNotLeftReachesSaveSourcePictureAndTheCloseQuestion) {
    struct Field {
        const char* name;
        int page, id;
        std::vector<std::string> typed;  // before Ctrl+S, Ctrl+G, Ctrl+B, the close box
        std::function<std::string(kvr::ChartDocument&)> read;
    };
    const Field fields[] = {
        {"caption", 2, rids::kCaptionText, {"Typed S", "Typed G", "Typed B", "Typed X"},
         [](kvr::ChartDocument& doc) { return doc.Region(1).caption.sText.Str(); }},
        {"width", 1, cids::kWidth, {"640", "650", "660", "670"},
         [](kvr::ChartDocument& doc) { return std::to_string(doc.control.nWidth); }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        const std::string chart = folder.Write("typed.kvr", TestChart());
        Start(chart);
        if (f.page == 2) EnterTab(main, 1);
        HWND field = d->PageControl(f.page, f.id);
        ASSERT_NE(field, nullptr);

        TypeOver(field, f.typed[0]);
        Ctrl('S');
        EXPECT_TRUE(WaitFor([&] { return f.read(*Saved("typed.kvr")) == f.typed[0]; })) << f.read(*Saved("typed.kvr"));
        EXPECT_TRUE(HasFocus(field));
        EXPECT_EQ(d->Caption(), kvr::MainWindowCaption(chart));
        Shot("typed-" + std::string(f.name) + "-saved");

        ClearClipboard();
        TypeOver(field, f.typed[1]);
        Ctrl('G');
        HWND source = d->WaitForDialog("Get source");
        ASSERT_NE(source, nullptr);
        ClickOn(GetDlgItem(source, kvr::kIdOk));
        EXPECT_EQ(AnswerWithEnter(*d, "KVR Designer"), "Source was succesfully copied to clipboard!");
        EXPECT_NE(ClipboardText().find(f.typed[1]), std::string::npos) << ClipboardText().substr(0, 2000);

        TypeOver(field, f.typed[2]);
        Ctrl('B');
        const std::string drawnName = std::string(f.name) + ".png";
        ASSERT_TRUE(TypeIntoFileDialog(*d, "Save chart as bitmap", folder.Path(drawnName)));
        ASSERT_TRUE(WaitFor([&] { return folder.Read(drawnName).size() > 100; }));
        // The picture is the chart with the typing, as `kvr` draws that chart.
        auto expected = Saved("typed.kvr");
        if (f.id == cids::kWidth) {
            expected->control.nWidth = std::atoi(f.typed[2].c_str());
        } else {
            expected->Region(1).caption.sText.Set(f.typed[2]);
        }
        folder.Write("expected.kvr", kvr::WriteDataString(*expected, ""));
        ASSERT_EQ(RunKvr("render \"" + folder.Path("expected.kvr") + "\" -o \"" + folder.Path("expected.png") + "\""), 0);
        EXPECT_TRUE(folder.Read(drawnName) == folder.Read("expected.png")) << "the picture is not the typed chart";
        if (f.id == cids::kWidth) {
            EXPECT_EQ(PngWidth(folder.Read(drawnName)), 660u);
        }

        TypeOver(field, f.typed[3]);
        PressChord(VK_MENU, VK_F4);  // the close box's key
        HWND question = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (question = d->SaveQuestion()) != nullptr; }));
        Shot("typed-" + std::string(f.name) + "-close-question");
        WaitFor([&] { return GetForegroundWindow() == question; }, std::chrono::seconds(5));
        PressKey(VK_RETURN);  // "Yes"
        ASSERT_TRUE(WaitFor([&] { return !d->Running(); }));
        EXPECT_EQ(f.read(*Saved("typed.kvr")), f.typed[3]);
        d.reset();
    }
}

// ---- the whole chart in view ------------------------------------------------------------

void WheelDown(POINT over, int notches) {
    MouseTo(over);
    for (int i = 0; i < notches; ++i) {
        INPUT in{};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_WHEEL;
        in.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
        SendInput(1, &in, sizeof in);
        Sleep(60);
    }
    Sleep(200);
}

TEST_F(DailyUse, AChartThatFitsIsWhollyShownALargerOneScrollsToItsCorner) {
    folder.Write("mid.kvr", TestChart(800, 560));
    folder.Write("big.kvr", TestChart(1600, 1200));
    Start();
    HWND area = GetDlgItem(main, kPreviewAreaId);
    ASSERT_NE(area, nullptr);

    Ctrl('O');
    ASSERT_TRUE(TypeIntoFileDialog(*d, "Load KVRDesigner files", folder.Path("mid.kvr")));
    ASSERT_TRUE(WaitFor([&] {
        RECT chart{};
        GetWindowRect(ChartControl(main), &chart);
        return chart.right - chart.left == 800 && Contains(ClientOnScreen(area), chart);
    })) << "the 800 x 560 chart is not wholly in view";
    EXPECT_TRUE(InsideWorkArea(main, "the main window"));
    Shot("whole-chart-800x560");

    Ctrl('O');
    ASSERT_TRUE(TypeIntoFileDialog(*d, "Load KVRDesigner files", folder.Path("big.kvr")));
    HWND chart = ChartControl(main);
    ASSERT_TRUE(WaitFor([&] {
        RECT r{};
        GetWindowRect(ChartControl(main), &r);
        return r.right - r.left == 1600;
    }));
    chart = ChartControl(main);
    const RECT work = WorkArea();
    RECT window{};
    EXPECT_TRUE(WaitFor([&] {
        GetWindowRect(main, &window);
        return window.right - window.left == work.right - work.left;
    })) << "the window grows to the work area's width, not " << window.right - window.left;
    EXPECT_TRUE(InsideWorkArea(main, "the grown main window"));
    // The area fills the grown window, with both scroll bars.
    EXPECT_TRUE(WaitFor([&] {
        const DWORD style = static_cast<DWORD>(GetWindowLongA(area, GWL_STYLE));
        RECT frame{};
        GetWindowRect(area, &frame);
        return (style & WS_HSCROLL) && (style & WS_VSCROLL) && frame.right == ClientOnScreen(main).right;
    })) << "no scroll bars";

    // The wheel over the preview scrolls it down to the chart's bottom, clicks into the
    // horizontal scroll bar right of its thumb to the right edge.
    const RECT view = ClientOnScreen(area);
    for (int round = 0; round < 20; ++round) {
        RECT r{};
        GetWindowRect(chart, &r);
        if (r.bottom <= view.bottom) break;
        WheelDown(POINT{(view.left + view.right) / 2, (view.top + view.bottom) / 2}, 3);
    }
    const POINT pageRight{view.right - GetSystemMetrics(SM_CXHSCROLL) - 3,
                          view.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2};
    for (int round = 0; round < 30; ++round) {
        RECT r{};
        GetWindowRect(chart, &r);
        if (r.right <= view.right) break;
        ClickAt(pageRight);
    }
    RECT shown{};
    GetWindowRect(chart, &shown);
    EXPECT_LE(shown.bottom, view.bottom);
    EXPECT_LE(shown.right, view.right);
    EXPECT_GE(shown.bottom, view.bottom - 10) << "scrolled beyond the chart";
    Sleep(500);
    Shot("whole-chart-1600x1200-corner");

    // What shows of the chart is its lower right part as `kvr` draws it.
    ASSERT_EQ(RunKvr("render \"" + folder.Path("big.kvr") + "\" -o \"" + folder.Path("big.bmp") + "\""), 0);
    const Picture drawn = ReadBmp(folder.Read("big.bmp"));
    ASSERT_EQ(drawn.width, 1600);
    ASSERT_EQ(drawn.height, 1200);
    RECT visible{};
    IntersectRect(&visible, &shown, &view);
    const std::vector<uint8_t> screen = ScreenPixels(visible);
    const int w = visible.right - visible.left, h = visible.bottom - visible.top;
    ASSERT_GT(w, 300);
    ASSERT_GT(h, 300);
    const int stride = (w * 3 + 3) & ~3;
    long long differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &screen[static_cast<std::size_t>(y * stride + x * 3)];
            const int cx = visible.left - shown.left + x, cy = visible.top - shown.top + y;
            const uint8_t* p = &drawn.rows[static_cast<std::size_t>(cy * drawn.Stride() + cx * 3)];
            if (std::abs(s[0] - p[0]) + std::abs(s[1] - p[1]) + std::abs(s[2] - p[2]) > 24) ++differing;
        }
    }
    EXPECT_LT(differing, static_cast<long long>(w) * h / 100) << differing << " of " << w * h << " pixels differ";

    // Made smaller by hand, the window stays so; the chart scrolls in what is left.
    SetWindowPos(main, nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(300);
    PressKey(VK_F5);  // a redraw does not undo the user's size
    Sleep(500);
    RECT small{};
    GetWindowRect(main, &small);
    EXPECT_EQ(small.right - small.left, 900);
    EXPECT_EQ(small.bottom - small.top, 600);
    EXPECT_TRUE(GetWindowLongA(area, GWL_STYLE) & WS_VSCROLL);
    Shot("whole-chart-shrunk");
}

// ---- dialogs on the screen --------------------------------------------------------------

// With the main window low on the screen, every dialog it opens lies inside the work
// area (this test also runs on a 1024 x 768 screen).
TEST_F(DailyUse, EveryDialogLiesInsideTheWorkArea) {
    const std::string chart = folder.Write("dialogs.kvr", TestChart());
    Start(chart);
    const RECT work = WorkArea();
    RECT r{};
    GetWindowRect(main, &r);
    // As low on the screen as it goes: the dialogs placed by it would hang below.
    SetWindowPos(main, nullptr, r.left, work.bottom - (r.bottom - r.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Sleep(300);
    d->ToFront();

    auto check = [&](HWND dialog, const std::string& what, const std::function<void()>& close) {
        ASSERT_NE(dialog, nullptr) << what;
        WaitFor([&] { return IsWindowVisible(dialog) != 0; }, std::chrono::seconds(5));
        EXPECT_TRUE(InsideWorkArea(dialog, what));
        Shot("dialog-" + what);
        close();
        d->WaitUntilGone(dialog);
        WaitFor([&] { return IsWindowEnabled(main) != 0; }, std::chrono::seconds(5));
        Sleep(200);
    };
    auto escape = [] { PressKey(VK_ESCAPE); };

    // The file dialogs and the small dialogs of the main window, while the chart is as
    // opened (New and Open would ask about it otherwise).
    FocusTabs();
    Ctrl('O');
    check(d->WaitForDialog("Load KVRDesigner files"), "open", escape);
    Ctrl('B');
    check(d->WaitForDialog("Save chart as bitmap"), "save-bitmap", escape);
    Ctrl('G');
    check(d->WaitForDialog("Get source"), "get-source", escape);
    FileMenuItem(kvr::kCmdGetDataString);
    check(d->WaitForDialog("Get data string"), "get-data-string", escape);
    PressChord(VK_MENU, 'H');
    PressKey('A');
    check(d->WaitForDialog("About"), "about", escape);
    Ctrl('A');
    check(d->WaitForDialog("Save KVRDesigner files as"), "save-as", escape);

    // The series dialogs of the three regions, the colour picker from one of them and
    // the data file dialog.
    const struct {
        int region, series;
        int32_t kind;
    } series[] = {{1, 1, kvr::kKindBar}, {1, 2, kvr::kKindLineArea}, {2, 1, kvr::kKindGridless}, {3, 1, kvr::kKindXY}};
    for (const auto& s : series) {
        EnterTab(main, s.region);
        HWND page = d->Page(2);
        ClickButton(page, GetDlgItem(page, rids::SeriesEdit(s.series)));
        HWND dialog = d->WaitForDialog(kvr::SeriesDialogTitle(*kvr::SeriesDialogKindOf(s.kind), s.series));
        if (!dialog) Shot("failed-series-dialog");
        ASSERT_NE(dialog, nullptr) << "no series dialog for region " << s.region << " series " << s.series;
        const std::string what = "series-" + std::to_string(s.region) + "-" + std::to_string(s.series);
        if (s.region == 1 && s.series == 1) {
            ClickOn(GetDlgItem(dialog, sids::kColorButton));
            HWND picker = d->WaitForDialog("Colorpicker");
            check(picker, "picker-in-series-dialog", escape);
            Tick(GetDlgItem(dialog, kFirstBlock.file));
            ClickOn(GetDlgItem(dialog, kFirstBlock.browse));
            check(d->WaitForDialog("Open Data File"), "open-data-file", escape);
            Tick(GetDlgItem(dialog, kFirstBlock.manual));
        }
        check(dialog, what, [&] { ClickOn(GetDlgItem(dialog, sids::kClose)); });
    }

    // The colour picker from a page, the object editors of the tallest kinds.
    EnterTab(main, 0);
    HWND control = d->Page(1);
    ClickButton(control, GetDlgItem(control, cids::kBackColorButton));
    check(d->WaitForDialog("Colorpicker"), "picker-on-page", escape);
    for (const int type : {kvr::kObjectText, kvr::kObjectLine}) {
        HWND editor = OpenObjectEditor(*d, 1, type);
        check(editor, "object-editor-" + std::to_string(type),
              [&] { ClickOn(GetDlgItem(editor, kvr::object_ids::kClose)); });
    }

}

// ---- what the preview leaves out --------------------------------------------------------

TEST_F(DailyUse, AMissingDataFileIsNamedUnderThePreviewUntilItIsBack) {
    const std::string data = folder.Path("sales.csv");
    const std::string chart = folder.Write("missing.kvr", TestChart(600, 450, data));
    Start(chart);
    HWND line = GetDlgItem(main, kPreviewMessageId);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(line) != 0; })) << "no message under the preview";
    EXPECT_EQ(WindowText(line), "Region 1, series 2: data file " + data + ": a file could not be read or written");
    RECT lineRect{}, chartRect{};
    GetWindowRect(line, &lineRect);
    GetWindowRect(ChartControl(main), &chartRect);
    EXPECT_GE(lineRect.top, chartRect.bottom) << "the line is under the preview";
    Shot("missing-data-file");

    folder.Write("sales.csv", "Quarter,Sales\r\nQ1,5\r\nQ2,7\r\nQ3,6\r\nQ4,9\r\n");
    FocusTabs();
    PressKey(VK_F5);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(line); })) << WindowText(line);
    Shot("missing-data-file-back");

    // A picture the library cannot write says why.
    Ctrl('B');
    const std::string odd = folder.Path("chart.xyz");
    ASSERT_TRUE(TypeIntoFileDialog(*d, "Save chart as bitmap", odd));
    EXPECT_EQ(AnswerWithEnter(*d, "KVRDesigner"), "Error while writing " + odd +
                                                      ": unknown file type or unreadable file content. The chart "
                                                      "picture was not saved.");
}

// ---- numbers from a spreadsheet ---------------------------------------------------------

class Pasting : public DailyUse {
protected:
    // The series dialog of a slot of a region, by its "Edit series" button.
    HWND OpenSeries(int region, int series, const std::string& title) {
        EnterTab(main, region);
        HWND page = d->Page(2);
        ClickButton(page, GetDlgItem(page, rids::SeriesEdit(series)));
        HWND dialog = d->WaitForDialog(title);
        if (dialog) WaitFor([&] { return GetForegroundWindow() == dialog; }, std::chrono::seconds(5));
        return dialog;
    }
    // Ctrl+V in the first cell of a grid; the note it shows, answered with Enter.
    std::string PasteInto(HWND grid) {
        HWND first = GetDlgItem(grid, kvr::GridCellId(1));
        ClickAt(OnScreen(first, 4, 4));
        EXPECT_TRUE(HasFocus(first));
        Ctrl('V');
        return AnswerWithEnter(*d, "KVRDesigner");
    }
    static int Count(HWND dialog, int id) { return std::atoi(TextOf(GetDlgItem(dialog, id)).c_str()); }
    static int Cells(HWND grid) {
        int n = 0;
        while (GetDlgItem(grid, kvr::GridCellId(n + 1))) ++n;
        return n;
    }

    // A bar series takes the first column of numbers; Ctrl+Z in the grid, and after the
    // dialog the Edit menu's undo, take the paste back.
    void PasteIntoABarSeries(const std::string& decimal, const std::string& shot) {
        const std::string chart = folder.Write("paste.kvr", TestChart());
        const std::string before = Saved("paste.kvr")->Region(1).Series(1).sValues.Value();
        Start(chart);
        PutClipboardText(SpreadsheetBlock(decimal));
        HWND dialog = OpenSeries(1, 1, "Add Bar series (# 1)");
        ASSERT_NE(dialog, nullptr);
        HWND grid = GetDlgItem(dialog, kFirstBlock.grid);
        const int oldCount = Count(dialog, kFirstBlock.count);
        EXPECT_EQ(PasteInto(grid),
                  "12 rows pasted. Skipped the header row and the text column. Left out the last column.");
        EXPECT_TRUE(WaitFor([&] { return Count(dialog, kFirstBlock.count) == 12 && Cells(grid) == 12; }));
        Shot(shot);

        // Ctrl+Z in the grid: the old values and count.
        Ctrl('Z');
        EXPECT_TRUE(WaitFor([&] { return Count(dialog, kFirstBlock.count) == oldCount && Cells(grid) == oldCount; }));
        // Again, kept this time; the file then holds the twelve values.
        PasteInto(grid);
        ASSERT_TRUE(CloseDialog(*d, dialog, sids::kClose));
        FocusTabs();
        Ctrl('S');
        EXPECT_TRUE(WaitFor([&] { return Saved("paste.kvr")->Region(1).Series(1).sValues.Value() == ExpectedSales(); }))
            << Saved("paste.kvr")->Region(1).Series(1).sValues.Value();
        // The dialog session was one step: Ctrl+Z brings the old values back.
        FocusTabs();
        Ctrl('Z');
        Ctrl('S');
        EXPECT_TRUE(WaitFor([&] { return Saved("paste.kvr")->Region(1).Series(1).sValues.Value() == before; }))
            << Saved("paste.kvr")->Region(1).Series(1).sValues.Value();
    }
};

TEST_F(Pasting, ASpreadsheetBlockGoesIntoABarSeriesAndIsTakenBack) { PasteIntoABarSeries(".", "paste-bar"); }

TEST_F(Pasting, XYSeriesTakeXAndYFromTwoColumns) {
    const std::string chart = folder.Write("paste.kvr", TestChart());
    Start(chart);
    PutClipboardText(SpreadsheetBlock("."));
    HWND dialog = OpenSeries(3, 1, "Add XY series (# 1)");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PasteInto(GetDlgItem(dialog, kFirstBlock.grid)), "12 rows pasted. Skipped the header row and the text column.");
    EXPECT_TRUE(WaitFor([&] { return Count(dialog, kFirstBlock.count) == 12 && Count(dialog, kSecondBlock.count) == 12; }));
    Shot("paste-xy");
    ASSERT_TRUE(CloseDialog(*d, dialog, sids::kClose));
    FocusTabs();
    Ctrl('S');
    std::string ys;
    for (int m = 0; m < 12; ++m) ys += (m ? "*" : "") + std::to_string(100 + m);
    EXPECT_TRUE(WaitFor([&] {
        auto saved = Saved("paste.kvr");
        return saved->Region(3).Series(1).sValues.Value() == ExpectedSales() &&
               saved->Region(3).Series(1).sValues2.Value() == ys;
    }));
}

// Run under a German locale (its own test): the decimal comma is read as such.
TEST_F(Pasting, GermanLocaleReadsTheDecimalComma) { PasteIntoABarSeries(",", "paste-bar-german"); }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 2) {
        g_designerPath = ToWindowsPath(argv[1]);
        g_kvrPath = ToWindowsPath(argv[2]);
    }
    return RUN_ALL_TESTS();
}
