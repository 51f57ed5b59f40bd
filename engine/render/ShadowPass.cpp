/*
 * Collects blob shadows during a frame and draws them as instances of one quad. Add filters and
 * queues blobs on the CPU; Flush uploads the queue, draws it in a single call and empties it. The
 * vertex array built in the constructor ties the layout of Blob to the shader's inputs, so the two
 * must change together.
 */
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
    // Corners run from -1 to 1 in strip order, so the shader can scale them by the radius and use
    // them as distance from the centre. At radius 0.6 the disc is darkest out to 0.35 * 0.6 =
    // 0.21, then fades to nothing at 0.6.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Id());
    glEnableVertexAttribArray(1);
    // One vec4 reads centre and radius together, so these fields must stay adjacent and first in
    // Blob.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Blob), nullptr);
    // A divisor of 1 advances the attribute once per blob instead of once per corner.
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
}

void ShadowPass::Add(Vector3 groundPoint, float radius, float strength) {
    // Blobs that would be invisible, such as fully faded ones, never take up an instance.
    if (radius <= 0.0f || strength <= 0.0f) return;
    _blobs.push_back({groundPoint + Vector3(0.0f, ShadowLift, 0.0f), radius, std::min(strength, 1.0f)});
}

void ShadowPass::Flush(const RenderView& view) {
    if (_blobs.empty()) return;
    glBindVertexArray(_vertexArray);
    // Upload may enlarge the buffer but keeps its name, so the attribute pointers set in the
    // constructor still hold.
    _instanceBuffer.Upload(_blobs.data(), _blobs.size() * sizeof(Blob));
    RenderState::Decal();
    _shader.Use();
    _shader.Set("uViewProjection", view.viewProjection);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_blobs.size()));
    // Each quad is a strip of two triangles, so 10 blobs count as one call and 20 triangles.
    RenderStats::CountDraw(2 * static_cast<std::int64_t>(_blobs.size()));
    glBindVertexArray(0);
    _blobs.clear();
}

}  // namespace Engine
