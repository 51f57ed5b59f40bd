#pragma once
// Base of the level loaders: decides which level to load, keeps the real and the
// virtual level index, and runs each load as a routine of four steps (prepare,
// unload, load, clean up) between LevelLoadStartedEvent and LevelLoadCompletedEvent.
//
//   class PrefabLevelLoader
//       : public LevelLoader<PrefabLevelLoader, PrefabLevelDatabase, Engine::Ref<Engine::Prefab>,
//                            Engine::Ref<Engine::GameObject>> { ... };
//
// The concrete loader supplies the database, the live level and the steps that
// touch the engine. The load routine runs on the global behaviour surrogate, so
// unloading a level (or its scene) never stops it. A step that throws ends the
// load: the error is logged, IsLoading() is cleared and the indices keep
// describing the previous level.
#include <exception>
#include <optional>
#include <string>

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/FormattedName.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelLoadStartedEvent.h"
#include "framework/levels/ILevelLoader.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/levels/LevelLoaderRules.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/modules/RoutineStarters.h"
#include "framework/modules/SingletonModule.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

template <class TLoader, class TDatabase, class TLevelInDatabase, class TLevelRuntime>
class LevelLoader : public ModuleManagement::SingletonModule<TLoader>, public ILevelLoader {
public:
    /// The formatted name of the concrete loader, for example PrefabLevelLoader.
    static const std::string& FormattedLoaderTypeName() {
        return Utility::Utils::GetFormattedName<TLoader>();
    }
    /// FormattedLoaderTypeName followed by " (base)"; begins the lines and messages this base writes.
    static const std::string& FormattedBaseLogPrefix() {
        static const std::string prefix = FormattedLoaderTypeName() + " (base)";
        return prefix;
    }

    /// Designer-set order after a completed round (Randomized by default).
    LevelManagement::LevelLoadMethodAfterCompletion LevelLoadMethodAfterCompletion() const final {
        return _levelLoadMethodAfterCompletion;
    }
    /// Designer-set recovery of the virtual index (Persistent by default).
    LevelManagement::VirtualLevelIndexPersistence VirtualLevelIndexPersistence() const final {
        return _virtualLevelIndexPersistence;
    }
    /// True from the start of a load routine until its end.
    bool IsLoading() const final { return _isLoading; }
    /// Randomized is configured and the stored DidCompleteAtLeastOnce is true.
    bool IsInRandomLevelMode() const final {
        return LevelLoaderRules::IsInRandomLevelMode(_levelLoadMethodAfterCompletion);
    }
    /// Levels moved on to, minus one; a reload leaves it, it never wraps.
    int VirtualCurrentLevelIndex() const final { return _virtualCurrentLevelIndex; }
    /// Database index of the loaded level, -1 before the first load.
    int CurrentLevelIndex() const final { return _currentLevelIndex; }
    /// Set by LoadFirstLevel, never cleared.
    bool HasFirstLevelOfTheSessionLoaded() const final { return _hasFirstLevelOfTheSessionLoaded; }

