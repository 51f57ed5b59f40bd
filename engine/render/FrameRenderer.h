#pragma once
// The runtime's drawing service: in the render phase of every frame it draws the loaded scenes from the
// main camera (meshes, blob shadows, every enabled fluid solver's honey as a surface, playing particle
// effects), then the UI canvases, into an offscreen frame the size of the context's drawable, and shows it.
// A lowered DrawQuality renders only the scene smaller and stretches it into the frame: the UI keeps the
// drawable's full resolution.
// Development builds draw the ImGui panels (ImGuiLayer) last; the panels run in BeforeUpdate.
// Until a context is attached it draws nothing, so headless runs never touch GL.
//
//   auto window = Engine::Window::Create({});
//   runtime.Service<Engine::FrameRenderer>().Attach(*window);
//   runtime.Step();                                   // draws and presents
//   runtime.Service<Engine::FrameRenderer>().Frame()->ReadPixels(shot);
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {

class FluidSolver;
class ParticleEffect;
class GraphicsContext;
class ImGuiLayer;
class RenderTarget;
class SceneRenderer;
class UiPass;

class FrameRenderer : public RuntimeService {
public:
    /// The colour of the fluid (the honey's surface, or its particles where it falls back to spheres).
    static inline const Color HoneyColor{1.0f, 0.68f, 0.08f, 1.0f};
    /// The colour particle effects are drawn in.
    static inline const Color EffectColor{1.0f, 0.95f, 0.8f, 1.0f};

    FrameRenderer();
    ~FrameRenderer() override;

    /// Draws into frames shown on context from now on (made current here; it must outlive the attachment).
    /// False, with an error line, when the renderer's shaders do not build on it.
    bool Attach(GraphicsContext& context);
    /// Stops drawing and frees the GPU objects (the context must still be alive).
    void Detach();
    /// Whether a context is attached.
    bool IsAttached() const { return _context != nullptr; }
    /// The last drawn frame (scene and UI, the drawable's size), or nullptr before the first.
    const RenderTarget* Frame() const { return _frame.get(); }

    int Order() const override { return 1000; }
    void BeforeUpdate() override;
    void Render() override;
    void Shutdown() override { Detach(); }

private:
    /// The target the scene draws into this frame: the frame itself, or a smaller one at a lowered quality.
    RenderTarget& SceneTarget(int width, int height);
    /// Makes target an RGBA target of that size and depth buffer, reusing it when it already has the buffer.
    static void Fit(std::unique_ptr<RenderTarget>& target, int width, int height, bool withDepthBuffer);

    GraphicsContext* _context = nullptr;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiPass> _ui;
    std::unique_ptr<RenderTarget> _frame;
    std::unique_ptr<RenderTarget> _scaledScene;
#if HONEY_DEVELOPMENT_BUILD
    std::unique_ptr<ImGuiLayer> _overlay;
#endif
    std::vector<FluidSolver*> _solvers;
    std::vector<ParticleEffect*> _effects;
    std::vector<Vector4> _effectSpheres;
};

}  // namespace Engine
