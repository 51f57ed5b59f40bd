/*
 * Checks, in development builds only, that a registered ImGui panel ends up on top of the UI and
 * vanishes once it is removed. A blue image fills the whole screen, so red pixels can come only
 * from the panel, and the step after RemovePanel must leave none. The layer and Screen are reached
 * through static calls, so the test undoes both before it ends.
 */
#include "RenderFixture.h"

#if HONEY_DEVELOPMENT_BUILD
#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

using ImGuiLayerTest = RenderFixture;

// An opaque red window of 40 x 40 pixels, 10 pixels in from the top-left corner.
void RedSquare() {
    // Position and size apply to the next Begin, so they have to be set before it.
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(40, 40));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(1, 0, 0, 1));
    ImGui::Begin("Red square", nullptr, ImGuiWindowFlags_NoDecoration);
    // ImGui needs an End for every Begin, whatever Begin returned, and a pop for every pushed
    // colour.
    ImGui::End();
    ImGui::PopStyleColor();
}

// Panels are drawn over the canvases, on every frame while they are registered.
TEST_F(ImGuiLayerTest, PanelsDrawOverTheCanvasesWhileRegistered) {
    Runtime runtime;
    Screen::SetSize(Width, Height);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetBackgroundColor(Sky);
    auto* canvas = GameObject::Create("Hud")->AddComponent<Canvas>();
    canvas->scaleWithScreenSize = false;
    auto* rt = GameObject::Create("Cover", &canvas->transform())->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {Width, Height};
    rt->gameObject().AddComponent<Image>()->color = Color::Blue();

    FrameRenderer& renderer = runtime.Service<FrameRenderer>();
    ASSERT_TRUE(renderer.Attach(*context));
    // The function's address identifies the panel, and RemovePanel is given the same one.
    ImGuiLayer::AddPanel(&RedSquare);
    runtime.Step();
    renderer.Frame()->ReadPixels(shot);
    // At least 1441 of the 1600 pixels must be red, which leaves room for the window's border.
    EXPECT_GT(CountNear(Color::Red(), 10, 10, 50, 50), 40 * 40 * 0.9);
    // Row 55 is five pixels below the window's lower edge, so nothing of the panel may reach this
    // far.
    EXPECT_EQ(CountNear(Color::Red(), 0, 55, Width, Height), 0);
    EXPECT_GT(CountNear(Color::Blue(), 0, 55, Width, Height), Width * (Height - 55) * 0.99);

    ImGuiLayer::RemovePanel(&RedSquare);
    runtime.Step();
    renderer.Frame()->ReadPixels(shot);
    EXPECT_EQ(CountNear(Color::Red(), 0, 0, Width, Height), 0);
    renderer.Detach();
    Screen::Reset();
}

}  // namespace
}  // namespace Engine
#endif
