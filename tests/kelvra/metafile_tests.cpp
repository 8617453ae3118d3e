// Metafiles (Windows, run under Wine) played by the system's own players: the .emf by
// PlayEnhMetaFile, the .emf+ by GDI+, each against the PNG of the same chart; texts
// are text records, not pixels.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "backend.h"
#include "gdiplus_canvas.h"
#include "kelvra_fixture.h"
#include "windows_pictures.h"

namespace fs = std::filesystem;
namespace G = Gdiplus;
using namespace picture_compare;

namespace {

// The texts of the metafile's records: GDI text records and the GDI+ string records
// within its comments (their characters as UTF-16, the rest of the record with them).
struct Records {
    // Strings of the EMR_EXTTEXTOUTW records.
    std::vector<std::wstring> gdiTexts;
    // Payloads of the EMF+ string records found in the comment records.
    std::vector<std::wstring> plusTexts;
    // Number of records of each type, so a test can check which types occur at all.
    std::map<DWORD, int> count;  // EMR_* type
};

// EnumEnhMetaFile calls this once for each record, and returning 1 keeps it going; a text record's
// nChars UTF-16 characters start offString bytes from the record's start.
int CALLBACK OneRecord(HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM param) {
    Records& out = *reinterpret_cast<Records*>(param);
    ++out.count[r->iType];
    if (r->iType == EMR_EXTTEXTOUTW) {
        const auto* t = reinterpret_cast<const EMREXTTEXTOUTW*>(r);
        const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(r) + t->emrtext.offString);
        out.gdiTexts.emplace_back(chars, t->emrtext.nChars);
    } else if (r->iType == EMR_GDICOMMENT) {
        const auto* c = reinterpret_cast<const EMRGDICOMMENT*>(r);
        if (c->cbData < 4 || std::memcmp(c->Data, "EMF+", 4) != 0) return 1;
        // Embedded EMF+ records each start with a 12-byte header: the type in the first 2 bytes
        // and the whole record size at byte 4, so the walk moves on by size and stops when a size
        // is below 12 or runs past the comment.
        for (DWORD at = 4; at + 12 <= c->cbData;) {
            WORD type;
            DWORD size;
            std::memcpy(&type, c->Data + at, 2);
            std::memcpy(&size, c->Data + at + 4, 4);
            if (size < 12 || at + size > c->cbData) break;
            if (type == 0x401C || type == 0x4036)  // EmfPlusDrawString, EmfPlusDrawDriverString
                out.plusTexts.emplace_back(reinterpret_cast<const wchar_t*>(c->Data + at + 12), (size - 12) / 2);
            at += size;
        }
    }
    return 1;
}

// A file that cannot be opened gives empty records, so the text checks fail instead of crashing.
Records ReadRecords(const std::string& file) {
    Records out;
    HENHMETAFILE emf = GetEnhMetaFileW(WideName(file).c_str());
    if (!emf) return out;
    EnumEnhMetaFile(nullptr, emf, OneRecord, &out, nullptr);
    DeleteEnhMetaFile(emf);
    return out;
}

// Substring match, since a string record's payload also holds bytes other than the text.
bool Holds(const std::vector<std::wstring>& texts, const std::wstring& what) {
    for (const std::wstring& t : texts)
        if (t.find(what) != std::wstring::npos) return true;
    return false;
}

// If the file cannot be opened the header stays zeroed, so its signature check fails.
ENHMETAHEADER HeaderOf(const std::string& file) {
    ENHMETAHEADER h{};
    if (HENHMETAFILE emf = GetEnhMetaFileW(WideName(file).c_str())) {
        GetEnhMetaFileHeader(emf, sizeof h, &h);
        DeleteEnhMetaFile(emf);
    }
    return h;
}

// Wine's GDI+ draws some bold fonts (Tahoma) as regular ones, so its pictures have
// them regular where GDI draws them bold.
bool GdiplusDrawsBold(const std::string& family) {
    // Ink is the darkness of black text drawn on white: 255 minus the low (blue) byte of each ARGB
    // pixel, summed.
    auto ink = [&](int style) {
        G::Font font(WideName(family).c_str(), 14, style, G::UnitPixel);
        G::Bitmap bmp(200, 24, PixelFormat32bppARGB);
        {
            G::Graphics g(&bmp);
            g.Clear(G::Color(255, 255, 255, 255));
            G::SolidBrush black(G::Color(255, 0, 0, 0));
            g.DrawString(L"Bold or not", -1, &font, G::PointF(0, 0), &black);
        }
        long sum = 0;
        for (uint32_t c : FromBitmap(bmp).argb) sum += 255 - int(c & 0xFF);
        return sum;
    };
    // Bold counts as drawn only with more than 10 % extra ink: with 1000 for regular, bold needs
    // more than 1100.
    return ink(G::FontStyleBold) > ink(G::FontStyleRegular) * 11 / 10;
}

class MetafileFixture : public ::testing::TestWithParam<std::string> {
protected:
    // Every test here draws through GDI+, so it must have started first.
    void SetUp() override { ASSERT_TRUE(kelvra::GdiplusStarted()); }
    void TearDown() override { KVR_DeleteChart(kChart); }
};

}  // namespace

