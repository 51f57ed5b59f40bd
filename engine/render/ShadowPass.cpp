#include "engine/render/ShadowPass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/render/Gl.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {
constexpr float ShadowLift = 0.01f;  // above the ground so the disc does not fight it for depth
}

ShadowPass::ShadowPass()
    : _shader(std::string(ShaderSources::Version) + ShaderSources::ShadowVertex,
              std::string(ShaderSources::Version) + ShaderSources::ShadowFragment) {
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Blob), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Blob),
                          reinterpret_cast<void*>(offsetof(Blob, strength)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

ShadowPass::~ShadowPass() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_cornerBuffer);
    glDeleteBuffers(1, &_instanceBuffer);
}

void ShadowPass::Add(Vector3 groundPoint, float radius, float strength) {
    if (radius <= 0.0f || strength <= 0.0f) return;
    _blobs.push_back({groundPoint + Vector3(0.0f, ShadowLift, 0.0f), radius, std::min(strength, 1.0f)});
}

void ShadowPass::Flush(const RenderView& view) {
    if (_blobs.empty()) return;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _blobs.size() * sizeof(Blob);
    if (bytes > _capacity) {
        // Growing re-specifies the store; the attribute pointers keep referring to this buffer.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _blobs.data());
    RenderState::Decal();
    _shader.Use();
    _shader.Set("uViewProjection", view.viewProjection);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_blobs.size()));
    RenderStats::CountDraw(2 * static_cast<std::int64_t>(_blobs.size()));
    glBindVertexArray(0);
    _blobs.clear();
}

}  // namespace Engine
