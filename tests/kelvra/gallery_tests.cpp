// The gallery tool: its checked library calls and where it stops.
#include <cctype>
#include <filesystem>
#include <fstream>

#include "gallery.h"
#include "gallery_build.h"
#include "kelvra_fixture.h"

namespace lib = kelvra::gallery::lib;

// Each lib call returns the library's own result and turns a refusal into a thrown
// kelvra::gallery::Refused that carries the C call's name and its code; no chart has id 424242
// yet, so the first AddRegionI must be refused with KVR_ERR_NOCHART.
TEST(GalleryCalls, ARefusalThrowsWithTheCallAndItsCode) {
    const int32_t id = 424242;
    tKVR_REGION r{};
    try {
        lib::AddRegionI(id, &r);
        FAIL() << "no chart, yet the region was taken";
    } catch (const kelvra::gallery::Refused& refused) {
        EXPECT_EQ(refused.call, "KVR_AddRegionI");
        EXPECT_EQ(refused.code, KVR_ERR_NOCHART);
    }
    // Counts, numbers and texts pass through.
    tKVR_CHART c{};
    c.nWidth = 100, c.nHeight = 80;
    EXPECT_EQ(lib::CreateChartI(nullptr, id, &c), KVR_OK);
    // AddRegionI answers with the 1-based index of the new region, so two calls give 1 and then 2;
    // these positive results pass through and are not taken for refusals.
    EXPECT_EQ(lib::AddRegionI(id, &r), 1);
    EXPECT_EQ(lib::AddRegionI(id, &r), 2);
    EXPECT_DOUBLE_EQ(lib::GETVERSION(), KVR_GETVERSION());
    EXPECT_STREQ(lib::ErrorText(KVR_ERR_FILE), KVR_ErrorText(KVR_ERR_FILE));
    EXPECT_EQ(lib::DeleteChart(id), KVR_OK);
    // Once DeleteChart has run, the id names no chart again, so Draw is refused and throws.
    EXPECT_THROW(lib::Draw(id), kelvra::gallery::Refused);
}

TEST(Gallery, StopsAtTheFirstFileItCannotWrite) {
    KelvraTempDir dir;
    // A folder with the name of the first picture makes its write fail, so WriteGallery has to
    // stop before anything reaches the disk.
    std::filesystem::create_directories(dir.Path("chart_defaults.png"));
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(dir.Path(""));
    EXPECT_GT(out.total, 200);
    EXPECT_EQ(out.written, 0);
    EXPECT_NE(out.error.find("chart_defaults.png': a folder has that name"), std::string::npos) << out.error;
    int files = 0;
    // Only regular files are counted (a bool adds 0 or 1), so the blocking folder itself does not
    // count.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) files += entry.is_regular_file();
    EXPECT_EQ(files, 0) << "nothing, not even the helper tile";
}

TEST(Gallery, WritesSortablePicturesAndAContactSheetOnly) {
    namespace fs = std::filesystem;
    KelvraTempDir dir;
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(dir.Path(""));
    ASSERT_EQ(out.error, "");
    EXPECT_EQ(out.written, out.total);
    std::ifstream in(dir.Path("index.html"));
    const std::string index((std::istreambuf_iterator<char>(in)), {});
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path(""))) {
        const std::string name = entry.path().filename().string();
        if (name == "index.html") continue;
        SCOPED_TRACE(name);
        // index.html is skipped above, so any entry that is not a PNG here is a file the tool
        // should have removed.
        ASSERT_EQ(entry.path().extension(), ".png") << "a helper file was left behind";
        ++pictures;
        EXPECT_NE(index.find("src=\"" + name + "\""), std::string::npos) << "missing from the contact sheet";
        // Numbers have two digits at least, so that sorting by name keeps their order.
        auto digit = [&](size_t i) { return i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); };
        for (size_t i = 0; i < name.size(); ++i) {
            // A number starts a name or follows '_' and is not followed by a letter, so it must
            // continue with a digit: in "legend_pos_02.png" the '0' is followed by '2' and passes,
            // "legend_pos_2.png" would fail, and a digit followed by a letter is not treated as a
            // number.
            bool number = digit(i) && (i == 0 || name[i - 1] == '_') && (i + 1 == name.size() || !std::isalpha(static_cast<unsigned char>(name[i + 1])));
            if (number) {
                EXPECT_TRUE(digit(i + 1));
            }
        }
    }
    EXPECT_EQ(pictures, out.total);
    // The first and the eleventh legend position both carry two digits.
    EXPECT_TRUE(fs::exists(dir.Path("legend_pos_02.png")));
    EXPECT_TRUE(fs::exists(dir.Path("legend_pos_11.png")));
}
