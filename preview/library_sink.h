// The production sink: every call goes to the Kelvra library (kelvra.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvra_sink.h"

namespace kvr {

// The production KelvraSink: it passes each call straight to the library and keeps no state except
// the list of refused calls. It is final, so other sinks cannot derive from it.
class LibrarySink final : public KelvraSink {
public:
    // A call the library refused since the last create or reset. The designer ignores
    // them as the library's business; the kvr tool reports them.
    struct Failure {
        // The library function's name as passed to Check, such as "KVR_AddRegionI".
        std::string call;
        // The negative code the library returned; zero and positive results are never stored here.
        int32_t result;
    };
    // Read-only view of the refusals in call order. The reference is tied to this sink, and its
    // contents change with later calls: new failures are appended, and CreateChartI or Reset
    // empties it.
    const std::vector<Failure>& Failures() const { return failures_; }

    // Empties the failure list before creating the chart, so a failed create becomes the list's
    // first entry.
    int32_t CreateChartI(void* parent, int32_t ctrlId, const tKVR_CHART& chart) override;
    // Like CreateChartI, empties the failure list first; no other method removes entries.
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
    // Sends the shorter of x and y as the point count, so with spans of unequal length the extra
    // points of the longer one are dropped rather than read past.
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
    // Returns an empty vector when the library refuses the text or yields no values; the library's
    // array is freed before returning.
    std::vector<double> Split2Double(const char* text) override;
    std::vector<int32_t> Split2Long(const char* text) override;

private:
    // Appends a Failure for a negative result and returns result unchanged; every override routes
    // its library result through here.
    int32_t Check(const char* call, int32_t result);

    // Grows across the calls for one chart and is emptied only at create and reset.
    std::vector<Failure> failures_;
};

}  // namespace kvr
