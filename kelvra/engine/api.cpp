// The C interface: checks every argument, then edits the chart objects.
// Nothing here throws across the boundary; a rejected call changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <new>
#include <type_traits>

#include "api_internal.h"
#include "backend.h"
#include "chart_text.h"
#include "chart_control.h"
#include "hittest.h"
#include "datafile.h"
#include "font_metrics.h"
#include "kelvra.h"
#include "kelvra_records.h"
#include "layout.h"
#include "registry.h"
#include "svg_writer.h"
#include "text_util.h"

using namespace kelvra;

// Recursive: the chart control's window procedure takes it too, and runs
// inside calls that repaint the control.
std::recursive_mutex& kelvra::ApiLock() {
    static std::recursive_mutex m;
    return m;
}

namespace {

template <typename R, typename F>
R Guard(F&& body) {
    try {
        std::lock_guard<std::recursive_mutex> lock(ApiLock());
        return body();
    } catch (const std::bad_alloc&) {
        if constexpr (std::is_same_v<R, int32_t>) return KVR_ERR_NOMEMORY;
    } catch (...) {
        if constexpr (std::is_same_v<R, int32_t>) return KVR_ERR_BADARG;
    }
    return R();
}

// A picture this size fits the documented limits (negative sizes count as 0).
bool SizeAllowed(int64_t w, int64_t h) {
    w = std::max<int64_t>(w, 0), h = std::max<int64_t>(h, 0);
    return w <= KVR_MAX_SIZE && h <= KVR_MAX_SIZE && w * h <= KVR_MAX_PIXELS;
}

RegionDef* Region(ChartEntry* c, int32_t n) {
    if (!c || n < 1 || size_t(n) > c->def.regions.size()) return nullptr;
    return &c->def.regions[size_t(n - 1)];
}

// Values from the caller; NaN, infinities and absurd magnitudes become gaps.
int32_t CopyValues(const double* p, int32_t n, std::vector<double>& out) {
    if (n < 0) return KVR_ERR_BADARG;
    if (n > KVR_MAX_POINTS) return KVR_ERR_LIMIT;
    if (n > 0 && !p) return KVR_ERR_BADARG;
    out.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        double v = p[i];
        out[size_t(i)] = std::isfinite(v) && std::fabs(v) <= 1e300 ? v : std::numeric_limits<double>::quiet_NaN();
    }
    return 0;
}

int32_t CopyLongs(const int32_t* p, int32_t n, std::vector<int32_t>& out) {
    if (n < 0) return KVR_ERR_BADARG;
    if (n > KVR_MAX_POINTS) return KVR_ERR_LIMIT;
    if (n > 0 && !p) return KVR_ERR_BADARG;
    out.assign(p, p + n);
    return 0;
}

int32_t AddSeries(int32_t id, int32_t region, SeriesDef&& s) {
    ChartEntry* c = FindChart(id);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, region);
    if (!r) return KVR_ERR_NOREGION;
    if (r->series.size() >= size_t(KVR_MAX_SERIES)) return KVR_ERR_LIMIT;
    r->series.push_back(std::move(s));
    c->scene.reset();
    return int32_t(r->series.size());
}

AxisDef ToAxis(const tKVR_DATAAXIS& a) {
    AxisDef d;
    d.present = true;
    d.align = a.nAlignment;
    d.min = std::isfinite(a.nMinValue) ? a.nMinValue : 0;
    d.max = std::isfinite(a.nMaxValue) ? a.nMaxValue : 0;
    d.tickCount = a.nTickCount;
    d.fontSize = a.nFontsize;
    d.textColor = a.nTextColor;
    d.lineColor = a.nLineColor;
    d.lineStyle = a.nLineStyle;
    d.decimals = a.nDecimalDigits;
    d.labelAlign = a.nLabelAlignment;
    // A leading blank is the caller's wish to set the unit apart from the number.
    std::string field = FieldText(a.sUnit, sizeof a.sUnit);
    d.unit = std::string(Trim(field));
    if (!d.unit.empty() && (field[0] == ' ' || field[0] == '\t')) d.unit.insert(0, 1, ' ');
    d.title = std::string(Trim(FieldText(a.sText, sizeof a.sText)));
    d.labels = SplitItems(FieldText(a.sLabels, sizeof a.sLabels));
    return d;
}

int32_t Finish(ChartEntry* c) {
    if (!c) return KVR_ERR_NOCHART;
    c->scene.reset();
    return KVR_OK;
}

Scene Render(const ChartDef& def, double w, double h, bool printing = false) {
    return BuildScene(def, BackendMeasurer(), w, h, printing);
}

template <typename T>
int32_t GrowTo(T*& data, int32_t& capacity, size_t n) {
    if (n > size_t(std::numeric_limits<int32_t>::max() / 2)) return KVR_ERR_LIMIT;
    size_t want = std::max<size_t>(n, 1);
    if (data && size_t(capacity) >= want) return 0;
    size_t cap = std::max<size_t>(want, size_t(std::max(capacity, 0)) * 2);
    void* p = std::realloc(data, cap * sizeof(T));
    if (!p) return KVR_ERR_NOMEMORY;
    data = static_cast<T*>(p);
    capacity = int32_t(cap);
    return 0;
}

