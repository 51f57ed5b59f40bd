/*
 * Puts the component on the fluid service's collider list while it is enabled, and describes its
 * fields to the type registry. Nothing here touches a solver: each FluidSolver reads the list when
 * it steps and then adds, updates or removes its own handle. A shape or isSolid changed while
 * enabled therefore takes effect at the next step.
 */
#include "engine/fluid/FluidCollider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fluid/FluidSystem.h"

namespace Engine {

void FluidCollider::OnEnable() {
    if (FluidSystem* system = FluidSystem::Current()) system->AddCollider(this);
}

// Leaving the list is enough: a solver that still holds a handle for this collider removes it in
// its next step.
void FluidCollider::OnDisable() {
    if (FluidSystem* system = FluidSystem::Current()) system->RemoveCollider(this);
}

void FluidCollider::RegisterType(TypeRegistry& registry) {
    using Fluid::ColliderShape;
    using Fluid::ColliderShapeType;
    registry.Enum<ColliderShapeType>("ColliderShapeType", {{"Sphere", ColliderShapeType::Sphere},
                                                           {"Box", ColliderShapeType::Box},
                                                           {"Capsule", ColliderShapeType::Capsule},
                                                           {"Plane", ColliderShapeType::Plane}});
    registry.Record<ColliderShape>("ColliderShape")
        .Field("shapeType", &ColliderShape::type)
        .Field("halfExtents", &ColliderShape::halfExtents)
        .Field("radius", &ColliderShape::radius)
        .Field("halfHeight", &ColliderShape::halfHeight);
    registry.Component<FluidCollider>("FluidCollider")
        .Inherit<Behaviour>()
        .Field("shape", &FluidCollider::shape)
        .Field("isSolid", &FluidCollider::isSolid);
}

}  // namespace Engine
