/*
 * Loads and unloads levels as scenes, waiting in both steps for an asynchronous engine operation.
 * The configured load mode is passed to the scene manager and also decides whether the old level
 * must be unloaded first. Load records the scene in _currentLevelRuntime from a completion
 * handler, and Unload closes the scene held there.
 */
#include "framework/levels/SceneLevelLoader.h"

#include <stdexcept>

#include "engine/content/TypeRegistry.h"
#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void SceneLevelLoader::RegisterType(Engine::TypeRegistry& registry) {
    RegisterLoaderFields(registry.Configuration<SceneLevelLoader>(TypeName))
        .Field("LevelSceneLoadMode", &SceneLevelLoader::_levelSceneLoadMode);
}

bool SceneLevelLoader::NeedUnloadBeforeLoad() const {
    switch (_levelSceneLoadMode) {
        case Engine::LoadSceneMode::Additive:
            return true;
        case Engine::LoadSceneMode::Single:
            return false;
    }
    // Reached only when the value matches neither case, such as an unknown number cast to the
    // enum.
    throw Core::TavoroCommonException::FromArgumentOutOfRange("LevelSceneLoadMode",
                                                              static_cast<int>(_levelSceneLoadMode));
}

Engine::Routine SceneLevelLoader::Unload(int, Engine::SceneReference) {
    Engine::Log::Info(FormattedLoaderTypeName() + ": Unloading " + _currentLevelRuntime.path());
    co_await Engine::WaitFor(Engine::SceneManager::UnloadSceneAsync(_currentLevelRuntime));
}

Engine::Routine SceneLevelLoader::Load(int, Engine::SceneReference levelInDatabaseToLoad) {
    const std::string path = levelInDatabaseToLoad.path;
    Engine::Log::Info(FormattedLoaderTypeName() + ": Loading " + path);
    Engine::AsyncOperationPtr operation = Engine::SceneManager::LoadSceneAsync(path, _levelSceneLoadMode);
    // The handler may run after the loader is gone, so it holds a Ref and checks it instead of
    // capturing this.
    const Engine::Ref<SceneLevelLoader> self(this);
    // Recording the scene in the handler does not depend on this routine being resumed after the
    // wait.
    operation->AddCompletedHandler([self, path](Engine::AsyncOperation&) {
        if (SceneLevelLoader* loader = self.get())
            loader->_currentLevelRuntime = Engine::SceneManager::GetSceneByPath(path);
    });
    co_await Engine::WaitFor(operation);
    // The outcome is known only after the wait; a failed load ends the routine with an exception
    // that names the path.
    if (!operation->succeeded())
        throw std::runtime_error(FormattedLoaderTypeName() + ": The level scene " + path +
                                 " could not be loaded!");
}

Engine::Routine SceneLevelLoader::Cleanup(int, Engine::SceneReference) {
    return LevelLoaderRules::CleanupUnusedAssets(FormattedLoaderTypeName());
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