TEST_P(MetafileFixture, PlayedBackAsThePng) {
    const std::string name = GetParam();
    KelvraTempDir dir;
    const std::string png = dir.Path(name + ".png"), emf = dir.Path(name + ".emf"), plus = dir.Path(name + ".emf+");
    // Data and image files are named relative to the charts folder.
    InChartsFolder([&] {
        // All three files come from one chart, so they can be compared with one another.
        ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, (name + ".kvr").c_str()), KVR_OK);
        for (const std::string& file : {png, emf, plus}) ASSERT_EQ(KVR_Draw2File(kChart, file.c_str(), 0, 0, 0), KVR_OK);
    });
    // An ASSERT inside the lambda leaves only the lambda, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    const Picture expected = ReadPicture(png);
    ASSERT_FALSE(expected.Empty());
    // KVR_Draw builds the scene that the chart then holds, and its texts and images are read from
    // it.
    ASSERT_EQ(KVR_Draw(kChart), KVR_OK);
    const kelvra::Scene& scene = *kelvra::FindChart(kChart)->scene;
    const std::vector<picture_compare::TextBox> texts = picture_compare::TextBoxes(scene, kelvra::BackendMeasurer());
    std::vector<picture_compare::TextBox> gdiTexts = texts;
    // Where GDI+ draws a bold font regular, the PNG is regular too but GDI draws it bold, so the
    // ink of those texts is not compared for the .emf.
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].bold && !GdiplusDrawsBold(scene.texts[i].font.family)) gdiTexts[i].checkInk = false;

    // GDI draws without anti-aliasing, GDI+ with it, as in the PNG.
    // The .emf+ holds its images as GDI records.
    std::vector<kelvra::Rect> images;
    for (const kelvra::ImageItem& i : scene.images) images.push_back(i.box);
    struct Player {
        const char* what;
        Picture picture;
        picture_compare::Options options;
    };
    const std::vector<kelvra::Rect> edges = picture_compare::StretchedImageEdges(scene);
    for (const Player& p :
         {Player{"emf played by GDI", PlayWithGdi(emf, expected.width, expected.height),
                 {gdiTexts, edges, picture_compare::Edges::Aliased, {}}},
          Player{"emf+ drawn by GDI+", PlayWithGdiplus(plus, expected.width, expected.height),
                 {texts, edges, picture_compare::Edges::Smoothed, images}}}) {
        SCOPED_TRACE(p.what);
        ASSERT_FALSE(p.picture.Empty());
        const picture_compare::Comparison c = picture_compare::Compare(expected, p.picture, p.options);
        // p.what[3] is '+' only in "emf+ drawn by GDI+", which picks the file stem.
        const std::string stem = fs::current_path().string() + "/" + name + "-" + (p.what[3] == '+' ? "emfplus" : "emf");
        // On a failure the expected, actual and diff pictures are written to the current folder
        // for inspection.
        if (!c.Passed()) {
            WritePng(expected, fs::current_path().string() + "/" + name + "-expected.png");
            WritePng(p.picture, stem + "-actual.png");
            WritePng(picture_compare::DiffPicture(expected, c), stem + "-diff.png");
        }
        EXPECT_LE(c.Share(), picture_compare::kMaxDifferingShare)
            << name << ": " << c.differing << " of " << c.compared << " pixels outside the texts differ; see " << stem
            << "-actual.png and -diff.png";
        for (const std::string& problem : c.textProblems) ADD_FAILURE() << name << ": " << problem;
        // The counts are printed on success as well, to show how close each player comes.
        std::printf("%s, %s: %ld of %ld pixels outside the texts differ\n", name.c_str(), p.what, c.differing,
                    c.compared);
    }

    // The captions are text records, not pixels.
    const Records gdi = ReadRecords(emf), gdiplus = ReadRecords(plus);
    // Every caption has to appear as text in both metafiles, as a GDI text record and as an EMF+
    // string record.
    int captions = 0;
    for (const kelvra::Prim* prim : scene.Find(kelvra::Role::Caption))
        if (const kelvra::TextItem* t = scene.TextOf(*prim)) {
            ++captions;
            EXPECT_TRUE(Holds(gdi.gdiTexts, WideName(t->text))) << "emf: " << t->text;
            EXPECT_TRUE(Holds(gdiplus.plusTexts, WideName(t->text))) << "emf+: " << t->text;
        }
    EXPECT_GT(captions, 0);
    // At least one GDI text record per text box of the scene.
    EXPECT_GE(gdi.gdiTexts.size(), texts.size());
    EXPECT_EQ(gdi.count.count(EMR_GDICOMMENT), 0u) << "the .emf holds GDI records only";
}

