// Documents for DataString tests: a new chart, and a rich one with every kind of
// region, series and custom object.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart_document.h"

inline std::unique_ptr<kvr::ChartDocument> NewChart() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::ResetDocument(*doc);
    return doc;
}

// The state Open starts from before the file is read.
inline std::unique_ptr<kvr::ChartDocument> OpenState() {
    auto doc = std::make_unique<kvr::ChartDocument>();
    kvr::PrepareForOpen(*doc);
    return doc;
}

inline void SetObjectText(kvr::ChartDocument& doc, int slot, const std::string& text) {
    kvr::AllocObjectText(doc, slot, text.size() + 1);
    std::memcpy(doc.Object(slot).pText.data(), text.data(), text.size());
}

inline void SetObjectPoints(kvr::ChartDocument& doc, int slot, const std::vector<int32_t>& xs,
                            const std::vector<int32_t>& ys) {
    kvr::AllocObjectPoints(doc, slot, xs.size() * 4, kvr::PointAxis::X);
    kvr::AllocObjectPoints(doc, slot, ys.size() * 4, kvr::PointAxis::Y);
    doc.Object(slot).pXPoints = xs;
    doc.Object(slot).pYPoints = ys;
    doc.Object(slot).nPointCount = static_cast<int32_t>(xs.size() < ys.size() ? xs.size() : ys.size());
}

// A value list that fills a series' 10,000 characters, for the largest charts.
inline std::string FullValueList() {
    std::string values;
    for (int k = 0; values.size() < 10000; ++k) values += std::to_string((k * 37) % 10000) + "." + std::to_string(k % 10) + "*";
    values.resize(10000);
    if (values.back() == '*') values.back() = '5';
    return values;
}

// Gives an object the point lists of a large polygon or line (2,000 points).
inline void SetManyObjectPoints(kvr::ChartDocument& doc, int slot) {
    static const auto lists = [] {
        std::pair<std::vector<int32_t>, std::vector<int32_t>> xy;
        for (int k = 0; k < 2000; ++k) {
            xy.first.push_back(k % 800);
            xy.second.push_back((k * 7) % 600);
        }
        return xy;
    }();
    SetObjectPoints(doc, slot, lists.first, lists.second);
}

