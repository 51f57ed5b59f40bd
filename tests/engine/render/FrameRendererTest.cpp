/*
 * Runs whole frames through Runtime and reads back what FrameRenderer leaves in its target. Each
 * test builds game objects, attaches the service to the fixture's offscreen context and steps the
 * runtime, so a change to the scene shows only after another Step. The frame is then copied into a
 * Bitmap and judged by counting pixels. Screen size and draw quality outlive a test's own objects,
 * so they are put back afterwards.
 */
#include <cmath>

#include "RenderFixture.h"
#include "UiPassFixture.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawQuality.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLabel.h"

namespace Engine {
namespace {

using FrameRendererTest = RenderFixture;

// The service draws nothing until attached, then the scene, its playing effects and the UI every frame.
TEST_F(FrameRendererTest, DrawsSceneEffectsAndCanvasesOnceAttached) {
    Runtime runtime;
    Screen::SetSize(Width, Height);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -3});
    eye->AddComponent<Camera>()->SetBackgroundColor(Sky);
    ParticleEffect* effect = GameObject::Create("Puff")->AddComponent<ParticleEffect>();
    effect->transform().SetPosition({0, -0.6f, 0});
    auto* canvas = GameObject::Create("Hud")->AddComponent<Canvas>();
    // Without screen scaling one canvas unit is one pixel, so a 20-unit square can be checked as
    // 20 x 20 pixels.
    canvas->scaleWithScreenSize = false;
    GameObject* corner = GameObject::Create("Corner", &canvas->transform());
    auto* rt = corner->AddComponent<RectTransform>();
    // Anchors and pivot at (0, 0) pin the square to the bottom-left of the screen, which is rows
    // Height - 20 to Height in the top-down bitmap.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {20, 20};
    corner->AddComponent<Image>()->color = Color::Blue();

    FrameRenderer& renderer = runtime.Service<FrameRenderer>();
    runtime.Step();
    EXPECT_EQ(renderer.Frame(), nullptr);
    ASSERT_TRUE(renderer.Attach(*context));
    // The effect is never told to start, so these steps also rely on it playing by itself.
    runtime.StepFrames(30);
    ASSERT_NE(renderer.Frame(), nullptr);
    renderer.Frame()->ReadPixels(shot);
    const int skyBefore = CountNear(Sky, 20, 20, 70, 80, 0.05f);
    EXPECT_LT(skyBefore, 50 * 60 * 0.95);  // the puff covers part of the middle
    EXPECT_GT(CountNear(Color::Blue(), 0, Height - 20, 20, Height), 20 * 20 * 0.9);

    effect->Stop();
    // Stop has to clear the living particles as well as end emission: one step later all 50 x 60 =
    // 3000 pixels must be sky.
    runtime.Step();
    renderer.Frame()->ReadPixels(shot);
    EXPECT_EQ(CountNear(Sky, 20, 20, 70, 80, 0.05f), 50 * 60);
    renderer.Detach();
    Screen::Reset();
}

class FrameRendererQualityTest : public UiPassFixture {
protected:
    // Also runs after a failed ASSERT, which leaves the test body early and skips the quality
    // reset at its end.
    void TearDown() override {
        DrawQuality::Reset();
        UiPassFixture::TearDown();
    }
};

// Pixels in rows [y0, y1) from the top whose channels differ by more than tolerance.
int CountDiffering(const Bitmap& a, const Bitmap& b, int y0, int y1, float tolerance) {
    // A pixel counts once however many channels differ, and alpha is ignored. Both bitmaps need
    // every row up to y1, and b must be at least as wide as a, whose width sets the loop.
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.GetPixel(x, y);
            const Color q = b.GetPixel(x, y);
            if (std::fabs(p.r - q.r) > tolerance || std::fabs(p.g - q.g) > tolerance ||
                std::fabs(p.b - q.b) > tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// A lowered quality renders the 3D scene smaller and stretches it, but the HUD is drawn at the screen's
// resolution: its text and edges match the full-quality frame pixel for pixel.
TEST_F(FrameRendererQualityTest, LoweredQualityBlursTheSceneButKeepsTheUiSharp) {
    constexpr int HudRows = 40;  // the top of the frame, over plain sky
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -4});
    eye->AddComponent<Camera>()->SetBackgroundColor(Sky);
    GameObject* box = GameObject::Create("Box");
    // Lowered to stay out of the HUD rows, and turned so that its slanted edges change visibly
    // when stretched.
    box->transform().SetPosition({0, -0.8f, 0});
    box->transform().SetEulerAngles({20, 35, 0});
    box->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(Primitives::Box()));
    box->AddComponent<MeshRenderer>()->SetColor(Color(0.9f, 0.1f, 0.1f));
    Canvas* hud = MakeCanvas();
    // Both elements stay inside the compared rows: this panel spans y 127 to 154 from the bottom,
    // which is rows 6 to 33 from the top, and the label fills y 120 to 160.
    Make(hud, {7, Height - 33, 13, 27}, Color::Blue());  // odd edges, which a stretch would smear
    auto* coins = Make<TextLabel>(hud, {24, Height - HudRows, 66, HudRows}, Color::White());
    coins->text = "$ 128";
    coins->fontSize = 22.0f;

    FrameRenderer& frames = runtime.Service<FrameRenderer>();
    ASSERT_TRUE(frames.Attach(*context));
    runtime.Step();
    ASSERT_NE(frames.Frame(), nullptr);
    Bitmap high;
    frames.Frame()->ReadPixels(high);
    // The panel covers 13 x 27 = 351 pixels. Without this check, the zero differences expected
    // below could come from comparing empty sky with empty sky.
    ASSERT_GT(CountDiffering(high, Bitmap(Width, Height, Sky), 0, HudRows, 0.1f), 300);  // the HUD is there

    struct Tier {
        const char* name;
        float renderScale;
    };
    for (const Tier tier : {Tier{"medium", 0.75f}, Tier{"low", 0.5f}, Tier{"lowest", 0.25f}}) {
        SCOPED_TRACE(tier.name);
        DrawQuality::Set(tier.name, tier.renderScale);
        runtime.Step();
        // The finished frame keeps the screen's size at each tier; the pixel comparisons with the
        // full-quality frame depend on that.
        ASSERT_EQ(frames.Frame()->Width(), Width);
        ASSERT_EQ(frames.Frame()->Height(), Height);
        frames.Frame()->ReadPixels(shot);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // A tolerance of 2.5 / 255 lets a channel be off by two 8-bit steps but not by three.
        EXPECT_EQ(CountDiffering(shot, high, 0, HudRows, 2.5f / 255.0f), 0);
        EXPECT_GT(CountDiffering(shot, high, HudRows, Height, 0.1f), 20);  // the box's edges, stretched
    }

    // Going back to full quality must restore the scene too, so this time the whole frame is
    // compared.
    DrawQuality::Reset();
    runtime.Step();
    frames.Frame()->ReadPixels(shot);
    EXPECT_EQ(CountDiffering(shot, high, 0, Height, 2.5f / 255.0f), 0);
}

}  // namespace
}  // namespace Engine
