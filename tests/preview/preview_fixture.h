// A document, a call-log sink and the designer's layout, ready for BuildPreview.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "call_log_sink.h"
#include "doc_fixture.h"
#include "preview_builder.h"

// Stands for the main window; only ever logged, never used as a window.
inline void* const kMainWindow = reinterpret_cast<void*>(0x5000);

class PreviewTest : public ::testing::Test {
protected:
    std::unique_ptr<kvr::ChartDocument> owned = NewChart();
    kvr::ChartDocument& doc = *owned;
    kvr::CallLogSink sink;
    // A tab control at the top of the window, 325 pixels wide.
    kvr::FixedLayout layout{kvr::OriginBesideTabs(19, 325), kMainWindow};
    kvr::PreviewContext ctx{doc, sink, layout};

    // The lines of one build.
    std::vector<std::string> Build(bool create = false) {
        sink.lines.clear();
        kvr::BuildPreview(ctx, create);
        return sink.lines;
    }
};

// The call names of a log, in order.
inline std::vector<std::string> Names(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) names.push_back(line.substr(0, line.find('(')));
    return names;
}

// A used series of `type` with typed-in values, in slot j of region r.
inline kvr::SeriesRecord& TypedSeries(kvr::ChartDocument& doc, int r, int j, int type, const char* values) {
    kvr::SeriesRecord& s = doc.Region(r).Series(j);
    s.nUsed = 1;
    s.nType = type;
    s.nDataSource = 1;
    s.sValues.Set(values);
    if (doc.Region(r).nSeriesCount < j) doc.Region(r).nSeriesCount = j;
    return s;
}

// A used series of `type` whose values come from a data file.
inline kvr::SeriesRecord& FileSeries(kvr::ChartDocument& doc, int r, int j, int type, const char* file) {
    kvr::SeriesRecord& s = doc.Region(r).Series(j);
    s.nUsed = 1;
    s.nType = type;
    s.nDataSource = 2;
    s.sDataFile.Set(file);
    s.sDataLines.Set("2,13");
    s.sDataFields.Set("2");
    s.sDataSeparator.Set(",");
    if (doc.Region(r).nSeriesCount < j) doc.Region(r).nSeriesCount = j;
    return s;
}
