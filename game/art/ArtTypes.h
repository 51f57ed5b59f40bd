#pragma once
// Registers the game's figures with the content type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers the image shapes "Coin" and "Heart" (FigureImages).
void RegisterArtTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
