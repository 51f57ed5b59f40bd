#pragma once
// An offscreen framebuffer whose one-channel float colour buffer is a texture later passes sample
// (the fluid surface's depth, thickness and smoothing buffers), optionally with its own depth buffer.
//
//   Engine::TextureTarget depth(540, 960, Engine::TextureTarget::Format::Float32, true);
//   if (!depth.IsComplete()) return;   // the context cannot render into float textures
//   depth.Bind();                      // draw...
//   depth.BindTexture(0);              // ...then sample it
namespace Engine {

class TextureTarget {
public:
    /// The colour buffer's format.
    enum class Format {
        Float32,  ///< 32-bit float, sampled at the nearest texel (exact values, e.g. depths)
        Float16,  ///< 16-bit float, filtered linearly (smooth values, e.g. thickness)
    };

    /// Allocates the buffers; IsComplete tells whether the driver accepted them.
    TextureTarget(int width, int height, Format format, bool withDepthBuffer);
    ~TextureTarget();
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsComplete() const { return _complete; }
    /// Reallocates the buffers when the size differs.
    void Resize(int width, int height);
    /// Makes this the framebuffer drawn into, with a viewport covering it.
    void Bind() const;
    /// Binds, then clears colour to value (and depth to far, when it has a depth buffer).
    void Clear(float value) const;
    /// Binds the colour texture to a texture unit.
    void BindTexture(int unit) const;

private:
    void Allocate();
    void Release();

    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    unsigned _depth = 0;
    int _width = 0;
    int _height = 0;
    Format _format;
    bool _withDepth;
    bool _complete = false;
};

}  // namespace Engine
