/*
 * Mirrors the followed object's position and rotation in one call per update, and keeps the last
 * pose while player is empty.
 */
#include "game/cameras/FollowPlayer.h"

#include "engine/core/Transform.h"

namespace Brisklet::Game {

void FollowPlayer::Update() {
    if (Engine::GameObject* followed = player.get())
        transform().SetPositionAndRotation(followed->transform().position(), followed->transform().rotation());
}

}  // namespace Brisklet::Game
