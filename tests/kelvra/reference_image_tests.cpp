// Every chart fixture drawn by the Cairo backend at its own size and held
// against its reference picture, so that a drawing that drifts (a colour, a
// moved label, a lost face) fails here. Pixels may differ a little each (anti-
// aliasing, font hinting), and a small share of them may differ more.
//
// On a failure NAME-actual.png and NAME-diff.png (differing pixels in red over
// a pale copy of the reference) are written beside the reference NAME.png.
// To take changed pictures on purpose, run with KVR_UPDATE_REFERENCE=1 and
// look at every picture that changed before committing it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kelvra_fixture.h"
#include "picture_compare.h"

namespace fs = std::filesystem;

namespace {

using namespace picture;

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
