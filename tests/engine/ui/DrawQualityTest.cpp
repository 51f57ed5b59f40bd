// The draw quality the renderer sizes its frame by and the game counts its particles by: shares
// outside 0.25..1 (or not numbers) are clamped, and a scaled length is never below one pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/DrawQuality.h"

namespace {

using Engine::DrawQuality;

TEST(DrawQualityTest, ClampsBothSharesAndScalesLengthsToWholePixels) {
    struct Case {
        float scale;
        float kept;
        int pixels;
        int scaled;
    };
    const Case cases[] = {
        {0.75f, 0.75f, 1080, 810}, {0.5f, 0.5f, 1, 1},    {2.0f, 1.0f, 1080, 1080},
        {0.01f, 0.25f, 1920, 480}, {NAN, 1.0f, 960, 960}, {-1.0f, 0.25f, 3, 1},
    };
    for (const Case& c : cases) {
        DrawQuality::Set("test", c.scale, c.scale);
        EXPECT_FLOAT_EQ(DrawQuality::renderScale(), c.kept) << c.scale;
        EXPECT_FLOAT_EQ(DrawQuality::particleShare(), c.kept) << c.scale;
        EXPECT_EQ(DrawQuality::Scaled(c.pixels), c.scaled) << c.scale << " of " << c.pixels;
    }
    DrawQuality::Set("sharp", 1.0f);
    EXPECT_FLOAT_EQ(DrawQuality::particleShare(), 1.0f) << "a render scale alone makes every particle";
    DrawQuality::Set("test", 0.5f, 0.5f);
    DrawQuality::Reset();
    EXPECT_EQ(DrawQuality::name(), "high");
    EXPECT_FLOAT_EQ(DrawQuality::particleShare(), 1.0f);
    EXPECT_EQ(DrawQuality::Scaled(1080), 1080);
}

}  // namespace
