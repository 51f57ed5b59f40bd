/*
 * Collects spheres and fluids for a frame, then draws them together with the enabled mesh
 * renderers through separate passes that share one view. The queue calls come first and store only
 * spans; Render builds the view, submits meshes and their blob shadows, flushes those two passes,
 * then draws the particle batches in queue order. Render empties the queues whether or not it
 * finds a camera, so batches have to be queued again for each frame.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Scalar.h"

namespace Engine {

SceneRenderer::SceneRenderer() : SceneRenderer(Settings{}) {}

SceneRenderer::SceneRenderer(const Settings& settings) : _settings(settings) {
    static bool warned = false;  // one line per process, however many renderers are made
    // The passes are members, so they are already constructed here and can be asked for their
    // state.
    if (!_surface.IsValid() && !warned) {
        warned = true;
        Log::Warning("SceneRenderer: no float render targets on this context; fluids are drawn as spheres");
    }
}

bool SceneRenderer::DrawsFluidSurfaces() const {
    return _settings.fluidSurface && _surface.IsValid();
}

bool SceneRenderer::IsValid() const {
    // _surface is left out because fluids fall back to spheres without it.
    return _meshes.IsValid() && _shadows.IsValid() && _particles.IsValid() && _canvas.IsValid();
}

void SceneRenderer::QueueParticles(std::span<const Vector4> spheres, Color color) {
    if (!spheres.empty()) _particleBatches.push_back({spheres, color, false});
}

void SceneRenderer::QueueFluidParticles(std::span<const Vector4> spheres, Color color) {
    if (!spheres.empty()) _particleBatches.push_back({spheres, color, true});
}

void SceneRenderer::QueueFluid(const Fluid::Solver& solver, Color color) {
    // Growing the outer vector moves the inner ones, which keep their heap storage, so spans
    // queued from earlier copies stay valid.
    if (_fluidCopiesUsed == _fluidCopies.size()) _fluidCopies.emplace_back();
    std::vector<Vector4>& copy = _fluidCopies[_fluidCopiesUsed++];
    const float radius = solver.Settings().particleRadius;
    const auto xs = solver.PositionX();
    const auto ys = solver.PositionY();
    const auto zs = solver.PositionZ();
    copy.resize(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) copy[i] = {xs[i], ys[i], zs[i], radius};
    QueueFluidParticles(copy, color);
}

RenderView SceneRenderer::ViewFrom(const Camera& camera, float aspect) const {
    const Transform& eye = camera.gameObject().transform();
    RenderView view = RenderView::FromCamera(eye.position(), eye.rotation(), camera.fieldOfView(), aspect,
                                             camera.nearClipPlane(), camera.farClipPlane());
    // Only the one light found is considered: if it is disabled, the view keeps the lighting that
    // FromCamera gave it.
    if (const Light* sun = GameObject::FindObjectOfType<Light>();
        sun != nullptr && sun->isActiveAndEnabled()) {
        view.lightDirection = sun->gameObject().transform().forward();
        view.lightColor = sun->color() * sun->intensity();
        view.ambientColor = sun->ambientColor();
    }
    return view;
}

void SceneRenderer::Submit(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.DrawnMesh();
    if (mesh == nullptr) return;
    const Transform& transform = renderer.gameObject().transform();
    const Matrix4 model = transform.localToWorldMatrix();
    const std::span<const float> weights = renderer.BlendShapeWeights();
    if (weights.empty()) {
        _meshes.Draw(*mesh, model, renderer.color());
    } else {
        _meshes.DrawBlended(renderer.GetInstanceID(), *mesh, weights, model, renderer.color());
    }
    if (!renderer.castShadows()) return;
    const Mesh::Bounds bounds = mesh->GetBounds();
    const Vector3 scale = transform.lossyScale();
    const Vector3 bottom = model.MultiplyPoint({bounds.Center().x, bounds.min.y, bounds.Center().z});
    // The absolute values keep the radius positive under mirrored scales: a 2 x 1 footprint scaled
    // by -3 in x and 1 in z gives 0.5 * max(6, 1) = 3.
    const float radius =
        0.5f * std::max(std::fabs(bounds.Size().x * scale.x), std::fabs(bounds.Size().z * scale.z));
    const float height = bottom.y - _settings.groundHeight;
    // With the ground at 0 and a fade height of 4, a bottom at height 1 gives 1 - 0.25 = 0.75 of
    // the shadow strength.
    const float fade = 1.0f - Scalar::Clamp01(height / _settings.shadowFadeHeight);
    // The small tolerance keeps the shadow of an object that dips slightly into the ground; below
    // that none is added.
    if (height > -0.05f) {
        _shadows.Add({bottom.x, _settings.groundHeight, bottom.z}, radius, renderer.shadowStrength() * fade);
    }
}

bool SceneRenderer::Render(RenderTarget& target) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        target.Clear(_settings.clearWithoutCamera);
        // The queued spans are only promised to last until this call, so they are dropped even
        // though nothing was drawn.
        _particleBatches.clear();
        _fluidCopiesUsed = 0;
        return false;
    }
    target.Clear(camera->backgroundColor());
    _view = ViewFrom(*camera, static_cast<float>(target.Width()) / static_cast<float>(target.Height()));
    _renderers.clear();
    GameObject::FindObjectsOfType<MeshRenderer>(_renderers);
    for (const MeshRenderer* renderer : _renderers) {
        if (renderer->isActiveAndEnabled()) Submit(*renderer);
    }
    _meshes.Flush(_view);
    _shadows.Flush(_view);
    const bool surfaces = DrawsFluidSurfaces();
    for (const ParticleBatch& batch : _particleBatches) {
        if (batch.fluid && surfaces) {
            _surface.Draw(batch.spheres, batch.color, _view, target);
        } else {
            _particles.Draw(batch.spheres, batch.color, _view);
        }
    }
    _particleBatches.clear();
    // Resetting the count but not the vectors lets the next frame reuse their memory.
    _fluidCopiesUsed = 0;
    return true;
}

}  // namespace Engine
