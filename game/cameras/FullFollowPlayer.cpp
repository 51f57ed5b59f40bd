/*
 * Registers the component under its name alone, with no fields to load.
 */
#include "game/cameras/FullFollowPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void FullFollowPlayer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<FullFollowPlayer>("FullFollowPlayer");
}

}  // namespace Brisklet::Game
