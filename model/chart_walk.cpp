#include "chart_walk.h"

#include <algorithm>

namespace kvr {

int VisitedSeries(const RegionRecord& reg) { return std::clamp(reg.nSeriesCount, 0, kSeriesPerRegion); }

void WalkChart(const ChartDocument& doc, ChartVisitor& v) {
    v.Chart(doc.control);
    for (int r = 1; r <= kRegionCount; ++r) {
        const RegionRecord& reg = doc.Region(r);
        if (!v.TakesRegion(reg) || !v.Region(reg, r)) continue;
        v.Caption(reg, r);
        if (reg.nAxisKind != kAxisNonGrid) v.Grid(reg, r);
        if (reg.nAxisKind == kAxisGridBased) {
            v.DataAxis(reg, r);
            if (reg.nDataAxis2On != 0) v.SecondDataAxis(reg, r);
            v.LabelAxis(reg, r);
        }
        if (reg.nAxisKind == kAxisXY) {
            v.XYAxis(reg, r, reg.xAxis1, XYAxisRole::FirstX);
            v.XYAxis(reg, r, reg.yAxis1, XYAxisRole::FirstY);
            // The second pair exists when its X axis has a side; the Y axis has no switch.
            if (reg.xAxis2.nAlignment != 0) {
                v.XYAxis(reg, r, reg.xAxis2, XYAxisRole::SecondX);
                v.XYAxis(reg, r, reg.yAxis2, XYAxisRole::SecondY);
            }
        }
        v.Legend(reg, r);
        for (int j = 1; j <= VisitedSeries(reg); ++j)
            if (reg.Series(j).nUsed != 0) v.Series(reg, r, reg.Series(j), j);
        v.EndRegion(reg, r);
    }
    for (int k = 1; k <= kObjectCount; ++k)
        if (doc.Object(k).nNumber > 0) v.Object(doc.Object(k), k);
    v.End(doc);
}

}  // namespace kvr
