#pragma once
// Draws the loaded scenes from the main camera: every enabled MeshRenderer (shared meshes instanced,
// blend-shaped ones blended), their blob shadows, queued fluids (each one continuous surface, or spheres
// where the context has no float render targets), queued particle batches, then 2D overlays in order.
//
//   Engine::SceneRenderer scene;
//   scene.QueueFluid(solver, honeyColor);
//   scene.Render(frame);                         // false when there is no camera
//   scene.Canvas().Begin(...);                   // overlays drawn after Render, over the scene
#include <span>
#include <vector>

#include "engine/fluid/Solver.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/FluidSurfacePass.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowPass.h"

namespace Engine {

class Camera;
class MeshRenderer;

class SceneRenderer {
public:
    /// Scene-wide drawing choices.
    struct Settings {
        float groundHeight = 0.0f;      ///< height blob shadows are laid at
        float shadowFadeHeight = 4.0f;  ///< height above the ground at which a blob shadow has faded out
        Color clearWithoutCamera = Color::Black();  ///< frame colour when no camera is enabled
        bool fluidSurface = true;  ///< fluids as one smooth surface; false draws a sphere per particle
    };

    SceneRenderer();
    explicit SceneRenderer(const Settings& settings);
    bool IsValid() const;
    Settings& settings() { return _settings; }

    /// Queues spheres (centre xyz, radius w) for the next Render; the span must stay valid until then.
    void QueueParticles(std::span<const Vector4> spheres, Color color);
    /// Queues spheres of one radius drawn as one fluid surface (spheres when the surface is off or
    /// unsupported); the span must stay valid until the next Render.
    void QueueFluidParticles(std::span<const Vector4> spheres, Color color);
    /// Queues every particle of solver at its particle radius (copied now), drawn as a fluid.
    void QueueFluid(const Fluid::Solver& solver, Color color);
    /// Whether queued fluids are drawn as surfaces (the setting is on and the context supports it).
    bool DrawsFluidSurfaces() const;
    /// Clears target and draws the scene from the main camera; false (cleared only) without a camera.
    bool Render(RenderTarget& target);
    /// The view of the last Render (for world-space canvases).
    const RenderView& LastView() const { return _view; }
    /// 2D drawing over the rendered frame.
    CanvasRenderer& Canvas() { return _canvas; }

private:
    struct ParticleBatch {
        std::span<const Vector4> spheres;
        Color color;
        bool fluid;
    };

    RenderView ViewFrom(const Camera& camera, float aspect) const;
    void Submit(const MeshRenderer& renderer);

    Settings _settings;
    MeshPass _meshes;
    ShadowPass _shadows;
    ParticlePass _particles;
    FluidSurfacePass _surface;
    CanvasRenderer _canvas;
    RenderView _view;
    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleBatch> _particleBatches;
    std::vector<std::vector<Vector4>> _fluidCopies;
    std::size_t _fluidCopiesUsed = 0;
};

}  // namespace Engine
