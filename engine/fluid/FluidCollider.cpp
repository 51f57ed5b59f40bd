/*
 * Enters the component in the current fluid system's collider list while it is enabled, and does
 * nothing when no system exists.
 */
#include "engine/fluid/FluidCollider.h"

#include "engine/fluid/FluidSystem.h"

namespace Engine {

void FluidCollider::OnEnable() {
    if (FluidSystem* system = FluidSystem::Current()) system->AddCollider(this);
}

void FluidCollider::OnDisable() {
    if (FluidSystem* system = FluidSystem::Current()) system->RemoveCollider(this);
}

}  // namespace Engine
