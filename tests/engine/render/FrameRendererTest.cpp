/*
 * Runs complete frames through a Runtime and looks at the pixels the FrameRenderer service leaves
 * in its own target. The test steps once before Attach, then draws a scene with a puff and a
 * corner image, then stops the puff and compares the same rectangle of sky again. Screen holds
 * static state, so its size is set first and reset at the end.
 */
#include "RenderFixture.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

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
    canvas->scaleWithScreenSize = false;
    GameObject* corner = GameObject::Create("Corner", &canvas->transform());
    auto* rt = corner->AddComponent<RectTransform>();
    // Anchors and pivot at the lower-left put the square in the bottom corner; image rows count
    // from the top, so it is read from rows Height - 20 to Height.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {20, 20};
    corner->AddComponent<Image>()->color = Color::Blue();

    FrameRenderer& renderer = runtime.Service<FrameRenderer>();
    runtime.Step();
    EXPECT_EQ(renderer.Frame(), nullptr);
    ASSERT_TRUE(renderer.Attach(*context));
    // Thirty steps give the puff time to release particles before the pixels are read.
    runtime.StepFrames(30);
    ASSERT_NE(renderer.Frame(), nullptr);
    renderer.Frame()->ReadPixels(shot);
    const int skyBefore = CountNear(Sky, 20, 20, 70, 80, 0.05f);
    // Of 3000 pixels, more than 150 must differ from the sky.
    EXPECT_LT(skyBefore, 50 * 60 * 0.95);  // the puff covers part of the middle
    EXPECT_GT(CountNear(Color::Blue(), 0, Height - 20, 20, Height), 20 * 20 * 0.9);

    effect->Stop();
    runtime.Step();
    renderer.Frame()->ReadPixels(shot);
    EXPECT_EQ(CountNear(Sky, 20, 20, 70, 80, 0.05f), 50 * 60);
    // The context is shared and outlives this runtime, so the renderer lets go of it before the
    // runtime is destroyed.
    renderer.Detach();
    Screen::Reset();
}

}  // namespace
}  // namespace Engine
