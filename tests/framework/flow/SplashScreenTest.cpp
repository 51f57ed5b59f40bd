// The splash sequence built in code: the four stages in order at their times with the
// defaults, the hold in real time, the request of the scene at build index 1, an early
// close of the splash scene, and the failures of a missing config, a build list without
// a second scene and an out-of-range stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/SplashScreenLifetimeEvent.h"
#include "framework/events/Subscriptions.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"
#include "framework/flow/splash/SplashScreenController.h"
#include "tests/framework/flow/SplashFixture.h"

namespace {

namespace Splash = SplashTest::Splash;
using Engine::GameObject;
using Splash::SplashScreenConfigModule;
using Splash::SplashScreenController;
using Splash::SplashScreenLifetimeStage;
using Names = std::vector<std::string>;

/// Knows two scenes and notes which it was asked to fill.
class FakeScenes : public Engine::ISceneSource {
public:
    bool SceneExists(std::string_view path) const override { return path == "Scenes/Next"; }
    // Reports success without adding any object, so a loaded scene stays empty and the list shows
    // which loads got this far.
    bool PopulateScene(Engine::Scene, std::string_view path, std::string&) override {
        populated.emplace_back(path);
        return true;
    }
    std::vector<std::string> populated;
};

class SplashScreenTest : public SplashTest::SplashFixture {
protected:
    void SetUp() override {
        SplashFixture::SetUp();
        Engine::SceneManager::SetSceneSource(&scenes);
        // The position in the list is the build index: the splash scene is 0 and the scene to be
        // requested is 1.
        Engine::SceneManager::SetBuildList({"Scenes/Splash", "Scenes/Next"});
    }
    // The base class closes the scenes while the source is still set. The source is then cleared
    // because it points to a member of this fixture, which is destroyed next.
    void TearDown() override {
        SplashFixture::TearDown();
        Engine::SceneManager::SetSceneSource(nullptr);
        Engine::SceneManager::SetBuildList({});
    }
    /// A logo group at full alpha and a controller fading it.
    void MakeSplash() {
        logo = GameObject::Create("Logo")->AddComponent<Engine::CanvasGroup>();
        GameObject::Create("SplashScreen")->AddComponent<SplashScreenController>()->logo = logo;
        // The record exists only after Boot. If MakeSplash ran first, the entries would note -1
        // instead of the logo's alpha.
        if (stages) stages->logo = logo;
    }

    FakeScenes scenes;
    std::unique_ptr<SplashScreenConfigModule> config = Engine::DataAsset::Create<SplashScreenConfigModule>();
    Engine::CanvasGroup* logo = nullptr;
};

// The default times add up as a fade-in of 0.5 s, a hold of 2 s and a fade-out of 0.5 s, which
// puts the stages at 0, 0.5, 2.5 and 3.0 s.
TEST_F(SplashScreenTest, DefaultsShowTheLogoAtHalfASecondHoldTwoAndRequestBuildIndexOneAtThree) {
    Boot({config.get()});
    MakeSplash();
    // 13 frames of 0.02 s are 0.26 s, about half of the fade-in of 0.5 s.
    runtime.StepFrames(13);
    EXPECT_NEAR(logo->alpha, 0.5f, 0.05f);  // linear fade-in, half-way
    // The helper counts only its own steps, so the 13 frames already run are added to get the
    // length of the whole sequence.
    const int frames = 13 + RunUntilControllerGone(400);

    ASSERT_NO_FATAL_FAILURE(ExpectStagesAt({0.0f, 0.5f, 2.5f, 3.0f}));
    EXPECT_FLOAT_EQ(stages->entries[0].logoAlpha, 1.0f);  // announced before the alpha is set to 0
    EXPECT_FLOAT_EQ(stages->entries[1].logoAlpha, 1.0f);
    EXPECT_FLOAT_EQ(stages->entries[2].logoAlpha, 1.0f);
    EXPECT_FLOAT_EQ(stages->entries[3].logoAlpha, 0.0f);
    // 3.0 s are 150 frames; the tolerance allows about five more or fewer.
    EXPECT_NEAR(frames * 0.02f, 3.0f, 0.1f);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Information,
                     "SplashScreenController: SceneLoadBehaviour is SceneWithBuildIndexOne. Will load scene "
                     "at Scenes/Next."));
    EXPECT_EQ(scenes.populated, Names{"Scenes/Next"});
}

