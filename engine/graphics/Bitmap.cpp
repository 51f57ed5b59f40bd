/*
 * Stores the picture as one byte array, and pixel access converts between float colours and bytes.
 * Average reads through GetPixel and the filling constructor writes through SetPixel, so both
 * share the same layout, while FlipVertically and WritePng work on the raw rows.
 */
#include "engine/graphics/Bitmap.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"

namespace Engine {

namespace {

// Clamping first keeps out-of-range values from wrapping in the byte; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Scalar::Clamp01(v) * 255.0f));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<std::size_t>(_width) * _height * 4) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) SetPixel(x, y, fill);
    }
}

Color Bitmap::GetPixel(int x, int y) const {
    // The caller must keep x and y inside the image, as the index is not checked.
    const std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    std::uint8_t* p = &_bytes[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Color Bitmap::Average(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width);
    y1 = std::min(y1, _height);
    Color sum = Color::Clear();
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            sum = sum + GetPixel(x, y);
            ++count;
        }
    }
    // A rectangle that is empty or wholly outside the image has no pixels to divide by and gives
    // the clear colour.
    return count > 0 ? sum * (1.0f / static_cast<float>(count)) : Color::Clear();
}

void Bitmap::FlipVertically() {
    const std::size_t stride = static_cast<std::size_t>(_width) * 4;
    // With 5 rows, 0 swaps with 4 and 1 with 3; the middle row stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(_bytes.begin() + static_cast<std::ptrdiff_t>(y * stride),
                         _bytes.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         _bytes.begin() + static_cast<std::ptrdiff_t>((_height - 1 - y) * stride));
    }
}

bool Bitmap::WritePng(const std::string& path) const {
    if (_width == 0 || _height == 0 ||
        stbi_write_png(path.c_str(), _width, _height, 4, _bytes.data(), _width * 4) == 0) {
        Log::Error("Bitmap: cannot write PNG " + path);
        return false;
    }
    return true;
}

}  // namespace Engine
