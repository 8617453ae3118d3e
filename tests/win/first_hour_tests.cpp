// A new user's first hour with the designer, from outside and with real keyboard and mouse
// input only: a chart of three regions built from nothing (bars and a line on the second
// data axis, a donut from a CSV file, an XY region), a text and an arrow, saved, reopened
// from the recent files, copied as DataString and as source for every development system,
// saved as a bitmap and printed. What the designer wrote is compared with what the `kvr`
// tool makes of the saved file.
//
//   first_hour_tests DESIGNER.exe KVR.exe
// With KVR_SHOTS naming a folder, a screenshot of every step lands there.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "chart_document.h"
#include "commands.h"
#include "control_page.h"
#include "control_ids.h"
#include "data_block.h"
#include "datastring.h"
#include "dev_systems.h"
#include "designer_driver.h"
#include "hand_driver.h"
#include "object_editor.h"
#include "preview_builder.h"
#include "region_page.h"
#include "series_dialog.h"
#include "shell_state.h"

using namespace kvrtest;
namespace cids = kvr::control_ids;
namespace rids = kvr::region_ids;
namespace sids = kvr::series_ids;
namespace oids = kvr::object_ids;
using kvr::data_ids::kFirstBlock;
using kvr::data_ids::kSecondBlock;

namespace {

// Set by main from the first two arguments. SetUp fails with a usage message while either is
// empty.
std::string g_designerPath;
std::string g_kvrPath;

// Installed and made the default by InstallFilePrinter, so Enter in the print dialog prints to it.
constexpr char kPrinterName[] = "KVR Test Printer";

// Reads through wide WM_GETTEXT (at most 1023 characters) and converts to the ANSI code page, so
// file paths compare with the test's narrow strings. The narrow buffer is doubled to allow
// multibyte characters.
std::string TextOf(HWND w) {
    wchar_t wide[1024] = {};
    SendMessageW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(wide));
    char narrow[2048] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

// ---- the system around the designer ------------------------------------------------------

std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    // The sharing flags let the file be read while the designer or the spooler still has it open
    // for writing.
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    // "<missing>" marks a file that cannot be opened; callers poll on it until the file appears.
    if (f == INVALID_HANDLE_VALUE) return "<missing>";
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) bytes.append(buf, got);
    CloseHandle(f);
    return bytes;
}

