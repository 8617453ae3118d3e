#include "object_editor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "control_page.h"
#include "file_dialogs.h"
#include "page_sync.h"
#include "symbol_items.h"
#include "text_rules.h"

namespace kvr {

using namespace object_ids;

namespace {

// The slot travels in the accessor's region argument: a dialog edits one object.
#define OBJECT_FIELD(f) [](ChartDocument& d, int slot, int) { return Ref(d.Object(slot).f); }
#define CHART_FIELD(f) [](ChartDocument& d, int, int) { return Ref(d.control.f); }

// nLineType of lines and polygons.
constexpr int32_t kStraightLine = 0;
constexpr int32_t kSplineLine = 1;

constexpr ListItem kCircleStyles[] = {{"Circle flat", KVR_CIRCLE_FLAT}, {"Bullet", KVR_CIRCLE_BULLET}};

// A text's box styles; boxes offer the same without "No visible box".
constexpr ListItem kTextBoxStyles[] = {
    {"No visible box", KVR_BOX_NONE},
    {"Rectangle flat", KVR_BOX_FLAT},
    {"Rectangle,rounded edges", KVR_BOX_ROUNDEDGE},
    {"Rhombus", KVR_BOX_RHOMBUS},
    {"Gradient horizontal", KVR_BOX_GRADIENTH},
    {"Gradient vertical", KVR_BOX_GRADIENTV},
    {"3D", KVR_BOX_3D},
    {"Rectangle flat + shadow", KVR_BOX_FLAT_SHADOW},
    {"Gradient h. + shadow", KVR_BOX_GRADIENTH_SHADOW},
    {"Gradient v. + shadow", KVR_BOX_GRADIENTV_SHADOW},
    {"3D + shadow", KVR_BOX_3D_SHADOW},
};
constexpr std::span<const ListItem> kBoxStyles = std::span(kTextBoxStyles).subspan(1);

constexpr ListItem kTextAligns[] = {{"Left", KVR_TEXTLEFT}, {"Center", KVR_TEXTCENTER}, {"Right", KVR_TEXTRIGHT}};
constexpr ListItem kLineAligns[] = {
    {"Horizontal", KVR_LINE_HORIZONTAL}, {"Upward", KVR_LINE_UPWARD}, {"Downward", KVR_LINE_DOWNWARD}};

constexpr ListItem kLineStyles[] = {
    {"Flat Solid", KVR_FLAT_LINE},     {"Flat Dot", KVR_DOT_LINE},
    {"Flat Dash", KVR_DASH_LINE},      {"Flat DashDot", KVR_DASHDOT_LINE},
    {"Flat DashDotDot", KVR_DASHDOTDOT_LINE},
};
constexpr ListItem kPenSizes[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}};
constexpr ListItem kStartCaps[] = {
    {"No anchor", KVR_ANCHOR_NONE},          {"Round", KVR_ANCHOR_ROUND},
    {"Bullet", KVR_ANCHOR_BULLET},           {"Arrow closed", KVR_ANCHOR_ARROW_CLOSED},
    {"Arrow open", KVR_ANCHOR_ARROW_OPEN},
};
constexpr ListItem kEndCaps[] = {
    {"No anchor", KVR_ANCHOR_NONE}, {"Arrow closed", KVR_ANCHOR_ARROW_CLOSED},
    {"Arrow open", KVR_ANCHOR_ARROW_OPEN}, {"Round", KVR_ANCHOR_ROUND},
    {"Bullet", KVR_ANCHOR_BULLET},
};

// The series symbols without "No symbol".
constexpr auto kSymbols = std::span(kSeriesSymbols).subspan(1);

// Geometry in dialog units: frames across the dialog, a label column and a control
// column inside them, 16 units per row.
constexpr short kFrameX = 5, kFrameCx = 170;
constexpr short kLabelX = 12, kLabelCx = 46;
constexpr short kControlX = 60, kListCx = 96, kButtonX = 158;
constexpr short kPositionRow2 = 28;

constexpr RowDef Frame(int id, std::string_view caption, short height) {
    return {id, RowKind::Frame, caption, kFrameX, 0, kFrameCx, height};
}
constexpr RowDef Label(int id, std::string_view caption, short x, short y, short cx = kLabelCx, short cy = 8) {
    return {id, RowKind::Label, caption, x, y, cx, cy};
}
constexpr RowDef Number(int id, FieldAccess field, short x, short y, short cx = 36) {
    return {id, RowKind::Numeric, "", x, y, cx, 12, field};
}
constexpr RowDef List(int id, FieldAccess field, std::span<const ListItem> items, short y) {
    return {id, RowKind::List, "", kControlX, y, kListCx, 150, field, Effect::None, items};
}
constexpr RowDef Colors(int id, FieldAccess field, short y) {
    return {id, RowKind::ColorList, "", kControlX, y, kListCx, 150, field};
}
constexpr RowDef Picker(int id, int list, short y) {
    return {id, RowKind::PickerButton, "...", kButtonX, y, 14, 12, nullptr, Effect::None, {}, list};
}
constexpr RowDef Radio(int id, std::string_view caption, FieldAccess field, int32_t value, short x, short y) {
    return {id, RowKind::Radio, caption, x, y, 44, 10, field, Effect::None, {}, value};
}
// Two fields in a row: label and number on the left, label and number on the right.
constexpr short kRightLabelX = 92, kLeftNumberX = 48, kRightNumberX = 128;

// Blocks: a frame, and the rows inside it, placed at the frame's top.
constexpr BlockDef Block(std::span<const RowDef> rows, short top) {
    return {"", rows, 1, 1, 0, 0, top, 0, 0};
}

const RowDef kLeftTopWidthHeight[] = {
    Label(LabelOfNumber(kLeft), "Left", kLabelX, 14, 34),
    Number(kLeft, OBJECT_FIELD(nLeft), kLeftNumberX, 12),
    Label(LabelOfNumber(kTop), "Top", kRightLabelX, 14, 34),
    Number(kTop, OBJECT_FIELD(nTop), kRightNumberX, 12),
    Label(LabelOfNumber(kWidth), "Width", kLabelX, kPositionRow2 + 2, 34),
    Number(kWidth, OBJECT_FIELD(nWidth), kLeftNumberX, kPositionRow2),
    Label(LabelOfNumber(kHeight), "Height", kRightLabelX, kPositionRow2 + 2, 34),
    Number(kHeight, OBJECT_FIELD(nHeight), kRightNumberX, kPositionRow2),
};
const RowDef kCentre[] = {
    Label(LabelOfNumber(kLeft), "Center X", kLabelX, 14, 34),
    Number(kLeft, OBJECT_FIELD(nLeft), kLeftNumberX, 12),
    Label(LabelOfNumber(kTop), "Center Y", kRightLabelX, 14, 34),
    Number(kTop, OBJECT_FIELD(nTop), kRightNumberX, 12),
};
const RowDef kCircleWidth[] = {
    Label(LabelOfNumber(kWidth), "Width", kLabelX, kPositionRow2 + 2, 34),
    Number(kWidth, OBJECT_FIELD(nWidth), kLeftNumberX, kPositionRow2),
};

const RowDef kPositionAndSize[] = {Frame(kPositionFrame, "Position and size", 48)};
const RowDef kPositionAndOptionalSize[] = {Frame(kPositionFrame, "Position and optional size", 48)};
const RowDef kPosition[] = {Frame(kPositionFrame, "Position", 32)};

// Fill, outline and transparency of boxes, circles, polygons and a text's box, below a
// first row of the block.
const RowDef kFill[] = {
    Label(LabelOfList(kBackColor), "BGColor", kLabelX, 30),
    Colors(kBackColor, OBJECT_FIELD(nBackColor), 28),
    Picker(kBackColorButton, kBackColor, 28),
    Label(LabelOfList(kLineColor), "LineColor", kLabelX, 46),
    Colors(kLineColor, OBJECT_FIELD(nLineColor), 44),
    Picker(kLineColorButton, kLineColor, 44),
    Label(LabelOfNumber(kTransparency), "Transpa- rence factor", kLabelX, 59, 47, 16),
    Number(kTransparency, OBJECT_FIELD(nTransparency), kControlX, 60, 30),
    Label(kTransparencyNote, "(between 1 and 255)", 94, 62, 76),
};
constexpr short kFillHeight = 82;

const RowDef kAppearance[] = {Frame(kAppearanceFrame, "Appearance", kFillHeight)};
const RowDef kBoxProperties[] = {Frame(kAppearanceFrame, "Box Properties", kFillHeight)};

const RowDef kCircleStyle[] = {
    Label(LabelOfList(kStyle), "Style", kLabelX, 14),
    List(kStyle, OBJECT_FIELD(nStyle), kCircleStyles, 12),
};
const RowDef kBoxStyle[] = {
    Label(LabelOfList(kStyle), "Style", kLabelX, 14),
    List(kStyle, OBJECT_FIELD(nStyle), kBoxStyles, 12),
};
const RowDef kTextBoxStyle[] = {
    Label(LabelOfList(kStyle), "Style", kLabelX, 14),
    List(kStyle, OBJECT_FIELD(nStyle), kTextBoxStyles, 12),
};
const RowDef kLineOrSpline[] = {
    Radio(kLine, "Line", OBJECT_FIELD(nLineType), kStraightLine, kLabelX, 13),
    Radio(kSpline, "Spline", OBJECT_FIELD(nLineType), kSplineLine, kControlX, 13),
};

constexpr short kTextPropertiesHeight = 146;
const RowDef kTextProperties[] = {
    Frame(kTextFrame, "Text + Properties", kTextPropertiesHeight),
    Label(LabelOfNumber(kText), "Text", kLabelX, 14),
    {kText, RowKind::MultiText, "", kControlX, 12, 108, 48},
    Label(LabelOfList(kTextColor), "Color", kLabelX, 66),
    Colors(kTextColor, OBJECT_FIELD(nTextColor), 64),
    Picker(kTextColorButton, kTextColor, 64),
    Label(LabelOfNumber(kFontSize), "Size", kLabelX, 82),
    Number(kFontSize, OBJECT_FIELD(nFontSize), kControlX, 80, 30),
    Label(kStrokeLabel, "Stroke", kLabelX, 98),
    Radio(kRegular, "Regular", OBJECT_FIELD(nBold), 0, kControlX, 97),
    Radio(kBold, "Bold", OBJECT_FIELD(nBold), 1, 108, 97),
    Label(LabelOfList(kTextAlign), "Text alignment", kLabelX, 110, kLabelCx, 16),
    List(kTextAlign, OBJECT_FIELD(nTextAlign), kTextAligns, 112),
    Label(LabelOfList(kLineAlign), "Line alignment", kLabelX, 126, kLabelCx, 16),
    List(kLineAlign, OBJECT_FIELD(nLineAlign), kLineAligns, 128),
};

// The points of lines and polygons: a count and a grid per axis. The grids are sized
// in pixels; their cells show whole numbers right-aligned, without a border, which the
// grid's 14-pixel rows have no room for.
constexpr int kWholeNumberCells = -1;
constexpr short kPointsHeight = 66;
constexpr RowDef PointGrid(int id) {
    return {id, RowKind::Grid, "", 124, 12, 60, 80, nullptr, Effect::None, {}, kWholeNumberCells, {}, false, {}, true};
}
const RowDef kXLocation[] = {
    Frame(kXFrame, "X location", kPointsHeight),
    Label(LabelOfNumber(kXCount), "Number of   X points", kLabelX, 12, 40, 16),
    Number(kXCount, nullptr, 54, 12, 30),
    Label(LabelOfNumber(kXPoints), "X points", 92, 14, 30),
    PointGrid(kXPoints),
};
const RowDef kYLocation[] = {
    Frame(kYFrame, "Y location", kPointsHeight),
    Label(LabelOfNumber(kYCount), "Number of   Y points", kLabelX, 12, 40, 16),
    Number(kYCount, nullptr, 54, 12, 30),
    Label(LabelOfNumber(kYPoints), "Y points", 92, 14, 30),
    PointGrid(kYPoints),
};

constexpr short kLineAppearanceHeight = 110;
const RowDef kLineAppearance[] = {
    Frame(kAppearanceFrame, "Appearance", kLineAppearanceHeight),
    Label(LabelOfList(kLineColor), "LineColor", kLabelX, 30),
    Colors(kLineColor, OBJECT_FIELD(nLineColor), 28),
    Picker(kLineColorButton, kLineColor, 28),
    Label(LabelOfList(kLineStyle), "LineStyle", kLabelX, 46),
    List(kLineStyle, OBJECT_FIELD(nStyle), kLineStyles, 44),
    Label(LabelOfList(kPenSize), "Pensize", kLabelX, 62),
    List(kPenSize, OBJECT_FIELD(nPenSize), kPenSizes, 60),
    Label(LabelOfList(kStartCap), "StartCap", kLabelX, 78),
    List(kStartCap, OBJECT_FIELD(nStartCap), kStartCaps, 76),
    Label(LabelOfList(kEndCap), "EndCap", kLabelX, 94),
    List(kEndCap, OBJECT_FIELD(nEndCap), kEndCaps, 92),
};

const RowDef kSymbolAppearance[] = {
    Frame(kAppearanceFrame, "Appearance", 48),
    Label(LabelOfList(kBackColor), "Color", kLabelX, 14),
    Colors(kBackColor, OBJECT_FIELD(nBackColor), 12),
    Picker(kBackColorButton, kBackColor, 12),
    Label(LabelOfList(kSymbol), "Symbol", kLabelX, 30),
    List(kSymbol, OBJECT_FIELD(nStyle), kSymbols, 28),
};

const RowDef kImageFile[] = {
    Frame(kFileFrame, "Name and path of image file", 32),
    {kText, RowKind::Text, "", kLabelX, 12, 140, 12},
    {kImageButton, RowKind::FileButton, "", 154, 12, 14, 12, nullptr, Effect::None, {}, kText},
};

// At the bottom of every editor: the helping grid, then "&Close" 18 units above the
// bottom edge.
constexpr short kGridBlockHeight = 46;
constexpr short kCloseFromBottom = 18;
const RowDef kHelpingGrid[] = {
    Frame(kGridFrame, "Helping Grid", kGridBlockHeight),
    Label(kGridSizeLabel, "Size", kLabelX, 14),
    Number(kGridSize, CHART_FIELD(nHelpingGridSize), kControlX, 12),
    Label(kGridColorLabel, "LineColor", kLabelX, 30),
    Colors(kGridColor, CHART_FIELD(nHelpingGridColor), 28),
    Picker(kGridColorButton, kGridColor, 28),
};
const RowDef kCloseButton[] = {
    {kClose, RowKind::Button, "&Close", (kObjectEditorWidth - 50) / 2, 0, 50, 12},
};

constexpr short GridTop(short height) { return height - kCloseFromBottom - 6 - kGridBlockHeight; }
constexpr short CloseTop(short height) { return height - kCloseFromBottom; }

constexpr short kTextHeight = 380, kBoxHeight = 225, kCircleHeight = 215, kLineHeight = 340;
constexpr short kImageHeight = 170, kSymbolHeight = 170, kPolygonHeight = 320;

constexpr short kSecondTop = 5 + 48 + 5;  // below a two-row position block
constexpr short kPointsYTop = 5 + kPointsHeight + 5;
constexpr short kPointsAppearanceTop = kPointsYTop + kPointsHeight + 5;

const BlockDef kTextBlocks[] = {
    Block(kPositionAndOptionalSize, 5),
    Block(kLeftTopWidthHeight, 5),
    Block(kTextProperties, kSecondTop),
    Block(kBoxProperties, kSecondTop + kTextPropertiesHeight + 5),
    Block(kTextBoxStyle, kSecondTop + kTextPropertiesHeight + 5),
    Block(kFill, kSecondTop + kTextPropertiesHeight + 5),
    Block(kHelpingGrid, GridTop(kTextHeight)),
    Block(kCloseButton, CloseTop(kTextHeight)),
};
const BlockDef kBoxBlocks[] = {
    Block(kPositionAndSize, 5),      Block(kLeftTopWidthHeight, 5),
    Block(kAppearance, kSecondTop),  Block(kBoxStyle, kSecondTop),
    Block(kFill, kSecondTop),        Block(kHelpingGrid, GridTop(kBoxHeight)),
    Block(kCloseButton, CloseTop(kBoxHeight)),
};
const BlockDef kCircleBlocks[] = {
    Block(kPositionAndSize, 5),       Block(kCentre, 5),
    Block(kCircleWidth, 5),           Block(kAppearance, kSecondTop),
    Block(kCircleStyle, kSecondTop),  Block(kFill, kSecondTop),
    Block(kHelpingGrid, GridTop(kCircleHeight)), Block(kCloseButton, CloseTop(kCircleHeight)),
};
const BlockDef kLineBlocks[] = {
    Block(kXLocation, 5),
    Block(kYLocation, kPointsYTop),
    Block(kLineAppearance, kPointsAppearanceTop),
    Block(kLineOrSpline, kPointsAppearanceTop),
    Block(kHelpingGrid, GridTop(kLineHeight)),
    Block(kCloseButton, CloseTop(kLineHeight)),
};
const BlockDef kPolygonBlocks[] = {
    Block(kXLocation, 5),
    Block(kYLocation, kPointsYTop),
    Block(kAppearance, kPointsAppearanceTop),
    Block(kLineOrSpline, kPointsAppearanceTop),
    Block(kFill, kPointsAppearanceTop),
    Block(kHelpingGrid, GridTop(kPolygonHeight)),
    Block(kCloseButton, CloseTop(kPolygonHeight)),
};
const BlockDef kSymbolBlocks[] = {
    Block(kPosition, 5),
    Block(kCentre, 5),
    Block(kSymbolAppearance, 5 + 32 + 5),
    Block(kHelpingGrid, GridTop(kSymbolHeight)),
    Block(kCloseButton, CloseTop(kSymbolHeight)),
};
const BlockDef kImageBlocks[] = {
    Block(kPositionAndOptionalSize, 5),
    Block(kLeftTopWidthHeight, 5),
    Block(kImageFile, kSecondTop),
    Block(kHelpingGrid, GridTop(kImageHeight)),
    Block(kCloseButton, CloseTop(kImageHeight)),
};

bool IsList(const PageRow& row) { return row.def->kind == RowKind::List || row.def->kind == RowKind::ColorList; }

// Blank, tab, CR and LF only.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

int PointCountOf(double typed) { return std::clamp<int32_t>(ToInt32(typed), 0, kMaxObjectPoints); }

const PageTable kNoTable{std::span<const BlockDef>{}};

const PageTable& TableOf(int type) {
    const PageTable* table = ObjectEditorTable(type);
    return table ? *table : kNoTable;
}

}  // namespace

