/*
 * Checks bitmaps and fonts, from single pixels and PNG output to baked glyphs and text layout. The
 * font tests share one font, loaded once for the suite, and look at the quads that Layout appends
 * to a caller's vector: their positions for the layout rules, their texture corners to tell which
 * glyph was drawn. Failures to write or load are checked through a captured log, which must name
 * the path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Font.h"

namespace Engine {
namespace {

TEST(BitmapTest, PixelsRoundTripAverageAndFlip) {
    Bitmap image(4, 3, Color::Black());
    image.SetPixel(1, 0, Color::Red());
    EXPECT_EQ(image.GetPixel(1, 0), Color::Red());
    EXPECT_EQ(image.GetPixel(0, 0), Color::Black());
    const Color mean = image.Average(0, 0, 2, 1);
    // One red and one black pixel average to (1 + 0) / 2 in the red channel.
    EXPECT_NEAR(mean.r, 0.5f, 1e-6f);
    EXPECT_EQ(image.Average(-5, -5, 100, 100).a, 1.0f);  // clipped to the image
    image.FlipVertically();
    // With three rows, flipping moves row 0 to row 2 and leaves column 1 in place.
    EXPECT_EQ(image.GetPixel(1, 2), Color::Red());
    EXPECT_EQ(image.GetPixel(1, 0), Color::Black());
}

TEST(BitmapTest, WritesAPngAndReportsAFailure) {
    const std::string path = (std::filesystem::temp_directory_path() / "honey_image_test.png").string();
    Bitmap image(8, 8, Color::Blue());
    ASSERT_TRUE(image.WritePng(path));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file starts with a non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());

    CaptureLogSink capture;
    EXPECT_FALSE(image.WritePng("/nonexistent-folder/x.png"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/nonexistent-folder/x.png"));
}

class FontTest : public ::testing::Test {
protected:
    // The raw static pointer takes ownership from the loader's smart pointer, so the suite's
    // teardown has to delete it.
    static void SetUpTestSuite() { font = Font::Load(Font::DefaultPath(), 32.0f).release(); }
    static void TearDownTestSuite() { delete font; }
    static Font* font;
};
Font* FontTest::font = nullptr;

TEST_F(FontTest, BakesANonBlankAtlasWithMetrics) {
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Ascent(), 20.0f);
    EXPECT_GT(font->Descent(), 3.0f);
    EXPECT_GE(font->LineHeight(), font->Ascent() + font->Descent());
    long coverage = 0;
    for (std::uint8_t a : font->Atlas()) coverage += a;
    EXPECT_GT(coverage, 0);
    // The atlas holds one coverage byte per pixel.
    EXPECT_EQ(font->Atlas().size(), static_cast<std::size_t>(font->AtlasWidth()) * font->AtlasHeight());
}

TEST_F(FontTest, MeasuresAndScales) {
    EXPECT_GT(font->Measure("Hello"), font->Measure("Hi"));
    EXPECT_NEAR(font->Measure("Hello", 2.0f), 2.0f * font->Measure("Hello"), 1e-3f);
    EXPECT_EQ(font->Measure(""), 0.0f);
    EXPECT_EQ(font->Measure("ab\ncdefgh"), font->Measure("ab"));  // first line only
}

TEST_F(FontTest, LaysOutGlyphsAroundTheBaselineWithYUp) {
    std::vector<Font::Quad> quads;
    font->Layout("Hg x", {100.0f, 50.0f}, 1.0f, quads);
    ASSERT_EQ(quads.size(), 3u);               // the space has no quad
    EXPECT_GT(quads[0].max.y, 50.0f + 15.0f);  // H rises above the baseline
    EXPECT_NEAR(quads[0].min.y, 50.0f, 2.0f);
    EXPECT_LT(quads[1].min.y, 50.0f - 3.0f);  // g descends below it
    EXPECT_LT(quads[0].max.x, quads[2].min.x);
    for (const Font::Quad& q : quads) {
        EXPECT_GE(q.uvMin.x, 0.0f);
        EXPECT_LE(q.uvMax.y, 1.0f);
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
    }
    // Layout appends, so the first text's quads must go before the next count.
    quads.clear();
    font->Layout("A\nA", {0.0f, 100.0f}, 1.0f, quads);
    ASSERT_EQ(quads.size(), 2u);
    // Y points up, so the second line's quad lies exactly one line height lower, and x returns to
    // the start.
    EXPECT_NEAR(quads[0].min.y - quads[1].min.y, font->LineHeight(), 1e-3f);
    EXPECT_NEAR(quads[0].min.x, quads[1].min.x, 1e-3f);
}

TEST_F(FontTest, UnknownAndMalformedCharactersDrawAsQuestionMarks) {
    std::vector<Font::Quad> expected, actual;
    font->Layout("?", {}, 1.0f, expected);
    font->Layout("\xE2\x82\xAC", {}, 1.0f, actual);  // the euro sign lies outside the baked range
    font->Layout("\xFF", {}, 1.0f, actual);
    // The three bytes of the euro sign give one quad, not three, and the lone invalid byte gives
    // the other.
    ASSERT_EQ(actual.size(), 2u);
    // Equal texture corners mean the same glyph in the atlas, wherever the quad is placed.
    EXPECT_EQ(actual[0].uvMin, expected[0].uvMin);
    EXPECT_EQ(actual[1].uvMin, expected[0].uvMin);
    std::vector<Font::Quad> latin;
    font->Layout("\xC3\xA9", {}, 1.0f, latin);  // e acute is baked
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_NE(latin[0].uvMin, expected[0].uvMin);
}

TEST(FontLoadTest, MissingFileIsAnError) {
    CaptureLogSink capture;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", 16.0f), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/nonexistent/font.ttf"));
}

}  // namespace
}  // namespace Engine