// At half speed each fade of 0.5 s lasts 1 s of real time while the hold stays at 2 s, so the
// stages fall at 0, 1, 1 + 2 = 3 and 3 + 1 = 4 s.
TEST_F(SplashScreenTest, OnlyTheHoldIsMeasuredInRealTime) {
    Boot({config.get()});
    MakeSplash();
    Engine::Time::SetTimeScale(0.5f);  // fades take twice the real time, the hold does not
    RunUntilControllerGone(400);
    ExpectStagesAt({0.0f, 1.0f, 3.0f, 4.0f});
}

// With no fades, the two stages around each fade come together: the first pair at 0 s and the
// second after the hold of 2 s.
TEST_F(SplashScreenTest, WithoutALogoTheStagesStillFollowTheHold) {
    Boot({config.get()});
    // The controller is made by hand because MakeSplash would give it a logo.
    GameObject::Create("SplashScreen")->AddComponent<SplashScreenController>();
    RunUntilControllerGone(400);
    ExpectStagesAt({0.0f, 0.0f, 2.0f, 2.0f});
    EXPECT_EQ(
        log.Count(
            Engine::LogLevel::Warning,
            "SplashScreenController on 'SplashScreen': logo is not set; the stages follow without fades."),
        1);
}

/// Opens another scene when the logo is fully shown, as a template of that stage might.
void LoadNextAfterFadeIn(Engine::Object*, const Splash::Events::SplashScreenLifetimeEvent& e) {
    // Reacts to one stage only. The load is requested from inside the emission, while the
    // controller's sequence is still under way.
    if (e.LifetimeStage() == SplashScreenLifetimeStage::AfterFadeIn)
        Engine::SceneManager::LoadScene("Scenes/Next");
}

TEST_F(SplashScreenTest, ClosingTheSplashSceneEarlyEndsTheSequenceWithoutTheLaterStages) {
    Boot({config.get()});
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&LoadNextAfterFadeIn> loadNext;
    loadNext.Enable();
    MakeSplash();
    runtime.StepFrames(200);
    loadNext.Disable();
    EXPECT_EQ(stages->Names(), (Names{"BeforeFadeIn", "AfterFadeIn"}));
    EXPECT_EQ(scenes.populated, Names{"Scenes/Next"});
    EXPECT_EQ(GameObject::FindObjectOfType<SplashScreenController>(), nullptr);
}

TEST_F(SplashScreenTest, AMissingConfigFailsAtTheFirstStageAndNothingFollows) {
    // The config member exists but is not handed to the registry, so it is never bootstrapped and
    // the controller finds no instance.
    Boot({});
    MakeSplash();
    runtime.StepFrames(200);
    // The first stage is announced before the config is needed, so it is still recorded; the
    // failure stops what would follow.
    EXPECT_EQ(stages->Names(), Names{"BeforeFadeIn"});
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, SplashScreenConfigModule::NoInstanceExceptionMessage()));
    EXPECT_TRUE(scenes.populated.empty());
    EXPECT_NE(GameObject::FindObjectOfType<SplashScreenController>(), nullptr);
}

TEST_F(SplashScreenTest, ABuildListWithoutASecondSceneIsReportedAndTheSplashStays) {
    // Replaces the list from SetUp with one whose only index is 0.
    Engine::SceneManager::SetBuildList({"Scenes/Splash"});
    Boot({config.get()});
    MakeSplash();
    // The controller does not go away here, so all 200 frames run; these 4 s cover the sequence of
    // 3 s.
    RunUntilControllerGone(200);
    // The failure comes with the scene request after the last stage, so all four stages have been
    // announced by then.
    EXPECT_EQ(stages->Names(), SplashTest::AllStages());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Scene with build index 1 couldn't be loaded: the build list has 1 scenes"));
    EXPECT_TRUE(scenes.populated.empty());
    EXPECT_NE(GameObject::FindObjectOfType<SplashScreenController>(), nullptr);
}

TEST_F(SplashScreenTest, AnOutOfRangeStageHasNoTemplates) {
    try {
        // The cast gets a value past the compiler that the method has to reject itself. The config
        // is called directly, so no Boot is needed.
        config->GetPrefabsToInstantiate(static_cast<SplashScreenLifetimeStage>(4));
        FAIL() << "no exception";
    } catch (const Brisklet::Tavoro::Common::Core::TavoroCommonException& e) {
        EXPECT_EQ(std::string(e.what()), "lifetimeStage is out of range with a value of 4");
    }
    // A valid stage with nothing configured gives an empty list, not an exception.
    EXPECT_TRUE(config->GetPrefabsToInstantiate(SplashScreenLifetimeStage::AfterFadeOut).empty());
}

}  // namespace
