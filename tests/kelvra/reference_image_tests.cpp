// Every chart fixture drawn by the Cairo backend at its own size and held
// against its reference picture, so that a drawing that drifts (a colour, a
// moved label, a lost face) fails here. Pixels may differ a little each (anti-
// aliasing, font hinting), and a small share of them may differ more.
//
// On a failure NAME-actual.png and NAME-diff.png (differing pixels in red over
// a pale copy of the reference) are written beside the reference NAME.png.
// To take changed pictures on purpose, run with KVR_UPDATE_REFERENCE=1 and
// look at every picture that changed before committing it.
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kelvra_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChannelTolerance = 10;    // of 255, per colour channel
constexpr double kMaxDifferingShare = 0.003; // of all pixels

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface LoadPng(const fs::path& file) {
    Surface s(cairo_image_surface_create_from_png(file.string().c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return Surface(nullptr, cairo_surface_destroy);
    Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s.get()),
                                            cairo_image_surface_get_height(s.get())),
                 cairo_surface_destroy);
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb.get());
    return argb;
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > kChannelTolerance) return true;
    }
    return false;
}

// The reference faded, differing pixels in red; the count of those.
long WriteDiff(cairo_surface_t* expected, cairo_surface_t* actual, const fs::path& file) {
    int w = cairo_image_surface_get_width(expected), h = cairo_image_surface_get_height(expected);
    Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(diff.get());
    int stride = cairo_image_surface_get_stride(diff.get());
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t e = Pixel(expected, x, y), a = Pixel(actual, x, y);
            uint32_t grey = (((e >> 16 & 0xFF) + (e >> 8 & 0xFF) + (e & 0xFF)) / 3) / 4 + 190;
            bool bad = Differs(e, a);
            differing += bad;
            reinterpret_cast<uint32_t*>(data + y * stride)[x] =
                bad ? 0xFFE00000u : 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    cairo_surface_mark_dirty(diff.get());
    if (!file.empty()) cairo_surface_write_to_png(diff.get(), file.string().c_str());
    return differing;
}

std::vector<std::string> Fixtures() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(KVR_CHARTS_DIR))
        if (entry.path().extension() == ".kvr") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ReferenceImage : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { KVR_DeleteChart(kChart); }
};

}  // namespace

TEST_P(ReferenceImage, FixtureDrawsAsItsReference) {
    const std::string name = GetParam();
    const fs::path dir = KVR_REFERENCE_DIR;
    const fs::path expectedFile = dir / (name + ".png"), actualFile = dir / (name + "-actual.png"),
                   diffFile = dir / (name + "-diff.png");
    fs::remove(actualFile), fs::remove(diffFile);

    // Data files are named relative to the charts folder.
    fs::path keep = fs::current_path();
    fs::current_path(KVR_CHARTS_DIR);
    int32_t created = KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, (name + ".kvr").c_str());
    fs::current_path(keep);
    ASSERT_EQ(created, KVR_OK);
    KelvraTempDir tmp;
    const std::string drawn = tmp.Path(name + ".png");
    // The chart's own size: its regions and objects are placed in its pixels.
    ASSERT_EQ(KVR_Draw2File(kChart, drawn.c_str(), 0, 0, 100), KVR_OK);

    const char* update = std::getenv("KVR_UPDATE_REFERENCE");
    if (update && *update && std::string(update) != "0") {
        fs::copy_file(drawn, expectedFile, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference taken anew: " << expectedFile.string();
    }
    Surface actual = LoadPng(drawn);
    ASSERT_TRUE(actual) << "the drawn picture cannot be read back";
    Surface expected = LoadPng(expectedFile);
    if (!expected) {
        fs::copy_file(drawn, actualFile, fs::copy_options::overwrite_existing);
        FAIL() << "no reference picture " << expectedFile.string() << "; the drawing is in " << actualFile.string()
               << " (KVR_UPDATE_REFERENCE=1 takes it)";
    }
    ASSERT_EQ(cairo_image_surface_get_width(expected.get()), cairo_image_surface_get_width(actual.get()));
    ASSERT_EQ(cairo_image_surface_get_height(expected.get()), cairo_image_surface_get_height(actual.get()));

    long differing = WriteDiff(expected.get(), actual.get(), {});
    double share = double(differing) / (double(cairo_image_surface_get_width(actual.get())) *
                                        cairo_image_surface_get_height(actual.get()));
    if (share > kMaxDifferingShare) {
        fs::copy_file(drawn, actualFile, fs::copy_options::overwrite_existing);
        WriteDiff(expected.get(), actual.get(), diffFile);
        ADD_FAILURE() << name << ": " << differing << " pixels (" << share * 100 << " %) differ from "
                      << expectedFile.string() << "; see " << actualFile.string() << " and " << diffFile.string();
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ReferenceImage, ::testing::ValuesIn(Fixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
