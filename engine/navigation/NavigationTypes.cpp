/*
 * Describes the navigation components and their build settings to the type registry by pairing
 * text names with member pointers. The quoted names are independent of the C++ members, so
 * renaming a member leaves its registered name unchanged.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Record<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("maxSlope", &NavMeshBuildSettings::maxSlope)
        .Field("stepHeight", &NavMeshBuildSettings::stepHeight)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight);
    // The settings field has the record type registered just above, so nested build settings are
    // described through that entry.
    registry.Component<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::settings)
        .Field("defaultArea", &NavMeshSurface::defaultArea)
        .Method("Build", &NavMeshSurface::Build);
    registry.Component<NavMeshModifierVolume>("NavMeshModifierVolume")
        .Field("center", &NavMeshModifierVolume::center)
        .Field("size", &NavMeshModifierVolume::size)
        .Field("area", &NavMeshModifierVolume::area);
    // These pointers name private members, which compiles only because NavMeshAgent declares this
    // function a friend. Path state such as the destination and velocity is not registered, just
    // the tuning values.
    registry.Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::_speed)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("radius", &NavMeshAgent::_radius)
        .Field("height", &NavMeshAgent::_height)
        .Field("areaMask", &NavMeshAgent::_areaMask)
        .Method("SetSpeed", &NavMeshAgent::SetSpeed)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace Engine
