#pragma once
// Headless gameplay scenes: an event bus that may be used, a 50 fps runtime with a 50 Hz fixed
// step, the gameplay fixture templates open, and a recorder of one event type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/events/Subscriptions.h"
#include "tests/framework/events/BusFixture.h"

namespace GameplayTest {

namespace Bus = Brisklet::Tavoro::Common::EventBus;

/// Records every emission of TEvent (sender, record and game time) while it lives.
template <class TEvent>
class EventRecorder {
public:
    EventRecorder() { _subscriptions.Enable(); }
    ~EventRecorder() { _subscriptions.Disable(); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int Count() const { return static_cast<int>(events.size()); }
    void Clear() {
        events.clear();
        senders.clear();
        times.clear();
    }

    std::vector<TEvent> events;
    std::vector<Engine::Object*> senders;
    std::vector<float> times;

private:
    void On(Engine::Object* sender, const TEvent& e) {
        senders.push_back(sender);
        events.push_back(e);
        times.push_back(Engine::Time::time());
    }
    Bus::Subscriptions<&EventRecorder::On> _subscriptions{this};
};

class GameplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes(registry());
        ASSERT_TRUE(
            Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/tests/game/fixtures"));
    }
    void TearDown() override { Engine::AssetDatabase::Global().Close(); }

    static Engine::TypeRegistry& registry() { return Engine::TypeRegistry::Global(); }
    /// A new instance of a fixture template ("Prefabs/HealthBar").
    static Engine::GameObject* Spawn(const char* path) {
        auto* prefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? Engine::Instantiate(*prefab) : nullptr;
    }
    HoneyTest::ConfiguredBus bus;  // outlives the runtime: components remove their listeners at shutdown
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
};

}  // namespace GameplayTest
