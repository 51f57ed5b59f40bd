#pragma once
// The view of the active level loader that the game holds (through LevelServiceLocator).
//
//   LevelServiceLocator::Instance().ActiveLoader()->LoadNextLevel();
//
// Every load operation returns at once; the load runs over the following frames
// and ends with LevelLoadCompletedEvent.
#include <optional>

#include "framework/levels/LevelLoaderEnums.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    /// Order of the levels once all were completed (configuration of the loader asset).
    virtual LevelManagement::LevelLoadMethodAfterCompletion LevelLoadMethodAfterCompletion() const = 0;
    /// Whether the virtual index is recovered from stored progress (configuration of the loader asset).
    virtual LevelManagement::VirtualLevelIndexPersistence VirtualLevelIndexPersistence() const = 0;
    /// A load routine is running.
    virtual bool IsLoading() const = 0;
    /// Randomized order is configured and the last level was completed at least once.
    virtual bool IsInRandomLevelMode() const = 0;
    /// Virtual index of the loaded level: +1 per load that is not a reload, never wraps; -1 before any load.
    virtual int VirtualCurrentLevelIndex() const = 0;
    /// Database index of the loaded level; -1 before any load.
    virtual int CurrentLevelIndex() const = 0;
    /// LoadFirstLevel was called in this session.
    virtual bool HasFirstLevelOfTheSessionLoaded() const = 0;

    /// Loads the first, the next or the current level again, as the progression manager's state says.
    virtual void SmartLoad() = 0;
    /// Loads the first level of the session: after the last one won, or a random one in random mode.
    virtual void LoadFirstLevel() = 0;
    /// Loads the current level again, as a reload.
    virtual void ReloadCurrentLevel() = 0;
    /// Loads the next level, in linear or random order.
    virtual void LoadNextLevel() = 0;
    /// Loads the level at levelIndex (wrapped into range); unset isReload means "the same index as now".
    virtual void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = std::nullopt) = 0;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
