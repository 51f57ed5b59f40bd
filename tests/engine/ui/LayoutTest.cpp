// Rect layout (anchors, pivot, scale), canvas scaling, group alpha and image fill.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageFigures.h"
#include "engine/ui/TextLabel.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

// The tests build small UI trees, set layout fields and compare the resulting screen rects,
// scales, colours and hit areas with values worked out by hand. The results are read straight
// after a field changes, without stepping a frame, so they must follow the current fields. y grows
// upwards, and a rect's x and y name its lower left corner. Anchor placement runs as a table of
// LayoutCase rows through LayoutTest, while the other tests use the UI fixture directly.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a 1000 x 500 parent at (40, 60)
};

using UiLayoutTest = HoneyTest::UiFixture;

class LayoutTest : public HoneyTest::UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheElementInItsParent) {
    const LayoutCase& c = GetParam();
    auto* parent = Make("Parent", canvas, {40, 60, 1000, 500});
    // The RectTransform is added by hand so that the case sets all five layout fields itself.
    auto* rt = Engine::GameObject::Create("Child", &parent->transform())->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    ExpectRect(rt->ScreenRect(), c.expected);
}

// The parent spans (40, 60) to (1040, 560). CentredDefault: centre (540, 310) less half of 100
// gives (490, 260). TopRightCorner: (1040, 560) moved by (-10, -20) is (1030, 540), and the pivot
// at the top right takes off the whole size, giving (830, 490). With spread anchors the size is
// added to the anchored span: StretchWithMargins is 1000 - 40 = 960 by 500 - 100 = 400.
// BottomStrip stretches in x only, is 80 high and sits 30 above the bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{
            "CentredDefault", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}, {490, 260, 100, 100}},
        LayoutCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50}, {830, 490, 200, 50}},
        LayoutCase{"StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -100}, {60, 110, 960, 400}},
        LayoutCase{"BottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {40, 90, 1000, 80}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UiLayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // The width ratio is 540 / 1080 = 0.5 in the first case; the height ratio is 1080 / 1920 =
    // 0.5625 in the third. Half-way matching gives 0.75, the square root of 1 * 0.5625, and not
    // the plain average of 0.78125.
    for (Case c : {Case{540, 960, 0.0f, 0.5f}, Case{1080, 1080, 0.0f, 1.0f}, Case{1080, 1080, 1.0f, 0.5625f},
                   Case{1080, 1080, 0.5f, 0.75f}}) {
        Engine::Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    Engine::Screen::SetSize(540, 960);
    canvas->matchWidthOrHeight = 0.0f;
    auto* button = Make("Button", canvas, {100, 200, 300, 80});
    ExpectRect(button->ScreenRect(), {50, 100, 150, 40});
    canvas->scaleWithScreenSize = false;
    canvas->constantScale = 2.0f;
    // The constant factor of 2 replaces the screen's 0.5, so the same button doubles its reference
    // rect.
    ExpectRect(button->ScreenRect(), {200, 400, 600, 160});
}

TEST_F(UiLayoutTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    auto* icon = Make("Icon", canvas, {100, 100, 200, 100});
    icon->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    icon->GetComponent<RectTransform>()->anchoredPosition = {200, 150};  // pivot point
    icon->transform().SetLocalScale({0.5f, 2.0f, 1.0f});
    // The pivot (200, 150) stays put while 200 x 100 becomes 100 x 200, so the corner is (200 -
    // 50, 150 - 100).
    ExpectRect(icon->ScreenRect(), {150, 50, 100, 200});
    auto* dot = Make("Dot", icon, {10, 10, 20, 20});
    // The parent's scale applies to the child's offset as well as its size: 10 becomes 5 across
    // and 20 up.
    ExpectRect(dot->ScreenRect(), {150 + 5, 50 + 20, 10, 40});
    EXPECT_EQ(RectTransform::ScreenScaleOf(dot->gameObject()), Vector2(0.5f, 2.0f));
}

TEST_F(UiLayoutTest, WorldCanvasLaysOutOnItsPlane) {
    auto* world = MakeCanvas("WorldCanvas");
    world->renderMode = Engine::RenderMode::WorldSpace;
    auto* plane = world->gameObject().AddComponent<RectTransform>();
    plane->sizeDelta = {200, 40};
    world->transform().SetPosition({0, 3, 0});
    world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* bar = Make("Bar", world, {0, 0, 100, 40});
    // The plane's origin is its centre, so the lower left corner of 200 x 40 is (-100, -20).
    ExpectRect(bar->ScreenRect(), {-100, -20, 100, 40});
    // The bar's upper right corner is (0, 20) on the plane; scaled by 0.01 and raised by 3 it is y
    // = 3.2.
    Engine::Vector3 corner = world->PlaneToWorld(bar->ScreenRect().max());
    EXPECT_NEAR(corner.x, 0.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 3.2f, 1e-5f);
}

TEST_F(UiLayoutTest, DrawColourMultipliesTintAndGroupAlphaDownTheTree) {
    auto* panel = Make("Panel", canvas, {0, 0, 500, 500});
    auto* image = Make("Image", panel, {0, 0, 50, 50});
    image->color = {1.0f, 0.5f, 0.0f, 0.8f};
    image->SetTint({0.5f, 1.0f, 1.0f, 1.0f});
    auto* outer = canvas->gameObject().AddComponent<Engine::CanvasGroup>();
    auto* inner = panel->gameObject().AddComponent<Engine::CanvasGroup>();
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    Engine::Color c = image->DrawColor();
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Both groups count: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.25f);
    inner->ignoreParentGroups = true;
    // The inner group now cuts off the outer one, leaving a single factor of 0.5.
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f * 0.5f);
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f * 0.5f);  // only the outer group now
}

