// Layout of a chart: rectangles, scales, tick texts and legend places, from
// the added elements and the backend's text measurement.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "chart.h"
#include "scene.h"
#include "series.h"

namespace kelvra {

enum Side : int { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

struct AxisLayout {
    bool present = false;  // drawn (an implicit axis only gives a scale)
    Side side = kLeft;
    AxisDef def;
    Scale scale;
    int decimals = 0;
    std::vector<std::string> tickText;
    Font font, titleFont;
    int rotation = 0;
    double labelExtent = 0;  // across the axis, for the tick texts
    double titleExtent = 0;
    double Thickness() const;
};

struct LabelAxisLayout {
    bool present = false;
    Side side = kBottom;
    std::vector<std::string> text;  // per column
    Font font, titleFont;
    int rotation = 0;
    HAlign align = HAlign::Center;
    int step = 1;  // every step-th label is drawn when they would overlap
    double labelExtent = 0, titleExtent = 0;
    double Thickness() const;
};

struct LegendItem {
    Rect marker, text;
    std::string label;
    int entry = 0;
};

struct LegendLayout {
    bool present = false;
    int position = 3;
    bool vertical = true;
    Rect box;
    Font font;
    std::vector<LegendItem> items;  // relative to box origin until placed
};

struct RegionLayout {
    bool valid = false;
    int index = 0;  // 1-based
    Rect outer, caption, footer;
    Rect content;  // inside caption, footer and outside legends: where gridless series go
    bool hasPlot = false;
    PlotFrame frame;
    AxisLayout data[2];
    // XY regions: the grid is frame.plot, the axes and scales are these.
    bool xy = false;
    XYFrame xyFrame;
    AxisLayout xAxis[2], yAxis[2];
    LabelAxisLayout label[2];
    LegendLayout legend;
    Font captionFont, footerFont, valueFont;
    int decimals[2] = {0, 0};
};

Rect RegionRect(const RegionDef& r, double chartW, double chartH);
RegionLayout LayoutRegion(const ChartDef& chart, const RegionDef& region, int index, double chartW, double chartH,
                          TextMeasurer& tm);

// legend.cpp
// The entries the legend shows: one per drawn series (slice, bar of a
// multi-coloured series) that has a name.
size_t LegendEntryCount(const RegionDef& region);
LegendLayout MeasureLegend(const RegionDef& region, const Font& font, bool vertical, double maxWidth,
                           TextMeasurer& tm);
void PlaceLegend(LegendLayout& legend, double x, double y);
void DrawLegend(const RegionDef& region, const LegendLayout& legend, Scene& scene);

// region_draw.cpp
void DrawRegion(const ChartDef& chart, const RegionDef& region, const RegionLayout& layout, Scene& scene,
                TextMeasurer& tm, bool printing);

// chart_scene.cpp: the whole chart at the given size.
Scene BuildScene(const ChartDef& chart, TextMeasurer& tm, double width, double height, bool printing = false);

// The option text of a text object, "09BC": size in points (two or more
// digits), then B for bold and L, C or R for the alignment.
struct TextObjectProps {
    int size = 0;  // 0: none given
    bool bold = false;
    HAlign align = HAlign::Center;
    double Points() const { return size > 0 ? std::clamp(size, 4, 96) : 9; }
};
TextObjectProps ParseTextObjectProps(const std::string& text);

// objects.cpp: the custom objects, in number order, and where each lies.
void DrawObjects(const ChartDef& chart, Scene& scene, TextMeasurer& tm);
Rect ObjectBounds(const CustomObject& o, const ChartDef& chart, TextMeasurer& tm);

// Texts that may hold line breaks (CR LF or LF), drawn one line under the other.
std::vector<std::string> TextLines(const std::string& text);
// Draws the lines of a text stacked across the reading direction and centred in
// the box as a block.
void DrawTextLines(Scene& scene, const std::vector<std::string>& lines, const Font& font, Argb color, Rect box,
                   HAlign align, int rotation, double lineHeight);

}  // namespace kelvra
