#pragma once
// A headless OpenGL 3.3 core context on EGL's surfaceless platform: no display server needed.
//
//   auto gl = Engine::OffscreenContext::Create(360, 640);
//   if (!gl) return;                  // an error line says why
//   Engine::RenderTarget frame(360, 640);
#include <memory>

#include "engine/render/GraphicsContext.h"

namespace Engine {

class OffscreenContext : public GraphicsContext {
public:
    /// Creates and makes current a context whose frames are width x height; nullptr (logged) on failure.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    ~OffscreenContext() override;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() override;
    Vector2 DrawableSize() const override;
    void Present(const RenderTarget& frame) override;

private:
    OffscreenContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
