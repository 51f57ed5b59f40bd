// Level changes leak nothing: a thousand loads and unloads of fixture levels
// leave the live object count, the loaded assets and the routines where they
// were after the first change. Run it in the sanitizer build too.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

struct LeakCase {
    const char* loaderModule;
    const char* databaseModule;
};

class LevelLeakTest : public LevelTest::LevelFixture, public ::testing::WithParamInterface<LeakCase> {};

TEST_P(LevelLeakTest, AThousandLevelChangesLeaveTheCountsFlat) {
    Boot({"LevelServiceLocator", GetParam().loaderModule, GetParam().databaseModule});
    Loader().LoadFirstLevel();
    StepUntilLoaded();
    Loader().LoadNextLevel();
    StepUntilLoaded();
    runtime->Step();  // the previous level's deferred destruction
    const size_t objects = Engine::Object::LiveCount();
    const int loadedAssets = assets().loadedCount();
    const int scenes = Engine::SceneManager::sceneCount();
    for (int change = 0; change < 1000; ++change) {
        if (change % 3 == 0)
            Loader().ReloadCurrentLevel();
        else
            Loader().LoadNextLevel();
        StepUntilLoaded();
        runtime->Step();
        ASSERT_EQ(Engine::Object::LiveCount(), objects) << "after change " << change;
    }
    EXPECT_EQ(assets().loadedCount(), loadedAssets);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), scenes);
    EXPECT_EQ(runtime->routineCount(), 0u);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1 + 666);
}

INSTANTIATE_TEST_SUITE_P(Loaders, LevelLeakTest,
                         ::testing::Values(LeakCase{"PrefabLoaderLinear", "FiveLevels"},
                                           LeakCase{"SceneLoaderAdditive", "SceneLevels"}),
                         [](const ::testing::TestParamInfo<LeakCase>& param) {
                             return std::string(param.param.loaderModule);
                         });

}  // namespace
