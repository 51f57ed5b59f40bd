/*
 * Renders real game objects through SceneRenderer and judges the result by its pixels. SetUp
 * builds a camera, a sun, a green ground and a red box; each test changes some of these, calls
 * Render and samples shot. Regions where the box, ground or sky must appear are fixed, while
 * AroundPoint finds the pixels of a world position through the view last rendered.
 */
#include <memory>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {
namespace {

// The runtime is declared before the scene renderer, so it exists before SetUp creates objects and
// is destroyed after the renderer.
class SceneRendererTest : public RenderFixture {
protected:
    // The mesh is moved into shared ownership by the filter; the returned renderer lets a test
    // change or hide the object later.
    MeshRenderer* AddMesh(const char* name, Mesh mesh, Vector3 at, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
        MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetColor(color);
        return renderer;
    }

    void SetUp() override {
        RenderFixture::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        // Same eye position as LookingAtOrigin, so the box lands in the middle of the frame.
        eye->transform().SetPosition({0, 6, -8});
        eye->transform().LookAt(Vector3::Zero());
        camera = eye->AddComponent<Camera>();
        camera->SetBackgroundColor(Sky);
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetEulerAngles({50, -30, 0});
        sun->AddComponent<Light>();
        AddMesh("Ground", Primitives::Plane(), Vector3::Zero(), Color(0.2f, 0.7f, 0.2f));
        box = AddMesh("Box", Primitives::Box({2, 2, 2}), {0, 1, 0}, Color(0.9f, 0.1f, 0.1f));
    }

    // Pixels of the frame that show the lit green ground.
    int GroundPixels() const {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Color p = shot.GetPixel(x, y);
                // Green must lead both red and blue by 0.15, which holds for lit ground but not
                // for sky, skin or the red box. The comparison adds 1 or 0.
                count += p.g > p.r + 0.15f && p.g > p.b + 0.15f;
            }
        }
        return count;
    }

    // Mean colour of the 5 x 5 pixels around where world point lands.
    Color AroundPoint(Vector3 world) const {
        // Needs an earlier Render, since it uses that view. Dividing by w gives -1 to 1, which is
        // scaled to pixels with y flipped because rows run downwards: x = 0 gives column 45, and y
        // = 0.5 gives row (0.5 - 0.25) * 160 = 40.
        const Vector4 clip = scene.LastView().viewProjection * Vector4(world.x, world.y, world.z, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * Width);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * Height);
        return shot.Average(x - 2, y - 2, x + 3, y + 3);
    }

    // Does not call BeginFrame, because the scene renderer clears the frame itself; rendered keeps
    // its return value for the test.
    void Render() {
        ASSERT_TRUE(scene.IsValid());
        rendered = scene.Render(*frame);
        EndFrame();
    }

    Runtime runtime;
    SceneRenderer scene;
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    bool rendered = false;
};

TEST_F(SceneRendererTest, DrawsEnabledRenderersFromTheMainCamera) {
    Render();
    EXPECT_TRUE(rendered);
    EXPECT_GT(shot.Average(40, 72, 50, 82).r, 0.5f);
    EXPECT_GT(shot.Average(0, 120, 20, 135).g, 0.45f);
    EXPECT_EQ(CountNear(Sky, 40, 0, 90, 8, 0.02f), 50 * 8);

    box->SetEnabled(false);
    Render();
    // With the box gone, the ground behind it shows, whose red is only 0.2.
    EXPECT_LT(shot.Average(40, 72, 50, 82).r, 0.35f);

    // The renderer is enabled again first, so the next picture tests the inactive object alone.
    box->SetEnabled(true);
    box->gameObject().SetActive(false);
    Render();
    EXPECT_LT(shot.Average(40, 72, 50, 82).r, 0.35f);
}

TEST_F(SceneRendererTest, WithoutACameraTheFrameIsOnlyCleared) {
    camera->gameObject().SetActive(false);
    Render();
    EXPECT_FALSE(rendered);
    // The sky colour belongs to the camera, so without one the frame is cleared to black.
    EXPECT_EQ(CountNear(Color::Black(), 0, 0, Width, Height, 0.01f), Width * Height);
}

TEST_F(SceneRendererTest, SkinnedWeightsShadowsAndFluidAreDrawn) {
    // The box stands where the player goes and would hide the body.
    box->gameObject().SetActive(false);
    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition({0, 0, 0});
    auto* body = player->AddComponent<SkinnedMeshRenderer>();
    body->SetSharedMesh(std::make_shared<Mesh>(CharacterMeshes::Body()));
    body->SetColor(Color(0.95f, 0.8f, 0.6f));
    Render();
    const int slim = GroundPixels();
    body->SetBlendShapeWeight(CharacterMeshes::FatnessShape, 100.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(CharacterMeshes::FatnessShape), 100.0f);
    // Reading a shape index that was never set gives 0.
    EXPECT_EQ(body->GetBlendShapeWeight(9), 0.0f);
    Render();
    EXPECT_LT(GroundPixels(), slim - 20);  // the fatter body hides more ground

    // A lifted, shadow-casting ball darkens the ground beneath it.
    MeshRenderer* ball = AddMesh("Ball", Primitives::Sphere(0.5f), {-2.5f, 1.0f, -2.0f}, Color::White());
    // This picture already has the ball but no shadow, so the shadow alone explains the later
    // difference.
    Render();
    const Vector3 underBall(-2.5f, 0.0f, -2.0f);
    const Color before = AroundPoint(underBall);
    ball->SetCastShadows(true);
    ball->SetShadowStrength(0.9f);
    Render();
    // The ground must lose more than 30 percent of its green.
    EXPECT_LT(AroundPoint(underBall).g, before.g * 0.7f);

    Fluid::SolverSettings settings;
    settings.particleRadius = 0.4f;
    Fluid::Solver solver(settings);
    // The solver is never stepped, so the particle stays where it was added.
    solver.AddParticle({1.5f, 1.0f, -3.0f}, Vector3::Zero());
    scene.QueueFluid(solver, Color(1.0f, 0.65f, 0.05f));
    Render();
    const int honey = CountNear(Color(1.0f, 0.65f, 0.05f), 0, 0, Width, Height, 0.25f);
    EXPECT_GT(honey, 10);
    Render();  // queued particles are drawn once
    // The second picture has nothing queued, so fewer pixels match. The test asks for fewer rather
    // than none because other surfaces may come close to this colour.
    EXPECT_LT(CountNear(Color(1.0f, 0.65f, 0.05f), 0, 0, Width, Height, 0.25f), honey);
}

}  // namespace
}  // namespace Engine
