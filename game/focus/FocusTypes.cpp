/*
 * Forwards registration to FocusOverlay, which describes its own fields to the registry.
 */
#include "game/focus/FocusTypes.h"

#include "game/focus/FocusOverlay.h"

namespace Brisklet::Game {

void RegisterFocusTypes(Engine::TypeRegistry& registry) {
    FocusOverlay::RegisterType(registry);
}

}  // namespace Brisklet::Game
