// Run by hand, for looking at the custom object editor (not a test): starts the designer,
// places one object of every type through its editor and stops at each editor and at
// the finished preview until a screenshot has been taken.
//
//   object_editor_tour <KVRDesigner.exe> <folder> [image file]
//
// At each stop it creates <folder>\<name>.ready and waits until that file is gone; the
// one who looks (a shell loop with ImageMagick's import, say) takes the screenshot and
// deletes the file.
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "chart_document.h"
#include "control_ids.h"
#include "designer_driver.h"
#include "object_editor.h"
#include "object_editor_driver.h"

using namespace kvrtest;
using namespace kvr::object_ids;

namespace {

// Set once in main from the second argument, before the first Stop builds a marker path from it.
std::string g_folder;

// The stop's handshake. It creates an empty marker, prints its name and flushes so a watching loop
// sees the line at once, then polls until the file is gone. If the marker cannot be created, the
// wait ends at the first check. WaitFor's result is not checked, so after 60 seconds the tour goes
// on either way.
void Stop(const std::string& name) {
    const std::string marker = g_folder + "\\" + name + ".ready";
    if (FILE* f = std::fopen(marker.c_str(), "w")) std::fclose(f);
    std::printf("waiting at %s\n", name.c_str());
    std::fflush(stdout);
    WaitFor([&] { return GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES; }, std::chrono::seconds(60));
}

// A numeric field is left with Tab so the editor takes the typed value, as in the tests'
// TypeNumber.
void Number(HWND editor, int id, const std::string& digits) {
    HWND field = GetDlgItem(editor, id);
    ClickInto(field);
    TypeChars(field, digits);
    PressTab(field);
}

// The count is typed first and the grid's cells follow it. The wait is for the cell of the last
// value: with three values, until GridCellId(3) exists. Cells are numbered from 1, so value i goes
// into GridCellId(i + 1). Each cell is left by clicking into the next one; only the last is left
// with Tab.
void Points(HWND editor, int countId, int gridId, const std::vector<std::string>& values) {
    Number(editor, countId, std::to_string(values.size()));
    HWND grid = GetDlgItem(editor, gridId);
    WaitFor([&] { return GetDlgItem(grid, kvr::GridCellId(static_cast<int>(values.size()))) != nullptr; });
    for (std::size_t i = 0; i < values.size(); ++i) {
        HWND cell = GetDlgItem(grid, kvr::GridCellId(static_cast<int>(i + 1)));
        ClickInto(cell);
        TypeChars(cell, values[i]);
        if (i + 1 == values.size()) PressTab(cell);
    }
}

// ChooseItem's false result is dropped, so a value that no item has leaves the list's selection as
// it was.
void Choose(HWND editor, int id, int32_t value) { ChooseItem(GetDlgItem(editor, id), value); }

// The stop comes while the editor is still open, so the picture shows the filled-in editor; only
// then is it closed.
void Close(Designer& d, HWND editor, const std::string& name) {
    // Let the posted input arrive before the picture.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Stop(name);
    PushButton(GetDlgItem(editor, kClose));
    d.WaitUntilGone(editor);
}

}  // namespace

// Exit codes: 2 for too few arguments, 1 when no main window appears or the designer's Close does
// not return 0, otherwise 0.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: object_editor_tour <KVRDesigner.exe> <folder> [image file]\n");
        return 2;
    }
    g_folder = ToWindowsPath(argv[2]);
    // Without a third argument the image editor's file field gets an empty string typed into it.
    const std::string image = argc > 3 ? ToWindowsPath(argv[3]) : "";
    Designer d(ToWindowsPath(argv[1]));
    if (!d.Main()) return 1;
    // The casts give values above 0x7FFFFFFF the int32_t form that ChooseItem compares item data
    // in.
    const int32_t kLightYellow = static_cast<int32_t>(0xFFFFFFE0), kSteelBlue = static_cast<int32_t>(0xFF4682B4);
    const int32_t kOrange = static_cast<int32_t>(0xFFFFA500), kRed = static_cast<int32_t>(0xFFFF0000);
    const int32_t kGreen = static_cast<int32_t>(0xFF008000), kNavy = static_cast<int32_t>(0xFF000080);
    const int32_t kSilver = static_cast<int32_t>(0xFFC0C0C0);

    // Each editor opens in its own slot, 1 to 7. Any type whose editor does not come up is
    // skipped, and the tour goes on.
    if (HWND e = OpenObjectEditor(d, 1, kvr::kObjectText)) {
        HWND text = GetDlgItem(e, kText);
        ClickInto(text);
        TypeChars(text, "Quarterly sales");
        Number(e, kLeft, "330");
        Number(e, kTop, "20");
        Number(e, kFontSize, "12");
        PushButton(GetDlgItem(e, kBold));
        Choose(e, kStyle, KVR_BOX_FLAT_SHADOW);
        Choose(e, kBackColor, kLightYellow);
        // The helping grid set here is the whole chart's, not this text's, so later editors show
        // it too.
        Number(e, kGridSize, "20");
        Choose(e, kGridColor, kSilver);
        Close(d, e, "1-text");
    }
    if (HWND e = OpenObjectEditor(d, 2, kvr::kObjectBox)) {
        Number(e, kLeft, "40");
        Number(e, kTop, "300");
        Number(e, kWidth, "120");
        Number(e, kHeight, "60");
        Choose(e, kStyle, KVR_BOX_GRADIENTV);
        Choose(e, kBackColor, kSteelBlue);
        Close(d, e, "2-box");
    }
    if (HWND e = OpenObjectEditor(d, 3, kvr::kObjectCircle)) {
        Number(e, kLeft, "250");
        Number(e, kTop, "250");
        Number(e, kWidth, "80");
        Choose(e, kStyle, KVR_CIRCLE_BULLET);
        Choose(e, kBackColor, kOrange);
        Close(d, e, "3-circle");
    }
    if (HWND e = OpenObjectEditor(d, 4, kvr::kObjectLine)) {
        // X points are typed before Y points, each with its own count field.
        Points(e, kXCount, kXPoints, {"60", "180", "300"});
        Points(e, kYCount, kYPoints, {"80", "140", "200"});
        Choose(e, kLineColor, kRed);
        Choose(e, kPenSize, 3);
        Choose(e, kEndCap, KVR_ANCHOR_ARROW_CLOSED);
        Choose(e, kStartCap, KVR_ANCHOR_BULLET);
        Close(d, e, "4-line");
    }
    if (HWND e = OpenObjectEditor(d, 5, kvr::kObjectImage)) {
        HWND file = GetDlgItem(e, kText);
        ClickInto(file);
        TypeChars(file, image);
        Number(e, kLeft, "450");
        Number(e, kTop, "300");
        Close(d, e, "5-image");
    }
    if (HWND e = OpenObjectEditor(d, 6, kvr::kObjectSymbol)) {
        Number(e, kLeft, "520");
        Number(e, kTop, "90");
        Choose(e, kSymbol, KVR_SYMBOL_STAR);
        Choose(e, kBackColor, kNavy);
        Close(d, e, "6-symbol");
    }
    if (HWND e = OpenObjectEditor(d, 7, kvr::kObjectPolygon)) {
        Points(e, kXCount, kXPoints, {"380", "520", "560", "420"});
        Points(e, kYCount, kYPoints, {"350", "330", "420", "440"});
        Choose(e, kBackColor, kGreen);
        Number(e, kTransparency, "128");
        Close(d, e, "7-polygon");
    }
    // The main window repaints once the last editor has gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // The last stop, for the preview with all objects placed.
    Stop("8-preview");
    return d.Close() == 0 ? 0 : 1;
}
