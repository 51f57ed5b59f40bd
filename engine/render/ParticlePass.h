#pragma once
// Draws many spheres of one colour (fluid particles) with a single instanced call per batch.
//
//   std::vector<Engine::Vector4> spheres;   // centre xyz, radius w
//   particles.Draw(spheres, honeyColor, view);
#include <span>

#include "engine/render/GpuMesh.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"

namespace Engine {

class ParticlePass {
public:
    /// segments and rings set the detail of the shared sphere.
    explicit ParticlePass(int segments = 10, int rings = 6);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool IsValid() const { return _shader.IsValid(); }
    /// Draws every sphere at once, depth-tested and lit; the buffer grows only when the count does.
    void Draw(std::span<const Vector4> spheres, Color color, const RenderView& view);

private:
    ShaderProgram _shader;
    Mesh _sphere;
    GpuMesh _gpu;
    StreamBuffer _instanceBuffer;
};

}  // namespace Engine
