#pragma once
// Draws lit colour meshes: every mesh queued in a frame is drawn with one instanced call, whatever the
// number of objects; meshes with blend-shape weights get their own blended GPU copy per drawer.
//
//   pass.Draw(boxMesh, Matrix4::TRS(p, r, s), Color::Red());
//   pass.DrawBlended(rendererId, bodyMesh, weights, model, skinColor);
//   pass.Flush(view);     // the queued meshes must live until here
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/GpuMesh.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"

namespace Engine {

class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// False when the shaders failed to build (logged).
    bool IsValid() const { return _shader.IsValid(); }
    /// Queues mesh drawn with model and material colour (times its vertex colours).
    void Draw(const Mesh& mesh, const Matrix4& model, Color color);
    /// Queues mesh with blend-shape weights (0..100 each); key names the drawer that owns the blended copy.
    void DrawBlended(std::uint64_t key, const Mesh& mesh, std::span<const float> weights,
                     const Matrix4& model, Color color);
    /// Draws and clears the queue (depth-tested, back faces culled); frees copies unused for a while.
    void Flush(const RenderView& view);
    /// Number of GPU copies held (shared meshes plus blended drawers).
    int CachedCopyCount() const { return static_cast<int>(_shared.size() + _blended.size()); }

private:
    struct Cached {
        std::unique_ptr<GpuMesh> gpu;
        std::uint64_t lastFrame = 0;
    };
    struct Queued {
        std::uint64_t sortKey;
        GpuMesh* gpu;
        GpuMesh::Instance instance;
    };
    using Cache = std::unordered_map<std::uint64_t, Cached>;

    GpuMesh& Shared(const Mesh& mesh);
    void Evict(Cache& cache);

    ShaderProgram _shader;
    Cache _shared;
    Cache _blended;
    std::vector<Queued> _queue;
    std::vector<GpuMesh::Instance> _instances;
    std::vector<Vector3> _blendPositions;
    std::vector<Vector3> _blendNormals;
    StreamBuffer _instanceBuffer;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
