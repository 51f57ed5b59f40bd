/*
 * Checks the mesh and particle passes, shader programs and render targets directly, without a
 * Runtime or scene. Drawing tests follow one order: BeginFrame binds and clears the fixture's
 * frame, Draw hands over the work, MeshPass needs a Flush with a view to put its meshes on screen,
 * and EndFrame copies the result into shot. Results are judged by the pixels in shot, by the
 * RenderStats counters or by the number of mesh copies a pass holds. The shader and target tests
 * query GL as well.
 */
#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/graphics/CharacterMeshes.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

using PassesTest = RenderFixture;

TEST_F(PassesTest, MeshesOfOneKindShareOneDrawCall) {
    MeshPass meshes;
    const Mesh box = Primitives::Box();
    const Mesh ball = Primitives::Sphere(0.5f, 12, 8);
    BeginFrame();
    // Every fourth mesh is a ball, giving 50 balls and 150 boxes. Because the kinds alternate,
    // merging only neighbours would take 100 draw calls; reaching 2 means grouping across the
    // whole queue.
    for (int i = 0; i < 200; ++i) {
        const Vector3 at(static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20));
        meshes.Draw(i % 4 == 0 ? ball : box, Matrix4::TRS(at, Quaternion::Identity(), Vector3::One()),
                    Color::Grey());
    }
    meshes.Flush(LookingAtOrigin());
    EndFrame();
    EXPECT_EQ(RenderStats::DrawCalls(), 2);
    EXPECT_EQ(RenderStats::Triangles(), 150 * box.TriangleCount() + 50 * ball.TriangleCount());
}

TEST_F(PassesTest, ParticleDrawCallsDoNotGrowWithTheCount) {
    ParticlePass particles;
    ASSERT_TRUE(particles.IsValid());
    const Color honey(1.0f, 0.7f, 0.1f);
    for (int count : {100, 8000}) {
        std::vector<Vector4> spheres;
        // The spheres all coincide, so 100 and 8000 of them cover the same spot and the same
        // pixels can be checked for both counts.
        for (int i = 0; i < count; ++i) spheres.push_back({0.0f, 1.0f, 0.0f, 0.6f});
        BeginFrame();
        particles.Draw(spheres, honey, LookingAtOrigin());
        EndFrame();
        // The counter has to start afresh with each frame, since the second round expects 1 again.
        EXPECT_EQ(RenderStats::DrawCalls(), 1) << count;
        const Color centre = shot.Average(42, 64, 48, 70);
        // The sky has r 0.55 and b 0.95, so these two bounds tell the honey colour from an empty
        // background.
        EXPECT_GT(centre.r, 0.7f) << count;
        EXPECT_LT(centre.b, 0.3f) << count;
    }
}

TEST_F(PassesTest, BlendShapeWeightsReachTheScreen) {
    MeshPass meshes;
    const Mesh body = CharacterMeshes::Body();
    const Color skin(0.95f, 0.8f, 0.6f);
    const Vector3 eye(0.0f, 1.0f, -4.0f);
    const RenderView front =
        RenderView::FromCamera(eye, Quaternion::Identity(), 40.0f, 9.0f / 16.0f, 0.3f, 20.0f);
    int covered[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Only the second weight changes between the rounds, so a larger silhouette can come from
        // that shape alone.
        const float weights[] = {0.0f, i == 0 ? 0.0f : 120.0f};
        BeginFrame();
        meshes.DrawBlended(7, body, weights, Matrix4::Identity(), skin);
        meshes.Flush(front);
        EndFrame();
        // Covered pixels are counted as those that are not sky, out of 90 x 160 = 14400.
        covered[i] = Width * Height - CountNear(Sky, 0, 0, Width, Height, 0.02f);
    }
    EXPECT_GT(covered[0], 500);
    EXPECT_GT(covered[1], covered[0] * 1.15f);
    // Both rounds pass the same 7 and the same mesh, so new weights must update the existing copy
    // and not add another.
    EXPECT_EQ(meshes.CachedCopyCount(), 1);
}

