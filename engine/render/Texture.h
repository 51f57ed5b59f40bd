#pragma once
// A 2D GPU texture, RGBA from a Bitmap or single-channel coverage (font atlases), linearly filtered.
//
//   Engine::Texture logo(image);
//   logo.Bind(0);
#include <cstdint>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace Engine {

class Texture {
public:
    /// An RGBA texture holding image.
    explicit Texture(const Bitmap& image);
    /// A one-channel texture (read as red) of width x height coverage bytes, rows from the top.
    Texture(int width, int height, const std::vector<std::uint8_t>& coverage);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// True for one-channel coverage textures.
    bool IsCoverage() const { return _coverage; }
    /// Replaces the pixels of an RGBA texture (the size may change).
    void Update(const Bitmap& image);
    /// Binds to a texture unit.
    void Bind(int unit) const;

private:
    unsigned _texture = 0;
    int _width = 0;
    int _height = 0;
    bool _coverage = false;
};

}  // namespace Engine