// The items of a "*"-list: an empty or blank text has none.
std::vector<std::string_view> ListItems(const std::string& text) {
    std::vector<std::string_view> items;
    if (Trim(text).empty()) return items;
    std::string_view all = text;
    size_t start = 0;
    for (;;) {
        size_t pos = all.find('*', start);
        items.push_back(all.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return items;
}

int32_t AddXY(int32_t id, int32_t region, const tKVR_XYAXIS* axis, bool x) {
    ChartEntry* c = FindChart(id);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, region);
    if (!r) return KVR_ERR_NOREGION;
    if (!axis) return KVR_ERR_BADARG;
    std::vector<AxisDef>& list = x ? r->xAxes : r->yAxes;
    if (list.size() >= 2) return KVR_ERR_LIMIT;
    list.push_back(ToAxis(*axis));
    return Finish(c);
}

int32_t PutObject(int32_t id, int32_t number, CustomObject&& o) {
    ChartEntry* c = FindChart(id);
    if (!c) return KVR_ERR_NOCHART;
    if (number < 1 || number > KVR_MAX_OBJECTS) return KVR_ERR_BADARG;
    c->def.objects[number] = std::move(o);
    return Finish(c);
}

int32_t PointObject(int32_t id, int32_t number, int type, const int32_t* pX, const int32_t* pY, int32_t n,
                    CustomObject& o) {
    if (n < 0 || (n > 0 && (!pX || !pY))) return KVR_ERR_BADARG;
    if (n > 100000) return KVR_ERR_LIMIT;
    o.type = type;
    o.xs.assign(pX, pX + n);
    o.ys.assign(pY, pY + n);
    return PutObject(id, number, std::move(o));
}

// A caller's text into a record's field, cut as the field cuts it.
template <size_t N>
void PutText(char (&field)[N], const char* text) {
    std::string t = CallerText(text, N - 1);
    std::memcpy(field, t.data(), t.size());
    field[t.size()] = '\0';
}

tKVR_CHART ChartRecord(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, int32_t nBackColor,
                       int32_t nCtrlStyle, const char* sBgImage, const char* sFontName, int32_t nToolTipWidth,
                       int32_t nBitmapBKColor) {
    tKVR_CHART r{};
    r.nTop = nTop, r.nLeft = nLeft, r.nWidth = nWidth, r.nHeight = nHeight;
    r.nBackColor = nBackColor, r.nCtrlStyle = nCtrlStyle;
    PutText(r.sBgImage, sBgImage);
    PutText(r.sFontName, sFontName);
    r.nToolTipWidth = nToolTipWidth, r.nBitmapBKColor = nBitmapBKColor;
    return r;
}

tKVR_CHART FromVbLayout(const tKVR_CHARTVB& v) {
    tKVR_CHART r{};
    r.nTop = v.nTop, r.nLeft = v.nLeft, r.nWidth = v.nWidth, r.nHeight = v.nHeight;
    r.nBackColor = v.nBackColor, r.nCtrlStyle = v.nCtrlStyle, r.nReserved = v.nReserved;
    std::memcpy(r.sBgImage, v.sBgImage, sizeof r.sBgImage);
    std::memcpy(r.sFontName, v.sFontName, sizeof r.sFontName);
    r.nToolTipWidth = v.nToolTipWidth, r.nBitmapBKColor = v.nBitmapBKColor;
    return r;
}

tKVR_DATAAXIS AxisRecord(int32_t nAlignment, double nMinValue, double nMaxValue, int32_t nTickCount,
                         int32_t nFontsize, int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle,
                         int32_t nDecimalDigits, const char* sUnit, const char* sText, const char* sLabels,
                         int32_t nLabelAlignment) {
    tKVR_DATAAXIS a{};
    a.nAlignment = nAlignment, a.nMinValue = nMinValue, a.nMaxValue = nMaxValue, a.nTickCount = nTickCount;
    a.nFontsize = nFontsize, a.nTextColor = nTextColor, a.nLineColor = nLineColor, a.nLineStyle = nLineStyle;
    a.nDecimalDigits = nDecimalDigits, a.nLabelAlignment = nLabelAlignment;
    PutText(a.sUnit, sUnit);
    PutText(a.sText, sText);
    PutText(a.sLabels, sLabels);
    return a;
}

// A chart made on a device context draws its picture there.
void ShowOnDC(ChartEntry* c) {
    if (c && c->dc && c->shown) DrawChartOnDC(c->dc, c->def, *c->shown);
}

// The chart's new place or size: the window follows, the picture is made anew.
int32_t Moved(ChartEntry* c, int32_t id, int32_t nRedraw) {
    c->scene.reset();
    PlaceControlWindow(c->window, c->def);
    return nRedraw ? api::Draw(id) : KVR_OK;
}

}  // namespace

