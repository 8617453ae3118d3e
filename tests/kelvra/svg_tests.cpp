// SVG from the one writer over the scene: what the document holds, that it is laid out
// as the PNG is, and (on Linux) that a real SVG renderer draws it as the PNG.
#include <cstdio>
#include <cstdlib>
#include <regex>


#include "backend.h"
#include "font_metrics.h"
#include "kelvra_fixture.h"
#include "picture_compare.h"
#ifndef _WIN32
#include "cairo_pictures.h"
#endif
#include "svg_writer.h"

namespace fs = std::filesystem;
using kelvra::Font;
using kelvra::Paint;
using kelvra::Path;
using kelvra::Pen;
using kelvra::Rect;
using kelvra::Scene;
using kelvra::TextItem;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A scene with one of each kind of primitive the writer knows.
Scene EveryKind() {
    Scene s;
    s.width = 300, s.height = 200;
    s.FillRect({0, 0, 300, 200}, 0x80FF0000u);
    s.Fill(Path::Rectangle({10, 10, 50, 20}), Paint::Linear3(0xFF000000u, 0xFF808080u, 0xFFFFFFFFu, {10, 0}, {60, 0}));
    s.Fill(Path::Ellipse({70, 10, 40, 40}), Paint::Radial(0xFFFFFFFFu, 0xFF0000FFu, {90, 30}, 20));
    s.Fill(Path::Rectangle({120, 10, 30, 30}), Paint::Hatch(0xFF000000u, 0xFFFFFF00u, 2));
    s.Fill(Path::Rectangle({160, 10, 30, 30}), Paint::Hatch(0xFF000000u, 0xFFFFFF00u, 2));
    s.PushClip({5, 60, 100, 30});
    s.Stroke(Path::Polygon({{0, 70}, {150, 80}}, false), Pen{0xFF00FF00u, 2, kelvra::Dash::DashDot, true});
    s.PopClip();
    Path broken;
    broken.MoveTo(0, 0), broken.LineTo(std::nan(""), 3);
    s.Fill(broken, Paint::Solid(0xFF000000u));
    s.Text(TextItem{"Sales & <costs> \"2024\"", Font{"Times New Roman", 16, true}, 0xFF112233u, {10, 100, 200, 20},
                    kelvra::HAlign::Left, 90});
    s.Text(TextItem{" Umsatz \xE4", Font{"Tahoma", 12, false}, 0xFF000000u, {10, 130, 200, 20}, kelvra::HAlign::Right, 0});
    s.Text(TextItem{"Draft", Font{"Tahoma", 30, true}, 0x40808080u, {50, 50, 200, 100}, kelvra::HAlign::Center, 27});
    s.Image(kelvra::ImageItem{std::string(KVR_CHARTS_DIR) + "/data/logo.png", {200, 100, 40, 40}, false});
    s.Image(kelvra::ImageItem{std::string(KVR_CHARTS_DIR) + "/data/logo.png", {200, 150, 100, 50}, true});
    s.Image(kelvra::ImageItem{std::string(KVR_CHARTS_DIR) + "/data/sales.csv", {0, 0, 10, 10}, false});
    return s;
}

}  // namespace

TEST(Svg, DocumentHoldsEveryKindOfPrimitive) {
    const std::string svg = kelvra::SvgDocument(EveryKind());
    // Pixels, not points: a 300 x 200 scene is 300 x 200 pixels.
    EXPECT_NE(svg.find(" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ff0000\" fill-opacity=\"0.502\""), std::string::npos) << "alpha as opacity";
    EXPECT_EQ(Count(svg, "<linearGradient"), 1);
    EXPECT_EQ(Count(svg, "<stop "), 5);
    EXPECT_EQ(Count(svg, "<radialGradient"), 1);
    EXPECT_EQ(Count(svg, "<pattern id=\"h"), 1) << "two fills of one hatch share the pattern";
    EXPECT_EQ(Count(svg, "fill=\"url(#h"), 2);
    EXPECT_EQ(Count(svg, "<clipPath"), 1);
    EXPECT_NE(svg.find("stroke-dasharray=\"8 4 2 4\" stroke-linecap=\"round\""), std::string::npos);
    // Six fills, one stroke and the hatch tile; the path that is not finite is left out.
    EXPECT_EQ(Count(svg, "<path "), 7);
    // Text as text: family with its generic fallback, size, weight, escaped, turned.
    EXPECT_NE(svg.find("font-family=\"'Times New Roman', serif\" font-size=\"16\" font-weight=\"bold\""),
              std::string::npos);
    EXPECT_NE(svg.find(">Sales &amp; &lt;costs&gt; &quot;2024&quot;</text>"), std::string::npos);
    EXPECT_NE(svg.find("rotate(-90)"), std::string::npos);
    // The diagonal watermark's angle is kept, about its box's centre.
    EXPECT_NE(svg.find("<text x=\"0\" y=\"10\" transform=\"translate(150 100) rotate(-27)\""), std::string::npos)
        << svg;
    // Windows-1252 becomes UTF-8; blanks at the ends are kept.
    EXPECT_NE(svg.find("text-anchor=\"end\" fill=\"#000000\" xml:space=\"preserve\"> Umsatz \xC3\xA4</text>"),
              std::string::npos);
    // Images embedded (a file that is no image is left out), tiled ones as a pattern.
    EXPECT_EQ(Count(svg, "data:image/png;base64,iVBORw0KGgo"), 2);
    EXPECT_EQ(Count(svg, "<pattern id=\"p"), 1);
    EXPECT_EQ(Count(svg, "<g"), Count(svg, "</g>"));
}

