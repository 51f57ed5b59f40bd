#pragma once
// Triangles of simple collider shapes for navigation building (internal to the physics module).
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Transform;

/// Appends the 12 outward-wound triangles of a local-space box, transformed to world space.
void AppendBoxTriangles(const Transform& transform, Vector3 center, Vector3 size, std::vector<Vector3>& out);

}  // namespace Engine