namespace kelvra::api {

int32_t CreateChartI(void* hParent, int32_t nCtrlId, const tKVR_CHART* chart) {
    if (!GraphicsAvailable()) return KVR_ERR_NOGRAPHICS;
    if (!chart) return KVR_ERR_BADARG;
    if (!SizeAllowed(chart->nWidth, chart->nHeight)) return KVR_ERR_LIMIT;
    void* window = nullptr;
    void* oldParent = nullptr;
    ChartEntry& c = ReplaceChart(nCtrlId, &window, &oldParent);
    c.parent = hParent;
    ChartDef& d = c.def;
    d.top = chart->nTop, d.left = chart->nLeft;
    d.width = std::clamp(chart->nWidth, 0, KVR_MAX_SIZE);
    d.height = std::clamp(chart->nHeight, 0, KVR_MAX_SIZE);
    d.backColor = chart->nBackColor;
    d.ctrlStyle = chart->nCtrlStyle;
    d.bgImage = std::string(Trim(FieldText(chart->sBgImage, sizeof chart->sBgImage)));
    std::string font(Trim(FieldText(chart->sFontName, sizeof chart->sFontName)));
    d.fontName = font.empty() ? kDefaultFontName : font;
    d.toolTipWidth = chart->nToolTipWidth;
    d.bitmapBackColor = chart->nBitmapBKColor;
    // A control made anew under the same parent keeps its window, so that
    // it does not flash; it moves to its new place.
    if (window && hParent && hParent == oldParent) {
        c.window = window;
        PlaceControlWindow(window, d);
        SetControlTooltipWidth(window, d.toolTipWidth);
    } else {
        DestroyControlWindow(window);
        if (hParent) c.window = CreateControlWindow(hParent, nCtrlId, d);
    }
    return KVR_OK;
}

int32_t CreateChart(void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
                    int32_t nBackColor, int32_t nCtrlStyle, int32_t, const char* sBgImage, const char* sFontName,
                    int32_t nToolTipWidth, int32_t nBitmapBKColor) {
    const tKVR_CHART r = ChartRecord(nLeft, nTop, nWidth, nHeight, nBackColor, nCtrlStyle, sBgImage, sFontName,
                                     nToolTipWidth, nBitmapBKColor);
    return CreateChartI(hParent, nCtrlId, &r);
}

int32_t CreateChartOnDCI(void* hDC, int32_t nCtrlId, const tKVR_CHART* chart) {
    if (hDC && !CanDrawOnDC()) return KVR_ERR_NOTSUPPORTED;
    int32_t rc = CreateChartI(nullptr, nCtrlId, chart);
    if (rc == KVR_OK) FindChart(nCtrlId)->dc = hDC;
    return rc;
}

int32_t CreateChartOnDC(void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
                        int32_t nBackColor, int32_t nCtrlStyle, int32_t, const char* sBgImage, const char* sFontName,
                        int32_t nBitmapBKColor) {
    const tKVR_CHART r = ChartRecord(nLeft, nTop, nWidth, nHeight, nBackColor, nCtrlStyle, sBgImage, sFontName, 0,
                                     nBitmapBKColor);
    return CreateChartOnDCI(hDC, nCtrlId, &r);
}

int32_t CreateChartFromFileOnDC(void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nReserved,
                                const char* sText) {
    if (hDC && !CanDrawOnDC()) return KVR_ERR_NOTSUPPORTED;
    int32_t rc = CreateChartFromFile(nullptr, nCtrlId, nLeft, nTop, nReserved, sText);
    if (rc == KVR_OK) {
        ChartEntry* c = FindChart(nCtrlId);
        c->dc = hDC;
        ShowOnDC(c);
    }
    return rc;
}

int32_t CreateChartIVB(void* hParent, int32_t nCtrlId, const tKVR_CHARTVB* chart) {
    if (!chart) return KVR_ERR_BADARG;
    const tKVR_CHART r = FromVbLayout(*chart);
    return CreateChartI(hParent, nCtrlId, &r);
}

int32_t CreateChartOnDCIVB(void* hDC, int32_t nCtrlId, const tKVR_CHARTVB* chart) {
    if (!chart) return KVR_ERR_BADARG;
    const tKVR_CHART r = FromVbLayout(*chart);
    return CreateChartOnDCI(hDC, nCtrlId, &r);
}

int32_t RESET(int32_t nCtrlId) {
    if (!GraphicsAvailable()) return KVR_ERR_NOGRAPHICS;
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    SetLastChart(nCtrlId);
    c->def.regions.clear();
    c->def.objects.clear();
    c->def.helpingGridSize = 0;
    return Finish(c);
}

int32_t Draw(int32_t nCtrlId) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    c->scene = std::make_shared<const Scene>(Render(c->def, c->def.width, c->def.height));
    c->shown = c->scene;
    RepaintControlWindow(c->window);
    ShowOnDC(c);
    return KVR_OK;
}

int32_t Paint(int32_t nCtrlId) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    if (c->dc) {
        ShowOnDC(c);
    } else {
        RepaintControlWindow(c->window);
    }
    return KVR_OK;
}

int32_t SetCtrlSize(int32_t nCtrlId, int32_t nWidthChange, int32_t nHeightChange, int32_t nRedraw) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    const int64_t w = std::max<int64_t>(int64_t(c->def.width) + nWidthChange, 0);
    const int64_t h = std::max<int64_t>(int64_t(c->def.height) + nHeightChange, 0);
    if (!SizeAllowed(w, h)) return KVR_ERR_LIMIT;
    c->def.width = int(w), c->def.height = int(h);
    return Moved(c, nCtrlId, nRedraw);
}

int32_t SetCtrlPos(int32_t nCtrlId, int32_t nXMove, int32_t nYMove, int32_t nRedraw) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    constexpr int64_t kFar = 1 << 24;  // far outside any screen, well inside an int
    c->def.left = int(std::clamp<int64_t>(int64_t(c->def.left) + nXMove, -kFar, kFar));
    c->def.top = int(std::clamp<int64_t>(int64_t(c->def.top) + nYMove, -kFar, kFar));
    return Moved(c, nCtrlId, nRedraw);
}

int32_t SETCTRLBGCOLOR(int32_t nCtrlId, int32_t nColor) {
    ChartEntry* c = FindChart(nCtrlId);
    if (c) c->def.backColor = nColor;
    return Finish(c);
}

int32_t SETCTRLSTYLE(int32_t nCtrlId, int32_t nStyle) {
    ChartEntry* c = FindChart(nCtrlId);
    if (c) c->def.ctrlStyle = nStyle;
    return Finish(c);
}

