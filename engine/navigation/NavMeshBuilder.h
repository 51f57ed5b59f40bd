#pragma once
// Turns world-space triangles and area boxes into Detour navigation-mesh data with
// Recast (internal to the navigation module).
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

/// A box area: its footprint corners (counter-clockwise seen from above), height range and area id.
struct NavMeshAreaBox {
    Vector3 corners[4];
    float minY = 0.0f;
    float maxY = 0.0f;
    int area = 0;
};

/// Detour tile data (free with dtFree unless handed to a dtNavMesh), or an error text.
struct NavMeshData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    std::string error;
};

/// Builds one tile covering every triangle (three points each).
NavMeshData BuildNavMeshData(const std::vector<Vector3>& triangles, const std::vector<NavMeshAreaBox>& areas,
                             const NavMeshBuildSettings& settings, int defaultArea);

}  // namespace Engine
