// One level cycle end to end, headless, through the real start-up: the
// Bootstrapper boots the fixture ModuleRegistry, the game scene's
// LoadFirstLevelOnInit starts the session, and the stored progress is read back
// after a restart over the same prefs file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/levels/ProgressionManager.h"
#include "framework/modules/Bootstrapper.h"
#include "framework/prefs/PrefsGateway.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

using Brisklet::Tavoro::Common::LevelManagement::ProgressionManager;
using Progress = Brisklet::Tavoro::Common::Core::PrefsGateway::LevelManagement;

class LevelCycleTest : public LevelTest::LevelFixture {
protected:
    /// Starts the game as the executable does and steps the first frame, in which the session's first
    /// level loads.
    void StartGame() {
        runtime->Start();
        events.Listen();
        runtime->Step();
    }
    /// Reports how the current level ended and steps a frame.
    void Complete(bool isSuccess) {
        ProgressionManager::Instance().HandleLevelComplete(isSuccess);
        runtime->Step();
    }
};

TEST_F(LevelCycleTest, FirstLoadCompletionNextLevelAndReload) {
    Brisklet::Tavoro::Common::ModuleManagement::Bootstrapper::Install();
    StartGame();
    Complete(true);
    Loader().LoadNextLevel();  // the win screen's button
    runtime->Step();
    Complete(false);
    Loader().ReloadCurrentLevel();  // the die screen's button
    runtime->Step();
    Complete(true);
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{
                  "LoadStarted -1->0 v-1->0", "LoadCompleted -1->0 v-1->0 Level_0",
                  "LevelCompleted 0 v0 win 0", "LoadStarted 0->1 v0->1", "LoadCompleted 0->1 v0->1 Level_1",
                  "LevelCompleted 1 v1 loss 0", "LoadStarted 1->1 v1->1 reload",
                  "LoadCompleted 1->1 v1->1 reload Level_1", "LevelCompleted 1 v1 win 0"}));
    ASSERT_TRUE(Engine::Preferences::Store().WaitForWrites());
    const Engine::PrefsStore file(prefsPath);  // what the end-of-frame flush wrote
    EXPECT_EQ(file.GetInt(Progress::LastSuccessfulLevelIndex.Key(), -99), 1);
    EXPECT_EQ(file.GetInt(Progress::LastSuccessfulVirtualLevelIndex.Key(), -99), 1);
    EXPECT_FALSE(file.HasKey(Progress::DidCompleteAtLeastOnce.Key()));
}

TEST_F(LevelCycleTest, ASessionAfterARestartContinuesFromTheStoredProgress) {
    Brisklet::Tavoro::Common::ModuleManagement::Bootstrapper::Install();
    StartGame();
    Complete(true);
    Loader().LoadNextLevel();
    runtime->Step();
    Complete(false);  // a lost level is played again next session
    Restart();
    events.lines.clear();
    StartGame();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LoadStarted -1->1 v0->1", "LoadCompleted -1->1 v0->1 Level_1"}));
    Complete(true);
    Loader().LoadLevelWithIndex(4);
    runtime->Step();
    Complete(true);
    Restart();
    StartGame();
    EXPECT_EQ(Loader().CurrentLevelIndex(),
              0);  // after the last level, the first again (the loader is linear)
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 3);
    EXPECT_TRUE(Progress::DidCompleteAtLeastOnce.Value());
}

}  // namespace
