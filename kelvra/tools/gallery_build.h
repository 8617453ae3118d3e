// The pieces the gallery's pictures are built from: the library's calls checked,
// made-up data, and a typical chart with its elements set from one record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kelvra.h"
#include "kelvra_calls.h"

namespace kelvra::gallery {

// Every picture is built under this control id, one after the other.
constexpr int32_t kId = 7001;

// A call the library refused while a picture was built: the gallery is wrong, so it
// stops and says which call.
struct Refused {
    std::string call;
    int32_t code;
};

// The library's calls under their own names (lib::AddRegionI, ...); a refusal throws
// Refused instead of going unnoticed.
namespace lib {

template <typename R, typename Call>
R Checked(const char* name, Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
    } else {
        const R result = call();
        if constexpr (std::is_same_v<R, int32_t>)
            if (result < 0) throw Refused{name, result};
        return result;
    }
}

#define KVR_GALLERY_CHECKED_CALL(R, NAME, PARAMS, ARGS) \
    inline R NAME PARAMS { return Checked<R>("KVR_" #NAME, [&] { return KVR_##NAME ARGS; }); }
KVR_CALLS(KVR_GALLERY_CHECKED_CALL)
#undef KVR_GALLERY_CHECKED_CALL

}  // namespace lib

// One picture: its file name without ".png" and what builds its chart. The folder is
// handed in for the pictures that show image files.
struct Entry {
    std::string name;
    std::function<void(const std::string& dir)> build;
};
using Entries = std::vector<Entry>;

// A value of the library's and the word for it in file names and captions.
struct Named {
    int value;
    const char* name;
};

// The families of pictures, each adding its entries in order.
void AddChartEntries(Entries& e);     // control styles, regions, grid
void AddAxisEntries(Entries& e);      // data and label axes
void AddLegendEntries(Entries& e);
void AddBarEntries(Entries& e);
void AddLineEntries(Entries& e);      // lines, areas, symbols
void AddStockEntries(Entries& e);     // high-low and volume
void AddGridlessEntries(Entries& e);  // pies, donuts, pyramids
void AddXYEntries(Entries& e);
void AddObjectEntries(Entries& e);    // custom objects

// Made-up data: three series of six months, shares of a budget, share prices.
extern const std::vector<double> kA, kB, kC;
extern const char* const kMonths;
extern const std::vector<double> kShares;
extern const char* const kShareNames;
std::vector<double> Floating();  // start, length pairs
std::vector<double> Prices(int n);  // open, high, low, close
std::vector<double> Range(int n, double from, double step);
std::vector<double> Wave(const std::vector<double>& x, double amp, double phase);

template <size_t N>
void Copy(char (&dst)[N], const std::string& s) {
    std::snprintf(dst, N, "%s", s.c_str());
}

// Titles in words: underscores become blanks, "3d" "3D". The names of values that
// would otherwise show as bare numbers.
std::string Words(const std::string& text);
const char* LegendPositionName(int pos);
const char* LegendStyleName(int style);
const char* SymbolName(int symbol);
const char* BoxStyleName(int style);

// A typical chart: one region with caption, grid, data and label axis and legend.
struct Opt {
    std::string title;
    int width = 600, height = 450;
    int back = KVR_COLOR_DEFAULT, ctrlStyle = KVR_CTRLSTYLEFLAT;
    std::string bgImage;
    int dataAlign = KVR_DATAAXISLEFT, labelAlign = KVR_LABELAXISBOTTOM, labelText = KVR_TEXTCENTER;
    int labelCount = 1, labelTicks = 6;
    const char* labels = kMonths;
    std::string dataTitle, labelTitle, unit, dataLabels;
    int dataDecimals = 0, dataLabelAlign = KVR_TEXTCENTER;
    int dataLineStyle = KVR_LINESTYLESOLID, labelLineStyle = KVR_LINESTYLESOLID;
    double dataMin = 0, dataMax = 0;
    bool second = false;  // a second data axis on the opposite side
    int legendAlign = KVR_LEGEND_RIGHT, legendStyle = KVR_LEGENDRECT;
    const char* legend = "North*South*West";
    int gridBack = KVR_COLOR_DEFAULT, gradient = 0, bicolor = KVR_BICOLOR_NONE;
    int gridRect[4] = {0, 0, 0, 0};
    bool border = false;
    std::string footer;
    int captionBack = KVR_COLOR_DEFAULT, captionText = KVR_COLOR_DEFAULT;
};
void Base(const Opt& o);

// One region with a caption and an optional legend, no grid or axes: for pies,
// pyramids and custom objects.
void Plain(const std::string& title, const char* legend = nullptr, int legendAlign = KVR_LEGEND_RIGHT);

// An XY chart: grid and the first X/Y axes pair, optionally a second pair.
void XYBase(const std::string& title, const char* legend, bool secondPair = false, int xAlign = KVR_XAXISBOTTOM,
            int yAlign = KVR_YAXISLEFT);

// Series records with the gallery's usual fields, and adding them to region 1.
tKVR_BARSERIES Bar(int type, int style = KVR_BAR_FLAT);
tKVR_LINESERIES Line(int type, int style = KVR_LINE_FLAT, int lineStyle = KVR_LSTYLE_LINE,
                     int symbol = KVR_SYMBOL_NONE);
tKVR_GRIDLESSSERIES Pie(int style, int align = KVR_FULL, int labels = KVR_VLABEL_DEFAULT);
tKVR_XYSERIES XY(int style, int lineStyle = KVR_LSTYLE_LINE, int symbol = KVR_SYMBOL_NONE,
                 int xAxis = KVR_XAXISBOTTOM, int yAxis = KVR_YAXISLEFT);
void AddBar(const std::vector<double>& v, tKVR_BARSERIES b);
void AddLine(const std::vector<double>& v, tKVR_LINESERIES l);
void AddPie(const std::vector<double>& v, tKVR_GRIDLESSSERIES g, const std::vector<int32_t>& colors = {});
void AddXY(const std::vector<double>& x, const std::vector<double>& y, tKVR_XYSERIES s);
// kA, kB and kC as three series of the same kind.
void ThreeBars(int type, int style, bool horizontal = false);
void ThreeLines(int type, int style, int lineStyle = KVR_LSTYLE_LINE, int symbol = KVR_SYMBOL_NONE);

}  // namespace kelvra::gallery
