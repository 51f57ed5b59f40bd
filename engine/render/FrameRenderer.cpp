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

void FrameRenderer::Detach() {
    if (_context == nullptr) return;
    _context->MakeCurrent();
#if HONEY_DEVELOPMENT_BUILD
    _overlay.reset();
#endif
    _frame.reset();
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
    // Presenting stretches the frame to the drawable, so a lowered quality draws fewer pixels.
    const int width = DrawQuality::Scaled(static_cast<int>(size.x));
    const int height = DrawQuality::Scaled(static_cast<int>(size.y));
    if (!_frame) {
        _frame = std::make_unique<RenderTarget>(width, height);
    } else {
        _frame->Resize(width, height);
    }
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
    const bool hasView = _scene->Render(*_frame);
    // Screen-space canvases are laid out in the screen's pixels, whatever the frame's size.
    _ui->Draw(_scene->Canvas(), hasView ? &_scene->LastView() : nullptr, static_cast<int>(size.x),
              static_cast<int>(size.y));
#if HONEY_DEVELOPMENT_BUILD
    _overlay->Draw(*_frame);
#endif
    _context->Present(*_frame);
}

}  // namespace Engine
