/*
 * Forwards each KelvraSink call to the matching KVR_ function of the Kelvra library, turning
 * record references into pointers and spans into pointer-plus-count pairs. Every library result
 * passes through Check, which returns it unchanged and, when it is negative, appends the call's
 * name and code to failures_. CreateChartI and Reset empty that list before calling the library,
 * so the list holds only the refusals since the latest start of a chart. The two split readers
 * copy the library's arrays into vectors and free the arrays before returning.
 */
#include "library_sink.h"

namespace kvr {

namespace {

// An empty list still goes to the library as a valid pointer with count 0.
template <typename T>
const T* Data(std::span<const T> values) {
    // One default-valued element per element type, shared by all calls and alive for the whole
    // program; the library only ever receives it together with a count of 0.
    static const T kNone{};
    // A non-empty span passes the caller's own storage, so the values must stay alive until the
    // library call returns.
    return values.empty() ? &kNone : values.data();
}

// Narrows the span's size_t length to the int32_t count that the library functions take.
int32_t Count(std::size_t n) { return static_cast<int32_t>(n); }

}  // namespace

// Returns result unchanged, so each forwarding method yields exactly what the library returned;
// only the failure list is affected.
int32_t LibrarySink::Check(const char* call, int32_t result) {
    // Only negative results count as refusals, so zero and positive counts or numbers leave no
    // record; a KVR_ERR_BADARG from KVR_AddGridI adds the pair {"KVR_AddGridI", KVR_ERR_BADARG}.
    if (result < 0) failures_.push_back({call, result});
    return result;
}

int32_t LibrarySink::CreateChartI(void* parent, int32_t ctrlId, const tKVR_CHART& chart) {
    // The list is cleared before the call, so a failure of the create itself is still recorded and
    // stays as the list's first entry.
    failures_.clear();
    return Check("KVR_CreateChartI", KVR_CreateChartI(parent, ctrlId, &chart));
}

int32_t LibrarySink::Reset(int32_t ctrlId) {
    // Reset starts a fresh list the same way, so failures from the previous chart's calls do not
    // carry over.
    failures_.clear();
    return Check("KVR_RESET", KVR_RESET(ctrlId));
}

// Draw does not clear the list, so its failure joins those of the calls that built the chart.
int32_t LibrarySink::Draw(int32_t ctrlId) { return Check("KVR_Draw", KVR_Draw(ctrlId)); }

int32_t LibrarySink::SetCtrlBgColor(int32_t ctrlId, int32_t color) {
    return Check("KVR_SETCTRLBGCOLOR", KVR_SETCTRLBGCOLOR(ctrlId, color));
}

// The new region's number passes through unchanged for later region calls; a refusal is both
// returned and recorded.
int32_t LibrarySink::AddRegionI(int32_t ctrlId, const tKVR_REGION& region) {
    return Check("KVR_AddRegionI", KVR_AddRegionI(ctrlId, &region));
}

int32_t LibrarySink::AddCaptionI(int32_t ctrlId, int32_t region, const tKVR_CAPTION& caption) {
    return Check("KVR_AddCaptionI", KVR_AddCaptionI(ctrlId, region, &caption));
}

int32_t LibrarySink::AddGridI(int32_t ctrlId, int32_t region, const tKVR_GRID& grid) {
    return Check("KVR_AddGridI", KVR_AddGridI(ctrlId, region, &grid));
}

int32_t LibrarySink::AddDataAxisI(int32_t ctrlId, int32_t region, const tKVR_DATAAXIS& axis) {
    return Check("KVR_AddDataAxisI", KVR_AddDataAxisI(ctrlId, region, &axis));
}

int32_t LibrarySink::AddXAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) {
    return Check("KVR_AddXAxisI", KVR_AddXAxisI(ctrlId, region, &axis));
}

int32_t LibrarySink::AddYAxisI(int32_t ctrlId, int32_t region, const tKVR_XYAXIS& axis) {
    return Check("KVR_AddYAxisI", KVR_AddYAxisI(ctrlId, region, &axis));
}

