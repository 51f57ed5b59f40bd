/*
 * Binds the content field "levels" to the private list of scene references, keeping the member
 * itself hidden from other classes.
 */
#include "framework/levels/SceneLevelDatabase.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void SceneLevelDatabase::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<SceneLevelDatabase>(TypeName).Field("levels", &SceneLevelDatabase::_levels);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
