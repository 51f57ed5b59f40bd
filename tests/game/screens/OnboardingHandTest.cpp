// The first-play hand on the joystick: it slides while the player has not moved, the first move ends
// it for good, and what counts is the stored key, also across a restart.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/OnboardingHand.h"
#include "tests/game/support/GameFixture.h"

namespace {

using Brisklet::Game::OnboardingHand;

class OnboardingHandTest : public GameTest::GameFixture {
protected:
    Engine::Joystick* stick = nullptr;

    // A stick with the hint inside, as the game scene has it; the hand rests at the stick's centre.
    OnboardingHand* AddStickWithHint() {
        Engine::GameObject* area = Engine::GameObject::Create("Stick", &screen->transform());
        auto* rect = area->AddComponent<Engine::RectTransform>();
        rect->anchoredPosition = {0, -500};
        rect->sizeDelta = {400, 400};
        area->AddComponent<Engine::Image>();
        stick = area->AddComponent<Engine::Joystick>();
        stick->keyboardInput = false;
        Engine::GameObject* hint = Engine::GameObject::Create("Onboarding", &area->transform(), false);
        Engine::GameObject* hand = Engine::GameObject::Create("Hand", &hint->transform());
        auto* handRect = hand->AddComponent<Engine::RectTransform>();
        handRect->anchoredPosition = {10, 20};
        auto* onboarding = hint->AddComponent<OnboardingHand>();
        onboarding->joystick = stick;
        onboarding->hand = handRect;
        hint->SetActive(true);
        return onboarding;
    }
};

TEST_F(OnboardingHandTest, OnAFreshPrefsFileTheHandSlidesUntilTheFirstMove) {
    OnboardingHand* hint = AddStickWithHint();
    Step();
    ASSERT_TRUE(hint->IsShowing());
    StepSeconds(hint->period / 4);  // a quarter of the slide: the farthest right
    EXPECT_NEAR(hint->hand->anchoredPosition.x, 10 + hint->dragOffset.x, 8.0f);
    StepSeconds(hint->period / 2);  // three quarters: the farthest left
    EXPECT_NEAR(hint->hand->anchoredPosition.x, 10 - hint->dragOffset.x, 8.0f);
    EXPECT_FLOAT_EQ(hint->hand->anchoredPosition.y, 20);

    stick->SetValue({0.1f, 0.1f});  // short of moveThreshold
    StepSeconds(0.5f);
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_FALSE(OnboardingHand::Done.HasValue());

    stick->SetValue({0.0f, -0.5f});
    Step();
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_TRUE(OnboardingHand::Done.Value());
    stick->SetValue({});
    StepSeconds(1.0f);
    EXPECT_FALSE(hint->IsShowing()) << "it stays gone when the stick rests again";
}

TEST_F(OnboardingHandTest, AfterTheFirstMoveTheHandNeverShowsAgainAlsoAfterARestart) {
    AddStickWithHint();
    Step();
    stick->SetValue({1.0f, 0.0f});
    Step();
    Restart();
    ASSERT_TRUE(Engine::Preferences::HasKey("Onboarding.Done")) << "read back from the file";
    OnboardingHand* hint = AddStickWithHint();
    Step();
    EXPECT_FALSE(hint->IsShowing());
    StepSeconds(1.0f);
    EXPECT_FALSE(hint->IsShowing());
}

TEST_F(OnboardingHandTest, ARestartBeforeAnyMoveShowsTheHandAgain) {
    AddStickWithHint();
    StepSeconds(2.0f);
    Restart();
    OnboardingHand* hint = AddStickWithHint();
    Step();
    EXPECT_TRUE(hint->IsShowing()) << "being shown is not being learnt";
}

}  // namespace