// What `kvr` prints for these arguments (its standard output), and its exit code.
std::string RunKvr(const std::string& args, int* exitCode = nullptr) {
    // Inheritable handles, so the child can receive the pipe's write end as its standard output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    // The read end stays in this process only; a child holding it would keep the pipe alive.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    // The command line repeats the quoted program path as the first argument, ahead of args.
    std::string line = "\"" + g_kvrPath + "\" " + args;
    const BOOL started =
        CreateProcessA(g_kvrPath.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    // This process's copy of the write end must be closed. Otherwise ReadFile would never see the
    // pipe end when the child exits.
    CloseHandle(writeEnd);
    std::string out;
    if (started) {
        char buf[65536];
        DWORD got = 0;
        while (ReadFile(readEnd, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
        WaitForSingleObject(pi.hProcess, 60000);
        // 99 remains if the exit code cannot be fetched; -1 is reported when the process never
        // started.
        DWORD code = 99;
        GetExitCodeProcess(pi.hProcess, &code);
        if (exitCode) *exitCode = static_cast<int>(code);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    } else if (exitCode) {
        *exitCode = -1;
    }
    CloseHandle(readEnd);
    return out;
}

// A PostScript printer of this prefix whose port is a file: what the designer prints
// lands there. Wine's PostScript driver needs a printer description; a small one will do.
bool InstallFilePrinter(const std::string& outputFile) {
    char dir[MAX_PATH] = {};
    DWORD needed = 0;
    // The printer-driver folder of this system, where the printer description must lie.
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dir), sizeof dir, &needed)) return false;
    const std::string ppd = std::string(dir) + "\\kvrtest.ppd";
    // A minimal PostScript printer description: one A4 page size, colour, and a single font.
    const std::string description =
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KVRTEST.PPD\"\n*Manufacturer: \"KVR\"\n*Product: \"(KVR Test)\"\n"
        "*ModelName: \"KVR Test PostScript\"\n*ShortNickName: \"KVR Test PostScript\"\n"
        "*NickName: \"KVR Test PostScript\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
        "*ColorDevice: True\n*DefaultColorSpace: RGB\n*DefaultResolution: 300dpi\n"
        "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n"
        "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n*CloseUI: *PageSize\n"
        "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 18 577 824\"\n*DefaultPaperDimension: A4\n"
        "*PaperDimension A4/A4: \"595 842\"\n*DefaultFont: Courier\n"
        "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
    HANDLE f = CreateFileA(ppd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(f, description.data(), static_cast<DWORD>(description.size()), &written, nullptr);
    CloseHandle(f);

    DRIVER_INFO_3A driver{};
    // Level-3 driver information: the PostScript driver with the description written above as its
    // data file.
    driver.cVersion = 3;
    driver.pName = const_cast<char*>("KVR Test PostScript");
    driver.pDriverPath = const_cast<char*>("wineps.drv");
    driver.pDataFile = const_cast<char*>("kvrtest.ppd");
    driver.pConfigFile = const_cast<char*>("wineps.drv");
    if (!AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver))) return false;
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = const_cast<char*>(kPrinterName);
    // The port is the output file's path, so print jobs are written to that file.
    printer.pPortName = const_cast<char*>(outputFile.c_str());
    printer.pDriverName = driver.pName;
    printer.pPrintProcessor = const_cast<char*>("WinPrint");
    printer.pDatatype = const_cast<char*>("RAW");
    printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (added) ClosePrinter(added);
    // The result is whether the printer could be made the default; the print step relies on that
    // default.
    return SetDefaultPrinterA(kPrinterName) != 0;
}

// Where two long texts part: the line of each there, or "" when they are the same.
std::string Difference(const std::string& got, const std::string& wanted) {
    // Finds the first differing byte, then shows the line around it in each text. For example,
    // "a\nbX\n" against "a\nbY\n" differs at byte 3, and the lines shown are "bX" and "bY".
    if (got == wanted) return "";
    std::size_t at = 0;
    while (at < got.size() && at < wanted.size() && got[at] == wanted[at]) ++at;
    auto lineAround = [at](const std::string& text) {
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        // With no newline after the difference, find returns npos, and the cap of 200 characters
        // bounds the excerpt.
        return text.substr(from, std::min<std::size_t>(text.find('\n', at) - from, 200));
    };
    return "from byte " + std::to_string(at) + " of " + std::to_string(got.size()) + " / " +
           std::to_string(wanted.size()) + ":\n  designer: " + lineAround(got) + "\n  kvr:      " + lineAround(wanted);
}

struct BitmapSize {
    int32_t width = 0, height = 0;
};

// A BMP file starts with a 14-byte file header, then a BITMAPINFOHEADER. Width therefore lies at
// 14 + 4 = 18 and height at 22, so at least 26 bytes are needed. Zeros are returned for anything
// shorter or not starting with "BM".
BitmapSize SizeOfBmp(const std::string& bytes) {
    BitmapSize s;
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return s;
    std::memcpy(&s.width, bytes.data() + 18, 4);
    std::memcpy(&s.height, bytes.data() + 22, 4);
    // A negative height marks a top-down bitmap; only its size matters here.
    if (s.height < 0) s.height = -s.height;
    return s;
}

// A program's folder as a quoted command-line argument; the closing backslash doubled so
// that it does not escape the quote.
std::string QuotedFolder(const std::string& file) { return "\"" + file.substr(0, file.find_last_of('\\') + 1) + "\\\""; }

class FirstHour : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(g_designerPath.empty() || g_kvrPath.empty()) << "usage: first_hour_tests DESIGNER.exe KVR.exe";
        DeleteSettings();
        // Cleared so that the later clipboard checks see only what this run copied.
        ClearClipboard();
    }
    void TearDown() override { DeleteSettings(); }
    TempFolder files;
};

