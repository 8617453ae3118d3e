// Every chart fixture drawn by the Cairo backend at its own size and held
// against its reference picture, so that a drawing that drifts (a colour, a
// moved label, a lost face) fails here. Pixels may differ a little each (anti-
// aliasing, font hinting), and a small share of them may differ more.
//
// On a failure NAME-actual.png and NAME-diff.png (differing pixels in red over
// a pale copy of the reference) are written beside the reference NAME.png.
// To take changed pictures on purpose, run with KVR_UPDATE_REFERENCE=1 and
// look at every picture that changed before committing it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cairo_pictures.h"
#include "kelvra_fixture.h"

namespace fs = std::filesystem;

namespace {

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
    const int32_t created =
        InChartsFolder([&] { return KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, (name + ".kvr").c_str()); });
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
    const picture_compare::Picture actual = picture_compare::ReadPng(drawn);
    ASSERT_FALSE(actual.Empty()) << "the drawn picture cannot be read back";
    const picture_compare::Picture expected = picture_compare::ReadPng(expectedFile.string());
    if (expected.Empty()) {
        fs::copy_file(drawn, actualFile, fs::copy_options::overwrite_existing);
        FAIL() << "no reference picture " << expectedFile.string() << "; the drawing is in " << actualFile.string()
               << " (KVR_UPDATE_REFERENCE=1 takes it)";
    }
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);

    const picture_compare::Comparison c = picture_compare::Compare(expected, actual);
    if (c.Share() > picture_compare::kMaxDifferingShare) {
        fs::copy_file(drawn, actualFile, fs::copy_options::overwrite_existing);
        picture_compare::WritePng(picture_compare::DiffPicture(expected, c), diffFile.string());
        ADD_FAILURE() << name << ": " << c.differing << " pixels (" << c.Share() * 100 << " %) differ from "
                      << expectedFile.string() << "; see " << actualFile.string() << " and " << diffFile.string();
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ReferenceImage, ::testing::ValuesIn(ChartFixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
