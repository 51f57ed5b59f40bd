/*
 * Fills the Player's joystick reference when the object wakes, using a search of the loaded
 * scenes.
 */
#include "game/player/PlayerJoystickLink.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"
#include "game/player/Player.h"

namespace Brisklet::Game {

void PlayerJoystickLink::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlayerJoystickLink>("PlayerJoystickLink").Inherit<Engine::Behaviour>();
}

void PlayerJoystickLink::Awake() {
    auto* player = GetComponent<Player>();
    // A joystick already set is kept, and an object without a Player is left alone.
    if (player && !player->joystick)
        player->joystick = Engine::GameObject::FindObjectOfType<Engine::Joystick>(true);
}

}  // namespace Brisklet::Game
