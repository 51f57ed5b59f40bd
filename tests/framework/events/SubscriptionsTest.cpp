/*
 * Checks that a Subscriptions member adds its owner's handlers to the buses of their event types
 * on Enable and takes them off on Disable, including in the middle of an emission. Two owners
 * share one call list, which shows how their handlers interleave. The bus calls the latest
 * addition first, so expected lists read backwards from the order of enabling and of listing.
 * Enabling needs a registered bus configuration.
 */
#include "framework/events/Subscriptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/TavoroCommonException.h"
#include "tests/framework/events/BusFixture.h"

using HoneyTest::Bus::EventBus;
using HoneyTest::Bus::Subscriptions;

namespace {

struct Tick {};
struct Tock {};

using Calls = std::vector<std::string>;

// Two handlers on one bus and one on another, listed in that order; a handler may run an action.
struct Owner {
    std::string name;
    Calls* calls;
    std::function<void()> onTick;
    void OnTickFirst(Engine::Object*, const Tick&) { Record("first"); }
    void OnTickSecond(Engine::Object*, Tick) {
        Record("second");
        if (onTick) onTick();
    }
    void OnTock(Engine::Object*, const Tock&) const { calls->push_back(name + " tock"); }
    void Record(const char* what) { calls->push_back(name + " " + what); }
    // Bound to this owner's address, so an Owner has to stay where it was built while it is
    // enabled.
    Subscriptions<&Owner::OnTickFirst, &Owner::OnTickSecond, &Owner::OnTock> subscriptions{this};
};

// A free function has no owner to hold the call list, so the test must set this before emitting.
Calls* freeCalls = nullptr;
void OnTickFree(Engine::Object*, const Tick&) {
    freeCalls->push_back("free");
}

class SubscriptionsTest : public ::testing::Test {
protected:
    // Disabling an owner that is not enabled does nothing, so a test may leave either one in
    // either state.
    void TearDown() override {
        a.subscriptions.Disable();
        b.subscriptions.Disable();
        EXPECT_EQ(EventBus<Tick>::ListenerCount(), 0);
        EXPECT_EQ(EventBus<Tock>::ListenerCount(), 0);
    }
    Calls EmitTick() {
        calls.clear();
        EventBus<Tick>::Emit(nullptr, Tick{});
        return calls;
    }

