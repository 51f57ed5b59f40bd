// The two engine-facing loaders on fixture content: level templates instantiated
// and destroyed, level scenes opened beside the game scene or replacing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/levels/PrefabLevelLoader.h"
#include "framework/levels/SceneLevelLoader.h"
#include "tests/framework/levels/LevelFixture.h"
#include "tests/framework/levels/LevelMarker.h"

namespace {

using Brisklet::Tavoro::Common::LevelManagement::PrefabLevelLoader;
using Brisklet::Tavoro::Common::LevelManagement::SceneLevelLoader;
using Engine::LogLevel;
using LevelTest::LevelMarker;

class ConcreteLoaderTest : public LevelTest::LevelFixture {
protected:
    // Searches afresh at each call, so the size of the result tells how many level instances are
    // alive right now.
    static std::vector<LevelMarker*> Markers() {
        std::vector<LevelMarker*> markers;
        Engine::GameObject::FindObjectsOfType(markers);
        return markers;
    }
    static Engine::GameObject* PrefabLevel() {
        return PrefabLevelLoader::Instance().CurrentLevelRuntime().get();
    }
    /// Position of the first log entry that contains text, or -1.
    int LogPosition(std::string_view text) const {
        const auto& entries = log.Entries();
        auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.message.find(text) != std::string::npos;
        });
        // Entries are kept in the order they were logged, so comparing two positions compares
        // which message came first.
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }
};

// The stored position and rotation of the template are not taken over: the instance is placed at
// the origin without a turn.
TEST_F(ConcreteLoaderTest, APrefabLevelIsOneRootInstanceAtTheOrigin) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"});
    Loader().LoadFirstLevel();
    runtime->Step();
    Engine::GameObject* level = PrefabLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform().parent(), nullptr);
    EXPECT_EQ(level->transform().localPosition(), Engine::Vector3());  // the template stores (4, 0, -2)
    EXPECT_EQ(level->transform().localRotation(), Engine::Quaternion::Identity());  // and a 90 degree turn
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0]->levelNumber, 0);
    EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Loading Level0"), 1);
    EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Cleaning up"), 1);
    // There is no earlier level at the first load, so the unload step has nothing to do, while the
    // clean-up message still appears.
    EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Unloading"), 0);
}

TEST_F(ConcreteLoaderTest, APrefabReloadDestroysTheOldInstanceAndMakesAFreshOne) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"});
    Loader().LoadFirstLevel();
    runtime->Step();
    // A Ref compares equal to null once its object is destroyed, which a plain pointer could not
    // show.
    const Engine::Ref<Engine::GameObject> old = PrefabLevel();
    // Changes the running instance, not the template, so a fresh copy is recognised by the missing
    // mark.
    Markers()[0]->touched = true;
    Loader().ReloadCurrentLevel();
    // The unload is logged within the reload call. The old object is still there to give its name,
    // as it is gone only after the next step.
    EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Unloading " + old->name()), 1);
    runtime->Step();
    EXPECT_EQ(old, nullptr);
    ASSERT_NE(PrefabLevel(), nullptr);
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_FALSE(Markers()[0]->touched);
    // Counts both the first load and the reload, since the log is not cleared between them.
    EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Loading Level0"), 2);
}

