#pragma once
// A TrueType font baked at one pixel size into an alpha atlas, with text measurement and layout.
//
//   auto font = Engine::Font::Load(Engine::Font::DefaultPath(), 32.0f);
//   font->Layout("123 $", {10, 40}, 1.0f, quads);   // baseline at y = 40, y grows upwards
//
// Covers the printable Latin-1 range; other code points draw as '?'.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class Font {
public:
    /// One glyph to draw: a screen rectangle (y up) and its atlas rectangle (v down, 0..1).
    struct Quad {
        Vector2 min;    ///< bottom-left corner on screen
        Vector2 max;    ///< top-right corner on screen
        Vector2 uvMin;  ///< atlas coordinates at the top-left of the glyph
        Vector2 uvMax;  ///< atlas coordinates at the bottom-right of the glyph
    };

    /// Path of the regular system sans-serif font.
    static std::string DefaultPath();
    /// Path of the bold system sans-serif font.
    static std::string BoldPath();
    /// Loads and bakes a font; nullptr (with an error line) when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path, float pixelHeight);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Unique for the life of the process; renderers key the atlas texture by it.
    std::uint64_t Id() const { return _id; }
    float PixelHeight() const { return _pixelHeight; }
    /// Distance from the baseline to the top of the tallest glyphs, in pixels.
    float Ascent() const { return _ascent; }
    /// Distance from the baseline down to the lowest glyphs, in pixels (positive).
    float Descent() const { return _descent; }
    /// Distance between two baselines, in pixels.
    float LineHeight() const { return _lineHeight; }
    int AtlasWidth() const { return _atlasWidth; }
    int AtlasHeight() const { return _atlasHeight; }
    /// Coverage bytes of the atlas, one per pixel, rows from the top.
    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }

    /// Width of a single line of UTF-8 text at the given scale.
    float Measure(std::string_view text, float scale = 1.0f) const;
    /// Appends the glyph quads of UTF-8 text (newlines start a lower line) starting at baseline.
    void Layout(std::string_view text, Vector2 baseline, float scale, std::vector<Quad>& out) const;

private:
    struct Impl;
    Font();

    std::unique_ptr<Impl> _impl;
    std::uint64_t _id;
    float _pixelHeight = 0.0f;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineHeight = 0.0f;
    int _atlasWidth = 0;
    int _atlasHeight = 0;
    std::vector<std::uint8_t> _atlas;
};

}  // namespace Engine
