/*
 * Copies the followed object's world position on each Update, without offset or smoothing; while
 * the reference is empty the marker stays where it was.
 */
#include "game/cameras/BarFollowPlayer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

void BarFollowPlayer::Update() {
    if (Engine::GameObject* followed = player.get())
        transform().SetPosition(followed->transform().position());
}

void BarFollowPlayer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<BarFollowPlayer>("BarFollowPlayer").Field("player", &BarFollowPlayer::player);
}

}  // namespace Brisklet::Game
