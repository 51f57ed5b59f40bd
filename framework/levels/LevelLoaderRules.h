#pragma once
// The decisions of the level loader that do not depend on its level types: which
// index to load, how an index is brought into range, how the virtual index is
// recovered, what SmartLoad does. LevelLoader<...> calls these with its log prefix.
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/levels/ILevelLoader.h"

namespace Brisklet::Tavoro::Common::LevelManagement::LevelLoaderRules {

/// The virtual index a loader starts a session with, with the information line that explains it.
int InitialVirtualLevelIndex(const std::string& prefix, VirtualLevelIndexPersistence persistence);
/// Randomized order is configured and the stored progress says the last level was completed.
bool IsInRandomLevelMode(LevelLoadMethodAfterCompletion method);
/// (currentLevelIndex + 1) % levelCount with the sign of the dividend; 0 for an empty database.
int GetLinearNextLevelIndex(int currentLevelIndex, int levelCount);
/// The virtual index after a load: one more unless it is a reload; it never wraps, so it stays at INT_MAX.
int VirtualLevelIndexAfterLoad(int virtualLevelIndex, bool isReload);
/// A uniform index in [0, levelCount) other than currentLevelIndex; when there is none (one level, and it is
/// the current one) that level's index 0, and 0 for an empty database.
int GetRandomLevelIndexExceptCurrent(int currentLevelIndex, int levelCount);
/// The index LoadFirstLevel asks for: random in random mode, else the level after the last one won, else 0.
int FirstLevelIndexOfTheSession(bool inRandomMode, int currentLevelIndex, int levelCount);
/// The index LoadNextLevel asks for.
int NextLevelIndex(bool inRandomMode, int currentLevelIndex, int levelCount);
/// levelIndex brought into 0 .. levelCount - 1 with the warnings of a negative or too high index;
/// nothing (and an error line) for an empty database.
std::optional<int> ResolveLevelIndex(const std::string& prefix, int levelIndex, int levelCount);
/// The three operations SmartLoad can choose.
enum class SmartLoadChoice { LoadFirstLevel, LoadNextLevel, ReloadCurrentLevel };
/// Which operation SmartLoad runs, after writing its line; throws TavoroCommonException when the loaded
/// level has not been completed yet (or no progression manager is registered).
SmartLoadChoice ChooseSmartLoad(const std::string& prefix, const ILevelLoader& loader);

/// The clean-up step of the engine-facing loaders: logs "{loaderName}: Cleaning up" and asks the engine to
/// release the assets nothing references any more (without waiting for it).
Engine::Routine CleanupUnusedAssets(std::string loaderName);

}  // namespace Brisklet::Tavoro::Common::LevelManagement::LevelLoaderRules
