// The vacuum's contact handler and removal routine: which contacts count, the steering of a
// captured particle, the 0.5 s removal with its report, the full vacuum, the win once, a sale
// while particles are on their way, the upgrades and the listeners of enable and disable.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/events/EventBus.h"
#include "framework/events/Subscriptions.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "tests/game/vacuum/VacuumScene.h"
#include "tests/support/CountingAllocator.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;
using GameplayTest::EventRecorder;

// Each recorder keeps the events of one type with their senders, so tests can check how many were
// sent, what they carried and that the vacuum sent them.
class ParticleKillerTest : public VacuumTest::VacuumScene {
protected:
    EventRecorder<Game::CollectedHoneyEvent> collected;
    EventRecorder<Game::FullEvent> full;
    EventRecorder<Game::WinStateEvent> won;
};

// Capture has two stages: the count, the steering and the effect happen inside the report, while
// the removal and the CollectedHoneyEvent wait 0.5 s.
TEST_F(ParticleKillerTest, TouchingParticleCountsAtOnceAndIsRemovedHalfASecondLater) {
    const int simplex = SimplicesOf(pot, 1).at(0);
    // A contact names a simplex, but velocities are indexed by particle, so the index has to go
    // through Simplices() first.
    const int particle = solver->Simplices()[static_cast<size_t>(simplex)];
    // Copied before the report, because the capture overwrites the particle's velocity and the
    // expected pull is computed from the old one.
    const Engine::Vector4 before = solver->Velocities()[static_cast<size_t>(particle)];
    Report(Contacts({simplex}, mouth));

    EXPECT_EQ(vacuum->collectedHoneyAmount, 1);
    EXPECT_EQ(vacuum->interactedParticle, 1);
    // Steered: the unit vector of (velocity - the vacuum's position), the vacuum standing at (5, 1, 0).
    const Engine::Vector3 pull = Engine::Vector3(before.x - 5.0f, before.y - 1.0f, before.z).Normalized();
    // For a particle at rest the pull would be (-5, -1, 0) / sqrt(26), about (-0.98, -0.20, 0): a
    // velocity of length 1, whatever the distance.
    const Engine::Vector4 v = solver->Velocities()[static_cast<size_t>(particle)];
    EXPECT_NEAR(v.x, pull.x, 1e-5f);
    EXPECT_NEAR(v.y, pull.y, 1e-5f);
    EXPECT_NEAR(v.z, pull.z, 1e-5f);
    EXPECT_EQ(v.w, 0.0f);

    // Just short of the 0.5 s: the unit is already counted, but the particle is still in the pot
    // and unreported. The next 0.1 s carries the time to 0.54 s.
    runtime.StepSeconds(0.44f);
    EXPECT_TRUE(honeyEffect->activeSelf());
    EXPECT_EQ(pot->ActiveCount(), 8);
    EXPECT_EQ(collected.Count(), 0);

    runtime.StepSeconds(0.1f);
    EXPECT_EQ(pot->ActiveCount(), 7);
    // interactedParticle holds the captures still on their way, so it returns to zero with the
    // removal while collectedHoneyAmount stays.
    EXPECT_EQ(vacuum->interactedParticle, 0);
    ASSERT_EQ(collected.Count(), 1);
    EXPECT_EQ(collected.events[0].HoneyMaxCapacity, 100);
    EXPECT_EQ(collected.events[0].CollectedHoneyAmount, 1);
    EXPECT_EQ(collected.senders[0], vacuum);
    // The effect gets one more frame to go off after the last capture is done.
    runtime.Step();
    EXPECT_FALSE(honeyEffect->activeSelf());
    EXPECT_EQ(won.Count(), 0);
}

// The limit is exclusive: 0.0005 counts and 0.001 does not. Negative distances are overlaps and
// count as well.
TEST_F(ParticleKillerTest, OnlyCloseContactsWithItsOwnColliderCount) {
    struct Case {
        const char* name;
        float distance;
        bool ownCollider;
        int counted;
    };
    const Case cases[] = {
        {"touching", 0.0005f, true, 1}, {"overlapping", -0.01f, true, 1},   {"at the limit", 0.001f, true, 0},
        {"further", 0.002f, true, 0},   {"other collider", 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        vacuum->collectedHoneyAmount = 0;
        // No frame runs between the cases, so a particle captured by one case is still in the pot
        // and can be used again by the next.
        Report(Contacts(SimplicesOf(pot, 1), c.ownCollider ? mouth : wall, c.distance));
        EXPECT_EQ(vacuum->collectedHoneyAmount, c.counted) << c.name;
    }
}

// Three contacts meet room for one: the first brings 99 to 100, the second raises FullEvent and
// stops the loop, so the third neither counts nor raises another.
TEST_F(ParticleKillerTest, FullVacuumReportsFullOncePerReportWithContactsAndCountsNothing) {
    vacuum->collectedHoneyAmount = 99;
    Suck(3);  // the first contact fills it, the second finds it full and ends the list
    EXPECT_EQ(vacuum->collectedHoneyAmount, 100);
    EXPECT_EQ(vacuum->interactedParticle, 1);
    EXPECT_TRUE(vacuum->IsFull());
    EXPECT_EQ(full.Count(), 1);

    Report(Contacts(SimplicesOf(pot, 2), wall));  // any contact, whatever it touches
    EXPECT_EQ(full.Count(), 2);
    // An empty report stays silent even when the vacuum is full; the event needs at least one
    // contact.
    Report({});
    EXPECT_EQ(full.Count(), 2);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 100);
    EXPECT_EQ(full.senders[0], vacuum);
}

