/*
 * Places the marker at a fixed world-space offset from the player, whichever way the player faces;
 * without a player it stays put.
 */
#include "game/cameras/FollowMoneyTransform.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

namespace {
constexpr float kSideOffset = 2.7f;
}

void FollowMoneyTransform::Update() {
    Engine::GameObject* followed = player.get();
    if (!followed) return;
    Engine::Vector3 at = followed->transform().position();
    // Its own y is read back: a player at (1, 0, 4) and a marker at height 2 give (3.7, 2, 4).
    transform().SetPosition({at.x + kSideOffset, transform().position().y, at.z});
}

void FollowMoneyTransform::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<FollowMoneyTransform>("FollowMoneyTransform")
        .Field("player", &FollowMoneyTransform::player);
}

}  // namespace Brisklet::Game
