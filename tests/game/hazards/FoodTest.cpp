// Food is eaten only by a big enough player with room for it, flies into the food point and is
// destroyed; a full player opens the sell panel; a cake goes when its last piece has been eaten.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/SellCanvasOpenedEvent.h"
#include "game/hazards/Food.h"
#include "game/hazards/HazardTypes.h"
#include "tests/game/GameplayFixture.h"

namespace {

using Brisklet::Game::EatenFoodEvent;
using Brisklet::Game::Food;
using Brisklet::Game::SellCanvasOpenedEvent;
using GameplayTest::EventRecorder;

// Food is fed by calling GetFoodTrigger directly with the player's numbers, so no player object is
// needed. A bare transform stands in for the food point that eaten pieces fly to.
class FoodTest : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Brisklet::Game::RegisterHazardTypes(registry());
        mouth = &Engine::GameObject::Create("PlayerFoodPoint")->transform();
        // Away from where MakeFood puts the food, so that the flight has a distance to cover.
        mouth->SetPosition({0, 1, 5});
    }
    Food* MakeFood(float size, int capacity) {
        Engine::GameObject* go = Engine::GameObject::Create("Food");
        go->transform().SetPosition({2, 0, 0});
        auto* food = go->AddComponent<Food>();
        food->size = size;
        food->capacity = capacity;
        return food;
    }

    Engine::Transform* mouth = nullptr;
    // Both recorders live for the whole test, so events add up across several pieces until Clear
    // is called.
    EventRecorder<EatenFoodEvent> eaten;
    EventRecorder<SellCanvasOpenedEvent> sellPanel;
};

// One row: the food's size and capacity, then the player's size limit, capacity and amount already
// eaten, then the expected outcome.
struct FoodCase {
    const char* name;
    float size;
    int capacity;
    float playerFoodMaxAmount;
    int playerCapacity;
    int collectedFood;
    bool eats;
    bool opensSellPanel;
};

// The size may equal the player's limit, but the food's capacity must be below the player's: 2
// against 2 is refused, 2 against 4 is eaten. Fullness looks at the amount before this bite, so 1
// of 2 still eats without opening the panel, while 2 or 3 of 2 opens it and eats nothing.
TEST_F(FoodTest, EatsOnlyWhatFitsAndOpensTheSellPanelWhenAlreadyFull) {
    const FoodCase cases[] = {
        {"too big for size 1", 1.2f, 1, 1.0f, 2, 0, false, false},
        {"after one size upgrade", 1.2f, 1, 1.4f, 2, 0, true, false},
        {"capacity equal to the player's", 2.0f, 2, 2.0f, 2, 0, false, false},
        {"after a capacity upgrade", 2.0f, 2, 2.0f, 4, 0, true, false},
        {"filling the player up", 1.0f, 1, 1.0f, 2, 1, true, false},
        {"a full player", 1.0f, 1, 1.0f, 2, 2, false, true},
        {"an overfull player", 1.0f, 1, 1.0f, 2, 3, false, true},
    };
    for (const FoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        eaten.Clear();
        sellPanel.Clear();
        Food* food = MakeFood(c.size, c.capacity);
        food->price = 25;
        food->GetFoodTrigger(mouth, c.playerFoodMaxAmount, c.playerCapacity, c.collectedFood, 0);
        // An assert, because the recorded event is read by index below.
        ASSERT_EQ(eaten.Count(), c.eats ? 1 : 0);
        EXPECT_EQ(sellPanel.Count(), c.opensSellPanel ? 1 : 0);
        EXPECT_EQ(food->transform().parent(), c.eats ? mouth : nullptr);
        if (c.eats) {
            EXPECT_EQ(eaten.events[0].Price, 25);
            EXPECT_FLOAT_EQ(eaten.events[0].FoodSize, c.size);
            EXPECT_EQ(eaten.events[0].Capacity, c.capacity);
            EXPECT_EQ(eaten.senders[0], food);
        }
    }
}

TEST_F(FoodTest, EatenFoodFliesIntoTheFoodPointOnceAndIsDestroyedAfterASecond) {
    Food* food = MakeFood(1.0f, 1);
    // Outlives the food itself, so its destruction can be checked at the end.
    Engine::Ref<Engine::GameObject> piece = &food->gameObject();
    food->GetFoodTrigger(mouth, 1.0f, 4, 0, 0);
    EXPECT_FLOAT_EQ(food->transform().position().x, 2.0f) << "re-parenting keeps the world position";
    runtime.StepSeconds(0.5f);
    // A second touch halfway through the flight; it must neither pay again nor restart the flight.
    food->GetFoodTrigger(mouth, 1.0f, 4, 0, 0);
    EXPECT_EQ(eaten.Count(), 1) << "touching it again during its flight does nothing";
    EXPECT_LT(food->transform().localScale().x, 1.0f);
    // Now at 0.98 s, just short of the end: the piece still exists but is almost at the food point
    // and almost gone in size. Two more frames take it past one second.
    runtime.StepSeconds(0.48f);
    ASSERT_TRUE(piece);
    // The piece is a child of the food point by now, so a local position near zero means it has
    // arrived.
    EXPECT_LT(food->transform().localPosition().Magnitude(), 0.1f) << "landed on the food point";
    EXPECT_LT(food->transform().localScale().x, 0.1f);
    runtime.StepFrames(2);
    EXPECT_FALSE(piece) << "destroyed once the flight is over";
}

TEST_F(FoodTest, ACakeDisappearsOnceItsLastPieceIsEaten) {
    Engine::GameObject* cake = Spawn("Prefabs/Cake");
    ASSERT_NE(cake, nullptr);
    Engine::Ref<Engine::GameObject> alive = cake;
    std::vector<Food*> pieces;
    cake->GetComponentsInChildren(pieces);
    ASSERT_EQ(pieces.size(), 3u);
    // The amounts eaten, 0, 1 and 2, rise as they would for a real player, and the capacity of 10
    // leaves room for all three pieces.
    pieces[0]->GetFoodTrigger(mouth, 1.0f, 10, 0, 0);
    pieces[1]->GetFoodTrigger(mouth, 1.0f, 10, 1, 0);
    runtime.Step();
    EXPECT_TRUE(alive) << "one piece is left";
    pieces[2]->GetFoodTrigger(mouth, 1.0f, 10, 2, 0);
    EXPECT_EQ(eaten.Count(), 3);
    // The cake's removal is checked after a frame, not straight after the last bite.
    runtime.Step();
    EXPECT_FALSE(alive);
    // Eaten pieces become children of the food point, so destroying the cake does not take them
    // along in mid-flight.
    EXPECT_EQ(mouth->childCount(), 3) << "the eaten pieces left the cake before it went";
}

}  // namespace
