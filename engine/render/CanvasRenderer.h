#pragma once
// Batched 2D drawing for canvases: rectangles, rounded rectangles, circles, rings, images and text,
// each optionally cut by a fill amount. Coordinates are canvas units with y up; screen canvases use
// pixels from the bottom-left corner, world-space canvases pass their own canvas-to-clip matrix.
//
//   canvas.Begin(Engine::CanvasRenderer::ScreenProjection(width, height));
//   canvas.DrawRoundedRect({20, 20}, {200, 60}, 12, Engine::Color::White());
//   canvas.DrawText(*font, "$ 120", {40, 40}, 1.0f, Engine::Color::Black());
//   canvas.End();
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Font.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/Texture.h"

namespace Engine {

class CanvasRenderer {
public:
    /// How a fill amount below 1 cuts a shape.
    enum class FillMethod {
        None,        ///< always whole
        Horizontal,  ///< kept from the left (origin 0) or the right (origin 1)
        Vertical,    ///< kept from the bottom (origin 0) or the top (origin 1)
        Radial360,   ///< kept clockwise from the top (origin 0) or counter-clockwise (origin 1)
    };

    /// One rectangle-based shape.
    struct Shape {
        Vector2 min;                   ///< bottom-left corner
        Vector2 size;                  ///< width and height
        Color color = Color::White();  ///< fill colour (tint for images)
        float cornerRadius = 0.0f;     ///< rounded corners; half the smaller side makes a circle
        float ringThickness = 0.0f;    ///< 0 fills, otherwise only a band this wide inside the edge
        FillMethod fillMethod = FillMethod::None;  ///< how fillAmount cuts the shape
        float fillAmount = 1.0f;                   ///< clamped to 0..1
        int fillOrigin = 0;                        ///< which side the kept part starts from
        int radialStart = 0;  ///< quarter turns clockwise from the top where a radial fill begins (1 right)
    };

    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    bool IsValid() const { return _shader.IsValid(); }
    /// Matrix mapping pixels (origin bottom-left, y up) of a width x height screen to clip space.
    static Matrix4 ScreenProjection(float width, float height);

    /// Starts a canvas; later draws are layered in call order.
    void Begin(const Matrix4& canvasToClip);
    void DrawShape(const Shape& shape);
    void DrawRect(Vector2 min, Vector2 size, Color color);
    void DrawRoundedRect(Vector2 min, Vector2 size, float cornerRadius, Color color);
    void DrawCircle(Vector2 centre, float radius, Color color);
    void DrawRing(Vector2 centre, float radius, float thickness, Color color);
    /// Draws texture over shape's rectangle, tinted by its colour and cut by its fill (corners stay square).
    void DrawImage(const Texture& texture, const Shape& shape);
    /// Draws UTF-8 text with its first baseline starting at baseline, scaled from the font's pixel size.
    void DrawText(const Font& font, std::string_view text, Vector2 baseline, float scale, Color color);
    /// Draws what is still batched; call before anything else draws.
    void End();

private:
    void Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Shape& shape, float textureMode);
    void UseTexture(const Texture* texture);
    void FlushBatch();
    const Texture& FontTexture(const Font& font);

    ShaderProgram _shader;
    Matrix4 _canvasToClip;
    std::vector<float> _vertices;
    std::vector<Font::Quad> _glyphs;
    std::unordered_map<std::uint64_t, std::unique_ptr<Texture>> _fontTextures;
    const Texture* _batchTexture = nullptr;
    unsigned _vertexArray = 0;
    StreamBuffer _vertexBuffer;
    unsigned _indexBuffer = 0;
    std::size_t _quadCapacity = 0;
};

}  // namespace Engine
