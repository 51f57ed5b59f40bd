/*
 * Exercises EventBus<Ping> through recorders whose handlers append their names to a shared list,
 * so a test can read off which listeners ran and in what order. The listener list belongs to the
 * event type rather than to an object, so it outlives a test and has to be emptied before the next
 * one. Listeners keep the address of their target, so recorders must not move while registered.
 * Adding, removing and emitting need a registered configuration, which the fixture holds; the last
 * test goes without one on purpose.
 */
#include "framework/events/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/framework/events/BusFixture.h"
#include "tests/support/CountingAllocator.h"

using HoneyTest::Bus::EventBus;
using HoneyTest::Bus::EventListener;

namespace {

struct Ping {
    int value = 0;
};

// A listener object whose handler records its name and runs an optional action.
struct Recorder {
    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> action;
    void OnPing(Engine::Object*, Ping) {
        // The name is recorded before the action runs, so a listener that throws still shows up in
        // the calls.
        calls->push_back(name);
        if (action) action();
    }
    // Builds a fresh listener each time. Removal works with a rebuilt one because listeners
    // compare by target and method, so the one that was added need not be kept.
    EventListener<Ping> Listener() { return EventListener<Ping>::Of<&Recorder::OnPing>(this); }
};

struct Two {
    void First(Engine::Object*, const Ping&) {}
    void Second(Engine::Object*, const Ping&) {}
};

struct Mutator {
    std::vector<int> seen;
    void OnPing(Engine::Object*, Ping& e) {
        seen.push_back(e.value);
        e.value = 99;
    }
};

struct Handler {
    virtual ~Handler() = default;
    virtual void OnPing(Engine::Object*, const Ping&) {}
    void OnPlain(Engine::Object*, const Ping&) {}
};
struct Override : Handler {
    void OnPing(Engine::Object*, const Ping&) override {}
    void OnPlain(Engine::Object*, const Ping&) {}  // hides the base method: a different method
};

Engine::Object* lastSender = nullptr;
struct Free {
    static void OnPing(Engine::Object* sender, const Ping&) { lastSender = sender; }
};

class EventBusTest : public ::testing::Test {
protected:
    // Runs while the bus member still exists, which matters because RemoveListener throws without
    // a configuration. A recorder added twice needs two removals, hence the inner loop.
    void TearDown() override {
        for (Recorder& r : recorders)
            while (EventBus<Ping>::ListenerCount() > 0 && Contains(r))
                EventBus<Ping>::RemoveListener(r.Listener());
        EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0);
    }
    // Finds out by trying: removes the listener, looks whether the count fell, and adds it back if
    // so. Adding back puts it at the end of the list, so the call order changes: with A, B, C,
    // asking about A leaves B, C, A.
    bool Contains(Recorder& r) {
        int before = EventBus<Ping>::ListenerCount();
        EventBus<Ping>::RemoveListener(r.Listener());
        bool removed = EventBus<Ping>::ListenerCount() < before;
        if (removed) EventBus<Ping>::AddListener(r.Listener());
        return removed;
    }
    // Adds recorders named A, B, C... in order.
    void Add(int count) {
        // Listeners point into this vector, so it must not reallocate once they are registered.
        // Room for eight covers the recorders added here plus the D that some tests push
        // afterwards.
        recorders.reserve(8);
        for (int i = 0; i < count; ++i) {
            recorders.push_back({std::string(1, static_cast<char>('A' + i)), &calls, {}});
            EventBus<Ping>::AddListener(recorders.back().Listener());
        }
    }
    std::vector<std::string> Emit() {
        calls.clear();
        EventBus<Ping>::Emit(nullptr, Ping{});
        return calls;
    }
    void RemoveOf(int index) { EventBus<Ping>::RemoveListener(recorders[index].Listener()); }

