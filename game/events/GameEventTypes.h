#pragma once
// Registers the game's event records that carry data, so that the bus's argument log prints their
// members (marker records have none to describe).
//
//   Brisklet::Game::RegisterGameEventTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers every game event record with members.
void RegisterGameEventTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
