/*
 * Checks the text the event bus writes to the log and the summary strings of the framework's event
 * records. The log tests register a bus configuration with chosen flags, start a capture sink and
 * then emit, comparing whole messages. The last test skips the bus and summarises records
 * directly. The type registry and the source of the current level are global state shared between
 * tests, so the source is cleared after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/events/DebugMenuOpenedEvent.h"
#include "framework/events/EventBus.h"
#include "framework/events/EventBusTypes.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/SplashScreenLifetimeEvent.h"
#include "tests/framework/events/BusFixture.h"

namespace Common = Brisklet::Tavoro::Common;
using Common::DebugMenuOpenedEvent;
using Common::LevelStartEvent;
using Common::LevelManagement::Events::LevelCompletedEvent;
using Common::LevelManagement::Events::LevelLoadCompletedEvent;
using Common::SplashScreen::SplashScreenLifetimeStage;
using Common::SplashScreen::Events::SplashScreenLifetimeEvent;
using HoneyTest::Bus::EventBus;
using HoneyTest::Bus::EventListener;

namespace {

// Has no members, so its summary is the empty string.
struct Marker {};

struct Target {
    void OnMarker(Engine::Object*, Marker) {}
};

struct LevelListener {
    int calls = 0;
    void OnLevelStart(Engine::Object*, const LevelStartEvent&) { ++calls; }
};

// Gives 2 and 7, unlike the emitted 4 and 9. The log shows just the type name for CurrentLevel, so
// neither of these numbers appears there.
LevelStartEvent ActiveLevel() {
    return LevelStartEvent(2, 7);
}

TEST(EventLog, EmissionEntryWithCountAndArguments) {
    Common::EventBus::RegisterEventBusTypes(Engine::TypeRegistry::Global());
    // CurrentLevel() throws while no source is set, and the logged arguments include a
    // CurrentLevel line.
    LevelStartEvent::SetCurrentLevelSource(&ActiveLevel);
    HoneyTest::ConfiguredBus bus({.logEmit = true, .logArguments = true});
    LevelListener listeners[3];
    for (auto& l : listeners)
        EventBus<LevelStartEvent>::AddListener(
            EventListener<LevelStartEvent>::Of<&LevelListener::OnLevelStart>(&l));
    Engine::CaptureLogSink capture;
    EventBus<LevelStartEvent>::Emit(nullptr, LevelStartEvent(4, 9));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Information);
    // A header line, then the summary with a line break after each member, then one more line
    // break that comes with the arguments.
    EXPECT_EQ(capture.Entries()[0].message,
              "EventBus<LevelStartEvent>: Emitting to 3 listeners\n"
              "CurrentLevel: LevelStartEvent\nLevelIndex: 4\nVirtualIndex: 9\n\n");
    for (auto& l : listeners) {
        EXPECT_EQ(l.calls, 1);
        EventBus<LevelStartEvent>::RemoveListener(
            EventListener<LevelStartEvent>::Of<&LevelListener::OnLevelStart>(&l));
    }
    LevelStartEvent::SetCurrentLevelSource(nullptr);
    EXPECT_THROW(LevelStartEvent::CurrentLevel(), Common::Core::TavoroCommonException);
}

TEST(EventLog, MarkerWithNoListenersOnlyLogsItsEntry) {
    HoneyTest::ConfiguredBus bus({.logEmit = true, .logArguments = true});
    Engine::CaptureLogSink capture;
    EventBus<Marker>::Emit(nullptr, Marker{});
    ASSERT_EQ(capture.Entries().size(), 1u);
    // The empty summary still brings the closing line break, hence two here and one in
    // FlagsChooseWhatIsLogged, where arguments are not logged.
    EXPECT_EQ(capture.Entries()[0].message, "EventBus<Marker>: Emitting to 0 listeners\n\n");
}

TEST(EventLog, FlagsChooseWhatIsLogged) {
    struct Case {
        HoneyTest::Bus::EventBusConfigModule::Flags flags;
        std::vector<std::string> expected;
    };
    // Default flags log emissions but not additions, removals or arguments, so the other cases
    // switch logEmit off to see their own entries alone.
    const Case cases[] = {
        {{.logEmit = false}, {}},
        {{}, {"EventBus<Marker>: Emitting to 1 listeners\n"}},
        {{.logEmit = false, .logAddListener = true}, {"EventBus<Marker>: Adding listener"}},
        {{.logEmit = false, .logRemoveListener = true},
         {"EventBus<Marker>: Removing listener", "EventBus<Marker>: Removing listener"}},
    };
    for (const Case& c : cases) {
        // Built anew for each case and gone at its end, so one case's flags do not reach the next.
        HoneyTest::ConfiguredBus bus(c.flags);
        Engine::CaptureLogSink capture;
        Target target;
        auto listener = EventListener<Marker>::Of<&Target::OnMarker>(&target);
        EventBus<Marker>::AddListener(listener);
        EventBus<Marker>::Emit(nullptr, Marker{});
        EventBus<Marker>::RemoveListener(listener);
        EventBus<Marker>::RemoveListener(listener);  // absent: still logged, nothing removed
        std::vector<std::string> messages;
        for (const auto& entry : capture.Entries()) messages.push_back(entry.message);
        EXPECT_EQ(messages, c.expected);
    }
}

TEST(EventCatalogue, RecordSummariesListPropertiesThenFields) {
    Common::EventBus::RegisterEventBusTypes(Engine::TypeRegistry::Global());
    using Common::Utility::Extensions::ToObjectSummaryString;
    // The arguments are the level index before and after, the reload flag, then the virtual index
    // before and after: 1 to 4 and 3 to 4.
    LevelLoadCompletedEvent completed(1, 4, false, 3, 4);
    EXPECT_EQ(completed.CurrentLevelNameAfterLoad(), "Level_4");
    EXPECT_EQ(ToObjectSummaryString(completed),
              "CurrentLevelIndexBeforeLoad: 1\nCurrentLevelIndexAfterLoad: 4\nIsReload: false\n"
              "VirtualLevelIndexBeforeLoad: 3\nVirtualLevelIndexAfterLoad: 4\nCurrentLevelNameAfterLoad: "
              "Level_4\n");
    EXPECT_EQ(ToObjectSummaryString(LevelCompletedEvent(2, 5, true, 120)),
              "LevelIndex: 2\nVirtualLevelIndex: 5\nIsSuccess: true\nScore: 120\n");
    // The enum value is summarised by its name, not its number.
    EXPECT_EQ(ToObjectSummaryString(SplashScreenLifetimeEvent(SplashScreenLifetimeStage::BeforeFadeOut)),
              "LifetimeStage: BeforeFadeOut\n");
    EXPECT_EQ(ToObjectSummaryString(Marker{}), "");

    Engine::Runtime runtime;
    auto* menuObject = Engine::GameObject::Create("DebugMenu");
    // A plain Behaviour is enough to stand as the menu. The summary shows the name of its game
    // object, so the two equal words around the colon are the member's name and then the object's.
    auto* menu = menuObject->AddComponent<Engine::Behaviour>();
    DebugMenuOpenedEvent opened(menu);
    EXPECT_EQ(opened.DebugMenu->gameObject().name(), "DebugMenu");
    EXPECT_EQ(ToObjectSummaryString(opened), "DebugMenu: DebugMenu\n");
}

}  // namespace
