// The load routine over frames: what the loader reports while its events run,
// requests made during a load or from inside its completed event, and a step
// that fails (the loader takes the next request).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/events/Subscriptions.h"
#include "framework/levels/ILevelLoader.h"
#include "framework/levels/SceneLevelLoader.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Events = Brisklet::Tavoro::Common::LevelManagement::Events;
using Brisklet::Tavoro::Common::LevelManagement::ILevelLoader;
using Brisklet::Tavoro::Common::LevelManagement::SceneLevelLoader;
using Engine::LogLevel;

/// Notes what the loader reports while each load event runs, and may ask for the next level from inside
/// the completed event.
class LoaderProbe {
public:
    explicit LoaderProbe(ILevelLoader& loader) : _loader(loader) { _subscriptions.Enable(); }
    ~LoaderProbe() { _subscriptions.Disable(); }
    LoaderProbe(const LoaderProbe&) = delete;
    LoaderProbe& operator=(const LoaderProbe&) = delete;

    bool requestNextOnCompleted = false;
    std::vector<std::string> seen;  ///< "Started at 0 v0 loading"

private:
    void Note(const char* kind) {
        seen.push_back(std::string(kind) + " at " + std::to_string(_loader.CurrentLevelIndex()) + " v" +
                       std::to_string(_loader.VirtualCurrentLevelIndex()) +
                       (_loader.IsLoading() ? " loading" : " idle"));
    }
    void OnLevelLoadStarted(Engine::Object*, const Events::LevelLoadStartedEvent&) { Note("Started"); }
    void OnLevelLoadCompleted(Engine::Object*, const Events::LevelLoadCompletedEvent&) {
        Note("Completed");
        if (requestNextOnCompleted) _loader.LoadNextLevel();
    }
    ILevelLoader& _loader;
    Bus::Subscriptions<&LoaderProbe::OnLevelLoadStarted, &LoaderProbe::OnLevelLoadCompleted> _subscriptions{
        this};
};

class LoadRoutineTest : public LevelTest::LevelFixture {};

TEST_F(LoadRoutineTest, IndicesChangeOnlyBeforeTheCompletedEventAndARequestFromItIsRefused) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"});
    LoaderProbe probe(Loader());
    probe.requestNextOnCompleted = true;
    Loader().LoadFirstLevel();
    runtime->Step();
    // The started event still sees the old indices, -1 and v-1. The completed event sees the new
    // ones, but IsLoading is still true at that point, which is why the request made from inside
    // it is refused.
    EXPECT_EQ(probe.seen,
              (std::vector<std::string>{"Started at -1 v-1 loading", "Completed at 0 v0 loading"}));
    // One completed event ran with the flag set, so exactly one refusal is logged and the index
    // stays at 0.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "PrefabLevelLoader (base): Already loading a level! Ignoring load request."),
              1);
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_FALSE(Loader().IsLoading());

    // Without this the completed event of the next load would ask for yet another level.
    probe.requestNextOnCompleted = false;
    Loader().LoadNextLevel();  // once the load has ended, the next request is taken
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
}

TEST_F(LoadRoutineTest, ARequestDuringASceneLoadIsDroppedAndChangesNothing) {
    Boot({"LevelServiceLocator", "SceneLoaderAdditive", "SceneLevels"});
    Loader().LoadLevelWithIndex(0);
    // Fatal on failure, because the two requests below prove nothing unless a load is still in
    // progress.
    ASSERT_TRUE(Loader().IsLoading());  // the scene opens on a later frame
    Loader().LoadNextLevel();
    Loader().LoadLevelWithIndex(1, false);
    // Both ways of asking, next level and explicit index, go through the same refusal, which gives
    // two errors.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "SceneLevelLoader (base): Already loading a level! Ignoring load request."),
              2);
    // The pending load has not published its index yet, and the dropped requests have not moved it
    // either.
    EXPECT_EQ(Loader().CurrentLevelIndex(), -1);
    EXPECT_GE(StepUntilLoaded(), 1);
    // One started and one completed line: the dropped requests raise no events, and the original
    // load to level 0 finishes as if they had not been made.
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LoadStarted -1->0 v-1->0", "LoadCompleted -1->0 v-1->0 Level_0"}));
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 0);
}

TEST_F(LoadRoutineTest, AFailingStepEndsTheLoadAndTheLoaderTakesTheNextRequest) {
    Boot({"LevelServiceLocator", "SceneLoaderAdditive", "BrokenSceneLevels"});
    Loader().LoadLevelWithIndex(0);
    StepUntilLoaded();
    Loader().LoadLevelWithIndex(1);  // Scenes/Broken names a component type that does not exist
    StepUntilLoaded();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "SceneLevelLoader (base): Loading level 1 failed and was abandoned! SceneLevelLoader: "
                     "The level scene Scenes/Broken could not be loaded!"));
    // The indices change late in the routine, so a failed step leaves them at the last level that
    // loaded.
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 0);
    // The started event was already raised when the step failed, and no completed event follows
    // it. A listener that waits for completion must allow for this.
    EXPECT_EQ(events.lines.back(), "LoadStarted 0->1 v0->1");

    Loader().LoadLevelWithIndex(0);  // Meadow was unloaded before the failure: nothing is left to unload
    StepUntilLoaded();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "SceneLevelLoader (base): Skipping unload because previousLevelIndex is 0, but "
                             "previousLevelRuntime is invalid!"));
    // The loader still reports level 0 as current, so asking for 0 counts as a reload even though
    // its scene is gone. The missing runtime is logged, the unload is skipped and the load carries
    // on.
    EXPECT_EQ(events.lines.back(), "LoadCompleted 0->0 v0->0 reload Level_0");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByPath("Scenes/Meadow").IsValid());
    EXPECT_EQ(SceneLevelLoader::Instance().CurrentLevelRuntime(),
              Engine::SceneManager::GetSceneByPath("Scenes/Meadow"));
}

TEST_F(LoadRoutineTest, ALevelWhoseRootDestroysItselfWhileCreatedFailsTheLoad) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "SelfDestroyingLevels"});
    Loader().LoadLevelWithIndex(0);
    StepUntilLoaded();
    Loader().LoadLevelWithIndex(1);  // its root carries DestroyOnInit (Created, immediate)
    StepUntilLoaded();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "PrefabLevelLoader (base): Loading level 1 failed and was abandoned! PrefabLevelLoader: "
                     "The level SelfDestroying was destroyed while it was instantiated!"));
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_EQ(events.lines.back(), "LoadStarted 0->1 v0->1");
    EXPECT_EQ(Engine::GameObject::Find("SelfDestroying"), nullptr);
}

}  // namespace
