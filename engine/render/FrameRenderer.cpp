/*
 * Draws one frame from the live scene: fluids and particle effects are gathered and queued, the
 * scene is rendered, the UI goes on top and the result is presented. Attach has to succeed before
 * anything is drawn; without a context, BeforeUpdate and Render return at once. A development
 * build also feeds an overlay, built in BeforeUpdate and drawn last in Render. _frame holds the
 * full-size picture, and _scaledScene serves only while the scene is drawn at another size.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/render/EffectParticles.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/ui/DrawQuality.h"

namespace Engine {

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() {
    Detach();
}

bool FrameRenderer::Attach(GraphicsContext& context) {
    Detach();
    context.MakeCurrent();
    // Built in a local first: on failure _context stays null, so Render keeps doing nothing, and
    // the scene is destroyed while its context is still current.
    auto scene = std::make_unique<SceneRenderer>();
    if (!scene->IsValid()) {
        Log::Error("FrameRenderer: the renderer's shaders do not build on this context");
        return false;
    }
    _context = &context;
    _scene = std::move(scene);
    _ui = std::make_unique<UiPass>();
#if HONEY_DEVELOPMENT_BUILD
    _overlay = std::make_unique<ImGuiLayer>();
#endif
    return true;
}

// The members are destroyed with the context current, since their GL objects can only be deleted
// there. Calling it again does nothing.
void FrameRenderer::Detach() {
    if (_context == nullptr) return;
    _context->MakeCurrent();
#if HONEY_DEVELOPMENT_BUILD
    _overlay.reset();
#endif
    _frame.reset();
    _scaledScene.reset();
    _ui.reset();
    _scene.reset();
    _context = nullptr;
}

void FrameRenderer::BeforeUpdate() {
#if HONEY_DEVELOPMENT_BUILD
    if (_context == nullptr) return;
    const Vector2 size = _context->DrawableSize();
    _overlay->BuildFrame(static_cast<int>(size.x), static_cast<int>(size.y), Time::unscaledDeltaTime());
#endif
}

void FrameRenderer::Render() {
    if (_context == nullptr) return;
    _context->MakeCurrent();
    const Vector2 size = _context->DrawableSize();
    if (size.x < 1.0f || size.y < 1.0f) return;  // minimised
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // This also creates or resizes _frame, which the rest of the function dereferences.
    RenderTarget& scene = SceneTarget(width, height);
    _solvers.clear();
    GameObject::FindObjectsOfType<FluidSolver>(_solvers);
    for (FluidSolver* solver : _solvers) {
        if (solver->isActiveAndEnabled()) _scene->QueueFluid(solver->Simulation(), HoneyColor);
    }
    _effects.clear();
    _effectSpheres.clear();
    GameObject::FindObjectsOfType<ParticleEffect>(_effects);
    for (const ParticleEffect* effect : _effects) {
        if (effect->isActiveAndEnabled() && effect->isPlaying())
            EffectParticles::Append(effect->transform().position(), effect->time(), _effectSpheres);
    }
    _scene->QueueParticles(_effectSpheres, EffectColor);
    const bool hasView = _scene->Render(scene);
    // A scaled scene is stretched into the frame before the UI is drawn, which would otherwise be
    // overwritten.
    if (&scene != _frame.get()) scene.BlitTo(*_frame);
    _frame->Bind();
    // Screen-space canvases are laid out in the screen's pixels; world-space ones share the scene's
    // projection, so they land where the stretched scene shows their place.
    _ui->Draw(_scene->Canvas(), hasView ? &_scene->LastView() : nullptr, width, height);
#if HONEY_DEVELOPMENT_BUILD
    _overlay->Draw(*_frame);
#endif
    _context->Present(*_frame);
}

RenderTarget& FrameRenderer::SceneTarget(int width, int height) {
    // A lowered quality draws the scene into a smaller target, stretched into the full-size frame the UI
    // is then drawn on, so text stays sharp; at full quality the scene draws straight into the frame.
    const int sceneWidth = DrawQuality::Scaled(width);
    const int sceneHeight = DrawQuality::Scaled(height);
    const bool scaled = sceneWidth != width || sceneHeight != height;
    // _frame needs a depth buffer only when the scene draws straight into it. With 1920x1080
    // scaled to 1440x810, _frame has none and _scaledScene has one.
    Fit(_frame, width, height, !scaled);
    if (!scaled) {
        _scaledScene.reset();
        return *_frame;
    }
    Fit(_scaledScene, sceneWidth, sceneHeight, true);
    return *_scaledScene;
}

// A target is kept and resized while its depth setting matches; a change of that setting replaces
// the object, so earlier references to it end.
void FrameRenderer::Fit(std::unique_ptr<RenderTarget>& target, int width, int height, bool withDepthBuffer) {
    if (target && target->HasDepthBuffer() == withDepthBuffer) {
        target->Resize(width, height);
    } else {
        target = std::make_unique<RenderTarget>(width, height, RenderTarget::Format::Rgba8, withDepthBuffer);
    }
}

}  // namespace Engine
