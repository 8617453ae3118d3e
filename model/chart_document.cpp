#include "chart_document.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace kvr {

namespace {

static_assert(std::is_trivially_copyable_v<RegionRecord> && std::is_trivially_copyable_v<ControlProps>,
              "the records are allocated, copied and cleared as plain bytes");

template <typename T>
void ZeroFill(T& record) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain records are zero-filled");
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
}

RegionRecord* NewRegions() {
    // calloc, not new[]: a block this large comes as fresh zero pages, which calloc
    // knows and does not fill again.
    void* block = std::calloc(kRegionCount, sizeof(RegionRecord));
    if (!block) throw std::bad_alloc();
    return static_cast<RegionRecord*>(block);
}

void ResetXYAxis(XYAxisGroup& a, int32_t alignment) {
    a.nMinValue = 0;
    a.nMaxValue = 100;
    a.nTickCount = 11;
    a.nFontsize = 8;
    a.nDecimalDigits = 0;
    a.nAlignment = alignment;
    a.nTextColor = 0;
    a.nLineColor = 0;
    a.nLineStyle = 0;
}

bool ValidObjectSlot(int slot) { return slot >= 1 && slot <= kObjectCount; }

}  // namespace

std::string CustomObjectRecord::Text() const {
    if (pText.empty()) return {};
    return std::string(pText.data(), strnlen(pText.data(), pText.size()));
}

int CustomObjectRecord::UsablePoints() const {
    if (nPointCount <= 0) return 0;
    std::size_t n = std::min({static_cast<std::size_t>(nPointCount), pXPoints.size(), pYPoints.size()});
    return static_cast<int>(n);
}

ChartDocument::ChartDocument() : regions_(NewRegions()) {}

ChartDocument::ChartDocument(const ChartDocument& other)
    : control(other.control),
      sFileName(other.sFileName),
      nObjectCount(other.nObjectCount),
      nCurRegion(other.nCurRegion),
      nCurSeries(other.nCurSeries),
      nCurObject(other.nCurObject),
      regions_(NewRegions()),
      regionsUntouched_(other.regionsUntouched_) {
    std::copy(std::begin(other.objectSlots), std::end(other.objectSlots), std::begin(objectSlots));
    if (!regionsUntouched_) std::memcpy(static_cast<void*>(regions_), other.regions_, kRegionCount * sizeof(RegionRecord));
}

ChartDocument& ChartDocument::operator=(const ChartDocument& other) {
    if (this == &other) return *this;
    control = other.control;
    std::memcpy(static_cast<void*>(Regions().data()), other.regions_, kRegionCount * sizeof(RegionRecord));
    std::copy(std::begin(other.objectSlots), std::end(other.objectSlots), std::begin(objectSlots));
    sFileName = other.sFileName;
    nObjectCount = other.nObjectCount;
    nCurRegion = other.nCurRegion;
    nCurSeries = other.nCurSeries;
    nCurObject = other.nCurObject;
    return *this;
}

ChartDocument::~ChartDocument() { std::free(regions_); }

void ZeroControlAndRegions(ChartDocument& doc) {
    ZeroFill(doc.control);
    // Zeros over zeros would only page in the megabyte of series a chart does not use.
    if (doc.RegionsUntouched()) return;
    for (RegionRecord& r : doc.Regions()) ZeroFill(r);
}

void PrepareForOpen(ChartDocument& doc) {
    ZeroControlAndRegions(doc);
    ClearObjects(doc, 0);
    ApplyDefaults(doc);
}

void ResetDocument(ChartDocument& doc) {
    ZeroControlAndRegions(doc);
    ApplyDefaults(doc);
    ClearObjects(doc, 0);
}

void ApplyDefaults(ChartDocument& doc) {
    ControlProps& c = doc.control;
    c.nHelpingGridSize = 0;
    c.nHelpingGridColor = 0;
    c.nWidth = 600;
    c.nHeight = 450;
    c.nRegionCount = 1;
    c.nReserved6 = 1;
    c.nCtrlStyle = 0;
    c.nBackColor = 0;
    c.nDataVersion = kDataVersion;
    c.sBgImage.Set("");
    c.sFontName.Set(kDefaultFontName);
    c.nToolTipWidth = 0;
    c.nBitmapBKColor = 0;
    c.nReserved14 = c.nReserved15 = c.nReserved16 = 0;
    c.nReserved17 = c.nReserved18 = c.nReserved19 = 0;

    doc.Region(1).nUsed = 1;
    doc.Region(1).nShowBorder = 0;
    for (int i = 1; i <= kRegionCount; ++i) ResetRegion(doc, i);
    doc.sFileName = "untitled";
}

