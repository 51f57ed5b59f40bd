#pragma once
// Draws fluid particles as one continuous surface (screen-space fluid): the particles' nearest depths are
// splatted into a float buffer and their thickness added up in another; a depth-aware filter smooths the
// depths into a surface, whose normals shade it over the frame: a golden body that deepens with the
// thickness, a soft highlight, a rim and a darker thin edge. Needs float render targets
// (IsValid is false without them; draw spheres instead).
//
//   Engine::FluidSurfacePass surface;
//   if (surface.IsValid()) surface.Draw(spheres, honeyColor, view, frame);   // after the opaque meshes
#include <span>

#include "engine/render/RenderTarget.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/StreamBuffer.h"

namespace Engine {

class FluidSurfacePass {
public:
    /// How the particles merge into a surface; lengths are in particle radii.
    struct Settings {
        float splatScale = 1.8f;       ///< splat radius: above 1 closes the gaps between resting particles
        float smoothingRadius = 6.0f;  ///< half-width of the smoothing filter
        float depthFalloff = 4.0f;     ///< depth step at which the filter stops mixing two layers
        int smoothingRounds = 3;       ///< horizontal-then-vertical filter rounds
        float thicknessResolution = 0.5f;  ///< size of the thickness buffer relative to the frame
        /// First lines of every shader; a GLSL ES 3.00 context (WebGL 2) takes "#version 300 es" and
        /// high float and sampler precision.
        const char* shaderHeader = ShaderSources::Version;
    };

    FluidSurfacePass();
    explicit FluidSurfacePass(const Settings& settings);
    ~FluidSurfacePass();
    FluidSurfacePass(const FluidSurfacePass&) = delete;
    FluidSurfacePass& operator=(const FluidSurfacePass&) = delete;

    /// False when a shader failed or the context cannot render into float textures.
    bool IsValid() const { return _valid; }
    /// Draws the spheres (centre xyz, radius w; one radius for all) as one surface into target, depth-tested
    /// against what target holds; allocates only when the target's size or the particle count grows.
    void Draw(std::span<const Vector4> spheres, Color color, const RenderView& view,
              const RenderTarget& target);

private:
    struct ScreenRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    ScreenRect Bounds(std::span<const Vector4> spheres, const RenderView& view, int width, int height) const;
    void Resize(int width, int height);
    void Splat(const ShaderProgram& shader, const RenderView& view, int count) const;
    void Smooth(const RenderView& view, float radius, int height) const;
    void Composite(Color color, const RenderView& view, float radius) const;

    Settings _settings;
    ShaderProgram _depthSplats;
    ShaderProgram _thicknessSplats;
    ShaderProgram _smooth;
    ShaderProgram _composite;
    RenderTarget _depth;
    RenderTarget _smoothed;
    RenderTarget _thickness;
    StreamBuffer _instances;
    unsigned _splatArray = 0;
    unsigned _emptyArray = 0;
    bool _valid = false;
};

}  // namespace Engine
