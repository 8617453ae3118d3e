// Custom objects: texts, boxes, circles, symbols, lines, polygons, images and the
// helping grid.
#include <string>
#include <vector>

#include "gallery_build.h"

namespace kelvra::gallery {

namespace {

// kNoColor is passed wherever a colour argument is left at KVR_COLOR_DEFAULT.
constexpr int32_t kNoColor = KVR_COLOR_DEFAULT;

void Texts() {
    Plain("Text objects", nullptr);
    // n counts up across all the object calls in this function, so each call gets the next object
    // number.
    int n = 1;
    for (int st = KVR_BOX_NONE; st <= KVR_BOX_3D_SHADOW; ++st) {
        // Places four styles per row. For example, st 5 lands in col 1, row 1, at x 20 + 145 = 165
        // and y 50 + 60 = 110.
        const int col = st % 4, row = st / 4;
        const std::string text = BoxStyleName(st);
        lib::COText(kId, n++, text.c_str(), 20 + col * 145, 50 + row * 60, 130, 40, st, int32_t(0xFFFFF8DC),
                    int32_t(0xFF8B4513), 0, KVR_LINE_HORIZONTAL, int32_t(0xFF1F2933), "09C");
    }
    lib::COText(kId, n++, "Left aligned\r\nsecond line", 20, 240, 160, 50, KVR_BOX_FLAT, kNoColor, kNoColor, 0,
                KVR_LINE_HORIZONTAL, kNoColor, "10L");
    lib::COText(kId, n++, "Right, bold\r\nsecond line", 200, 240, 160, 50, KVR_BOX_FLAT, kNoColor, kNoColor, 0,
                KVR_LINE_HORIZONTAL, int32_t(0xFF8B0000), "10BR");
    // Width and height are both 0 here, which is the case the text names.
    lib::COText(kId, n++, "Sized by its text", 380, 240, 0, 0, KVR_BOX_FLAT_SHADOW, int32_t(0xFFE0FFFF), kNoColor, 0,
                KVR_LINE_HORIZONTAL, kNoColor, "12B");
    lib::COText(kId, n++, "Upward", 40, 310, 40, 120, KVR_BOX_FLAT, kNoColor, kNoColor, 0, KVR_LINE_UPWARD, kNoColor,
                "11BC");
    lib::COText(kId, n++, "Downward", 100, 310, 40, 120, KVR_BOX_FLAT, kNoColor, kNoColor, 0, KVR_LINE_DOWNWARD,
                kNoColor, "11BC");
    // The box is added before the transparent text, and the text's rectangle, 200 to 520 by 350 to
    // 390, lies inside the box's 170 to 550 by 320 to 420.
    lib::COBox(kId, n++, 170, 320, 380, 100, KVR_BOX_GRADIENTV, int32_t(0xFF4682B4), kNoColor, 0);
    lib::COText(kId, n++, "Transparency 120 over a box", 200, 350, 320, 40, KVR_BOX_FLAT, int32_t(0xFFFFFFFF),
                kNoColor, 120, KVR_LINE_HORIZONTAL, int32_t(0xFF000000), "12BC");
}

void Boxes() {
    Plain("Box styles, and transparency", nullptr);
    for (int st = KVR_BOX_FLAT; st <= KVR_BOX_3D_SHADOW; ++st) {
        // col and row come from st - 1, with five boxes per row spaced 115 pixels apart. The style
        // value also serves as the object number.
        const int col = (st - 1) % 5, row = (st - 1) / 5;
        lib::COBox(kId, st, 25 + col * 115, 60 + row * 120, 90, 80, st, int32_t(0xFF6495ED), int32_t(0xFF1F4E79), 0);
    }
    lib::COBox(kId, 11, 60, 310, 300, 100, KVR_BOX_FLAT, int32_t(0xFFDC143C), kNoColor, 0);
    // Box 12 overlaps box 11 and is drawn with transparency 110.
    lib::COBox(kId, 12, 200, 340, 300, 90, KVR_BOX_ROUNDEDGE, int32_t(0xFF2E8B57), kNoColor, 110);
}

void CirclesAndSymbols() {
    Plain("Circles (flat, bullet, transparent) and every symbol", nullptr);
    lib::COCircle(kId, 1, 90, 120, 100, KVR_CIRCLE_FLAT, int32_t(0xFFFFA500), int32_t(0xFF8B4513), 0);
    lib::COCircle(kId, 2, 230, 120, 100, KVR_CIRCLE_BULLET, int32_t(0xFF4169E1), int32_t(0xFF00008B), 0);
    // Circle 3, centred at 300, overlaps circle 2 at 230 with the same size and is drawn with
    // transparency 120.
    lib::COCircle(kId, 3, 300, 140, 100, KVR_CIRCLE_FLAT, int32_t(0xFF2E8B57), kNoColor, 120);
    for (int sym = KVR_SYMBOL_ROUND; sym <= KVR_SYMBOL_BULLET_SMALL; ++sym) {
        // Places eleven symbols per row. The symbol objects are numbered 10 + sym and their number
        // labels 40 + sym.
        const int col = (sym - 1) % 11, row = (sym - 1) / 11;
        // Odd and even symbol numbers alternate between two colours.
        lib::COSymbol(kId, 10 + sym, 50 + col * 50, 270 + row * 60, sym, int32_t(sym % 2 ? 0xFFDC143C : 0xFF1F4E79));
        const std::string number = std::to_string(sym);
        lib::COText(kId, 40 + sym, number.c_str(), 40 + col * 50, 282 + row * 60, 20, 16, KVR_BOX_NONE, kNoColor,
                    kNoColor, 0, KVR_LINE_HORIZONTAL, kNoColor, "07C");
    }
}

// A line object through the points; nLineType 0 is straight, 1 a spline.
void LineObject(int number, std::vector<int32_t> xs, std::vector<int32_t> ys, int style, int32_t color, int type,
                int pen, int start, int end) {
    // The vectors are taken by value so callers can pass brace lists. The point count is the size
    // of xs, so ys has to be at least that long.
    lib::COLine(kId, number, xs.data(), ys.data(), int32_t(xs.size()), style, color, type, pen, start, end);
}

void Lines() {
    Plain("Lines: dash styles, pen sizes 1-5, spline, every anchor", nullptr);
    const int styles[] = {KVR_FLAT_LINE, KVR_DOT_LINE, KVR_DASH_LINE, KVR_DASHDOT_LINE, KVR_DASHDOTDOT_LINE};
    // Each of the five dash styles is drawn with pen size i + 1, from 1 to 5, and the lines are 30
    // pixels apart.
    for (int i = 0; i < 5; ++i)
        LineObject(i + 1, {30, 250}, {60 + i * 30, 60 + i * 30}, styles[i], int32_t(0xFF1F4E79), 0, i + 1,
                   KVR_ANCHOR_NONE, KVR_ANCHOR_NONE);
    // Each anchor value is used at both ends of its own line, and that line is numbered 10 + cap.
    for (int cap = KVR_ANCHOR_NONE; cap <= KVR_ANCHOR_ARROW_OPEN; ++cap)
        LineObject(10 + cap, {310, 560}, {60 + cap * 30, 60 + cap * 30}, KVR_FLAT_LINE, int32_t(0xFF8B0000), 0, 2,
                   cap, cap);
    LineObject(20, {40, 140, 240, 340, 440, 540}, {360, 240, 380, 250, 390, 260}, KVR_FLAT_LINE, int32_t(0xFF2E8B57),
               1, 3, KVR_ANCHOR_BULLET, KVR_ANCHOR_ARROW_CLOSED);
    LineObject(21, {40, 140, 240, 340, 440, 540}, {410, 290, 430, 300, 440, 310}, KVR_DASH_LINE, int32_t(0xFFFF8C00),
               0, 2, KVR_ANCHOR_ROUND, KVR_ANCHOR_ARROW_OPEN);
}

// Polygons (nLineType as for lines) and images from the gallery's own tile.
void PolygonsAndImages(const std::string& dir) {
    Plain("Polygons (line, spline, transparent) and images", nullptr);
    // The polygon helper follows the same rule as LineObject: the point count is the size of xs.
    auto polygon = [](int number, std::vector<int32_t> xs, std::vector<int32_t> ys, int32_t back, int32_t line,
                      int type, int transparency) {
        lib::COPolygon(kId, number, xs.data(), ys.data(), int32_t(xs.size()), back, line, type, transparency);
    };
    polygon(1, {40, 200, 170, 60}, {60, 80, 200, 180}, int32_t(0xFF9ACD32), int32_t(0xFF556B2F), 0, 0);
    polygon(2, {250, 400, 370, 270}, {60, 80, 200, 180}, int32_t(0xFFBA55D3), int32_t(0xFF4B0082), 1, 0);
    polygon(3, {330, 560, 480}, {120, 140, 240}, int32_t(0xFF1E90FF), kNoColor, 0, 120);
    const std::string tile = dir + "/_background.png";
    // The same tile is drawn at natural size (0, 0), at 150 by 150, and at width 96 with height 0.
    // Image 7 names a file that does not exist, and the caption describes what happens in that
    // case.
    lib::COImage(kId, 4, tile.c_str(), 40, 260, 0, 0);
    lib::COImage(kId, 5, tile.c_str(), 120, 260, 150, 150);
    lib::COImage(kId, 6, tile.c_str(), 300, 260, 96, 0);
    lib::COImage(kId, 7, (dir + "/no_such_image.png").c_str(), 420, 260, 100, 100);
    lib::COText(kId, 8, "natural, 150x150, width 96; a missing file draws nothing", 40, 420, 520, 20, KVR_BOX_NONE,
                kNoColor, kNoColor, 0, KVR_LINE_HORIZONTAL, kNoColor, "08L");
}

void HelpingGrid() {
    Opt o;
    o.title = "Helping grid of 25 pixels above the chart";
    Base(o);
    ThreeBars(KVR_BARGROUP, KVR_BAR_FLAT);
    // The object is placed at 100, 100, a multiple of 25, so its corner lands on a line of the
    // helping grid.
    lib::COText(kId, 1, "An object at 100, 100", 100, 100, 175, 50, KVR_BOX_FLAT_SHADOW, int32_t(0xFFFFFACD), kNoColor,
                0, KVR_LINE_HORIZONTAL, kNoColor, "10BC");
    // The helping grid is set after the chart and the object have been added.
    lib::SetHelpingGrid(kId, 25, int32_t(0x804682B4));
}

}  // namespace

// Adds six entries, and only the polygons-and-images entry uses dir.
void AddObjectEntries(Entries& e) {
    e.push_back({"object_text", [](const std::string&) { Texts(); }});
    e.push_back({"object_box_styles", [](const std::string&) { Boxes(); }});
    e.push_back({"object_circles_symbols", [](const std::string&) { CirclesAndSymbols(); }});
    e.push_back({"object_lines", [](const std::string&) { Lines(); }});
    e.push_back({"object_polygons_images", [](const std::string& dir) { PolygonsAndImages(dir); }});
    e.push_back({"object_helping_grid", [](const std::string&) { HelpingGrid(); }});
}

}  // namespace kelvra::gallery
