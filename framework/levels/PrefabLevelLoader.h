#pragma once
// The level loader whose levels are object templates: a level is an instance of
// its template at the scene root (local position zero, rotation identity), and
// unloading destroys that instance.
//
//   registry modules: LevelServiceLocator, PrefabLevelLoader, PrefabLevelDatabase, ...
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/PrefabLevelDatabase.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

class PrefabLevelLoader final
    : public LevelLoader<PrefabLevelLoader, PrefabLevelDatabase, Engine::Ref<Engine::Prefab>,
                         Engine::Ref<Engine::GameObject>> {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "PrefabLevelLoader";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/PrefabLevelLoader";

    /// Registers the type and the loader's designer fields.
    static void RegisterType(Engine::TypeRegistry& registry);

    PrefabLevelDatabase& LevelDatabase() const override { return PrefabLevelDatabase::Instance(); }
    const Engine::Ref<Engine::GameObject>& CurrentLevelRuntime() const override {
        return _currentLevelRuntime;
    }

protected:
    void SetCurrentLevelRuntime(Engine::Ref<Engine::GameObject> level) override {
        _currentLevelRuntime = level;
    }
    bool NeedUnloadBeforeLoad() const override { return true; }
    bool IsRuntimeLevelValid(const Engine::Ref<Engine::GameObject>& runtimeLevel) const override {
        const Engine::GameObject* level = runtimeLevel.get();
        return level && !level->IsDestroyPending();
    }
    Engine::Routine Unload(int levelIndexToLoad, Engine::Ref<Engine::Prefab> levelInDatabaseToLoad) override;
    Engine::Routine Load(int levelIndexToLoad, Engine::Ref<Engine::Prefab> levelInDatabaseToLoad) override;
    Engine::Routine Cleanup(int levelIndexToLoad, Engine::Ref<Engine::Prefab> levelInDatabaseToLoad) override;

private:
    Engine::Ref<Engine::GameObject> _currentLevelRuntime;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
