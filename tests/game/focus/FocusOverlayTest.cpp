// The "tap to continue" overlay with the platform's focus pause: a loss stops game time and writes
// the prefs, the regain shows the overlay and keeps time stopped, a tap anywhere hides it and gives
// the time scale back; without focus changes it never shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/FocusPause.h"
#include "engine/platform/GamepadFocus.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/focus/FocusOverlay.h"
#include "game/screens/PlayStartBlocker.h"
#include "tests/game/support/GameFixture.h"

namespace {

using Brisklet::Game::FocusOverlay;
using Engine::Time;

class FocusOverlayTest : public GameTest::GameFixture {
protected:
    FocusOverlay* overlay = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* gameButton = nullptr;
    int gameClicks = 0;
    Engine::FocusPause focus;

    // Built as the game scene's entry: a canvas above the screens, a full-screen button panel, hidden.
    void SetUp() override {
        GameFixture::SetUp();
        gameButton = AddButton(screen->transform(), "Upgrade", {540, 960});
        // Large enough to be a main action rather than an icon.
        gameButton->GetComponent<Engine::RectTransform>()->sizeDelta = {600, 200};
        gameButton->onClick.AddListener([this] { ++gameClicks; });
        Engine::GameObject* root = Engine::GameObject::Create("FocusOverlay", nullptr, false);
        root->AddComponent<Engine::Canvas>()->sortingOrder = 100;
        root->AddComponent<Brisklet::Game::PlayStartBlocker>();
        Engine::GameObject* panel = Engine::GameObject::Create("Panel", &root->transform());
        auto* rect = panel->AddComponent<Engine::RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        panel->AddComponent<Engine::Image>();
        continueButton = panel->AddComponent<Engine::Button>();
        overlay = root->AddComponent<FocusOverlay>();
        overlay->panel = panel;
        overlay->continueButton = continueButton;
        root->SetActive(true);
        Step();
    }
    bool PanelShown() const { return overlay->panel->activeSelf(); }
};

TEST_F(FocusOverlayTest, ALossPausesAndSavesTheRegainShowsTheOverlayAndATapResumes) {
    Time::SetTimeScale(0.5f);
    EXPECT_FALSE(PanelShown());
    Engine::Preferences::SetInt("Focus.Check", 3);  // not yet written: no frame has ended
    focus.Lose();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Engine::PrefsStore(prefsPath).GetInt("Focus.Check"), 3);
    Step();
    EXPECT_FALSE(PanelShown()) << "nothing to tap while the window is away";

    focus.Regain();
    Step();
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float heldAt = Time::time();
    StepSeconds(1.0f);
    EXPECT_EQ(Time::time(), heldAt) << "game time waits for the tap";
    EXPECT_EQ(Engine::GamepadFocus::FocusedButton(), continueButton)
        << "the gamepad's south button continues too";

    Engine::Input::FeedPointerDown(1, {540, 960});  // over the game's button: the overlay takes it
    Step();
    EXPECT_FALSE(Brisklet::Game::PlayStartBlocker::PressStartsPlay()) << "continuing is not starting play";
    Engine::Input::FeedPointerUp(1, {540, 960});
    Step();
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    StepSeconds(0.2f);
    EXPECT_GT(Time::time(), heldAt);
    Tap({540, 960});  // the game has its screen back
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(FocusOverlayTest, ASecondLossWhileWaitingStillEndsWithTheTap) {
    focus.Lose();
    focus.Regain();
    Step();
    ASSERT_TRUE(overlay->IsShowing());
    focus.Lose();  // a second pause on top of the overlay's
    focus.Regain();
    Step();
    EXPECT_TRUE(overlay->IsShowing());
    Tap({100, 100});
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(FocusOverlayTest, WithoutFocusChangesItNeverShowsAndTapsReachTheGame) {
    StepSeconds(2.0f);
    Tap({540, 960});
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    overlay->Continue();  // nothing to continue from
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Engine::GamepadFocus::FocusedButton(), gameButton);
}

TEST_F(FocusOverlayTest, DisablingTheOverlayWhileItWaitsGivesTimeBack) {
    focus.Lose();
    focus.Regain();
    Step();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    overlay->SetEnabled(false);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
