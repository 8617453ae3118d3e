// Export by file extension through this build's backend: Cairo on Linux
// (PNG, SVG, PDF), GDI+ on Windows (PNG, JPEG, BMP, GIF; run under Wine).
#include <cstdint>
#include <set>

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

TEST(Export, EveryFormatOfThisBuild) {
    KelvraTempDir dir;
    BuildTypicalChart();
    struct Format {
        const char* ext;
        std::string magic;
    };
#ifdef _WIN32
    Format formats[] = {{"jpg", "\xFF\xD8\xFF"}, {"jpeg", "\xFF\xD8\xFF"}, {"bmp", "BM"}, {"gif", "GIF8"}};
    const char* unsupported[] = {"svg", "pdf", "txt", ""};
#else
    Format formats[] = {{"svg", "<?xml"}, {"pdf", "%PDF"}};
    const char* unsupported[] = {"jpg", "bmp", "gif", "txt", ""};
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


#ifndef _WIN32
namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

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
