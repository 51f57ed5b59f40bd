/*
 * Answers nearest-point queries by passing them to the current registry and turning the sample
 * into a hit.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

bool NavMesh::SamplePosition(Vector3 position, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Cleared first, so either failure return leaves hit.hit false.
    hit = {};
    NavMeshRegistry* registry = NavMeshRegistry::Current();
    if (!registry) return false;
    dtQueryFilter filter;
    // AllAreas is -1, which keeps all sixteen bits.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    NavMeshSample sample;
    if (!registry->Sample(position, maxDistance, filter, sample)) return false;
    unsigned char area = 0;
    sample.surface->query()->getAttachedNavMesh()->getPolyArea(sample.polygon, &area);
    // Area 3 reports mask 8.
    hit = {sample.position, sample.distance, 1 << area, true};
    return true;
}

}  // namespace Engine
