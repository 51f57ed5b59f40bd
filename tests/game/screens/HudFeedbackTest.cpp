// What the screens tell the player on the way: the level number, the "+N" of collected dollars and
// the red edge flash of a sting and the confetti of a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/screens/CoinGainPopup.h"
#include "game/screens/LevelNumberText.h"
#include "game/screens/StingFlash.h"
#include "game/screens/WinConfetti.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::Tavoro::Common::LevelStartEvent;
using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;

// Sends game events over the static bus, steps time and reads the text, colours, sizes and
// positions the HUD components leave behind. Each component under test is put on an object created
// inactive, given its fields and then activated, so it wakes with its references set. Immediate
// reactions are checked right after the event, without a step; rises, fades and falls are checked
// after stepping. The popup tests step by fractions of the popup's own duration, so they do not
// depend on its value.
class HudFeedbackTest : public GameTest::GameFixture {
protected:
    // Tests vary the virtual index alone; it counts from 0, so the label is expected to show it
    // plus one.
    static void Loaded(int virtualIndex) {
        Bus::EventBus<LevelLoadCompletedEvent>::Emit(nullptr,
                                                     LevelLoadCompletedEvent(0, 1, false, 0, virtualIndex));
    }
    static void Collect(int amount) {
        Bus::EventBus<DollarCollectedEvent>::Emit(nullptr, DollarCollectedEvent(amount));
    }

    // A popup holder in the HUD with its label as a child, resting at (0, 100) on a backing image, as the
    // game scene has it.
    CoinGainPopup* AddPopup() {
        Engine::GameObject* holder = Engine::GameObject::Create("CoinGain", &screen->transform(), false);
        Engine::TextLabel* label = AddLabel(holder->transform(), "Amount");
        label->gameObject().AddComponent<Engine::RectTransform>()->anchoredPosition = {0, 100};
        label->color = {1.0f, 0.8f, 0.2f, 0.9f};
        // Text and backing rest at different alphas, 0.9 and 0.4, neither of them 1, so a fade or
        // reset that treats both alike or assumes full opacity shows up.
        label->gameObject().AddComponent<Engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.4f};
        auto* popup = holder->AddComponent<CoinGainPopup>();
        popup->popupText = label;
        holder->SetActive(true);
        return popup;
    }
    static float Y(const CoinGainPopup& popup) {
        return popup.popupText->GetComponent<Engine::RectTransform>()->anchoredPosition.y;
    }
    static bool Shown(const CoinGainPopup& popup) {
        return popup.popupText->gameObject().activeInHierarchy();
    }
    static float BackingAlpha(const CoinGainPopup& popup) {
        return popup.popupText->GetComponent<Engine::Image>()->color.a;
    }
};

TEST_F(HudFeedbackTest, TheLevelLabelShowsTheCurrentLevelWhenShownThenEachLevelThatLoadsOrStarts) {
    Engine::GameObject* screenObject = Engine::GameObject::Create("GameScreen", &screen->transform(), false);
    auto* number = screenObject->AddComponent<LevelNumberText>();
    number->levelText = AddLabel(screenObject->transform(), "Level");
    number->levelText->text = "content";
    Loaded(3);
    EXPECT_EQ(number->levelText->text, "content") << "a hidden label listens to nothing";

    screenObject->SetActive(true);
    // The index 3 sent while hidden would have given "Level 4". Activation reads the loader's
    // current index instead of replaying the missed event.
    EXPECT_EQ(number->levelText->text, "Level 8") << "the loader's virtual index 7";
    Loaded(2);
    EXPECT_EQ(number->levelText->text, "Level 3");
    Bus::EventBus<LevelStartEvent>::Emit(nullptr, LevelStartEvent(1, 11));
    EXPECT_EQ(number->levelText->text, "Level 12") << "the virtual index, not the database's";
    // Adding one to this index would give "Level 0", so the label has to ignore it and keep its
    // last text.
    Loaded(-1);
    EXPECT_EQ(number->levelText->text, "Level 12") << "no level is no number";

    screenObject->SetActive(false);
    Loaded(20);
    number->prefix = "Stage ";
    screenObject->SetActive(true);
    EXPECT_EQ(number->levelText->text, "Stage 8");
}

