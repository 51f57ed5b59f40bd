/*
 * Collects mesh draws during a frame and issues them in Flush, one instanced call per run of equal
 * sort keys. Draw shares a GPU copy among all users of a mesh, while DrawBlended keeps a copy per
 * key and rewrites its vertices on the CPU. Queue entries point into the two caches, and _frame,
 * advanced by Flush, dates each copy's last use for eviction.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <string>

#include "engine/render/Gl.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

constexpr std::uint64_t BlendedKeyBit = 1ULL << 63;  // keeps blended drawers apart from shared meshes
constexpr std::uint64_t EvictAfterFrames = 120;

std::string Join(const char* a, const char* b, const char* c = "") {
    return std::string(a) + b + c;
}

}  // namespace

MeshPass::MeshPass()
    : _shader(Join(ShaderSources::Version, ShaderSources::MeshVertex),
              Join(ShaderSources::Version, ShaderSources::LitFunctions, ShaderSources::MeshFragment)) {}

MeshPass::~MeshPass() = default;

GpuMesh& MeshPass::Shared(const Mesh& mesh) {
    Cached& cached = _shared[mesh.Id()];
    if (!cached.gpu) {
        cached.gpu = std::make_unique<GpuMesh>(mesh);
    } else if (cached.gpu->SourceVersion() != mesh.Version()) {
        // Uploads into the existing object, so pointers already queued for this mesh stay valid.
        cached.gpu->Upload(mesh);
    }
    cached.lastFrame = _frame;
    return *cached.gpu;
}

void MeshPass::Draw(const Mesh& mesh, const Matrix4& model, Color color) {
    if (mesh.indices.empty()) return;
    _queue.push_back({mesh.Id(), &Shared(mesh), {model, color}});
}

void MeshPass::DrawBlended(std::uint64_t key, const Mesh& mesh, std::span<const float> weights,
                           const Matrix4& model, Color color) {
    if (mesh.indices.empty()) return;
    Cached& cached = _blended[key];
    if (!cached.gpu || cached.gpu->SourceVersion() != mesh.Version()) {
        // A new or changed mesh needs a full copy first, because UpdateVertices replaces only
        // positions and normals.
        cached.gpu = std::make_unique<GpuMesh>(mesh, true);
    }
    cached.lastFrame = _frame;
    _blendPositions.resize(mesh.positions.size());
    _blendNormals.resize(mesh.positions.size());
    mesh.ApplyBlendShapes(weights, _blendPositions, _blendNormals);
    cached.gpu->UpdateVertices(_blendPositions, _blendNormals);
    _queue.push_back({key | BlendedKeyBit, cached.gpu.get(), {model, color}});
}

void MeshPass::Evict(Cache& cache) {
    std::erase_if(cache,
                  [this](const auto& entry) { return _frame - entry.second.lastFrame > EvictAfterFrames; });
}

void MeshPass::Flush(const RenderView& view) {
    ++_frame;
    // Sweeps once per 120 flushes, even when nothing is queued. Copies queued for this flush have
    // an age of 1 and survive; an unused one goes at an age between 121 and 240.
    if (_frame % EvictAfterFrames == 0) {
        Evict(_shared);
        Evict(_blended);
    }
    if (_queue.empty()) return;
    // Brings equal keys together so that each run is contiguous in the instance buffer, whose
    // order matches the queue.
    std::sort(_queue.begin(), _queue.end(),
              [](const Queued& a, const Queued& b) { return a.sortKey < b.sortKey; });
    _instances.clear();
    for (const Queued& q : _queue) _instances.push_back(q.instance);

    _instanceBuffer.Upload(_instances.data(), _instances.size() * sizeof(GpuMesh::Instance));

    RenderState::Opaque();
    _shader.Use();
    view.Apply(_shader);
    _shader.Set("uGloss", 0.25f);
    // Keys 4, 4, 9 give two draws: two instances from index 0, then one from index 2.
    for (std::size_t first = 0; first < _queue.size();) {
        std::size_t end = first + 1;
        while (end < _queue.size() && _queue[end].sortKey == _queue[first].sortKey) ++end;
        _queue[first].gpu->BindInstances(_instanceBuffer.Id(), static_cast<int>(first));
        _queue[first].gpu->DrawInstanced(static_cast<int>(end - first));
        first = end;
    }
    glBindVertexArray(0);
    _queue.clear();
}

}  // namespace Engine
