// The sell area: pricing a load from the latest collection event, the dollars spawned 0.1 s apart on
// entry and handed to the player as they spawn (a run that began finishes after the player walks out,
// and at once when the level ends), the player's totalFoodPrice, the particle burst each spawn run
// begins with, and the events and honey display (fill tweens included) of every entry and exit.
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
#include "game/events/DieStateEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/DollarSpawnedEvent.h"
#include "game/events/SellAreaTriggerExitEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/SellPanelClosedEvent.h"
#include "game/events/UpgradeCanvasOpenedEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/player/Player.h"
#include "game/vacuum/HoneyBackPackController.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using GameTest::Lines;

// Drives a SellArea by calling its entry and exit directly and setting the load through collection
// events, so no collider or physics is involved. An entry starts a routine that spawns the
// fixture's dollar prefab over time, and tests move the clock with StepSeconds to look between two
// spawns. Two logs are kept: events holds the announcements of entry and exit and is emptied by
// Take, while dollars only grows and is counted. Player, marker, honey display and spawn point are
// bare objects that SetUp wires to the area.
class SellAreaTest : public GameTest::GameFixture {
protected:
    SellArea* area = nullptr;
    Player* player = nullptr;
    Engine::GameObject* honey = nullptr;
    Engine::GameObject* marker = nullptr;
    GameTest::EventLog dollars;  // every dollar spawned and every dollar paid

    void SetUp() override {
        GameFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        // The types are registered before the prefab is loaded, since its components are looked up
        // by type.
        RegisterEconomyTypes(types);
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) +
                                                         "/tests/game/economy/fixtures"));
        // The player is only written to here; its own behaviour stays off.
        Engine::GameObject* character = Engine::GameObject::Create("Player", nullptr, false);
        player = character->AddComponent<Player>();
        // The component is disabled while its object is still inactive, so activating the object
        // does not start it.
        player->SetEnabled(false);
        character->SetActive(true);
        marker = Engine::GameObject::Create("MoneyMarker", &character->transform());
        marker->transform().SetPosition({0.0f, 2.0f, 0.0f});
        player->moneyAnimationTransform = &marker->transform();
        honey = Engine::GameObject::Create("HoneyFill");
        // A height of 0.8 with sides of 0.5 lets a test see that a sale flattens y and leaves x
        // and z alone.
        honey->transform().SetLocalScale({0.5f, 0.8f, 0.5f});
        Engine::GameObject* spawn = Engine::GameObject::Create("DollarSpawn");
        // The point lies away from the origin, so a dollar left at a default position would fail
        // the position check.
        spawn->transform().SetPosition({3.0f, 1.0f, -2.0f});
        // Its required references are set before it wakes, as content would.
        Engine::GameObject* areaObject = Engine::GameObject::Create("SellArea", nullptr, false);
        area = areaObject->AddComponent<SellArea>();
        area->player = player;
        area->dolarPrefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/Dollar");
        area->dolarSpawnTransform = &spawn->transform();
        area->honeyParent = honey;
        areaObject->SetActive(true);
        events.Watch<SellAreaTriggeredEvent, SellPanelClosedEvent, UpgradeCanvasOpenedEvent,
                     SellAreaTriggerExitEvent>();
        dollars.Watch<DollarSpawnedEvent, DollarCollectedEvent>();
    }
    // Undoes SetUp in reverse: the log stops listening first, and the asset database closes after
    // the base fixture is done.
    void TearDown() override {
        dollars.Stop();
        GameFixture::TearDown();
        Engine::AssetDatabase::Global().Close();
    }

    // The first number stays fixed in these tests; the expected prices follow the second.
    static void CollectHoney(int amount) {
        Bus::EventBus<CollectedHoneyEvent>::Emit(nullptr, CollectedHoneyEvent(1000, amount));
    }
    // Counts over the whole test, since the log is not emptied; tests with several sales therefore
    // compare with a count taken before.
    int Count(const char* text) const {
        int n = 0;
        for (const auto& entry : dollars.Entries()) n += entry.text == text;
        return n;
    }
    /// Dollars spawned so far.
    int Dollars() const { return Count("DollarSpawnedEvent"); }
    /// Dollars paid so far (the fixture's dollar is worth 5).
    int Paid() const { return Count("DollarCollectedEvent DollarPrice: 5"); }
    // Counts the dollars that still exist, unlike Dollars(), which also includes those that have
    // landed and gone.
    static int LiveDollars() {
        std::vector<Dollar*> found;
        Engine::GameObject::FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
    void Enter() { area->GetTrigger(0, nullptr, nullptr, nullptr); }
};

