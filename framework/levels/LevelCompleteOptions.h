#pragma once
// The optional parameters of ProgressionManager::HandleLevelComplete, with their defaults.
//
//   progression.HandleLevelComplete(true, {.score = 120, .levelIndexOverride = 3});
#include <optional>

namespace Brisklet::Tavoro::Common::LevelManagement {

struct LevelCompleteOptions {
    int score = 0;                               ///< reported in LevelCompletedEvent
    std::optional<int> levelIndexOverride = {};  ///< the completed level; unset: the loader's current level
    std::optional<int> virtualLevelIndexOverride =
        {};                                           ///< its virtual index; unset: the loader's current one
    std::optional<bool> canPerformSafetyChecks = {};  ///< unset: checks run, except inside the editor
    bool canSetDidHandleCompleteForCurrentLevel = true;  ///< may close the current level for completions
    bool canSetLastSuccessfulLevelIndex = true;          ///< may store the level index on a win
    bool canSetLastSuccessfulVirtualLevelIndex = true;   ///< may store the virtual index on a win
    bool canSetDidCompleteAtLeastOnce = true;            ///< may store that the last level was won
    bool canSetWasLatestCompleteASuccess = true;         ///< may record the result as the latest one
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
