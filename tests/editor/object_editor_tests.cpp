// The custom object editor without windows: its dialogs per object type, what a change
// writes, what closing keeps and removes, the point grids and the helping grid.
#include <map>
#include <random>
#include <set>

#include "control_page.h"
#include "datastring.h"
#include "editor_fixture.h"
#include "file_dialogs.h"
#include "named_colors.h"
#include "object_editor.h"
#include "platform.h"

using namespace kvr;
using namespace kvr::object_ids;

namespace {

// Two colour values that the colour lists name, so choosing them changes the document; a colour no
// list names changes nothing.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
constexpr int32_t kNavy = static_cast<int32_t>(0xFF000080);

// All seven object types, for the tests that go through each dialog.
const std::vector<int> kAllTypes = {kObjectText,  kObjectBox,    kObjectCircle, kObjectLine,
                                    kObjectImage, kObjectSymbol, kObjectPolygon};

// The editor runs on the shared fixture's document, sink and recording UI; each Open makes a new
// editor on a fresh surface.
class ObjectEditorTest : public EditorTest {
public:
    // Public: the case tables drive the edits through a reference to the fixture.
    std::unique_ptr<ObjectEditor> editor;

    // What the control page's edit button does, then the editor's opening.
    ObjectEditor& Open(int slot, int type) {
        doc.Object(slot).nType = type;
        doc.nCurObject = slot;
        // A fresh surface, so no control from the previous dialog is still present when the tests
        // compare the set of controls exactly.
        surface = MemorySurface{};
        editor = std::make_unique<ObjectEditor>(ctx, ui, surface, slot, type);
        editor->Open();
        // Calls made while the dialog opens are dropped, so Rebuilds and Drawn count only what the
        // user's edits cause.
        sink.lines.clear();
        return *editor;
    }
    void Close() { editor->Close(); }

    // A user's edits: focus in, new value, focus out; a choice; a click; a grid entry.
    void TypeNumber(int id, double value) {
        // The editor sees focus arrive while the field holds its old value and leave with the new
        // one; leaving a field at the value it showed asks for no rebuild.
        editor->OnCommand(id, Notify::FocusIn);
        surface.SetNumber(id, value);
        editor->OnCommand(id, Notify::FocusOut);
    }
    void TypeText(int id, const std::string& text) {
        editor->OnCommand(id, Notify::FocusIn);
        surface.SetText(id, text);
        editor->OnCommand(id, Notify::FocusOut);
    }
    void Choose(int id, int32_t value) {
        // The selection is set first, because the editor reads the surface when the notification
        // arrives.
        surface.SelectValue(id, value);
        editor->OnCommand(id, Notify::SelChange);
    }
    void ClickRadio(int on, int off) {
        // Both radios are set as a group would set them, so the editor finds a consistent pair
        // whichever one it reads.
        surface.SetChecked(on, true);
        surface.SetChecked(off, false);
        editor->OnCommand(on, Notify::Clicked);
    }
    // Types the points into the grids and leaves the Y grid with Tab.
    void TypePoints(const std::vector<double>& xs, const std::vector<double>& ys) {
        // Each count comes before its grid values, because a new count resizes the grid and would
        // cut or pad values set earlier.
        TypeNumber(kXCount, static_cast<double>(xs.size()));
        surface.SetGridValues(kXPoints, xs);
        TypeNumber(kYCount, static_cast<double>(ys.size()));
        surface.SetGridValues(kYPoints, ys);
        // Leaving the Y grid with Tab ends the entry; points are stored and the preview rebuilt
        // only then.
        editor->OnCommand(kYPoints, Notify::GridTab);
    }

    // A removed object: every identifying field is zero and the text and both point vectors are
    // empty.
    bool Free(int slot) {
        const CustomObjectRecord& o = doc.Object(slot);
        return o.nNumber == 0 && o.nType == 0 && o.pText.empty() && o.pXPoints.empty() && o.pYPoints.empty() &&
               o.nLeft == 0 && o.nWidth == 0;
    }
    // The preview's last build drew an object call of that name.
    bool Drawn(const std::string& call) { return sink.Count(call) > 0; }
};

// ---- The dialogs ------------------------------------------------------------------

TEST_F(ObjectEditorTest, EachTypeHasItsTitleHeightAndControls) {
    struct Case {
        int type;
        short height;
        std::set<int> controls;  // every control that is not a frame or a label
    };
    // Control groups shared between types: the helping grid and Close in every dialog, the fill
    // block in the filled shapes, the point grids in line and polygon.
    const std::set<int> bottom = {kGridSize, kGridColor, kGridColorButton, kClose};
    const std::set<int> fill = {kStyle, kBackColor, kBackColorButton, kLineColor, kLineColorButton, kTransparency};
    const std::set<int> points = {kXCount, kXPoints, kYCount, kYPoints, kLine, kSpline};
    // The lambda takes a copy of a and returns the union, so the shared sets stay unchanged for
    // the next case.
    auto with = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {kObjectCircle, 215, with(with({kLeft, kTop, kWidth}, fill), bottom)},
        {kObjectText, 380,
         with(with({kLeft, kTop, kWidth, kHeight, kText, kTextColor, kTextColorButton, kFontSize, kRegular, kBold,
                    kTextAlign, kLineAlign},
                   fill),
              bottom)},
        {kObjectBox, 225, with(with({kLeft, kTop, kWidth, kHeight}, fill), bottom)},
        {kObjectLine, 340,
         with(with(points, {kLineColor, kLineColorButton, kLineStyle, kPenSize, kStartCap, kEndCap}), bottom)},
        {kObjectPolygon, 320,
         with(with(points, {kBackColor, kBackColorButton, kLineColor, kLineColorButton, kTransparency}), bottom)},
        {kObjectSymbol, 170, with({kLeft, kTop, kBackColor, kBackColorButton, kSymbol}, bottom)},
        {kObjectImage, 170, with({kLeft, kTop, kWidth, kHeight, kText, kImageButton}, bottom)},
    };
    // The title carries the slot number, not the type.
    EXPECT_EQ(ObjectEditorTitle(7), "Edit Custom Object 7");
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        EXPECT_EQ(ObjectEditorHeight(c.type), c.height);
        Open(1, c.type);
        std::set<int> controls;
        for (const auto& [id, control] : surface.controls)
            if (control.kind != RowKind::Frame && control.kind != RowKind::Label) controls.insert(id);
        EXPECT_EQ(controls, c.controls);
        EXPECT_EQ(surface.At(kGridFrame).text, "Helping Grid");
        EXPECT_EQ(surface.At(kGridSizeLabel).text, "Size");
        EXPECT_EQ(surface.At(kGridColorLabel).text, "LineColor");
        EXPECT_EQ(surface.At(kClose).text, "&Close");
        // Every type's dialog offers the helping grid colour list with the same number of items.
        EXPECT_EQ(surface.At(kGridColor).itemValues.size(), 174u);
    }
    // The type for nothing and the unknown type 8 have no dialog: no height and no table.
    EXPECT_EQ(ObjectEditorHeight(kObjectNothing), 0);
    EXPECT_EQ(ObjectEditorTable(kObjectNothing), nullptr);
    EXPECT_EQ(ObjectEditorTable(8), nullptr);
}

