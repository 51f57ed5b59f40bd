// The sell area: pricing a load from the latest collection event, the dollars spawned 0.1 s apart on
// entry (a run that began finishes after the player walks out), the player's totalFoodPrice, the
// particle burst each spawn run begins with, and the events and honey display of every entry and exit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"
#include "game/economy/Dollar.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/SellArea.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/SellAreaTriggerExitEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/SellPanelClosedEvent.h"
#include "game/events/UpgradeCanvasOpenedEvent.h"
#include "game/player/Player.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using GameTest::Lines;

// The area is driven by direct calls and bus events, without physics. Collection events set what
// is owed, Enter starts a spawn run, and stepping the runtime lets the run's waits elapse.
class SellAreaTest : public GameTest::GameFixture {
protected:
    SellArea* area = nullptr;
    Player* player = nullptr;
    Engine::GameObject* honey = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        RegisterEconomyTypes(types);
        // A failed open ends SetUp here and leaves area and player null.
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) +
                                                         "/tests/game/economy/fixtures"));
        // The player is only written to here; its own behaviour stays off.
        Engine::GameObject* character = Engine::GameObject::Create("Player", nullptr, false);
        player = character->AddComponent<Player>();
        player->SetEnabled(false);
        // Activated only after the Player component has been disabled, so it never becomes active
        // in an enabled state.
        character->SetActive(true);
        honey = Engine::GameObject::Create("HoneyFill");
        // A height other than zero, so that the flattening on entry and exit can be seen; x and z
        // must keep their 0.5.
        honey->transform().SetLocalScale({0.5f, 0.8f, 0.5f});
        Engine::GameObject* spawn = Engine::GameObject::Create("DollarSpawn");
        spawn->transform().SetPosition({3.0f, 1.0f, -2.0f});
        area = Engine::GameObject::Create("SellArea")->AddComponent<SellArea>();
        area->player = player;
        area->dolarPrefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/Dollar");
        area->dolarSpawnTransform = &spawn->transform();
        area->honeyParent = honey;
        events.Watch<SellAreaTriggeredEvent, SellPanelClosedEvent, UpgradeCanvasOpenedEvent,
                     SellAreaTriggerExitEvent>();
    }
    // Reverses the order of SetUp: the base fixture is torn down while the asset database is still
    // open, and the database is closed last.
    void TearDown() override {
        GameFixture::TearDown();
        Engine::AssetDatabase::Global().Close();
    }

    // The first argument is the honey capacity and stays at 1000; only the collected amount
    // matters for the price.
    static void CollectHoney(int amount) {
        Bus::EventBus<CollectedHoneyEvent>::Emit(nullptr, CollectedHoneyEvent(1000, amount));
    }
    // Counts the dollars now in the scene. They pile up over a test, so tests with several runs
    // compare against a count taken beforehand.
    static int Dollars() {
        std::vector<Dollar*> found;
        Engine::GameObject::FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
    // Passes no money target, player or object, so the area has to work from its own fields.
    void Enter() { area->GetTrigger(0, nullptr, nullptr, nullptr); }
};

// One dollar is owed for every 50 honey, rounded down: 99 gives 1, 100 and 149 give 2, 150 gives
// 3. A single owed dollar is dropped, hence no spawn for 99. Half a second is enough for three
// dollars, which come at 0, 0.1 and 0.2 s.
TEST_F(SellAreaTest, PricesTheLatestLoadAndSpawnsTwoDollarsAtLeast) {
    struct Case {
        int honey;
        int owed;
        int dollars;
    };
    for (const Case& c : {Case{99, 1, 0}, Case{100, 2, 2}, Case{149, 2, 2}, Case{150, 3, 3}}) {
        CollectHoney(c.honey);
        EXPECT_EQ(area->totalHoneyPrice, c.owed) << c.honey;
        const int before = Dollars();
        Enter();
        StepSeconds(0.5f);
        EXPECT_EQ(Dollars() - before, c.dollars) << c.honey;
        area->ExitTrigger();
    }
}

// The latest collection replaces the debt and does not add to it: 150 honey owes 3, then the bees
// set it to 2, not 5. Bees have their own rate, since 25 honey would owe nothing.
TEST_F(SellAreaTest, ABeeCollectionReplacesTheHoneyPrice) {
    CollectHoney(150);
    Bus::EventBus<CollectedBeeEvent>::Emit(nullptr, CollectedBeeEvent(25));
    EXPECT_EQ(area->totalHoneyPrice, 2);
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 2);
}

