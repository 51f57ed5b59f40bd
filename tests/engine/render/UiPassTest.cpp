/*
 * Draws small canvases through UiPass and checks single pixels or counts of them. Each test builds
 * elements with the fixture's MakeCanvas and Make, calls Draw to render one frame into shot, then
 * reads it with Inked, At or CountNear. Inked and At take canvas coordinates with y up, while
 * CountNear takes bitmap rows from the top. No test steps the runtime, so a changed property has
 * to show in the very next Draw.
 */
#include "UiPassFixture.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFigures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLabel.h"

namespace Engine {
namespace {

using UiPassTest = UiPassFixture;

TEST_F(UiPassTest, ImagesDrawInHierarchyOrderAndHigherCanvasesOnTop) {
    Canvas* low = MakeCanvas(5);
    Canvas* high = MakeCanvas(7);
    // The upper canvas gets its element first, so creation order cannot be what puts it on top.
    Make(high, {40, 40, 20, 20}, Color::Blue());
    Image* back = Make(low, {10, 10, 60, 60});
    Make(back, {20, 20, 20, 20}, Color::Green());  // placed inside its parent: 30..50
    Draw();
    EXPECT_TRUE(Inked(15, 15));
    EXPECT_TRUE(Inked(35, 35, Color::Green()));  // the child covers its parent
    // Point (45, 45) lies in all three images: 10..70, 30..50 and 40..60. Blue there shows that
    // canvas order outranks the hierarchy within a canvas.
    EXPECT_TRUE(Inked(45, 45, Color::Blue()));   // the later-sorted canvas covers the child
    EXPECT_TRUE(Inked(5, 5, Sky));

    // Disabling the canvas component alone must hide its elements; their game objects stay active.
    low->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Inked(15, 15, Sky));
}

TEST_F(UiPassTest, CanvasGroupAlphaAndButtonTintChangeTheDrawnColour) {
    Canvas* canvas = MakeCanvas();
    Image* faded = Make(canvas, {0, 0, 40, 40}, Color::White());
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* hidden = Make(canvas, {50, 0, 40, 40}, Color::White());
    hidden->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    Image* face = Make(canvas, {0, 100, 40, 40}, Color::White());
    Button* button = face->gameObject().AddComponent<Button>();
    // The tint multiplies the image's colour, so on a white face the disabled colour appears
    // unchanged as red.
    button->colors.disabledColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    button->SetInteractable(false);
    Draw();
    const Color half = At(20, 20);
    // Half-transparent white over the sky is the mean of the two: 0.5 * (1 + 0.55) = 0.775 in red
    // and 0.5 * (1 + 0.95) = 0.975 in blue.
    EXPECT_NEAR(half.r, 0.5f * (1.0f + Sky.r), 0.02f);
    EXPECT_NEAR(half.b, 0.5f * (1.0f + Sky.b), 0.02f);
    EXPECT_TRUE(Inked(70, 20, Sky));
    EXPECT_TRUE(Inked(20, 120, Color::Red()));

    button->SetInteractable(true);
    Draw();
    EXPECT_TRUE(Inked(20, 120, Color::White()));
}

// One image setup with the points that must and must not show its colour. All cases run with a
// fill amount of 0.25, so the Simple ones also check that the amount is ignored unless the type is
// Filled.
struct ImageCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    ImageShape shape;
    ImageType type;
    FillMethod method;
    // Its meaning depends on the method: 1 is the right edge for Horizontal and the top for
    // Vertical, while Radial360 uses 0 for the bottom and 3 for the left.
    int origin;
    // Matters only to the radial cases; the others just pass true.
    bool clockwise;
    std::vector<std::pair<int, int>> inked;  // canvas points; the image covers (10, 10) .. (70, 70)
    // These points only have to differ from Ink; what they show instead is not checked.
    std::vector<std::pair<int, int>> clear;
};

// WithParamInterface adds GetParam to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class UiImageTest : public UiPassTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(UiImageTest, DrawsTheShapeAndItsFill) {
    const ImageCase& c = GetParam();
    Image* image = Make(MakeCanvas(), {10, 10, 60, 60});
    image->shape = c.shape;
    image->type = c.type;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(0.25f);
    Draw();
    // The streamed coordinates name the failing point, as many points share one assertion.
    for (auto [x, y] : c.inked) EXPECT_TRUE(Inked(x, y)) << x << "," << y;
    for (auto [x, y] : c.clear) EXPECT_FALSE(Inked(x, y)) << x << "," << y;
}

