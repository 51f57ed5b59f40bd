// The character's body and touches: eaten food fattens it towards 60 and 120 and the sell area
// slims it back; what enters its trigger is told in order, with the mouth opening for food; what
// leaves is told; a touching dollar gets the money target; capacity and size upgrades; and the
// eight listeners exist exactly while it is enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/EventBus.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/SellAreaTriggerExitEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/interaction/IFoodInteractable.h"
#include "game/interaction/IMoneyInteactable.h"
#include "game/interaction/IPlayerInteractable.h"
#include "tests/game/player/PlayerScene.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;

/// Records every call the player makes on it, with its arguments.
class Touchable : public Engine::Behaviour,
                  public Game::IPlayerInteractable,
                  public Game::IFoodInteractable,
                  public Game::IMoneyInteactable {
public:
    void GetTrigger(int totalFoodPrice, Engine::Transform* money, Engine::Transform* player,
                    Engine::GameObject* collObject) override {
        // Names are appended in call order, so a test can compare the whole sequence. The argument
        // fields hold just the latest call's values.
        calls.push_back("GetTrigger");
        price = totalFoodPrice;
        moneyTarget = money;
        playerTransform = player;
        touched = collObject;
    }
    void ExitTrigger() override { calls.push_back("ExitTrigger"); }
    void GetFoodTrigger(Engine::Transform* foodPoint, float maxFood, int capacity, int collectedFood,
                        int totalFoodPrice) override {
        calls.push_back("GetFoodTrigger");
        // Filled by position: the order here must match FoodCall's fields, since two swapped
        // integers would still compile.
        food = {foodPoint, maxFood, capacity, collectedFood, totalFoodPrice};
    }
    void GetCollisionMoney(Engine::Transform* money) override {
        calls.push_back("GetCollisionMoney");
        // GetTrigger writes the same field, so a test needs the call list as well to tell which of
        // the two set it.
        moneyTarget = money;
    }

    struct FoodCall {
        Engine::Transform* foodPoint = nullptr;
        float maxFood = 0.0f;
        int capacity = 0;
        int collectedFood = 0;
        int totalFoodPrice = 0;
    };
    std::vector<std::string> calls;
    // Starts at -1 so that a price of 0 handed over by the player differs from no call at all.
    int price = -1;
    Engine::Transform* moneyTarget = nullptr;
    Engine::Transform* playerTransform = nullptr;
    Engine::GameObject* touched = nullptr;
    FoodCall food;
};

// Each test starts with a player at the origin that has already run two frames. Food, sales and
// upgrades are then sent as bus events, while touches come from real colliders placed near it.
class PlayerBodyTest : public PlayerTest::PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        MakePlayer({0.0f, 0.0f, 0.0f});
        runtime.StepFrames(2);
    }
    // The capacity is the amount added to the player's collected food, so Eat(1) on an empty
    // player makes it 1. The other two values are fixed because no test here varies them.
    void Eat(int capacity) {
        Bus::EventBus<Game::EatenFoodEvent>::Emit(nullptr, Game::EatenFoodEvent(10, 1.0f, capacity));
    }
    bool Watering() const { return player->waterEffect->isPlaying(); }
    /// A trigger sphere (a food, a bee, an area), or a solid one.
    Touchable* MakeTouchable(Engine::Vector3 position, bool trigger = true) {
        Engine::GameObject* go = Engine::GameObject::Create("Touchable");
        go->transform().SetPosition(position);
        auto* sphere = go->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.3f);
        // The flag picks the path under test: a trigger is told through GetTrigger, GetFoodTrigger
        // and ExitTrigger, a solid sphere through GetCollisionMoney.
        sphere->SetIsTrigger(trigger);
        return go->AddComponent<Touchable>();
    }
};

