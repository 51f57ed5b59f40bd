#pragma once
// Registers the autoplay bot's level marks with the content type registry.
//
//   Brisklet::Game::Autoplay::RegisterAutoplayTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game::Autoplay {

/// Registers Landmark.
void RegisterAutoplayTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game::Autoplay
