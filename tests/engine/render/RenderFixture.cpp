/*
 * Gives the render tests one offscreen context and one frame to share, and turns what was drawn
 * into pixels they can count. A test calls BeginFrame, draws, then EndFrame; only after that does
 * shot hold the new picture.
 */
#include "RenderFixture.h"

#include <cmath>

#include "engine/render/Gl.h"
#include "engine/render/RenderStats.h"

namespace Engine {

std::unique_ptr<OffscreenContext> RenderFixture::context;
std::unique_ptr<RenderTarget> RenderFixture::frame;

void RenderFixture::SetUpTestSuite() {
    // GoogleTest calls this once per suite; the statics survive between suites, so later ones
    // reuse the first context.
    if (context) return;
    context = OffscreenContext::Create(Width, Height);
    if (context) frame = std::make_unique<RenderTarget>(Width, Height);
}

void RenderFixture::TearDownTestSuite() {}

void RenderFixture::SetUp() {
    // Rendering tests must not silently pass on a machine that cannot render.
    ASSERT_NE(context, nullptr) << "no EGL surfaceless OpenGL 3.3 context";
    // The frame is created only along with a context, so the check above must come first.
    ASSERT_TRUE(frame->IsComplete());
    context->MakeCurrent();
}

void RenderFixture::BeginFrame() {
    frame->Clear(Sky);
    RenderStats::Reset();
}

void RenderFixture::EndFrame() {
    frame->ReadPixels(shot);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

RenderView RenderFixture::LookingAtOrigin() {
    // The direction from the eye to the origin is the negated eye position.
    const Vector3 eye(0.0f, 6.0f, -8.0f);
    return RenderView::FromCamera(eye, Quaternion::LookRotation(-eye), 60.0f,
                                  static_cast<float>(Width) / Height, 0.3f, 100.0f);
}

int RenderFixture::CountNear(Color c, int x0, int y0, int x1, int y1, float tolerance) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color p = shot.GetPixel(x, y);
            // Alpha is ignored, and the right and bottom edges are excluded, so an empty rectangle
            // counts 0.
            if (std::fabs(p.r - c.r) < tolerance && std::fabs(p.g - c.g) < tolerance &&
                std::fabs(p.b - c.b) < tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace Engine