// Nothing has been collected, yet entry and exit each send their two events in this order. The
// display loses its height only, and no dollar appears.
TEST_F(SellAreaTest, EveryEntryAndExitAnnouncesItselfAndFlattensTheHoneyDisplay) {
    Enter();
    EXPECT_EQ(events.Take(), (Lines{"SellAreaTriggeredEvent", "SellPanelClosedEvent"}));
    EXPECT_EQ(honey->transform().localScale(), Engine::Vector3(0.5f, 0.0f, 0.5f));
    area->ExitTrigger();
    EXPECT_EQ(events.Take(), (Lines{"UpgradeCanvasOpenedEvent", "SellAreaTriggerExitEvent"}));
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 0);
}

// 1250 honey owes 25 dollars. The first comes inside the entry call and the rest every 0.1 s, so
// the counts are read between two spawns, at 0.06, 0.14 and 0.24 s, where frame rounding cannot
// shift them. The last is due at about 2.4 s, well within the final wait.
TEST_F(SellAreaTest, TwentyFiveDollarsComeAPointOneSecondApartAndAllArriveAfterWalkingOut) {
    CollectHoney(25 * 50);
    Enter();
    EXPECT_EQ(Dollars(), 1);  // the first at once
    EXPECT_EQ(player->totalFoodPrice, 2);
    std::vector<Dollar*> spawned;
    Engine::GameObject::FindObjectsOfType(spawned);
    EXPECT_EQ(spawned[0]->transform().position(), Engine::Vector3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(spawned[0]->transform().rotation(), Engine::Quaternion::Identity());
    StepSeconds(0.06f);
    EXPECT_EQ(Dollars(), 1);
    StepSeconds(0.08f);  // 0.14 s
    EXPECT_EQ(Dollars(), 2);
    StepSeconds(0.1f);  // 0.24 s: the third
    EXPECT_EQ(Dollars(), 3);
    // Leaving clears the area's debt, but the run keeps the amount it started with and goes on to
    // 25.
    area->ExitTrigger();
    EXPECT_EQ(area->totalHoneyPrice, 0);
    // Cleared by hand so that the 2 found afterwards must have been written by the run after the
    // player had left.
    player->totalFoodPrice = 0;
    StepSeconds(3.0f);
    EXPECT_EQ(Dollars(), 25);
    EXPECT_EQ(player->totalFoodPrice, 2);
    Enter();  // nothing owed any more
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 25);
}

// The value written to the player depends on the size of the load: 5 dollars give 1, while the 25
// of the test above give 2.
TEST_F(SellAreaTest, FiveOwedDollarsSetTheLoadValueToOne) {
    CollectHoney(5 * 50);
    Enter();
    StepSeconds(1.0f);
    EXPECT_EQ(Dollars(), 5);
    EXPECT_EQ(player->totalFoodPrice, 1);
}

TEST_F(SellAreaTest, EachSpawnRunBeginsWithTheDollarBurstAndNothingOwedPlaysNone) {
    // Created inactive so that playOnAwake, loop and duration are set before the effect wakes;
    // otherwise it could already be playing when the first check is made.
    Engine::GameObject* burstObject = Engine::GameObject::Create("DollarBurst", &area->transform(), false);
    auto* burst = burstObject->AddComponent<Engine::ParticleEffect>();
    burst->playOnAwake = burst->loop = false;
    burst->duration = 0.6f;
    burstObject->SetActive(true);
    area->dollarBurst = burst;

    CollectHoney(99);  // one dollar owed: dropped, no burst
    Enter();
    EXPECT_FALSE(burst->isPlaying());
    area->ExitTrigger();

    CollectHoney(150);
    // The burst and the first dollar both belong to the entry call, so no frame is needed before
    // checking. With a duration of 0.6 s it still plays at 0.5 s and has ended by 0.7 s.
    Enter();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(Dollars(), 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(burst->isPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(burst->isPlaying()) << "a short burst, not a loop";
    area->ExitTrigger();

    area->StartRoutine(area->DolarPlay(0.5f, 2));  // a delayed run bursts when it begins
    StepSeconds(0.4f);
    EXPECT_FALSE(burst->isPlaying());
    StepSeconds(0.2f);
    EXPECT_TRUE(burst->isPlaying());

    // The burst is optional: a null one is skipped and the 100 / 50 = 2 dollars still come.
    area->dollarBurst = nullptr;  // a pad without a burst still pays
    CollectHoney(100);
    const int before = Dollars();
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars() - before, 2);
}

// Both runs wait 0.5 s side by side. At 0.44 s neither has spawned; by 0.94 s the run of three has
// finished, at about 0.5, 0.6 and 0.7 s. A total of 3 and not 4 shows that the run of one spawned
// nothing.
TEST_F(SellAreaTest, DolarPlayWaitsThenSpawnsOnlyForTwoOrMore) {
    area->StartRoutine(area->DolarPlay(0.5f, 1));
    area->StartRoutine(area->DolarPlay(0.5f, 3));
    StepSeconds(0.44f);
    EXPECT_EQ(Dollars(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 3);
}

}  // namespace
