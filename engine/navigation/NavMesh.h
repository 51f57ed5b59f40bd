#pragma once
// Queries over the navigation meshes of the current runtime, and the area ids.
//
//   Engine::NavMeshHit hit;
//   if (Engine::NavMesh::SamplePosition(spawn, hit, 2.0f, Engine::NavMesh::AllAreas))
//   bee->Warp(hit.position);
//
// Areas are ids 0..15; a mask has bit i set to accept area i. Area 0 is ordinary
// walkable ground, area 1 removes the surface under a volume, areas 2..15 are the
// level's own (the game's safe area on stairs, for example).
#include "engine/math/Vector3.h"

namespace Engine {

/// Where a query met the navigation mesh.
struct NavMeshHit {
    Vector3 position;       ///< the nearest point on the mesh
    float distance = 0.0f;  ///< from the query point to position
    int mask = 0;           ///< area mask of the polygon found (one bit)
    bool hit = false;       ///< whether a point was found
};

class NavMesh {
public:
    /// Mask that accepts every area.
    static constexpr int AllAreas = -1;
    /// Ordinary walkable ground.
    static constexpr int WalkableArea = 0;
    /// A volume of this area cuts the mesh away.
    static constexpr int NotWalkableArea = 1;
    /// Number of area ids (0..AreaCount-1).
    static constexpr int AreaCount = 16;

    /// The nearest mesh point within maxDistance of position on an area in areaMask, over every built
    /// surface.
    static bool SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace Engine