TEST_F(ConcreteLoaderTest, APrefabLevelDestroyedBySomeoneElseIsNotUnloadedAgain) {
    Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"});
    Loader().LoadFirstLevel();
    // The passes build on each other: the first goes from level 0 to 1 and the second from 1 to 2.
    // In the first the old object is already gone when the next level is asked for; in the second
    // its destruction has only been requested.
    for (const bool frameEnded : {true, false}) {
        SCOPED_TRACE(frameEnded ? "destroyed last frame" : "destroy pending");
        // Without this, the second pass could be satisfied by the error logged in the first.
        log.Clear();
        Engine::Object::Destroy(PrefabLevel());
        if (frameEnded) runtime->Step();
        // Read before the load, because the message names the level being left and the index
        // changes with the load.
        const int previous = Loader().CurrentLevelIndex();
        Loader().LoadNextLevel();
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "PrefabLevelLoader (base): Skipping unload because previousLevelIndex is " +
                                     std::to_string(previous) + ", but previousLevelRuntime is invalid!"));
        EXPECT_EQ(log.Count(LogLevel::Information, "PrefabLevelLoader: Unloading"), 0);
        runtime->Step();
        EXPECT_EQ(Loader().CurrentLevelIndex(), previous + 1);
        // The level destroyed from outside and the new one must not both remain, in either pass.
        ASSERT_EQ(Markers().size(), 1u);
        EXPECT_EQ(Markers()[0]->levelNumber, previous + 1);
    }
}

TEST_F(ConcreteLoaderTest, AnAdditiveLevelChangeLeavesExactlyOneLevelSceneOpen) {
    Boot({"LevelServiceLocator", "SceneLoaderAdditive", "SceneLevels"});
    // Stands for the game's own scene, which an additive level change has to leave open and
    // active.
    const Engine::Scene game = Engine::SceneManager::CreateScene("Game");
    Loader().LoadLevelWithIndex(0);
    // The load takes several frames, so the runtime is stepped until it has finished.
    StepUntilLoaded();
    EXPECT_EQ(SceneLevelLoader::Instance().CurrentLevelRuntime(),
              Engine::SceneManager::GetSceneByPath("Scenes/Meadow"));
    // Drops the messages of the first load, so the positions below belong to the change from
    // Meadow to Orchard.
    log.Clear();
    Loader().LoadNextLevel();
    StepUntilLoaded();
    const Engine::Scene orchard = Engine::SceneManager::GetSceneByPath("Scenes/Orchard");
    ASSERT_TRUE(orchard.IsValid());
    EXPECT_EQ(SceneLevelLoader::Instance().CurrentLevelRuntime(), orchard);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByPath("Scenes/Meadow").IsValid());
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);  // the game scene and the new level
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), game);
    EXPECT_EQ(Markers().size(), 1u);
    const int unloading = LogPosition("SceneLevelLoader: Unloading Scenes/Meadow");
    const int loading = LogPosition("SceneLevelLoader: Loading Scenes/Orchard");
    const int cleaning = LogPosition("SceneLevelLoader: Cleaning up");
    // A missing message has position -1. As the first position must be at least 0 and each later
    // one greater, this chain also proves that all three were logged.
    EXPECT_GE(unloading, 0);
    EXPECT_LT(unloading, loading);
    EXPECT_LT(loading, cleaning);
}

TEST_F(ConcreteLoaderTest, ASingleModeLevelReplacesTheOpenScenesWithoutAnUnload) {
    Boot({"LevelServiceLocator", "SceneLoaderSingle", "SceneLevels"});
    const Engine::Scene game = Engine::SceneManager::CreateScene("Game");
    Loader().LoadLevelWithIndex(0);
    StepUntilLoaded();
    // The handle outlives the scene it names and turns invalid once the replacing load has closed
    // it.
    EXPECT_FALSE(game.IsValid());
    Loader().LoadNextLevel();
    StepUntilLoaded();
    // One message for each of the two loads, so the unload is skipped for the very first level as
    // well.
    EXPECT_EQ(
        log.Count(LogLevel::Information,
                  "SceneLevelLoader (base): Skipping unload because the loader specified it doesn't need an "
                  "unload call."),
        2);
    EXPECT_EQ(log.Count(LogLevel::Information, "SceneLevelLoader: Unloading"), 0);
    // One scene is left: the second level has replaced the first, which had already replaced the
    // game scene.
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneLevelLoader::Instance().CurrentLevelRuntime(),
              Engine::SceneManager::GetSceneByPath("Scenes/Orchard"));
    EXPECT_EQ(events.lines.back(), "LoadCompleted 0->1 v0->1 Level_1");
}

}  // namespace