    /// LoadFirstLevel, LoadNextLevel or ReloadCurrentLevel, as the progression manager's state says.
    void SmartLoad() final {
        switch (LevelLoaderRules::ChooseSmartLoad(FormattedBaseLogPrefix(), *this)) {
            case LevelLoaderRules::SmartLoadChoice::LoadFirstLevel:
                return LoadFirstLevel();
            case LevelLoaderRules::SmartLoadChoice::LoadNextLevel:
                return LoadNextLevel();
            case LevelLoaderRules::SmartLoadChoice::ReloadCurrentLevel:
                return ReloadCurrentLevel();
        }
    }
    /// Loads the level after the last one won (0 on a fresh install), or a random one in random mode.
    void LoadFirstLevel() final {
        if (_hasFirstLevelOfTheSessionLoaded)
            Engine::Log::Warning(
                FormattedBaseLogPrefix() +
                ": LoadFirstLevel is called, but first level has already loaded. Continuing anyway.");
        _hasFirstLevelOfTheSessionLoaded = true;
        LoadLevelWithIndex(LevelLoaderRules::FirstLevelIndexOfTheSession(
                               IsInRandomLevelMode(), _currentLevelIndex, LevelDatabase().LevelCount()),
                           false);
    }
    /// Loads CurrentLevelIndex() again as a reload.
    void ReloadCurrentLevel() final { LoadLevelWithIndex(_currentLevelIndex, true); }
    /// Loads the next index (wrapping), or a random other one in random mode with two levels or more.
    void LoadNextLevel() final {
        LoadLevelWithIndex(LevelLoaderRules::NextLevelIndex(IsInRandomLevelMode(), _currentLevelIndex,
                                                            LevelDatabase().LevelCount()),
                           false);
    }
    /// Starts the load routine for levelIndex brought into range; refused while a load runs.
    void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = std::nullopt) final {
        if (_isLoading) {
            Engine::Log::Error(FormattedBaseLogPrefix() +
                               ": Already loading a level! Ignoring load request.");
            return;
        }
        const std::optional<int> index = LevelLoaderRules::ResolveLevelIndex(
            FormattedBaseLogPrefix(), levelIndex, LevelDatabase().LevelCount());
        if (!index) return;
        Utility::Extensions::StartRoutineInGlobalSurrogate(
            LoadRoutine(*index, isReload.value_or(*index == _currentLevelIndex)));
    }

    /// The typed database singleton.
    virtual TDatabase& LevelDatabase() const = 0;
    /// The live level: the one loaded last, empty before the first load.
    virtual const TLevelRuntime& CurrentLevelRuntime() const = 0;
    /// The database entry of the loaded level; only meaningful once a level is loaded.
    const TLevelInDatabase& CurrentLevelInDatabase() const {
        return LevelDatabase().GetLevelWithIndex(_currentLevelIndex);
    }

    /// Adds the loader asset's two designer fields to the registration of TLoader.
    static Engine::TypeBuilder<TLoader> RegisterLoaderFields(Engine::TypeBuilder<TLoader> builder) {
        return builder.Field("LevelLoadMethodAfterCompletion", &LevelLoader::_levelLoadMethodAfterCompletion)
            .Field("VirtualLevelIndexPersistence", &LevelLoader::_virtualLevelIndexPersistence);
    }

protected:
    /// Stores the live level (the Load step calls it).
    virtual void SetCurrentLevelRuntime(TLevelRuntime level) = 0;
    /// Whether the previous level has to be unloaded before the next one is loaded.
    virtual bool NeedUnloadBeforeLoad() const = 0;
    /// Whether a captured live level still exists.
    virtual bool IsRuntimeLevelValid(const TLevelRuntime& runtimeLevel) const = 0;

    /// First step of a load; does nothing here.
    virtual Engine::Routine Prepare([[maybe_unused]] int levelIndexToLoad,
                                    [[maybe_unused]] TLevelInDatabase levelInDatabaseToLoad) {
        co_return;
    }
    /// Unloads CurrentLevelRuntime() (still the previous level); does nothing here.
    virtual Engine::Routine Unload([[maybe_unused]] int levelIndexToLoad,
                                   [[maybe_unused]] TLevelInDatabase levelInDatabaseToLoad) {
        co_return;
    }
    /// Makes the new level and stores it with SetCurrentLevelRuntime; does nothing here.
    virtual Engine::Routine Load([[maybe_unused]] int levelIndexToLoad,
                                 [[maybe_unused]] TLevelInDatabase levelInDatabaseToLoad) {
        co_return;
    }
    /// Last step of a load; does nothing here.
    virtual Engine::Routine Cleanup([[maybe_unused]] int levelIndexToLoad,
                                    [[maybe_unused]] TLevelInDatabase levelInDatabaseToLoad) {
        co_return;
    }

    /// Registers with the locator and recovers the virtual index from stored progress.
    void Init() override {
        ModuleManagement::SingletonModule<TLoader>::Init();
        LevelServiceLocator::Instance().RegisterActiveLoader(this);
        _virtualCurrentLevelIndex = LevelLoaderRules::InitialVirtualLevelIndex(FormattedBaseLogPrefix(),
                                                                               _virtualLevelIndexPersistence);
    }

