#include "control_page.h"

#include <array>

#include "file_dialogs.h"
#include "page_sync.h"
#include "text_rules.h"

namespace kvr {

using namespace control_ids;

namespace {

#define CONTROL_FIELD(f) [](ChartDocument& d, int, int) { return Ref(d.control.f); }
#define HEADER_FIELD(f) [](ChartDocument& d, int, int n) { return Ref(d.Region(n).f); }

constexpr ListItem kStyles[] = {
    {"Flat", KVR_CTRLSTYLEFLAT},        {"Flat with shadow", KVR_CTRLSTYLEFLATSHADOW},
    {"3D wide", KVR_CTRLSTYLE3D},       {"3D small", KVR_CTRLSTYLE3DLIGHT},
    {"Image", KVR_CTRLSTYLEIMAGE},      {"Image tiled", KVR_CTRLSTYLEIMAGETILED},
};

constexpr ListItem kChartTypes[] = {
    {"Non-grid based (Pie, Donut, Pyramide)", kAxisNonGrid},
    {"Grid-based (Bar, Line, Area)", kAxisGridBased},
    {"XY scatter chart", kAxisXY},
};

constexpr ListItem kObjectTypes[] = {
    {"Nothing", kObjectNothing}, {"Box", kObjectBox},         {"Circle", kObjectCircle}, {"Image", kObjectImage},
    {"Line", kObjectLine},       {"Polygon", kObjectPolygon}, {"Symbol", kObjectSymbol}, {"Text", kObjectText},
};

// Ids relative to 10000.
const RowDef kControlRows[] = {
    {kFrame - 10000, RowKind::Frame, "Control", 0, 0, 190, 112},
    {kWidthLabel - 10000, RowKind::Label, "Width", 8, 14, 30, 8},
    {kWidth - 10000, RowKind::Numeric, "", 40, 12, 40, 12, CONTROL_FIELD(nWidth), Effect::Recreate},
    {kHeightLabel - 10000, RowKind::Label, "Height", 96, 14, 30, 8},
    {kHeight - 10000, RowKind::Numeric, "", 128, 12, 40, 12, CONTROL_FIELD(nHeight), Effect::Recreate},
    {kStyleLabel - 10000, RowKind::Label, "Style", 8, 31, 30, 8},
    {kStyle - 10000, RowKind::List, "", 40, 29, 128, 100, CONTROL_FIELD(nCtrlStyle), Effect::None, kStyles},
    {kColorLabel - 10000, RowKind::Label, "Color", 8, 47, 30, 8},
    {kBackColor - 10000, RowKind::ColorList, "", 40, 45, 128, 150, CONTROL_FIELD(nBackColor)},
    {kBackColorButton - 10000, RowKind::PickerButton, "...", 170, 45, 14, 12, nullptr, Effect::None, {},
     kBackColor - 10000},
    {kImageLabel - 10000, RowKind::Label, "Image", 8, 63, 30, 8},
    {kImage - 10000, RowKind::Text, "", 40, 61, 128, 12, CONTROL_FIELD(sBgImage), Effect::Recreate},
    {kImageButton - 10000, RowKind::FileButton, "", 170, 61, 14, 12, nullptr, Effect::None, {}, kImage - 10000},
    {kFontLabel - 10000, RowKind::Label, "Font", 8, 79, 30, 8},
    {kFont - 10000, RowKind::TextList, "", 40, 77, 128, 150, CONTROL_FIELD(sFontName)},
    {kToolTipLabel - 10000, RowKind::Label, "ToolTip Width", 8, 95, 50, 8},
    {kToolTipWidth - 10000, RowKind::Numeric, "", 60, 93, 40, 12, CONTROL_FIELD(nToolTipWidth)},
};

const RowDef kRegionRows[] = {
    {0, RowKind::Frame, "Region", 0, 0, 190, 62, nullptr, Effect::None, {}, 1, {}, true},
    {kRegionAdd, RowKind::Check, "Add region", 8, 11, 70, 10, HEADER_FIELD(nUsed)},
    {kRegionBorder, RowKind::Check, "Show border", 90, 11, 70, 10, HEADER_FIELD(nShowBorder), Effect::Recreate},
    {3, RowKind::Label, "Left", 8, 24, 38, 8},
    {4, RowKind::Label, "Top", 50, 24, 38, 8},
    {5, RowKind::Label, "Width", 92, 24, 38, 8},
    {6, RowKind::Label, "Height", 134, 24, 38, 8},
    {7, RowKind::Label, "Basic        chart type", 8, 46, 40, 16},
    {kRegionLeft, RowKind::Numeric, "", 8, 32, 38, 12, HEADER_FIELD(nLeft), Effect::Recreate},
    {9, RowKind::Numeric, "", 50, 32, 38, 12, HEADER_FIELD(nTop), Effect::Recreate},
    {10, RowKind::Numeric, "", 92, 32, 38, 12, HEADER_FIELD(nWidth), Effect::Recreate},
    {11, RowKind::Numeric, "", 134, 32, 38, 12, HEADER_FIELD(nHeight), Effect::Recreate},
    {kRegionChartType, RowKind::List, "", 50, 47, 134, 60, HEADER_FIELD(nAxisKind), Effect::None, kChartTypes},
};

// Ids relative to 1 + (slot - 1): the frame 14000 + slot and so on.
const RowDef kObjectRows[] = {
    {14000, RowKind::Frame, "Custom Object", 0, 0, 190, 28, nullptr, Effect::None, {}, 1, {}, true},
    {14600, RowKind::Label, "Type", 8, 13, 20, 8},
    {14100, RowKind::List, "", 30, 11, 70, 100, nullptr, Effect::None, kObjectTypes},
    {14200, RowKind::Button, "Edit object", 106, 10, 78, 14, nullptr, Effect::None, {}, 1, {}, true, " ..."},
};

constexpr short kRegionsTop = 120;
constexpr short kRegionPitch = 66;
constexpr short kObjectsTop = kRegionsTop + kRegionCount * kRegionPitch;
constexpr short kObjectPitch = 30;

const BlockDef kBlocks[] = {
    {"control", kControlRows, 1, 1, 10000, 0, 4, 0, 112},
    {"region", kRegionRows, kRegionCount, 1, RegionBase(1), 20, kRegionsTop, kRegionPitch, 62},
    {"object", kObjectRows, kObjectCount, 1, 1, 1, kObjectsTop, kObjectPitch, 28},
};

int RegionOfHeaderId(int id) { return (id - RegionBase(1)) / 20 + 1; }

}  // namespace

const PageTable& ControlPageTable() {
    static const PageTable table(kBlocks);
    return table;
}

int ControlPage::ContentHeight() { return kObjectsTop + kObjectCount * kObjectPitch + 4; }

RegionEnabling RegionHeaderEnabling(int n, bool inUse, bool previousInUse) {
    if (n == 1) return {true, true};
    return {inUse || previousInUse, inUse};
}

ControlPage::ControlPage(EditorContext& ctx, EditorUi& ui, ControlSurface& surface)
    : PageLogic(ctx, ui, surface, ControlPageTable()) {}

void ControlPage::Create() {
    CreateRows(table_, surface_);
    surface_.FillTextList(kFont, ui_.FontFamilies());
    Refresh();
}

void ControlPage::Refresh() {
    RefreshRows(table_, surface_, ctx_.doc, 0, [](const PageRow& row) { return row.block <= 1; });
    // Region 1 is always in use.
    surface_.SetChecked(RegionBase(1) + kRegionAdd, true);
    for (int slot = 1; slot <= kObjectCount; ++slot) RefreshObjectSlot(slot);
    EnableImageControls();
    EnableRegions();
}

void ControlPage::Apply() {
    ApplyRows(table_, surface_, ctx_.doc, 0, [](const PageRow& row) { return row.block <= 1; });
    int used = 0;
    for (int n = 1; n <= kRegionCount; ++n) used += ctx_.doc.Region(n).nUsed != 0;
    ctx_.doc.control.nRegionCount = used;
}

void ControlPage::RefreshObjectSlot(int slot) {
    const CustomObjectRecord& o = ctx_.doc.Object(slot);
    const bool inUse = o.nNumber > 0;
    surface_.SelectValue(ObjectTypeList(slot), inUse ? o.nType : kObjectNothing);
    surface_.Enable(ObjectEditButton(slot), inUse);
}

void ControlPage::EnableImageControls() {
    const int32_t style = surface_.SelectedValue(kStyle);
    const bool image = style == KVR_CTRLSTYLEIMAGE || style == KVR_CTRLSTYLEIMAGETILED;
    for (int id : {kImageLabel, kImage, kImageButton}) surface_.Enable(id, image);
}

void ControlPage::EnableRegions() {
    bool previous = true;
    for (int n = 1; n <= kRegionCount; ++n) {
        const int b = RegionBase(n);
        const bool inUse = surface_.Checked(b + kRegionAdd);
        const RegionEnabling e = RegionHeaderEnabling(n, inUse, previous);
        surface_.Enable(b, e.frameAndBox);
        surface_.Enable(b + kRegionAdd, n != 1 && e.frameAndBox);
        for (int k = kRegionBorder; k <= kRegionLast; ++k) surface_.Enable(b + k, e.rest);
        previous = inUse;
    }
}

bool ControlPage::RunRule(const PageRow& row, Notify) {
    const int id = row.id;
    switch (id) {
    case kStyle: StyleChanged(); return true;
    case kBackColor:
        ctx_.sink.SETCTRLBGCOLOR(kChartCtrlId, surface_.SelectedValue(kBackColor));
        ctx_.sink.Draw(kChartCtrlId);
        Apply();
        return true;
    case kImageButton: ChooseImage(); return true;
    case kFont:
        ctx_.sink.SETCTRLFONT(kChartCtrlId, surface_.SelectedText(kFont).c_str());
        ctx_.sink.Draw(kChartCtrlId);
        Apply();
        return true;
    case kToolTipWidth:
        ctx_.sink.SETTOOLTIPWIDTH(kChartCtrlId, ToInt32(surface_.Number(kToolTipWidth)));
        Apply();
        return true;
    default: break;
    }
    if (row.block == 1) {
        const int n = RegionOfHeaderId(id);
        if (id == RegionBase(n) + kRegionAdd) {
            AddRegionClicked(n);
            return true;
        }
        if (id == RegionBase(n) + kRegionChartType) {
            ChartTypeChanged(n);
            return true;
        }
    }
    if (row.block == 2) {
        if (id == ObjectTypeList(row.instance)) ObjectTypeChosen(row.instance);
        if (id == ObjectEditButton(row.instance)) EditObject(row.instance);
        return true;
    }
    return false;
}

void ControlPage::StyleChanged() {
    const int32_t style = surface_.SelectedValue(kStyle);
    EnableImageControls();
    // Below the image styles a background image means nothing; it is dropped.
    if (style < KVR_CTRLSTYLEIMAGE) {
        ctx_.doc.control.sBgImage.Set("");
        surface_.SetText(kImage, "");
    }
    Apply();
    ctx_.sink.SETCTRLSTYLE(kChartCtrlId, style);
    ctx_.sink.Draw(kChartCtrlId);
}

bool AskImageFile(EditorUi& ui, std::string& path) {
    const FileDialogSetup setup{"Open Image File",
                                {{"Image Files (*.jpg*.png*.bmp*.gif)", "*.jpg;*.jpeg;*.bmp;*.gif"},
                                 {"All Files (*.*)", "*.*"}},
                                "jpg",
                                "",
                                kOfnPathMustExist | kOfnFileMustExist};
    return FileDialogsInUse().AskOpen(ui.Owner(), setup, path);
}

void ControlPage::ChooseImage() {
    std::string path;
    if (!AskImageFile(ui_, path)) return;
    surface_.SetText(kImage, path);
    Apply();
    Rebuild(true);
}

void ControlPage::AddRegionClicked(int n) {
    // Leaving a region takes every later one with it.
    if (!surface_.Checked(RegionBase(n) + kRegionAdd))
        for (int later = n + 1; later <= kRegionCount; ++later) surface_.SetChecked(RegionBase(later) + kRegionAdd, false);
    EnableRegions();
    Apply();
    Rebuild(false);
}

void ControlPage::ChartTypeChanged(int n) {
    ctx_.pages.nPageScroll[static_cast<std::size_t>(n)] = 0;
    ResetRegion(ctx_.doc, n);
    if (resetRegionSeries) resetRegionSeries(n);
    Apply();
    surface_.Focus(kBackColorButton);
    Rebuild(false);
}

void ControlPage::ObjectTypeChosen(int slot) {
    const bool nothing = surface_.SelectedValue(ObjectTypeList(slot)) == kObjectNothing;
    surface_.Enable(ObjectEditButton(slot), !nothing);
    if (nothing && ctx_.doc.Object(slot).nNumber > 0) {
        ClearObjects(ctx_.doc, slot);
        Rebuild(false);
    }
}

void ControlPage::EditObject(int slot) {
    const int32_t type = surface_.SelectedValue(ObjectTypeList(slot));
    ctx_.doc.Object(slot).nType = type;
    ctx_.doc.nCurObject = slot;
    ui_.OpenObjectEditor(slot, type);
    RefreshObjectSlot(slot);
}

}  // namespace kvr
