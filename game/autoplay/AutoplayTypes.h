#pragma once
// Registers the autoplay bot's content types (the Landmark mark) with the type registry.
//
//   Brisklet::Game::Autoplay::RegisterAutoplayTypes(registry);
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game::Autoplay {

/// Adds Landmark and its kind enum.
void RegisterAutoplayTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game::Autoplay