TEST(Svg, DrawnFileIsSizedInPixelsTimesTheScale) {
    KelvraTempDir dir;
    MakeChart();
    AddBars({3, 5, 2, 6, 4, 1}, BarRec(2, 7));
    struct Case {
        int32_t width, height, scale;
        const char* size;
    };
    for (const Case& c : {Case{0, 0, 0, "width=\"600\" height=\"450\" viewBox=\"0 0 600 450\""},
                          Case{0, 0, 200, "width=\"1200\" height=\"900\" viewBox=\"0 0 600 450\""},
                          Case{800, 300, 50, "width=\"400\" height=\"150\" viewBox=\"0 0 800 300\""}}) {
        ASSERT_EQ(KVR_Draw2File(kChart, dir.Path("chart.SVG").c_str(), c.width, c.height, c.scale), KVR_OK);
        const std::string svg = dir.Read("chart.SVG");
        EXPECT_EQ(svg.substr(0, 5), "<?xml");
        EXPECT_NE(svg.find(c.size), std::string::npos) << c.scale << "\n" << svg.substr(0, 300);
    }
    KVR_DeleteChart(kChart);
}

#ifndef _WIN32
namespace {

class SvgFixture : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { KVR_DeleteChart(kChart); }
};

}  // namespace

// Layout and baselines of the SVG come from the built-in metrics; they must be the
// Cairo backend's own measurements, or the SVG would not be laid out as the PNG.
TEST(Svg, BuiltInMetricsMeasureAsTheCairoBackend) {
    kelvra::TextMeasurer& cairo = kelvra::BackendMeasurer();
    kelvra::PortableMeasurer& portable = kelvra::PortableMetrics();
    const char* texts[] = {"Grouped bars with a line", "Q1", "100 %", "AVAWAY Tj", "\xE4\xF6\xFC \xDF \x80 \xB0", "",
                           "\xCE\xA9 \xE2\x86\x92 \xE2\x89\xA4", "\xE4\xB8\xAD"};
    int checked = 0;
    for (const char* family : {"Tahoma", "Arial", "Times New Roman", "Courier New", ""})
        for (bool bold : {false, true})
            for (double size = 5; size < 60; size += 1.37)
                for (const char* t : texts) {
                    const Font f{family, size, bold};
                    const kelvra::TextSize a = cairo.Measure(t, f), b = portable.Measure(t, f);
                    // Cairo turns its whole pixels back through the font matrix.
                    ASSERT_NEAR(a.w, b.w, 1e-9) << family << (bold ? " bold " : " ") << size << " '" << t << "'";
                    ASSERT_NEAR(a.h, b.h, 1e-9) << family << (bold ? " bold " : " ") << size;
                    ++checked;
                }
    EXPECT_GT(checked, 3000);
}

// Every chart fixture as SVG, drawn by rsvg-convert, against the library's PNG.
TEST_P(SvgFixture, SvgRendererDrawsItAsThePng) {
    const std::string name = GetParam();
    KelvraTempDir dir;
    // Data and image files are named relative to the charts folder.
    InChartsFolder([&] {
        ASSERT_EQ(KVR_CreateChartFromFile(nullptr, kChart, 0, 0, 0, (name + ".kvr").c_str()), KVR_OK);
        ASSERT_EQ(KVR_Draw2File(kChart, dir.Path(name + ".png").c_str(), 0, 0, 0), KVR_OK);
        ASSERT_EQ(KVR_Draw2File(kChart, dir.Path(name + ".svg").c_str(), 0, 0, 0), KVR_OK);
    });
    if (HasFatalFailure()) return;
    const std::string command =
        "rsvg-convert -o '" + dir.Path("rendered.png") + "' '" + dir.Path(name + ".svg") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (rsvg-convert comes with scripts/setup.sh)";

    const picture_compare::Picture expected = picture_compare::ReadPng(dir.Path(name + ".png"));
    const picture_compare::Picture actual = picture_compare::ReadPng(dir.Path("rendered.png"));
    ASSERT_FALSE(expected.Empty());
    ASSERT_EQ(KVR_Draw(kChart), KVR_OK);
    const Scene& scene = *kelvra::FindChart(kChart)->scene;
    const std::vector<picture_compare::TextBox> texts = picture_compare::TextBoxes(scene, kelvra::PortableMetrics());
    const picture_compare::Comparison c =
        picture_compare::Compare(
            expected, actual, {texts, picture_compare::StretchedImageEdges(scene), picture_compare::Edges::Smoothed, {}});
    if (!c.Passed()) {
        const fs::path out = fs::path(KVR_REFERENCE_DIR) / (name + "-svg");
        fs::copy_file(dir.Path("rendered.png"), out.string() + "-actual.png", fs::copy_options::overwrite_existing);
        fs::copy_file(dir.Path(name + ".svg"), out.string() + ".svg", fs::copy_options::overwrite_existing);
        picture_compare::WritePng(picture_compare::DiffPicture(expected, c), out.string() + "-diff.png");
        ADD_FAILURE() << name << ": " << c.differing << " of " << c.compared << " pixels outside the texts differ ("
                      << c.Share() * 100 << " %); see " << out.string() << "-actual.png and -diff.png";
    }
    for (const std::string& problem : c.textProblems) ADD_FAILURE() << name << ": " << problem;
    std::printf("%s: %ld of %ld pixels outside the texts differ, %zu texts\n", name.c_str(), c.differing, c.compared,
                texts.size());
}

INSTANTIATE_TEST_SUITE_P(Charts, SvgFixture, ::testing::ValuesIn(ChartFixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
#endif
