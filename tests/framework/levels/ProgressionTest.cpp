// The progression manager's completions and stored progress, SmartLoad's four
// branches and LevelStartEvent::CurrentLevel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/levels/ProgressionManager.h"
#include "framework/prefs/PrefsGateway.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

using Brisklet::Tavoro::Common::Core::TavoroCommonException;
using Brisklet::Tavoro::Common::LevelManagement::ProgressionManager;
using Engine::LogLevel;
using Progress = Brisklet::Tavoro::Common::Core::PrefsGateway::LevelManagement;

class ProgressionTest : public LevelTest::LevelFixture {
protected:
    // Leaves the given level loaded and the event log empty, so a test sees just the events it
    // causes. For a non-zero index two loads take place, so the virtual index ends at 1 whatever
    // the level: BootAndLoad(3) gives level 3, v1.
    void BootAndLoad(int levelIndex, const char* loaderModule = "PrefabLoaderLinear") {
        Boot({"LevelServiceLocator", loaderModule, "FiveLevels", "ProgressionManager"});
        Loader().LoadFirstLevel();
        if (levelIndex != 0) Loader().LoadLevelWithIndex(levelIndex);
        runtime->Step();
        // Drops the lines of the set-up loads. It must come after the step, so that nothing from
        // those loads is left to arrive later.
        events.lines.clear();
    }
    static ProgressionManager& Manager() { return ProgressionManager::Instance(); }
};

TEST_F(ProgressionTest, AWinStoresProgressAndTheLastLevelSwitchesToRandomOrder) {
    BootAndLoad(0, "PrefabLoaderRandomized");
    Manager().HandleLevelComplete(true);
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), 0);
    EXPECT_EQ(Progress::LastSuccessfulVirtualLevelIndex.Value(), 0);
    // Level 0 is not the last of the five, so this entry is not even created. HasValue tells that
    // apart from a stored false.
    EXPECT_FALSE(Progress::DidCompleteAtLeastOnce.HasValue());
    EXPECT_TRUE(Manager().DidHandleCompleteForCurrentLevel());
    EXPECT_TRUE(Manager().WasLatestCompleteASuccess());
    EXPECT_TRUE(ProgressionManager::HasAnyProgressionData());

    // Index 4 is the last of the five levels. The virtual index goes from 0 to 1, because it
    // advances by one per new level and does not follow the jump in the real index.
    Loader().LoadLevelWithIndex(4);
    runtime->Step();
    EXPECT_FALSE(Manager().DidHandleCompleteForCurrentLevel());  // each completed load opens the level
    Manager().HandleLevelComplete(true, {.score = 7});
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), 4);
    EXPECT_EQ(Progress::LastSuccessfulVirtualLevelIndex.Value(), 1);
    EXPECT_TRUE(Progress::DidCompleteAtLeastOnce.Value());
    // Winning the last level stores the completed-once entry, and the randomized loader reports
    // random mode from then on.
    EXPECT_TRUE(Loader().IsInRandomLevelMode());
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LevelCompleted 0 v0 win 0", "LoadStarted 0->4 v0->1",
                                        "LoadCompleted 0->4 v0->1 Level_4", "LevelCompleted 4 v1 win 7"}));
}

TEST_F(ProgressionTest, ALossStoresNothingAndASecondCompletionIsIgnored) {
    BootAndLoad(2);
    Manager().HandleLevelComplete(false);
    // The loss has already closed the level, so this win is dropped whole: nothing is stored, the
    // latest result stays a loss, one warning is logged and no second event is raised.
    Manager().HandleLevelComplete(true);  // win after die: refused
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());
    EXPECT_FALSE(Progress::LastSuccessfulVirtualLevelIndex.HasValue());
    EXPECT_FALSE(Manager().WasLatestCompleteASuccess());
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "ProgressionManager: Complete of level 2 already handled! Ignoring."),
        1);
    EXPECT_EQ(events.lines, std::vector<std::string>{"LevelCompleted 2 v1 loss 0"});

    // A reload raises a completed load like any other, which opens the level again. The virtual
    // index stays at 1, since the level did not change.
    Loader().ReloadCurrentLevel();
    runtime->Step();
    Manager().HandleLevelComplete(true);  // the reloaded level is open again
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), 2);
    EXPECT_EQ(events.lines.back(), "LevelCompleted 2 v1 win 0");
}

TEST_F(ProgressionTest, CompletionBeforeAnyLoadIsRefused) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels", "ProgressionManager"});
    Manager().HandleLevelComplete(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ProgressionManager: Cannot handle level complete, no levels are loaded yet!"));
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());
    // The refusal comes before the event is raised, so listeners never hear of a completion
    // without a level.
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(ProgressionTest, AnOverriddenLevelStoresItsProgressButLeavesTheCurrentLevelOpen) {
    BootAndLoad(1);
    // The overrides replace both indices in the stored entries and in the event. Since 4 is the
    // last level, the completed-once entry is set too, although level 1 is the one being played.
    Manager().HandleLevelComplete(true, {.levelIndexOverride = 4, .virtualLevelIndexOverride = 20});
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), 4);
    EXPECT_EQ(Progress::LastSuccessfulVirtualLevelIndex.Value(), 20);
    EXPECT_TRUE(Progress::DidCompleteAtLeastOnce.Value());
    EXPECT_FALSE(Manager().DidHandleCompleteForCurrentLevel());
    // Accepted because the overridden completion did not close level 1. The flag keeps the earlier
    // success as the latest result, while the event still reports a loss and the level is now
    // closed.
    Manager().HandleLevelComplete(false, {.canSetWasLatestCompleteASuccess = false});
    EXPECT_TRUE(Manager().WasLatestCompleteASuccess());
    EXPECT_TRUE(Manager().DidHandleCompleteForCurrentLevel());
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LevelCompleted 4 v20 win 0", "LevelCompleted 1 v1 loss 0"}));
}