TEST_F(ParticleKillerTest, LastParticleOfAPotWinsOnceAndDestroysThePot) {
    Engine::FluidEmitter* secondPot = AddPot("SecondPot", {0.0f, 1.0f, 3.0f});
    // The new pot has no particles until the solver has stepped once.
    runtime.Step();
    Engine::Ref<Engine::GameObject> firstObject = &pot->gameObject();
    Suck(7);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(won.Count(), 0) << "one particle is left";
    EXPECT_EQ(pot->ActiveCount(), 1);

    Suck(1);
    runtime.StepSeconds(0.6f);
    // The second pot still holds its eight particles, so the win asks for one emptied source, not
    // for all of them.
    EXPECT_EQ(won.Count(), 1);
    EXPECT_EQ(won.senders[0], vacuum);
    EXPECT_EQ(firstObject.get(), nullptr);
    EXPECT_EQ(collected.Count(), 8);

    Suck(8, secondPot);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(secondPot->ActiveCount(), 0);
    EXPECT_EQ(won.Count(), 1) << "the win is announced once per vacuum";
    // The pot is destroyed along with the win announcement, so a source emptied after that is left
    // standing.
    EXPECT_TRUE(secondPot->gameObject().activeSelf());
}

// A source counts as empty only when nothing is in the pool and nothing waits in the nozzle, which
// is why ActiveCount() alone cannot decide the win.
TEST_F(ParticleKillerTest, HoneyStillToPourKeepsASourceFromBeingEmpty) {
    // A hive of eight: four lie in the pool at start, four wait in its nozzle until it pours.
    Engine::GameObject* go = Engine::GameObject::Create("Hive", nullptr, false);
    go->transform().SetPosition({0.0f, 1.0f, -3.0f});
    auto* hive = go->AddComponent<Engine::FluidEmitter>();
    hive->settings.capacity = 8;
    hive->settings.prefill = 4;
    // A rate of zero holds the last four back until the test raises the rate on the running actor.
    hive->settings.rate = 0.0f;
    hive->settings.volumeHalfExtents = {0.1f, 0.1f, 0.1f};
    go->SetActive(true);
    runtime.Step();
    Engine::Ref<Engine::GameObject> hiveObject = go;
    ASSERT_EQ(hive->ActiveCount(), 4);

    Suck(4, hive);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(hive->ActiveCount(), 0);
    EXPECT_EQ(hive->RemainingCount(), 4);
    EXPECT_EQ(won.Count(), 0) << "the pool is empty but the hive has honey left";
    EXPECT_NE(hiveObject.get(), nullptr);

    // At 200 a second the four waiting particles need about 0.02 s, so half a second is ample.
    hive->Actor()->SetRate(200.0f);
    runtime.StepSeconds(0.5f);
    ASSERT_EQ(hive->ActiveCount(), 4);
    Suck(3, hive);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(won.Count(), 0);
    Suck(1, hive);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(won.Count(), 1) << "nothing in the pool and nothing to pour";
    EXPECT_EQ(hiveObject.get(), nullptr);
}

// Units are added at capture and never again at removal, so the sale's zero stands. The three late
// reports carry the amount at the time they are sent, 0, not the amount at capture.
TEST_F(ParticleKillerTest, SaleWhileParticlesAreOnTheirWayEmptiesTheAmountForGood) {
    Suck(3);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 3);
    Bus::EventBus<Game::SellAreaTriggeredEvent>::Emit(nullptr, Game::SellAreaTriggeredEvent{});
    EXPECT_EQ(vacuum->collectedHoneyAmount, 0);
    runtime.StepSeconds(0.6f);
    ASSERT_EQ(collected.Count(), 3);
    for (const Game::CollectedHoneyEvent& e : collected.events) EXPECT_EQ(e.CollectedHoneyAmount, 0);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 0);
    EXPECT_EQ(pot->ActiveCount(), 5);
}

// Two captures of one particle start two removals. The first removes and reports it; the second
// finds it gone and sends nothing, but still takes itself off interactedParticle.
TEST_F(ParticleKillerTest, RemovalOfAParticleAlreadyGoneReportsNothingButKeepsTheUnit) {
    const std::vector<int> simplex = SimplicesOf(pot, 1);
    Report(Contacts(simplex, mouth));
    Report(Contacts(simplex, mouth));  // a second step with the same particle counts it again
    EXPECT_EQ(vacuum->collectedHoneyAmount, 2);
    runtime.StepSeconds(0.6f);
    EXPECT_EQ(collected.Count(), 1);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 2);
    EXPECT_EQ(vacuum->interactedParticle, 0);
}

