#pragma once
// An offscreen framebuffer: a colour texture and, optionally, a depth buffer. Every frame is drawn into an
// RGBA one; float ones hold values later passes sample (the fluid surface's depth and thickness).
//
//   Engine::RenderTarget target(360, 640);
//   target.Bind();          // draw...
//   target.ReadPixels(shot);
//   target.BlitToScreen(windowWidth, windowHeight);
//   small.BlitTo(target);    // stretches small's colour over all of target
//   Engine::RenderTarget depths(360, 640, Engine::RenderTarget::Format::Float32);
//   if (!depths.IsComplete()) return;   // the context cannot render into float textures
//   depths.BindTexture(0);              // sample what was drawn into it
#include "engine/graphics/Bitmap.h"

namespace Engine {

class RenderTarget {
public:
    /// The colour buffer's format.
    enum class Format {
        Rgba8,    ///< 8-bit colour, filtered linearly: frames
        Float32,  ///< one 32-bit float channel, sampled at the nearest texel: exact values such as depths
        Float16,  ///< one 16-bit float channel, filtered linearly: smooth values such as thickness
    };

    /// Allocates the buffers; IsComplete tells whether the driver accepted them (an error is logged if not).
    RenderTarget(int width, int height, Format format = Format::Rgba8, bool withDepthBuffer = true);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsComplete() const { return _complete; }
    /// Whether it has a depth buffer.
    bool HasDepthBuffer() const { return _withDepth; }
    /// Reallocates the buffers when the size differs; completeness is not asked again (it depends on format).
    void Resize(int width, int height);
    /// Makes this the framebuffer drawn into, with a viewport covering it.
    void Bind() const;
    /// Binds, then clears colour to color and depth to far (whatever the masks and scissor were).
    void Clear(Color color) const;
    /// Binds the colour texture to a texture unit.
    void BindTexture(int unit) const;
    /// Copies the colour buffer of an RGBA target into image (resized to fit), rows from the top.
    void ReadPixels(Bitmap& image) const;
    /// Copies the colour buffer, scaled, onto the default framebuffer of the current context.
    void BlitToScreen(int screenWidth, int screenHeight) const;
    /// Copies the colour buffer, scaled with linear filtering, over the whole of an RGBA destination.
    void BlitTo(const RenderTarget& destination) const;

private:
    void Blit(unsigned drawFramebuffer, int width, int height) const;
    void Allocate();
    void Release();

    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    int _width = 0;
    int _height = 0;
    Format _format;
    bool _withDepth;
    bool _complete = false;
};

}  // namespace Engine
