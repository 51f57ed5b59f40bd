/*
 * Turns every shape, image and glyph into a quad of four vertices that carry the whole shape
 * description, so that differently shaped quads can share one draw call. The draw functions reach
 * Quad, which appends to a CPU-side vertex list; UseTexture flushes that list when another texture
 * is needed, and End flushes the rest. Begin sets the matrix for everything up to End, and a batch
 * is drawn with the matrix held when it is flushed. Construction, drawing and destruction need a
 * current GL context.
 */
#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#include <string>

#include "engine/math/Scalar.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

// Must equal the sum of the attribute sizes in the constructor and the number of floats Quad
// appends per vertex.
constexpr int FloatsPerVertex = 18;  // position 2, uv 2, colour 4, local 2, shape 4, fill 4
constexpr float NoTexture = 0.0f;
constexpr float CoverageTexture = 1.0f;
constexpr float ColorTexture = 2.0f;

Vector2 QuarterTurnsCounterClockwise(Vector2 p, int turns) {
    // The braces build the new vector from the old p before assigning it, so p.y is still intact
    // when it is read.
    for (int i = 0; i < turns; ++i) p = {-p.y, p.x};
    return p;
}

}  // namespace

CanvasRenderer::CanvasRenderer()
    : _shader(std::string(ShaderSources::Version) + ShaderSources::CanvasVertex,
              std::string(ShaderSources::Version) + ShaderSources::CanvasFragment) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    // The vertex array remembers this index buffer binding and, through the pointers below, the
    // vertex buffer, so FlushBatch only has to bind the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const int sizes[] = {2, 2, 4, 2, 4, 4};
    std::size_t offset = 0;
    for (GLuint location = 0; location < 6; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, FloatsPerVertex * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        // Counted in floats, giving the offsets 0, 2, 4, 8, 10 and 14.
        offset += static_cast<std::size_t>(sizes[location]);
    }
    glBindVertexArray(0);
}

CanvasRenderer::~CanvasRenderer() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_indexBuffer);
}

Matrix4 CanvasRenderer::ScreenProjection(float width, float height) {
    return Matrix4::Ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
}

void CanvasRenderer::Begin(const Matrix4& canvasToClip) {
    _canvasToClip = canvasToClip;
    // Quads left over from a canvas that was not ended are dropped, not drawn.
    _vertices.clear();
    _batchTexture = nullptr;
}

void CanvasRenderer::Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Shape& shape,
                          float textureMode) {
    const Vector2 centre = (shape.min + shape.min + shape.size) * 0.5f;
    // A radial fill that begins elsewhere than the top turns the shape's own frame by quarter turns, which
    // leaves a box's distance field unchanged once its half sizes are swapped on odd turns.
    const int turns = shape.fillMethod == FillMethod::Radial360 ? ((shape.radialStart % 4) + 4) % 4 : 0;
    // For a 200 x 60 shape, half is (100, 30), or (30, 100) on an odd turn; the bottom-left
    // corner's local position (-100, -30) becomes (30, -100) after one turn.
    const Vector2 half = turns % 2 == 1 ? Vector2(shape.size.y, shape.size.x) * 0.5f : shape.size * 0.5f;
    const float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y));
    const float fill = shape.fillMethod == FillMethod::None ? 1.0f : Scalar::Clamp01(shape.fillAmount);
    // Counter-clockwise from the bottom left; the uvs below and the indices in FlushBatch rely on
    // this order.
    const Vector2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    // Texture rows run from the top, so the quad's bottom edge samples uvMax.y.
    const Vector2 uvs[4] = {{uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}, uvMin};
    for (int i = 0; i < 4; ++i) {
        const Vector2 local = QuarterTurnsCounterClockwise(corners[i] - centre, turns);
        _vertices.insert(
            _vertices.end(),
            {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, shape.color.r, shape.color.g, shape.color.b,
             shape.color.a, local.x, local.y, half.x, half.y, radius, shape.ringThickness,
             static_cast<float>(shape.fillMethod), fill, static_cast<float>(shape.fillOrigin), textureMode});
    }
}

void CanvasRenderer::DrawShape(const Shape& shape) {
    // Besides skipping invisible shapes, this keeps the upper bound of the corner radius clamp in
    // Quad from going below zero.
    if (shape.size.x <= 0.0f || shape.size.y <= 0.0f) return;
    Quad(shape.min, shape.min + shape.size, {}, {}, shape, NoTexture);
}