int32_t SETCTRLFONT(int32_t nCtrlId, const char* sFontName) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    std::string font(Trim(CallerText(sFontName, 49)));
    c->def.fontName = font.empty() ? kDefaultFontName : font;
    return Finish(c);
}

int32_t SETTOOLTIPWIDTH(int32_t nCtrlId, int32_t nWidth) {
    ChartEntry* c = FindChart(nCtrlId);
    if (c) c->def.toolTipWidth = nWidth;
    if (c) SetControlTooltipWidth(c->window, nWidth);
    return Finish(c);
}

int32_t AddRegionI(int32_t nCtrlId, const tKVR_REGION* region) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    if (!region) return KVR_ERR_BADARG;
    if (c->def.regions.size() >= size_t(KVR_MAX_REGIONS)) return KVR_ERR_LIMIT;
    RegionDef r;
    r.top = region->nTop, r.left = region->nLeft, r.width = region->nWidth, r.height = region->nHeight;
    r.footer = std::string(Trim(FieldText(region->sFooter, sizeof region->sFooter)));
    r.border = region->nShowBorder != 0;
    c->def.regions.push_back(std::move(r));
    c->scene.reset();
    return int32_t(c->def.regions.size());
}

int32_t AddRegion(int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, const char* sFooter,
                  int32_t nShowBorder) {
    tKVR_REGION r{};
    r.nTop = nTop, r.nLeft = nLeft, r.nWidth = nWidth, r.nHeight = nHeight, r.nShowBorder = nShowBorder;
    PutText(r.sFooter, sFooter);
    return AddRegionI(nCtrlId, &r);
}

int32_t AddCaption(int32_t nCtrlId, int32_t nRegion, const char* sText, int32_t nBackColor, int32_t nTextColor,
                   int32_t nFontSize, int32_t nIsBold) {
    tKVR_CAPTION r{};
    r.nBackColor = nBackColor, r.nTextColor = nTextColor, r.nFontSize = nFontSize, r.nIsBold = nIsBold;
    PutText(r.sText, sText);
    return AddCaptionI(nCtrlId, nRegion, &r);
}

int32_t AddGrid(int32_t nCtrlId, int32_t nRegion, int32_t nGridBackColor, int32_t nAsGradient, int32_t nLeft,
                int32_t nTop, int32_t nWidth, int32_t nHeight, int32_t nBicolor) {
    const tKVR_GRID r{nGridBackColor, nAsGradient, nBicolor, nLeft, nTop, nWidth, nHeight};
    return AddGridI(nCtrlId, nRegion, &r);
}

#define KVR_AXIS_FROM_ARGS(CALL)                                                                                     \
    int32_t CALL(int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue, double nMaxValue,          \
                 int32_t nTickCount, int32_t nFontsize, int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle, \
                 int32_t nDecimalDigits, const char* sUnit, const char* sText, const char* sLabels,                \
                 int32_t nLabelAlignment) {                                                                         \
        const tKVR_DATAAXIS a = AxisRecord(nAlignment, nMinValue, nMaxValue, nTickCount, nFontsize, nTextColor,    \
                                           nLineColor, nLineStyle, nDecimalDigits, sUnit, sText, sLabels,          \
                                           nLabelAlignment);                                                       \
        return CALL##I(nCtrlId, nRegion, &a);                                                                       \
    }
KVR_AXIS_FROM_ARGS(AddDataAxis)
KVR_AXIS_FROM_ARGS(AddXAxis)
KVR_AXIS_FROM_ARGS(AddYAxis)
#undef KVR_AXIS_FROM_ARGS

int32_t AddLabelAxis(int32_t nCtrlId, int32_t nRegion, const char* sLabels, int32_t nCount, int32_t nTickCount,
                     int32_t nAlignment, int32_t nFontsize, int32_t nTextColor, int32_t nTextAlignment,
                     int32_t nLineColor, int32_t nLineStyle, const char* sText) {
    tKVR_LABELAXIS r{};
    r.nCount = nCount, r.nTickCount = nTickCount, r.nAlignment = nAlignment, r.nFontsize = nFontsize;
    r.nTextColor = nTextColor, r.nTextAlignment = nTextAlignment, r.nLineColor = nLineColor;
    r.nLineStyle = nLineStyle;
    PutText(r.sText, sText);
    return AddLabelAxisI(nCtrlId, nRegion, sLabels, &r);
}

int32_t AddLegend(int32_t nCtrlId, int32_t nRegion, const char* sEntries, int32_t nLegendAlign,
                  int32_t nLegendBackColor, int32_t nLegendStyle, int32_t nLegendTextColor, int32_t nLegendFontSize,
                  int32_t nLegendIsBold) {
    const tKVR_LEGEND r{nLegendAlign, nLegendBackColor, nLegendStyle, nLegendTextColor, nLegendFontSize,
                        nLegendIsBold};
    return AddLegendI(nCtrlId, nRegion, sEntries, &r);
}

int32_t AddBarSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, int32_t nType,
                     int32_t nStyle, int32_t nIsLucent, int32_t nColor, int32_t nIsHorizontal, int32_t nWhichDataAxis,
                     int32_t nValueLabelOn, int32_t nPointsPerColumn, int32_t nHatchMode) {
    const tKVR_BARSERIES r{nType,          nStyle,        nIsLucent,        nColor,    nIsHorizontal,
                           nWhichDataAxis, nValueLabelOn, nPointsPerColumn, nHatchMode};
    return AddBarSeriesI(nCtrlId, nRegion, pValues, nCount, &r);
}