short ObjectEditorHeight(int type) {
    switch (type) {
    case kObjectText: return kTextHeight;
    case kObjectBox: return kBoxHeight;
    case kObjectCircle: return kCircleHeight;
    case kObjectLine: return kLineHeight;
    case kObjectImage: return kImageHeight;
    case kObjectSymbol: return kSymbolHeight;
    case kObjectPolygon: return kPolygonHeight;
    default: return 0;
    }
}

std::string ObjectEditorTitle(int slot) { return "Edit Custom Object " + std::to_string(slot); }

const PageTable* ObjectEditorTable(int type) {
    static const PageTable text(kTextBlocks), box(kBoxBlocks), circle(kCircleBlocks), line(kLineBlocks),
        image(kImageBlocks), symbol(kSymbolBlocks), polygon(kPolygonBlocks);
    switch (type) {
    case kObjectText: return &text;
    case kObjectBox: return &box;
    case kObjectCircle: return &circle;
    case kObjectLine: return &line;
    case kObjectImage: return &image;
    case kObjectSymbol: return &symbol;
    case kObjectPolygon: return &polygon;
    default: return nullptr;
    }
}

ObjectEditor::ObjectEditor(EditorContext& ctx, EditorUi& ui, ControlSurface& surface, int slot, int type)
    : DialogLogic(ctx, ui, surface, TableOf(type)),
      slot_(std::clamp(slot, 1, kObjectCount)),
      type_(type),
      xPoints_(surface, kXPoints, kXCount, kMaxObjectPoints),
      yPoints_(surface, kYPoints, kYCount, kMaxObjectPoints) {}

