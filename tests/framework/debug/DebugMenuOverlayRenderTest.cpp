// The open menu's ImGui window drawn by the renderer into an offscreen frame (EGL surfaceless, no display).
#include <gtest/gtest.h>

#include "DebugFixture.h"

#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

#include "engine/content/Prefab.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "framework/debug/DebugMenuOverlay.h"

namespace {

namespace Common = Brisklet::Tavoro::Common;

constexpr int Width = 270;
constexpr int Height = 480;
const Engine::Color Sky{0.55f, 0.75f, 0.95f, 1.0f};

class DebugMenuOverlayRenderTest : public HoneyTest::DebugFixture {
protected:
    std::unique_ptr<Engine::OffscreenContext> context = Engine::OffscreenContext::Create(Width, Height);
    Engine::Bitmap shot;

    void TearDown() override {
        Engine::ImGuiLayer::RemovePanel(&Common::DebugMenuOverlay::Draw);
        if (context) runtime->Service<Engine::FrameRenderer>().Detach();
        DebugFixture::TearDown();
    }
    /// Pixels of the last frame in [x0, x1) x [y0, y1) (from the top-left) that are not the sky.
    int NotSky(int x0, int y0, int x1, int y1) {
        runtime->Service<Engine::FrameRenderer>().Frame()->ReadPixels(shot);
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Engine::Color c = shot.GetPixel(x, y);
                if (std::abs(c.r - Sky.r) + std::abs(c.g - Sky.g) + std::abs(c.b - Sky.b) > 0.1f) ++count;
            }
        }
        return count;
    }
};

TEST_F(DebugMenuOverlayRenderTest, AnOpenMenuDrawsItsWindowOverTheFrame) {
    ASSERT_NE(context, nullptr) << "no EGL surfaceless OpenGL 3.3 context";
    Engine::Screen::SetSize(Width, Height);
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>()->SetBackgroundColor(Sky);
    Engine::ImGuiLayer::AddPanel(&Common::DebugMenuOverlay::Draw);
    ASSERT_TRUE(runtime->Service<Engine::FrameRenderer>().Attach(*context));
    runtime->Step();
    EXPECT_EQ(NotSky(0, 0, Width, Height), 0);

    Engine::Instantiate(*Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Resources/DebugMenu"));
    runtime->Step();  // the menu's first frame: the panel sees it in the next one
    runtime->Step();
    const ImGuiWindow* window = ImGui::FindWindowByName(Common::DebugMenuOverlay::WindowName);
    ASSERT_NE(window, nullptr);
    const int x0 = static_cast<int>(window->Pos.x), y0 = static_cast<int>(window->Pos.y);
    const int x1 = static_cast<int>(window->Pos.x + window->Size.x);
    const int y1 = static_cast<int>(window->Pos.y + window->Size.y);
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= Width && y1 <= Height) << "the window leaves the frame";
    // The fixture menu's canvas draws nothing but its controls; the ImGui window covers its own rectangle.
    EXPECT_GT(NotSky(x0, y0, x1, y1), (x1 - x0) * (y1 - y0) * 95 / 100);
    EXPECT_EQ(NotSky(0, y1 + 1, Width, Height), 0);
}

}  // namespace
#endif
