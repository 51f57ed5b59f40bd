#pragma once
// The enabled navigation surfaces of the runtime, newest last (internal to the
// navigation module). Queries that are not bound to one surface search these.
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Vector3.h"

class dtQueryFilter;

namespace Engine {

class NavMeshSurface;

/// A point found on one surface.
struct NavMeshSample {
    NavMeshSurface* surface = nullptr;
    unsigned long long polygon = 0;  ///< Detour polygon reference
    Vector3 position;
    float distance = 0.0f;
};

class NavMeshRegistry final : public RuntimeService {
public:
    /// The current runtime's registry, made on first use; nullptr without a runtime.
    static NavMeshRegistry* Current();

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);

    /// Whether any enabled surface is building over frames.
    bool AnyBuilding() const;
    /// Nearest point within maxDistance on any built surface; newer surfaces win ties. False if none.
    bool Sample(Vector3 position, float maxDistance, const dtQueryFilter& filter, NavMeshSample& out) const;
    /// Nearest point within maxDistance on one surface.
    static bool Sample(NavMeshSurface& surface, Vector3 position, float maxDistance,
                       const dtQueryFilter& filter, NavMeshSample& out);

private:
    std::vector<NavMeshSurface*> _surfaces;
};

}  // namespace Engine
