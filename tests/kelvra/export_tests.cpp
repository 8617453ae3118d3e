// Export by file extension through this build's backend: Cairo on Linux
// (PNG, PDF), GDI+ on Windows (PNG, JPEG, BMP, GIF, EMF, EMF+; run under Wine), and
// SVG from its own writer on both.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

#ifndef _WIN32
#include <cairo.h>
#endif

#include "disk_full.h"
#include "kelvra_fixture.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

uint32_t BigEndian(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint32_t(uint8_t(s[at + 3]));
}

void BuildTypicalChart() {
    MakeChart();
    tKVR_CAPTION cap{};
    cap.nFontSize = 11, cap.nIsBold = 1;
    SetText(cap.sText, "Export \xE4\xF6\xFC");  // Windows-1252 umlauts
    KVR_AddCaptionI(kChart, 1, &cap);
    AddBars({32, 45, 28, 51, 60, 48}, BarRec(2, 7));
    AddLine({21, 30, 35, 40, 38, 44}, LineRec(21, 22, 2, 21));
    tKVR_LEGEND lg{};
    lg.nLegendAlign = 4, lg.nLegendStyle = 3;
    KVR_AddLegendI(kChart, 1, "Bars*Line", &lg);
}

}  // namespace

TEST(Export, PngHasTheChartsSize) {
    KelvraTempDir dir;
    BuildTypicalChart();
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("chart.png").c_str(), 0, 0, 0), KVR_OK);
    std::string png = dir.Read("chart.png");
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(png, 16), 600u);
    EXPECT_EQ(BigEndian(png, 20), 450u);
    // Another size lays the chart out anew.
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("big.PNG").c_str(), 1200, 300, 0), KVR_OK);
    std::string big = dir.Read("big.PNG");
    EXPECT_EQ(BigEndian(big, 16), 1200u);
    EXPECT_EQ(BigEndian(big, 20), 300u);
    KVR_DeleteChart(kChart);
}

// A file drawn right after KVR_Draw may reuse its picture, but only while nothing
// changed and the size is the chart's own.
TEST(Export, AFileShowsTheChartAsItIsWhenItIsDrawn) {
    KelvraTempDir dir;
    const auto draw = [&](const std::string& name, bool drawFirst, bool addAfterDraw, int w, int h) {
        BuildTypicalChart();
        if (!addAfterDraw) AddBars({5, 10, 15, 20, 25, 30}, BarRec(2, 7));
        if (drawFirst) {
            EXPECT_EQ(KVR_Draw(kChart), KVR_OK);
        }
        if (addAfterDraw) AddBars({5, 10, 15, 20, 25, 30}, BarRec(2, 7));
        EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(name).c_str(), w, h, 0), KVR_OK);
        KVR_DeleteChart(kChart);
        return dir.Read(name);
    };
    const std::string own = draw("own.png", false, false, 0, 0);
    const std::string wide = draw("wide.png", false, false, 800, 300);
    ASSERT_GT(own.size(), 1000u);
    EXPECT_EQ(draw("drawn.png", true, false, 0, 0), own);
    EXPECT_EQ(draw("changed.png", true, true, 0, 0), own);
    EXPECT_EQ(draw("drawn-wide.png", true, false, 800, 300), wide);
}