// Regions of every axis kind, series of every family with typed and file data, and
// one custom object of every type.
inline std::unique_ptr<kvr::ChartDocument> RichChart() {
    using namespace kvr;
    auto doc = NewChart();
    ControlProps& c = doc->control;
    c.nHelpingGridSize = 10;
    c.nHelpingGridColor = -3355444;
    c.nWidth = 800;
    c.nHeight = 600;
    c.nRegionCount = 4;
    c.nCtrlStyle = 2;
    c.nBackColor = -1;
    c.sBgImage.Set("c:\\images\\back.png");
    c.sFontName.Set("Arial");
    c.nToolTipWidth = 200;
    c.nBitmapBKColor = -1;
    c.nReserved17 = 5;

    // Region 1: bars and lines on data axes with a second axis and a legend.
    RegionRecord& r1 = doc->Region(1);
    r1.nShowBorder = 1;
    r1.nWidth = 390;
    r1.nHeight = 290;
    r1.nAxisKind = 1;
    r1.grid.nBicolor = 1;
    r1.grid.nAsGradient = 1;
    r1.grid.nGridBackColor = -1644826;
    r1.dataAxis.nMinValue = -10.5;
    r1.dataAxis.nMaxValue = 250;
    r1.dataAxis.nDecimalDigits = 1;
    r1.dataAxis.nTextColor = -16777216;
    r1.dataAxis.nLineStyle = 2;
    r1.dataAxis.nLabelAlignment = 3;
    r1.nDataAxis2On = 1;
    r1.dataAxis2.nMinValue = 0;
    r1.dataAxis2.nMaxValue = 0.75;
    r1.dataAxis2.nDecimalDigits = 2;
    r1.dataAxis2.nAlignment = 2;
    r1.labelAxis.nCount = 4;
    r1.labelAxis.nTextColor = -65536;
    r1.caption.sText.Set("Sales 2026");
    r1.caption.nBackColor = 255;  // written negated
    r1.sFooter.Set("Source: ledger");
    r1.legend.nLegendAlign = 2;
    r1.legend.nLegendIsBold = 1;
    r1.legend.sLegendText.Set("North\r\nSouth\r\n");
    r1.labelAxis.sLabels.Set("Q1\r\nQ2\r\nQ3\r\nQ4");
    r1.dataAxis.sUnit.Set("EUR");
    r1.dataAxis.sText.Set("Revenue");
    r1.dataAxis2.sText.Set("Share of\r\nmarket");
    r1.nSeriesCount = 3;
    SeriesRecord& bar = r1.Series(1);
    bar.nUsed = 1;
    bar.nType = 2;
    bar.nStyle = 3;
    bar.nColor = -16776961;
    bar.nSeriesKind = 11;
    bar.nDataSource = 1;
    bar.nDataCount = 4;
    bar.nMultiColor = 1;
    bar.nValueLabelOn = 2;
    bar.sValues.Set("10*20.5*-3*40");
    SeriesRecord& line = r1.Series(3);  // slot 2 stays a gap
    line.nUsed = 1;
    line.nType = 22;
    line.nStyle = 1;
    line.nLineStyle = 2;
    line.nSecondAxis = 1;
    line.nSeriesSymbol = 7;
    line.nSeriesKind = 15;
    line.nDataSource = 2;
    line.nUnequalColumns = 2;
    line.sPointsPerColumn.Set("2\r\n3\r\n");
    line.sDataFile.Set("c:\\data\\line.csv");
    line.sDataFields.Set("2");
    line.sDataLines.Set("1,10");
    line.sDataSeparator.Set(";");

    // Region 2: XY with both axis pairs.
    RegionRecord& r2 = doc->Region(2);
    r2.nUsed = 1;
    r2.nLeft = 400;
    r2.nAxisKind = 2;
    r2.xAxis1.nMinValue = -1;
    r2.xAxis1.nMaxValue = 1;
    r2.xAxis1.nDecimalDigits = 2;
    r2.xAxis1.nTextColor = -8355712;
    r2.yAxis1.nLabelAlignment = 1;
    r2.xAxis2.nAlignment = 10;
    r2.yAxis2.nAlignment = 11;
    r2.yAxis2.nMaxValue = 1e20;
    r2.xAxis2.nLabelAlignment = 2;
    r2.xAxis1.sUnit.Set("m");
    r2.xAxis1.sText.Set("Distance");
    r2.yAxis2.sLabels.Set("low\r\nhigh");
    r2.nSeriesCount = 1;
    SeriesRecord& xy = r2.Series(1);
    xy.nUsed = 1;
    xy.nType = 70;
    xy.nStyle = 70;
    xy.nSeriesKind = 21;
    xy.nXYAxisPair = 2;
    xy.nDataSource = 1;
    xy.nDataCount = 3;
    xy.nDataSource2 = 2;
    xy.sValues.Set("1*2*3");
    xy.sDataFile2.Set("y.csv");
    xy.sDataFields2.Set("1");
    xy.sDataLines2.Set("1,3");
    xy.sDataSeparator2.Set(",");

    // Region 3: pie without axes, slice colours and reserved fields.
    RegionRecord& r3 = doc->Region(3);
    r3.nUsed = 1;
    r3.nTop = 300;
    r3.sReservedFile.Set("reserved.dat");
    r3.sReservedSep.Set(";");
    r3.nReserved41 = 1;
    r3.legend.nLegendAlign = 0;
    r3.nSeriesCount = 1;
    SeriesRecord& pie = r3.Series(1);
    pie.nUsed = 1;
    pie.nType = 51;
    pie.nStyle = 2;
    pie.nSeriesKind = 1;
    pie.nExplodemode = 2;
    pie.nStartAngle = 90;
    pie.nPieAlignment = 1;
    pie.nDataSource = 1;
    pie.nDataCount = 3;
    pie.sValues.Set("30*50*20");
    pie.sColors.Set("-65536*-16711936*-16776961");
    pie.nReserved31 = 9;

    // Region 4: high-low and volume bars.
    RegionRecord& r4 = doc->Region(4);
    r4.nUsed = 1;
    r4.nAxisKind = 1;
    r4.nSeriesCount = 2;
    SeriesRecord& hl = r4.Series(1);
    hl.nUsed = 1;
    hl.nType = 41;
    hl.nSeriesKind = 16;
    hl.nPointsPerColumn = 4;
    hl.nDataSource = 1;
    hl.nDataCount = 8;
    hl.sValues.Set("1*5*0*3*2*6*1*4");
    SeriesRecord& vol = r4.Series(2);
    vol.nUsed = 1;
    vol.nType = 31;
    vol.nSeriesKind = 17;
    vol.nHatchMode = 3;
    vol.nIsLucent = 1;
    vol.nDataSource = 1;
    vol.nDataCount = 2;
    vol.sValues.Set("100*200");

    // Region 5 keeps data but is not in use.
    doc->Region(5).caption.sText.Set("hidden");

    // One object of every type.
    for (int n = 1; n <= 7; ++n) {
        CustomObjectRecord& o = doc->Object(n);
        o.nNumber = n;
        o.nType = n;
        o.nLeft = 10 * n;
        o.nTop = 20 * n;
        o.nWidth = 50;
        o.nHeight = 30;
        o.nReserved5 = 1;
    }
    doc->Object(1).nTextColor = -16777216;
    doc->Object(1).nBold = 1;
    doc->Object(1).nFontSize = 12;
    doc->Object(1).nLineAlign = 3;
    doc->Object(1).nTextAlign = 1;
    SetObjectText(*doc, 1, "Two\r\nlines");
    doc->Object(2).nStyle = 4;
    doc->Object(2).nBackColor = -256;
    doc->Object(2).nTransparency = 128;
    doc->Object(3).nStyle = 1;
    doc->Object(3).nLineColor = -65536;
    doc->Object(4).nPenSize = 3;
    doc->Object(4).nStartCap = 2;
    doc->Object(4).nEndCap = 5;
    doc->Object(4).nLineType = 1;
    SetObjectPoints(*doc, 4, {0, 100, 200}, {10, -20, 30});
    SetObjectText(*doc, 5, "c:\\images\\logo.png");
    doc->Object(6).nStyle = 9;
    doc->Object(7).nTransparency = 100;
    SetObjectPoints(*doc, 7, {1, 2, 3, 4}, {5, 6, 7, 8});
    doc->Object(7).nReserved20 = 0;
    return doc;
}