CustomObjectRecord& ObjectEditor::Object() { return ctx_.doc.Object(slot_); }

bool ObjectEditor::IsChartRow(const PageRow& row) const { return row.id == kGridSize || row.id == kGridColor; }

void ObjectEditor::Open() {
    CreateRows(table_, surface_);
    RefreshRows(table_, surface_, ctx_.doc, slot_);
    const CustomObjectRecord& o = Object();
    const bool inUse = o.nNumber > 0;
    // A value that is none of a list's items (from a chart file of another writer) shows
    // no item, so that applying keeps it. A new object shows the first items instead:
    // they are its defaults.
    for (const PageRow& row : table_.Rows()) {
        if (!IsList(row) || !row.def->field || (!inUse && !IsChartRow(row))) continue;
        const FieldRef f = row.def->field(ctx_.doc, slot_, row.instance);
        if (f.i && surface_.SelectedValue(row.id) != *f.i) surface_.SelectPosition(row.id, -1);
    }
    if (!inUse && type_ == kObjectLine && surface_.SelectedValue(kPenSize) != o.nPenSize)
        surface_.SelectValue(kPenSize, kDefaultPenSize);
    if (type_ == kObjectText || type_ == kObjectImage) surface_.SetText(kText, o.Text());
    if (HasPoints()) LoadPoints();
}

