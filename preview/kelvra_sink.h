// The preview builder's road to the Kelvra library: one method per library call it
// makes. The designer forwards them to the library (LibrarySink); tests record them
// (CallLogSink), so the builder's output can be checked without drawing anything.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kelvra.h"

namespace kvr {

// Results are the library's: 0 or a count or number on success, a negative
// KVR_ERR_* code on failure. Value lists are spans; an empty span stands for an
// empty list (count 0). Texts are NUL-terminated and never null.
class KelvraSink {
public:
    virtual ~KelvraSink() = default;

    virtual int32_t CreateChartI(void* parent, int32_t ctrlId, const tKVR_CHART& chart) = 0;
    virtual int32_t Reset(int32_t ctrlId) = 0;
    virtual int32_t Draw(int32_t ctrlId) = 0;
    virtual int32_t SetCtrlBgColor(int32_t ctrlId, int32_t color) = 0;

    // Returns the new region's number (1 for the first region added, ...).
    virtual int32_t AddRegionI(int32_t ctrlId, const tKVR_REGION& region) = 0;
    virtual int32_t AddCaptionI(int32_t ctrlId, int32_t region, const tKVR_CAPTION& caption) = 0;
    virtual int32_t AddGridI(int32_t ctrlId, int32_t region, const tKVR_GRID& grid) = 0;
    virtual int32_t AddDataAxisI(int32_t ctrlId, int32_t region, const tKVR_DATAAXIS& axis) = 0;
    virtual int32_t AddXAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) = 0;
    virtual int32_t AddYAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) = 0;
    virtual int32_t AddLabelAxisI(int32_t ctrlId, int32_t region, const char* labels,
                                  const tKVR_LABELAXIS& axis) = 0;
    virtual int32_t AddLegendI(int32_t ctrlId, int32_t region, const char* entries, const tKVR_LEGEND& legend) = 0;

    // Each series call returns the new series' number within its region.
    virtual int32_t AddBarSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                  const tKVR_BARSERIES& series) = 0;
    virtual int32_t AddLineSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                   std::span<const int32_t> columns, const tKVR_LINESERIES& series) = 0;
    virtual int32_t AddGridlessSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                       std::span<const int32_t> colors, const tKVR_GRIDLESSSERIES& series) = 0;
    virtual int32_t AddXYSeriesI(int32_t ctrlId, int32_t region, std::span<const double> x,
                                 std::span<const double> y, const tKVR_XYSERIES& series) = 0;
    virtual int32_t AddVolumeBarSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                       std::span<const int32_t> columns, int32_t color, int32_t whichAxis) = 0;
    virtual int32_t AddHighLowSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                     std::span<const int32_t> columns, int32_t style, int32_t whichAxis,
                                     int32_t reserved1, int32_t reserved2) = 0;
    virtual int32_t SetSeriesDataFile(int32_t ctrlId, int32_t region, int32_t series, const char* file,
                                      const char* lines, const char* fields, const char* separator,
                                      int32_t which) = 0;

    // Custom objects; x and y of lines and polygons have the same length, the point count.
    virtual int32_t COBox(int32_t ctrlId, int32_t number, int32_t left, int32_t top, int32_t width, int32_t height,
                          int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency) = 0;
    virtual int32_t COCircle(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t width,
                             int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency) = 0;
    virtual int32_t COLine(int32_t ctrlId, int32_t number, std::span<const int32_t> x, std::span<const int32_t> y,
                           int32_t style, int32_t lineColor, int32_t lineType, int32_t penSize, int32_t startCap,
                           int32_t endCap) = 0;
    virtual int32_t COText(int32_t ctrlId, int32_t number, const char* text, int32_t left, int32_t top,
                           int32_t width, int32_t height, int32_t style, int32_t backColor, int32_t lineColor,
                           int32_t transparency, int32_t lineAlign, int32_t textColor, const char* properties) = 0;
    virtual int32_t COImage(int32_t ctrlId, int32_t number, const char* file, int32_t left, int32_t top,
                            int32_t width, int32_t height) = 0;
    virtual int32_t COPolygon(int32_t ctrlId, int32_t number, std::span<const int32_t> x,
                              std::span<const int32_t> y, int32_t backColor, int32_t lineColor, int32_t lineType,
                              int32_t transparency) = 0;
    virtual int32_t COSymbol(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t style,
                             int32_t color) = 0;
    virtual int32_t SetHelpingGrid(int32_t ctrlId, int32_t size, int32_t color) = 0;

    // The library's readers of "*"-separated lists, so the preview takes the values
    // exactly as a program using the library would.
    virtual std::vector<double> Split2Double(const char* text) = 0;
    virtual std::vector<int32_t> Split2Long(const char* text) = 0;
};

}  // namespace kvr
