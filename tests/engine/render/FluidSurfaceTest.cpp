#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/FluidSurfacePass.h"
#include "engine/render/Gl.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {
namespace {

constexpr int ShotWidth = 540;
constexpr int ShotHeight = 960;
constexpr float Radius = 0.07f;
constexpr float PoolHalf = 1.5f;
const Color Honey{1.0f, 0.68f, 0.08f, 1.0f};
const Color Floor{0.22f, 0.26f, 0.32f, 1.0f};

struct PixelRect {
    int x0, y0, x1, y1;
};

// Golden to amber: orange-yellow hue, saturated, not in shadow.
bool IsHoneyColoured(Color p) {
    const float high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
    if (high < 0.35f || high - low < 0.45f * high || p.r < high) return false;
    const float hue = 60.0f * (p.g - p.b) / (high - low);
    return hue > 15.0f && hue < 58.0f;
}

float Brightness(Color p) {
    return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
}

// A resting pool: three loosely stacked layers, each particle nudged off the lattice by a fixed pattern.
std::vector<Vector4> RestingPool() {
    std::vector<Vector4> spheres;
    const int across = static_cast<int>(PoolHalf / Radius);
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < across; ++i) {
            for (int k = 0; k < across; ++k) {
                const float jitterX = 0.3f * Radius * std::sin(1.7f * i + 2.3f * k + layer);
                const float jitterY = 0.2f * Radius * std::sin(2.9f * i - 1.1f * k);
                const float x = -PoolHalf + Radius + 2.0f * Radius * i + Radius * (layer % 2) + jitterX;
                const float z = -PoolHalf + Radius + 2.0f * Radius * k + Radius * (layer % 2);
                if (std::fabs(x) > PoolHalf - Radius || std::fabs(z) > PoolHalf - Radius) continue;
                spheres.push_back({x, Radius * (1.0f + 1.7f * layer) + jitterY, z, Radius});
            }
        }
    }
    return spheres;
}

class FluidSurfaceTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        target = std::make_unique<RenderTarget>(ShotWidth, ShotHeight);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 6, -5});
        eye->transform().LookAt(Vector3::Zero());
        eye->AddComponent<Camera>()->SetBackgroundColor(Sky);
        GameObject::Create("Sun")->transform().SetEulerAngles({50, -30, 0});
        GameObject::Find("Sun")->AddComponent<Light>();
        AddMesh(Primitives::Plane(20.0f, 20.0f), Vector3::Zero(), Floor);
    }

    void AddMesh(Mesh mesh, Vector3 at, Color color) {
        GameObject* go = GameObject::Create("Mesh");
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
        go->AddComponent<MeshRenderer>()->SetColor(color);
    }

    // Draws the queued-up fluid through the scene renderer, as a surface or as spheres.
    void Render(const std::vector<Vector4>& spheres, bool surface) {
        SceneRenderer scene({.fluidSurface = surface});
        ASSERT_TRUE(scene.IsValid());
        ASSERT_EQ(scene.DrawsFluidSurfaces(), surface);
        scene.QueueFluidParticles(spheres, Honey);
        ASSERT_TRUE(scene.Render(*target));
        view = scene.LastView();
        target->ReadPixels(shot);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    PixelRect OnScreen(Vector3 world) const {
        const Vector4 clip = view.viewProjection * Vector4(world.x, world.y, world.z, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * ShotWidth);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * ShotHeight);
        return {x, y, x, y};
    }

    // The screen rectangle inside the pool's top: the projected corners, shrunk a little towards the middle.
    PixelRect PoolRect() const {
        const float h = PoolHalf * 0.7f, top = 4.0f * Radius;
        const PixelRect nearLeft = OnScreen({-h, top, -h}), farRight = OnScreen({h, top, h});
        const PixelRect farLeft = OnScreen({-h, top, h}), nearRight = OnScreen({h, top, -h});
        return {std::max(farLeft.x0, nearLeft.x0), farLeft.y0, std::min(farRight.x0, nearRight.x0),
                nearLeft.y0};
    }

    double HoneyShare(PixelRect r) const {
        int honey = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) honey += IsHoneyColoured(shot.GetPixel(x, y));
        return static_cast<double>(honey) / ((r.x1 - r.x0) * (r.y1 - r.y0));
    }

    // Pixels brighter than every other pixel within two and than their 5 x 5 mean by a visible step:
    // the glints of separate beads.
    int BrightnessPeaks(PixelRect r) const {
        int peaks = 0;
        for (int y = r.y0 + 2; y < r.y1 - 2; ++y) {
            for (int x = r.x0 + 2; x < r.x1 - 2; ++x) {
                const float centre = Brightness(shot.GetPixel(x, y));
                float highest = 0.0f, sum = 0.0f;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const float b = Brightness(shot.GetPixel(x + dx, y + dy));
                        sum += b;
                        if (dx != 0 || dy != 0) highest = std::max(highest, b);
                    }
                }
                peaks += centre > highest && centre > sum / 25.0f + 0.04f;
            }
        }
        return peaks;
    }

    Runtime runtime;
    std::unique_ptr<RenderTarget> target;
    RenderView view;
};