void ObjectEditor::Close() {
    if (closed_) return;
    ApplyAll();
    Rebuild(false);
    // What the controls report while the dialog goes is not the user's doing.
    closed_ = true;
}

bool ObjectEditor::RunRule(const PageRow& row, Notify how) {
    if (closed_) return true;
    switch (row.id) {
    case kClose: ui_.CloseDialog(); return true;
    case kXCount: ResizeGrid(kXCount, kXPoints); return true;
    case kYCount: ResizeGrid(kYCount, kYPoints); return true;
    case kXPoints:
    case kYPoints:
        if (how == Notify::GridPaste || how == Notify::GridCopy || how == Notify::GridUndo) {
            GridKey(row.id, how);
            return true;
        }
        ApplyAll();
        Rebuild(false);
        return true;
    case kImageButton: ChooseImageFile(); return true;
    default: break;
    }
    if (IsChartRow(row)) {
        ApplyRow(row, surface_, ctx_.doc, slot_);
        Rebuild(false);
        return true;
    }
    if (row.def->field || row.id == kText) {
        WriteField(row);
        Rebuild(false);
        return true;
    }
    return false;
}

void ObjectEditor::GridKey(int gridId, Notify how) {
    PasteColumn& focused = gridId == kXPoints ? static_cast<PasteColumn&>(xPoints_) : yPoints_;
    const int row = surface_.GridFocusRow(gridId);
    bool changed = false;
    switch (how) {
    case Notify::GridCopy: clipboard_.Copy(ui_, focused); return;
    case Notify::GridPaste: changed = clipboard_.Paste(ui_, row, {&xPoints_, &yPoints_}, focused); break;
    default: changed = clipboard_.Undo(ui_); break;
    }
    if (!changed) return;
    ApplyAll();
    Rebuild(false);
    surface_.FocusGridRow(gridId, row);
}

