#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <string>

#include "engine/graphics/Primitives.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

ParticlePass::ParticlePass(int segments, int rings)
    : _shader(
          std::string(ShaderSources::Version) + ShaderSources::SphereVertex,
          std::string(ShaderSources::Version) + ShaderSources::LitFunctions + ShaderSources::SphereFragment),
      _sphere(Primitives::Sphere(1.0f, segments, rings)),
      _gpu(_sphere) {
    glGenBuffers(1, &_instanceBuffer);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &_instanceBuffer);
}

void ParticlePass::Draw(std::span<const Vector4> spheres, Color color, const RenderView& view) {
    if (spheres.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = spheres.size_bytes();
    if (bytes > _capacity) {
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), spheres.data());

    _gpu.BindInstances(_instanceBuffer, 0, GpuMesh::InstanceLayout::Sphere);
    RenderState::Opaque();
    _shader.Use();
    view.Apply(_shader);
    _shader.Set("uColor", color);
    _gpu.DrawInstanced(static_cast<int>(spheres.size()));
    glBindVertexArray(0);
}

}  // namespace Engine
