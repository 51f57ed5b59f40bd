#pragma once
// Shared offscreen GL context and frame for the render tests (EGL surfaceless; no display server).
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderView.h"

namespace Engine {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 90;
    static constexpr int Height = 160;
    static inline const Color Sky{0.55f, 0.75f, 0.95f, 1.0f};

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    /// Binds the frame and clears it to the sky colour.
    void BeginFrame();
    /// Reads the frame back into shot.
    void EndFrame();
    /// A camera 6 up and 8 back from the origin, looking at it.
    static RenderView LookingAtOrigin();
    /// Pixels in the rectangle (from the top-left) whose colour is within tolerance of c.
    int CountNear(Color c, int x0, int y0, int x1, int y1, float tolerance = 0.2f) const;

    static std::unique_ptr<OffscreenContext> context;
    static std::unique_ptr<RenderTarget> frame;
    Bitmap shot;
};

}  // namespace Engine
