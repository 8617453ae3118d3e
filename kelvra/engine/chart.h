// The chart as added through the API: plain data, validated on the way in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene.h"

namespace kelvra {

// The font of a chart that names none.
inline constexpr const char* kDefaultFontName = "Tahoma";

struct CaptionDef {
    bool present = false;
    int32_t backColor = 0, textColor = 0, fontSize = 10;
    bool bold = true;
    std::string text;
};

struct GridDef {
    bool present = false;
    int32_t backColor = 0;
    bool gradient = false;
    int bicolor = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool Automatic() const { return left == 0 && top == 0 && width == 0 && height == 0; }
};

// A data axis or an X/Y axis.
struct AxisDef {
    bool present = false;
    int align = 1;
    double min = 0, max = 0;
    int tickCount = 11, fontSize = 8;
    int32_t textColor = 0, lineColor = 0;
    int lineStyle = 0, decimals = 0, labelAlign = 0;
    std::string unit, title;
    std::vector<std::string> labels;
    bool Auto() const { return min == 0 && max == 0; }
};

struct LabelAxisDef {
    bool present = false;
    int count = 1, tickCount = 0, align = 8, fontSize = 8;
    int32_t textColor = 0;
    int textAlign = 0;
    int32_t lineColor = 0;
    int lineStyle = 0;
    std::string title;
    std::vector<std::string> labels;
};

struct LegendDef {
    bool present = false;
    int align = 3;
    int32_t backColor = 0;
    int style = 2;
    int32_t textColor = 0;
    int fontSize = 8;
    bool bold = false;
    std::vector<std::string> entries;
};

enum class SeriesKind : uint8_t { Bar, Line, Volume, HighLow, Gridless, XY };

struct SeriesDef {
    SeriesKind kind = SeriesKind::Bar;
    int type = 1, style = 1, lineStyle = 1;
    bool lucent = false;
    int32_t color = 0;
    bool horizontal = false;
    int axis = 1;  // data axis 1 or 2
    int valueLabels = 0;
    int pointsPerColumn = 1;
    int hatch = 0;
    int symbol = 0;
    // gridless and XY
    int pieAlign = 1, explode = 0, startAngle = 0, xAxis = 0, yAxis = 0;
    std::vector<double> values, values2;  // NaN = missing value
    std::vector<int32_t> columns;         // points per column; empty = spread evenly
    std::vector<int32_t> colors;
};

struct RegionDef {
    int top = 5, left = 5, width = -5, height = -5;
    std::string footer;
    bool border = false;
    CaptionDef caption;
    GridDef grid;
    std::vector<AxisDef> dataAxes;  // at most 2
    std::vector<AxisDef> xAxes, yAxes;
    LabelAxisDef labelAxis;
    LegendDef legend;
    std::vector<SeriesDef> series;
};

struct CustomObject {
    int type = 0;
    int left = 0, top = 0, width = 0, height = 0, style = 0;
    int32_t backColor = 0, lineColor = 0, textColor = 0;
    int transparency = 0, lineType = 0, lineAlign = 0, penSize = 1, startCap = 0, endCap = 0;
    std::vector<int32_t> xs, ys;
    std::string text, properties;
};

// A text over the whole chart (KVR_SetWatermark); no text, no watermark.
struct WatermarkDef {
    std::string text;
    int32_t color = 0;
    int transparency = 0;
    int align = 0;
    int fontSize = 0;  // points; 0: from the chart's width
};

struct ChartDef {
    int top = 0, left = 0, width = 600, height = 450;
    int32_t backColor = 0;
    int ctrlStyle = 0;
    std::string bgImage, fontName = kDefaultFontName;
    int toolTipWidth = 0;
    int32_t bitmapBackColor = 0;
    std::vector<RegionDef> regions;
    std::map<int, CustomObject> objects;
    int helpingGridSize = 0;
    int32_t helpingGridColor = 0;
    WatermarkDef watermark;
};

}  // namespace kelvra
