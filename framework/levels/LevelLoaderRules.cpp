/*
 * Turns stored progress, a loader's current index and the size of its database into the index to
 * load, and picks the operation that SmartLoad runs. A request passes through two stages:
 * FirstLevelIndexOfTheSession or NextLevelIndex proposes an index, then ResolveLevelIndex brings
 * it into range or refuses it, so a proposal may still lie outside the database. The functions
 * keep no state and write no progress; stored values are read again at each call.
 */
#include "framework/levels/LevelLoaderRules.h"

#include <limits>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/ProgressionManager.h"
#include "framework/prefs/PrefsGateway.h"
#include "framework/utility/RandomUtils.h"

namespace Brisklet::Tavoro::Common::LevelManagement::LevelLoaderRules {

namespace {
using Progress = Core::PrefsGateway::LevelManagement;
}  // namespace

int InitialVirtualLevelIndex(const std::string& prefix, VirtualLevelIndexPersistence persistence) {
    if (persistence == VirtualLevelIndexPersistence::Volatile) {
        Engine::Log::Info(
            prefix +
            ": Skipping virtual level index recovery because VirtualLevelIndexPersistence is Volatile.");
        return -1;
    }
    // Without a stored value the result is -1, so the first load that is not a reload makes the
    // virtual index 0. With a stored value of 4 that same load makes it 5.
    if (!Progress::LastSuccessfulVirtualLevelIndex.HasValue()) {
        Engine::Log::Info(prefix +
                          ": Skipping virtual level index recovery because VirtualLevelIndexPersistence is "
                          "Persistent, but LastSuccessfulVirtualLevelIndex does not have a value.");
        return -1;
    }
    const int stored = Progress::LastSuccessfulVirtualLevelIndex.Value();
    Engine::Log::Info(
        prefix +
        ": Recovering virtual level index because VirtualLevelIndexPersistence is Persistent and "
        "found LastSuccessfulVirtualLevelIndex of " +
        std::to_string(stored) + ".");
    return stored;
}

bool IsInRandomLevelMode(LevelLoadMethodAfterCompletion method) {
    // The order of the tests matters: Linear ends the check before stored progress is read, and
    // HasValue guards Value, so a fresh install counts as not completed.
    return method == LevelLoadMethodAfterCompletion::Randomized &&
           Progress::DidCompleteAtLeastOnce.HasValue() && Progress::DidCompleteAtLeastOnce.Value();
}

int GetLinearNextLevelIndex(int currentLevelIndex, int levelCount) {
    // Also keeps the modulo below from dividing by zero. With 5 levels, index 4 gives 5 % 5 = 0
    // and -1 (nothing loaded yet) gives 0. An index of -3 gives -2, which ResolveLevelIndex later
    // turns into 0.
    if (levelCount <= 0) return 0;
    // In 64 bits: a stored index of INT_MAX has a next level too.
    return static_cast<int>((static_cast<long long>(currentLevelIndex) + 1) % levelCount);
}

int VirtualLevelIndexAfterLoad(int virtualLevelIndex, bool isReload) {
    if (isReload) return virtualLevelIndex;
    // The limit is tested before the addition because INT_MAX + 1 is signed overflow, which is
    // undefined behaviour.
    return virtualLevelIndex < std::numeric_limits<int>::max() ? virtualLevelIndex + 1 : virtualLevelIndex;
}

int GetRandomLevelIndexExceptCurrent(int currentLevelIndex, int levelCount) {
    // With one level that is also the current one, excluding it would leave nothing to draw from.
    // With one level and a current index of -1 the draw still goes ahead, since 0 is a candidate.
    if (levelCount <= 0 || (levelCount == 1 && currentLevelIndex == 0)) return 0;
    return Utility::Utils::GetRandomIntExcept(0, levelCount, currentLevelIndex);
}

int FirstLevelIndexOfTheSession(bool inRandomMode, int currentLevelIndex, int levelCount) {
    // LoadFirstLevel passes -1 here when nothing has been loaded yet, so no level is excluded and
    // the one won last can come up again.
    if (inRandomMode) return GetRandomLevelIndexExceptCurrent(currentLevelIndex, levelCount);
    // A stored index of 6 in a database of 7 levels starts the session at 0 again; without a
    // stored index the session starts there as well.
    if (!Progress::LastSuccessfulLevelIndex.HasValue()) return 0;
    return GetLinearNextLevelIndex(Progress::LastSuccessfulLevelIndex.Value(), levelCount);
}

int NextLevelIndex(bool inRandomMode, int currentLevelIndex, int levelCount) {
    // A single level takes the linear path even in random mode: (0 + 1) % 1 = 0, so the same level
    // is loaded again.
    if (inRandomMode && levelCount > 1)
        return GetRandomLevelIndexExceptCurrent(currentLevelIndex, levelCount);
    return GetLinearNextLevelIndex(currentLevelIndex, levelCount);
}

std::optional<int> ResolveLevelIndex(const std::string& prefix, int levelIndex, int levelCount) {
    if (levelCount <= 0) {
        Engine::Log::Error(prefix + ": Level count is " + std::to_string(levelCount) +
                           ", cannot load level " + std::to_string(levelIndex) + "! Ignoring load request.");
        return std::nullopt;
    }
    // Must come before the modulo below, because % keeps the sign of the dividend: -3 % 5 is -3,
    // still out of range.
    if (levelIndex < 0) {
        Engine::Log::Warning(prefix + ": Level index negative. Given: " + std::to_string(levelIndex) +
                             ". Assuming 0.");
        return 0;
    }
    if (levelIndex > levelCount - 1) {
        Engine::Log::Warning(prefix + ": Level index too high. Given: " + std::to_string(levelIndex) +
                             " LevelCount: " + std::to_string(levelCount) + ". Applying modulo operator.");
        // With 5 levels, index 7 becomes 2 and index 5 becomes 0.
        return levelIndex % levelCount;
    }
    return levelIndex;
}

SmartLoadChoice ChooseSmartLoad(const std::string& prefix, const ILevelLoader& loader) {
    // Tested before the progression manager is consulted, so the first SmartLoad of a session
    // needs no completed level. The flag turns true when LoadFirstLevel is called, not when its
    // level has finished loading.
    if (!loader.HasFirstLevelOfTheSessionLoaded()) {
        Engine::Log::Info(
            prefix +
            ".SmartLoad: Calling LoadFirstLevel.\nBecause the first level of the session is not "
            "loaded yet.");
        return SmartLoadChoice::LoadFirstLevel;
    }
    const ProgressionManager* progression = LevelServiceLocator::Instance().ActiveProgressionManager();
    // The exception leaves through SmartLoad to its caller before any load routine is started, so
    // the loader's indices and loading flag stay as they were.
    if (!progression || !progression->DidHandleCompleteForCurrentLevel())
        throw Core::TavoroCommonException(
            prefix +
            ".SmartLoad: The first level of the session is already loaded, and the current level is not "
            "completed yet. Cannot decide what to do.\nWhen a level is presently loaded, you need to call "
            "HandleLevelComplete on the active ProgressionManager to declare the current level as completed "
            "before trying to load a new level.");
    if (progression->WasLatestCompleteASuccess()) {
        Engine::Log::Info(
            prefix +
            ".SmartLoad: Calling LoadNextLevel.\nBecause the first level of the session is already "
            "loaded before, and the current level was completed with a success.");
        return SmartLoadChoice::LoadNextLevel;
    }
    Engine::Log::Info(
        prefix +
        ".SmartLoad: Calling ReloadCurrentLevel.\nBecause the first level of the session is already "
        "loaded before, and the current level was completed with a fail.");
    return SmartLoadChoice::ReloadCurrentLevel;
}

// Takes the name by value so that the coroutine frame owns a copy; a reference could dangle if the
// routine ran after the caller's string was gone.
Engine::Routine CleanupUnusedAssets(std::string loaderName) {
    Engine::Log::Info(loaderName + ": Cleaning up");
    Engine::Resources::UnloadUnusedAssets();
    co_return;
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement::LevelLoaderRules
