#include <filesystem>

#include "RenderFixture.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ShadowPass.h"

namespace Engine {
namespace {

using ScreenshotTest = RenderFixture;

// The fixture scene: green ground, a red box on it, its blob shadow, a blue panel and a white label.
TEST_F(ScreenshotTest, FixtureSceneShowsGroundBoxPanelAndLabel) {
    MeshPass meshes;
    ShadowPass shadows;
    CanvasRenderer canvas;
    ASSERT_TRUE(meshes.IsValid() && shadows.IsValid() && canvas.IsValid());
    const auto font = Font::Load(Font::BoldPath(), 24.0f);
    ASSERT_NE(font, nullptr);
    const Mesh ground = Primitives::Plane(10.0f, 10.0f);
    const Mesh box = Primitives::Box();
    const RenderView view = LookingAtOrigin();

    BeginFrame();
    meshes.Draw(ground, Matrix4::Identity(), Color(0.2f, 0.7f, 0.2f));
    meshes.Draw(box, Matrix4::TRS({0, 1, 0}, Quaternion::Identity(), {2, 2, 2}), Color(0.9f, 0.1f, 0.1f));
    meshes.Flush(view);
    shadows.Add({0, 0, -2.2f}, 1.0f, 0.9f);
    shadows.Flush(view);
    canvas.Begin(CanvasRenderer::ScreenProjection(Width, Height));
    canvas.DrawRect({0, Height - 20}, {30, 20}, Color(0.1f, 0.2f, 0.9f));
    canvas.DrawText(*font, "88", {30, 8}, 1.0f, Color::White());
    canvas.End();
    EndFrame();
    ASSERT_TRUE(shot.WritePng((std::filesystem::temp_directory_path() / "honey_fixture_scene.png").string()));

    // Sky above the far edge of the ground, the box in the middle, ground below it.
    EXPECT_EQ(CountNear(Sky, 40, 0, 90, 8, 0.02f), 50 * 8);
    const Color boxColor = shot.Average(40, 72, 50, 82);
    EXPECT_GT(boxColor.r, 0.5f);
    EXPECT_LT(boxColor.g, 0.25f);
    const Color groundColor = shot.Average(0, 120, 20, 135);
    EXPECT_GT(groundColor.g, 0.45f);
    EXPECT_LT(groundColor.r, 0.35f);
    // The box's top faces the sun and is brighter than its front.
    EXPECT_GT(shot.Average(43, 58, 47, 61).r, shot.Average(43, 80, 47, 84).r);
    // The blob shadow darkens the ground in front of the box.
    const Color shaded = shot.Average(40, 98, 50, 102);
    EXPECT_LT(shaded.g, groundColor.g * 0.8f);
    EXPECT_GT(CountNear(Color(0.1f, 0.2f, 0.9f), 0, 0, 30, 20), 0.9 * 30 * 20);
    // The label has white glyph pixels and gaps between them.
    const int white = CountNear(Color::White(), 30, Height - 34, 62, Height - 6, 0.15f);
    EXPECT_GT(white, 40);
    EXPECT_LT(white, 32 * 28 / 2);
}

TEST_F(ScreenshotTest, BackFacesAreCulledAndNothingBehindTheCameraShows) {
    MeshPass meshes;
    const Mesh box = Primitives::Box();
    BeginFrame();
    // A box behind the camera, and one around the eye seen from inside: both invisible.
    meshes.Draw(box, Matrix4::TRS({0, 8, -12}, Quaternion::Identity(), Vector3::One()), Color::Red());
    meshes.Draw(box, Matrix4::TRS({0, 6, -8}, Quaternion::Identity(), {3, 3, 3}), Color::Red());
    meshes.Flush(LookingAtOrigin());
    EndFrame();
    EXPECT_EQ(CountNear(Sky, 0, 0, Width, Height, 0.02f), Width * Height);
}

}  // namespace
}  // namespace Engine