// A quarter of the 60-pixel image is 15 pixels, so the fill from the right covers x 55 to 70: 65
// is inked and 50 is clear. The fill from the top does the same in y. The radial cases probe one
// point per quadrant around the centre (40, 40). Anticlockwise from the left sweeps down to the
// bottom, so it covers the same lower-left quadrant as clockwise from the bottom, and (30, 30) is
// inked in both.
INSTANTIATE_TEST_SUITE_P(
    Images, UiImageTest,
    ::testing::Values(ImageCase{"Simple",
                                ImageShape::Rectangle,
                                ImageType::Simple,
                                FillMethod::Horizontal,
                                0,
                                true,
                                {{11, 11}, {69, 69}},
                                {{9, 40}}},
                      ImageCase{"RoundedCorners",
                                ImageShape::RoundedRectangle,
                                ImageType::Simple,
                                FillMethod::Horizontal,
                                0,
                                true,
                                {{40, 11}},
                                {{11, 11}}},
                      ImageCase{"RingIsHollow",
                                ImageShape::Ring,
                                ImageType::Simple,
                                FillMethod::Horizontal,
                                0,
                                true,
                                {{13, 40}},
                                {{40, 40}, {12, 12}}},
                      ImageCase{"FilledFromTheRight",
                                ImageShape::Rectangle,
                                ImageType::Filled,
                                FillMethod::Horizontal,
                                1,
                                true,
                                {{65, 40}},
                                {{50, 40}, {15, 40}}},
                      ImageCase{"FilledFromTheTop",
                                ImageShape::Rectangle,
                                ImageType::Filled,
                                FillMethod::Vertical,
                                1,
                                true,
                                {{40, 65}},
                                {{40, 50}, {40, 15}}},
                      // A quarter turn clockwise from the bottom covers the lower-left quadrant.
                      ImageCase{"RadialFromTheBottom",
                                ImageShape::Circle,
                                ImageType::Filled,
                                FillMethod::Radial360,
                                0,
                                true,
                                {{30, 30}},
                                {{50, 30}, {30, 50}, {50, 50}}},
                      ImageCase{"RadialFromTheLeftAnticlockwise",
                                ImageShape::Circle,
                                ImageType::Filled,
                                FillMethod::Radial360,
                                3,
                                false,
                                {{30, 30}},
                                {{30, 50}, {50, 50}, {50, 30}}}),
    [](const ::testing::TestParamInfo<ImageCase>& image) { return std::string(image.param.name); });

TEST_F(UiPassTest, FiguresDrawTheirPartsInABoxFittedAndCentredInTheRect) {
    using Part = ImageFigures::Part;
    // Register returns a shape value that is assigned to an image just like a built-in one.
    TypeRegistry registry;
    Canvas* canvas = MakeCanvas();
    Image* rimmed = Make(canvas, {10, 10, 60, 60});
    // The circle has radius 30 around (40, 40), so at y 40 an 8-pixel rim spans x 10 to 18, which
    // holds the point (13, 40) sampled below.
    rimmed->ringThickness = 8.0f;
    rimmed->shape = ImageFigures::Register(
        registry, "Rimmed",
        {.outline = ImageShape::Circle,
         .parts = {{.kind = Part::Kind::Outline}, {.kind = Part::Kind::Rim, .shade = 0.5f}}});
    // A box twice as wide as high in a square rect: 60 x 30 from (10, 105), 30 pixels a unit.
    Image* badge = Make(canvas, {10, 90, 60, 60});
    // With 30 pixels a unit, the disc's centre (0.5, 0.5) lands at (25, 120) and the square's
    // (1.5, 0.5) at (55, 120). The square's side is 0.6 * 30 = 18 pixels.
    badge->shape = ImageFigures::Register(
        registry, "Badge",
        {.box = {2.0f, 1.0f},
         .parts = {{.kind = Part::Kind::Disc, .centre = {0.5f, 0.5f}, .size = 0.4f},
                   {.kind = Part::Kind::Square, .centre = {1.5f, 0.5f}, .size = 0.6f, .degrees = 45.0f}}});
    Draw();
    EXPECT_TRUE(Inked(40, 40));  // the outline, in the image's colour
    const Color rim = At(13, 40);
    // Outline and rim both cover this point, so the half-shaded colour also shows that the rim
    // ends up on top.
    EXPECT_NEAR(rim.r, Ink.r * 0.5f, 0.05f);
    EXPECT_NEAR(rim.b, Ink.b * 0.5f, 0.05f);
    EXPECT_TRUE(Inked(12, 12, Sky));   // outside the circle
    EXPECT_TRUE(Inked(25, 120));       // the disc
    EXPECT_TRUE(Inked(25, 100, Sky));  // in the rect, below the fitted box
    // This point is 11 pixels above the square's centre. Unturned, the square reaches only 9 up;
    // turned by 45 degrees, its corner reaches about 12.7.
    EXPECT_TRUE(Inked(55, 131));       // the square's upper corner, turned
    // An offset of (8, 8) is inside the unturned square, but 8 + 8 = 16 exceeds the 12.7 reach of
    // the turned one.
    EXPECT_TRUE(Inked(63, 128, Sky));  // where its corner would be unturned
}

