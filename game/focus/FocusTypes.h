#pragma once
// Registers the game's focus components with the content type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers FocusOverlay (panel, continueButton).
void RegisterFocusTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
