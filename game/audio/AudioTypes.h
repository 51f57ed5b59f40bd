#pragma once
// Registers the game's audio components (GameAudioListener, ButtonClickSound) with their designer
// fields and methods, so that scenes and templates can place them.
//
//   Brisklet::Game::RegisterAudioTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers every component of the audio library.
void RegisterAudioTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