void ObjectEditor::WriteField(const PageRow& row) {
    CustomObjectRecord& o = Object();
    if (o.nNumber > 0 && o.nType == type_) {
        if (row.id == kText)
            StoreText();
        else
            ApplyRow(row, surface_, ctx_.doc, slot_);
        return;
    }
    // New, or removed by an earlier apply while the editor stayed open: from now on the
    // preview shows what the editor shows. Closing removes it again if it stays empty.
    StoreControls();
    o.nNumber = slot_;
    o.nType = type_;
}

void ObjectEditor::StoreControls() {
    ApplyRows(table_, surface_, ctx_.doc, slot_, [this](const PageRow& row) { return !IsChartRow(row); });
    if (type_ == kObjectText || type_ == kObjectImage) StoreText();
    if (HasPoints()) StorePoints();
}

void ObjectEditor::ApplyAll() {
    StoreControls();
    CustomObjectRecord& o = Object();
    if (o.nNumber == 0) o.nNumber = slot_;
    // A colour pick or a grid entry may have removed the object while the editor was
    // open; whatever is applied later is this editor's type again.
    o.nType = type_;
    if (IsEmpty()) Remove();
    ApplyRows(table_, surface_, ctx_.doc, slot_, [this](const PageRow& row) { return IsChartRow(row); });
}

