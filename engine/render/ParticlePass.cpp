/*
 * Draws a set of spheres in a single instanced call, uploading their centres and radii as the
 * instance data of one shared sphere mesh.
 */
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
      _gpu(_sphere) {}

ParticlePass::~ParticlePass() = default;

void ParticlePass::Draw(std::span<const Vector4> spheres, Color color, const RenderView& view) {
    if (spheres.empty()) return;
    _instanceBuffer.Upload(spheres.data(), spheres.size_bytes());

    _gpu.BindInstances(_instanceBuffer.Id(), 0, GpuMesh::InstanceLayout::Sphere);
    RenderState::Opaque();
    _shader.Use();
    view.Apply(_shader);
    // The sphere layout carries no colour, so one uniform serves the whole batch.
    _shader.Set("uColor", color);
    _gpu.DrawInstanced(static_cast<int>(spheres.size()));
    // Unbinding keeps later index buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace Engine