TEST_F(HudFeedbackTest, ACollectedDollarPopsUpItsAmountWhichRisesFadesAndGoesAway) {
    CoinGainPopup* popup = AddPopup();
    Step();
    EXPECT_FALSE(Shown(*popup));
    Collect(0);
    EXPECT_FALSE(Shown(*popup)) << "nothing gained, nothing shown";

    Collect(10);
    EXPECT_TRUE(Shown(*popup));
    EXPECT_EQ(popup->popupText->text, "+10");
    EXPECT_EQ(popup->ShownAmount(), 10);
    StepSeconds(0.4f * popup->duration);
    // At 40% of the time more than half the rise is done, so the movement is faster early on than
    // at an even pace.
    EXPECT_GT(Y(*popup), 100 + popup->rise * 0.5f);
    EXPECT_FLOAT_EQ(popup->popupText->color.a, 0.9f) << "no fading in the first half";
    StepSeconds(0.4f * popup->duration);
    EXPECT_LT(popup->popupText->color.a, 0.5f);
    EXPECT_LT(BackingAlpha(*popup), 0.4f * 0.5f) << "the backing fades with the text";
    EXPECT_LE(Y(*popup), 100 + popup->rise);

    // 0.4 + 0.4 + 0.3 = 1.1 durations, past the end. Position and both alphas must be put back
    // along with the hiding, or the next popup would start high and faint.
    StepSeconds(0.3f * popup->duration);
    EXPECT_FALSE(Shown(*popup));
    EXPECT_EQ(popup->ShownAmount(), 0);
    EXPECT_FLOAT_EQ(Y(*popup), 100) << "back at rest for the next one";
    EXPECT_FLOAT_EQ(popup->popupText->color.a, 0.9f);
    EXPECT_FLOAT_EQ(BackingAlpha(*popup), 0.4f);
}

TEST_F(HudFeedbackTest, DollarsWhileThePopupIsUpAddUpAndStartItsRiseAgain) {
    CoinGainPopup* popup = AddPopup();
    Collect(10);
    StepSeconds(0.6f * popup->duration);
    Collect(20);
    EXPECT_EQ(popup->popupText->text, "+30");
    EXPECT_FLOAT_EQ(Y(*popup), 100);
    // Now 1.2 durations after the first dollar but 0.6 after the second, so the popup is still up;
    // the next 0.5 makes 1.1 after the second and ends it.
    StepSeconds(0.6f * popup->duration);
    EXPECT_TRUE(Shown(*popup)) << "its time runs from the latest dollar";
    StepSeconds(0.5f * popup->duration);
    EXPECT_FALSE(Shown(*popup));
    Collect(5);
    EXPECT_EQ(popup->popupText->text, "+5") << "a new popup counts afresh";

    // Deactivated while the 5 is still showing: were the amount kept, the next dollar would read
    // "+15".
    popup->gameObject().SetActive(false);
    EXPECT_FALSE(Shown(*popup));
    popup->gameObject().SetActive(true);
    Collect(10);
    EXPECT_EQ(popup->popupText->text, "+10") << "hiding with its object drops the amount";
}

