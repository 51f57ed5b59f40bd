#pragma once
// An 8-bit RGBA picture in memory (pixels, not the UI image component), rows from the top, with PNG output.
//
//   Engine::Bitmap shot(320, 568);
//   shot.SetPixel(0, 0, Engine::Color::Red());
//   shot.WritePng("shot.png");
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Bitmap {
public:
    Bitmap() = default;
    /// A width x height image filled with fill.
    Bitmap(int width, int height, Color fill = Color::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Four bytes per pixel, row by row from the top.
    std::vector<std::uint8_t>& Bytes() { return _bytes; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    /// Colour at (x, y), x from the left and y from the top.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Mean colour of the rectangle [x0, x1) x [y0, y1), clipped to the image.
    Color Average(int x0, int y0, int x1, int y1) const;
    /// Mirrors the rows (GL reads them from the bottom).
    void FlipVertically();
    /// Writes a PNG; false (with an error line in the log) when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
