// The custom object editor: a modal dialog per object type (text, box, circle, line,
// image, symbol, polygon) that writes every change into the object's slot at once, so
// the object can be placed while watching the preview, and the chart's helping grid.
#pragma once

#include <string>

#include "dialog_logic.h"
#include "grid_clipboard.h"

namespace kvr {

namespace object_ids {
// Position and size; circles and symbols put their centre into left and top.
constexpr int kLeft = 14551;
constexpr int kTop = 14552;
constexpr int kWidth = 14553;
constexpr int kHeight = 14554;
constexpr int kTransparency = 14555;
// Points of lines and polygons: the counts and the data input grids.
constexpr int kXCount = 14556;
constexpr int kYCount = 14557;
constexpr int kXPoints = 14558;
constexpr int kYPoints = 14559;
// The text of a text object, the file of an image.
constexpr int kText = 14561;
constexpr int kFontSize = 14562;

// Lists, each colour list with its "..." button 100 above it.
constexpr int kBackColor = 14151;  // also the colour of a symbol
constexpr int kLineColor = 14152;
constexpr int kLineStyle = 14153;
constexpr int kPenSize = 14154;
constexpr int kStartCap = 14155;
constexpr int kEndCap = 14156;
constexpr int kTextAlign = 14158;
constexpr int kTextColor = 14159;
constexpr int kLineAlign = 14160;
constexpr int kSymbol = 14161;
constexpr int kStyle = 14162;
constexpr int kBackColorButton = 14251;
constexpr int kLineColorButton = 14252;
constexpr int kTextColorButton = 14259;
constexpr int kImageButton = 14260;

constexpr int kLine = 14751;
constexpr int kSpline = 14752;
constexpr int kRegular = 14753;
constexpr int kBold = 14754;

// The helping grid, which belongs to the whole chart.
constexpr int kGridFrame = 14099;
constexpr int kGridSize = 14560;
constexpr int kGridColor = 14157;
constexpr int kGridColorButton = 14257;
constexpr int kGridSizeLabel = 14699;
constexpr int kGridColorLabel = 14659;

constexpr int kClose = 14299;

// Frames and labels, which nothing refers to: the block frames, and each label 100
// below the number or text it names (200 above the list).
constexpr int kPositionFrame = 14091;
constexpr int kTextFrame = 14092;
constexpr int kAppearanceFrame = 14093;
constexpr int kXFrame = 14094;
constexpr int kYFrame = 14095;
constexpr int kFileFrame = 14096;
constexpr int LabelOfNumber(int id) { return id - 100; }
constexpr int LabelOfList(int id) { return id + 200; }
constexpr int kTransparencyNote = 14470;
constexpr int kStrokeLabel = 14475;
}  // namespace object_ids

// Dialog size in dialog units.
constexpr short kObjectEditorWidth = 180;
// The dialog's height for an object type; 0 for a type without an editor.
short ObjectEditorHeight(int type);
// "Edit Custom Object 7".
std::string ObjectEditorTitle(int slot);
// The dialog's table for an object type (text, box, ...), or nullptr.
const PageTable* ObjectEditorTable(int type);

// Points a typed count may ask for: every point is a window of the grid.
constexpr int kMaxObjectPoints = 1000;
// A new line starts with two points, a new polygon with three.
constexpr int kNewLinePoints = 2;
constexpr int kNewPolygonPoints = 3;
constexpr int32_t kDefaultPenSize = 2;

// Target reported by the colour picker's completion: the object editor.
constexpr intptr_t kObjectEditorPickTarget = 100;

class ObjectEditor final : public DialogLogic {
public:
    // The editor of slot `slot` (1..30) as an object of `type`; the type must have an
    // editor (ObjectEditorTable).
    ObjectEditor(EditorContext& ctx, EditorUi& ui, ControlSurface& surface, int slot, int type);

    void Open() override;
    void Close() override;

    int Slot() const { return slot_; }
    int Type() const { return type_; }

protected:
    bool RunRule(const PageRow& row, Notify how) override;
    // Stores the whole editor into the object, and removes the object when it is empty.
    void ApplyAll() override;
    intptr_t PickTarget() const override { return kObjectEditorPickTarget; }

private:
    CustomObjectRecord& Object();
    bool IsChartRow(const PageRow& row) const;
    bool HasPoints() const { return type_ == kObjectLine || type_ == kObjectPolygon; }

    // One control's field into the object; an object not in use yet is taken into use
    // with everything the editor shows.
    void WriteField(const PageRow& row);
    // Every control into the object (lists showing no value keep theirs), with the text
    // and the points; nothing is removed here.
    void StoreControls();
    void StoreText();
    void StorePoints();
    void LoadPoints();
    bool IsEmpty() const;
    void Remove();
    void ResizeGrid(int countId, int gridId);
    // Ctrl+V, Ctrl+C or Ctrl+Z in a points grid; a block of two columns fills X and Y.
    void GridKey(int gridId, Notify how);
    void ChooseImageFile();

    int slot_;
    int type_;
    bool closed_ = false;
    GridClipboard clipboard_;
    SurfaceGridColumn xPoints_, yPoints_;
};

}  // namespace kvr
