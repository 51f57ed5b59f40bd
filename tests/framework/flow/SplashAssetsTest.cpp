// The splash scene of the real assets with the real module asset: the logo canvas group
// with its title fades in and out, the four stages come at their documented times, and
// the scene at build index 1 (the game scene) is requested about 3 s after the start.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"
#include "tests/framework/flow/SplashFixture.h"

namespace {

using SplashScreenConfigModule = SplashTest::Splash::SplashScreenConfigModule;

/// The real content's scenes, except that only the splash is built: the scenes after it are
/// noted, since their game components are not registered here.
class SplashThenNote : public Engine::ISceneSource {
public:
    bool SceneExists(std::string_view path) const override {
        return Engine::AssetDatabase::Global().SceneExists(path);
    }
    bool PopulateScene(Engine::Scene scene, std::string_view path, std::string& error) override {
        if (path == "Scenes/Splash") return Engine::AssetDatabase::Global().PopulateScene(scene, path, error);
        requested.emplace_back(path);
        return true;
    }
    std::vector<std::string> requested;
};

class SplashAssetsTest : public SplashTest::SplashFixture {};

TEST_F(SplashAssetsTest, TheRealSplashSceneFadesItsLogoAndRequestsTheGameSceneAfterThreeSeconds) {
    ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/assets"));
    SplashThenNote scenes;
    Engine::SceneManager::SetSceneSource(&scenes);
    ASSERT_EQ(Engine::SceneManager::GetScenePathByBuildIndex(0), "Scenes/Splash");
    auto* config = Engine::Resources::Load<SplashScreenConfigModule>("SplashScreenConfigModule");
    ASSERT_NE(config, nullptr);
    Boot({config});
    OpenSplashScene();
    auto* title = Engine::GameObject::FindObjectOfType<Engine::TextLabel>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "HoneyVac");
    EXPECT_TRUE(title->transform().IsChildOf(stages->logo->transform()));

    const int frames = RunUntilControllerGone(400);
    ASSERT_NO_FATAL_FAILURE(ExpectStagesAt({0.0f, 0.5f, 2.5f, 3.0f}));
    EXPECT_NEAR(frames * 0.02f, 3.0f, 0.1f);
    EXPECT_FLOAT_EQ(stages->entries[1].logoAlpha, 1.0f);
    EXPECT_FLOAT_EQ(stages->entries[3].logoAlpha, 0.0f);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Information,
                     "SplashScreenController: SceneLoadBehaviour is SceneWithBuildIndexOne. Will load scene "
                     "at Scenes/Game."));
    EXPECT_EQ(scenes.requested, std::vector<std::string>{"Scenes/Game"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