TEST_F(ObjectEditorTest, CaptionsOfBlocksAndLabels) {
    struct Case {
        int type;
        std::vector<std::string> captions;  // frames and labels, in no particular order
    };
    const Case cases[] = {
        {kObjectCircle,
         {"Position and size", "Center X", "Center Y", "Width", "Appearance", "Style", "BGColor", "LineColor",
          "Transpa- rence factor", "(between 1 and 255)"}},
        {kObjectText,
         {"Position and optional size", "Left", "Top", "Width", "Height", "Text + Properties", "Text", "Color", "Size",
          "Stroke", "Text alignment", "Line alignment", "Box Properties", "Style", "BGColor", "LineColor",
          "Transpa- rence factor"}},
        {kObjectBox, {"Position and size", "Left", "Top", "Width", "Height", "Appearance", "Style"}},
        {kObjectLine,
         {"X location", "Number of   X points", "X points", "Y location", "Number of   Y points", "Y points",
          "Appearance", "LineColor", "LineStyle", "Pensize", "StartCap", "EndCap"}},
        {kObjectPolygon, {"X location", "Y location", "Appearance", "BGColor", "LineColor", "Transpa- rence factor"}},
        {kObjectSymbol, {"Position", "Center X", "Center Y", "Appearance", "Color", "Symbol"}},
        {kObjectImage, {"Position and optional size", "Left", "Height", "Name and path of image file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        Open(1, c.type);
        // A multiset, so a caption shown twice is counted twice; the check only needs at least one
        // of each.
        std::multiset<std::string> shown;
        for (const auto& [id, control] : surface.controls)
            if (control.kind == RowKind::Frame || control.kind == RowKind::Label) shown.insert(control.text);
        // ("LineColor" may stand twice: the object's and the helping grid's.)
        for (const std::string& caption : c.captions) EXPECT_GE(shown.count(caption), 1u) << caption;
    }
    // The same id kText is a multi-line text for a text object but a single-line field beside a
    // file button for an image.
    Open(1, kObjectText);
    EXPECT_EQ(surface.At(kRegular).text, "Regular");
    EXPECT_EQ(surface.At(kBold).text, "Bold");
    EXPECT_EQ(surface.At(kText).kind, RowKind::MultiText);
    Open(1, kObjectLine);
    EXPECT_EQ(surface.At(kLine).text, "Line");
    EXPECT_EQ(surface.At(kSpline).text, "Spline");
    Open(1, kObjectImage);
    EXPECT_EQ(surface.At(kText).kind, RowKind::Text);
    EXPECT_EQ(surface.At(kImageButton).kind, RowKind::FileButton);
}

TEST_F(ObjectEditorTest, ListsHoldTheirItemsInOrderAndANewObjectShowsTheDefaults) {
    const std::vector<std::string> boxStyles = {
        "Rectangle flat",          "Rectangle,rounded edges", "Rhombus",     "Gradient horizontal",
        "Gradient vertical",       "3D",                      "Rectangle flat + shadow",
        "Gradient h. + shadow",    "Gradient v. + shadow",    "3D + shadow"};
    // The text styles start with value 0 for no box, ahead of the ten box styles with values 1 to
    // 10.
    std::vector<std::string> textStyles = {"No visible box"};
    textStyles.insert(textStyles.end(), boxStyles.begin(), boxStyles.end());
    struct Case {
        int type;
        int list;
        std::vector<std::string> texts;
        std::vector<int32_t> values;
        int32_t shown;  // the selection of a new object
    };
    // Values need not follow item order: text alignment maps Left to 1, Center to 0 and Right to
    // 2, so a new text selects value 0, the second item; the end cap list orders its values
    // differently from the start cap list.
    const Case cases[] = {
        {kObjectCircle, kStyle, {"Circle flat", "Bullet"}, {1, 2}, 1},
        {kObjectBox, kStyle, boxStyles, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
        {kObjectText, kStyle, textStyles, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
        {kObjectText, kTextAlign, {"Left", "Center", "Right"}, {1, 0, 2}, 0},
        {kObjectText, kLineAlign, {"Horizontal", "Upward", "Downward"}, {0, 1, 3}, 0},
        {kObjectLine,
         kLineStyle,
         {"Flat Solid", "Flat Dot", "Flat Dash", "Flat DashDot", "Flat DashDotDot"},
         {21, 19, 18, 17, 16},
         21},
        {kObjectLine, kPenSize, {"1", "2", "3", "4", "5"}, {1, 2, 3, 4, 5}, 2},
        {kObjectLine,
         kStartCap,
         {"No anchor", "Round", "Bullet", "Arrow closed", "Arrow open"},
         {0, 1, 2, 3, 4},
         0},
        {kObjectLine,
         kEndCap,
         {"No anchor", "Arrow closed", "Arrow open", "Round", "Bullet"},
         {0, 3, 4, 1, 2},
         0},
        {kObjectSymbol,
         kSymbol,
         {"Bullet", "Point", "Diamond", "Square", "Star", "Arrow down", "Arrow up", "Circle", "Rectangle", "Cross",
          "Bullet small", "Point small", "Diamond small", "Square small", "Star small", "Arrow down small",
          "Arrow up small", "Circle small", "Rectangle small", "Cross small"},
         {21, 7, 2, 3, 4, 5, 6, 8, 9, 10, 22, 17, 12, 13, 14, 15, 16, 18, 19, 20},
         21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " list " + std::to_string(c.list));
        // The slot is cleared each time, so the selection shown is a new object's default and not
        // the previous case's choice.
        ClearObjects(doc, 4);
        Open(4, c.type);
        EXPECT_EQ(surface.At(c.list).itemTexts, c.texts);
        EXPECT_EQ(surface.At(c.list).itemValues, c.values);
        EXPECT_EQ(surface.SelectedValue(c.list), c.shown);
    }
}

TEST_F(ObjectEditorTest, EveryControlLiesInsideTheDialogWithoutOverlappingAnother) {
    for (int type : kAllTypes) {
        SCOPED_TRACE("type " + std::to_string(type));
        // The layout is checked from the static table, without opening a dialog.
        const PageTable& table = *ObjectEditorTable(type);
        struct Box {
            int id, x, y, cx, cy;
        };
        std::vector<Box> boxes;
        for (const PageRow& row : table.Rows()) {
            const RowDef& d = *row.def;
            // A row's y is relative to the top of its block, so the block's top is added to get
            // the dialog position.
            const int top = table.BlockTop(row) + d.y;
            // Drop-down lists take one line on the dialog; grids are sized in pixels
            // (about 3 by 2 pixels per unit with the dialog font).
            int cx = d.cx, cy = d.cy;
            if (d.kind == RowKind::List || d.kind == RowKind::ColorList) cy = 12;
            // For instance, a grid 90 by 130 pixels counts as 60 by 80 dialog units.
            if (d.sizeInPixels) cx = cx * 2 / 3, cy = cy * 8 / 13;
            EXPECT_GE(d.x, 0) << row.id;
            EXPECT_LE(d.x + cx, kObjectEditorWidth) << row.id;
            EXPECT_LE(top + cy, ObjectEditorHeight(type)) << row.id;
            // Frames are left out of the overlap test because they surround the controls of their
            // block.
            if (d.kind != RowKind::Frame) boxes.push_back({row.id, d.x, top, cx, cy});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                // Two boxes are apart when one ends at or before the other begins along x or along
                // y; boxes that only touch at an edge count as apart.
                const bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + a.cy <= b.y || b.y + b.cy <= a.y;
                EXPECT_TRUE(apart) << a.id << " and " << b.id;
            }
        // "&Close" 18 units above the bottom, centred.
        const PageRow* close = table.Find(kClose);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(table.BlockTop(*close) + close->def->y, ObjectEditorHeight(type) - 18);
        // Equal margins on both sides: for instance, a 50-unit button in a 250-unit dialog sits at
        // x 100.
        EXPECT_EQ(2 * close->def->x + close->def->cx, kObjectEditorWidth);
    }
}

// ---- Closing: what is kept and what is removed --------------------------------------

TEST_F(ObjectEditorTest, ClosingKeepsAFilledObjectAndRemovesAnEmptyOne) {
    struct Case {
        const char* name;
        int type;
        std::function<void(ObjectEditorTest&)> edit;
        bool kept;
    };
    // The keep rules these cases set: text and image need non-blank text, line and polygon a point
    // other than zero, box and circle a width other than zero (any height, even negative), and a
    // symbol a position other than 0, 0; a position alone does not keep a box or circle.
    const Case cases[] = {
        {"text", kObjectText, [](ObjectEditorTest& t) { t.TypeText(kText, "Sales up"); }, true},
        {"text of blanks and lines", kObjectText, [](ObjectEditorTest& t) { t.TypeText(kText, "  \r\n \t"); }, false},
        {"no text but placed", kObjectText, [](ObjectEditorTest& t) { t.TypeNumber(kLeft, 40); }, false},
        {"untouched text", kObjectText, [](ObjectEditorTest&) {}, false},
        {"image", kObjectImage, [](ObjectEditorTest& t) { t.TypeText(kText, "C:\\pics\\logo.png"); }, true},
        {"image of blanks", kObjectImage, [](ObjectEditorTest& t) { t.TypeText(kText, "   "); }, false},
        {"line", kObjectLine, [](ObjectEditorTest& t) { t.TypePoints({0, 0}, {0, 5}); }, true},
        {"line of zeros", kObjectLine, [](ObjectEditorTest& t) { t.TypePoints({0, 0, 0}, {0, 0, 0}); }, false},
        {"untouched line", kObjectLine, [](ObjectEditorTest&) {}, false},
        {"polygon", kObjectPolygon, [](ObjectEditorTest& t) { t.TypePoints({10, 50, 30}, {10, 10, 40}); }, true},
        {"polygon of zeros", kObjectPolygon, [](ObjectEditorTest& t) { t.Choose(kBackColor, kRed); }, false},
        {"box 0 x 0", kObjectBox, [](ObjectEditorTest& t) { t.TypeNumber(kLeft, 30); }, false},
        {"box 10 x 0", kObjectBox, [](ObjectEditorTest& t) { t.TypeNumber(kWidth, 10); }, true},
        {"box 10 x -10",
         kObjectBox,
         [](ObjectEditorTest& t) {
             t.TypeNumber(kWidth, 10);
             t.TypeNumber(kHeight, -10);
         },
         true},
        {"circle", kObjectCircle, [](ObjectEditorTest& t) { t.TypeNumber(kWidth, 20); }, true},
        {"circle without width", kObjectCircle, [](ObjectEditorTest& t) { t.TypeNumber(kLeft, 100); }, false},
        {"symbol at 0, 7", kObjectSymbol, [](ObjectEditorTest& t) { t.TypeNumber(kTop, 7); }, true},
        {"symbol at 0, 0", kObjectSymbol, [](ObjectEditorTest& t) { t.Choose(kSymbol, KVR_SYMBOL_STAR); }, false},
        {"symbol at 30, -30",
         kObjectSymbol,
         [](ObjectEditorTest& t) {
             t.TypeNumber(kLeft, 30);
             t.TypeNumber(kTop, -30);
         },
         true},
    };
    const std::map<int, std::string> calls = {
        {kObjectText, "KVR_COText"},   {kObjectBox, "KVR_COBox"},       {kObjectCircle, "KVR_COCircle"},
        {kObjectLine, "KVR_COLine"},   {kObjectImage, "KVR_COImage"},   {kObjectSymbol, "KVR_COSymbol"},
        {kObjectPolygon, "KVR_COPolygon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared slot, so only its own edit decides whether the object
        // stays.
        ClearObjects(doc, 5);
        Open(5, c.type);
        c.edit(*this);
        // Only the calls made by closing are counted.
        sink.lines.clear();
        Close();
        const CustomObjectRecord& o = doc.Object(5);
        if (c.kept) {
            EXPECT_EQ(o.nNumber, 5);
            EXPECT_EQ(o.nType, c.type);
        } else {
            EXPECT_TRUE(Free(5));
        }
        // The preview follows the close.
        EXPECT_EQ(Drawn(calls.at(c.type)), c.kept);
        EXPECT_EQ(Rebuilds(), 1);
    }
}

TEST_F(ObjectEditorTest, ClosingStoresWhatEachTypeShows) {
    // Text: every property and the text as typed.
    Open(2, kObjectText);
    TypeText(kText, "Q1\r\nresults ");
    TypeNumber(kLeft, 120);
    TypeNumber(kTop, 40);
    TypeNumber(kFontSize, 14);
    ClickRadio(kBold, kRegular);
    Choose(kTextColor, kNavy);
    Choose(kTextAlign, KVR_TEXTRIGHT);
    Choose(kLineAlign, KVR_LINE_DOWNWARD);
    Choose(kStyle, KVR_BOX_GRADIENTV_SHADOW);
    Choose(kBackColor, kRed);
    TypeNumber(kTransparency, 128);
    Close();
    const CustomObjectRecord& t = doc.Object(2);
    EXPECT_EQ(t.Text(), "Q1\r\nresults ");
    // pText stores the text plus one terminating byte, so its size is the typed length plus one;
    // the trailing blank is kept for text objects.
    EXPECT_EQ(t.pText.size(), std::string("Q1\r\nresults ").size() + 1);
    EXPECT_EQ(t.nLeft, 120);
    EXPECT_EQ(t.nTop, 40);
    EXPECT_EQ(t.nFontSize, 14);
    EXPECT_EQ(t.nBold, 1);
    EXPECT_EQ(t.nTextColor, kNavy);
    EXPECT_EQ(t.nTextAlign, KVR_TEXTRIGHT);
    EXPECT_EQ(t.nLineAlign, KVR_LINE_DOWNWARD);
    EXPECT_EQ(t.nStyle, KVR_BOX_GRADIENTV_SHADOW);
    EXPECT_EQ(t.nBackColor, kRed);
    EXPECT_EQ(t.nTransparency, 128);

    // Line: the points and the appearance; a new line gets pen size 2.
    Open(3, kObjectLine);
    // The Y value 100.4 is stored as the whole number 100, since points are kept as int32 values.
    TypePoints({40, 200}, {100, 100.4});
    Choose(kEndCap, KVR_ANCHOR_ARROW_CLOSED);
    // The Spline radio is stored as nLineType 1, and the line style nobody chose keeps the new
    // line's default.
    ClickRadio(kSpline, kLine);
    Close();
    const CustomObjectRecord& l = doc.Object(3);
    EXPECT_EQ(l.nPointCount, 2);
    EXPECT_EQ(l.pXPoints, (std::vector<int32_t>{40, 200}));
    EXPECT_EQ(l.pYPoints, (std::vector<int32_t>{100, 100}));
    EXPECT_EQ(l.nEndCap, KVR_ANCHOR_ARROW_CLOSED);
    EXPECT_EQ(l.nStartCap, KVR_ANCHOR_NONE);
    EXPECT_EQ(l.nPenSize, 2);
    EXPECT_EQ(l.nStyle, KVR_FLAT_LINE);
    EXPECT_EQ(l.nLineType, 1);
    // The preview's line call carries the slot number 3 right after its first argument.
    EXPECT_NE(sink.Text().find("KVR_COLine(5101, 3"), std::string::npos) << sink.Text();

    // Image: the file name without blanks around it.
    Open(4, kObjectImage);
    // Blanks around an image name are trimmed, unlike a text object's text.
    TypeText(kText, "  C:\\pics\\logo.png ");
    Close();
    EXPECT_EQ(doc.Object(4).Text(), "C:\\pics\\logo.png");

    // Symbol: its colour in nBackColor and the symbol in nStyle; a new circle is flat.
    Open(6, kObjectSymbol);
    TypeNumber(kLeft, 50);
    TypeNumber(kTop, 60);
    Choose(kBackColor, kRed);
    Close();
    EXPECT_EQ(doc.Object(6).nBackColor, kRed);
    // A new symbol takes the bullet as its symbol when none was chosen.
    EXPECT_EQ(doc.Object(6).nStyle, KVR_SYMBOL_BULLET);
    Open(7, kObjectCircle);
    TypeNumber(kWidth, 30);
    Close();
    EXPECT_EQ(doc.Object(7).nStyle, KVR_CIRCLE_FLAT);
}

TEST_F(ObjectEditorTest, ARemovedObjectLeavesItsSlotAtNothingOnTheControlPage) {
    MemorySurface pageSurface;
    ControlPage page{ctx, ui, pageSurface};
    page.Create();
    MemorySurface editorSurface;
    std::function<void(ObjectEditor&)> user;
    // The UI hook runs a whole editor visit while the page waits for OpenObjectEditor: open, the
    // user's actions held in user, then close; the page reads the slot back once this returns.
    ui.whileEditingObject = [&](int slot, int type) {
        ObjectEditor e(ctx, ui, editorSurface, slot, type);
        e.Open();
        user(e);
        e.Close();
    };
    // Slot 9's type list and its edit button on the control page.
    const int list = control_ids::ObjectTypeList(9), button = control_ids::ObjectEditButton(9);
    // Choosing a type on the page must enable the edit button before it is clicked.
    auto edit = [&](int type, std::function<void(ObjectEditor&)> what) {
        user = std::move(what);
        pageSurface.SelectValue(list, type);
        page.OnCommand(list, Notify::SelChange);
        EXPECT_TRUE(pageSurface.Enabled(button));
        page.OnCommand(button, Notify::Clicked);
    };

    // A new text closed without text.
    edit(kObjectText, [](ObjectEditor&) {});
    // Removing the object also sets the page's list back to nothing and disables the button.
    EXPECT_EQ(pageSurface.SelectedValue(list), kObjectNothing);
    EXPECT_FALSE(pageSurface.Enabled(button));
    EXPECT_TRUE(Free(9));

    // A box made, then emptied in a second visit.
    edit(kObjectBox, [&](ObjectEditor& e) {
        e.OnCommand(kWidth, Notify::FocusIn);
        editorSurface.SetNumber(kWidth, 80);
        e.OnCommand(kWidth, Notify::FocusOut);
    });
    EXPECT_EQ(pageSurface.SelectedValue(list), kObjectBox);
    EXPECT_TRUE(pageSurface.Enabled(button));
    EXPECT_EQ(doc.Object(9).nWidth, 80);
    // A second visit without edits: the editor shows the stored width, and closing keeps the box.
    page.OnCommand(button, Notify::Clicked);  // the editor shows 80 again, and closing keeps it
    EXPECT_EQ(doc.Object(9).nNumber, 9);
    user = [&](ObjectEditor& e) {
        EXPECT_EQ(editorSurface.Number(kWidth), 80);
        e.OnCommand(kWidth, Notify::FocusIn);
        editorSurface.SetNumber(kWidth, 0);
        e.OnCommand(kWidth, Notify::FocusOut);
    };
    // A third visit sets the width to 0, which removes the box on close.
    page.OnCommand(button, Notify::Clicked);
    EXPECT_EQ(pageSurface.SelectedValue(list), kObjectNothing);
    EXPECT_FALSE(pageSurface.Enabled(button));
    EXPECT_TRUE(Free(9));
    // One request per click: the text visit, then the three box visits, each with the type the
    // page list held.
    EXPECT_EQ(ui.asked, (std::vector<std::string>{"object 9 1", "object 9 2", "object 9 2", "object 9 2"}));
}

// ---- Open, then close: nothing changes -------------------------------------------

// An object as the designer or a chart file may hold it: in use, not empty, every
// value of its lists among the items, colours named or not.
void Randomize(ChartDocument& doc, int slot, int type, std::mt19937& rng) {
    // Both bounds are inclusive, as uniform_int_distribution makes them.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto of = [&](std::initializer_list<int32_t> values) {
        return *(values.begin() + pick(0, static_cast<int>(values.size()) - 1));
    };
    const auto colors = ColorTable();
    auto color = [&] {
        // Now and then a colour no list names (another writer's, half transparent).
        if (pick(0, 5) == 0) return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(pick(0, 0xFFFFFF)));
        return colors[static_cast<std::size_t>(pick(0, kColorTableSize - 1))].value;
    };
    ClearObjects(doc, slot);
    CustomObjectRecord& o = doc.Object(slot);
    o.nNumber = slot;
    o.nType = type;
    // Reserved fields get values too, so a round trip must keep fields the dialog never shows.
    o.nReserved5 = pick(0, 9);
    o.nReserved8 = pick(0, 9);
    o.nLeft = pick(-50, 600), o.nTop = pick(-50, 450);
    if (o.nLeft == 0 && o.nTop == 0) o.nLeft = 1;  // a symbol there would be empty
    // A width of at least 1 keeps boxes and circles from counting as empty, so closing never
    // removes them; the height may be 0.
    o.nWidth = pick(1, 300), o.nHeight = pick(0, 200);
    o.nLineColor = color(), o.nBackColor = color(), o.nTextColor = color();
    o.nTransparency = pick(0, 255);
    o.nTextAlign = of({0, 1, 2});
    o.nLineAlign = of({0, 1, 3});
    o.nBold = pick(0, 1);
    o.nFontSize = pick(0, 40);
    o.nLineType = pick(0, 1);
    o.nPenSize = pick(1, 5);
    o.nStartCap = pick(0, 4), o.nEndCap = pick(0, 4);
    // Each type gets a style from the values its list holds.
    switch (type) {
    case kObjectText: o.nStyle = pick(0, 10); break;
    case kObjectBox: o.nStyle = pick(1, 10); break;
    case kObjectCircle: o.nStyle = pick(1, 2); break;
    case kObjectLine: o.nStyle = of({16, 17, 18, 19, 21}); break;
    case kObjectSymbol: o.nStyle = pick(2, 22); break;
    default: o.nStyle = pick(0, 3); break;
    }
    // Now and then a style the lists do not offer.
    if (pick(0, 7) == 0) o.nStyle = 99;
    // Multi-line text or text with blanks around it, both to come back unchanged after closing.
    if (type == kObjectText) SetObjectText(doc, slot, pick(0, 1) ? "Revenue\r\n2024" : " x ");
    if (type == kObjectImage) SetObjectText(doc, slot, "C:\\img\\p" + std::to_string(pick(0, 99)) + ".png");
    if (type == kObjectLine || type == kObjectPolygon) {
        std::vector<int32_t> xs, ys;
        // Between one and nine points; the first X is at least 1, so the points are never all zero
        // and a line or polygon is not removed on close.
        for (int i = pick(1, 9); i > 0; --i) xs.push_back(pick(-20, 700)), ys.push_back(pick(-20, 500));
        xs[0] = 1 + pick(0, 10);
        SetObjectPoints(doc, slot, xs, ys);
    }
    // The chart's helping grid is randomized too, because every dialog shows it and closing may
    // store it.
    doc.control.nHelpingGridSize = pick(0, 30);
    doc.control.nHelpingGridColor = color();
}

TEST_F(ObjectEditorTest, OpeningAndClosingChangesNothing) {
    std::mt19937 rng(17);
    for (int round = 0; round < 60; ++round) {
        for (int type : kAllTypes) {
            // The slot cycles through all slots as the rounds go on.
            const int slot = 1 + round % kObjectCount;
            Randomize(doc, slot, type, rng);
            auto before = std::make_unique<ChartDocument>(doc);
            Open(slot, type);
            Close();
            const CustomObjectRecord& a = before->Object(slot);
            const CustomObjectRecord& b = doc.Object(slot);
            // The saved text, the object's vectors and the raw control bytes must all be as they
            // were before opening.
            ASSERT_EQ(WriteDataString(doc, ""), WriteDataString(*before, "")) << "round " << round << " type " << type;
            ASSERT_EQ(b.pText, a.pText);
            ASSERT_EQ(b.pXPoints, a.pXPoints);
            ASSERT_EQ(b.pYPoints, a.pYPoints);
            ASSERT_EQ(std::memcmp(&doc.control, &before->control, sizeof doc.control), 0);
        }
    }
}

// ---- Immediate changes -----------------------------------------------------------

TEST_F(ObjectEditorTest, EachChangeWritesItsOneFieldAndRebuildsOnce) {
    struct Case {
        int type;
        int id;
        double value;  // typed, or chosen
        // The record field each case must change, as a pointer to member.
        int32_t CustomObjectRecord::*field;
    };
    const Case cases[] = {
        {kObjectBox, kLeft, 11, &CustomObjectRecord::nLeft},
        {kObjectBox, kTop, 12, &CustomObjectRecord::nTop},
        {kObjectBox, kWidth, 13, &CustomObjectRecord::nWidth},
        {kObjectBox, kHeight, 14, &CustomObjectRecord::nHeight},
        {kObjectBox, kTransparency, 200, &CustomObjectRecord::nTransparency},
        {kObjectBox, kStyle, KVR_BOX_3D, &CustomObjectRecord::nStyle},
        {kObjectBox, kBackColor, kRed, &CustomObjectRecord::nBackColor},
        {kObjectBox, kLineColor, kNavy, &CustomObjectRecord::nLineColor},
        {kObjectCircle, kLeft, 70, &CustomObjectRecord::nLeft},
        {kObjectCircle, kStyle, KVR_CIRCLE_BULLET, &CustomObjectRecord::nStyle},
        {kObjectText, kFontSize, 22, &CustomObjectRecord::nFontSize},
        {kObjectText, kTextColor, kRed, &CustomObjectRecord::nTextColor},
        {kObjectText, kTextAlign, KVR_TEXTLEFT, &CustomObjectRecord::nTextAlign},
        {kObjectText, kLineAlign, KVR_LINE_UPWARD, &CustomObjectRecord::nLineAlign},
        {kObjectLine, kLineStyle, KVR_DASH_LINE, &CustomObjectRecord::nStyle},
        {kObjectLine, kPenSize, 5, &CustomObjectRecord::nPenSize},
        {kObjectLine, kStartCap, KVR_ANCHOR_BULLET, &CustomObjectRecord::nStartCap},
        {kObjectLine, kEndCap, KVR_ANCHOR_ARROW_OPEN, &CustomObjectRecord::nEndCap},
        {kObjectSymbol, kSymbol, KVR_SYMBOL_CROSS_SMALL, &CustomObjectRecord::nStyle},
        {kObjectSymbol, kBackColor, kNavy, &CustomObjectRecord::nBackColor},
        {kObjectImage, kHeight, 33, &CustomObjectRecord::nHeight},
    };
    std::mt19937 rng(3);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " control " + std::to_string(c.id));
        Randomize(doc, 8, c.type, rng);
        Open(8, c.type);
        // Copied after opening, so the expected document differs from this copy by the one field
        // alone.
        auto before = std::make_unique<ChartDocument>(doc);
        // The control's kind decides whether the value is typed into a field or chosen from a
        // list.
        const RowKind kind = surface.At(c.id).kind;
        if (kind == RowKind::Numeric)
            TypeNumber(c.id, c.value);
        else
            Choose(c.id, static_cast<int32_t>(c.value));
        EXPECT_EQ(doc.Object(8).*c.field, static_cast<int32_t>(c.value));
        // The same field is set in the copy; equal saved text then shows that no other field
        // moved.
        before->Object(8).*c.field = static_cast<int32_t>(c.value);
        EXPECT_EQ(WriteDataString(doc, ""), WriteDataString(*before, ""));
        EXPECT_EQ(Rebuilds(), 1);
        // A change rebuilds the preview but never re-creates the chart.
        EXPECT_EQ(Recreates(), 0);
    }
}

TEST_F(ObjectEditorTest, RadiosTextAndUnchangedFieldsAsTheUserLeavesThem) {
    std::mt19937 rng(5);
    Randomize(doc, 1, kObjectText, rng);
    // Starting from Regular, so clicking Bold is a change.
    doc.Object(1).nBold = 0;
    Open(1, kObjectText);
    ClickRadio(kBold, kRegular);
    EXPECT_EQ(doc.Object(1).nBold, 1);
    EXPECT_EQ(Rebuilds(), 1);
    TypeText(kText, "New text");
    EXPECT_EQ(doc.Object(1).Text(), "New text");
    EXPECT_EQ(Rebuilds(), 1);
    // Leaving a field as it was asks for nothing.
    TypeNumber(kLeft, surface.Number(kLeft));
    TypeText(kText, "New text");
    EXPECT_EQ(Rebuilds(), 0);

    Randomize(doc, 2, kObjectPolygon, rng);
    // Starting from Line, so the first click is a change, and clicking Line again changes it back.
    doc.Object(2).nLineType = 0;
    Open(2, kObjectPolygon);
    ClickRadio(kSpline, kLine);
    EXPECT_EQ(doc.Object(2).nLineType, 1);
    ClickRadio(kLine, kSpline);
    EXPECT_EQ(doc.Object(2).nLineType, 0);
    // One rebuild for each click that changed the field.
    EXPECT_EQ(Rebuilds(), 2);
}

TEST_F(ObjectEditorTest, ANewObjectJoinsThePreviewWithItsFirstChange) {
    Open(1, kObjectText);
    TypeNumber(kLeft, 120);
    // The first change gives the new object its number, and with it a place in the preview.
    EXPECT_EQ(doc.Object(1).nNumber, 1);
    EXPECT_EQ(doc.Object(1).nLeft, 120);
    EXPECT_TRUE(Drawn("KVR_COText"));
    sink.lines.clear();
    TypeText(kText, "Hello");
    // The preview call carries the text and the left position stored by the earlier change.
    EXPECT_NE(sink.Text().find("KVR_COText(5101, 1, \"Hello\", 120"), std::string::npos) << sink.Text();
    sink.lines.clear();
    // Without its text it goes again when the editor closes.
    TypeText(kText, "");
    sink.lines.clear();
    Close();
    EXPECT_TRUE(Free(1));
    EXPECT_FALSE(Drawn("KVR_COText"));

    // A new line: the defaults the editor shows are what the preview gets.
    Open(2, kObjectLine);
    // Entering points makes the line: it takes its number and the pen size and style the dialog
    // showed.
    TypePoints({10, 90}, {20, 20});
    const CustomObjectRecord& l = doc.Object(2);
    EXPECT_EQ(l.nNumber, 2);
    EXPECT_EQ(l.nPenSize, 2);
    EXPECT_EQ(l.nStyle, KVR_FLAT_LINE);
}

// ---- Points ------------------------------------------------------------------------

TEST_F(ObjectEditorTest, PointGridsOpenWithTheStoredOrTheStartingPoints) {
    Open(1, kObjectLine);
    // A new line opens with two zero points and a new polygon with three.
    EXPECT_EQ(surface.Number(kXCount), 2);
    EXPECT_EQ(surface.Number(kYCount), 2);
    EXPECT_EQ(surface.GridValues(kXPoints), (std::vector<double>{0, 0}));
    EXPECT_EQ(surface.GridValues(kYPoints), (std::vector<double>{0, 0}));
    Open(2, kObjectPolygon);
    EXPECT_EQ(surface.Number(kXCount), 3);
    EXPECT_EQ(surface.GridValues(kYPoints), (std::vector<double>{0, 0, 0}));

    ClearObjects(doc, 3);
    doc.Object(3).nNumber = 3;
    // Stored points are shown instead of the starting ones, with the count taken from their
    // number.
    SetObjectPoints(doc, 3, {5, 6, 7, 8}, {-1, -2, -3, -4});
    Open(3, kObjectPolygon);
    EXPECT_EQ(surface.Number(kXCount), 4);
    EXPECT_EQ(surface.GridValues(kXPoints), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(surface.GridValues(kYPoints), (std::vector<double>{-1, -2, -3, -4}));
}

TEST_F(ObjectEditorTest, ANewPointCountKeepsTheValuesThatFitAndWaitsForTheGridEntry) {
    ClearObjects(doc, 1);
    doc.Object(1).nNumber = 1;
    SetObjectPoints(doc, 1, {1, 2, 3, 4, 5}, {9, 9, 9, 9, 9});
    Open(1, kObjectLine);
    // A smaller count keeps the first three values and moves the focus into the X grid for the
    // entry.
    TypeNumber(kXCount, 3);
    EXPECT_EQ(surface.GridValues(kXPoints), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(surface.focus, kXPoints);
    // Raising the count again pads with zeros: values cut a moment ago do not come back.
    TypeNumber(kXCount, 5);
    EXPECT_EQ(surface.GridValues(kXPoints), (std::vector<double>{1, 2, 3, 0, 0}));
    // Nothing is stored or rebuilt before the entry ends.
    EXPECT_EQ(doc.Object(1).pXPoints, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Rebuilds(), 0);

    // Counts out of reach: none below 0, and no more than the grid can hold.
    TypeNumber(kYCount, -4);
    EXPECT_EQ(surface.GridValues(kYPoints).size(), 0u);
    EXPECT_EQ(surface.Number(kYCount), 0);
    TypeNumber(kYCount, 1e9);
    EXPECT_EQ(surface.GridValues(kYPoints).size(), static_cast<std::size_t>(kMaxObjectPoints));
    EXPECT_EQ(surface.Number(kYCount), kMaxObjectPoints);
    EXPECT_EQ(Rebuilds(), 0);
}

TEST_F(ObjectEditorTest, TabOrShiftTabInAGridStoresThePointsAndRebuilds) {
    Open(1, kObjectPolygon);
    surface.SetGridValues(kXPoints, std::vector<double>{10, 60, 35});
    surface.SetGridValues(kYPoints, std::vector<double>{10, 10, 50});
    // Shift+Tab ends the entry just as Tab does.
    editor->OnCommand(kXPoints, Notify::GridShiftTab);
    EXPECT_EQ(Rebuilds(), 1);
    const CustomObjectRecord& o = doc.Object(1);
    EXPECT_EQ(o.nNumber, 1);
    EXPECT_EQ(o.nPointCount, 3);
    EXPECT_EQ(o.pXPoints, (std::vector<int32_t>{10, 60, 35}));
    EXPECT_TRUE(Drawn("KVR_COPolygon"));

    // Grids of different lengths: the shorter one ends in zeros, no typed point is lost.
    TypeNumber(kXCount, 4);
    surface.SetGridValues(kXPoints, std::vector<double>{10, 60, 35, 80});
    editor->OnCommand(kXPoints, Notify::GridTab);
    EXPECT_EQ(o.nPointCount, 4);
    EXPECT_EQ(o.pXPoints, (std::vector<int32_t>{10, 60, 35, 80}));
    EXPECT_EQ(o.pYPoints, (std::vector<int32_t>{10, 10, 50, 0}));

    // All points back to zero: the grid entry removes the polygon.
    surface.SetGridValues(kXPoints, std::vector<double>{0, 0, 0, 0});
    surface.SetGridValues(kYPoints, std::vector<double>{0, 0, 0});
    editor->OnCommand(kYPoints, Notify::GridTab);
    EXPECT_TRUE(Free(1));
}

TEST_F(ObjectEditorTest, APastedBlockOfTwoColumnsGivesTheLinesPointsAndUndoTakesThemBack) {
    FakeMessageBoxes boxes;
    ScopedMessages messages(boxes);
    Open(1, kObjectLine);  // two rows of zeros
    // The header line is not numeric and is skipped; each of the three rows splits at the
    // semicolon into an X and a Y value.
    ui.clipboard = "x;y\r\n10;20\r\n30;40\r\n50;60\r\n";
    // With the caret in the Y grid, the two-column block still fills the X and the Y grid.
    surface.FocusGridRow(kYPoints, 1);
    editor->OnCommand(kYPoints, Notify::GridPaste);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "3 rows pasted. Skipped the header row.");
    const CustomObjectRecord& o = doc.Object(1);
    EXPECT_EQ(surface.Number(kXCount), 3);
    EXPECT_EQ(surface.Number(kYCount), 3);
    EXPECT_EQ(o.pXPoints, (std::vector<int32_t>{10, 30, 50}));
    EXPECT_EQ(o.pYPoints, (std::vector<int32_t>{20, 40, 60}));
    EXPECT_TRUE(Drawn("KVR_COLine"));
    EXPECT_EQ(Rebuilds(), 1);

    editor->OnCommand(kXPoints, Notify::GridCopy);
    // Copying gives one value per line, each ended by CR LF.
    EXPECT_EQ(ui.clipboard, "10\r\n30\r\n50\r\n");
    // Undo puts back the grids from before the paste and stores them, so the line is all zeros
    // again.
    editor->OnCommand(kXPoints, Notify::GridUndo);
    EXPECT_EQ(surface.GridValues(kXPoints), (std::vector<double>{0, 0}));
    EXPECT_EQ(surface.GridValues(kYPoints), (std::vector<double>{0, 0}));
    EXPECT_TRUE(Free(1));  // back to no points: the line is gone again
}

// ---- Colours, the image file, the close button -----------------------------------

TEST_F(ObjectEditorTest, APickedColourAppliesTheWholeEditor) {
    Open(1, kObjectText);
    // Text typed but not yet left: the colour pick applies it along with the colour.
    surface.SetText(kText, "Typed, not yet left");
    editor->OnColorChosen(kTextColor, kRed);
    EXPECT_EQ(surface.SelectedValue(kTextColor), kRed);
    EXPECT_EQ(doc.Object(1).nTextColor, kRed);
    EXPECT_EQ(doc.Object(1).Text(), "Typed, not yet left");
    EXPECT_EQ(Rebuilds(), 1);
    // A colour no list names changes nothing.
    editor->OnColorChosen(kTextColor, 0x12345678);
    EXPECT_EQ(doc.Object(1).nTextColor, kRed);
    EXPECT_EQ(Rebuilds(), 0);

    // The picker serves the list beside its button, from the list's colour.
    editor->OnCommand(kBackColorButton, Notify::Clicked);
    // A new text's back colour is 0, so the picker opens from 0 for the list beside the button.
    EXPECT_EQ(ui.asked.back(), "picker " + std::to_string(kBackColor) + " from 0");
}

TEST_F(ObjectEditorTest, ALineRemovedByAColourPickComesBackWithItsPoints) {
    // A new line's points are all zero: picking its colour first removes it.
    Open(1, kObjectLine);
    editor->OnColorChosen(kLineColor, kNavy);
    EXPECT_TRUE(Free(1));
    // The freed slot comes back with the same number and type, and the colour picked while it was
    // removed is stored along with the points.
    TypePoints({30, 130}, {70, 70});
    const CustomObjectRecord& o = doc.Object(1);
    EXPECT_EQ(o.nNumber, 1);
    EXPECT_EQ(o.nType, kObjectLine);
    EXPECT_EQ(o.nLineColor, kNavy);
    EXPECT_TRUE(Drawn("KVR_COLine"));
    Close();
    // o refers to the slot itself, so it shows what closing left there.
    EXPECT_EQ(o.nType, kObjectLine);
    EXPECT_EQ(o.pXPoints, (std::vector<int32_t>{30, 130}));
}

TEST_F(ObjectEditorTest, AForeignValueShowsNoItemAndStaysUntilTheUserChooses) {
    std::mt19937 rng(9);
    Randomize(doc, 1, kObjectBox, rng);
    // Values no list holds, in the object and in the chart's grid colour.
    doc.Object(1).nBackColor = 0x4000FF00;
    doc.Object(1).nStyle = 42;
    doc.control.nHelpingGridColor = 0x11223344;
    Open(1, kObjectBox);
    // Such a value selects nothing, which shows as position -1.
    EXPECT_EQ(surface.SelectedPosition(kBackColor), -1);
    EXPECT_EQ(surface.SelectedPosition(kStyle), -1);
    EXPECT_EQ(surface.SelectedPosition(kGridColor), -1);
    // An unrelated change, then closing: lists the user never touched write nothing back, so the
    // foreign values stay.
    TypeNumber(kLeft, 77);
    Close();
    EXPECT_EQ(doc.Object(1).nBackColor, 0x4000FF00);
    EXPECT_EQ(doc.Object(1).nStyle, 42);
    EXPECT_EQ(doc.control.nHelpingGridColor, 0x11223344);

    Open(1, kObjectBox);
    // A choice by the user replaces a foreign value like any other.
    editor->OnColorChosen(kBackColor, kRed);
    Choose(kStyle, KVR_BOX_RHOMBUS);
    Close();
    EXPECT_EQ(doc.Object(1).nBackColor, kRed);
    EXPECT_EQ(doc.Object(1).nStyle, KVR_BOX_RHOMBUS);
}

TEST_F(ObjectEditorTest, TheHelpingGridBelongsToTheWholeChart) {
    Open(1, kObjectBox);
    // The grid size is stored in the chart's control record, not in the object, and is applied at
    // once.
    TypeNumber(kGridSize, 25);
    EXPECT_EQ(doc.control.nHelpingGridSize, 25);
    EXPECT_EQ(Rebuilds(), 1);
    Choose(kGridColor, kRed);
    EXPECT_EQ(doc.control.nHelpingGridColor, kRed);
    // One call carries the grid size and colour together.
    EXPECT_NE(sink.Text().find("KVR_SetHelpingGrid(5101, 25, " + std::to_string(kRed) + ")"), std::string::npos)
        << sink.Text();
    EXPECT_EQ(Rebuilds(), 1);
    // The grid settings alone do not make an object.
    EXPECT_EQ(doc.Object(1).nNumber, 0);
    Close();
    EXPECT_TRUE(Free(1));
    EXPECT_EQ(doc.control.nHelpingGridColor, kRed);

    // Another object's editor shows the chart's grid, and a picked grid colour is applied.
    Open(2, kObjectSymbol);
    // The next dialog reads the grid from the chart, whatever the object.
    EXPECT_EQ(surface.Number(kGridSize), 25);
    EXPECT_EQ(surface.SelectedValue(kGridColor), kRed);
    editor->OnColorChosen(kGridColor, kNavy);
    EXPECT_EQ(doc.control.nHelpingGridColor, kNavy);
    Close();
    EXPECT_EQ(doc.control.nHelpingGridColor, kNavy);
}

TEST_F(ObjectEditorTest, TheImageButtonPutsTheChosenFileIntoTheObject) {
    FakeFileDialogs dialogs;
    // The fake dialogs replace the real ones until the end of the test, where the previous ones
    // are put back.
    FileDialogs* previous = SetFileDialogs(&dialogs);
    Open(1, kObjectImage);
    // The first click gets the file, the second an empty answer, which counts as a cancel.
    dialogs.answers = {"C:\\pics\\chart logo.png", ""};
    editor->OnCommand(kImageButton, Notify::Clicked);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].setup.title, "Open Image File");
    // The chosen name is shown and stored as it is, blank included, and it gives the object its
    // number.
    EXPECT_EQ(surface.Text(kText), "C:\\pics\\chart logo.png");
    EXPECT_EQ(doc.Object(1).Text(), "C:\\pics\\chart logo.png");
    EXPECT_EQ(doc.Object(1).nNumber, 1);
    EXPECT_EQ(Rebuilds(), 1);
    // Cancelled: nothing changes.
    editor->OnCommand(kImageButton, Notify::Clicked);
    EXPECT_EQ(doc.Object(1).Text(), "C:\\pics\\chart logo.png");
    EXPECT_EQ(Rebuilds(), 0);
    SetFileDialogs(previous);
}

