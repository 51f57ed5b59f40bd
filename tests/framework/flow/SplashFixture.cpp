/*
 * Registers the types of the splash scene, boots the modules and records every announced stage
 * with its time, logo alpha and marker count. Boot must come before OpenSplashScene, because it
 * creates the record that the scene's logo is handed to. Frames are then stepped until the
 * controller is gone, and the recorded times are compared with the expected offsets. The record is
 * fed by the event bus alone, from its construction to its destruction.
 */
#include "tests/framework/flow/SplashFixture.h"

#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/EventBus.h"
#include "framework/events/EventBusTypes.h"
#include "framework/flow/FlowTypes.h"
#include "framework/flow/splash/SplashScreenController.h"
#include "framework/modules/ModuleManagementTypes.h"
#include "framework/tweening/TweeningTypes.h"

namespace SplashTest {

namespace Bus = Brisklet::Tavoro::Common::EventBus;

const std::vector<std::string>& AllStages() {
    static const std::vector<std::string> names{"BeforeFadeIn", "AfterFadeIn", "BeforeFadeOut",
                                                "AfterFadeOut"};
    return names;
}

StageRecord::StageRecord() {
    _subscriptions.Enable();
}

StageRecord::~StageRecord() {
    _subscriptions.Disable();
}

std::vector<std::string> StageRecord::Names() const {
    std::vector<std::string> names;
    for (const StageEntry& entry : entries) names.emplace_back(Splash::ToString(entry.stage));
    return names;
}

// Runs during the emission, so the alpha and the marker count describe the scene at that very
// moment and not at the end of the frame.
void StageRecord::OnSplashScreenLifetime(Engine::Object*,
                                         const Splash::Events::SplashScreenLifetimeEvent& e) {
    std::vector<StageMarker*> markers;
    Engine::GameObject::FindObjectsOfType(markers);
    // Without a logo the entry gets -1, which cannot be mistaken for an alpha between 0 and 1.
    const Engine::CanvasGroup* group = logo.get();
    entries.push_back({e.LifetimeStage(), Engine::Time::realtimeSinceStartup(), group ? group->alpha : -1.0f,
                       static_cast<int>(markers.size())});
}

void StageMarker::Awake() {
    Awakened().push_back(gameObject().name());
}

std::vector<std::string>& StageMarker::Awakened() {
    // Shared by all tests of the process, which is why SetUp empties it.
    static std::vector<std::string> names;
    return names;
}

void SplashFixture::SetUp() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(types);
    Engine::RegisterUiTypes(types);
    Brisklet::Tavoro::Common::ModuleManagement::RegisterModuleManagementTypes(Engine::TypeRegistry::Global());
    Bus::RegisterEventBusTypes(types);
    Engine::RegisterTweenTypes(types);
    Brisklet::Tavoro::Common::RegisterTweeningTypes(types);
    Brisklet::Tavoro::Common::RegisterFlowTypes(types);
    types.Component<StageMarker>("StageMarker").Inherit<Engine::Behaviour>();
    StageMarker::Awakened().clear();
}

void SplashFixture::TearDown() {
    // The record goes first, so it unsubscribes while the bus config and the registry still exist.
    // The scenes are closed before the modules and the content they may use.
    stages.reset();
    Engine::SceneManager::CloseAll();
    _registry.reset();
    _busConfig.reset();
    assets().Close();
}

void SplashFixture::OpenSplashScene() {
    // LoadScene only requests the scene; the next call carries the request out now, without
    // stepping a frame, so the controller can be looked up right away.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Splash"));
    Engine::SceneManager::ProcessReplacingLoad();
    auto* controller = Engine::GameObject::FindObjectOfType<Splash::SplashScreenController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->logo.get(), nullptr);
    stages->logo = controller->logo;
}

void SplashFixture::Boot(const std::vector<Brisklet::Tavoro::Common::ModuleManagement::Module*>& modules) {
    _busConfig = Bus::EventBusConfigModule::Create({.logEmit = false});
    _registry = Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
    // The registry holds plain pointers: the fixture owns the bus config, and the caller must keep
    // its own modules alive until tear-down.
    _registry->modules = {_busConfig.get()};
    for (auto* module : modules) _registry->modules.push_back(module);
    _registry->Bootstrap();
    stages = std::make_unique<StageRecord>();
}

int SplashFixture::RunUntilControllerGone(int maxFrames) {
    int frames = 0;
    // A result equal to maxFrames normally means that the controller never went away. A three
    // second splash takes about 150 frames of 0.02 s, well below a limit of 400.
    while (frames < maxFrames && Engine::GameObject::FindObjectOfType<Splash::SplashScreenController>()) {
        runtime.Step();
        ++frames;
    }
    return frames;
}

void SplashFixture::ExpectStagesAt(const std::vector<float>& seconds) const {
    // Comparing the names first proves that there are four entries, and the size check then keeps
    // every index in the loop valid. Both assertions leave only this function, so a caller that
    // reads entries afterwards has to check for fatal failures.
    ASSERT_EQ(stages->Names(), AllStages());
    ASSERT_EQ(seconds.size(), stages->entries.size());
    // Times count from the first stage, not from start-up: with 2.5 expected, a stage 2.4 to 2.6 s
    // after the first one passes.
    for (size_t i = 0; i < seconds.size(); ++i)
        EXPECT_NEAR(stages->entries[i].realtime - stages->entries[0].realtime, seconds[i], 0.1f)
            << AllStages()[i];
}

}  // namespace SplashTest
