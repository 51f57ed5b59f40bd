/*
 * Passes the registry on to Landmark, which describes its own fields and enum.
 */
#include "game/autoplay/AutoplayTypes.h"

#include "game/autoplay/Landmark.h"

namespace Brisklet::Game::Autoplay {

void RegisterAutoplayTypes(Engine::TypeRegistry& registry) {
    Landmark::RegisterType(registry);
}

}  // namespace Brisklet::Game::Autoplay
