// The start-up chain: the root wrapper made from its resource makes one of each
// wrapper, in order, kept across scene loads; a second root copy makes nothing;
// inside the editor a wrapper with enableInEditor off removes itself.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "sdk/AnalyticsWrapper.h"
#include "sdk/AttributionWrapper.h"
#include "sdk/MarrowbeamSDKWrapper.h"
#include "sdk/SocialSdkWrapper.h"
#include "sdk/adapters/AnalyticsSettings.h"

namespace {

using Brisklet::SDK::AnalyticsSettings;
using Brisklet::SDK::AnalyticsWrapper;
using Brisklet::SDK::AttributionWrapper;
using Brisklet::SDK::SocialSdkWrapper;
using Brisklet::SDK::Marrowbeam::MarrowbeamSDKWrapper;

class StartupChainTest : public HoneyTest::SdkFixture {
protected:
    template <class T>
    static int Count() {
        std::vector<T*> found;
        Engine::GameObject::FindObjectsOfType<T>(found, true);
        return static_cast<int>(found.size());
    }
    // Gives the position of the first entry containing the text, at any level, or -1 if there is
    // none. Positions follow the order of logging, so comparing two of them compares when things
    // happened.
    int IndexOf(std::string_view text) const {
        const auto& entries = log.Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    static Engine::Prefab* Template(const char* path) {
        return Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>(path);
    }
};

TEST_F(StartupChainTest, TheRootMakesEachWrapperOnceInOrderAndTheyOutliveSceneLoads) {
    Start();
    EXPECT_EQ(Count<MarrowbeamSDKWrapper>(), 1);
    EXPECT_EQ(Count<AnalyticsWrapper>(), 1);
    EXPECT_EQ(Count<AnalyticsSettings>(), 1);
    EXPECT_EQ(Count<SocialSdkWrapper>(), 1);
    EXPECT_EQ(Count<AttributionWrapper>(), 1);
    // Each service logs a line as it starts, so the order of these lines stands for the order of
    // the chain: analytics, then social, then attribution.
    EXPECT_LT(IndexOf("LocalAnalyticsSdk: Writing events"), IndexOf("LocalSocialSdk: Initialising"));
    EXPECT_LT(IndexOf("LocalSocialSdk: Initialising"), IndexOf("LocalAttributionSdk: Debug mode off"));
    EXPECT_GE(IndexOf("LocalSocialSdk: Initialised"), 0);  // both callbacks ran

    // No scene is loaded in this test. What is checked is that each wrapper's object sits in the
    // scene for kept objects, which is what carries it across a load.
    const Engine::Scene kept = Engine::SceneManager::DontDestroyOnLoadScene();
    for (Engine::Behaviour* wrapper : std::initializer_list<Engine::Behaviour*>{
             MarrowbeamSDKWrapper::Instance(), AnalyticsWrapper::Instance(), SocialSdkWrapper::Instance(),
             AttributionWrapper::Instance()})
        EXPECT_EQ(wrapper->gameObject().scene(), kept) << wrapper->gameObject().name();
}

TEST_F(StartupChainTest, ASecondRootCopyIsRemovedAndMakesNoSecondSet) {
    Start();
    // The start-up hook has already made one root, so this second copy from the same resource is
    // the duplicate. The frame after it gives the copy time to go before anything is counted.
    Engine::Instantiate(*Template("Resources/MarrowbeamSDKWrapper"));
    runtime->Step();
    EXPECT_EQ(Count<MarrowbeamSDKWrapper>(), 1);
    EXPECT_EQ(Count<AnalyticsWrapper>(), 1);
    // Counting objects alone would miss a second analytics wrapper that started and was then
    // removed; a second start would leave a second line here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Information, "LocalAnalyticsSdk: Writing events"), 1);
}

TEST_F(StartupChainTest, InsideTheEditorOnlyWrappersEnabledThereStart) {
    // Has to be set before a root becomes active, since the wrapper decides by it whether to stay.
    // Start() is not called, so the roots made by hand are the only ones.
    Engine::Application::SetIsEditor(true);
    // Created inactive so that the template and the flag can be set before the wrapper wakes;
    // SetActive(true) then starts it with both in place.
    Engine::GameObject* root = Engine::GameObject::Create("Root", nullptr, false);
    auto* wrapper = root->AddComponent<MarrowbeamSDKWrapper>();
    wrapper->analyticsWrapperTemplate = Template("Prefabs/SDK/AnalyticsWrapper");
    wrapper->enableInEditor = false;
    root->SetActive(true);
    runtime->Step();
    // The wrapper pointer must not be used from here on, as its object is gone; it is assigned
    // anew below.
    EXPECT_EQ(Count<MarrowbeamSDKWrapper>(), 0);
    EXPECT_EQ(Count<AnalyticsWrapper>(), 0);

    // The same set-up with the flag on. It also shows that the removed first root does not linger
    // as the existing instance, or this one would be dropped as a duplicate.
    wrapper = Engine::GameObject::Create("Root", nullptr, false)->AddComponent<MarrowbeamSDKWrapper>();
    wrapper->analyticsWrapperTemplate = Template("Prefabs/SDK/AnalyticsWrapper");  // enabled in the editor
    wrapper->enableInEditor = true;
    wrapper->gameObject().SetActive(true);
    runtime->Step();
    EXPECT_EQ(Count<AnalyticsWrapper>(), 1);
}

TEST_F(StartupChainTest, AMissingRootResourceIsAnErrorAndStartsNothing) {
    // With the database closed before the hook runs, the root resource cannot be found. The
    // failure has to end in a logged error while the frame still completes.
    Engine::AssetDatabase::Global().Close();
    Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No resource named MarrowbeamSDKWrapper"));
    EXPECT_EQ(Count<AnalyticsWrapper>(), 0);
}

}  // namespace
