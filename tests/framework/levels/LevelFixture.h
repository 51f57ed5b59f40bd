#pragma once
// Shared set-up of the level tests: the level types registered, the fixture
// content open, a private prefs file, a headless runtime, captured log lines,
// and a record of the four level events in the order they were emitted.
//
//   class MyTest : public LevelTest::LevelFixture {};
//   TEST_F(MyTest, Loads) { Boot({"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"}); ... }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelLoadStartedEvent.h"
#include "framework/events/Subscriptions.h"
#include "framework/levels/ILevelLoader.h"
#include "framework/modules/ModuleRegistry.h"

namespace LevelTest {

namespace Events = Brisklet::Tavoro::Common::LevelManagement::Events;

/// Writes each level event as one line ("LoadStarted -1->0 v-1->0", "LevelCompleted 0 v0 win 0").
class EventRecord {
public:
    std::vector<std::string> lines;  ///< in emission order

    /// Starts listening to the four buses (the event bus config module must be registered).
    void Listen() { _subscriptions.Enable(); }
    /// Stops listening; safe to call when not listening.
    void Stop() { _subscriptions.Disable(); }

private:
    void OnLevelLoadStarted(Engine::Object* sender, const Events::LevelLoadStartedEvent& e);
    void OnLevelLoadCompleted(Engine::Object* sender, const Events::LevelLoadCompletedEvent& e);
    void OnLevelCompleted(Engine::Object* sender, const Events::LevelCompletedEvent& e);
    Brisklet::Tavoro::Common::EventBus::Subscriptions<
        &EventRecord::OnLevelLoadStarted, &EventRecord::OnLevelLoadCompleted, &EventRecord::OnLevelCompleted>
        _subscriptions{this};
};

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Bootstraps a registry of the fixture modules at these asset paths below Modules/ (the event bus
    /// config comes first on its own) and starts recording events.
    void Boot(const std::vector<std::string>& modules);
    /// Ends the runtime and the loaded content as a quit would, then opens a fresh prefs store over the
    /// same file, a new runtime and the content again; nothing is booted.
    void Restart();
    /// Steps frames until no load runs (at most maxFrames); returns the number of frames stepped.
    int StepUntilLoaded(int maxFrames = 30);

    /// The active loader of the locator.
    static Brisklet::Tavoro::Common::LevelManagement::ILevelLoader& Loader();
    static Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Global(); }

    std::string prefsPath;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::CaptureLogSink log;
    EventRecord events;
    std::unique_ptr<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry> registry;

private:
    void OpenContent();
    void CloseContent();
};

}  // namespace LevelTest