TEST(Export, EveryFormatOfThisBuild) {
    KelvraTempDir dir;
    BuildTypicalChart();
    struct Format {
        const char* ext;
        std::string magic;
    };
#ifdef _WIN32
    // An enhanced metafile starts with its header record: type 1, then its size.
    const std::string emf("\x01\0\0\0", 4);
    Format formats[] = {{"jpg", "\xFF\xD8\xFF"}, {"jpeg", "\xFF\xD8\xFF"}, {"bmp", "BM"}, {"gif", "GIF8"},
                        {"emf", emf},         {"emf+", emf},           {"svg", "<?xml"}};
    const char* unsupported[] = {"pdf", "txt", ""};
#else
    Format formats[] = {{"svg", "<?xml"}, {"pdf", "%PDF"}};
    const char* unsupported[] = {"jpg", "bmp", "gif", "emf", "emf+", "txt", ""};
#endif
    for (const Format& f : formats) {
        std::string name = std::string("chart.") + f.ext;
        ASSERT_EQ(KVR_Draw2File(kChart, dir.Path(name).c_str(), 0, 0, 0), KVR_OK) << f.ext;
        std::string bytes = dir.Read(name);
        EXPECT_GT(bytes.size(), 500u) << f.ext;
        EXPECT_EQ(bytes.substr(0, f.magic.size()), f.magic) << f.ext;
    }
    for (const char* ext : unsupported) {
        std::string name = std::string("chart.") + ext;
        EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(name).c_str(), 0, 0, 0), KVR_ERR_FORMAT) << ext;
    }
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("no/such/folder/chart.png").c_str(), 0, 0, 0), KVR_ERR_FILE);
    EXPECT_EQ(KVR_Draw2File(kChart, "", 0, 0, 0), KVR_ERR_BADARG);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("x.png").c_str(), -5, 10, 0), KVR_ERR_BADARG);
    KVR_DeleteChart(kChart);
}

TEST(Export, MissingBackgroundImageLeavesTheBackground) {
    KelvraTempDir dir;
    tKVR_CHART c{};
    c.nWidth = 120, c.nHeight = 80, c.nCtrlStyle = KVR_CTRLSTYLEIMAGETILED;
    SetText(c.sBgImage, dir.Path("nothing-here.png"));
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("bg.png").c_str(), 0, 0, 0), KVR_OK);
    // An image file that is not an image.
    SetText(c.sBgImage, dir.Write("fake.png", "not a picture"));
    ASSERT_EQ(KVR_CreateChartI(nullptr, kChart, &c), KVR_OK);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("bg2.png").c_str(), 0, 0, 0), KVR_OK);
    KVR_DeleteChart(kChart);
}


TEST(Export, ScaleMagnifiesThePicture) {
    KelvraTempDir dir;
    BuildTypicalChart();
    struct Case {
        int32_t width, height, scale;
        uint32_t pixelsWide, pixelsHigh;
    };
    for (Case c : {Case{0, 0, 0, 600, 450}, Case{0, 0, 100, 600, 450}, Case{0, 0, 200, 1200, 900},
                   Case{0, 0, 150, 900, 675}, Case{0, 0, 50, 300, 225}, Case{400, 300, 200, 800, 600}}) {
        const std::string file = dir.Path("scaled.png");
        ASSERT_EQ(KVR_Draw2File(kChart, file.c_str(), c.width, c.height, c.scale), KVR_OK) << c.scale;
        std::string png = dir.Read("scaled.png");
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(BigEndian(png, 16), c.pixelsWide) << c.scale;
        EXPECT_EQ(BigEndian(png, 20), c.pixelsHigh) << c.scale;
    }
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("x.png").c_str(), 0, 0, -100), KVR_ERR_BADARG);
    // 600 x 30 = 18000 pixels is more than a picture may have.
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("x.png").c_str(), 0, 0, 3000), KVR_ERR_LIMIT);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("x.png").c_str(), 2, 2, 10), KVR_ERR_EMPTYCHART);
    KVR_DeleteChart(kChart);
}

#ifndef _WIN32
namespace {

// The picture read back, shrunk by an integer factor (the mean of each block).
struct Pixels {
    int width = 0, height = 0;
    std::vector<double> rgb;  // 3 per pixel
    double At(int x, int y, int c) const { return rgb[size_t((y * width + x) * 3 + c)]; }
};

Pixels ReadShrunk(const std::string& file, int factor) {
    Pixels p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        p.width = w / factor, p.height = h / factor;
        p.rgb.assign(size_t(p.width * p.height * 3), 0.0);
        for (int y = 0; y < p.height * factor; ++y)
            for (int x = 0; x < p.width * factor; ++x) {
                uint32_t v;
                std::memcpy(&v, data + y * stride + x * 4, 4);
                for (int c = 0; c < 3; ++c)
                    p.rgb[size_t(((y / factor) * p.width + x / factor) * 3 + c)] +=
                        double((v >> (16 - 8 * c)) & 0xFF) / (factor * factor);
            }
    }
    cairo_surface_destroy(s);
    return p;
}