TEST_F(UiPassTest, LabelsAreInkedInsideTheirRectWhereTheyAreAligned) {
    // Without a font no label could be inked, so the test stops here instead of failing on each
    // count.
    ASSERT_NE(ui.LabelFont(), nullptr);
    Canvas* canvas = MakeCanvas();
    auto* label = Make<TextLabel>(canvas, {0, 100, 90, 40}, Color::White());
    label->text = "88";
    label->fontSize = 24.0f;
    label->alignment = TextAlignment::Right;
    auto* lines = Make<TextLabel>(canvas, {0, 0, 90, 90}, Color::White());
    lines->text = "8\n8";
    lines->fontSize = 20.0f;
    lines->alignment = TextAlignment::TopLeft;
    Draw();
    // Takes canvas coordinates with y up and flips them into bitmap rows, swapping the two limits:
    // y 100 to 140 becomes rows 20 to 60.
    const auto white = [&](int x0, int y0, int x1, int y1) {
        return CountNear(Color::White(), x0, Height - y1, x1, Height - y0, 0.15f);
    };
    EXPECT_GT(white(60, 100, 90, 140), 30);  // right-aligned: ink at the right
    EXPECT_EQ(white(0, 100, 50, 140), 0);
    EXPECT_GT(white(0, 70, 20, 90), 15);  // first line at the top left
    EXPECT_GT(white(0, 50, 20, 70), 15);  // the second below it
    // Both lines stay at the left, so nothing may reach the rest of the rect.
    EXPECT_EQ(white(30, 0, 90, 90), 0);
}

TEST_F(UiPassTest, WorldSpaceCanvasesDrawOnlyWithASceneView) {
    Canvas* canvas = MakeCanvas(0, RenderMode::WorldSpace);
    // In world space these are scene units, not pixels: a 2 x 2 plane around the origin, seen from
    // an eye 10 units away.
    canvas->gameObject().AddComponent<RectTransform>()->sizeDelta = {2, 2};
    const Vector3 eye(0.0f, 6.0f, -8.0f);
    canvas->transform().SetRotation(Quaternion::LookRotation(-eye));  // the plane faces the camera
    Make(canvas, {0, 0, 2, 2});  // from the plane's lower-left corner: the whole plane
    const RenderView view = LookingAtOrigin();
    Draw(&view);
    // The view looks at the origin, so the plane's middle falls on the frame's centre. The sky
    // near the top shows that the plane is not stretched over the screen.
    EXPECT_TRUE(Inked(Width / 2, Height / 2));
    EXPECT_TRUE(Inked(Width / 2, Height - 5, Sky));
    // With no view passed the canvas is skipped, and the frame was cleared first, so the centre is
    // sky again.
    Draw();
    EXPECT_TRUE(Inked(Width / 2, Height / 2, Sky));
}

}  // namespace
}  // namespace Engine
