#include "engine/physics/ShapeTriangles.h"

#include "engine/core/Transform.h"

namespace Engine {

void AppendBoxTriangles(const Transform& transform, Vector3 center, Vector3 size, std::vector<Vector3>& out) {
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    static constexpr int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                          {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        Vector3 local(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        corners[i] = transform.TransformPoint(center + Vector3::Scale(local, size));
    }
    for (const auto& face : kFaces)
        for (int corner : face) out.push_back(corners[corner]);
}

}  // namespace Engine
