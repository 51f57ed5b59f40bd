#pragma once
// Registers the player components with the content type registry.
//
//   Brisklet::Game::RegisterPlayerTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers Player, PlayerJoystickLink.
void RegisterPlayerTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