int32_t AddLineSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns,
                      int32_t nColumns, int32_t nType, int32_t nStyle, int32_t nLineStyle, int32_t nIsLucent,
                      int32_t nColor, int32_t nSeriesSymbol, int32_t nWhichDataAxis, int32_t nValueLabelOn,
                      int32_t nHatchMode) {
    const tKVR_LINESERIES r{nType,         nStyle,         nLineStyle,    nIsLucent, nColor,
                            nSeriesSymbol, nWhichDataAxis, nValueLabelOn, nHatchMode};
    return AddLineSeriesI(nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, &r);
}

int32_t AddGridlessSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                          const int32_t* pColors, int32_t nColors, int32_t nStyle, int32_t nPieAlignment,
                          int32_t nExplodemode, int32_t nIsLucent, int32_t nValueLabelOn, int32_t nHatchMode,
                          int32_t nStartAngle) {
    const tKVR_GRIDLESSSERIES r{nStyle, nPieAlignment, nExplodemode, nIsLucent, nValueLabelOn, nHatchMode, nStartAngle};
    return AddGridlessSeriesI(nCtrlId, nRegion, pValues, nCount, pColors, nColors, &r);
}

int32_t AddXYSeries(int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY,
                    int32_t nYCount, int32_t nColor, int32_t nStyle, int32_t nLineStyle, int32_t nSeriesSymbol,
                    int32_t nWhichXAxis, int32_t nWhichYAxis, int32_t nValueLabelOn) {
    const tKVR_XYSERIES r{nColor, nStyle, nLineStyle, nSeriesSymbol, nWhichXAxis, nWhichYAxis, nValueLabelOn};
    return AddXYSeriesI(nCtrlId, nRegion, pX, nXCount, pY, nYCount, &r);
}

int32_t AddCaptionI(int32_t nCtrlId, int32_t nRegion, const tKVR_CAPTION* caption) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (!caption) return KVR_ERR_BADARG;
    CaptionDef& d = r->caption;
    d.present = true;
    d.backColor = caption->nBackColor, d.textColor = caption->nTextColor;
    d.fontSize = caption->nFontSize, d.bold = caption->nIsBold != 0;
    d.text = std::string(Trim(FieldText(caption->sText, sizeof caption->sText)));
    return Finish(c);
}

int32_t AddGridI(int32_t nCtrlId, int32_t nRegion, const tKVR_GRID* grid) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (!grid) return KVR_ERR_BADARG;
    GridDef& g = r->grid;
    g.present = true;
    g.backColor = grid->nGridBackColor, g.gradient = grid->nAsGradient != 0, g.bicolor = grid->nBicolor;
    g.left = grid->nLeft, g.top = grid->nTop, g.width = grid->nWidth, g.height = grid->nHeight;
    return Finish(c);
}

int32_t AddDataAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_DATAAXIS* axis) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (!axis) return KVR_ERR_BADARG;
    if (r->dataAxes.size() >= 2) return KVR_ERR_LIMIT;
    r->dataAxes.push_back(ToAxis(*axis));
    return Finish(c);
}

int32_t AddLabelAxisI(int32_t nCtrlId, int32_t nRegion, const char* sLabels, const tKVR_LABELAXIS* axis) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (!axis) return KVR_ERR_BADARG;
    LabelAxisDef& d = r->labelAxis;
    d.present = true;
    d.count = axis->nCount, d.tickCount = axis->nTickCount, d.align = axis->nAlignment;
    d.fontSize = axis->nFontsize, d.textColor = axis->nTextColor, d.textAlign = axis->nTextAlignment;
    d.lineColor = axis->nLineColor, d.lineStyle = axis->nLineStyle;
    d.title = std::string(Trim(FieldText(axis->sText, sizeof axis->sText)));
    d.labels = SplitItems(CallerText(sLabels));
    return Finish(c);
}

int32_t AddLegendI(int32_t nCtrlId, int32_t nRegion, const char* sEntries, const tKVR_LEGEND* legend) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (!legend) return KVR_ERR_BADARG;
    LegendDef& d = r->legend;
    d.present = legend->nLegendAlign != -1;
    d.align = legend->nLegendAlign, d.backColor = legend->nLegendBackColor, d.style = legend->nLegendStyle;
    d.textColor = legend->nLegendTextColor, d.fontSize = legend->nLegendFontSize;
    d.bold = legend->nLegendIsBold != 0;
    d.entries = SplitItems(CallerText(sEntries));
    // "A*B*" ends in an empty entry that names nothing.
    if (!d.entries.empty() && d.entries.back().empty()) d.entries.pop_back();
    return Finish(c);
}

