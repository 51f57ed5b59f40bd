/*
 * Makes the level-management types known to a content type registry in one call: the enums
 * directly, then each class through its own static RegisterType.
 */
#include "framework/levels/LevelTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/levels/LevelLoaderEnums.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/LoadFirstLevelOnInit.h"
#include "framework/levels/PrefabLevelDatabase.h"
#include "framework/levels/PrefabLevelLoader.h"
#include "framework/levels/ProgressionManager.h"
#include "framework/levels/SceneLevelDatabase.h"
#include "framework/levels/SceneLevelLoader.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void RegisterLevelTypes(Engine::TypeRegistry& registry) {
    // Each string is the name registered for its enumerator, separate from the C++ spelling, so
    // renaming an enumerator leaves the registered name unchanged. A newly added enumerator needs
    // an entry here to have a name at all.
    registry.Enum<LevelLoadMethodAfterCompletion>(
        "LevelLoadMethodAfterCompletion", {{"Linear", LevelLoadMethodAfterCompletion::Linear},
                                           {"Randomized", LevelLoadMethodAfterCompletion::Randomized}});
    registry.Enum<VirtualLevelIndexPersistence>("VirtualLevelIndexPersistence",
                                                {{"Volatile", VirtualLevelIndexPersistence::Volatile},
                                                 {"Persistent", VirtualLevelIndexPersistence::Persistent}});
    LevelServiceLocator::RegisterType(registry);
    ProgressionManager::RegisterType(registry);
    PrefabLevelDatabase::RegisterType(registry);
    SceneLevelDatabase::RegisterType(registry);
    // Goes through RegisterLoaderFields, which adds two fields typed with the enums registered
    // above.
    PrefabLevelLoader::RegisterType(registry);
    SceneLevelLoader::RegisterType(registry);
    LoadFirstLevelOnInit::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
