// Frame time of a level-sized scene drawn offscreen (EGL surfaceless): a few hundred meshes, the fluid (as
// its surface) and two canvases, at the phone-shaped 405 x 720. Prints the median and 99th-percentile frame
// time and the draw calls per frame, which must not grow with the particle count.
// Then the fluid alone at 540 x 960: a resting pool of 8,000 particles drawn as one surface and as
// spheres, in turns within one run; prints the median of each and their ratio (surface over spheres).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/FluidSurfacePass.h"
#include "engine/render/Gl.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneRenderer.h"
#include "game/art/FigureMeshes.h"

namespace {

using namespace Engine;

// The context, the frame target and the canvas projection are all built from this one pair, so the
// three must keep agreeing when it changes.
constexpr int Width = 405;
constexpr int Height = 720;

// Fills the scene with objects that are found again by name or tag rather than returned.
// BM_LevelFrame calls it once, after its Runtime exists and outside the timed loop.
void BuildLevel() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 14, -14});
    // The position is set before LookAt, which aims from wherever the object stands: from (0, 14,
    // -14) towards the origin is a pitch of 45 degrees downwards.
    eye->transform().LookAt(Vector3::Zero());
    eye->AddComponent<Camera>();
    GameObject::Create("Sun")->transform().SetEulerAngles({50, -30, 0});
    GameObject::Find("Sun")->AddComponent<Light>();
    // The order matters: index 0 is the ground, and 1 to 4 are the prop shapes picked below. The
    // meshes are shared, so 300 props use four of them.
    const std::shared_ptr<const Mesh> shapes[] = {
        std::make_shared<Mesh>(Primitives::Plane(40, 40)),
        std::make_shared<Mesh>(Primitives::Box()),
        std::make_shared<Mesh>(Primitives::Cylinder()),
        std::make_shared<Mesh>(Brisklet::Game::FigureMeshes::Bee()),
        std::make_shared<Mesh>(Brisklet::Game::FigureMeshes::Coin()),
    };
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->SetSharedMesh(shapes[0]);
    ground->AddComponent<MeshRenderer>()->SetColor(Color(0.4f, 0.75f, 0.3f));
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Prop");
        // Lays the props out in 15 rows of 20, one unit apart. Prop 47 has column 7 and row 2, so
        // it stands at x = -3, z = -5.
        go->transform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) - 7.0f});
        // Adding 1 steps over the ground plane: prop 47 has remainder 3 and takes shapes[4], the
        // coin.
        go->AddComponent<MeshFilter>()->SetSharedMesh(shapes[1 + i % 4]);
        MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
        // Red runs from 120 to 239, so it stays within a byte while giving the props 120 different
        // colours.
        renderer->SetColor(Color::FromBytes(120 + i % 120, 160, 200));
        // Remainders 2 and 3 are the bee and the coin, so half of the props cast shadows and the
        // boxes and cylinders do not.
        renderer->SetCastShadows(i % 4 >= 2);
    }
    auto* body = GameObject::Create("Player")->AddComponent<SkinnedMeshRenderer>();
    body->SetSharedMesh(std::make_shared<Mesh>(CharacterMeshes::Body()));
    body->SetBlendShapeWeight(CharacterMeshes::FatnessShape, 60.0f);
    body->SetCastShadows(true);
}

// Draws one canvas in screen units and one placed in the world. It has to follow scene.Render,
// because the second canvas takes its matrix from the view last rendered.
void DrawCanvases(SceneRenderer& scene, const Font& font) {
    CanvasRenderer& canvas = scene.Canvas();
    canvas.Begin(CanvasRenderer::ScreenProjection(Width, Height));
    for (int i = 0; i < 12; ++i) {
        // The last square starts at 10 + 11 * 32 = 362 and ends at 390, inside the 405 width.
        canvas.DrawRoundedRect({10.0f + i * 32.0f, 660}, {28, 28}, 8, Color(1, 1, 1, 0.8f));
    }
    canvas.DrawShape(
        {{20, 40}, {365, 24}, Color(1, 0.8f, 0.1f), 12, 0, CanvasRenderer::FillMethod::Horizontal, 0.6f});
    canvas.DrawRing({340, 600}, 40, 8, Color(0.2f, 0.6f, 1.0f));
    canvas.DrawText(font, "$ 1250   Level 3", {20, 620}, 1.0f, Color::White());
    canvas.End();
    // The 0.01 scale turns canvas units into world units, so the 120 by 16 bar below measures 1.2
    // by 0.16 and is centred 2.5 above the origin.
    const Matrix4 worldCanvas = scene.LastView().viewProjection *
                                Matrix4::TRS({0, 2.5f, 0}, Quaternion::Identity(), {0.01f, 0.01f, 0.01f});
    canvas.Begin(worldCanvas);
    canvas.DrawRoundedRect({-60, -8}, {120, 16}, 8, Color(0.1f, 0.1f, 0.1f, 0.7f));
    // Inset by 2 units on each side of the dark bar, which leaves a border around the fill.
    canvas.DrawShape(
        {{-58, -6}, {116, 12}, Color(1, 0.2f, 0.2f), 6, 0, CanvasRenderer::FillMethod::Horizontal, 0.5f});
    canvas.End();
}

