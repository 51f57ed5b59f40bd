#pragma once
// An offscreen framebuffer with an RGBA colour buffer and a depth buffer; every frame is drawn into one.
//
//   Engine::RenderTarget target(360, 640);
//   target.Bind();          // draw...
//   target.ReadPixels(shot);
//   target.BlitToScreen(windowWidth, windowHeight);
#include "engine/graphics/Bitmap.h"

namespace Engine {

class RenderTarget {
public:
    /// Allocates the buffers; IsComplete tells whether the driver accepted them.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsComplete() const { return _complete; }
    /// Reallocates the buffers when the size differs.
    void Resize(int width, int height);
    /// Makes this the framebuffer drawn into, with a viewport covering it.
    void Bind() const;
    /// Binds, then clears colour to color and depth to far (whatever the depth mask was).
    void Clear(Color color) const;
    /// Copies the colour buffer into image (resized to fit), rows from the top.
    void ReadPixels(Bitmap& image) const;
    /// Copies the colour buffer, scaled, onto the default framebuffer of the current context.
    void BlitToScreen(int screenWidth, int screenHeight) const;

private:
    void Allocate();
    void Release();

    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    int _width = 0;
    int _height = 0;
    bool _complete = false;
};

}  // namespace Engine
