#pragma once
// The level loader whose levels are scenes: a level is its scene loaded by path
// (additively by default, beside the game scene), and unloading closes that scene.
//
//   {"type": "SceneLevelLoader", "LevelSceneLoadMode": "Additive"}
//
// In single mode the level scene replaces every open scene and nothing is
// unloaded first; the load routine survives the change on the global surrogate.
#include "engine/content/SceneReference.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/SceneLevelDatabase.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

class SceneLevelLoader final
    : public LevelLoader<SceneLevelLoader, SceneLevelDatabase, Engine::SceneReference, Engine::Scene> {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "SceneLevelLoader";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/SceneLevelLoader";

    /// Registers the type, LevelSceneLoadMode and the loader's designer fields.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// How level scenes are loaded (designer-set; additive by default).
    Engine::LoadSceneMode LevelSceneLoadMode() const { return _levelSceneLoadMode; }

    SceneLevelDatabase& LevelDatabase() const override { return SceneLevelDatabase::Instance(); }
    const Engine::Scene& CurrentLevelRuntime() const override { return _currentLevelRuntime; }

protected:
    void SetCurrentLevelRuntime(Engine::Scene level) override { _currentLevelRuntime = level; }
    /// True in additive mode, false in single mode; throws TavoroCommonException for any other value.
    bool NeedUnloadBeforeLoad() const override;
    bool IsRuntimeLevelValid(const Engine::Scene& runtimeLevel) const override {
        return runtimeLevel.IsValid();
    }
    Engine::Routine Unload(int levelIndexToLoad, Engine::SceneReference levelInDatabaseToLoad) override;
    Engine::Routine Load(int levelIndexToLoad, Engine::SceneReference levelInDatabaseToLoad) override;
    Engine::Routine Cleanup(int levelIndexToLoad, Engine::SceneReference levelInDatabaseToLoad) override;

private:
    Engine::LoadSceneMode _levelSceneLoadMode = Engine::LoadSceneMode::Additive;
    Engine::Scene _currentLevelRuntime;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
