// Varied chart documents for the tests that run over many charts: every kind of region,
// every series type and custom object, texts with quotes, backslashes and line breaks,
// values typed in or read from a data file. The same seed gives the same charts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chart_document.h"
#include "doc_fixture.h"
#include "named_colors.h"

class ChartGenerator {
public:
    // `dataFile`: a CSV file of at least 12 lines of 5 numeric fields that series may
    // read their values from (empty: every series has typed-in values).
    explicit ChartGenerator(uint32_t seed, std::string dataFile = {}) : rng_(seed), dataFile_(std::move(dataFile)) {}

    std::unique_ptr<kvr::ChartDocument> Next() {
        auto doc = NewChart();
        kvr::ControlProps& c = doc->control;
        c.nWidth = Int(320, 820), c.nHeight = Int(240, 620);
        c.nCtrlStyle = Int(0, 3);
        c.nBackColor = Chance(3) ? Color() : 0;
        c.nBitmapBKColor = Chance(4) ? Color() : 0;
        c.sFontName.Set(Chance(4) ? "DejaVu Sans" : "Tahoma");
        const int regions = Int(1, 3);
        c.nRegionCount = regions;
        for (int r = 1; r <= regions; ++r) Region(*doc, r, regions);
        const int objects = Chance(2) ? Int(1, 5) : 0;
        for (int k = 1; k <= objects; ++k) Object(*doc, k);
        if (Chance(8)) c.nHelpingGridSize = Int(10, 40), c.nHelpingGridColor = Color();
        return doc;
    }

private:
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int oneIn) { return Int(1, oneIn) == 1; }
    template <typename T>
    T Of(std::initializer_list<T> items) {
        return *(items.begin() + Int(0, int(items.size()) - 1));
    }
    int32_t Color() { return kvr::ColorTableEntry(Int(1, kvr::kColorTableSize)).value; }

    // A short text; now and then with a double quote, a backslash or an apostrophe.
    std::string Word() {
        return Of<const char*>({"Sales", "North", "South", "Q1", "Umsatz 2026", "a \"quoted\" word", "C:\\data\\x",
                                "it's", "Mean", "50%", "x*y", "Zoë"});
    }
    std::string Lines(int most) {
        std::string s;
        for (int k = Int(1, most); k > 0; --k) s += Word() + (k > 1 ? "\r\n" : "");
        return s;
    }
    std::string Values(int n, bool negative = false) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            int v = Int(negative ? -40 : 0, 100);
            s += (i ? "*" : "") + std::to_string(v) + (Chance(4) ? ".5" : "");
        }
        return s;
    }

    void Region(kvr::ChartDocument& doc, int r, int regions) {
        kvr::RegionRecord& g = doc.Region(r);
        g.nUsed = 1;
        // Side by side, each a share of the width.
        const int w = doc.control.nWidth / regions;
        g.nLeft = (r - 1) * w + 5, g.nTop = 5, g.nWidth = w - 10, g.nHeight = -5;
        if (r == regions) g.nWidth = -5;
        g.nShowBorder = Int(0, 1);
        if (Chance(3)) g.sFooter.Set(Word());
        if (!Chance(3)) {
            g.caption.sText.Set(Word());
            g.caption.nFontSize = Int(8, 16), g.caption.nIsBold = Int(0, 1);
            if (Chance(3)) g.caption.nTextColor = Color();
        }
        g.nAxisKind = Of({kvr::kAxisNonGrid, kvr::kAxisGridBased, kvr::kAxisGridBased, kvr::kAxisXY});
        if (g.nAxisKind == kvr::kAxisGridBased) GridRegion(doc, g);
        if (g.nAxisKind == kvr::kAxisNonGrid) NonGridRegion(g);
        if (g.nAxisKind == kvr::kAxisXY) XYRegion(g);
        if (!Chance(3)) {
            g.legend.nLegendAlign = Of({1, 2, 3, 4, 5, 8});
            g.legend.nLegendStyle = Int(1, 5);
            g.legend.nLegendIsBold = Int(0, 1);
            g.legend.sLegendText.Set(Lines(g.nSeriesCount));
        }
    }

    void Series(kvr::SeriesRecord& s, int type, int kind) {
        s.nUsed = 1, s.nType = type, s.nSeriesKind = kind, s.nDataSource = kvr::kSourceManual;
        s.nColor = Chance(3) ? 0 : Color();
        s.nValueLabelOn = Of({0, 0, 1, 6});
        s.nIsLucent = Chance(4);
    }

    // Values from the data file now and then.
    void FromFile(kvr::SeriesRecord& s, const char* fields) {
        if (dataFile_.empty() || !Chance(4)) return;
        s.nDataSource = kvr::kSourceFile;
        s.sValues.Set("");
        s.sDataFile.Set(dataFile_), s.sDataLines.Set("2,13"), s.sDataFields.Set(fields), s.sDataSeparator.Set(",");
    }

    void GridRegion(kvr::ChartDocument&, kvr::RegionRecord& g) {
        g.grid.nBicolor = Int(0, 3), g.grid.nAsGradient = Int(0, 1);
        if (Chance(3)) g.grid.nGridBackColor = Color();
        g.dataAxis.nMinValue = 0, g.dataAxis.nMaxValue = Chance(2) ? 0 : 100;
        g.dataAxis.nTickCount = Of({0, 6, 11}), g.dataAxis.nDecimalDigits = Int(0, 1);
        if (Chance(3)) g.dataAxis.sText.Set(Word());
        if (Chance(4)) g.dataAxis.sUnit.Set(Of<const char*>({"%", " EUR", "kg"}));
        if (Chance(4)) g.nDataAxis2On = 1, g.dataAxis2.nAlignment = 2, g.dataAxis2.nMaxValue = 50;
        const int points = Int(3, 8);
        g.labelAxis.nTickCount = points;
        if (!Chance(3)) g.labelAxis.sLabels.Set(Lines(points));
        const int family = Int(0, 3);  // bars, lines, high-low with volume, mixed
        int used = family == 2 ? 2 : Int(1, 3);
        for (int j = 1; j <= used; ++j) {
            kvr::SeriesRecord& s = g.Series(j);
            if (family == 0 || (family == 3 && j == 1)) {
                Series(s, Of({1, 2, 2, 3, 4}), kvr::kKindBar);
                s.nStyle = Int(1, 10), s.nPointsPerColumn = 1, s.nIsHorizontal = Chance(6);
                s.nMultiColor = Chance(6);
                s.sValues.Set(Values(points));
                FromFile(s, "2");
            } else if (family == 2) {
                if (j == 1) {
                    Series(s, 41, kvr::kKindHighLow);
                    s.nStyle = Int(1, 2);
                    std::string v;
                    for (int p = 0; p < points; ++p) {
                        int lo = Int(10, 50), hi = lo + Int(5, 30);
                        v += (p ? "*" : "") + std::to_string(lo + 2) + "*" + std::to_string(hi) + "*" +
                             std::to_string(lo) + "*" + std::to_string(hi - 3);
                    }
                    s.sValues.Set(v);
                    FromFile(s, "2,3,4,5");
                } else {
                    Series(s, 31, kvr::kKindVolumeBar);
                    s.nSecondAxis = 1;
                    s.sValues.Set(Values(points));
                }
            } else {
                Series(s, Of({21, 22, 23, 25, 27}), kvr::kKindLineArea);
                s.nStyle = s.nType == 22 || s.nType == 25 ? Of({25, 26, 29}) : Of({21, 22, 23, 33, 35, 18});
                s.nLineStyle = Int(1, 3), s.nSeriesSymbol = Of({0, 1, 3, 8});
                s.sValues.Set(Values(points));
                if (Chance(5)) s.sPointsPerColumn.Set("1*1*2");
                FromFile(s, "3");
            }
            s.nHatchMode = Chance(8);
        }
        g.nSeriesCount = used;
    }

    void NonGridRegion(kvr::RegionRecord& g) {
        kvr::SeriesRecord& s = g.Series(1);
        Series(s, 51, kvr::kKindGridless);
        s.nStyle = Int(51, 60), s.nPieAlignment = s.nStyle <= 58 ? Int(1, 5) : 1;
        s.nExplodemode = Of({0, 0, -1, -2, 2}), s.nStartAngle = Of({0, 90});
        const int n = Int(3, 6);
        s.sValues.Set(Values(n));
        if (Chance(3)) {
            std::string colors;
            for (int i = 0; i < n; ++i) colors += (i ? "*" : "") + std::to_string(Chance(3) ? 0 : Color());
            s.sColors.Set(colors);
        }
        FromFile(s, "4");
        g.nSeriesCount = 1;
    }

    void XYRegion(kvr::RegionRecord& g) {
        g.xAxis1.nAlignment = 12, g.yAxis1.nAlignment = 9;
        if (Chance(3)) g.xAxis1.sText.Set(Word());
        if (Chance(4)) g.xAxis2.nAlignment = 11, g.yAxis2.nAlignment = 10;
        const int used = Int(1, 2);
        for (int j = 1; j <= used; ++j) {
            kvr::SeriesRecord& s = g.Series(j);
            Series(s, 70, kvr::kKindXY);
            s.nStyle = Of({70, 71, 73, 68}), s.nLineStyle = Int(1, 3), s.nSeriesSymbol = Of({1, 3, 8});
            s.nXYAxisPair = g.xAxis2.nAlignment && Chance(2) ? 2 : 1;
            const int n = Int(3, 9);
            s.sValues.Set(Values(n, true));
            s.sValues2.Set(Values(n, true));
            s.nDataSource2 = kvr::kSourceManual;
            if (!dataFile_.empty() && Chance(4)) {
                s.nDataSource2 = kvr::kSourceFile;
                s.sValues2.Set("");
                s.sDataFile2.Set(dataFile_), s.sDataLines2.Set("2,13"), s.sDataFields2.Set("5");
                s.sDataSeparator2.Set(",");
            }
        }
        g.nSeriesCount = used;
    }

    void Object(kvr::ChartDocument& doc, int k) {
        kvr::CustomObjectRecord& o = doc.Object(k);
        o.nNumber = k;
        o.nType = Int(kvr::kObjectText, kvr::kObjectPolygon);
        o.nLeft = Int(10, 300), o.nTop = Int(10, 200), o.nWidth = Int(20, 150), o.nHeight = Int(20, 80);
        o.nBackColor = Color(), o.nLineColor = Color(), o.nTextColor = Color();
        o.nTransparency = Of({0, 0, 128});
        switch (o.nType) {
            case kvr::kObjectText:
                o.nStyle = Int(0, 10), o.nFontSize = Int(7, 14), o.nBold = Int(0, 1), o.nTextAlign = Int(0, 2);
                o.nLineAlign = Of({0, 0, 1, 3});
                SetObjectText(doc, k, Lines(3));
                break;
            case kvr::kObjectBox: o.nStyle = Int(0, 10); break;
            case kvr::kObjectCircle: o.nStyle = Int(1, 2); break;
            case kvr::kObjectSymbol: o.nStyle = Int(1, 22); break;
            case kvr::kObjectImage: SetObjectText(doc, k, "C:\\Pictures\\no such image.png"); break;
            case kvr::kObjectLine:
            case kvr::kObjectPolygon: {
                o.nStyle = Of({16, 17, 18, 19, 21}), o.nPenSize = Int(1, 4), o.nLineType = Int(0, 1);
                o.nStartCap = Int(0, 4), o.nEndCap = Int(0, 4);
                std::vector<int32_t> xs, ys;
                for (int p = Int(2, 5); p > 0; --p) xs.push_back(Int(0, 500)), ys.push_back(Int(0, 400));
                SetObjectPoints(doc, k, xs, ys);
                break;
            }
        }
        ++doc.nObjectCount;
    }

    std::mt19937 rng_;
    std::string dataFile_;
};
