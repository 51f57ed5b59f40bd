// The health bar: half a bar per sting, a refill over waitTime, hiding when full and one death
// announcement at or below 0.02.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "game/events/DieStateEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/hazards/HazardTypes.h"
#include "game/hazards/HealthBarController.h"
#include "tests/game/GameplayFixture.h"

namespace {

using Brisklet::Game::DieStateEvent;
using Brisklet::Game::HealthBarController;
using Brisklet::Game::PlayerTriggerBeeEvent;
using GameplayTest::EventRecorder;

// Stings reach the bar over the event bus and time passes through the runtime, so the tests see
// its listener and its frame update working together.
class HealthBarTest : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Registered before the spawn, so that the prefab's components can be created by type.
        Engine::RegisterUiTypes(registry());
        Brisklet::Game::RegisterHazardTypes(registry());
        Engine::GameObject* root = Spawn("Prefabs/HealthBar");
        ASSERT_NE(root, nullptr);
        health = root->GetComponent<HealthBarController>();
        runtime.Step();  // a full bar hides in its first frame
    }
    // The bar reacts inside Emit, so a test can read Fill right after this call without stepping a
    // frame.
    void Sting() {
        GameplayTest::Bus::EventBus<PlayerTriggerBeeEvent>::Emit(
            nullptr, PlayerTriggerBeeEvent(1.0f, nullptr, nullptr, nullptr));
    }
    float Fill() const { return health->cooldown->fillAmount(); }
    bool Shown() const { return health->cooldownBar->activeSelf(); }

    HealthBarController* health = nullptr;
    EventRecorder<DieStateEvent> deaths;
};

TEST_F(HealthBarTest, AFullBarIsHiddenAndAStingShowsHalfOfIt) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(health->coolingDown);
    Sting();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(health->coolingDown);
}

TEST_F(HealthBarTest, FromHalfTheBarRefillsInFifteenSecondsAndHides) {
    Sting();
    runtime.StepSeconds(14.9f);
    // The refill runs at 1/30 of the bar per second: 14.9 s adds about 0.497 and gives 0.997, just
    // short of full.
    EXPECT_NEAR(Fill(), 0.5f + 14.9f / 30.0f, 1e-3f);
    EXPECT_TRUE(Shown());
    runtime.StepSeconds(0.2f);
    // At 15.1 s the sum would be 1.003, so exactly 1.0 also shows that the fill stops at full.
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(health->coolingDown);
    EXPECT_EQ(deaths.Count(), 0);
}

TEST_F(HealthBarTest, StingsFarApartLeaveTheBarAlive) {
    Sting();
    runtime.StepSeconds(10.0f);
    // 0.5 + 10/30 = 0.8333; the next sting takes 0.5 and leaves 0.3333, far above the death limit.
    EXPECT_NEAR(Fill(), 0.8333f, 2e-3f);
    Sting();
    EXPECT_NEAR(Fill(), 0.3333f, 2e-3f);
    runtime.StepSeconds(1.0f);
    EXPECT_EQ(deaths.Count(), 0);
    EXPECT_TRUE(health->isActive);
}

TEST_F(HealthBarTest, TwoStingsPointThreeSecondsApartKillOnceInTheNextFrame) {
    Sting();
    runtime.StepSeconds(0.3f);
    EXPECT_NEAR(Fill(), 0.51f, 1e-4f);
    Sting();
    // 0.5 + 0.3/30 = 0.51, less 0.5 is 0.01. That is under the limit, but the sting itself
    // announces nothing; the check runs in the bar's next frame.
    EXPECT_NEAR(Fill(), 0.01f, 1e-4f);
    EXPECT_EQ(deaths.Count(), 0);
    runtime.Step();
    ASSERT_EQ(deaths.Count(), 1);
    EXPECT_EQ(deaths.senders[0], health);
    EXPECT_FALSE(health->isActive);
    // Read after the death frame; 2 s of refilling would add about 0.067.
    const float deadFill = Fill();
    runtime.StepSeconds(2.0f);
    EXPECT_EQ(deaths.Count(), 1) << "the bar dies once";
    EXPECT_FLOAT_EQ(Fill(), deadFill) << "a dead bar no longer refills";
}

TEST_F(HealthBarTest, ADisabledBarIgnoresStings) {
    health->SetEnabled(false);
    Sting();
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    health->SetEnabled(true);
    Sting();
    // A listener registered twice would take both halves and leave 0.
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "listening again once enabled, exactly once";
}

}  // namespace