TEST_F(PlayerBodyTest, EatenFoodFattensTowardsSixtyThenOneHundredTwentyAndTheSaleSlimsBack) {
    Eat(1);
    EXPECT_TRUE(player->eatEffect->isPlaying());
    EXPECT_TRUE(Watering());
    EXPECT_FLOAT_EQ(player->collectedFood(), 1.0f);
    // Fatness is animated, not set: at 0.25 s it is somewhere between 0 and 60, and by 0.55 s it
    // has arrived. The later waits of 0.55 s each cover one whole change.
    runtime.StepSeconds(0.25f);
    EXPECT_GT(Fatness(), 0.0f);
    EXPECT_LT(Fatness(), 60.0f);
    runtime.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fatness(), 60.0f);

    Eat(1);
    runtime.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Fatness(), 120.0f);

    // Price and full marker are set by hand, so that the sale has something to clear.
    player->totalFoodPrice = 30;
    player->fullObject->SetActive(true);
    Bus::EventBus<Game::SellAreaTriggeredEvent>::Emit(nullptr, Game::SellAreaTriggeredEvent{});
    EXPECT_FALSE(Watering());
    EXPECT_FALSE(player->fullObject->activeSelf());
    EXPECT_TRUE(player->vacuumEffect->activeSelf());
    // The amounts are cleared inside the Emit, before any frame runs; only the fatness needs time
    // to come down.
    EXPECT_EQ(player->collectedFood(), 0.0f);
    EXPECT_EQ(player->totalFoodPrice, 0);
    runtime.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Fatness(), 0.0f);
}

TEST_F(PlayerBodyTest, FoodWorthNothingStopsTheWater) {
    Eat(1);
    ASSERT_TRUE(Watering());
    // The sale sets the collected amount back to 0, so eating 0 keeps it there; without the sale
    // the earlier 1 would still count.
    Bus::EventBus<Game::SellAreaTriggeredEvent>::Emit(nullptr, Game::SellAreaTriggeredEvent{});
    Eat(0);
    EXPECT_FALSE(Watering()) << "target 0 is below 0.5";
}

TEST_F(PlayerBodyTest, TouchTellsTheObjectThenFeedsItAndOpensTheMouth) {
    player->totalFoodPrice = 40;
    Eat(1);  // eaten amount 1 of capacity 2
    // Placed on the player's own axis, so the sphere overlaps the body and a single step reports
    // the touch.
    Touchable* touchable = MakeTouchable({0.0f, 1.0f, 0.0f});
    runtime.Step();
    // Comparing the full list fixes the order and also rules out a repeated or additional call.
    ASSERT_EQ(touchable->calls, (std::vector<std::string>{"GetTrigger", "GetFoodTrigger"}));
    EXPECT_EQ(touchable->price, 40);
    EXPECT_EQ(touchable->moneyTarget, player->moneyAnimationTransform.get());
    EXPECT_EQ(touchable->playerTransform, &player->transform());
    // The fourth argument is the object that was touched, not the player's own.
    EXPECT_EQ(touchable->touched, &touchable->gameObject());
    EXPECT_EQ(touchable->food.foodPoint, player->playerFoodTransform.get());
    EXPECT_FLOAT_EQ(touchable->food.maxFood, 1.0f);
    EXPECT_EQ(touchable->food.capacity, 2);
    EXPECT_EQ(touchable->food.collectedFood, 1);
    EXPECT_EQ(touchable->food.totalFoodPrice, 40);

    // Opens over the fattening duration from the last read fatness (0), then closes from it too.
    runtime.StepSeconds(0.4f);
    // At 0.4 s the mouth is well open but short of 100; at 1.1 s in total it has closed again.
    EXPECT_GT(Mouth(), 60.0f);
    EXPECT_LT(Mouth(), 100.0f);
    runtime.StepSeconds(0.7f);
    EXPECT_NEAR(Mouth(), 0.0f, 1e-3f);

    // Five units along z takes the sphere out of the player's reach, which must be told as a
    // leave.
    touchable->transform().SetPosition({0.0f, 1.0f, 5.0f});
    runtime.StepFrames(2);
    EXPECT_EQ(touchable->calls.back(), "ExitTrigger");
}

TEST_F(PlayerBodyTest, CapacityReachesTheFoodTruncated) {
    // 2.9 tells truncation from rounding, which would give 3. It is set before the sphere exists
    // because the touch hands over the value current at that moment.
    player->playerCapacityMaxAmount = 2.9f;
    Touchable* touchable = MakeTouchable({0.0f, 1.0f, 0.0f});
    runtime.Step();
    EXPECT_EQ(touchable->food.capacity, 2);
}

