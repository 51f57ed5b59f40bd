/*
 * Makes the game configuration loadable from content, describing the nested record before the
 * module whose field holds it.
 */
#include "game/screens/GameConfig.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game::Core {

void GameConfig::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<SharedConfiguration>("SharedConfiguration");
    registry.Configuration<GameConfig>(TypeName).Field("Shared", &GameConfig::_shared);
}

}  // namespace Brisklet::Game::Core
