#pragma once
// Registers the level look's configuration asset with the content type registry.
//
//   Brisklet::Game::RegisterWorldTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers LevelTheme.
void RegisterWorldTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