// The interface states that texts are never null, so labels and entries go through with no check.
int32_t LibrarySink::AddLabelAxisI(int32_t ctrlId, int32_t region, const char* labels, const tKVR_LABELAXIS& axis) {
    return Check("KVR_AddLabelAxisI", KVR_AddLabelAxisI(ctrlId, region, labels, &axis));
}

int32_t LibrarySink::AddLegendI(int32_t ctrlId, int32_t region, const char* entries, const tKVR_LEGEND& legend) {
    return Check("KVR_AddLegendI", KVR_AddLegendI(ctrlId, region, entries, &legend));
}

int32_t LibrarySink::AddBarSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                   const tKVR_BARSERIES& series) {
    // Each series call turns a span into a pointer from Data and a count from Count; an empty span
    // goes out as the shared default element with count 0.
    return Check("KVR_AddBarSeriesI",
                 KVR_AddBarSeriesI(ctrlId, region, Data(values), Count(values.size()), &series));
}

int32_t LibrarySink::AddLineSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                    std::span<const int32_t> columns, const tKVR_LINESERIES& series) {
    // Values and columns are counted separately, so the library receives each list's own length
    // even when the two lengths differ.
    return Check("KVR_AddLineSeriesI", KVR_AddLineSeriesI(ctrlId, region, Data(values), Count(values.size()),
                                                          Data(columns), Count(columns.size()), &series));
}

int32_t LibrarySink::AddGridlessSeriesI(int32_t ctrlId, int32_t region, std::span<const double> values,
                                        std::span<const int32_t> colors, const tKVR_GRIDLESSSERIES& series) {
    return Check("KVR_AddGridlessSeriesI",
                 KVR_AddGridlessSeriesI(ctrlId, region, Data(values), Count(values.size()), Data(colors),
                                        Count(colors.size()), &series));
}

int32_t LibrarySink::AddXYSeriesI(int32_t ctrlId, int32_t region, std::span<const double> x,
                                  std::span<const double> y, const tKVR_XYSERIES& series) {
    // X and y go out with their own counts, which leaves any mismatch for the library to judge.
    return Check("KVR_AddXYSeriesI",
                 KVR_AddXYSeriesI(ctrlId, region, Data(x), Count(x.size()), Data(y), Count(y.size()), &series));
}

int32_t LibrarySink::AddVolumeBarSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                        std::span<const int32_t> columns, int32_t color, int32_t whichAxis) {
    return Check("KVR_AddVolumeBarSeries",
                 KVR_AddVolumeBarSeries(ctrlId, region, Data(values), Count(values.size()), Data(columns),
                                        Count(columns.size()), color, whichAxis));
}

int32_t LibrarySink::AddHighLowSeries(int32_t ctrlId, int32_t region, std::span<const double> values,
                                      std::span<const int32_t> columns, int32_t style, int32_t whichAxis,
                                      int32_t reserved1, int32_t reserved2) {
    return Check("KVR_AddHighLowSeries",
                 KVR_AddHighLowSeries(ctrlId, region, Data(values), Count(values.size()), Data(columns),
                                      Count(columns.size()), style, whichAxis, reserved1, reserved2));
}

int32_t LibrarySink::SetSeriesDataFile(int32_t ctrlId, int32_t region, int32_t series, const char* file,
                                       const char* lines, const char* fields, const char* separator,
                                       int32_t which) {
    // The file, lines, fields and separator texts go through as given, and the library result is
    // checked like any other.
    return Check("KVR_SetSeriesDataFile",
                 KVR_SetSeriesDataFile(ctrlId, region, series, file, lines, fields, separator, which));
}

int32_t LibrarySink::COBox(int32_t ctrlId, int32_t number, int32_t left, int32_t top, int32_t width,
                           int32_t height, int32_t style, int32_t backColor, int32_t lineColor,
                           int32_t transparency) {
    return Check("KVR_COBox",
                 KVR_COBox(ctrlId, number, left, top, width, height, style, backColor, lineColor, transparency));
}

