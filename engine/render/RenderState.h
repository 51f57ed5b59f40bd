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
    /// Depth test and write, no blending, no culling: camera-facing splats that keep the nearest value.
    static void Splats();
    /// No depth, adding up (one plus one), no culling: splats that sum, such as fluid thickness.
    static void Additive();
    /// No depth, no blending, no culling: full-screen filters from one buffer into another.
    static void Filter();
    /// Depth test and write, alpha blending, no culling: a full-screen layer placed at its own depth.
    static void Composite();
};

}  // namespace Engine