TEST_F(ObjectEditorTest, CloseAppliesOnceAndWhatFollowsIsIgnored) {
    Open(1, kObjectCircle);
    // The Close button only asks the UI to close the dialog; the edits are applied when the
    // editor's Close runs.
    editor->OnCommand(kClose, Notify::Clicked);
    EXPECT_EQ(ui.asked, (std::vector<std::string>{"close"}));
    // The dialog closes (close button and close box alike): a typed width not yet left
    // is applied with the rest.
    editor->OnCommand(kWidth, Notify::FocusIn);
    surface.SetNumber(kWidth, 40);
    // A value still being typed is applied on Close along with the rest, with one rebuild.
    Close();
    EXPECT_EQ(doc.Object(1).nWidth, 40);
    EXPECT_EQ(Rebuilds(), 1);
    // A second Close applies nothing and rebuilds nothing.
    Close();
    EXPECT_EQ(Rebuilds(), 0);
    // The field losing the focus as the window goes changes nothing more.
    surface.SetNumber(kWidth, 0);
    // A focus-out after closing is ignored, even with a different value in the field.
    editor->OnCommand(kWidth, Notify::FocusOut);
    EXPECT_EQ(doc.Object(1).nWidth, 40);
    EXPECT_EQ(Rebuilds(), 0);
}

}  // namespace
