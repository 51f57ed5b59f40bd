/*
 * Draws shapes, rings, circles and images with the canvas renderer and checks single pixels of the
 * finished frame. Points are given in canvas coordinates with y up, while rows of the shot count
 * down from the top, so lookups flip y. The fill cases share one parameterised test, and the
 * others draw their own frames.
 */
#include "RenderFixture.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

using Fill = CanvasRenderer::FillMethod;

class CanvasTest : public RenderFixture {
protected:
    static constexpr Color Ink{0.9f, 0.2f, 0.6f, 1.0f};

    // Draws one shape in a frame of its own, so Inked must be called after it returns.
    void Draw(const CanvasRenderer::Shape& shape) {
        CanvasRenderer canvas;
        BeginFrame();
        canvas.Begin(CanvasRenderer::ScreenProjection(Width, Height));
        canvas.DrawShape(shape);
        canvas.End();
        EndFrame();
    }
    // Whether the pixel at canvas coordinates (x, y up from the bottom) shows the ink.
    bool Inked(int x, int y) const { return CountNear(Ink, x, Height - 1 - y, x + 1, Height - y) == 1; }
};

// One fill setting with points that must and must not show ink. The points keep a few pixels away
// from the expected cut, so smoothing at an edge does not decide the result.
struct FillCase {
    const char* name;
    Fill method;
    float amount;
    // The side the fill grows from: 0 is left and 1 is right for Horizontal, and 1 is top for
    // Vertical. For Radial360 it is the direction, 0 clockwise and 1 counterclockwise.
    int origin;
    std::vector<std::pair<int, int>> inked;  // canvas points inside the 60 x 60 square at (10, 10)
    std::vector<std::pair<int, int>> clear;
    // Where a radial fill begins: 0 top, 1 right, 2 bottom, 3 left. It comes last with a default,
    // so cases that start at the top can leave it out.
    int radialStart = 0;
};

class CanvasFillTest : public CanvasTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CanvasFillTest, CutsTheShapeFromItsOrigin) {
    const FillCase& c = GetParam();
    CanvasRenderer::Shape shape{{10, 10}, {60, 60}, Ink};
    shape.fillMethod = c.method;
    shape.fillAmount = c.amount;
    shape.fillOrigin = c.origin;
    shape.radialStart = c.radialStart;
    Draw(shape);
    for (auto [x, y] : c.inked) EXPECT_TRUE(Inked(x, y)) << x << "," << y;
    for (auto [x, y] : c.clear) EXPECT_FALSE(Inked(x, y)) << x << "," << y;
}

// The square spans 10 to 70, so RightQuarter covers 0.25 * 60 = 15 units, x from 55 to 70: 68 is
// inked and 50 is clear. RadialFromRight turns a quarter clockwise from the right and so fills the
// lower right, around (60, 20). None ignores its amount of 0, and an amount of 3 fills no more
// than the whole square.
INSTANTIATE_TEST_SUITE_P(
    Fills, CanvasFillTest,
    ::testing::Values(
        FillCase{"None", Fill::None, 0.0f, 0, {{12, 12}, {68, 68}}, {{8, 40}, {72, 40}}},
        FillCase{"LeftHalf", Fill::Horizontal, 0.5f, 0, {{12, 40}, {38, 40}}, {{42, 40}, {68, 40}}},
        FillCase{"RightQuarter", Fill::Horizontal, 0.25f, 1, {{68, 40}}, {{50, 40}, {12, 40}}},
        FillCase{"TopQuarter", Fill::Vertical, 0.25f, 1, {{40, 68}}, {{40, 50}, {40, 12}}},
        FillCase{"ClampedAboveOne", Fill::Vertical, 3.0f, 0, {{40, 68}, {40, 12}}, {}},
        FillCase{"Empty", Fill::Horizontal, 0.0f, 0, {}, {{12, 40}, {40, 40}, {68, 40}}},
        FillCase{"RadialQuarter", Fill::Radial360, 0.25f, 0, {{60, 60}}, {{20, 60}, {20, 20}, {60, 20}}},
        FillCase{"RadialBack", Fill::Radial360, 0.25f, 1, {{20, 60}}, {{60, 60}, {20, 20}, {60, 20}}},
        FillCase{"RadialFromRight", Fill::Radial360, 0.25f, 0, {{60, 20}}, {{60, 60}, {20, 20}, {20, 60}}, 1},
        FillCase{
            "RadialFromBottomBack", Fill::Radial360, 0.25f, 1, {{60, 20}}, {{20, 20}, {20, 60}, {60, 60}}, 2},
        FillCase{
            "RadialHalfFromLeft", Fill::Radial360, 0.5f, 0, {{20, 60}, {60, 60}}, {{20, 20}, {60, 20}}, 3}),
    [](const ::testing::TestParamInfo<FillCase>& fill) { return std::string(fill.param.name); });

