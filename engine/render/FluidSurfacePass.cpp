/*
 * Turns a set of spheres into a shaded surface through four shader programs and three off-screen
 * buffers. Draw runs the stages in a fixed order: bounds, resize, depth splats, thickness splats,
 * smoothing, then compositing into the caller's target. _depth carries the result from stage to
 * stage, first as raw splats and then smoothed, with _smoothed as its partner during filtering.
 * Splat draws into whichever buffer Draw has just cleared, so the calls cannot be reordered.
 */
#include "engine/render/FluidSurfacePass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/FluidSurfaceShaders.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

using namespace FluidSurfaceShaders;

// The header comes first because GLSL requires #version before other code; the parts follow in
// order, as a function must be declared before its use.
std::string Source(const char* header, std::initializer_list<const char*> parts) {
    std::string text = header;
    for (const char* part : parts) text += part;
    return text;
}

// Vertex ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3) in FullScreenVertex, one triangle that
// covers the viewport. The caller has to bind a program, a vertex array and a target first.
void DrawFullScreen() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    RenderStats::CountDraw(1);
}

}  // namespace

FluidSurfacePass::FluidSurfacePass() : FluidSurfacePass(Settings{}) {}

FluidSurfacePass::FluidSurfacePass(const Settings& settings)
    : _settings(settings),
      _depthSplats(Source(settings.shaderHeader, {DepthFunctions, SplatVertex}),
                   Source(settings.shaderHeader, {DepthFunctions, SplatFragmentInputs, DepthSplatFragment})),
      _thicknessSplats(Source(settings.shaderHeader, {DepthFunctions, SplatVertex}),
                       Source(settings.shaderHeader, {SplatFragmentInputs, ThicknessSplatFragment})),
      _smooth(Source(settings.shaderHeader, {FullScreenVertex}),
              Source(settings.shaderHeader, {SmoothFragment})),
      _composite(
          Source(settings.shaderHeader, {FullScreenVertex}),
          Source(settings.shaderHeader, {ShaderSources::LitFunctions, DepthFunctions, CompositeFragment})),
      _depth(1, 1, RenderTarget::Format::Float32, true),
      _smoothed(1, 1, RenderTarget::Format::Float32, false),
      _thickness(1, 1, RenderTarget::Format::Float16, false) {
    glGenVertexArrays(1, &_splatArray);
    glBindVertexArray(_splatArray);
    // The vertex array records this buffer's id, so _instances has to keep the same id when an
    // upload grows it.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vector4), nullptr);
    glVertexAttribDivisor(0, 1);
    // Core profiles refuse to draw with no vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &_emptyArray);
    glBindVertexArray(0);
    _valid = _depthSplats.IsValid() && _thicknessSplats.IsValid() && _smooth.IsValid() &&
             _composite.IsValid() && _depth.IsComplete() && _smoothed.IsComplete() && _thickness.IsComplete();
}

FluidSurfacePass::~FluidSurfacePass() {
    glDeleteVertexArrays(1, &_splatArray);
    glDeleteVertexArrays(1, &_emptyArray);
}

// Finds the pixel rectangle the splats can touch, to limit the filter and composite. With a
// horizontal projection scale of 1, splatScale 1.8 and radius 0.1, a sphere at clip.w 3 reaches
// 0.06 to each side in normalized coordinates, or 30 pixels at width 1000.
FluidSurfacePass::ScreenRect FluidSurfacePass::Bounds(std::span<const Vector4> spheres,
                                                      const RenderView& view, int width, int height) const {
    const float scaleX = view.projection.At(0, 0) * _settings.splatScale;
    const float scaleY = view.projection.At(1, 1) * _settings.splatScale;
    float minX = 1.0f, minY = 1.0f, maxX = -1.0f, maxY = -1.0f;
    bool behind = false;
    for (const Vector4& s : spheres) {
        const Vector4 clip = view.viewProjection * Vector4(s.x, s.y, s.z, 1.0f);
        if (clip.w <= s.w) {
            behind = true;  // at or behind the eye: its splat may cover anything
            continue;
        }
        const float x = clip.x / clip.w, y = clip.y / clip.w;
        const float rx = s.w * scaleX / clip.w, ry = s.w * scaleY / clip.w;
        minX = std::min(minX, x - rx);
        maxX = std::max(maxX, x + rx);
        minY = std::min(minY, y - ry);
        maxY = std::max(maxY, y + ry);
    }
    if (behind) return {0, 0, width, height};
    const auto toPixel = [](float ndc, int size) {
        return std::clamp(static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(size))), 0,
                          size);
    };
    constexpr int Margin = 2;  // normals and pinhole filling read two texels beyond the splats
    const int x0 = std::max(toPixel(minX, width) - Margin, 0),
              x1 = std::min(toPixel(maxX, width) + Margin + 1, width);
    const int y0 = std::max(toPixel(minY, height) - Margin, 0),
              y1 = std::min(toPixel(maxY, height) + Margin + 1, height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

void FluidSurfacePass::Resize(int width, int height) {
    _depth.Resize(width, height);
    _smoothed.Resize(width, height);
    const auto scaled = [this](int size) {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<float>(size) * _settings.thicknessResolution)));
    };
    _thickness.Resize(scaled(width), scaled(height));
}

