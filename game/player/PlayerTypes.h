#pragma once
// Registers the player library's component (Player) with its designer fields, so that level and
// character templates can place it.
//
//   Brisklet::Game::RegisterPlayerTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers every component of the player library.
void RegisterPlayerTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
