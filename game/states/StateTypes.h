#pragma once
// Registers the game's four states with the content type registry (after the flow registrations).
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers EntryState, GameplayState (solverParent, winState, dieState), WinState and DieState
/// (playerAnimator, player).
void RegisterStateTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