TEST_F(SellAreaTest, PricesTheLatestLoadAndSpawnsTwoDollarsAtLeast) {
    struct Case {
        int honey;
        int owed;
        int dollars;
    };
    // One dollar is owed for each full 50 and the rest is dropped: 149 gives 2 and 150 gives 3. A
    // single owed dollar, as for 99, spawns nothing.
    for (const Case& c : {Case{99, 1, 0}, Case{100, 2, 2}, Case{149, 2, 2}, Case{150, 3, 3}}) {
        CollectHoney(c.honey);
        // Checked before the entry, because the price is set by the collection event and not by
        // walking in.
        EXPECT_EQ(area->totalHoneyPrice, c.owed) << c.honey;
        const int before = Dollars();
        Enter();
        // Enough for the longest case here, whose three dollars come at 0, 0.1 and 0.2 s.
        StepSeconds(0.5f);
        EXPECT_EQ(Dollars() - before, c.dollars) << c.honey;
        area->ExitTrigger();
    }
}

TEST_F(SellAreaTest, ABeeCollectionReplacesTheHoneyPrice) {
    CollectHoney(150);
    Bus::EventBus<CollectedBeeEvent>::Emit(nullptr, CollectedBeeEvent(25));
    // The 3 owed for the honey are replaced; adding the two loads would give 5.
    EXPECT_EQ(area->totalHoneyPrice, 2);
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 2);
}

TEST_F(SellAreaTest, EveryEntryAndExitAnnouncesItselfAndFlattensTheHoneyDisplay) {
    // Nothing has been collected, so the announcements and the flattening do not depend on a sale.
    Enter();
    EXPECT_EQ(events.Take(), (Lines{"SellAreaTriggeredEvent", "SellPanelClosedEvent"}));
    // No step has run yet, so the display is flat at once and not eased down.
    EXPECT_EQ(honey->transform().localScale(), Engine::Vector3(0.5f, 0.0f, 0.5f));
    area->ExitTrigger();
    EXPECT_EQ(events.Take(), (Lines{"UpgradeCanvasOpenedEvent", "SellAreaTriggerExitEvent"}));
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 0);
}

TEST_F(SellAreaTest, TwentyFiveDollarsComeAPointOneSecondApartAndAllArriveAfterWalkingOut) {
    CollectHoney(25 * 50);
    Enter();
    EXPECT_EQ(Dollars(), 1);  // the first at once
    EXPECT_EQ(player->totalFoodPrice, 2);
    std::vector<Dollar*> spawned;
    Engine::GameObject::FindObjectsOfType(spawned);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().position(), Engine::Vector3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(spawned[0]->transform().rotation(), Engine::Quaternion::Identity());
    // The looks at 0.06, 0.14 and 0.24 s fall between the spawns due at 0, 0.1 and 0.2 s, so a
    // frame more or less does not change the count.
    StepSeconds(0.06f);
    EXPECT_EQ(Dollars(), 1);
    StepSeconds(0.08f);  // 0.14 s
    EXPECT_EQ(Dollars(), 2);
    StepSeconds(0.1f);  // 0.24 s: the third
    EXPECT_EQ(Dollars(), 3);
    area->ExitTrigger();
    // Leaving clears the debt, but the run already under way keeps its own count and goes on to
    // 25.
    EXPECT_EQ(area->totalHoneyPrice, 0);
    // Set to 0 here so that the 2 found later proves the run writes the value again after the
    // exit.
    player->totalFoodPrice = 0;
    // The last of 25 dollars is due 2.4 s after the entry, well within this wait.
    StepSeconds(3.0f);
    EXPECT_EQ(Dollars(), 25);
    EXPECT_EQ(player->totalFoodPrice, 2);
    Enter();  // nothing owed any more
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 25);
    EXPECT_EQ(Paid(), 25) << "the player walked off, yet every dollar of the sale paid";
}

TEST_F(SellAreaTest, EachDollarPaysAsItSpawnsAndFliesIntoTheMoneyMarkerOnce) {
    CollectHoney(3 * 50);
    Enter();
    EXPECT_EQ(Paid(), 1) << "paid at its spawn, before any physics could carry it off";
    std::vector<Dollar*> spawned;
    Engine::GameObject::FindObjectsOfType(spawned);
    ASSERT_EQ(spawned.size(), 1u);
    Dollar& first = *spawned[0];
    // The dollar is already on its way to the marker when the entry call returns.
    EXPECT_EQ(first.transform().parent(), &marker->transform());
    first.GetCollisionMoney(&marker->transform());  // the character bumping into it on its way
    EXPECT_EQ(Paid(), 1) << "a dollar pays once";
    StepSeconds(0.5f);
    EXPECT_EQ(Paid(), 3);
    // The third dollar spawns at 0.2 s and flies for one second, so by 1.5 s in all it has landed
    // too.
    StepSeconds(1.0f);
    EXPECT_EQ(LiveDollars(), 0) << "all three reached the marker and went";
}

