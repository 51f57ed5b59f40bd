#pragma once
// Counters of the GPU work issued since the last reset; benchmarks and tests read them per frame.
//
//   Engine::RenderStats::Reset();
//   renderer.Render(...);
//   int calls = Engine::RenderStats::DrawCalls();
#include <cstdint>

namespace Engine {

class RenderStats {
public:
    /// Sets every counter to zero (call at the start of a frame).
    static void Reset();
    /// Records one draw call of triangleCount triangles (all instances together).
    static void CountDraw(std::int64_t triangleCount);
    /// Draw calls since the last reset.
    static int DrawCalls();
    /// Triangles submitted since the last reset.
    static std::int64_t Triangles();
};

}  // namespace Engine