int32_t AddBarSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                      const tKVR_BARSERIES* series) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    if (!series) return KVR_ERR_BADARG;
    SeriesDef s;
    s.kind = SeriesKind::Bar;
    if (int32_t e = CopyValues(pValues, nCount, s.values)) return e;
    s.type = series->nType, s.style = series->nStyle, s.lucent = series->nIsLucent != 0;
    s.color = series->nColor, s.horizontal = series->nIsHorizontal != 0;
    s.axis = series->nWhichDataAxis == 2 ? 2 : 1;
    s.valueLabels = series->nValueLabelOn, s.pointsPerColumn = series->nPointsPerColumn;
    s.hatch = series->nHatchMode;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t AddLineSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns,
                       int32_t nColumns, const tKVR_LINESERIES* series) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    if (!series) return KVR_ERR_BADARG;
    SeriesDef s;
    s.kind = SeriesKind::Line;
    if (int32_t e = CopyValues(pValues, nCount, s.values)) return e;
    if (int32_t e = CopyLongs(pColumns, nColumns, s.columns)) return e;
    s.type = series->nType, s.style = series->nStyle, s.lineStyle = series->nLineStyle;
    s.lucent = series->nIsLucent != 0, s.color = series->nColor, s.symbol = series->nSeriesSymbol;
    s.axis = series->nWhichDataAxis == 2 ? 2 : 1;
    s.valueLabels = series->nValueLabelOn, s.hatch = series->nHatchMode;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t AddGridlessSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                           const int32_t* pColors, int32_t nColors, const tKVR_GRIDLESSSERIES* series) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    if (!series) return KVR_ERR_BADARG;
    SeriesDef s;
    s.kind = SeriesKind::Gridless;
    s.type = KVR_GRIDLESS;
    if (int32_t e = CopyValues(pValues, nCount, s.values)) return e;
    if (int32_t e = CopyLongs(pColors, nColors, s.colors)) return e;
    s.style = series->nStyle, s.pieAlign = series->nPieAlignment, s.explode = series->nExplodemode;
    s.lucent = series->nIsLucent != 0, s.valueLabels = series->nValueLabelOn, s.hatch = series->nHatchMode;
    s.startAngle = series->nStartAngle;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t AddXYSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY,
                     int32_t nYCount, const tKVR_XYSERIES* series) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    if (!series) return KVR_ERR_BADARG;
    SeriesDef s;
    s.kind = SeriesKind::XY;
    s.type = KVR_XY;
    if (int32_t e = CopyValues(pX, nXCount, s.values)) return e;
    if (int32_t e = CopyValues(pY, nYCount, s.values2)) return e;
    s.color = series->nColor, s.style = series->nStyle, s.lineStyle = series->nLineStyle;
    s.symbol = series->nSeriesSymbol, s.xAxis = series->nWhichXAxis, s.yAxis = series->nWhichYAxis;
    s.valueLabels = series->nValueLabelOn;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t AddVolumeBarSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                           const int32_t* pColumns, int32_t nColumns, int32_t nColor, int32_t nWhichDataAxis) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    SeriesDef s;
    s.kind = SeriesKind::Volume;
    s.type = KVR_VOLUMEBAR;
    if (int32_t e = CopyValues(pValues, nCount, s.values)) return e;
    if (int32_t e = CopyLongs(pColumns, nColumns, s.columns)) return e;
    s.color = nColor, s.axis = nWhichDataAxis == 2 ? 2 : 1;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t AddHighLowSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                         const int32_t* pColumns, int32_t nColumns, int32_t nStyle, int32_t nWhichDataAxis, int32_t,
                         int32_t) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    SeriesDef s;
    s.kind = SeriesKind::HighLow;
    s.type = KVR_HIGHLOW;
    if (int32_t e = CopyValues(pValues, nCount, s.values)) return e;
    if (int32_t e = CopyLongs(pColumns, nColumns, s.columns)) return e;
    s.style = nStyle, s.axis = nWhichDataAxis == 2 ? 2 : 1;
    return AddSeries(nCtrlId, nRegion, std::move(s));
}

int32_t SetSeriesDataFile(int32_t nCtrlId, int32_t nRegion, int32_t nSeries, const char* sFile, const char* sLines,
                          const char* sFields, const char* sSeparator, int32_t nWhich) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    RegionDef* r = Region(c, nRegion);
    if (!r) return KVR_ERR_NOREGION;
    if (nSeries < 1 || size_t(nSeries) > r->series.size()) return KVR_ERR_NOSERIES;
    DataFileRequest req{CallerText(sFile, 4096), CallerText(sLines, 256), CallerText(sFields, 4096),
                        CallerText(sSeparator, 8)};
    std::vector<double> values;
    int n = ReadDataFile(req, values);
    if (n < 0) return n;
    SeriesDef& s = r->series[size_t(nSeries - 1)];
    // Any other value than 0 is the Y list: BASIC's TRUE is -1 in some dialects, 1 in others.
    (nWhich != 0 ? s.values2 : s.values) = std::move(values);
    c->scene.reset();
    return n;
}

int32_t COBox(int32_t nCtrlId, int32_t nNumber, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
              int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency) {
    CustomObject o;
    o.type = KVR_CO_BOX, o.left = nLeft, o.top = nTop, o.width = nWidth, o.height = nHeight, o.style = nStyle;
    o.backColor = nBackColor, o.lineColor = nLineColor, o.transparency = nTransparency;
    return PutObject(nCtrlId, nNumber, std::move(o));
}

int32_t COCircle(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nWidth, int32_t nStyle,
                 int32_t nBackColor, int32_t nLineColor, int32_t nTransparency) {
    CustomObject o;
    o.type = KVR_CO_CIRCLE, o.left = nCenterX, o.top = nCenterY, o.width = nWidth, o.style = nStyle;
    o.backColor = nBackColor, o.lineColor = nLineColor, o.transparency = nTransparency;
    return PutObject(nCtrlId, nNumber, std::move(o));
}

int32_t COLine(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount,
               int32_t nStyle, int32_t nLineColor, int32_t nLineType, int32_t nPenSize, int32_t nStartCap,
               int32_t nEndCap) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    CustomObject o;
    o.style = nStyle, o.lineColor = nLineColor, o.lineType = nLineType, o.penSize = nPenSize;
    o.startCap = nStartCap, o.endCap = nEndCap;
    return PointObject(nCtrlId, nNumber, KVR_CO_LINE, pX, pY, nPointCount, o);
}