TEST_F(SellAreaTest, TheLevelsEndPaysTheRestOfASaleAtOnce) {
    for (const bool won : {true, false}) {
        const int before = Dollars();
        CollectHoney(25 * 50);
        Enter();
        // The player is already off the pad when the level ends, and the rest of the sale must
        // still be paid.
        area->ExitTrigger();
        StepSeconds(0.25f);  // three so far
        if (won)
            Bus::EventBus<WinStateEvent>::Emit(nullptr, WinStateEvent{});
        else
            Bus::EventBus<DieStateEvent>::Emit(nullptr, DieStateEvent{});
        // No step lies between the event and this check, so the 22 dollars still missing spawn
        // inside the event call itself.
        EXPECT_EQ(Dollars() - before, 25) << (won ? "won" : "lost");
        // Longer than the 2.4 s of a full run, so a routine that had not been stopped would show
        // up as extra dollars.
        StepSeconds(3.0f);
        EXPECT_EQ(Dollars() - before, 25) << "nothing spawns twice";
    }
    EXPECT_EQ(Paid(), 50);
}

TEST_F(SellAreaTest, ASaleEmptiesTheBackpackDisplayEvenWhileAFillStepIsTweening) {
    auto* backpack = Engine::GameObject::Create("Backpack")->AddComponent<HoneyBackPackController>();
    // The backpack and the sell area now drive the same honey object, which is how a fill and a
    // sale can collide.
    backpack->honeyParent = honey;
    honey->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Bus::EventBus<VacuumTriggerBeeEvent>::Emit(
        nullptr, VacuumTriggerBeeEvent(10, nullptr, nullptr, nullptr, 150));  // one fifteenth more over 1 s
    StepSeconds(0.3f);
    Enter();
    // Runs past the end of the one-second fill; a tween still alive would have raised the height
    // above 0 again.
    StepSeconds(1.5f);
    EXPECT_EQ(honey->transform().localScale().y, 0.0f);
}

TEST_F(SellAreaTest, FiveOwedDollarsSetTheLoadValueToOne) {
    CollectHoney(5 * 50);
    Enter();
    StepSeconds(1.0f);
    EXPECT_EQ(Dollars(), 5);
    EXPECT_EQ(player->totalFoodPrice, 1);
}

TEST_F(SellAreaTest, EachSpawnRunBeginsWithTheDollarBurstAndNothingOwedPlaysNone) {
    // Created inactive so that playOnAwake is already off when the effect wakes; otherwise it
    // could play before any sale.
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
    Enter();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(Dollars(), 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(burst->isPlaying());
    // At 0.7 s the 0.6 s burst is over. Had the third dollar, at 0.2 s, started it afresh, it
    // would still be playing, so this also shows one burst per run.
    StepSeconds(0.2f);
    EXPECT_FALSE(burst->isPlaying()) << "a short burst, not a loop";
    area->ExitTrigger();

    area->StartRoutine(area->DolarPlay(0.5f, 2));  // a delayed run bursts when it begins
    // The looks at 0.4 and 0.6 s lie on either side of the 0.5 s delay, so the burst waits along
    // with the dollars.
    StepSeconds(0.4f);
    EXPECT_FALSE(burst->isPlaying());
    StepSeconds(0.2f);
    EXPECT_TRUE(burst->isPlaying());

    area->dollarBurst = nullptr;  // a pad without a burst still pays
    CollectHoney(100);
    const int before = Dollars();
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars() - before, 2);
}

TEST_F(SellAreaTest, DolarPlayWaitsThenSpawnsOnlyForTwoOrMore) {
    area->StartRoutine(area->DolarPlay(0.5f, 1));
    // Both runs wait side by side. The total of 3 means that the run for one dollar added nothing.
    area->StartRoutine(area->DolarPlay(0.5f, 3));
    StepSeconds(0.44f);
    EXPECT_EQ(Dollars(), 0);
    // At 0.94 s the spawns due at 0.5, 0.6 and 0.7 s are all past.
    StepSeconds(0.5f);
    EXPECT_EQ(Dollars(), 3);
}

}  // namespace