// Relies on Left, Top, Width and Height having consecutive IDs from kRegionLeft within region n's
// block, in the same order as values. Each field is scrolled into view because the page scrolls.
void PlaceRegion(HWND page, int n, int left, int top, int width, int height) {
    const int b = cids::RegionBase(n);
    const int values[] = {left, top, width, height};
    for (int k = 0; k < 4; ++k) {
        HWND field = GetDlgItem(page, b + cids::kRegionLeft + k);
        ScrollIntoView(page, field);
        Fill(field, std::to_string(values[k]));
    }
}

}  // namespace

TEST_F(FirstHour, BuildSaveReopenCopyExportAndPrintAChartFromNothing) {
    const std::string printed = files.Path("printed.ps");
    // The file printer is installed before the designer starts, so it is already the default when
    // the print dialog opens.
    ASSERT_TRUE(InstallFilePrinter(printed)) << "no printer for the test";
    const std::string csv = files.Write("shares.csv", "Region,Share\r\nNorth,35\r\nSouth,25\r\nEast,22\r\nWest,18\r\n");
    const std::string chart = files.Path("first.kvr");
    const std::string again = files.Path("again.kvr");
    const std::string bitmap = files.Path("chart.bmp");

    Designer d(g_designerPath);
    HWND main = d.Main();
    ASSERT_NE(main, nullptr) << "no main window";
    ASSERT_EQ(d.Caption(), "KVRDesigner  [untitled]");
    d.ToFront();
    HWND control = d.Page(1), region = d.Page(2);
    ASSERT_TRUE(control && region);
    Shot("01-start");

    // The chart's size and three regions: bars, a donut beside them, an XY region below.
    Fill(GetDlgItem(control, cids::kWidth), "800");
    ASSERT_TRUE(WaitFor([&] {
        RECT r{};
        GetWindowRect(ChartControl(main), &r);
        return r.right - r.left == 800;
    })) << "the chart did not take the typed width";
    Fill(GetDlgItem(control, cids::kHeight), "560");
    // Region 1 is made grid-based. Region 2 is only added and keeps its default chart type, which
    // the file check expects to be non-grid.
    ASSERT_TRUE(PickValue(GetDlgItem(control, cids::RegionBase(1) + cids::kRegionChartType), kvr::kAxisGridBased));
    PlaceRegion(control, 1, 5, 5, 480, 300);
    for (int n : {2, 3}) {
        HWND add = GetDlgItem(control, cids::RegionBase(n) + cids::kRegionAdd);
        ScrollIntoView(control, add);
        Tick(add);
        ASSERT_TRUE(WaitFor([&] { return Checked(add); })) << "region " << n << " not added";
    }
    ASSERT_TRUE(PickValue(GetDlgItem(control, cids::RegionBase(3) + cids::kRegionChartType), kvr::kAxisXY));
    PlaceRegion(control, 2, 490, 5, 305, 300);
    // Region 3 spans the width below the first two, from 310 to 555, inside the 560-pixel chart.
    PlaceRegion(control, 3, 5, 310, 790, 245);
    Shot("02-control-page");

    // Region 1: a caption, the second data axis, two bar series and a line on that axis.
    EnterTab(main, 1);
    Fill(GetDlgItem(region, rids::kCaptionText), "Quarterly sales");
    HWND second = GetDlgItem(region, rids::kData2On);
    ScrollIntoView(region, second);
    Tick(second);
    ASSERT_TRUE(WaitFor([&] { return Checked(second); }));
    const std::vector<std::vector<std::string>> bars = {{"10", "20", "30", "40"}, {"15", "25", "35", "45"}};
    for (int j : {1, 2}) {
        HWND dialog = AddSeries(d, region, j, kvr::kKindBar, "Add Bar series (# " + std::to_string(j) + ")");
        ASSERT_NE(dialog, nullptr) << "no dialog for bar series " << j;
        // bars is indexed from zero, while series numbers j start at 1.
        TypeValues(dialog, kFirstBlock, bars[static_cast<std::size_t>(j - 1)]);
        Shot("03-bar-series-" + std::to_string(j));
        ASSERT_TRUE(CloseDialog(d, dialog, sids::kClose));
    }
    HWND line = AddSeries(d, region, 3, kvr::kKindLineArea, "Add Line or Area series (# 3)");
    ASSERT_NE(line, nullptr) << "no dialog for the line series";
    TypeValues(line, kFirstBlock, {"100", "300", "200", "400"});
    // Puts the line series on the second data axis that was just switched on for the region.
    Tick(GetDlgItem(line, sids::kSecondAxis));
    ASSERT_TRUE(WaitFor([&] { return Checked(GetDlgItem(line, sids::kSecondAxis)); }));
    Shot("04-line-series");
    ASSERT_TRUE(CloseDialog(d, line, sids::kClose));
    Shot("05-region-1");

    // Region 2: a donut whose values come from a CSV file chosen in the file dialog.
    EnterTab(main, 2);
    Fill(GetDlgItem(region, rids::kCaptionText), "Share");
    HWND donut = AddSeries(d, region, 1, kvr::kKindGridless, "Add non-grid based series (# 1)");
    ASSERT_NE(donut, nullptr) << "no dialog for the donut";
    // Choosing the file source enables Browse. The test then waits until the field holds exactly
    // the chosen CSV path.
    Tick(GetDlgItem(donut, kFirstBlock.file));
    ClickOn(GetDlgItem(donut, kFirstBlock.browse));
    ASSERT_TRUE(TypeIntoFileDialog(d, "Open Data File", csv)) << "no data file dialog";
    ASSERT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(donut, kFirstBlock.fileName)) == csv; }))
        << TextOf(GetDlgItem(donut, kFirstBlock.fileName));
    // Field 2 of the CSV is the Share column.
    Fill(GetDlgItem(donut, kFirstBlock.fields), "2");
    ASSERT_TRUE(PickValue(GetDlgItem(donut, sids::kStyle), KVR_DONUT_FLAT));
    Shot("06-donut-series");
    ASSERT_TRUE(CloseDialog(d, donut, sids::kClose));

    // Region 3: two XY series with typed X and Y values.
    EnterTab(main, 3);
    Fill(GetDlgItem(region, rids::kCaptionText), "Trend");
    const std::vector<std::vector<std::string>> ys = {{"20", "70", "40"}, {"10", "30", "80"}};
    for (int j : {1, 2}) {
        HWND xy = AddSeries(d, region, j, kvr::kKindXY, "Add XY series (# " + std::to_string(j) + ")");
        ASSERT_NE(xy, nullptr) << "no dialog for XY series " << j;
        // Both XY series share the X values in the first block, each with its own Y values in the
        // second. The saved file holds them as sValues and sValues2.
        TypeValues(xy, kFirstBlock, {"10", "50", "90"});
        TypeValues(xy, kSecondBlock, ys[static_cast<std::size_t>(j - 1)]);
        Shot("07-xy-series-" + std::to_string(j));
        ASSERT_TRUE(CloseDialog(d, xy, sids::kClose));
    }

    // A text and a line with an arrow at its end, in the object editor.
    EnterTab(main, 0);
    // Picks the type in the slot's list and waits for that slot's Edit button to become enabled,
    // then clicks it and waits for the editor titled for the slot. Returns nullptr at whichever
    // step fails.
    auto openEditor = [&](int slot, int32_t type) -> HWND {
        HWND list = GetDlgItem(control, cids::ObjectTypeList(slot));
        ScrollIntoView(control, list);
        if (!PickValue(list, type)) return nullptr;
        HWND button = GetDlgItem(control, cids::ObjectEditButton(slot));
        if (!WaitFor([&] { return IsWindowEnabled(button) != 0; })) return nullptr;
        ClickButton(control, button);
        return d.WaitForDialog(kvr::ObjectEditorTitle(slot));
    };
    HWND text = openEditor(1, kvr::kObjectText);
    ASSERT_NE(text, nullptr) << "no editor for the text";
    ClickOn(GetDlgItem(text, oids::kText));
    TypeText("Best quarter");
    for (auto [id, value] : {std::pair{oids::kLeft, "300"}, {oids::kTop, "40"}, {oids::kWidth, "140"},
                             {oids::kHeight, "24"}})
        Fill(GetDlgItem(text, id), value);
    Shot("08-text-object");
    ASSERT_TRUE(CloseDialog(d, text, oids::kClose));
    HWND arrow = openEditor(2, kvr::kObjectLine);
    ASSERT_NE(arrow, nullptr) << "no editor for the line";
    // A line from (250, 60) to (370, 52), with a closed arrow at its end.
    FillGrid(GetDlgItem(arrow, oids::kXPoints), {"250", "370"});
    FillGrid(GetDlgItem(arrow, oids::kYPoints), {"60", "52"});
    ASSERT_TRUE(PickValue(GetDlgItem(arrow, oids::kEndCap), KVR_ANCHOR_ARROW_CLOSED));
    Shot("09-line-object");
    ASSERT_TRUE(CloseDialog(d, arrow, oids::kClose));
    Shot("10-chart-built");

    // Saved under a name of the user's choice.
    Ctrl('S');
    ASSERT_TRUE(TypeIntoFileDialog(d, "Save KVRDesigner files as", chart)) << "no save dialog";
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == kvr::MainWindowCaption(chart); })) << d.Caption();
    // These bytes are the reference for the second save, the DataString and every source check
    // below.
    const std::string saved = ReadFileBytes(chart);

    // What the hands made is in the file.
    auto doc = std::make_unique<kvr::ChartDocument>();
    // The document is prepared for opening before the saved text is read into it.
    kvr::PrepareForOpen(*doc);
    ASSERT_TRUE(kvr::ReadDataStringText(*doc, saved)) << saved;
    EXPECT_EQ(doc->control.nWidth, 800);
    EXPECT_EQ(doc->control.nHeight, 560);
    EXPECT_EQ(doc->control.nRegionCount, 3);
    const kvr::RegionRecord& one = doc->Region(1);
    EXPECT_EQ(one.nAxisKind, kvr::kAxisGridBased);
    EXPECT_EQ(one.caption.sText.Str(), "Quarterly sales");
    EXPECT_EQ(one.nDataAxis2On, 1);
    EXPECT_EQ(one.nSeriesCount, 3);
    // Typed values are stored joined by '*'.
    EXPECT_EQ(one.Series(1).sValues.Value(), "10*20*30*40");
    EXPECT_EQ(one.Series(2).sValues.Value(), "15*25*35*45");
    EXPECT_EQ(one.Series(3).nSeriesKind, kvr::kKindLineArea);
    EXPECT_EQ(one.Series(3).sValues.Value(), "100*300*200*400");
    EXPECT_EQ(one.Series(3).nSecondAxis, 1);
    const kvr::RegionRecord& two = doc->Region(2);
    EXPECT_EQ(two.nAxisKind, kvr::kAxisNonGrid);
    EXPECT_EQ(two.nLeft, 490);
    EXPECT_EQ(two.Series(1).nDataSource, kvr::kSourceFile);
    EXPECT_EQ(two.Series(1).sDataFile.Value(), csv);
    EXPECT_EQ(two.Series(1).sDataFields.Value(), "2");
    EXPECT_EQ(two.Series(1).nStyle, KVR_DONUT_FLAT);
    const kvr::RegionRecord& three = doc->Region(3);
    EXPECT_EQ(three.nAxisKind, kvr::kAxisXY);
    EXPECT_EQ(three.nSeriesCount, 2);
    EXPECT_EQ(three.Series(2).sValues.Value(), "10*50*90");
    EXPECT_EQ(three.Series(2).sValues2.Value(), "10*30*80");
    EXPECT_EQ(doc->Object(1).nType, kvr::kObjectText);
    EXPECT_EQ(std::string(doc->Object(1).pText.data()), "Best quarter");
    EXPECT_EQ(doc->Object(2).nType, kvr::kObjectLine);
    EXPECT_EQ(doc->Object(2).nEndCap, KVR_ANCHOR_ARROW_CLOSED);
    EXPECT_EQ(doc->Object(2).pXPoints, (std::vector<int32_t>{250, 370}));

    // A new chart, then the saved one again from the recent files.
    Ctrl('N');
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == "KVRDesigner  [untitled]"; })) << d.Caption();
    Shot("11-new-chart");
    // The first recent file is the chart just saved, since the settings were deleted in SetUp.
    ASSERT_TRUE(FileMenuItem(kvr::kCmdRecentFile1));
    ASSERT_TRUE(WaitFor([&] { return d.Caption() == kvr::MainWindowCaption(chart); })) << d.Caption();
    Shot("12-reopened");
    EXPECT_EQ(TextOf(GetDlgItem(control, cids::kWidth)), "800");
    EXPECT_EQ(ChosenValue(GetDlgItem(control, cids::RegionBase(3) + cids::kRegionChartType)), kvr::kAxisXY);
    EnterTab(main, 1);
    EXPECT_EQ(TextOf(GetDlgItem(region, rids::kCaptionText)), "Quarterly sales");
    EXPECT_TRUE(Checked(GetDlgItem(region, rids::kData2On)));
    EXPECT_EQ(ChosenValue(GetDlgItem(region, rids::SeriesType(3))), kvr::kKindLineArea);
    EnterTab(main, 2);
    EXPECT_EQ(TextOf(GetDlgItem(region, rids::kCaptionText)), "Share");
    EnterTab(main, 3);
    EXPECT_EQ(TextOf(GetDlgItem(region, rids::kCaptionText)), "Trend");
    EXPECT_TRUE(Checked(GetDlgItem(region, rids::SeriesAdd(2))));
    Shot("13-reopened-region-3");
    EnterTab(main, 0);

    // Byte for byte the saved chart: saved again under another name.
    Ctrl('A');
    ASSERT_TRUE(TypeIntoFileDialog(d, "Save KVRDesigner files as", again)) << "no save-as dialog";
    ASSERT_TRUE(WaitFor([&] { return ReadFileBytes(again) != "<missing>"; }));
    EXPECT_EQ(ReadFileBytes(again), saved);

    // The DataString on the clipboard, as the tool gives it for the saved file.
    ASSERT_TRUE(FileMenuItem(kvr::kCmdGetDataString));
    HWND ds = d.WaitForDialog("Get data string");
    ASSERT_NE(ds, nullptr);
    Shot("14-data-string");
    ClickOn(GetDlgItem(ds, kvr::kIdOk));
    EXPECT_EQ(AnswerWithEnter(d, "KVR Designer"), "Data string was succesfully copied to clipboard!");
    int rc = -1;
    // What the tool prints for the saved file is the expected clipboard text. Difference reports
    // the first line that differs.
    const std::string expectedDataString = RunKvr("datastring \"" + chart + "\"", &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(Difference(ClipboardText(), expectedDataString), "");

    // The source for every development system, with the dialog's own choices for each.
    for (std::size_t i = 0; i < kvr::kDevSystems.size(); ++i) {
        const kvr::DevSystemRow& system = kvr::kDevSystems[i];
        // Cleared so that a failed copy cannot pass with the previous system's text.
        ClearClipboard();
        Ctrl('G');
        HWND dlg = d.WaitForDialog("Get source");
        ASSERT_NE(dlg, nullptr);
        // Picks the list entry by index, which relies on the dialog's list following the order of
        // kDevSystems.
        ASSERT_TRUE(PickItem(GetDlgItem(dlg, kvr::kIdSrcSystemList), static_cast<int>(i))) << system.listText;
        Sleep(500);  // the dialog follows the system with its buttons
        // A button may be greyed out and still hold the choice.
        auto chosen = [&](int id) { return Checked(GetDlgItem(dlg, id)); };
        // DLL systems use one pair of style buttons and the others another pair. Extended wins
        // over compact, and with neither chosen the style is datastring.
        const int extended = system.usesDll ? kvr::kIdSrcDllExtended : kvr::kIdSrcAxExtended;
        const int compact = system.usesDll ? kvr::kIdSrcDllCompact : kvr::kIdSrcAxCompact;
        const std::string style = chosen(extended) ? "extended" : chosen(compact) ? "compact" : "datastring";
        std::string args = "source \"" + chart + "\" --system " + std::string(system.toolName) + " --style " + style +
                           " --app-path " + QuotedFolder(g_designerPath);
        // The complete layout applies only to DLL systems, and only when the dialog chose it.
        if (system.usesDll && chosen(kvr::kIdSrcComplete)) args += " --layout complete";
        Shot("15-source-" + std::string(system.toolName));
        ClickOn(GetDlgItem(dlg, kvr::kIdOk));
        EXPECT_EQ(AnswerWithEnter(d, "KVR Designer"), "Source was succesfully copied to clipboard!");
        const std::string expected = RunKvr(args, &rc);
        EXPECT_EQ(rc, 0) << args;
        EXPECT_EQ(Difference(ClipboardText(), expected), "") << system.listText << " (" << args << ")";
    }

    // The chart as a bitmap of its size.
    Ctrl('B');
    ASSERT_TRUE(TypeIntoFileDialog(d, "Save chart as bitmap", bitmap)) << "no bitmap dialog";
    std::string picture;
    // 54 bytes is the 14-byte file header plus the 40-byte info header; anything more includes
    // pixel data.
    ASSERT_TRUE(WaitFor([&] { return (picture = ReadFileBytes(bitmap)).size() > 54; })) << "no bitmap written";
    const BitmapSize size = SizeOfBmp(picture);
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 560);

    // Printed on the prefix's file printer: one page with the chart on it.
    Ctrl('P');
    HWND print = d.WaitForDialog("Print");
    ASSERT_NE(print, nullptr) << "no print dialog";
    Shot("16-print-dialog");
    // Waiting for the dialog to be in front makes Enter reach it; Enter accepts the default
    // printer, the file printer installed above.
    WaitFor([&] { return GetForegroundWindow() == print; }, std::chrono::seconds(5));
    PressKey(VK_RETURN);
    ASSERT_TRUE(d.WaitUntilGone(print));
    std::string page;
    // Spooling finishes after the dialog closes, so the test polls for up to 30 seconds until the
    // PostScript trailer appears.
    EXPECT_TRUE(WaitFor([&] {
        page = ReadFileBytes(printed);
        return page.find("%%EOF") != std::string::npos;
    }, std::chrono::seconds(30))) << page.size() << " bytes printed";
    // Exactly one page: page 1 exists and no page 2.
    EXPECT_NE(page.find("%%Page: 1 1"), std::string::npos);
    EXPECT_EQ(page.find("%%Page: 2"), std::string::npos);
    EXPECT_GT(page.size(), 20000u) << "the page holds hardly anything";
    // The captions' first letters, drawn as text on the page.
    for (const char* glyph : {"/Q glyphshow", "/S glyphshow", "/T glyphshow", "/B glyphshow"})
        EXPECT_NE(page.find(glyph), std::string::npos) << glyph;
    char shots[MAX_PATH] = {};
    // When a screenshot folder is set, the printed file is kept next to the screenshots.
    if (GetEnvironmentVariableA("KVR_SHOTS", shots, sizeof shots))
        CopyFileA(printed.c_str(), (ToWindowsPath(shots) + "\\printed.ps").c_str(), FALSE);
    Shot("17-printed");

    // Nothing changed since the save: the designer closes without asking.
    EXPECT_EQ(d.Close(), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Both paths are needed. With fewer arguments they stay empty, and SetUp fails with the usage
    // message.
    if (argc > 2) {
        g_designerPath = ToWindowsPath(argv[1]);
        g_kvrPath = ToWindowsPath(argv[2]);
    }
    char shots[MAX_PATH] = {};
    // The screenshot folder is created once, before any test runs.
    if (GetEnvironmentVariableA("KVR_SHOTS", shots, sizeof shots)) CreateDirectoryA(ToWindowsPath(shots).c_str(), nullptr);
    return RUN_ALL_TESTS();
}