    HoneyTest::ConfiguredBus bus;
    std::vector<Recorder> recorders;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(EventBusTest, CallsInReverseOrderOfAddition) {
    Add(3);
    EXPECT_EQ(Emit(), (Calls{"C", "B", "A"}));
}

TEST_F(EventBusTest, DuplicatesRunTwiceAndRemoveOneAtATime) {
    Add(2);
    EventBus<Ping>::AddListener(recorders[0].Listener());
    EXPECT_EQ(Emit(), (Calls{"A", "B", "A"}));
    RemoveOf(0);  // the earliest-added A goes
    // The list was A, B, A. Dropping the earliest leaves B, A, called as A, B; dropping the latest
    // would have left A, B and given B, A.
    EXPECT_EQ(Emit(), (Calls{"A", "B"}));
    RemoveOf(0);
    RemoveOf(0);  // not there any more: nothing happens
    EXPECT_EQ(Emit(), (Calls{"B"}));
}

TEST_F(EventBusTest, ListenerEqualityIsTargetAndMethod) {
    Two one, other;
    auto a = EventListener<Ping>::Of<&Two::First>(&one);
    EXPECT_EQ(a, EventListener<Ping>::Of<&Two::First>(&one));
    EXPECT_NE(a, EventListener<Ping>::Of<&Two::Second>(&one));
    EXPECT_NE(a, EventListener<Ping>::Of<&Two::First>(&other));
}

TEST_F(EventBusTest, ListenersThroughABaseMethodAndItsOverrideAreEqual) {
    Override target, other;
    Handler plain;
    // Naming the base method on an Override target still dispatches to the override, so both
    // spellings mean the same call and must compare equal. OnPlain is not virtual, so there the
    // two names call different functions.
    const auto viaBase = EventListener<Ping>::Of<&Handler::OnPing>(&target);
    EXPECT_EQ(viaBase, EventListener<Ping>::Of<&Override::OnPing>(&target));
    EXPECT_NE(viaBase, EventListener<Ping>::Of<&Override::OnPing>(&other));
    EXPECT_NE(viaBase, EventListener<Ping>::Of<&Handler::OnPing>(&plain));
    EXPECT_NE(EventListener<Ping>::Of<&Handler::OnPlain>(&target),
              EventListener<Ping>::Of<&Override::OnPlain>(&target));

    EventBus<Ping>::AddListener(viaBase);
    EventBus<Ping>::RemoveListener(EventListener<Ping>::Of<&Override::OnPing>(&target));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0);
}

// Removals and additions made by a listener while the bus is emitting.
TEST_F(EventBusTest, ChangesDuringEmission) {
    struct Case {
        const char* what;
        int actor;                 // index of the recorder that acts when called
        std::vector<int> removes;  // indices it removes
        bool addsNew;              // whether it adds a fresh recorder D
        Calls first;               // the emission during which it acts
        Calls second;              // the next emission
    };
    // Each case starts from A, B, C, called from the back. In the last one D lands behind the
    // position the emission has already passed, so it waits for the next emission, where it comes
    // first.
    const Case cases[] = {
        {"C removes A, not yet called", 2, {0}, false, {"C", "B"}, {"C", "B"}},
        {"C removes B and A", 2, {1, 0}, false, {"C"}, {"C"}},
        {"B removes itself", 1, {1}, false, {"C", "B", "A"}, {"C", "A"}},
        {"A removes C, already called", 0, {2}, false, {"C", "B", "A"}, {"B", "A"}},
        {"B removes C (called) and A (not)", 1, {2, 0}, false, {"C", "B"}, {"B"}},
        {"B adds D", 1, {}, true, {"C", "B", "A"}, {"D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorders.clear();
        Add(3);
        recorders.push_back({"D", &calls, {}});
        bool acted = false;
        recorders[c.actor].action = [&, c] {
            if (acted) return;
            acted = true;
            for (int index : c.removes) RemoveOf(index);
            if (c.addsNew) EventBus<Ping>::AddListener(recorders[3].Listener());
        };
        EXPECT_EQ(Emit(), c.first);
        EXPECT_EQ(Emit(), c.second);
        // Unregisters this case's recorders before the next round clears the vector they live in.
        TearDown();
    }
}

TEST_F(EventBusTest, NestedEmissionSeesAdditionsAndDefersCompaction) {
    Add(3);
    recorders.push_back({"D", &calls, {}});
    int depth = 0;
    // The nested emission calls C again; the depth check makes that call, and later ones, return
    // before changing anything.
    recorders[2].action = [&] {
        if (depth++ > 0) return;
        RemoveOf(0);  // A: removed, not yet called by the outer emission
        EventBus<Ping>::AddListener(recorders[3].Listener());  // D: only the nested emission calls it
        EventBus<Ping>::Emit(nullptr, Ping{});                 // nested: D, C, B
        RemoveOf(1);                                           // B: already called by the nested one only
    };
    // Outer C, then nested D, C, B. After that the outer emission finds B and A removed and ends,
    // leaving C and D.
    EXPECT_EQ(Emit(), (Calls{"C", "D", "C", "B"}));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 2);
    depth = 1;
    EXPECT_EQ(Emit(), (Calls{"D", "C"}));
}

TEST_F(EventBusTest, ThrowingListenerStopsTheEmissionAndKeepsTheList) {
    Add(3);
    recorders[1].action = [] { throw std::runtime_error("sting"); };
    calls.clear();
    EXPECT_THROW(EventBus<Ping>::Emit(nullptr, Ping{}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"C", "B"}));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 3);
    recorders[1].action = [this] { RemoveOf(1); };  // removal during an emission that later throws
    recorders[0].action = [] { throw std::runtime_error("again"); };
    // C runs, B removes itself and A throws, so the removal has to take effect although the
    // emission is cut short.
    EXPECT_THROW(EventBus<Ping>::Emit(nullptr, Ping{}), std::runtime_error);
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 2);
    recorders[0].action = nullptr;
    EXPECT_EQ(Emit(), (Calls{"C", "A"}));
}