void ObjectEditor::StoreText() {
    std::string text = surface_.Text(kText);
    // A file name with blanks around it names no file.
    if (type_ == kObjectImage) text = TrimBlanks(text);
    if (AllocObjectText(ctx_.doc, slot_, text.size() + 1) != 0) return;
    std::memcpy(Object().pText.data(), text.data(), text.size());
}

void ObjectEditor::StorePoints() {
    const std::vector<double> xs = surface_.GridValues(kXPoints);
    const std::vector<double> ys = surface_.GridValues(kYPoints);
    // Grids of different lengths: the shorter one counts as 0 beyond its end, so that
    // no typed point is dropped.
    const std::size_t n = std::max(xs.size(), ys.size());
    CustomObjectRecord& o = Object();
    if (AllocObjectPoints(ctx_.doc, slot_, n * sizeof(int32_t), PointAxis::X) != 0 ||
        AllocObjectPoints(ctx_.doc, slot_, n * sizeof(int32_t), PointAxis::Y) != 0) {
        o.nPointCount = 0;
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        o.pXPoints[i] = i < xs.size() ? ToInt32(xs[i]) : 0;
        o.pYPoints[i] = i < ys.size() ? ToInt32(ys[i]) : 0;
    }
    o.nPointCount = static_cast<int32_t>(n);
}

