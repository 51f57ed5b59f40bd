/*
 * Moves the bar to the followed object on each update, and leaves it in place while player is
 * empty.
 */
#include "game/cameras/BarFollowPlayer.h"

#include "engine/core/Transform.h"

namespace Brisklet::Game {

void BarFollowPlayer::Update() {
    if (Engine::GameObject* followed = player.get()) transform().SetPosition(followed->transform().position());
}

}  // namespace Brisklet::Game
