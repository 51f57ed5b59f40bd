// Bees and the vacuum: a bee is taken whole or not at all, shrinks and goes 0.5 s later with its
// report; a sting finishes the bee; the trigger hands the capacity to what entered; and the
// backpack grows by 1/q per vacuumed bee and 0.04 per collected particle until it is full.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/EventBus.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"
#include "game/interaction/IVacuumInteractable.h"
#include "game/vacuum/HoneyBackPackController.h"
#include "tests/game/vacuum/VacuumScene.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;
using GameplayTest::EventRecorder;

/// Records the capacity the vacuum passed when it touched this object.
class Sucked : public Engine::Behaviour, public Game::IVacuumInteractable {
public:
    // Appends rather than overwrites, so the trigger test can tell one hand-over from a repeated
    // one.
    void GetVacuumTrigger(int maxCapacity) override { capacities.push_back(maxCapacity); }
    std::vector<int> capacities;
};

// Plain pointers to one bee object and two of its components, owning nothing. They must not be
// used once the bee is destroyed, so tests watch its life through an Engine::Ref.
struct FakeBee {
    Engine::GameObject* object;
    Engine::Animator* animator;
    Engine::ParticleEffect* sting;
};

// Puts a backpack beside the scene's vacuum. Both answer the same VacuumTriggerBeeEvent
// independently: the vacuum may refuse a bee for which the backpack still grows.
class BeeVacuumTest : public VacuumTest::VacuumScene {
protected:
    void SetUp() override {
        VacuumScene::SetUp();
        Engine::GameObject* fill = Engine::GameObject::Create("HoneyFill");
        // Zero height at the start lets Fill() read as the growth itself.
        fill->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
        backpack = Engine::GameObject::Create("Backpack")->AddComponent<Game::HoneyBackPackController>();
        backpack->honeyParent = fill;
    }
    static FakeBee MakeBee() {
        Engine::GameObject* go = Engine::GameObject::Create("Bee");
        auto* sting = go->AddComponent<Engine::ParticleEffect>();
        // Keeps the effect silent until an event starts it, so isPlaying() in the sting test is
        // the event's doing.
        sting->playOnAwake = false;
        return {go, go->AddComponent<Engine::Animator>(), sting};
    }
    // The closing 100 is the capacity that the backpack divides by amount: 10 gives q = 10 and a
    // step of 0.1.
    void Vacuum(const FakeBee& bee, int amount) {
        Bus::EventBus<Game::VacuumTriggerBeeEvent>::Emit(
            bee.object, Game::VacuumTriggerBeeEvent(amount, bee.object, bee.animator, bee.sting, 100));
    }
    float Fill() const { return backpack->honeyParent->transform().localScale().y; }

    Game::HoneyBackPackController* backpack = nullptr;
    EventRecorder<Game::CollectedBeeEvent> collectedBees;
};

// 95 + 10 = 105 passes the limit of 100, and the vacuum does not take the five units that would
// still fit.
TEST_F(BeeVacuumTest, BeeThatDoesNotFitWholeIsRefusedAndTheBackpackStillGrows) {
    vacuum->collectedHoneyAmount = 95;
    FakeBee bee = MakeBee();
    Engine::Ref<Engine::GameObject> alive = bee.object;
    Vacuum(bee, 10);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 95);
    // Outlasts the 0.5 s removal, so a bee that had been taken would be gone by now, and leaves
    // the fill time to finish growing.
    runtime.StepSeconds(1.1f);
    ASSERT_NE(alive.get(), nullptr);
    EXPECT_FALSE(bee.animator->GetBool("isBoo"));
    EXPECT_FLOAT_EQ(bee.object->transform().localScale().x, 1.0f);
    EXPECT_EQ(collectedBees.Count(), 0);
    EXPECT_NEAR(Fill(), 0.1f, 1e-5f);  // 1 / (100 / 10)
}

// 90 + 10 lands exactly on 100, which still counts as a fit. The amount and isBoo change during
// the emit itself; the shrinking, the removal and the report need frames to run.
TEST_F(BeeVacuumTest, BeeThatFitsFillsTheVacuumShrinksAndGoesWithItsReport) {
    vacuum->collectedHoneyAmount = 90;
    FakeBee bee = MakeBee();
    Engine::Ref<Engine::GameObject> alive = bee.object;
    Vacuum(bee, 10);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 100);
    EXPECT_TRUE(bee.animator->GetBool("isBoo"));
    // At 0.42 s the shrink is over but the removal is not due; the next step reaches 0.52 s and
    // passes it.
    runtime.StepSeconds(0.42f);
    EXPECT_NEAR(bee.object->transform().localScale().x, 0.0f, 1e-5f);
    EXPECT_EQ(collectedBees.Count(), 0);
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(alive.get(), nullptr);
    ASSERT_EQ(collectedBees.Count(), 1);
    EXPECT_EQ(collectedBees.events[0].CollectedBeeAmount, 100);
    EXPECT_EQ(collectedBees.senders[0], vacuum);
}

