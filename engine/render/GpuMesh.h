#pragma once
// A mesh uploaded to the GPU: interleaved position, normal and colour, indices, and per-instance slots.
//
//   Engine::GpuMesh gpu(mesh);
//   gpu.BindInstances(instanceBuffer, firstInstance);
//   gpu.DrawInstanced(count);
#include <span>

#include "engine/graphics/Mesh.h"

namespace Engine {

class GpuMesh {
public:
    /// What the per-instance attributes hold.
    enum class InstanceLayout {
        ModelAndColor,  ///< an Instance each (locations 3..7)
        Sphere,         ///< a Vector4 each: centre and radius (location 3)
    };

    /// Per-instance data read by the lit shaders: a model matrix and a colour.
    struct Instance {
        Matrix4 model;  ///< object to world
        Color color;    ///< material colour, multiplied with the vertex colour
    };

    /// Uploads mesh; dynamic meshes expect their vertices to be replaced often.
    explicit GpuMesh(const Mesh& mesh, bool dynamic = false);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// The Mesh::Version this copy was made from.
    std::uint32_t SourceVersion() const { return _sourceVersion; }
    int IndexCount() const { return _indexCount; }
    /// Re-uploads everything from mesh.
    void Upload(const Mesh& mesh);
    /// Replaces positions and normals (same vertex count), keeping colours and indices.
    void UpdateVertices(std::span<const Vector3> positions, std::span<const Vector3> normals);
    /// Points the instance attributes at instances starting at firstInstance in instanceBuffer.
    void BindInstances(unsigned instanceBuffer, int firstInstance,
                       InstanceLayout layout = InstanceLayout::ModelAndColor) const;
    /// Draws count instances.
    void DrawInstanced(int count) const;

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _indexCount = 0;
    int _vertexCount = 0;
    bool _dynamic = false;
    std::uint32_t _sourceVersion = 0;
    std::vector<float> _staging;
};

}  // namespace Engine