TEST_F(PassesTest, EditedMeshesAreUploadedAgainAndUnusedCopiesFreed) {
    MeshPass meshes;
    Mesh box = Primitives::Box({4, 4, 4});
    const Matrix4 model = Matrix4::TRS({0, 1, 0}, Quaternion::Identity(), Vector3::One());
    const auto centre = [this] { return shot.Average(40, 70, 50, 80); };
    BeginFrame();
    // A white tint leaves the mesh's own colour to decide the result, so the later change to red
    // can be seen in the green channel.
    meshes.Draw(box, model, Color::White());
    meshes.Flush(LookingAtOrigin());
    EndFrame();
    EXPECT_GT(centre().g, 0.5f);
    box.SetColor(Color::Red());  // marks the mesh changed
    BeginFrame();
    meshes.Draw(box, model, Color::White());
    meshes.Flush(LookingAtOrigin());
    EndFrame();
    EXPECT_LT(centre().g, 0.2f);
    // The edited data replaces the old copy; a second one here would mean that each edit leaves
    // one behind.
    EXPECT_EQ(meshes.CachedCopyCount(), 1);
    // Nothing is queued and no frame is begun here, so Flush calls alone must be enough to retire
    // a copy that is no longer drawn.
    for (int i = 0; i < 300; ++i) meshes.Flush(LookingAtOrigin());
    EXPECT_EQ(meshes.CachedCopyCount(), 0);
}

TEST_F(PassesTest, BrokenShaderIsReportedNotFatal) {
    // Created before the program so that it is already listening when the constructor compiles the
    // shaders.
    CaptureLogSink capture;
    // Only the vertex source is broken, so the error text has to name that stage.
    ShaderProgram broken("#version 330 core\nvoid main() { nonsense; }", "#version 330 core\nvoid main() {}");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_NE(broken.Error().find("vertex shader"), std::string::npos);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ShaderProgram"));
}

TEST_F(PassesTest, UniformLocationsAreRememberedByNameNotByPointer) {
    // Both uniforms feed gl_Position because a linker may drop unused ones, and their locations
    // would then be -1.
    ShaderProgram program(
        "#version 330 core\nuniform float uA; uniform float uB;\nvoid main() { gl_Position = vec4(uA, uB, 0, "
        "1); }",
        "#version 330 core\nout vec4 c; void main() { c = vec4(1); }");
    ASSERT_TRUE(program.IsValid());
    // One buffer holding different names in turn: a cache keyed by the pointer would mix them up.
    char name[8] = "uA";
    const int a = program.Location(name);
    std::strcpy(name, "uB");
    const int b = program.Location(name);
    EXPECT_NE(a, -1);
    EXPECT_NE(b, -1);
    EXPECT_NE(a, b);
    EXPECT_EQ(program.Location("uA"), a);
    EXPECT_EQ(program.Location(name), b);
    EXPECT_EQ(program.Location("uMissing"), -1);
    // Asked twice on purpose: a remembered miss must still answer -1.
    EXPECT_EQ(program.Location("uMissing"), -1);

    // Makes the program current, which the GL_CURRENT_PROGRAM query below relies on to find its
    // id.
    program.Use();
    program.Set("uA", 0.25f);
    // The buffer now holds "uB", so this must set the second uniform and leave uA at 0.25.
    program.Set(name, 0.75f);
    float value = 0.0f;
    GLuint id = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, reinterpret_cast<GLint*>(&id));
    glGetUniformfv(id, a, &value);
    EXPECT_FLOAT_EQ(value, 0.25f);
    glGetUniformfv(id, b, &value);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(PassesTest, ResizedTargetsStayCompleteAndDrawAtTheirNewSize) {
    for (const RenderTarget::Format format :
         {RenderTarget::Format::Rgba8, RenderTarget::Format::Float32, RenderTarget::Format::Float16}) {
        RenderTarget target(4, 4, format);
        ASSERT_TRUE(target.IsComplete());
        target.Resize(32, 16);
        EXPECT_TRUE(target.IsComplete());
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    }
    RenderTarget target(4, 4);
    target.Resize(32, 16);
    target.Clear(Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Starts at 1 x 1 to show that ReadPixels resizes the bitmap to the target.
    Bitmap pixels(1, 1);
    target.ReadPixels(pixels);
    ASSERT_EQ(pixels.Width(), 32);
    ASSERT_EQ(pixels.Height(), 16);
    // Index (15 * 32 + 31) * 4 = 2044 is the red byte of the last of 512 pixels, far outside the
    // old 4 x 4 area; the next byte is its green.
    EXPECT_EQ(pixels.Bytes()[(15 * 32 + 31) * 4], 255);
    EXPECT_EQ(pixels.Bytes()[(15 * 32 + 31) * 4 + 1], 0);
}

}  // namespace
}  // namespace Engine
