// The one walk over a chart document: the chart, each region in use with its caption,
// grid, axes, legend and series, then the custom objects, in the order the library is
// told about them and every generated program builds them. The translator and each
// source generator are visitors; each keeps only what differs for it (which captions
// it counts as empty, which legend positions add a legend, ...).
#pragma once

#include "chart_document.h"

namespace kvr {

// The axes of an XY region in the order they are added.
enum class XYAxisRole { FirstX, FirstY, SecondX, SecondY };

class ChartVisitor {
public:
    virtual ~ChartVisitor() = default;

    // Whether a region counts as in use (every consumer but one: any non-zero flag).
    virtual bool TakesRegion(const RegionRecord& reg) const { return reg.nUsed != 0; }

    virtual void Chart(const ControlProps&) {}
    // False skips the region's parts (a region the library refused).
    virtual bool Region(const RegionRecord&, int) { return true; }
    virtual void Caption(const RegionRecord&, int) {}
    // Regions with axes (bar and line charts, XY charts).
    virtual void Grid(const RegionRecord&, int) {}
    // Bar and line charts: the data axis, the second one when it is switched on, the label
    // axis; each visitor decides what its own switches mean.
    virtual void DataAxis(const RegionRecord&, int) {}
    virtual void SecondDataAxis(const RegionRecord&, int) {}
    virtual void LabelAxis(const RegionRecord&, int) {}
    // XY charts: the first pair, and the second when its X axis has a side.
    virtual void XYAxis(const RegionRecord&, int, const XYAxisGroup&, XYAxisRole) {}
    virtual void Legend(const RegionRecord&, int) {}
    // The slots 1..nSeriesCount in use, in slot order.
    virtual void Series(const RegionRecord&, int, const SeriesRecord&, int) {}
    virtual void EndRegion(const RegionRecord&, int) {}
    // Occupied custom-object slots (number above 0), in slot order.
    virtual void Object(const CustomObjectRecord&, int) {}
    virtual void End(const ChartDocument&) {}
};

void WalkChart(const ChartDocument& doc, ChartVisitor& visitor);

// The series slots a region's walk visits: 1..nSeriesCount, never more than there are.
int VisitedSeries(const RegionRecord& reg);

}  // namespace kvr