int32_t LibrarySink::COCircle(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t width,
                              int32_t style, int32_t backColor, int32_t lineColor, int32_t transparency) {
    return Check("KVR_COCircle", KVR_COCircle(ctrlId, number, centerX, centerY, width, style, backColor, lineColor,
                                              transparency));
}

int32_t LibrarySink::COLine(int32_t ctrlId, int32_t number, std::span<const int32_t> x, std::span<const int32_t> y,
                            int32_t style, int32_t lineColor, int32_t lineType, int32_t penSize, int32_t startCap,
                            int32_t endCap) {
    // A line takes one point count for both coordinate arrays, so the shorter span's length is
    // used: with 3 x and 2 y values the library gets count 2 and reads only the first two x
    // values.
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    return Check("KVR_COLine", KVR_COLine(ctrlId, number, Data(x), Data(y), Count(n), style, lineColor, lineType,
                                          penSize, startCap, endCap));
}

int32_t LibrarySink::COText(int32_t ctrlId, int32_t number, const char* text, int32_t left, int32_t top,
                            int32_t width, int32_t height, int32_t style, int32_t backColor, int32_t lineColor,
                            int32_t transparency, int32_t lineAlign, int32_t textColor, const char* properties) {
    return Check("KVR_COText", KVR_COText(ctrlId, number, text, left, top, width, height, style, backColor,
                                          lineColor, transparency, lineAlign, textColor, properties));
}

int32_t LibrarySink::COImage(int32_t ctrlId, int32_t number, const char* file, int32_t left, int32_t top,
                             int32_t width, int32_t height) {
    return Check("KVR_COImage", KVR_COImage(ctrlId, number, file, left, top, width, height));
}

int32_t LibrarySink::COPolygon(int32_t ctrlId, int32_t number, std::span<const int32_t> x,
                               std::span<const int32_t> y, int32_t backColor, int32_t lineColor, int32_t lineType,
                               int32_t transparency) {
    // Same rule as for lines: with 4 x and 4 y values the count is 4, and the library never reads
    // past either span.
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    return Check("KVR_COPolygon", KVR_COPolygon(ctrlId, number, Data(x), Data(y), Count(n), backColor, lineColor,
                                                lineType, transparency));
}

int32_t LibrarySink::COSymbol(int32_t ctrlId, int32_t number, int32_t centerX, int32_t centerY, int32_t style,
                              int32_t color) {
    return Check("KVR_COSymbol", KVR_COSymbol(ctrlId, number, centerX, centerY, style, color));
}

int32_t LibrarySink::SetHelpingGrid(int32_t ctrlId, int32_t size, int32_t color) {
    return Check("KVR_SetHelpingGrid", KVR_SetHelpingGrid(ctrlId, size, color));
}

std::vector<double> LibrarySink::Split2Double(const char* text) {
    // Zero-initialized, so pData stays null unless the library fills it; the copy guard below
    // relies on this.
    KVR_DOUBLEARRAY array{};
    // The returned count is checked like any other result, so a failed split is recorded under
    // KVR_SPLIT2DOUBLE.
    const int32_t n = Check("KVR_SPLIT2DOUBLE", KVR_SPLIT2DOUBLE(text, &array));
    std::vector<double> values;
    // Values are copied only for a positive count and a non-null pointer, so a failed or empty
    // split yields an empty vector; if the call returns 2 for "1*2.5", both doubles are copied.
    if (n > 0 && array.pData) values.assign(array.pData, array.pData + n);
    // The copy comes first because the vector must own the values once the library's array is
    // released; the free runs on every path, failure included.
    KVR_FreeDoubleArray(&array);
    return values;
}

std::vector<int32_t> LibrarySink::Split2Long(const char* text) {
    KVR_LONGARRAY array{};
    // Same pattern as Split2Double, with a failed call recorded under KVR_SPLIT2LONG.
    const int32_t n = Check("KVR_SPLIT2LONG", KVR_SPLIT2LONG(text, &array));
    std::vector<int32_t> values;
    if (n > 0 && array.pData) values.assign(array.pData, array.pData + n);
    // Freed after the copy and on every path, as for the double array.
    KVR_FreeLongArray(&array);
    return values;
}

}  // namespace kvr