void FluidSurfacePass::Splat(const ShaderProgram& shader, const RenderView& view, int count) const {
    shader.Use();
    shader.Set("uView", view.view);
    shader.Set("uProjection", view.projection);
    shader.Set("uSplatScale", _settings.splatScale);
    glBindVertexArray(_splatArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    // Each instance is a strip of four vertices, hence two triangles.
    RenderStats::CountDraw(2 * static_cast<std::int64_t>(count));
}

void FluidSurfacePass::Smooth(const RenderView& view, float radius, int height) const {
    RenderState::Filter();
    _smooth.Use();
    _smooth.Set("uDepth", 0);
    _smooth.Set("uWorldRadius", radius * _settings.smoothingRadius);
    _smooth.Set("uDepthFalloff", radius * _settings.depthFalloff);
    // Pixels covered by one metre at depth 1; the shader divides by the depth. Projection scale
    // 1.732 and height 1080 give about 935, so 0.6 m at depth 30 spans about 19 pixels.
    _smooth.Set("uPixelsPerMetre", 0.5f * view.projection.At(1, 1) * static_cast<float>(height));
    glBindVertexArray(_emptyArray);
    // Reading and writing the same texture is undefined in GL, so the buffers alternate. Each
    // round ends in _depth, where Composite reads, and zero rounds leave the raw splats there.
    for (int round = 0; round < _settings.smoothingRounds; ++round) {
        _smoothed.Bind();
        _depth.BindTexture(0);
        _smooth.Set("uDirection", Vector2(1.0f, 0.0f));
        DrawFullScreen();
        _depth.Bind();
        _smoothed.BindTexture(0);
        _smooth.Set("uDirection", Vector2(0.0f, 1.0f));
        DrawFullScreen();
    }
}

void FluidSurfacePass::Composite(Color color, const RenderView& view, float radius) const {
    RenderState::Composite();
    _composite.Use();
    view.Apply(_composite);
    _composite.Set("uProjection", view.projection);
    _composite.Set("uCameraToWorld", view.view.Inverse());
    _composite.Set("uColor", color);
    // One sphere's diameter counts as one layer: at radius 0.1, a thickness of 0.6 reads as 3
    // layers.
    _composite.Set("uLayer", 2.0f * radius);
    _composite.Set("uDepth", 0);
    _composite.Set("uThickness", 1);
    _depth.BindTexture(0);
    _thickness.BindTexture(1);
    glBindVertexArray(_emptyArray);
    DrawFullScreen();
    glActiveTexture(GL_TEXTURE0);
}

void FluidSurfacePass::Draw(std::span<const Vector4> spheres, Color color, const RenderView& view,
                            const RenderTarget& target) {
    if (!_valid || spheres.empty()) return;
    const int width = target.Width(), height = target.Height();
    const ScreenRect rect = Bounds(spheres, view, width, height);
    if (rect.width == 0 || rect.height == 0) return;
    Resize(width, height);
    _instances.Upload(spheres.data(), spheres.size_bytes());
    const int count = static_cast<int>(spheres.size());
    // Smoothing and compositing take the first sphere's radius for all, while splats use their
    // own.
    const float radius = spheres.front().w;

    _depth.Clear(Color::Black());  // zero depth and thickness: no fluid
    RenderState::Splats();
    Splat(_depthSplats, view, count);
    _thickness.Clear(Color::Black());
    RenderState::Additive();
    Splat(_thicknessSplats, view, count);
    _smoothed.Clear(Color::Black());
    // glClear obeys the scissor, so the clears have to come first; otherwise old depths outside
    // the rectangle would reach the filter's samples.
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.width, rect.height);
    Smooth(view, radius, height);
    target.Bind();
    Composite(color, view, radius);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace Engine
