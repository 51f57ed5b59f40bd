// The splash scene loaded from fixture content: each scene-load behaviour of the module,
// the templates of each stage, and durations below 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"
#include "framework/flow/splash/SplashScreenController.h"
#include "tests/framework/flow/SplashFixture.h"

namespace {

namespace Splash = SplashTest::Splash;
using Engine::GameObject;
using Splash::SplashScreenConfigModule;
using Splash::SplashScreenController;
using Names = std::vector<std::string>;

class SplashContentTest : public SplashTest::SplashFixture {};

struct LoadCase {
    const char* module;      ///< fixture module below Modules/
    const char* line;        ///< the information line after the fade-out
    const char* nextObject;  ///< an object of the scene opened next, or nullptr when none opens
};

// GoogleTest finds this by argument-dependent lookup and prints the module name for a case;
// without it the struct would appear as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.module;
}

// Joins the splash fixture with the parameter interface, so TEST_P has both the fixture's helpers
// and GetParam().
class SplashLoadBehaviourTest : public SplashContentTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SplashLoadBehaviourTest, AfterTheFadeOutTheConfiguredSceneOpens) {
    const LoadCase& c = GetParam();
    // The order matters: the content must be open before the module can be loaded from it, and the
    // module must be booted before the splash scene opens and uses it.
    ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/flow/fixtures"));
    Boot({assets().LoadAsset<SplashScreenConfigModule>(std::string("Modules/") + c.module)});
    OpenSplashScene();
    // At 0.02 s a frame the 0.4 s sequence takes about 20 frames, so 60 leave ample time for the
    // next scene to open.
    runtime.StepFrames(60);  // 0.1 + 0.2 + 0.1 s and a few frames
    EXPECT_EQ(stages->Names(), SplashTest::AllStages());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Information,
                             std::string("SplashScreenController: SceneLoadBehaviour is ") + c.line));
    // When a scene opens, the splash controller must be gone with the old scene. With loading
    // disabled the splash scene stays as the only one, and its controller with it.
    if (c.nextObject) {
        EXPECT_NE(GameObject::Find(c.nextObject), nullptr);
        EXPECT_EQ(GameObject::FindObjectOfType<SplashScreenController>(), nullptr);
    } else {
        EXPECT_NE(GameObject::FindObjectOfType<SplashScreenController>(), nullptr);
        EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
    }
}

// The last argument names each case after its module, for example a suffix of "/Custom".
// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, SplashLoadBehaviourTest,
    ::testing::Values(LoadCase{"BuildIndexOne", "SceneWithBuildIndexOne. Will load scene at Scenes/Next.",
                               "NextScene"},
                      LoadCase{"Custom", "CustomScene. Will load scene at Scenes/Custom.", "CustomScene"},
                      LoadCase{"Disabled", "Disabled. Will not perform any scene load operations.", nullptr}),
    [](const ::testing::TestParamInfo<LoadCase>& param) { return std::string(param.param.module); });

TEST_F(SplashContentTest, EachStageInstantiatesItsTemplatesInOrderAfterItsListeners) {
    ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/flow/fixtures"));
    Boot({assets().LoadAsset<SplashScreenConfigModule>("Modules/BuildIndexOne")});
    OpenSplashScene();
    // One frame is enough for the first stage, and MarkerA is examined before the later frames go
    // on to open the next scene.
    runtime.Step();
    GameObject* a = GameObject::Find("MarkerA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().position(), Engine::Vector3(1.0f, 2.0f, 3.0f));  // the template's own pose
    runtime.StepFrames(60);
    EXPECT_EQ(SplashTest::StageMarker::Awakened(), (Names{"MarkerA", "MarkerB", "MarkerC"}));
    std::vector<int> markers;
    for (const SplashTest::StageEntry& entry : stages->entries) markers.push_back(entry.markers);
    // The counts show that no marker exists when the first stage is announced, that A and B exist
    // by the second, and that C arrives only after the fourth entry was noted.
    EXPECT_EQ(markers, (std::vector<int>{0, 2, 2, 2}));  // a stage's listeners run before its templates exist
}

TEST_F(SplashContentTest, NegativeDurationsReadAsZeroSoTheSequenceEndsWithinAFewFrames) {
    ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/flow/fixtures"));
    auto* config = assets().LoadAsset<SplashScreenConfigModule>("Modules/Negative");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->FadeInDuration(), 0.0f);
    EXPECT_EQ(config->WaitDuration(), 0.0f);
    EXPECT_EQ(config->FadeOutDuration(), 0.0f);
    Boot({config});
    OpenSplashScene();
    // Three waits of at most two frames each need 6, so 8 are enough.
    runtime.StepFrames(8);  // each of the three waits ends a frame or two after it started
    EXPECT_EQ(stages->Names(), SplashTest::AllStages());
    // A fade-out of zero length still has to set its final value, otherwise the logo would stay
    // visible.
    EXPECT_FLOAT_EQ(stages->logo->alpha, 0.0f);
}

}  // namespace