void CanvasRenderer::DrawRect(Vector2 min, Vector2 size, Color color) {
    // Shape is filled by position here and in the next functions, so reordering its fields would
    // change what these calls mean.
    DrawShape({min, size, color});
}

void CanvasRenderer::DrawRoundedRect(Vector2 min, Vector2 size, float cornerRadius, Color color) {
    DrawShape({min, size, color, cornerRadius});
}

void CanvasRenderer::DrawCircle(Vector2 centre, float radius, Color color) {
    // A square whose corner radius is half its side: centre (50, 50) and radius 10 give min (40,
    // 40), size (20, 20) and corner radius 10.
    DrawShape({centre - Vector2(radius, radius), Vector2(radius, radius) * 2.0f, color, radius});
}

void CanvasRenderer::DrawRing(Vector2 centre, float radius, float thickness, Color color) {
    DrawShape({centre - Vector2(radius, radius), Vector2(radius, radius) * 2.0f, color, radius, thickness});
}

void CanvasRenderer::DrawImage(const Texture& texture, const Shape& shape) {
    if (shape.size.x <= 0.0f || shape.size.y <= 0.0f) return;
    // Only the pointer is kept, so the texture must live until the batch is flushed, at the latest
    // by End.
    UseTexture(&texture);
    Quad(shape.min, shape.min + shape.size, {0.0f, 0.0f}, {1.0f, 1.0f}, shape,
         texture.IsCoverage() ? CoverageTexture : ColorTexture);
}

void CanvasRenderer::DrawText(const Font& font, std::string_view text, Vector2 baseline, float scale,
                              Color color) {
    _glyphs.clear();
    font.Layout(text, baseline, scale, _glyphs);
    // Returns before UseTexture, so text without glyphs neither breaks the batch nor uploads an
    // atlas.
    if (_glyphs.empty()) return;
    UseTexture(&FontTexture(font));
    for (const Font::Quad& glyph : _glyphs) {
        Quad(glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, {glyph.min, glyph.max - glyph.min, color},
             CoverageTexture);
    }
}

const Texture& CanvasRenderer::FontTexture(const Font& font) {
    // The atlas is uploaded on the first use of a font id and reused afterwards. The map holds
    // pointers, so a texture stays at its address, which _batchTexture may hold, when the map
    // grows.
    std::unique_ptr<Texture>& texture = _fontTextures[font.Id()];
    if (!texture) texture = std::make_unique<Texture>(font.AtlasWidth(), font.AtlasHeight(), font.Atlas());
    return *texture;
}

void CanvasRenderer::UseTexture(const Texture* texture) {
    // Untextured shapes join any batch; a different texture starts a new one.
    if (_batchTexture != nullptr && _batchTexture != texture) FlushBatch();
    _batchTexture = texture;
}

void CanvasRenderer::FlushBatch() {
    const std::size_t quads = _vertices.size() / (4 * FloatsPerVertex);
    if (quads == 0) return;
    glBindVertexArray(_vertexArray);
    _vertexBuffer.Upload(_vertices.data(), _vertices.size() * sizeof(float));
    // Every batch uses the same index pattern, so the buffer is refilled only to grow, at least
    // doubling: after 10 quads, a batch of 12 makes room for 20. The vertex array must already be
    // bound, as it decides which index buffer is filled.
    if (quads > _quadCapacity) {
        _quadCapacity = std::max(quads, _quadCapacity * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(_quadCapacity * 6);
        for (std::uint32_t q = 0; q < _quadCapacity; ++q) {
            const std::uint32_t v = q * 4;
            // Two triangles that share the diagonal from the bottom left to the top right corner.
            indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    RenderState::Overlay();
    _shader.Use();
    _shader.Set("uCanvasToClip", _canvasToClip);
    _shader.Set("uTexture", 0);
    if (_batchTexture != nullptr) _batchTexture->Bind(0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    RenderStats::CountDraw(static_cast<std::int64_t>(quads) * 2);
    glBindVertexArray(0);
    _vertices.clear();
}

void CanvasRenderer::End() {
    FlushBatch();
    // Forgets the texture, so the caller may destroy it once End has returned.
    _batchTexture = nullptr;
}

}  // namespace Engine