TEST_F(CanvasTest, RoundedCornersCirclesAndRings) {
    // With radius 20 the corner's arc is centred on (30, 30). The point (11, 11) lies about 27
    // away from it and is cut, while the middles of the edges stay inked.
    Draw({{10, 10}, {60, 60}, Ink, 20.0f});
    EXPECT_FALSE(Inked(11, 11));  // the corner is cut
    EXPECT_TRUE(Inked(40, 11));
    EXPECT_TRUE(Inked(11, 40));

    CanvasRenderer canvas;
    BeginFrame();
    canvas.Begin(CanvasRenderer::ScreenProjection(Width, Height));
    canvas.DrawRing({45, 120}, 30.0f, 6.0f, Ink);
    canvas.DrawCircle({45, 40}, 20.0f, Ink);
    canvas.End();
    EndFrame();
    EXPECT_FALSE(Inked(45, 120));  // the ring is hollow
    EXPECT_TRUE(Inked(45 + 27, 120));
    EXPECT_FALSE(Inked(45 + 20, 120));
    EXPECT_TRUE(Inked(45, 40));
    EXPECT_TRUE(Inked(45 + 18, 40));
    // The point is 16 * 1.41, about 22.6, from the centre, beyond the radius of 20.
    EXPECT_FALSE(Inked(45 + 16, 40 + 16));  // outside the circle, inside its square
}

TEST_F(CanvasTest, ImagesKeepTheirTopRowUpAndBatchWithShapes) {
    Bitmap checker(2, 2);
    checker.SetPixel(0, 0, Color::Red());  // top-left
    checker.SetPixel(1, 0, Color::Green());
    checker.SetPixel(0, 1, Color::Blue());
    checker.SetPixel(1, 1, Color::White());
    Texture texture(checker);
    CanvasRenderer canvas;
    BeginFrame();
    canvas.Begin(CanvasRenderer::ScreenProjection(Width, Height));
    canvas.DrawRect({0, 0}, {4, 4}, Ink);
    canvas.DrawImage(texture, {{10, 10}, {60, 60}});
    canvas.DrawRect({80, 0}, {4, 4}, Ink);
    canvas.End();
    EndFrame();
    // The image sits between two plain rectangles, yet all three must go out in a single draw
    // call.
    EXPECT_EQ(RenderStats::DrawCalls(), 1);
    // Flips y, because row 0 of the shot is the top one.
    const auto at = [this](int x, int y) { return shot.GetPixel(x, Height - 1 - y); };
    // Each texel covers 30 x 30 units, and the samples lie 5 units in from the outer corners, well
    // away from the borders between colours.
    EXPECT_GT(at(15, 65).r, 0.9f);  // top-left red
    EXPECT_GT(at(65, 65).g, 0.9f);
    EXPECT_GT(at(15, 15).b, 0.9f);
    EXPECT_GT(at(65, 15).r + at(65, 15).g + at(65, 15).b, 2.7f);
    EXPECT_TRUE(Inked(81, 1));
}

}  // namespace
}  // namespace Engine