void ObjectEditor::LoadPoints() {
    const CustomObjectRecord& o = Object();
    const int rows = o.nPointCount > 0 ? o.nPointCount : type_ == kObjectLine ? kNewLinePoints : kNewPolygonPoints;
    const auto load = [&](int countId, int gridId, const std::vector<int32_t>& points) {
        std::vector<double> values(points.begin(), points.begin() + std::min<std::size_t>(points.size(), rows));
        surface_.SetNumber(countId, rows);
        surface_.SetGridRows(gridId, rows);
        surface_.SetGridValues(gridId, values);
    };
    load(kXCount, kXPoints, o.pXPoints);
    load(kYCount, kYPoints, o.pYPoints);
}

bool ObjectEditor::IsEmpty() const {
    const CustomObjectRecord& o = ctx_.doc.Object(slot_);
    switch (type_) {
    case kObjectText: return IsBlank(surface_.Text(kText));
    case kObjectImage: return TrimBlanks(surface_.Text(kText)).empty();
    case kObjectLine:
    case kObjectPolygon: {
        int64_t sum = 0;
        for (int32_t v : o.pXPoints) sum += std::llabs(v);
        for (int32_t v : o.pYPoints) sum += std::llabs(v);
        return sum == 0;
    }
    // Sizes and places count by their amounts: a box 10 wide and -10 high is not empty.
    case kObjectCircle:
    case kObjectBox: return std::llabs(o.nWidth) + std::llabs(o.nHeight) == 0;
    case kObjectSymbol: return std::llabs(o.nLeft) + std::llabs(o.nTop) == 0;
    default: return true;
    }
}

void ObjectEditor::Remove() {
    Object().nType = kObjectNothing;
    ClearObjects(ctx_.doc, slot_);
}

void ObjectEditor::ResizeGrid(int countId, int gridId) {
    const double typed = surface_.Number(countId);
    const int rows = PointCountOf(typed);
    std::vector<double> values = surface_.GridValues(gridId);
    values.resize(std::min<std::size_t>(values.size(), static_cast<std::size_t>(rows)));
    surface_.SetGridRows(gridId, rows);
    surface_.SetGridValues(gridId, values);
    if (typed != rows) surface_.SetNumber(countId, rows);
    surface_.Focus(gridId);
}

void ObjectEditor::ChooseImageFile() {
    std::string path;
    if (!AskImageFile(ui_, path)) return;
    surface_.SetText(kText, path);
    if (const PageRow* field = table_.Find(kText)) WriteField(*field);
    Rebuild(false);
}

}  // namespace kvr