TEST_F(ParticleKillerTest, CapacityUpgradeAddsTheIncreaseAndSizeUpgradeGrowsXAndY) {
    vacuum->collectedHoneyAmount = 100;
    ASSERT_TRUE(vacuum->IsFull());
    Bus::EventBus<Game::ChangedCapacityEvent>::Emit(nullptr, Game::ChangedCapacityEvent(10));
    // The capacity grows by 50, not by the 10 in the event.
    EXPECT_EQ(vacuum->honeyMaxCapacity, 150);
    EXPECT_FALSE(vacuum->IsFull());

    // The growth is added, not multiplied: x goes from 1 to 1.5 and y from 2 to 2.5, while z keeps
    // its 3. The event's 20 has no part in it.
    vacuum->vacuumSizeInscrease = 0.5f;
    vacuum->transform().SetLocalScale({1.0f, 2.0f, 3.0f});
    Bus::EventBus<Game::ChangedSizeEvent>::Emit(nullptr, Game::ChangedSizeEvent(20));
    // The growth is spread over frames: unfinished at 0.1 s, exactly on its target by 0.22 s.
    runtime.StepSeconds(0.1f);
    EXPECT_LT(vacuum->transform().localScale().x, 1.5f);
    runtime.StepSeconds(0.12f);
    const Engine::Vector3 scale = vacuum->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 2.5f);
    EXPECT_FLOAT_EQ(scale.z, 3.0f);
}

TEST_F(ParticleKillerTest, ListensExactlyWhileEnabled) {
    // Each count covers all listeners of that event, so the expected ones also rely on nothing
    // else in this scene listening. A HoneyBackPackController, for instance, would raise the bee
    // count to two.
    auto counts = [&] {
        return std::vector<int>{solver->collisionEvent.Count(),
                                Bus::EventBus<Game::ChangedCapacityEvent>::ListenerCount(),
                                Bus::EventBus<Game::ChangedSizeEvent>::ListenerCount(),
                                Bus::EventBus<Game::VacuumTriggerBeeEvent>::ListenerCount(),
                                Bus::EventBus<Game::PlayerTriggerBeeEvent>::ListenerCount(),
                                Bus::EventBus<Game::SellAreaTriggeredEvent>::ListenerCount()};
    };
    EXPECT_EQ(counts(), std::vector<int>(6, 1));
    vacuum->SetEnabled(false);
    EXPECT_EQ(counts(), std::vector<int>(6, 0));
    Suck(1);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 0);
    vacuum->SetEnabled(true);
    // Back to one each, not two: enabling again does not leave doubled listeners.
    EXPECT_EQ(counts(), std::vector<int>(6, 1));
}

/// Counts emissions of one record without allocating.
template <class TEvent>
struct EmissionCount {
    // Listens for exactly the lifetime of the object, as the subscriptions point back at it and
    // must be off before it goes.
    EmissionCount() { subscriptions.Enable(); }
    ~EmissionCount() { subscriptions.Disable(); }
    // Only increments, because it runs inside the measured report, where storing the event could
    // allocate and spoil the count.
    void On(Engine::Object*, const TEvent&) { ++count; }
    int count = 0;
    Bus::Subscriptions<&EmissionCount::On> subscriptions{this};
};

using ContactAllocationTest = VacuumTest::VacuumScene;

TEST_F(ContactAllocationTest, ContactsThatCaptureNothingAllocateNothing) {
    // Both kinds of miss are mixed: eight contacts with the wrong collider, then five rounds of
    // eight with the right one at 0.5, too far away; 48 in all.
    std::vector<Engine::Fluid::Contact> misses = Contacts(SimplicesOf(pot), wall);
    for (int i = 0; i < 5; ++i) {
        std::vector<Engine::Fluid::Contact> far = Contacts(SimplicesOf(pot), mouth, 0.5f);
        misses.insert(misses.end(), far.begin(), far.end());
    }
    {
        // Created after the contact list is built, so that only the report is measured; the block
        // ends this counter before the next one starts.
        HoneyTest::AllocationCounter counter;
        Report(misses);
        EXPECT_EQ(counter.count(), 0u);
    }
    EmissionCount<Game::FullEvent> full;
    vacuum->collectedHoneyAmount = vacuum->honeyMaxCapacity;
    const std::vector<Engine::Fluid::Contact> hits = Contacts(SimplicesOf(pot), mouth);
    HoneyTest::AllocationCounter counter;
    // Eight close contacts reach a full vacuum, and the first ends the loop, hence a single
    // FullEvent.
    Report(hits);
    EXPECT_EQ(counter.count(), 0u) << "a full vacuum only announces it";
    EXPECT_EQ(full.count, 1);
}

}  // namespace
