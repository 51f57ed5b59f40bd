#pragma once
// A current OpenGL 3.3 core context and the surface frames are shown on (a window, or none offscreen).
#include "engine/math/Vector2.h"

namespace Engine {

class RenderTarget;

class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    /// Makes the context current on the calling thread.
    virtual void MakeCurrent() = 0;
    /// Size in pixels frames should be rendered at (the drawable size, or the offscreen size).
    virtual Vector2 DrawableSize() const = 0;
    /// Shows a finished frame (offscreen contexts keep it in the target).
    virtual void Present(const RenderTarget& frame) = 0;
    /// The driver's renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    static const char* RendererName();
};

}  // namespace Engine
