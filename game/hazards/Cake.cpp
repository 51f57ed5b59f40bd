/*
 * Polls its child count each frame and destroys its own object once the count is zero.
 */
#include "game/hazards/Cake.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

void Cake::Update() {
    // Food leaves its parent when eaten, not when its flight ends. The pending check avoids a
    // second Destroy.
    if (transform().childCount() == 0 && !gameObject().IsDestroyPending()) Destroy(&gameObject());
}

void Cake::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Cake>("Cake");
}

}  // namespace Brisklet::Game
