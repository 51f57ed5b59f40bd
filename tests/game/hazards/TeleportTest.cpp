// A teleport touch shrinks the player, moves it to the paired teleport after 0.2 s, grows it back
// by 0.7 s and locks the paired teleport's collider for 3 s, and beyond while the player still stands on it.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/hazards/TeleportAreaEntry.h"
#include "tests/game/GameplayFixture.h"

namespace {

using Brisklet::Game::TeleportAreaEntry;

// Tests call the entry's GetTrigger themselves instead of walking the player into it. The player
// is a bare object at the origin with no collider unless a test adds one.
class TeleportTest : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Engine::RegisterPhysicsTypes(registry());
        Brisklet::Game::RegisterHazardTypes(registry());
        Engine::GameObject* pair = Spawn("Prefabs/TeleportPair");
        ASSERT_NE(pair, nullptr);
        entry = pair->GetComponentInChildren<TeleportAreaEntry>();
        // Looked up by the child's name, so the prefab must keep a direct child called "Exit" that
        // carries a collider.
        exitCollider = pair->transform().Find("Exit")->gameObject().GetComponent<Engine::Collider>();
        player = &Engine::GameObject::Create("Player")->transform();
    }

    TeleportAreaEntry* entry = nullptr;
    Engine::Collider* exitCollider = nullptr;
    Engine::Transform* player = nullptr;
};

TEST_F(TeleportTest, ThePlayerShrinksMovesAfterAFifthOfASecondAndGrowsBack) {
    entry->GetTrigger(0, nullptr, player, &player->gameObject());
    EXPECT_FALSE(exitCollider->enabled()) << "the arrival must not send the player back";
    // 0.18 s and then 0.22 s in total bracket the move at 0.2 s: still at x 0 but already smaller,
    // then at the exit.
    runtime.StepSeconds(0.18f);
    EXPECT_FLOAT_EQ(player->position().x, 0.0f);
    EXPECT_LT(player->localScale().x, 1.0f);
    runtime.StepSeconds(0.04f);
    EXPECT_FLOAT_EQ(player->position().x, 10.0f);
    EXPECT_FLOAT_EQ(player->position().y, 0.5f);
    // Brings the total to 0.72 s, just past the end of the growth.
    runtime.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->localScale().x, 1.0f) << "back to full size by 0.7 s";
    EXPECT_FLOAT_EQ(player->localScale().y, 1.0f);
}

TEST_F(TeleportTest, ThePairedColliderIsLockedForThreeSeconds) {
    entry->GetTrigger(0, nullptr, player, &player->gameObject());
    // 2.96 s and then 3.02 s bracket the lock's end. Without a collider the player cannot prolong
    // it, although it stands at the exit.
    runtime.StepSeconds(2.96f);
    EXPECT_FALSE(exitCollider->enabled());
    runtime.StepSeconds(0.06f);
    EXPECT_TRUE(exitCollider->enabled());
}

TEST_F(TeleportTest, TheLockHoldsUntilThePlayerHasLeftThePairedTeleport) {
    // A capsule 1.8 high centred at 0.9 stands with its feet at the transform's position; it gives
    // the lock a body to detect.
    auto* body = player->gameObject().AddComponent<Engine::CapsuleCollider>();
    body->SetRadius(0.45f);
    body->SetHeight(1.8f);
    body->SetCenter({0.0f, 0.9f, 0.0f});
    entry->GetTrigger(0, nullptr, player, &player->gameObject());
    // A second past the timed lock, so only the player's presence still holds the collider off.
    runtime.StepSeconds(4.0f);
    EXPECT_FALSE(exitCollider->enabled()) << "re-enabled under the player, it would send it straight back";
    // The capsule now covers x 10.35 to 11.25. Its centre is off the pad but 0.15 of its side is
    // not, so a check of the position alone would unlock too early.
    player->SetPosition({10.8f, 0.0f, 0.0f});  // its side still on the pad (x 9.5 to 10.5)
    runtime.StepSeconds(0.1f);
    EXPECT_FALSE(exitCollider->enabled());
    // The nearest side is at x 12.55, clear of the pad, and the collider comes back within 0.05 s.
    player->SetPosition({13.0f, 0.0f, 0.0f});
    runtime.StepSeconds(0.05f);
    EXPECT_TRUE(exitCollider->enabled());
}

}  // namespace
