#pragma once
// The game-wide settings record that designers fill in the GameConfig asset; it has no fields yet.
//
//   const SharedConfiguration& shared = GameConfig::Instance().Shared();
namespace Brisklet::Game::Core {

struct SharedConfiguration {};

}  // namespace Brisklet::Game::Core
