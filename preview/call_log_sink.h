// A sink that records every library call as one line of text instead of making it,
// with all its arguments and every field of the records passed:
//
//   KVR_AddCaptionI(5101, 1, {nBackColor=0, nTextColor=0, nFontSize=10, nIsBold=1, sText="Sales"})
//
// Value lists are written "[1, 2.5]" followed by their count, texts in double quotes with
// C escapes ("\r", "\n", "\"", "\\", "\xNN"); a run of more than eight trailing blanks is
// written after the closing quote as "+N blanks". Results follow the library's
// numbering of regions and series, so the builder can be checked against it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "kelvra_sink.h"

namespace kvr {

class CallLogSink : public KelvraSink {
public:
    std::vector<std::string> lines;

    // What create and reset return (KVR_ERR_NOGRAPHICS: the graphics are missing).
    int32_t startResult = KVR_OK;
    // Calls to reject with KVR_ERR_BADARG: a name rejects every call of it
    // ("KVR_AddRegionI"), a name with "#k" only its k-th call among the lines logged
    // ("KVR_AddRegionI#2"). A rejected call is logged but adds nothing.
    std::set<std::string> reject;

    // The lines joined, each followed by a line break.
    std::string Text() const;

    int32_t CreateChartI(void* parent, int32_t ctrlId, const tKVR_CHART& chart) override;
    int32_t Reset(int32_t ctrlId) override;
    int32_t Draw(int32_t ctrlId) override;
    int32_t SetCtrlBgColor(int32_t ctrlId, int32_t color) override;
    int32_t AddRegionI(int32_t ctrlId, const tKVR_REGION& region) override;
    int32_t AddCaptionI(int32_t ctrlId, int32_t region, const tKVR_CAPTION& caption) override;
    int32_t AddGridI(int32_t ctrlId, int32_t region, const tKVR_GRID& grid) override;
    int32_t AddDataAxisI(int32_t ctrlId, int32_t region, const tKVR_DATAAXIS& axis) override;
    int32_t AddXAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) override;
    int32_t AddYAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) override;
    int32_t AddLabelAxisI(int32_t ctrlId, int32_t region, const char* labels, const tKVR_LABELAXIS& axis) override;
    int32_t AddLegendI(int32_t ctrlId, int32_t region, const char* entries, const tKVR_LEGEND& legend) override;
    int32_t AddBarSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                          const tKVR_BARSERIES& series) override;
    int32_t AddLineSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                           std::span<const int32_t> columns, const tKVR_LINESERIES& series) override;
    int32_t AddGridlessSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                               std::span<const int32_t> colors, const tKVR_GRIDLESSSERIES& series) override;
    int32_t AddXYSeriesI(int32_t ctrlId, int32_t region, std::span<const double> x, std::span<const double> y,
                         const tKVR_XYSERIES& series) override;
    int32_t AddVolumeBarSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                               std::span<const int32_t> columns, int32_t color, int32_t whichAxis) override;
    int32_t AddHighLowSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                             std::span<const int32_t> columns, int32_t style, int32_t whichAxis, int32_t reserved1,
                             int32_t reserved2) override;
    int32_t SetSeriesDataFile(int32_t ctrlId, int32_t region, int32_t series, const char* file, const char* lines,
                              const char* fields, const char* separator, int32_t which) override;
    int32_t COBox(int32_t ctrlId, int32_t number, int32_t left, int32_t top, int32_t width, int32_t height,
                  int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency) override;
    int32_t COCircle(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t width, int32_t style,
                     int32_t backColor, int32_t lineColor, int32_t transparency) override;
    int32_t COLine(int32_t ctrlId, int32_t number, std::span<const int32_t> x, std::span<const int32_t> y,
                   int32_t style, int32_t lineColor, int32_t lineType, int32_t penSize, int32_t startCap,
                   int32_t endCap) override;
    int32_t COText(int32_t ctrlId, int32_t number, const char* text, int32_t left, int32_t top, int32_t width,
                   int32_t height, int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency,
                   int32_t lineAlign, int32_t textColor, const char* properties) override;
    int32_t COImage(int32_t ctrlId, int32_t number, const char* file, int32_t left, int32_t top, int32_t width,
                    int32_t height) override;
    int32_t COPolygon(int32_t ctrlId, int32_t number, std::span<const int32_t> x, std::span<const int32_t> y,
                      int32_t backColor, int32_t lineColor, int32_t lineType, int32_t transparency) override;
    int32_t COSymbol(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t style,
                     int32_t color) override;
    int32_t SetHelpingGrid(int32_t ctrlId, int32_t size, int32_t color) override;
    std::vector<double> Split2Double(const char* text) override;
    std::vector<int32_t> Split2Long(const char* text) override;

private:
    // Logs a call and tells whether it is rejected.
    bool Log(const char* name, const std::string& args);
    int32_t AddSeries(const char* name, int32_t region, const std::string& args);

    // Series added per region, in the order the regions were added.
    std::vector<int32_t> seriesPerRegion_;
};

}  // namespace kvr