TEST_F(UiLayoutTest, FillAmountIsHeldWithinZeroToOneAndCutsTheRect) {
    auto* bar = Make("Bar", canvas, {100, 100, 200, 40});
    bar->type = Engine::ImageType::Filled;
    bar->SetFillAmount(1.7f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    bar->SetFillAmount(-0.3f);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    bar->SetFillAmount(0.25f);
    ExpectRect(bar->FilledRect(), {100, 100, 50, 40});
    bar->fillOrigin = 1;
    // Origin 1 fills from the right end: 100 + 200 - 50 = 250.
    ExpectRect(bar->FilledRect(), {250, 100, 50, 40});
    bar->fillMethod = Engine::FillMethod::Vertical;
    // The origin is still 1, which for a vertical fill is the top: a quarter of 40 is 10, starting
    // at 100 + 40 - 10 = 130.
    ExpectRect(bar->FilledRect(), {100, 130, 200, 10});
    bar->type = Engine::ImageType::Simple;
    // The fill amount is still 0.25, but a Simple image ignores it and keeps its full rect.
    ExpectRect(bar->FilledRect(), {100, 100, 200, 40});
}

TEST_F(UiLayoutTest, RoundShapesAreHitInsideTheirEllipseOnly) {
    auto* disc = Make("Disc", canvas, {0, 0, 200, 100});
    // The ellipse has centre (100, 50) and radii 100 and 50. The corner gives 0.9² + 0.8² = 1.45,
    // outside; inside gives 0.64 and edge about 0.98, both below 1.
    Vector2 corner{10, 10}, inside{100, 90}, edge{199, 50};
    EXPECT_TRUE(disc->IsRaycastLocationValid(corner));
    disc->shape = Engine::ImageShape::Circle;
    EXPECT_FALSE(disc->IsRaycastLocationValid(corner));
    EXPECT_TRUE(disc->IsRaycastLocationValid(inside));
    EXPECT_TRUE(disc->IsRaycastLocationValid(edge));
}

TEST_F(UiLayoutTest, AFigureIsHitAsItsOutline) {
    Engine::TypeRegistry registry;
    auto* badge = Make("Badge", canvas, {0, 0, 200, 100});
    // Register returns a value usable as the image's shape; hits are then tested against the
    // outline given here, not against the full rect.
    badge->shape =
        Engine::ImageFigures::Register(registry, "RoundBadge", {.outline = Engine::ImageShape::Circle});
    EXPECT_FALSE(badge->IsRaycastLocationValid({10, 10}));
    EXPECT_TRUE(badge->IsRaycastLocationValid({100, 90}));
    badge->shape =
        Engine::ImageFigures::Register(registry, "SquareBadge", {.outline = Engine::ImageShape::Rectangle});
    EXPECT_TRUE(badge->IsRaycastLocationValid({10, 10}));
    // Each registration adds its name to the registry's ImageShape enum, so the latest one is at
    // the back.
    EXPECT_EQ(registry.FindEnum("ImageShape")->members.back().first, "SquareBadge");  // content may name it
}

TEST_F(UiLayoutTest, TextAlignmentGivesItsPlacementInTheRect) {
    auto* label = Make<Engine::TextLabel>("Label", canvas, {0, 0, 100, 100});
    label->alignment = Engine::TextAlignment::TopRight;
    // The anchors run from 0 at the left and bottom to 1 at the right and top.
    EXPECT_EQ(label->HorizontalAnchor(), 1.0f);
    EXPECT_EQ(label->VerticalAnchor(), 1.0f);
    label->alignment = Engine::TextAlignment::BottomLeft;
    EXPECT_EQ(label->HorizontalAnchor(), 0.0f);
    EXPECT_EQ(label->VerticalAnchor(), 0.0f);
}

}  // namespace
