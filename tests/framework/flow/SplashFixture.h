#pragma once
// Shared set-up of the splash screen tests: every type the splash scene uses registered,
// a headless runtime at 50 frames per second, captured log lines, and a record of the
// splash stages as the bus announced them. Tear-down closes the scenes and the content.
//
//   class MyTest : public SplashTest::SplashFixture {};
//   TEST_F(MyTest, Runs) { Boot({config.get()}); ...; RunFrames(200); EXPECT_EQ(stages.Names(), ...); }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/SplashScreenLifetimeEvent.h"
#include "framework/events/Subscriptions.h"
#include "framework/modules/ModuleRegistry.h"

namespace SplashTest {

namespace Splash = Brisklet::Tavoro::Common::SplashScreen;

/// The four stage names in their order.
const std::vector<std::string>& AllStages();

/// One announced stage: when (real time since start-up) and what the scene looked like then.
struct StageEntry {
    Splash::SplashScreenLifetimeStage stage;
    float realtime;   ///< Time::realtimeSinceStartup at the emission
    float logoAlpha;  ///< the watched logo's alpha then (-1 without one)
    int markers;      ///< StageMarker objects alive then
};

/// Listens to the splash bus while alive.
class StageRecord {
public:
    StageRecord();
    ~StageRecord();
    StageRecord(const StageRecord&) = delete;
    StageRecord& operator=(const StageRecord&) = delete;

    std::vector<StageEntry> entries;        ///< in emission order
    Engine::Ref<Engine::CanvasGroup> logo;  ///< whose alpha entries note
    /// The member names of the stages in emission order.
    std::vector<std::string> Names() const;

private:
    void OnSplashScreenLifetime(Engine::Object* sender, const Splash::Events::SplashScreenLifetimeEvent& e);
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&StageRecord::OnSplashScreenLifetime> _subscriptions{
        this};
};

/// Marks template instances: Awake appends the object's name to Awakened().
class StageMarker : public Engine::Behaviour {
public:
    void Awake() override;
    /// Names of the markers woken so far, in order.
    static std::vector<std::string>& Awakened();
};

class SplashFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Bootstraps an event bus config (emissions not logged) and modules, then starts recording stages.
    void Boot(const std::vector<Brisklet::Tavoro::Common::ModuleManagement::Module*>& modules);
    /// Opens the splash scene of the open content ("Scenes/Splash") at once and watches its logo.
    void OpenSplashScene();
    /// Steps frames until the splash controller is gone or maxFrames have passed; returns frames stepped.
    int RunUntilControllerGone(int maxFrames);
    /// Expects the four stages in order, each the given seconds after the first within 0.1 s (a wait
    /// ends on the frame after its condition holds, so a stage may come a few frames late).
    void ExpectStagesAt(const std::vector<float>& seconds) const;

    static Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Global(); }

    Engine::Runtime runtime{{.frameTime = 0.02f}};
    Engine::CaptureLogSink log;
    std::unique_ptr<StageRecord> stages;

private:
    std::unique_ptr<Brisklet::Tavoro::Common::EventBus::EventBusConfigModule> _busConfig;
    std::unique_ptr<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry> _registry;
};

}  // namespace SplashTest