// Share of pixels whose colour differs by more than a quarter of the range.
double ShareDifferent(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1;
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::fabs(a.At(x, y, c) - b.At(x, y, c)) > 64) {
                    ++differ;
                    break;
                }
    return double(differ) / (a.width * a.height);
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(Export, ScaledPictureKeepsTheLayout) {
    KelvraTempDir dir;
    BuildTypicalChart();
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("one.png").c_str(), 0, 0, 0), KVR_OK);
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("two.png").c_str(), 0, 0, 200), KVR_OK);
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("anew.png").c_str(), 1200, 900, 0), KVR_OK);
    const Pixels one = ReadShrunk(dir.Path("one.png"), 1);
    ASSERT_EQ(one.width, 600);
    // Shrunk back, the 2x picture is the 1x one up to the edges of glyphs and lines;
    // a layout made anew at 1200 x 900 is not (its texts keep their size).
    EXPECT_LT(ShareDifferent(ReadShrunk(dir.Path("two.png"), 2), one), 0.01);
    EXPECT_GT(ShareDifferent(ReadShrunk(dir.Path("anew.png"), 2), one), 0.05);
    KVR_DeleteChart(kChart);
}

// A picture that does not reach the disk is an error, for every format (a device that
// acts as /dev/full stands for the full disk).
TEST(Export, AWriteErrorIsReportedForEveryFormat) {
    KelvraTempDir dir;
    BuildTypicalChart();
    for (const char* ext : {"png", "svg", "pdf"}) {
        const std::string full = dir.Path(std::string("full.") + ext);
        ASSERT_TRUE(MakeTestDevice(full, true));
        EXPECT_EQ(KVR_Draw2File(kChart, full.c_str(), 0, 0, 0), KVR_ERR_FILE) << ext;
        EXPECT_FALSE(std::filesystem::is_regular_file(full)) << ext;
    }
    KVR_DeleteChart(kChart);
}

// The disk fills up while the picture is written: the old picture stays whole and the
// new one leaves no partial file behind.
TEST(Export, AFullDiskKeepsTheOldPicture) {
    KelvraTempDir dir;
    const std::string old = "the old picture";
    for (const char* ext : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(ext);
        BuildTypicalChart();
        const std::string name = std::string("chart.") + ext;
        dir.Write(name, old);
        {
            FileSizeLimit full(2048);  // any picture of the chart is larger
            EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(name).c_str(), 0, 0, 0), KVR_ERR_FILE);
            EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(std::string("new.") + ext).c_str(), 0, 0, 0), KVR_ERR_FILE);
        }
        EXPECT_EQ(dir.Read(name), old);
        EXPECT_EQ(Names(dir.Path("")), (std::set<std::string>{name})) << "no temporary or partial file";
        std::filesystem::remove(dir.Path(name));
        KVR_DeleteChart(kChart);
    }
}
#endif

// The largest chart drawn in memory is 8192 x 8192 pixels (256 MB); a larger one is
// refused with a clear code instead of exhausting the memory.
TEST(Export, SizesBeyondTheLimitAreRefused) {
    KelvraTempDir dir;
    BuildTypicalChart();
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("big.png").c_str(), KVR_MAX_SIZE + 1, 100, 0), KVR_ERR_LIMIT);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("big.png").c_str(), 100, KVR_MAX_SIZE + 1, 0), KVR_ERR_LIMIT);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("big.png").c_str(), KVR_MAX_SIZE, KVR_MAX_SIZE, 0), KVR_ERR_LIMIT);
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("big.png").c_str(), 8193, 8192, 0), KVR_ERR_LIMIT);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("big.png")));
    // At the limit: long and thin is fine.
    ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("wide.png").c_str(), KVR_MAX_SIZE, 64, 0), KVR_OK);
    EXPECT_EQ(BigEndian(dir.Read("wide.png"), 16), uint32_t(KVR_MAX_SIZE));
    KVR_DeleteChart(kChart);
}
