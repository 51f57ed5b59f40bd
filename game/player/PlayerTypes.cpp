/*
 * Passes one registry to both player components, so that content can create them by type name.
 */
#include "game/player/PlayerTypes.h"

#include "game/player/Player.h"
#include "game/player/PlayerJoystickLink.h"

namespace Brisklet::Game {

void RegisterPlayerTypes(Engine::TypeRegistry& registry) {
    Player::RegisterType(registry);
    PlayerJoystickLink::RegisterType(registry);
}

}  // namespace Brisklet::Game
