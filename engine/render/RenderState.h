#pragma once
// The fixed-function states the passes draw with, set in one place.
namespace Engine {

class RenderState {
public:
    /// Depth test and write, no blending, back faces culled (outward faces are clockwise on screen).
    static void Opaque();
    /// Depth test without write, alpha blending, no culling: decals such as blob shadows.
    static void Decal();
    /// No depth, alpha blending, no culling: 2D layers drawn over everything.
    static void Overlay();
};

}  // namespace Engine
