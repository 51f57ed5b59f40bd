/*
 * Keeps the list of registered surfaces for a runtime and finds the mesh point nearest a position.
 * The member Sample asks each surface through the static one and keeps the closest answer; the
 * static one also serves callers that already know their surface. The list borrows its pointers,
 * so a surface must be removed before it is destroyed.
 */
#include "engine/navigation/NavMeshRegistry.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

NavMeshRegistry* NavMeshRegistry::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Service<NavMeshRegistry>() : nullptr;
}

void NavMeshRegistry::Add(NavMeshSurface& surface) {
    // Adding a surface twice keeps one entry, so a single Remove is enough.
    if (std::find(_surfaces.begin(), _surfaces.end(), &surface) == _surfaces.end())
        _surfaces.push_back(&surface);
}

void NavMeshRegistry::Remove(NavMeshSurface& surface) {
    _surfaces.erase(std::remove(_surfaces.begin(), _surfaces.end(), &surface), _surfaces.end());
}

bool NavMeshRegistry::AnyBuilding() const {
    return std::any_of(_surfaces.begin(), _surfaces.end(),
                       [](const NavMeshSurface* s) { return s->IsBuilding(); });
}

bool NavMeshRegistry::Sample(Vector3 position, float maxDistance, const dtQueryFilter& filter,
                             NavMeshSample& out) const {
    bool found = false;
    // Goes from newest to oldest with a strict comparison, so at equal distance the surface added
    // last wins.
    for (auto it = _surfaces.rbegin(); it != _surfaces.rend(); ++it) {
        NavMeshSample candidate;
        if (!Sample(**it, position, maxDistance, filter, candidate)) continue;
        if (!found || candidate.distance < out.distance) out = candidate;
        found = true;
    }
    return found;
}

bool NavMeshRegistry::Sample(NavMeshSurface& surface, Vector3 position, float maxDistance,
                             const dtQueryFilter& filter, NavMeshSample& out) {
    dtNavMeshQuery* query = surface.query();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!query || !(maxDistance >= 0.0f)) return false;
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with ref 0 when nothing matches, and may return a point outside the box.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0)
        return false;
    Vector3 point(nearest[0], nearest[1], nearest[2]);
    float distance = Vector3::Distance(point, position);
    // The search volume is a box, but the limit is a radius: with 2 m, a point off by 1.5 in both
    // x and z is 2.12 m away and is refused.
    if (distance > maxDistance) return false;
    out = {&surface, ref, point, distance};
    return true;
}

}  // namespace Engine
