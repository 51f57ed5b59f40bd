/*
 * Carries out the engine-facing steps for levels that are object templates: destroys the old
 * instance, creates the new one and keeps it as the live level. The load routine in LevelLoader
 * awaits Unload, Load and Cleanup in that order, and an exception from one of them ends the load.
 */
#include "framework/levels/PrefabLevelLoader.h"

#include <stdexcept>

#include "engine/content/TypeRegistry.h"
#include "framework/utility/TransformExtensions.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void PrefabLevelLoader::RegisterType(Engine::TypeRegistry& registry) {
    RegisterLoaderFields(registry.Configuration<PrefabLevelLoader>(TypeName));
}

Engine::Routine PrefabLevelLoader::Unload(int, Engine::Ref<Engine::Prefab>) {
    // Not tested for null: the load routine gets here only after IsRuntimeLevelValid accepted the
    // previous level.
    Engine::GameObject* level = _currentLevelRuntime.get();
    Engine::Log::Info(FormattedLoaderTypeName() + ": Unloading " + level->name());
    Engine::Object::Destroy(level);
    co_return;
}

Engine::Routine PrefabLevelLoader::Load(int, Engine::Ref<Engine::Prefab> levelInDatabaseToLoad) {
    const Engine::Prefab* levelTemplate = levelInDatabaseToLoad.get();
    if (!levelTemplate)
        throw std::invalid_argument(FormattedLoaderTypeName() + ": The level template is missing!");
    Engine::Log::Info(FormattedLoaderTypeName() + ": Loading " + levelTemplate->name());
    Engine::GameObject* level = Engine::Instantiate(*levelTemplate);
    if (!level)
        throw std::runtime_error(FormattedLoaderTypeName() + ": The level " + levelTemplate->name() +
                                 " was destroyed while it was instantiated!");
    Utility::Extensions::ResetLocalPosRot(level->transform());
    // Stored last, so an exception above leaves the reference to the live level untouched.
    _currentLevelRuntime = level;
    co_return;
}

Engine::Routine PrefabLevelLoader::Cleanup(int, Engine::Ref<Engine::Prefab>) {
    // Not a coroutine itself; it hands its caller the shared routine to await.
    return LevelLoaderRules::CleanupUnusedAssets(FormattedLoaderTypeName());
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
