#include <gtest/gtest.h>

#include "UiPassFixture.h"
#include "engine/content/TypeRegistry.h"
#include "game/art/FigureImages.h"

namespace Brisklet::Game {
namespace {

using namespace Engine;

class FigureImagesDrawTest : public UiPassFixture {
protected:
    TypeRegistry registry;

    Image* Make(Rect rect, const ImageFigures::Figure& figure, const char* name) {
        Image* image = UiPassFixture::Make(canvas, rect);
        image->shape = ImageFigures::Register(registry, name, figure);
        return image;
    }

    Canvas* canvas = MakeCanvas();
};

TEST_F(FigureImagesDrawTest, CoinsHaveADarkerRimAndHeartsTheirNotchAndPoint) {
    Make({10, 10, 60, 60}, FigureImages::Coin(), "Coin")->ringThickness = 8.0f;
    Make({10, 90, 70, 64}, FigureImages::Heart(), "Heart");
    Draw();
    EXPECT_TRUE(Inked(40, 40));
    const Color rim = At(13, 40);
    EXPECT_NEAR(rim.r, Ink.r * FigureImages::CoinRimShade, 0.05f);
    EXPECT_NEAR(rim.b, Ink.b * FigureImages::CoinRimShade, 0.05f);
    EXPECT_TRUE(Inked(12, 12, Sky));   // a disc, not its rect
    EXPECT_TRUE(Inked(45, 110));       // the heart's body
    EXPECT_TRUE(Inked(27, 140));       // the left lobe
    EXPECT_TRUE(Inked(63, 140));       // the right lobe
    EXPECT_TRUE(Inked(45, 152, Sky));  // the notch between the lobes
    EXPECT_TRUE(Inked(15, 95, Sky));   // beside the point
}

}  // namespace
}  // namespace Brisklet::Game
