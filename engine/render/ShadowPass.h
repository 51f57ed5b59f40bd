#pragma once
// Soft blob shadows: dark discs laid on the ground under moving objects, all drawn in one instanced call.
//
//   shadows.Add({x, groundY, z}, 0.6f);
//   shadows.Flush(view);   // after the opaque meshes, before transparent layers
#include <vector>

#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"

namespace Engine {

class ShadowPass {
public:
    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    bool IsValid() const { return _shader.IsValid(); }
    /// Queues a disc centred on groundPoint; strength is its darkness in the middle (0..1).
    void Add(Vector3 groundPoint, float radius, float strength = 0.45f);
    /// Number of discs queued for the next Flush.
    int Count() const { return static_cast<int>(_blobs.size()); }
    /// Draws the queued discs and clears the queue.
    void Flush(const RenderView& view);

private:
    struct Blob {
        Vector3 centre;
        float radius;
        float strength;
    };

    ShaderProgram _shader;
    std::vector<Blob> _blobs;
    unsigned _vertexArray = 0;
    unsigned _cornerBuffer = 0;
    StreamBuffer _instanceBuffer;
};

}  // namespace Engine
