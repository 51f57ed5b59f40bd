#pragma once
// A box that gives the navigation mesh inside it its own area id when the
// surface above it in the hierarchy is built (a safe area on stairs, say).
//
//   auto* safe = stairs->AddComponent<Engine::NavMeshModifierVolume>();
//   safe->size = {3, 2, 4};
//   safe->area = 3;
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TypeRegistry;

class NavMeshModifierVolume final : public Component {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Vector3 center;                 ///< centre of the box in the object's local space
    Vector3 size = Vector3::One();  ///< edge lengths in local space; each must be positive
    int area = 0;                   ///< area id given to the mesh inside (see NavMesh)
};

}  // namespace Engine
