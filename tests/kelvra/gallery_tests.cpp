// The gallery tool: its checked library calls and where it stops.
#include <filesystem>

#include "gallery.h"
#include "gallery_build.h"
#include "kelvra_fixture.h"

namespace lib = kelvra::gallery::lib;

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
    EXPECT_EQ(lib::AddRegionI(id, &r), 1);
    EXPECT_EQ(lib::AddRegionI(id, &r), 2);
    EXPECT_DOUBLE_EQ(lib::GETVERSION(), KVR_GETVERSION());
    EXPECT_STREQ(lib::ErrorText(KVR_ERR_FILE), KVR_ErrorText(KVR_ERR_FILE));
    EXPECT_EQ(lib::DeleteChart(id), KVR_OK);
    EXPECT_THROW(lib::Draw(id), kelvra::gallery::Refused);
}

TEST(Gallery, StopsAtTheFirstFileItCannotWrite) {
    KelvraTempDir dir;
    std::filesystem::create_directories(dir.Path("chart_defaults.png"));
    const kelvra::gallery::Outcome out = kelvra::gallery::WriteGallery(dir.Path(""));
    EXPECT_GT(out.total, 200);
    EXPECT_EQ(out.written, 0);
    EXPECT_NE(out.error.find("chart_defaults.png': a folder has that name"), std::string::npos) << out.error;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << "only the background tile";
}
