// A bee stings the player once per trigger contact of its own collider, and a vacuum contact
// stops its chase until the next spawn.
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/LevelStartEvent.h"
#include "game/bees/Bee.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"
#include "tests/game/bees/BeeLevel.h"

namespace {

using namespace Brisklet::Game;
using BeeTest::BeeLevelTest;
using GameplayTest::EventRecorder;

/// Hands every collider that enters its trigger to the touched object, as the player does.
class TouchDispatcher final : public Engine::Behaviour {
public:
    // Passes the touched collider's own object as the last argument, which is how a bee can tell a
    // contact of its own collider from another one. Objects without the interface are ignored.
    void OnTriggerEnter(Engine::Collider& other) override {
        if (auto* touched = other.gameObject().GetComponent<IPlayerInteractable>())
            touched->GetTrigger(0, nullptr, &transform(), &other.gameObject());
    }
};

class BeeContactTest : public BeeLevelTest {
protected:
    // Starts the level and returns the bee of the first active frame. Keep the returned pointer,
    // because the spawner's bee field moves on to the next bee about 5 s later.
    Bee* FirstBee() {
        Emit(Brisklet::Tavoro::Common::LevelStartEvent(0, 0));
        runtime.Step();
        return spawner->bee->GetComponent<Bee>();
    }
    EventRecorder<PlayerTriggerBeeEvent> stings;
    EventRecorder<VacuumTriggerBeeEvent> vacuumed;
};

TEST_F(BeeContactTest, ABeeReachingThePlayerStingsOnceWithItsOwnParts) {
    // The player gets its body, trigger and dispatcher before the level starts, so they are in
    // place when the bee arrives. Being kinematic, the body is not pushed by the physics.
    player->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* body = player->gameObject().AddComponent<Engine::SphereCollider>();
    body->SetIsTrigger(true);
    player->gameObject().AddComponent<TouchDispatcher>();
    Bee* bee = FirstBee();
    // Changed after the spawn, so the 3.0 in the event shows that the bee reads its damage at the
    // moment of the sting.
    bee->amountOfDamage = 3.0f;
    // The first bee needs about 5.5 s, which leaves time for a repeated sting to show. The second
    // bee spawns after 5 s and covers at most 6 m by the end, so it adds no sting of its own.
    runtime.StepSeconds(8.0f);  // about 11 m at 2 m/s
    ASSERT_EQ(stings.Count(), 1) << "one trigger contact, one sting";
    const PlayerTriggerBeeEvent& e = stings.events[0];
    EXPECT_EQ(stings.senders[0], bee);
    EXPECT_EQ(e.BeeObject.get(), &bee->gameObject());
    EXPECT_EQ(e.Animator.get(), bee->animator.get());
    EXPECT_EQ(e.BeeParticle.get(), bee->beeParticle.get());
    EXPECT_FLOAT_EQ(e.AmountOfDamage, 3.0f);

    // The same call as the dispatcher's, but with the player's object in place of the bee's, so
    // the bee must not send an event.
    bee->GetTrigger(0, nullptr, player, &player->gameObject());
    EXPECT_EQ(stings.Count(), 1) << "another object's collider is not this bee's sting";
}

TEST_F(BeeContactTest, AVacuumContactStopsTheChaseUntilTheNextSpawn) {
    Bee* bee = FirstBee();
    Engine::NavMeshAgent* agent = bee->navAgent.get();
    runtime.StepSeconds(0.5f);
    // The 100 passed in comes back as MaxCapacity in the event.
    bee->GetVacuumTrigger(100);
    ASSERT_EQ(vacuumed.Count(), 1);
    const VacuumTriggerBeeEvent& e = vacuumed.events[0];
    EXPECT_EQ(vacuumed.senders[0], bee);
    EXPECT_EQ(e.CollectedBeeAmount, 10);
    EXPECT_EQ(e.MaxCapacity, 100);
    EXPECT_EQ(e.Bee.get(), &bee->gameObject());
    EXPECT_EQ(e.Animator.get(), bee->animator.get());

    // Moves the player away, so a bee still chasing would take a new destination near this point.
    StandOn({3, 0, 3});
    runtime.StepSeconds(1.0f);
    EXPECT_GT(Engine::Vector3::Distance(agent->destination(), {3, 0, 3}), 1.0f) << "no new destinations";
    // 0.5 + 1.0 + 3.6 = 5.1 s since the first spawn, just past the 5 s cooldown.
    runtime.StepSeconds(3.6f);  // the second bee comes 5 s after the first
    ASSERT_EQ(spawns.Count(), 2);
    // The agent belongs to the first bee: a spawn event sets off the chase of a bee already in the
    // level, not only of the new one.
    EXPECT_LT(Engine::Vector3::Distance(agent->destination(), {3, 0, 3}), 0.2f)
        << "the spawn restarts its chase";
}

}  // namespace