// A bee worth 0 would pass a check of the sum alone, since 100 + 0 is not above 100, so being full
// must refuse it by itself.
TEST_F(BeeVacuumTest, FullVacuumRefusesEveryBee) {
    vacuum->collectedHoneyAmount = 100;
    FakeBee bee = MakeBee();
    Vacuum(bee, 0);
    EXPECT_FALSE(bee.animator->GetBool("isBoo"));
}

TEST_F(BeeVacuumTest, StingPlaysTheBeesEffectAndDestroysItHalfASecondLater) {
    FakeBee bee = MakeBee();
    Engine::Ref<Engine::GameObject> alive = bee.object;
    Bus::EventBus<Game::PlayerTriggerBeeEvent>::Emit(
        bee.object, Game::PlayerTriggerBeeEvent(1.0f, bee.object, bee.animator, bee.sting));
    EXPECT_TRUE(bee.animator->GetBool("isBoo"));
    EXPECT_TRUE(bee.sting->isPlaying());
    runtime.StepSeconds(0.44f);
    EXPECT_NE(alive.get(), nullptr);
    runtime.StepSeconds(0.1f);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 0);
}

TEST_F(BeeVacuumTest, TriggerHandsTheCapacityToWhatEnters) {
    auto* trigger = vacuum->gameObject().AddComponent<Engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    Engine::GameObject* visitor = Engine::GameObject::Create("Visitor");
    // The vacuum stands at (5, 1, 0), so a sphere of radius 0.2 centred 0.2 away reaches the
    // trigger's centre and overlaps it.
    visitor->transform().SetPosition({5.2f, 1.0f, 0.0f});
    visitor->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    visitor->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* sucked = visitor->AddComponent<Sucked>();
    vacuum->honeyMaxCapacity = 120;
    // The overlap lasts over several frames, yet one entry is expected: the capacity is handed
    // over on entering, not on every frame of contact.
    runtime.StepFrames(3);
    EXPECT_EQ(sucked->capacities, std::vector<int>{120});
}

TEST_F(BeeVacuumTest, BackpackGrowsByItsStepsUntilFull) {
    struct Case {
        int capacity;
        int beeAmount;
        float step;
    };
    // q = capacity / amount in whole numbers; a bee worth nothing adds nothing, one worth more than
    // the capacity fills the backpack.
    const Case cases[] = {{100, 10, 0.1f}, {100, 30, 1.0f / 3.0f}, {100, 0, 0.0f}, {100, 150, 1.0f}};
    for (const Case& c : cases) {
        // Starting at 0.2 rather than 0 shows that the step is added to the current height: the
        // last case ends at 1.2, not clamped to 1.
        backpack->honeyParent->transform().SetLocalScale({1.0f, 0.2f, 1.0f});
        FakeBee bee = MakeBee();
        Bus::EventBus<Game::VacuumTriggerBeeEvent>::Emit(
            nullptr,
            Game::VacuumTriggerBeeEvent(c.beeAmount, bee.object, bee.animator, bee.sting, c.capacity));
        runtime.StepSeconds(1.05f);
        EXPECT_NEAR(Fill(), 0.2f + c.step, 1e-5f) << c.capacity << "/" << c.beeAmount;
    }

    // Fullness is checked before a step, not after it: 0.98 is below 1, so the whole 0.04 is added
    // and gives 1.02, and only the next report is ignored.
    backpack->honeyParent->transform().SetLocalScale({1.0f, 0.98f, 1.0f});
    Bus::EventBus<Game::CollectedHoneyEvent>::Emit(nullptr, Game::CollectedHoneyEvent(100, 1));
    runtime.StepSeconds(1.05f);
    EXPECT_NEAR(Fill(), 1.02f, 1e-5f);
    Bus::EventBus<Game::CollectedHoneyEvent>::Emit(nullptr, Game::CollectedHoneyEvent(100, 2));
    runtime.StepSeconds(1.05f);
    EXPECT_NEAR(Fill(), 1.02f, 1e-5f) << "a full backpack stops growing";

    backpack->SetEnabled(false);
    // Emptied again, so that being full cannot be the reason why the next report adds nothing.
    backpack->honeyParent->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    Bus::EventBus<Game::CollectedHoneyEvent>::Emit(nullptr, Game::CollectedHoneyEvent(100, 3));
    runtime.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "a disabled backpack no longer listens";
}

}  // namespace