private:
    /// Clears IsLoading when the load routine ends, however it ends (also when its frame is destroyed).
    class LoadingScope {
    public:
        explicit LoadingScope(LevelLoader& loader) : _loader(&loader) { loader._isLoading = true; }
        ~LoadingScope() {
            if (LevelLoader* loader = _loader.get()) loader->_isLoading = false;
        }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        Engine::Ref<LevelLoader> _loader;
    };

    Engine::Routine LoadRoutine(int levelIndexToLoad, bool isReload) {
        const LoadingScope loading(*this);
        const TLevelRuntime previousLevelRuntime = CurrentLevelRuntime();
        const int previousLevelIndex = _currentLevelIndex;
        const TLevelInDatabase levelInDatabaseToLoad = LevelDatabase().GetLevelWithIndex(levelIndexToLoad);
        const int virtualLevelIndexBeforeLoad = _virtualCurrentLevelIndex;
        const int virtualLevelIndexAfterLoad =
            LevelLoaderRules::VirtualLevelIndexAfterLoad(_virtualCurrentLevelIndex, isReload);
        EventBus::EventBus<Events::LevelLoadStartedEvent>::Emit(
            this, Events::LevelLoadStartedEvent(previousLevelIndex, levelIndexToLoad, isReload,
                                                virtualLevelIndexBeforeLoad, virtualLevelIndexAfterLoad));
        try {
            co_await Prepare(levelIndexToLoad, levelInDatabaseToLoad);
            if (!NeedUnloadBeforeLoad()) {
                Engine::Log::Info(
                    FormattedBaseLogPrefix() +
                    ": Skipping unload because the loader specified it doesn't need an unload call.");
            } else if (previousLevelIndex < 0) {
                Engine::Log::Info(FormattedBaseLogPrefix() +
                                  ": Skipping unload because previousLevelIndex is " +
                                  std::to_string(previousLevelIndex) + ".");
            } else if (IsRuntimeLevelValid(previousLevelRuntime)) {
                co_await Unload(levelIndexToLoad, levelInDatabaseToLoad);
            } else {
                Engine::Log::Error(
                    FormattedBaseLogPrefix() + ": Skipping unload because previousLevelIndex is " +
                    std::to_string(previousLevelIndex) + ", but previousLevelRuntime is invalid!");
            }
            co_await Load(levelIndexToLoad, levelInDatabaseToLoad);
            co_await Cleanup(levelIndexToLoad, levelInDatabaseToLoad);
        } catch (const std::exception& error) {
            Engine::Log::Error(FormattedBaseLogPrefix() + ": Loading level " +
                               std::to_string(levelIndexToLoad) + " failed and was abandoned! " +
                               error.what());
            co_return;
        }
        _currentLevelIndex = levelIndexToLoad;
        _virtualCurrentLevelIndex = virtualLevelIndexAfterLoad;
        EventBus::EventBus<Events::LevelLoadCompletedEvent>::Emit(
            this, Events::LevelLoadCompletedEvent(previousLevelIndex, levelIndexToLoad, isReload,
                                                  virtualLevelIndexBeforeLoad, virtualLevelIndexAfterLoad));
    }

    LevelManagement::LevelLoadMethodAfterCompletion _levelLoadMethodAfterCompletion =
        LevelManagement::LevelLoadMethodAfterCompletion::Randomized;
    LevelManagement::VirtualLevelIndexPersistence _virtualLevelIndexPersistence =
        LevelManagement::VirtualLevelIndexPersistence::Persistent;
    bool _isLoading = false;
    int _virtualCurrentLevelIndex = -1;
    int _currentLevelIndex = -1;
    bool _hasFirstLevelOfTheSessionLoaded = false;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