// One instance for each .kvr fixture, named after it.
INSTANTIATE_TEST_SUITE_P(Charts, MetafileFixture, ::testing::ValuesIn(ChartFixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A metafile is as large as the chart times the scale, in the reference device's pixels,
// and fills exactly the rectangle it is played into.
TEST(Metafile, SizedAsTheChartTimesTheScale) {
    ASSERT_TRUE(kelvra::GdiplusStarted());
    KelvraTempDir dir;
    MakeChart();
    AddBars({3, 5, 2, 6, 4, 1}, BarRec(2, 7));
    HDC screen = GetDC(nullptr);
    // rclFrame is measured in 0.01 mm, so this gives pixels per frame unit: 1920 pixels over 508
    // mm give 1920 / 50800, about 0.0378, and a 600-pixel frame is about 15875 units.
    const double pxPerFrameX = double(GetDeviceCaps(screen, HORZRES)) / (GetDeviceCaps(screen, HORZSIZE) * 100.0);
    ReleaseDC(nullptr, screen);
    struct Case {
        int32_t width, height, scale, pixelsWide, pixelsHigh;
    };
    for (const char* ext : {"emf", "emf+"})
        for (const Case& c : {Case{0, 0, 0, 600, 450}, Case{0, 0, 200, 1200, 900}, Case{300, 200, 50, 150, 100}}) {
            SCOPED_TRACE(std::string(ext) + " at " + std::to_string(c.scale));
            const std::string file = dir.Path(std::string("chart.") + ext);
            ASSERT_EQ(KVR_Draw2File(kChart, file.c_str(), c.width, c.height, c.scale), KVR_OK);
            const ENHMETAHEADER h = HeaderOf(file);
            EXPECT_EQ(h.dSignature, DWORD(ENHMETA_SIGNATURE));
            EXPECT_NEAR((h.rclFrame.right - h.rclFrame.left) * pxPerFrameX, c.pixelsWide, 1.5);
            // rclBounds is inclusive: at 300 x 200 and scale 50 the picture is 150 x 100, so right
            // is 149 and bottom 99.
            EXPECT_EQ(h.rclBounds.right, c.pixelsWide - 1);
            EXPECT_EQ(h.rclBounds.bottom, c.pixelsHigh - 1);
            G::Metafile m(WideName(file).c_str());
            G::MetafileHeader mh;
            ASSERT_EQ(m.GetMetafileHeader(&mh), G::Ok);
            // Only the .emf+ file carries EMF+ records.
            EXPECT_EQ(mh.IsEmfPlus(), std::string(ext) == "emf+");
        }
    KVR_DeleteChart(kChart);
}

TEST(Metafile, WrittenAsEveryPictureIsWritten) {
    KelvraTempDir dir;
    MakeChart();
    AddBars({3, 5, 2, 6, 4, 1}, BarRec(2, 7));
    for (const char* ext : {"emf", "emf+"}) {
        // A missing folder is reported as a file error for metafiles as for any other picture.
        EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(std::string("no/such/folder/chart.") + ext).c_str(), 0, 0, 0),
                  KVR_ERR_FILE)
            << ext;
        const std::string file = dir.Path(std::string("chart.") + ext);
        // An existing file must be replaced by the new picture.
        dir.Write(std::string("chart.") + ext, "the old picture");
        ASSERT_EQ(KVR_Draw2File(kChart, file.c_str(), 0, 0, 0), KVR_OK) << ext;
        EXPECT_EQ(HeaderOf(file).dSignature, DWORD(ENHMETA_SIGNATURE)) << ext;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path(""))) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"chart.emf", "chart.emf+"})) << "no temporary file is left";
    // The extension is matched regardless of case.
    EXPECT_EQ(KVR_Draw2File(kChart, dir.Path("upper.EMF+").c_str(), 0, 0, 0), KVR_OK);
    KVR_DeleteChart(kChart);
}

// The disk fills up while a picture of a new format is written: the old picture stays
// whole and no partial file is left. Run by the kelvra_full_disk_tests entry under a
// file-size limit (Wine's writes then fail as on a full disk); skipped without it.
TEST(FullDisk, KeepsTheOldPictureOfEveryNewFormat) {
    // Only the variable's presence decides whether the test runs; its value appears in a message.
    const char* limit = std::getenv("KVR_FULL_DISK_LIMIT");
    if (!limit) GTEST_SKIP() << "runs under a file-size limit only (ctest -R kelvra_full_disk_tests)";
    KelvraTempDir dir;
    // InChartsFolder returns what the body returns, so the chart can be made from a relative name.
    const int32_t created = InChartsFolder([] { return KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, "bars.kvr"); });
    ASSERT_EQ(created, KVR_OK);
    const std::string old = "the old picture";
    for (const char* ext : {"emf", "emf+", "svg"}) {
        SCOPED_TRACE(ext);
        const std::string name = std::string("chart.") + ext;
        dir.Write(name, old);
        // Replacing the existing picture fails, and its old bytes must stay whole.
        EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(name).c_str(), 0, 0, 0), KVR_ERR_FILE)
            << "every picture of the chart is larger than " << limit << " bytes";
        EXPECT_EQ(KVR_Draw2File(kChart, dir.Path(std::string("new.") + ext).c_str(), 0, 0, 0), KVR_ERR_FILE);
        EXPECT_EQ(dir.Read(name), old);
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path(""))) names.insert(entry.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{name}) << "no temporary or partial file";
        fs::remove(dir.Path(name));
    }
    KVR_DeleteChart(kChart);
}