TEST_F(PlayerBodyTest, DollarTouchingTheSolidBodyGetsTheMoneyTarget) {
    // With a radius of 0.3 the near side lies at z 0.35, so the sphere meets the front of the body
    // instead of sitting at its middle.
    Touchable* dollar = MakeTouchable({0.0f, 1.0f, 0.65f}, false);
    // Without gravity the dollar stays at height 1 instead of falling during the two frames.
    dollar->gameObject().AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
    runtime.StepFrames(2);
    // One entry after two frames: the contact is told once, and none of the trigger calls come
    // with it.
    EXPECT_EQ(dollar->calls, std::vector<std::string>{"GetCollisionMoney"});
    EXPECT_EQ(dollar->moneyTarget, player->moneyAnimationTransform.get());
}

TEST_F(PlayerBodyTest, CapacityAndSizeUpgradesCompound) {
    Bus::EventBus<Game::ChangedCapacityEvent>::Emit(nullptr, Game::ChangedCapacityEvent(10));
    Bus::EventBus<Game::ChangedCapacityEvent>::Emit(nullptr, Game::ChangedCapacityEvent(10));
    // Each upgrade works on the current value: a start of 2 doubles to 4 and then to 8, while
    // adding the first gain twice would end at 6.
    EXPECT_FLOAT_EQ(player->playerCapacityMaxAmount, 8.0f);

    // Lasts 5 s and no frame runs before the upgrades, so the tween cannot have ended by itself.
    Engine::Tween walk = Engine::TransformTweens::Move(*player->playerTransform, {3.0f, 0.0f, 0.0f}, 5.0f);
    // A known starting scale makes the expected result independent of the template's. Only x and y
    // grow; z must keep its 1.
    player->vacuumEffect->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Bus::EventBus<Game::ChangedSizeEvent>::Emit(nullptr, Game::ChangedSizeEvent(20));
    Bus::EventBus<Game::ChangedSizeEvent>::Emit(nullptr, Game::ChangedSizeEvent(20));
    EXPECT_FALSE(walk.IsActive()) << "a size upgrade kills the character's tweens";
    // The second upgrade multiplies the first one's result: 1.4 and then 1.96, not 1.8.
    EXPECT_FLOAT_EQ(player->playerFoodMaxAmount, 1.4f * 1.4f);
    EXPECT_FLOAT_EQ(player->vacuum->GetBlendShapeWeight(0), 50.0f);
    const Engine::Vector3 scale = player->vacuumEffect->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 4.0f);
    EXPECT_FLOAT_EQ(scale.y, 4.0f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(PlayerBodyTest, FullShowsTheMarkerAndTheEightListenersFollowEnabling) {
    Bus::EventBus<Game::FullEvent>::Emit(nullptr, Game::FullEvent{});
    EXPECT_TRUE(player->fullObject->activeSelf());

    // The order of the event types here gives the positions in the expected list below; a type
    // added or moved must change in both.
    auto counts = [] {
        return std::vector<int>{Bus::EventBus<Game::ChangedSizeEvent>::ListenerCount(),
                                Bus::EventBus<Game::ChangedSpeedEvent>::ListenerCount(),
                                Bus::EventBus<Game::ChangedCapacityEvent>::ListenerCount(),
                                Bus::EventBus<Game::EatenFoodEvent>::ListenerCount(),
                                Bus::EventBus<Game::SellAreaTriggeredEvent>::ListenerCount(),
                                Bus::EventBus<Game::SellAreaTriggerExitEvent>::ListenerCount(),
                                Bus::EventBus<Game::DieStateEvent>::ListenerCount(),
                                Bus::EventBus<Game::FullEvent>::ListenerCount()};
    };
    // The vacuum in the template listens to three of them.
    const std::vector<int> vacuumOnly{1, 0, 1, 0, 1, 0, 0, 0};
    // Only the player is disabled, so what remains is the vacuum's own listeners for size,
    // capacity and the sale.
    player->SetEnabled(false);
    EXPECT_EQ(counts(), vacuumOnly);
    player->SetEnabled(true);
    // Enabling must add exactly one listener per type, 1 to 2 and 0 to 1, so a doubled
    // subscription fails just like a missing one.
    std::vector<int> both = vacuumOnly;
    for (int& n : both) ++n;
    EXPECT_EQ(counts(), both);
}

}  // namespace
