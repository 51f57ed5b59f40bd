#pragma once
// Builds and holds the navigation mesh of a level from the static geometry below
// it: every solid collider on its object or a descendant that is not attached to a
// Rigidbody, with the modifier volumes below it marking areas. It builds on Start
// (when the level is created) over its first frames, one build stage in each frame's
// Update, so that no frame of a level's start carries the whole build; the stages do
// the same work on any machine, so the mesh is ready in the same frame everywhere.
// Build builds at once (before Start, too: Start then keeps that mesh).
//
//   auto* surface = level->AddComponent<Engine::NavMeshSurface>();
//   surface->Build();              // after changing the level's geometry, at once
//   surface->BuildOverFrames();    // or over the next frames; the old mesh serves until then
//
// Each surface is its own mesh: an agent below a surface uses that one, any other
// agent the nearest enabled surface, so agents of several levels never share a mesh.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class TypeRegistry;
class NavMeshBuilder;
struct NavMeshData;

/// Voxel and agent settings of a navigation-mesh build.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  ///< the mesh keeps this far from walls and edges
    float agentHeight = 2.0f;  ///< headroom needed
    float maxSlope = 45.0f;    ///< steepest walkable slope in degrees
    float stepHeight = 0.4f;   ///< highest step an agent climbs
    float cellSize = 0.2f;     ///< horizontal voxel size (the agent radius is kept in whole cells)
    float cellHeight = 0.1f;   ///< vertical voxel size
};

class NavMeshSurface final : public Behaviour {
public:
    /// Registers the component and its build settings record with the type registry.
    static void RegisterType(TypeRegistry& registry);

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Build settings; read by the next Build.
    NavMeshBuildSettings settings;
    /// Area id of ordinary ground outside any volume.
    int defaultArea = 0;

    /// Builds the mesh now from the current geometry (dropping a build over frames); false (after a
    /// warning naming the object) if nothing walkable.
    bool Build();
    /// Takes the current geometry now and builds from it one stage a frame in Update (a dozen frames for a
    /// level); the mesh in use, if any, stays until the new one replaces it. A later call starts over.
    void BuildOverFrames();
    /// Whether a build over frames is under way (agents that find no mesh meanwhile wait without a warning).
    bool IsBuilding() const { return _pending != nullptr; }
    /// Whether a mesh has been built and has polygons.
    bool HasMesh() const { return _query != nullptr; }
    /// Grows on every build, so agents notice that their polygons changed.
    uint32_t generation() const { return _generation; }
    /// Polygon count of the built mesh.
    int polygonCount() const { return _polygonCount; }
    /// The built mesh's query object (navigation internals), or nullptr.
    dtNavMeshQuery* query() const { return _query.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct Deleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };
    void Warn(const char* what) const;
    std::unique_ptr<NavMeshBuilder> StartBuilder() const;
    bool Install(NavMeshData data);

    std::unique_ptr<dtNavMesh, Deleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, Deleter> _query;
    std::unique_ptr<NavMeshBuilder> _pending;
    uint32_t _generation = 0;
    int _polygonCount = 0;
};

}  // namespace Engine
