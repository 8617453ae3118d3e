/*
 * Holds a chart's data: the control record, a fixed array of region records in one calloc'd block,
 * the custom object slots and the current positions, together with free functions that clear,
 * default and size them. Control and region records are plain bytes, copied with memcpy and
 * cleared with memset; objects own vectors and are reset by assigning a fresh record. Opening a
 * file and resetting a document both zero the records, apply defaults and clear objects, but in
 * different orders. Regions, series and object slots are numbered from 1.
 */
#include "chart_document.h"
#include "chart_properties.h"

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

// The memcpy, memset and calloc below depend on both records staying trivially copyable.
static_assert(std::is_trivially_copyable_v<RegionRecord> && std::is_trivially_copyable_v<ControlProps>,
              "the records are allocated, copied and cleared as plain bytes");

template <typename T>
void ZeroFill(T& record) {
    static_assert(std::is_trivially_copyable_v<T>, "only plain records are zero-filled");
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
}

// The caller owns the block and releases it with std::free, as the destructor does; a failed
// allocation throws bad_alloc as new would.
RegionRecord* NewRegions() {
    // calloc, not new[]: a block this large comes as fresh zero pages, which calloc
    // knows and does not fill again.
    void* block = std::calloc(kRegionCount, sizeof(RegionRecord));
    if (!block) throw std::bad_alloc();
    return static_cast<RegionRecord*>(block);
}

// Object slots run from 1 to kObjectCount; 0 and anything above are refused.
bool ValidObjectSlot(int slot) { return slot >= 1 && slot <= kObjectCount; }

}  // namespace

// Stops at the first null byte or at the buffer's end, so a buffer with no terminator still gives
// a bounded string.
std::string CustomObjectRecord::Text() const {
    if (pText.empty()) return {};
    return std::string(pText.data(), strnlen(pText.data(), pText.size()));
}

// The smallest of the stated count and both buffers' lengths; a count of zero or below gives 0.
// With a count of 10, 8 X values and 12 Y values, the result is 8.
int CustomObjectRecord::UsablePoints() const {
    if (nPointCount <= 0) return 0;
    std::size_t n = std::min({static_cast<std::size_t>(nPointCount), pXPoints.size(), pYPoints.size()});
    return static_cast<int>(n);
}

ChartDocument::ChartDocument() : regions_(NewRegions()) {}

// A fresh block is always allocated. It stays as calloc's zeros when the source regions were never
// touched; otherwise the whole block is copied.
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

// Unlike the copy constructor, this always copies the whole region block, and regionsUntouched_ is
// not taken from other.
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

// Zeroes the records, clears objects, then applies defaults; ResetDocument applies defaults before
// clearing objects.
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

// Sets defaults for the control and for every region from 1 to kRegionCount, and names the
// document untitled.
void ApplyDefaults(ChartDocument& doc) {
    ApplyPropertyDefaults(doc.control);
    doc.Region(1).nUsed = 1;
    doc.Region(1).nShowBorder = 0;
    for (int i = 1; i <= kRegionCount; ++i) ResetRegion(doc, i);
    doc.sFileName = kUntitledName;
}

void ResetRegion(ChartDocument& doc, int region) {
    if (region < 1 || region > kRegionCount) return;
    ApplyPropertyDefaults(doc.Region(region));
}

void ClearSeries(ChartDocument& doc, int region, int series) {
    if (region < 1 || region > kRegionCount || series < 1 || series > kSeriesPerRegion) return;
    ZeroFill(doc.Region(region).Series(series));
}

// n below 1 clears every object and both counters. A valid slot clears only that object and leaves
// nObjectCount alone. Any other n does nothing.
void ClearObjects(ChartDocument& doc, int n) {
    if (n < 1) {
        for (CustomObjectRecord& o : doc.objectSlots) o = CustomObjectRecord{};
        doc.nCurObject = 0;
        doc.nObjectCount = 0;
        return;
    }
    if (ValidObjectSlot(n)) doc.Object(n) = CustomObjectRecord{};
}

// bytes round up to whole int32 values, so 9 bytes give 3. Existing values are kept and new ones
// are zero. On failure the buffer is emptied and kErrNoMemory returned; an invalid slot also
// returns kErrNoMemory.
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

// The old text is discarded, and the buffer becomes bytes null characters. It is emptied on
// failure, and an invalid slot gives kErrNoMemory.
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

// Zeroes every series with nUsed 0 in every region.
void PurgeUnusedSeries(ChartDocument& doc) {
    for (RegionRecord& r : doc.Regions())
        for (SeriesRecord& s : r.seriesSlots)
            if (s.nUsed == 0) ZeroFill(s);
}

// Pairs each side with its opposite; any other value gives 0.
int32_t OppositeDataAxisSide(int32_t alignment) {
    switch (alignment) {
    case 1: return 2;  // left, right
    case 2: return 1;
    case 3: return 4;  // top, bottom
    case 4: return 3;
    default: return 0;
    }
}

// The font size is written with at least two digits and its sign in front, then B for bold and L,
// C or R for alignment 1, 0 or 2. Size -9, bold and alignment 2 give "-09BR". int64_t lets the
// lowest int be negated without overflow.
std::string TextObjectOptions(const CustomObjectRecord& o) {
    const int64_t size = o.nFontSize;
    std::string digits = std::to_string(size < 0 ? -size : size);
    if (digits.size() < 2) digits.insert(0, "0");
    std::string options = (size < 0 ? "-" : "") + digits;
    if (o.nBold != 0) options += 'B';
    if (o.nTextAlign == 1) options += 'L';
    if (o.nTextAlign == 0) options += 'C';
    if (o.nTextAlign == 2) options += 'R';
    return options;
}

}  // namespace kvr