void ResetRegion(ChartDocument& doc, int region) {
    if (region < 1 || region > kRegionCount) return;
    RegionRecord& r = doc.Region(region);
    r.nLeft = 5;
    r.nTop = 5;
    r.nWidth = -5;
    r.nHeight = -5;
    r.caption.nFontSize = 10;
    r.caption.nIsBold = 1;
    r.nAxisKind = 0;
    r.grid.nAsGradient = 0;
    r.grid.nLeft = r.grid.nTop = r.grid.nWidth = r.grid.nHeight = 0;
    r.nDataAxisOn = 1;
    r.dataAxis.nMinValue = 0;
    r.dataAxis.nMaxValue = 100;
    r.dataAxis.nTickCount = 11;
    r.dataAxis.nFontsize = 8;
    r.dataAxis.nDecimalDigits = 0;
    r.nDataAxis2On = 0;
    r.nReserved29 = 0;
    r.dataAxis2.nMinValue = 0;
    r.dataAxis2.nMaxValue = 0;
    r.dataAxis2.nDecimalDigits = 0;
    r.nLabelAxisOn = 1;
    r.labelAxis.nCount = 0;
    r.labelAxis.nTickCount = 5;
    r.labelAxis.nFontsize = 8;
    r.nReserved41 = 0;
    r.legend.nLegendFontSize = 8;
    r.legend.nLegendIsBold = 0;
    r.labelAxis.nTextAlignment = 0;
    r.caption.nBackColor = 0;
    r.caption.nTextColor = 0;
    r.grid.nGridBackColor = 0;
    r.dataAxis.nAlignment = 1;
    r.labelAxis.nAlignment = 8;
    r.dataAxis.nTextColor = r.dataAxis.nLineColor = r.dataAxis.nLineStyle = 0;
    r.labelAxis.nTextColor = r.labelAxis.nLineColor = r.labelAxis.nLineStyle = 0;
    r.legend.nLegendAlign = -1;
    r.legend.nLegendBackColor = 0;
    r.legend.nLegendStyle = 2;
    r.legend.nLegendTextColor = 0;
    ResetXYAxis(r.xAxis1, 12);
    ResetXYAxis(r.yAxis1, 9);
    ResetXYAxis(r.xAxis2, 0);
    ResetXYAxis(r.yAxis2, 0);
    r.nReserved113 = 1;
    r.caption.sText.Set("");
    r.legend.sLegendText.Set("");
    r.dataAxis.sUnit.Set("");
    r.dataAxis.sText.Set("");
    r.dataAxis2.sUnit.Set("");
    r.dataAxis2.sText.Set("");
    r.labelAxis.sLabels.Set("");
    r.sReservedFile.Set("");
    r.sReservedA.Set("");
    r.sReservedB.Set("");
    r.sReservedSep.Set("");
}

void ClearSeries(ChartDocument& doc, int region, int series) {
    if (region < 1 || region > kRegionCount || series < 1 || series > kSeriesPerRegion) return;
    ZeroFill(doc.Region(region).Series(series));
}

void ClearObjects(ChartDocument& doc, int n) {
    if (n < 1) {
        for (CustomObjectRecord& o : doc.objectSlots) o = CustomObjectRecord{};
        doc.nCurObject = 0;
        doc.nObjectCount = 0;
        return;
    }
    if (ValidObjectSlot(n)) doc.Object(n) = CustomObjectRecord{};
}

int AllocObjectPoints(ChartDocument& doc, int slot, std::size_t bytes, PointAxis axis) {
    if (!ValidObjectSlot(slot)) return kErrNoMemory;
    std::vector<int32_t>& block = axis == PointAxis::X ? doc.Object(slot).pXPoints : doc.Object(slot).pYPoints;
    std::size_t count = (bytes + sizeof(int32_t) - 1) / sizeof(int32_t);
    try {
        block.resize(count, 0);
    } catch (const std::bad_alloc&) {
        block = {};
        return kErrNoMemory;
    } catch (const std::length_error&) {
        block = {};
        return kErrNoMemory;
    }
    return 0;
}

int AllocObjectText(ChartDocument& doc, int slot, std::size_t bytes) {
    if (!ValidObjectSlot(slot)) return kErrNoMemory;
    std::vector<char>& block = doc.Object(slot).pText;
    try {
        block.assign(bytes, '\0');
    } catch (const std::bad_alloc&) {
        block = {};
        return kErrNoMemory;
    } catch (const std::length_error&) {
        block = {};
        return kErrNoMemory;
    }
    return 0;
}

void PurgeUnusedSeries(ChartDocument& doc) {
    for (RegionRecord& r : doc.Regions())
        for (SeriesRecord& s : r.seriesSlots)
            if (s.nUsed == 0) ZeroFill(s);
}

}  // namespace kvr
