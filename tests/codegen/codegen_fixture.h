// Charts for the source-generator tests.
#pragma once

#include <memory>
#include <string>

#include "doc_fixture.h"
#include "source_context.h"

// The chart of the worked example: a new chart whose region 1 has data axes and one bar
// series.
inline std::unique_ptr<kvr::ChartDocument> ExampleChart() {
    auto doc = NewChart();
    kvr::RegionRecord& r = doc->Region(1);
    r.nAxisKind = 1;
    r.nSeriesCount = 1;
    kvr::SeriesRecord& s = r.Series(1);
    s.nUsed = 1;
    s.nType = 1;
    s.nStyle = 1;
    s.nSeriesKind = 11;
    s.nDataSource = 1;
    s.nDataCount = 3;
    s.sValues.Set("1*2*3");
    return doc;
}

// The rich chart of the DataString tests, made plausible as a program: every series
// kind with typed-in and file data, two XY axis pairs, a pie with slice colours, one
// custom object of every type, long texts that are split.
inline std::unique_ptr<kvr::ChartDocument> SourceChart() {
    using namespace kvr;
    auto doc = RichChart();
    RegionRecord& r1 = doc->Region(1);
    r1.dataAxis.sLabels.Set("Low\r\nMiddle\r\nHigh");
    r1.dataAxis2.sText.Set("Share");
    r1.dataAxis2.sUnit.Set("%");
    SeriesRecord& bar = r1.Series(1);
    bar.nValueLabelOn = 1;
    SeriesRecord& line = r1.Series(3);
    line.nStyle = 25;
    line.nColor = -16744448;  // Green
    line.sPointsPerColumn.Set("2*3");

    RegionRecord& r2 = doc->Region(2);
    r2.xAxis2.nAlignment = 11;
    r2.yAxis2.nAlignment = 10;
    r2.yAxis1.sLabels.Set(
        "zero\r\none\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight\r\nnine\r\nten\r\neleven\r\ntwelve\r\n"
        "thirteen\r\nfourteen\r\nfifteen\r\nsixteen\r\nseventeen\r\neighteen\r\nnineteen\r\ntwenty");
    SeriesRecord& xy = r2.Series(1);
    xy.nLineStyle = 2;
    xy.nColor = -65536;  // Red
    xy.nSeriesSymbol = 3;

    RegionRecord& r3 = doc->Region(3);
    r3.caption.sText.Set("Share of sales");
    SeriesRecord& pie = r3.Series(1);
    pie.nStyle = 53;
    pie.nValueLabelOn = 5;

    RegionRecord& r4 = doc->Region(4);
    r4.legend.nLegendAlign = 9;
    r4.legend.sLegendText.Set("Prices\r\nVolume");
    r4.Series(1).nStyle = 2;
    r4.Series(2).nHatchMode = 1;
    r4.Series(2).nColor = -8355712;  // Gray

    SetObjectText(*doc, 1, "Quarterly figures of the northern and the southern sales regions\r\nunaudited, in EUR");
    doc->Object(4).nStyle = 18;
    doc->Object(4).nEndCap = 3;
    doc->Object(4).nLineColor = -16776961;  // Blue
    doc->Object(6).nBackColor = -23296;     // Orange
    return doc;
}

// The environment of the designer used by the golden files.
inline kvr::SourceContext GoldenContext() {
    kvr::SourceContext ctx;
    ctx.sAppPath = "C:\\Program Files\\KVRDesigner";
    return ctx;
}