void BM_LevelFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the renderer and the target that use its
    // GL context.
    auto context = OffscreenContext::Create(Width, Height);
    if (!context) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    Runtime runtime;
    BuildLevel();
    SceneRenderer scene;
    RenderTarget frame(Width, Height);
    const auto font = Font::Load(Font::BoldPath(), 28.0f);
    std::vector<Vector4> particles;
    // Stacks 40 by 40 layers at 0.1 spacing; the fourth component is the radius. Particle 7999 is
    // column 39, row 39 of layer 4, at about (1.9, 0.5, 1.9).
    for (int i = 0; i < state.range(0); ++i) {
        particles.push_back({static_cast<float>(i % 40) * 0.1f - 2.0f,
                             0.1f + static_cast<float>(i / 1600) * 0.1f,
                             static_cast<float>((i / 40) % 40) * 0.1f - 2.0f, 0.06f});
    }
    std::vector<double> milliseconds;
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Resetting here makes the count read after the canvases cover exactly one frame.
        RenderStats::Reset();
        scene.QueueFluidParticles(particles, Color(1.0f, 0.68f, 0.1f));
        scene.Render(frame);
        DrawCanvases(scene, *font);
        // Waits for the GL work to complete; without it the clock could stop when the commands are
        // merely submitted.
        glFinish();
        drawCalls = RenderStats::DrawCalls();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // Needs the sorted order: 200 frames give index 198, while 50 give index 49, the slowest
    // frame.
    state.counters["p99_ms"] =
        milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
    state.counters["draw_calls"] = drawCalls;
    state.counters["particles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LevelFrame)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A resting pool four metres across: layers of particles of radius 5 cm, nudged off the lattice.
std::vector<Vector4> RestingPool(int count) {
    constexpr float Radius = 0.05f;
    constexpr int Across = 40;
    std::vector<Vector4> spheres;
    for (int i = 0; i < count; ++i) {
        const int x = i % Across, z = (i / Across) % Across, layer = i / (Across * Across);
        // At most 0.3 of a radius, 1.5 cm, and computed from the indices alone, so every run gets
        // the same pool.
        const float jitter = 0.3f * Radius * std::sin(1.7f * x + 2.3f * z + layer);
        // Odd layers shift by one radius in x and z, and layers rise by 1.7 radii. Sphere 1641 is
        // x 1, z 1, layer 1: about -1.8 before jitter, at height 0.135.
        spheres.push_back({-2.0f + Radius * (2.0f * x + 1.0f + (layer % 2)) + jitter,
                           Radius * (1.0f + 1.7f * layer), -2.0f + Radius * (2.0f * z + 1.0f + (layer % 2)),
                           Radius});
    }
    return spheres;
}

// Sorts its own copy, leaving the caller's samples in order. The list must not be empty; an even
// count yields the upper middle value, index 2 of 4.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_FluidSurfaceAgainstSpheres(benchmark::State& state) {
    constexpr int FluidWidth = 540;
    constexpr int FluidHeight = 960;
    auto context = OffscreenContext::Create(FluidWidth, FluidHeight);
    if (!context) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    FluidSurfacePass surface;
    ParticlePass spheres;
    if (!surface.IsValid()) {
        state.SkipWithError("no float render targets");
        return;
    }
    RenderTarget frame(FluidWidth, FluidHeight);
    const Vector3 eye(0.0f, 6.0f, -6.0f);
    // The negated eye position is the direction to the origin. The cast keeps the aspect at
    // 0.5625, where integer division would give 0.
    const RenderView view =
        RenderView::FromCamera(eye, Quaternion::LookRotation(-eye), 60.0f,
                               static_cast<float>(FluidWidth) / FluidHeight, 0.3f, 100.0f);
    const std::vector<Vector4> pool = RestingPool(static_cast<int>(state.range(0)));
    const Color honey(1.0f, 0.68f, 0.08f);
    std::vector<double> surfaceMs, sphereMs;
    // Clears and finishes before starting the clock, so neither the clear nor the previous draw is
    // charged to the one measured.
    const auto timed = [&](const auto& draw) {
        frame.Clear(Color(0.55f, 0.75f, 0.95f));
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        draw();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        surfaceMs.push_back(timed([&] { surface.Draw(pool, honey, view, frame); }));
        sphereMs.push_back(timed([&] { spheres.Draw(pool, honey, view); }));
    }
    state.counters["surface_ms"] = Median(surfaceMs);
    state.counters["spheres_ms"] = Median(sphereMs);
    // Above 1 means the surface costs more than the spheres.
    state.counters["ratio"] = Median(surfaceMs) / Median(sphereMs);
    state.counters["particles"] = static_cast<double>(pool.size());
}
// The library's own time spans both draws and their clears, so the separate costs are only in the
// counters.
BENCHMARK(BM_FluidSurfaceAgainstSpheres)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
