/*
 * Keeps a mesh in one vertex array with an interleaved vertex buffer and an index buffer, and
 * draws it instanced from a buffer the caller supplies. The constructor fixes the vertex layout
 * once, and Upload then fills the buffers. A CPU copy of the vertices stays in _staging so that
 * UpdateVertices can replace positions and normals without the source mesh. BindInstances must
 * come before DrawInstanced, since it alone points the per-instance attributes at data.
 */
#include "engine/render/GpuMesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/render/RenderStats.h"

namespace Engine {

namespace {

constexpr int FloatsPerVertex = 10;  // position 3, normal 3, colour 4
constexpr GLuint ModelLocation = 3;  // four columns: 3..6
constexpr GLuint ColorLocation = 7;

void PutVector(float* at, Vector3 v) {
    at[0] = v.x;
    at[1] = v.y;
    at[2] = v.z;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, bool dynamic) : _dynamic(dynamic) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Ten floats make 40 bytes per vertex, with the normal at byte 12 and the colour at byte 24.
    constexpr GLsizei stride = FloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // Divisor 1 makes locations 3 to 7 advance once per instance, not once per vertex. The setting
    // is stored in the vertex array, so BindInstances need not repeat it.
    for (GLuint i = 0; i < 5; ++i) glVertexAttribDivisor(ModelLocation + i, 1);
    // The vertex array remembers this index buffer binding, which is why it is bound while the
    // array is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBindVertexArray(0);
    Upload(mesh);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// Respecifies both buffers in full, so the vertex and index counts may differ from the previous
// upload. Normals must match positions in number, and so must colours unless there are none.
void GpuMesh::Upload(const Mesh& mesh) {
    _vertexCount = mesh.VertexCount();
    _indexCount = static_cast<int>(mesh.indices.size());
    _sourceVersion = mesh.Version();
    _staging.resize(static_cast<std::size_t>(_vertexCount) * FloatsPerVertex);
    for (int i = 0; i < _vertexCount; ++i) {
        float* v = &_staging[static_cast<std::size_t>(i) * FloatsPerVertex];
        PutVector(v, mesh.positions[i]);
        PutVector(v + 3, mesh.normals[i]);
        const Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        v[6] = c.r;
        v[7] = c.g;
        v[8] = c.b;
        v[9] = c.a;
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(float)), _staging.data(),
                 _dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // No index buffer is bound by name here: binding the vertex array above brought _indexBuffer
    // back as the target.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GpuMesh::UpdateVertices(std::span<const Vector3> positions, std::span<const Vector3> normals) {
    // The shortest input limits the update, so neither the spans nor _staging are overrun;
    // vertices past it keep their old values.
    const std::size_t count =
        std::min({positions.size(), normals.size(), static_cast<std::size_t>(_vertexCount)});
    for (std::size_t i = 0; i < count; ++i) {
        PutVector(&_staging[i * FloatsPerVertex], positions[i]);
        PutVector(&_staging[i * FloatsPerVertex + 3], normals[i]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Whole interleaved vertices are sent, so the colours written by the last Upload go along
    // unchanged.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * FloatsPerVertex * sizeof(float)),
                    _staging.data());
}

// The first instance is chosen by shifting the attribute pointers, so each draw can start anywhere
// in a shared buffer: with 16-byte spheres, firstInstance 3 starts at byte 48.
void GpuMesh::BindInstances(unsigned instanceBuffer, int firstInstance, InstanceLayout layout) const {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    if (layout == InstanceLayout::Sphere) {
        glEnableVertexAttribArray(ModelLocation);
        // An earlier ModelAndColor bind may have left these enabled on the same vertex array,
        // pointing into another buffer.
        for (GLuint i = 1; i < 5; ++i) glDisableVertexAttribArray(ModelLocation + i);
        glVertexAttribPointer(
            ModelLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Vector4),
            reinterpret_cast<void*>(static_cast<std::size_t>(firstInstance) * sizeof(Vector4)));
        return;
    }
    for (GLuint i = 0; i < 5; ++i) glEnableVertexAttribArray(ModelLocation + i);
    constexpr GLsizei stride = sizeof(Instance);
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Instance);
    // A matrix attribute takes four consecutive locations, one per group of four floats.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(ModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(ColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
}

void GpuMesh::DrawInstanced(int count) const {
    glBindVertexArray(_vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
    // Widened before multiplying so that large instance counts do not overflow int; 36 indices
    // drawn 10 times count as 120 triangles.
    RenderStats::CountDraw(static_cast<std::int64_t>(_indexCount / 3) * count);
}

}  // namespace Engine
