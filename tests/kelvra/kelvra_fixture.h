// Helpers for the library tests: a throw-away folder and a small chart
// builder over the C interface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "kelvra.h"
#include "layout.h"
#include "registry.h"

class KelvraTempDir {
public:
    KelvraTempDir() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("kelvra_test_" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~KelvraTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path dir_;
};

template <size_t N>
inline void SetText(char (&dst)[N], const std::string& s) {
    std::snprintf(dst, N, "%s", s.c_str());
}

constexpr int kChart = 5101;

#ifdef KVR_CHARTS_DIR
// The names of the chart fixtures (tests/preview/charts/NAME.kvr), sorted.
inline std::vector<std::string> ChartFixtures() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KVR_CHARTS_DIR))
        if (entry.path().extension() == ".kvr") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body in the charts folder, where the fixtures' data and image files are named
// relative to; the current folder is the old one again afterwards.
template <typename Body>
auto InChartsFolder(Body&& body) {
    struct Back {
        std::filesystem::path to = std::filesystem::current_path();
        ~Back() { std::filesystem::current_path(to); }
    } back;
    std::filesystem::current_path(KVR_CHARTS_DIR);
    return body();
}
#endif

// A 600 x 450 off-screen chart with one region, grid, data and label axis.
inline void MakeChart(int dataAlign = 1, int labelTicks = 6, const char* labels = "A*B*C*D*E*F") {
    tKVR_CHART c{};
    c.nWidth = 600, c.nHeight = 450;
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    tKVR_REGION r{};
    r.nLeft = 5, r.nTop = 5, r.nWidth = -5, r.nHeight = -5;
    ASSERT_EQ(KVR_AddRegionI(kChart, &r), 1);
    tKVR_GRID g{};
    ASSERT_EQ(KVR_AddGridI(kChart, 1, &g), KVR_OK);
    tKVR_DATAAXIS d{};
    d.nAlignment = dataAlign;
    ASSERT_EQ(KVR_AddDataAxisI(kChart, 1, &d), KVR_OK);
    tKVR_LABELAXIS l{};
    l.nTickCount = labelTicks, l.nAlignment = dataAlign <= 2 ? 8 : 5;
    ASSERT_EQ(KVR_AddLabelAxisI(kChart, 1, labels, &l), KVR_OK);
}

inline tKVR_BARSERIES BarRec(int type, int style = 1) {
    tKVR_BARSERIES b{};
    b.nType = type, b.nStyle = style, b.nWhichDataAxis = 1, b.nPointsPerColumn = 1;
    return b;
}

inline tKVR_LINESERIES LineRec(int type, int style = 21, int lineStyle = 1, int symbol = 0) {
    tKVR_LINESERIES l{};
    l.nType = type, l.nStyle = style, l.nLineStyle = lineStyle, l.nSeriesSymbol = symbol, l.nWhichDataAxis = 1;
    return l;
}

inline int AddBars(const std::vector<double>& v, tKVR_BARSERIES b) {
    return KVR_AddBarSeriesI(kChart, 1, v.data(), int32_t(v.size()), &b);
}
inline int AddLine(const std::vector<double>& v, tKVR_LINESERIES l) {
    return KVR_AddLineSeriesI(kChart, 1, v.data(), int32_t(v.size()), nullptr, 0, &l);
}

// Scene and layout with fixed text metrics, so positions do not depend on fonts.
inline kelvra::Scene SceneOf(int id = kChart) {
    kelvra::ApproxMeasurer m;
    const kelvra::ChartDef& d = kelvra::FindChart(id)->def;
    return kelvra::BuildScene(d, m, d.width, d.height);
}
inline kelvra::RegionLayout LayoutOf(int region = 1, int id = kChart) {
    kelvra::ApproxMeasurer m;
    const kelvra::ChartDef& d = kelvra::FindChart(id)->def;
    return kelvra::LayoutRegion(d, d.regions[size_t(region - 1)], region, d.width, d.height, m);
}

// Fills of one role and series, in the order they were drawn.
inline std::vector<kelvra::Rect> FillBounds(const kelvra::Scene& s, kelvra::Role role, int series = -1) {
    std::vector<kelvra::Rect> out;
    for (const kelvra::Prim* p : s.Find(role, 1, series))
        if (p->kind == kelvra::PrimKind::Fill) out.push_back(kelvra::PathBounds(p->path));
    return out;
}