// At phone size (540 x 960) the bounds: at least 97% of the pool's inside honey-coloured, at most 6 glints
// in it. Spheres of the same pool fail them (the floor shows between beads, each bead has its own glint).
TEST_F(FluidSurfaceTest, RestingPoolReadsAsOneGoldenMassWhereSpheresDoNot) {
    constexpr double MinShare = 0.97;
    constexpr int MaxPeaks = 6;
    const std::vector<Vector4> pool = RestingPool();

    Render(pool, true);
    ASSERT_TRUE(shot.WritePng((std::filesystem::temp_directory_path() / "honey_surface_pool.png").string()));
    const PixelRect rect = PoolRect();
    ASSERT_GT(rect.x1 - rect.x0, 60);
    ASSERT_GT(rect.y1 - rect.y0, 30);
    const double surfaceShare = HoneyShare(rect);
    const int surfacePeaks = BrightnessPeaks(rect);
    EXPECT_GE(surfaceShare, MinShare);
    EXPECT_LE(surfacePeaks, MaxPeaks);

    Render(pool, false);
    ASSERT_TRUE(shot.WritePng((std::filesystem::temp_directory_path() / "honey_spheres_pool.png").string()));
    const double sphereShare = HoneyShare(rect);
    const int spherePeaks = BrightnessPeaks(rect);
    EXPECT_TRUE(sphereShare < MinShare || spherePeaks > MaxPeaks) << sphereShare << " " << spherePeaks;
    EXPECT_GT(spherePeaks, 10 * MaxPeaks);
    std::printf("pool: surface %.3f honey, %d peaks; spheres %.3f honey, %d peaks\n", surfaceShare,
                surfacePeaks, sphereShare, spherePeaks);
}

// A thin falling column stays a column: honey on every row it spans, never four beads wide.
TEST_F(FluidSurfaceTest, StreamReadsAsAConnectedNarrowColumn) {
    std::vector<Vector4> stream;
    for (int i = 0; i < 24; ++i) {
        stream.push_back({0.02f * std::sin(0.9f * i), 0.3f + 1.4f * Radius * i, 0.0f, Radius});
    }
    Render(stream, true);
    const int top = OnScreen({0, 0.3f + 1.4f * Radius * 23, 0}).y0;
    const int bottom = OnScreen({0, 0.3f, 0}).y0;
    const int beadPixels = OnScreen({Radius, 0.3f, 0}).x0 - OnScreen({0, 0.3f, 0}).x0;
    ASSERT_GT(bottom - top, 60);
    int widest = 0;
    for (int y = top; y <= bottom; ++y) {
        int honey = 0;
        for (int x = 0; x < ShotWidth; ++x) honey += IsHoneyColoured(shot.GetPixel(x, y));
        ASSERT_GT(honey, 0) << "gap in the stream at row " << y;
        widest = std::max(widest, honey);
    }
    EXPECT_LT(widest, 8 * beadPixels);
}

// The surface sits at its own depth: a box standing in front of the pool hides the honey behind it, and
// the honey hides the floor.
TEST_F(FluidSurfaceTest, SceneInFrontOfTheSurfaceHidesIt) {
    const Color red(0.9f, 0.1f, 0.1f);
    AddMesh(Primitives::Box({0.8f, 0.8f, 0.8f}), {0.0f, 0.4f, -PoolHalf - 0.6f}, red);
    Render(RestingPool(), true);
    const PixelRect boxAt = OnScreen({0.0f, 0.6f, -PoolHalf - 1.0f});
    const Color box = shot.Average(boxAt.x0 - 2, boxAt.y0 - 2, boxAt.x0 + 3, boxAt.y0 + 3);
    EXPECT_GT(box.r, 0.5f);
    EXPECT_LT(box.g, 0.3f);
    const PixelRect middle = OnScreen({0.5f, 0.3f, 0.5f});
    EXPECT_TRUE(IsHoneyColoured(shot.GetPixel(middle.x0, middle.y0)));
}

// Drops at and behind the eye (a stream passing the camera) neither hide the pool nor smear over the sky.
TEST_F(FluidSurfaceTest, DropsAtTheEyeLeaveTheRestOfTheFrameAlone) {
    std::vector<Vector4> spheres = RestingPool();
    spheres.push_back({0.0f, 6.0f, -5.0f, Radius});
    spheres.push_back({0.0f, 6.5f, -6.0f, Radius});
    Render(spheres, true);
    EXPECT_GE(HoneyShare(PoolRect()), 0.97);
    EXPECT_EQ(CountNear(Sky, 0, 0, ShotWidth, 20, 0.02f), ShotWidth * 20);
}

// The same shader source serves an OpenGL ES 3 context (what WebGL 2 offers) with an ES header.
TEST_F(FluidSurfaceTest, ShadersBuildAsGlslEs300) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    ASSERT_NE(display, EGL_NO_DISPLAY);
    ASSERT_TRUE(eglInitialize(display, nullptr, nullptr));
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    ASSERT_TRUE(eglChooseConfig(display, configAttributes, &config, 1, &configs) && configs == 1);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext es = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    ASSERT_NE(es, EGL_NO_CONTEXT);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, es);
    {
        FluidSurfacePass::Settings settings;
        settings.shaderHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
        const FluidSurfacePass surface(settings);
        EXPECT_TRUE(surface.IsValid());
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, es);
    eglBindAPI(EGL_OPENGL_API);
    context->MakeCurrent();
}

}  // namespace
}  // namespace Engine