int32_t COText(int32_t nCtrlId, int32_t nNumber, const char* sText, int32_t nLeft, int32_t nTop, int32_t nWidth,
               int32_t nHeight, int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency,
               int32_t nLineAlign, int32_t nTextColor, const char* sProperties) {
    CustomObject o;
    o.type = KVR_CO_TEXT, o.text = CallerText(sText), o.left = nLeft, o.top = nTop, o.width = nWidth;
    o.height = nHeight, o.style = nStyle, o.backColor = nBackColor, o.lineColor = nLineColor;
    o.transparency = nTransparency, o.lineAlign = nLineAlign, o.textColor = nTextColor;
    o.properties = CallerText(sProperties, 64);
    return PutObject(nCtrlId, nNumber, std::move(o));
}

int32_t COImage(int32_t nCtrlId, int32_t nNumber, const char* sFile, int32_t nLeft, int32_t nTop, int32_t nWidth,
                int32_t nHeight) {
    CustomObject o;
    o.type = KVR_CO_IMAGE, o.text = CallerText(sFile, 4096), o.left = nLeft, o.top = nTop;
    o.width = nWidth, o.height = nHeight;
    return PutObject(nCtrlId, nNumber, std::move(o));
}

int32_t COPolygon(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount,
                  int32_t nBackColor, int32_t nLineColor, int32_t nLineType, int32_t nTransparency) {
    if (!FindChart(nCtrlId)) return KVR_ERR_NOCHART;
    CustomObject o;
    o.backColor = nBackColor, o.lineColor = nLineColor, o.lineType = nLineType, o.transparency = nTransparency;
    return PointObject(nCtrlId, nNumber, KVR_CO_POLYGON, pX, pY, nPointCount, o);
}

int32_t COSymbol(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nStyle, int32_t nColor) {
    CustomObject o;
    o.type = KVR_CO_SYMBOL, o.left = nCenterX, o.top = nCenterY, o.style = nStyle, o.backColor = nColor;
    return PutObject(nCtrlId, nNumber, std::move(o));
}

int32_t SetHelpingGrid(int32_t nCtrlId, int32_t nSize, int32_t nColor) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    if (nSize < 0) return KVR_ERR_BADARG;
    c->def.helpingGridSize = nSize;
    c->def.helpingGridColor = nColor;
    return Finish(c);
}

int32_t SetWatermark(const char* sText, int32_t nColor, int32_t nTransparency, int32_t nAlignment,
                     int32_t nFontSize) {
    ChartEntry* c = LastChart();
    if (!c) return KVR_ERR_NOCHART;
    if (nAlignment < KVR_WATERMARK_CENTER || nAlignment > KVR_WATERMARK_DIAGONAL || nFontSize < 0)
        return KVR_ERR_BADARG;
    WatermarkDef& wm = c->def.watermark;
    wm.text = std::string(Trim(CallerText(sText, 4096)));
    wm.color = nColor, wm.transparency = nTransparency, wm.align = nAlignment, wm.fontSize = nFontSize;
    return Finish(c);
}

int32_t SPLIT2DOUBLE(const char* sText, KVR_DOUBLEARRAY* pArray) {
    if (!pArray) return KVR_ERR_BADARG;
    std::string text = CallerText(sText, size_t(1) << 28);
    std::vector<std::string_view> items = ListItems(text);
    if (int32_t e = GrowTo(pArray->pData, pArray->nCapacity, items.size())) return e;
    for (size_t i = 0; i < items.size(); ++i) {
        double v = 0;
        ReadNumber(Trim(items[i]), v);
        pArray->pData[i] = v;
    }
    pArray->nCount = int32_t(items.size());
    return pArray->nCount;
}

int32_t SPLIT2LONG(const char* sText, KVR_LONGARRAY* pArray) {
    if (!pArray) return KVR_ERR_BADARG;
    std::string text = CallerText(sText, size_t(1) << 28);
    std::vector<std::string_view> items = ListItems(text);
    if (int32_t e = GrowTo(pArray->pData, pArray->nCapacity, items.size())) return e;
    for (size_t i = 0; i < items.size(); ++i) pArray->pData[i] = ReadLong(items[i]);
    pArray->nCount = int32_t(items.size());
    return pArray->nCount;
}

int32_t Draw2File(int32_t nCtrlId, const char* sFile, int32_t nWidth, int32_t nHeight, int32_t nScale) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    std::string path = CallerText(sFile, 4096);
    if (Trim(path).empty() || nWidth < 0 || nHeight < 0 || nScale < 0) return KVR_ERR_BADARG;
    int w = nWidth > 0 ? nWidth : c->def.width;
    int h = nHeight > 0 ? nHeight : c->def.height;
    if (w <= 0 || h <= 0) return KVR_ERR_EMPTYCHART;
    if (!SizeAllowed(w, h)) return KVR_ERR_LIMIT;
    // A scaled picture keeps the layout of its size and is drawn magnified.
    const double scale = nScale > 0 ? nScale / 100.0 : 1.0;
    const int64_t sw = std::llround(w * scale), sh = std::llround(h * scale);
    if (!SizeAllowed(sw, sh)) return KVR_ERR_LIMIT;
    if (sw < 1 || sh < 1) return KVR_ERR_EMPTYCHART;
    // SVG is laid out with the built-in font metrics: the same document on every platform.
    if (IsSvgFile(path)) return ExportSvg(BuildScene(c->def, PortableMetrics(), w, h), path, scale);
    // The picture KVR_Draw made is the one wanted when nothing changed since and the
    // file has the chart's own size.
    if (c->scene && w == c->def.width && h == c->def.height) return ExportScene(*c->scene, path, scale);
    Scene scene = Render(c->def, w, h);
    return ExportScene(scene, path, scale);
}