    HoneyTest::ConfiguredBus bus;
    Calls calls;
    Owner a{"a", &calls, {}};
    Owner b{"b", &calls, {}};
};

TEST_F(SubscriptionsTest, EnableAddsEachHandlerToTheBusOfItsRecordAndDisableRemovesThem) {
    a.subscriptions.Enable();
    EXPECT_TRUE(a.subscriptions.IsEnabled());
    // Added in the order listed, so the bus calls the later-listed handler first.
    EXPECT_EQ(EmitTick(), (Calls{"a second", "a first"}));
    calls.clear();
    EventBus<Tock>::Emit(nullptr, Tock{});
    EXPECT_EQ(calls, (Calls{"a tock"}));
    a.subscriptions.Disable();
    EXPECT_FALSE(a.subscriptions.IsEnabled());
    EXPECT_EQ(EmitTick(), Calls{});
    EXPECT_EQ(EventBus<Tock>::ListenerCount(), 0);
}

TEST(SubscriptionsLog, AddsAndRemovesInTheOrderListed) {
    HoneyTest::ConfiguredBus bus({.logEmit = false, .logAddListener = true, .logRemoveListener = true});
    Calls calls;
    Owner owner{"o", &calls, {}};
    Engine::CaptureLogSink capture;
    owner.subscriptions.Enable();
    owner.subscriptions.Disable();
    Calls messages;
    for (const auto& entry : capture.Entries()) messages.push_back(entry.message);
    // Removal follows the listed order too, not its reverse. The two equal Tick lines stand for
    // the two Tick handlers.
    EXPECT_EQ(messages, (Calls{"EventBus<Tick>: Adding listener", "EventBus<Tick>: Adding listener",
                               "EventBus<Tock>: Adding listener", "EventBus<Tick>: Removing listener",
                               "EventBus<Tick>: Removing listener", "EventBus<Tock>: Removing listener"}));
}

TEST_F(SubscriptionsTest, EnablingTwiceAddsOnceAndDisablingTwiceIsHarmless) {
    b.subscriptions.Enable();
    a.subscriptions.Enable();
    a.subscriptions.Enable();
    // Two Tick handlers for each of two owners; a repeated Enable that added again would give 6.
    EXPECT_EQ(EventBus<Tick>::ListenerCount(), 4);
    EXPECT_EQ(EmitTick(), (Calls{"a second", "a first", "b second", "b first"}));
    a.subscriptions.Disable();
    a.subscriptions.Disable();
    EXPECT_EQ(EmitTick(), (Calls{"b second", "b first"}));
    // Enabled again, a goes to the end of the list: it now runs before b.
    a.subscriptions.Enable();
    EXPECT_EQ(EmitTick(), (Calls{"a second", "a first", "b second", "b first"}));
}

TEST_F(SubscriptionsTest, DisablingDuringAnEmissionLeavesTheRestOfItUndisturbed) {
    struct Case {
        const char* what;
        std::function<void()> action;
        Calls during;
        Calls after;
    };
    // With b enabled before a, the Tick list is b first, b second, a first, a second, and a's
    // second handler acts at the start of the emission. In the third case a's new entries go
    // behind the running position, so this emission passes them by and the next one calls them
    // first.
    const Case cases[] = {
        {"a disables itself: its first handler is not called",
         [&] { a.subscriptions.Disable(); },
         {"a second", "b second", "b first"},
         {"b second", "b first"}},
        {"a disables b, not yet called",
         [&] { b.subscriptions.Disable(); },
         {"a second", "a first"},
         {"a second", "a first"}},
        {"a disables and enables itself: the new listeners wait for the next emission",
         [&] {
             a.subscriptions.Disable();
             a.subscriptions.Enable();
         },
         {"a second", "b second", "b first"},
         {"a second", "a first", "b second", "b first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both owners are disabled at this point, so enabling b and then a gives the same starting
        // list for each case.
        b.subscriptions.Enable();
        a.subscriptions.Enable();
        a.onTick = c.action;
        EXPECT_EQ(EmitTick(), c.during);
        // Cleared so that the next emission shows the result without changing it again.
        a.onTick = nullptr;
        EXPECT_EQ(EmitTick(), c.after);
        a.subscriptions.Disable();
        b.subscriptions.Disable();
    }
}

TEST_F(SubscriptionsTest, FreeFunctionsNeedNoOwner) {
    freeCalls = &calls;
    Subscriptions<&OnTickFree> free;
    free.Enable();
    a.subscriptions.Enable();
    EXPECT_EQ(EmitTick(), (Calls{"a second", "a first", "free"}));
    free.Disable();
    EXPECT_EQ(EmitTick(), (Calls{"a second", "a first"}));
}

TEST(SubscriptionsWithoutConfig, EnableThrowsAndStaysDisabled) {
    Calls calls;
    Owner owner{"o", &calls, {}};
    EXPECT_THROW(owner.subscriptions.Enable(), Brisklet::Tavoro::Common::Core::TavoroCommonException);
    EXPECT_FALSE(owner.subscriptions.IsEnabled());
    HoneyTest::ConfiguredBus bus;
    // Works after the failed attempt and each handler is then called once, so that attempt left
    // nothing behind.
    owner.subscriptions.Enable();
    EventBus<Tick>::Emit(nullptr, Tick{});
    EXPECT_EQ(calls, (Calls{"o second", "o first"}));
    // Has to come before the test ends: bus is destroyed before owner, and removing a listener
    // throws without a configuration.
    owner.subscriptions.Disable();
}

}  // namespace
