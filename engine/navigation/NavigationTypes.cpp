/*
 * Gathers the registration of the navigation components in one call; the surface's own
 * RegisterType also adds its build settings record.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    NavMeshSurface::RegisterType(registry);
    NavMeshModifierVolume::RegisterType(registry);
    NavMeshAgent::RegisterType(registry);
}

}  // namespace Engine