int32_t Draw2Printer(int32_t nCtrlId, void* hPrinterDC, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
                     int32_t) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    if (!hPrinterDC || nWidth < 0 || nHeight < 0) return KVR_ERR_BADARG;
    if (c->def.width <= 0 || c->def.height <= 0) return KVR_ERR_EMPTYCHART;
    Scene scene = Render(c->def, c->def.width, c->def.height, true);
    return PrintScene(scene, hPrinterDC, nLeft, nTop, nWidth, nHeight);
}

int32_t WRITEKVRFILE(int32_t nCtrlId, const char* sFile) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    std::string path = ChartFilePath(CallerText(sFile, 4096));
    if (path.empty()) return KVR_ERR_FILE;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return KVR_ERR_FILE;
    out << ChartDataString(c->def);
    out.close();
    return out.good() ? KVR_OK : KVR_ERR_FILE;
}

int32_t CreateChartFromFile(void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t,
                            const char* sText) {
    if (!GraphicsAvailable()) return KVR_ERR_NOGRAPHICS;
    std::string text = CallerText(sText, size_t(1) << 26);
    if (Trim(text).empty()) return KVR_ERR_BADARG;
    return CreateChartFromText(hParent, nCtrlId, nLeft, nTop, std::string(Trim(text)));
}

int32_t GETINFO(int32_t nCtrlId, int32_t nX, int32_t nY, tKVR_INFO* pInfo) {
    ChartEntry* c = FindChart(nCtrlId);
    if (!c) return KVR_ERR_NOCHART;
    if (!pInfo) return KVR_ERR_BADARG;
    std::shared_ptr<const Scene> scene = c->shown;
    if (!scene) scene = std::make_shared<const Scene>(Render(c->def, c->def.width, c->def.height));
    *pInfo = HitTest(c->def, *scene, BackendMeasurer(), nX, nY);
    return KVR_OK;
}

int32_t AddXAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis) {
    return AddXY(nCtrlId, nRegion, axis, true);
}

int32_t AddYAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis) {
    return AddXY(nCtrlId, nRegion, axis, false);
}

int32_t DeleteChart(int32_t nCtrlId) { return kelvra::DeleteChart(nCtrlId) ? KVR_OK : KVR_ERR_NOCHART; }

void FreeDoubleArray(KVR_DOUBLEARRAY* pArray) {
    if (!pArray) return;
    std::free(pArray->pData);
    *pArray = KVR_DOUBLEARRAY{nullptr, 0, 0};
}

void FreeLongArray(KVR_LONGARRAY* pArray) {
    if (!pArray) return;
    std::free(pArray->pData);
    *pArray = KVR_LONGARRAY{nullptr, 0, 0};
}

double GETVERSION() { return KVR_VERSION_NUMBER / 100.0; }

}  // namespace kelvra::api

// kelvra_records.h lists every field of every record: its fields fill each record.
template <typename R>
constexpr size_t ListedBytes() {
    size_t n = 0;
#define KVR_COUNT_FIELD(REC, FIELD) \
    if constexpr (std::is_same_v<R, REC>) n += sizeof(REC::FIELD);
    KVR_RECORD_FIELDS(KVR_COUNT_FIELD)
#undef KVR_COUNT_FIELD
    return n;
}
static_assert(ListedBytes<tKVR_CHART>() == sizeof(tKVR_CHART) && ListedBytes<tKVR_REGION>() == sizeof(tKVR_REGION) &&
                  ListedBytes<tKVR_CAPTION>() == sizeof(tKVR_CAPTION) && ListedBytes<tKVR_GRID>() == sizeof(tKVR_GRID) &&
                  ListedBytes<tKVR_DATAAXIS>() == sizeof(tKVR_DATAAXIS) &&
                  ListedBytes<tKVR_LABELAXIS>() == sizeof(tKVR_LABELAXIS) &&
                  ListedBytes<tKVR_LEGEND>() == sizeof(tKVR_LEGEND) &&
                  ListedBytes<tKVR_BARSERIES>() == sizeof(tKVR_BARSERIES) &&
                  ListedBytes<tKVR_LINESERIES>() == sizeof(tKVR_LINESERIES) &&
                  ListedBytes<tKVR_GRIDLESSSERIES>() == sizeof(tKVR_GRIDLESSSERIES) &&
                  ListedBytes<tKVR_XYSERIES>() == sizeof(tKVR_XYSERIES) && ListedBytes<tKVR_INFO>() == sizeof(tKVR_INFO),
              "kelvra_records.h and kelvra.h disagree on a record");

// Every export is the internal call under the lock and the guard; the list
// of calls is kelvra_calls.h, checked here against kelvra.h.
#define KVR_CHECK_DECLARATION(R, NAME, PARAMS, ARGS) \
    static_assert(std::is_same_v<decltype(&::KVR_##NAME), R(KVR_CALL*) PARAMS>, \
                  "kelvra.h and kelvra_calls.h disagree on KVR_" #NAME);
KVR_CALLS(KVR_CHECK_DECLARATION)
#undef KVR_CHECK_DECLARATION

extern "C" {

#define KVR_EXPORT_CALL(R, NAME, PARAMS, ARGS) \
    KVR_API R KVR_CALL KVR_##NAME PARAMS { return Guard<R>([&] { return api::NAME ARGS; }); }
KVR_CALLS(KVR_EXPORT_CALL)
#undef KVR_EXPORT_CALL

}  // extern "C"