TEST_F(EventBusTest, EachListenerGetsItsOwnCopy) {
    Mutator first, second;
    EventBus<Ping>::AddListener(EventListener<Ping>::Of<&Mutator::OnPing>(&first));
    EventBus<Ping>::AddListener(EventListener<Ping>::Of<&Mutator::OnPing>(&second));
    // The second listener runs first and sets its record to 99; the first must still see 7.
    EventBus<Ping>::Emit(nullptr, Ping{7});
    EXPECT_EQ(second.seen, std::vector<int>{7});
    EXPECT_EQ(first.seen, std::vector<int>{7});
    EventBus<Ping>::RemoveListener(EventListener<Ping>::Of<&Mutator::OnPing>(&first));
    EventBus<Ping>::RemoveListener(EventListener<Ping>::Of<&Mutator::OnPing>(&second));
}

TEST_F(EventBusTest, SenderAndFreeFunctionsReachTheHandler) {
    auto module = Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
    EventBus<Ping>::AddListener(EventListener<Ping>::Of<&Free::OnPing>());
    EventBus<Ping>::Emit(module.get(), Ping{});
    EXPECT_EQ(lastSender, module.get());
    EventBus<Ping>::RemoveListener(EventListener<Ping>::Of<&Free::OnPing>());
    EXPECT_THROW(EventBus<Ping>::AddListener(EventListener<Ping>()),
                 Brisklet::Tavoro::Common::Core::TavoroCommonException);
}

TEST_F(EventBusTest, EmissionWithLoggingOffAllocatesNothing) {
    Add(3);
    recorders.push_back({"D", &calls, {}});
    // Keeps the recorders themselves from allocating: three names from the first emission and
    // thirty from the ten counted ones make 33, and clearing the vector keeps its capacity. The
    // first emission runs before the counter starts, so one-time costs stay out of the count.
    calls.reserve(64);
    Emit();
    HoneyTest::AllocationCounter counter;
    for (int i = 0; i < 10; ++i) EventBus<Ping>::Emit(nullptr, Ping{i});
    RemoveOf(0);
    EventBus<Ping>::AddListener(recorders[0].Listener());
    EXPECT_EQ(counter.count(), 0u);
}

// Relies on ConfiguredBus unregistering its module when destroyed, so that nothing remains from
// earlier tests. ListenerCount needs no configuration: it returns 0 here instead of throwing.
TEST(EventBusWithoutConfig, EveryOperationThrowsTheNoInstanceMessage) {
    std::vector<std::string> calls;
    Recorder r{"A", &calls, {}};
    const std::string message =
        "No instances of EventBusConfigModule is registered! Make sure you have an instance registered on "
        "the "
        "ModuleRegistry.";
    auto expectMessage = [&](const std::function<void()>& operation) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const Brisklet::Tavoro::Common::Core::TavoroCommonException& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    expectMessage([&] { EventBus<Ping>::AddListener(r.Listener()); });
    expectMessage([&] { EventBus<Ping>::RemoveListener(r.Listener()); });
    expectMessage([&] { EventBus<Ping>::Emit(nullptr, Ping{}); });
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
