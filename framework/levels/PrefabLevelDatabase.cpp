/*
 * Binds the content field "levels" to the private template list that Levels returns and SetLevels
 * replaces.
 */
#include "framework/levels/PrefabLevelDatabase.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void PrefabLevelDatabase::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<PrefabLevelDatabase>(TypeName).Field("levels", &PrefabLevelDatabase::_levels);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