TEST_F(ProgressionTest, TheStoreFlagsKeepTheirEntriesUntouched) {
    // A win on the last level would normally write all three entries, so this start shows that the
    // three flags hold them back.
    BootAndLoad(4);
    Manager().HandleLevelComplete(true, {.canSetLastSuccessfulLevelIndex = false,
                                         .canSetLastSuccessfulVirtualLevelIndex = false,
                                         .canSetDidCompleteAtLeastOnce = false});
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());
    EXPECT_FALSE(Progress::LastSuccessfulVirtualLevelIndex.HasValue());
}

TEST_F(ProgressionTest, WithoutSafetyChecksASecondCompletionIsAcceptedAndTheEditorTurnsThemOff) {
    BootAndLoad(0);
    Manager().HandleLevelComplete(true);
    // Level 0 is already closed here. With the checks off the completion goes through again, and
    // its score of 1 tells it apart in the event list.
    Manager().HandleLevelComplete(true, {.score = 1, .canPerformSafetyChecks = false});
    // In the editor the same repeat is accepted without the option being passed.
    Engine::Application::SetIsEditor(true);
    Manager().HandleLevelComplete(false, {.score = 2});
    // Back outside the editor the check applies again, so the completion with score 3 is the one
    // that gets the warning and is missing from the events.
    Engine::Application::SetIsEditor(false);
    Manager().HandleLevelComplete(false, {.score = 3});
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LevelCompleted 0 v0 win 0", "LevelCompleted 0 v0 win 1",
                                        "LevelCompleted 0 v0 loss 2"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "already handled"), 1);
}

TEST_F(ProgressionTest, SmartLoadFollowsTheProgressionState) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels", "ProgressionManager"});
    const std::string prefix = "PrefabLevelLoader (base).SmartLoad: ";
    // First branch: no level has been loaded in this session, so the first one is loaded.
    Loader().SmartLoad();
    runtime->Step();
    EXPECT_TRUE(log.Contains(
        LogLevel::Information,
        prefix + "Calling LoadFirstLevel.\nBecause the first level of the session is not loaded yet."));
    try {
        // Second branch: level 0 is loaded but not completed, so there is no result to choose
        // between next and reload, and the call throws.
        Loader().SmartLoad();
        // Ends the test at once, since the later steps build on the state that the refused call
        // leaves unchanged.
        FAIL() << "expected an exception";
    } catch (const TavoroCommonException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            prefix +
                "The first level of the session is already loaded, and the current level is not completed "
                "yet. Cannot decide what to do.\nWhen a level is presently loaded, you need to call "
                "HandleLevelComplete on the active ProgressionManager to declare the current level as "
                "completed before trying to load a new level.");
    }
    // Third branch: a win leads to the next level, here 0 to 1.
    Manager().HandleLevelComplete(true);
    Loader().SmartLoad();
    runtime->Step();
    EXPECT_TRUE(log.Contains(
        LogLevel::Information,
        prefix + "Calling LoadNextLevel.\nBecause the first level of the session is already loaded "
                 "before, and the current level was completed with a success."));
    // Fourth branch: a loss on level 1 leads to a reload of that same level.
    Manager().HandleLevelComplete(false);
    Loader().SmartLoad();
    runtime->Step();
    EXPECT_TRUE(log.Contains(
        LogLevel::Information,
        prefix + "Calling ReloadCurrentLevel.\nBecause the first level of the session is already "
                 "loaded before, and the current level was completed with a fail."));
    // Three loads and two completions. The call that threw has left no line, so it failed before
    // any load began.
    EXPECT_EQ(events.lines, (std::vector<std::string>{
                                "LoadStarted -1->0 v-1->0", "LoadCompleted -1->0 v-1->0 Level_0",
                                "LevelCompleted 0 v0 win 0", "LoadStarted 0->1 v0->1",
                                "LoadCompleted 0->1 v0->1 Level_1", "LevelCompleted 1 v1 loss 0",
                                "LoadStarted 1->1 v1->1 reload", "LoadCompleted 1->1 v1->1 reload Level_1"}));
}

TEST_F(ProgressionTest, LevelStartEventReadsTheActiveLoader) {
    BootAndLoad(3);
    const Brisklet::Tavoro::Common::LevelStartEvent current =
        Brisklet::Tavoro::Common::LevelStartEvent::CurrentLevel();
    // The values come from the loader's current state: level 3 was the second load, hence virtual
    // index 1.
    EXPECT_EQ(current.LevelIndex, 3);
    EXPECT_EQ(current.VirtualIndex, 1);
}

}  // namespace
