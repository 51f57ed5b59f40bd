/*
 * Mirrors the followed object's position and rotation in one call on each Update; while the
 * reference is empty, the last pose stays.
 */
#include "game/cameras/FollowPlayer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

void FollowPlayer::Update() {
    if (Engine::GameObject* followed = player.get())
        transform().SetPositionAndRotation(followed->transform().position(),
                                           followed->transform().rotation());
}

void FollowPlayer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<FollowPlayer>("FollowPlayer").Field("player", &FollowPlayer::player);
}

}  // namespace Brisklet::Game