TEST_F(HudFeedbackTest, AStingFlashesTheEdgeRedAndItFadesEvenWhenTheGameStops) {
    Engine::GameObject* object = Engine::GameObject::Create("StingFlash", &screen->transform(), false);
    auto* bands = object->AddComponent<Engine::CanvasGroup>();
    bands->alpha = 0.0f;
    auto* flash = object->AddComponent<StingFlash>();
    flash->group = bands;
    flash->duration = 0.4f;
    object->SetActive(true);
    Step();
    EXPECT_EQ(bands->alpha, 0.0f);
    Bus::EventBus<PlayerTriggerBeeEvent>::Emit(nullptr,
                                               PlayerTriggerBeeEvent(1.0f, nullptr, nullptr, nullptr));
    EXPECT_EQ(bands->alpha, 1.0f);
    Engine::Time::SetTimeScale(0.0f);  // a fatal sting stops the game: the flash goes on in real time
    // Half of the 0.4 s duration leaves about half the alpha. On scaled time the delta would be 0
    // and the flash would stay at 1.
    StepSeconds(0.2f);
    EXPECT_NEAR(bands->alpha, 0.5f, 0.1f);
    StepSeconds(0.3f);
    EXPECT_EQ(bands->alpha, 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    Bus::EventBus<PlayerTriggerBeeEvent>::Emit(nullptr,
                                               PlayerTriggerBeeEvent(1.0f, nullptr, nullptr, nullptr));
    // No time is stepped after the second sting, so the alpha of 0 comes from the deactivation and
    // not from the fade.
    object->SetActive(false);
    EXPECT_EQ(bands->alpha, 0.0f) << "a closed screen leaves no red behind";
}

TEST_F(HudFeedbackTest, AWinThrowsConfettiUpThatFallsAndIsGoneAfterItsDuration) {
    Engine::GameObject* object = Engine::GameObject::Create("Confetti", &screen->transform(), false);
    auto* confetti = object->AddComponent<WinConfetti>();
    confetti->pieces = 12;
    confetti->duration = 1.0f;
    object->SetActive(true);
    // Activation creates the pieces as children. The test stops here if the count is wrong, since
    // the helpers below index children 0 to 11.
    ASSERT_EQ(object->transform().childCount(), 12);
    auto piece = [&](int i) {
        return object->transform().GetChild(i)->GetComponent<Engine::RectTransform>();
    };
    auto shownPieces = [&] {
        int shown = 0;
        for (int i = 0; i < 12; ++i) shown += piece(i)->gameObject().activeSelf();
        return shown;
    };
    EXPECT_EQ(shownPieces(), 0);
    Bus::EventBus<WinStateEvent>::Emit(nullptr, WinStateEvent{});
    EXPECT_EQ(shownPieces(), 12);
    // Tumbling: over the fall each piece turns edge-on (one side shrinks to under half) and shows
    // its darker back at least once.
    auto brightness = [&](int i) {
        const Engine::Color c = piece(i)->GetComponent<Engine::Image>()->color;
        return c.r + c.g + c.b;
    };
    // Taken right after the burst and before any step, as the face-on size and front brightness
    // that later frames are compared with.
    std::vector<Engine::Vector2> faceOn;
    std::vector<float> face, narrowest(12, 1.0f);
    std::vector<bool> backSeen(12, false);
    for (int i = 0; i < 12; ++i) {
        faceOn.push_back(piece(i)->sizeDelta);
        face.push_back(brightness(i));
    }
    // Keeps the extremes over the frames: the smallest ratio of either side to its face-on length,
    // and whether the brightness ever fell under 80% of the front. A single look at the end could
    // miss a turn.
    auto watchTumble = [&] {
        for (int i = 0; i < 12; ++i) {
            const Engine::Vector2 size = piece(i)->sizeDelta;
            narrowest[i] = std::min(narrowest[i], std::min(size.x / faceOn[i].x, size.y / faceOn[i].y));
            backSeen[i] = backSeen[i] || brightness(i) < 0.8f * face[i];
        }
    };
    float highest = 0.0f, lowest = 0.0f;
    // 40 steps of 0.02 s cover about 0.8 s of the 1 s burst: short enough steps to catch a piece
    // while it is narrow, and an end while the pieces are still in flight.
    for (int frame = 0; frame < 40; ++frame) {
        StepSeconds(0.02f);
        watchTumble();
        for (int i = 0; i < 12; ++i) highest = std::max(highest, piece(i)->anchoredPosition.y);
    }
    EXPECT_GT(highest, 100.0f) << "thrown up";
    int edgeOn = 0, backs = 0;
    for (int i = 0; i < 12; ++i) {
        edgeOn += narrowest[i] < 0.5f;
        backs += backSeen[i];
    }
    EXPECT_GE(edgeOn, 9) << "pieces turned edge-on";
    EXPECT_GE(backs, 9) << "pieces showed their backs";
    for (int i = 0; i < 12; ++i) lowest = std::min(lowest, piece(i)->anchoredPosition.y);
    EXPECT_LT(lowest, 0.0f) << "falling back";
    // About 0.8 + 0.3 = 1.1 s since the win, past the 1 s duration, so the pieces are hidden
    // again.
    StepSeconds(0.3f);
    EXPECT_EQ(shownPieces(), 0);
    EXPECT_FALSE(confetti->IsBursting());
}

}  // namespace
