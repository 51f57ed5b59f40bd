/*
 * Exposes the volume's box and area id to the type registry as named fields, without checking
 * their ranges here.
 */
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void NavMeshModifierVolume::RegisterType(TypeRegistry& registry) {
    registry.Component<NavMeshModifierVolume>("NavMeshModifierVolume")
        .Field("center", &NavMeshModifierVolume::center)
        .Field("size", &NavMeshModifierVolume::size)
        .Field("area", &NavMeshModifierVolume::area);
}

}  // namespace Engine
