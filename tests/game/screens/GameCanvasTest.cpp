// The game screen's buy buttons, clicked through the event system: affordability, doubling prices,
// the four-purchase limit, the size button's 0.21 s lock, the tint and the upgrade panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/events/EventBus.h"
#include "game/economy/UpgradeArea.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/UpgradeAreaExitTriggeredEvent.h"
#include "game/events/UpgradeAreaTriggeredEvent.h"
#include "game/events/UpgradeCanvasClosedEvent.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/UpgradeCanvas.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using namespace Brisklet::Game;
using GameTest::Lines;

// Clicks the buy buttons with a chosen coin balance, then reads back the recorded events, the
// coins left and the labels, tints and panels. Set-up starts recording the three purchase events
// before the screen opens, so a test sees them from its first click. events.Take() hands over the
// lines recorded since the last call and empties the record, so the place of each Take decides
// which clicks it accounts for. The upgrade panel tests send area triggers and bus events instead
// of clicks.
constexpr Engine::Color Grey{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Engine::Color White = Engine::Color::White();

class GameCanvasTest : public GameTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        events.Watch<ChangedCapacityEvent, ChangedSpeedEvent, ChangedSizeEvent>();
        OpenGameScreen();
    }
};

TEST_F(GameCanvasTest, LabelsShowTheFirstPrices) {
    EXPECT_EQ(gameCanvas->capacityText->text, "100");
    EXPECT_EQ(gameCanvas->speedText->text, "100");
    EXPECT_EQ(gameCanvas->sizeText->text, "100");
    EXPECT_TRUE(gameCanvas->isActiveCanvas);
}

// The balance of 100 meets the price exactly, so the comparison must be price <= coins. The event
// carries the price paid, 100, while the field and the label already hold the next one, 200, which
// the empty balance no longer covers.
TEST_F(GameCanvasTest, AnEqualBalanceBuysAndTheNextPriceDoubles) {
    SetCoins(100);
    Step();
    EXPECT_EQ(gameCanvas->capacityImage->color, White);
    Click(*capacityButton);
    EXPECT_EQ(events.Take(), (Lines{"ChangedCapacityEvent CapacityButtonPrice: 100"}));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(gameCanvas->capacityButtonPrice, 200);
    EXPECT_EQ(gameCanvas->capacityText->text, "200");
    EXPECT_EQ(gameCanvas->capacityImage->color, Grey);
}

TEST_F(GameCanvasTest, TooFewCoinsBuyNothing) {
    SetCoins(99);
    Click(*capacityButton);
    Click(*speedButton);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(gameCanvas->capacityButtonPrice, 100);
    EXPECT_EQ(gameCanvas->capacityText->text, "100");
}

TEST_F(GameCanvasTest, EachKindSellsFourTimesAtDoublingPricesThenNoMore) {
    struct Kind {
        Engine::Button* button;
        int* price;
        Engine::Ref<Engine::TextLabel> text;
        Engine::Ref<Engine::Image> image;
        const char* event;
        // Held by pointer because the loop assigns a new label through it, which must reach the
        // canvas's own field. The text and image already exist, so copied references are enough
        // for them.
        Engine::Ref<Engine::TextLabel>* count;
    };
    for (const Kind& kind :
         {Kind{capacityButton, &gameCanvas->capacityButtonPrice, gameCanvas->capacityText,
               gameCanvas->capacityImage,
               "ChangedCapacityEvent CapacityButtonPrice: ", &gameCanvas->capacityCountText},
          Kind{speedButton, &gameCanvas->speedButtonPrice, gameCanvas->speedText, gameCanvas->speedImage,
               "ChangedSpeedEvent SpeedButtonPrice: ", &gameCanvas->speedCountText},
          Kind{sizeButton, &gameCanvas->sizeButtonPrice, gameCanvas->sizeText, gameCanvas->sizeImage,
               "ChangedSizeEvent SizeButtonPrice: ", &gameCanvas->sizeCountText}}) {
        *kind.price = 10;
        // Exactly four purchases from a price of 10: 10 + 20 + 40 + 80 = 150, which leaves 0.
        SetCoins(150);
        *kind.count = Engine::GameObject::Create("Count")->AddComponent<Engine::TextLabel>();
        for (int purchase = 0; purchase < 5; ++purchase) {
            Click(*kind.button);
            // Waits out the size button's lock; without it the next size click would be swallowed
            // and the count would lag.
            StepSeconds(0.3f);
            EXPECT_EQ((*kind.count)->text, std::to_string(std::min(purchase + 1, 4)) + "/4") << kind.event;
        }
        const std::string e = kind.event;
        EXPECT_EQ(events.Take(), (Lines{e + "10", e + "20", e + "40", e + "80"})) << e;
        EXPECT_EQ(Coins(), 0) << e;
        // The fifth click above also failed for want of money. With 1000 coins that is no longer
        // the obstacle, so a refusal here comes from the limit.
        SetCoins(1000);
        Click(*kind.button);
        EXPECT_TRUE(events.Take().empty()) << e;
        EXPECT_EQ(Coins(), 1000) << e;
        EXPECT_EQ(kind.text->text, "MAX") << e;
        EXPECT_EQ(kind.image->color, Grey) << e;
    }
    using Brisklet::Game::PrefsEntries;
    EXPECT_EQ(PrefsEntries::CapacityUpgradeCount.Value(), 4) << "each purchase is stored";
    EXPECT_EQ(PrefsEntries::SpeedUpgradeCount.Value(), 4);
    EXPECT_EQ(PrefsEntries::SizeUpgradeCount.Value(), 4);
}

TEST_F(GameCanvasTest, TheSizeButtonLocksForPointTwoOneSecondsOnEveryClick) {
    SetCoins(1000);
    Click(*sizeButton);
    EXPECT_FALSE(sizeButton->interactable());
    StepSeconds(0.06f);
    Click(*sizeButton);  // 0.1 s after the first
    // One event from two clicks: the second fell inside the lock, although the remaining 900 coins
    // would have covered the price of 200.
    EXPECT_EQ(events.Take().size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(sizeButton->interactable());
    Click(*sizeButton);  // 0.3 s after the first
    EXPECT_EQ(events.Take().size(), 1u);

    SetCoins(0);
    // Lets the lock of the last purchase run out, so the lock seen next must come from the click
    // without money.
    StepSeconds(0.3f);
    Click(*sizeButton);  // buys nothing, still locks
    EXPECT_TRUE(events.Take().empty());
    EXPECT_FALSE(sizeButton->interactable());
    // 0.12 s is still inside the 0.21 s lock; the further 0.1 s makes at least 0.22 s and takes
    // the button past it.
    StepSeconds(0.12f);
    EXPECT_FALSE(sizeButton->interactable());
    StepSeconds(0.1f);
    EXPECT_TRUE(sizeButton->interactable());
}

TEST_F(GameCanvasTest, ClosingTheScreenReleasesAPendingSizeLock) {
    Click(*sizeButton);
    Brisklet::Tavoro::Common::Menu<WinCanvas>::Open();
    // No time is stepped after the click, so the button is freed by the screen closing and not by
    // the timer running out.
    EXPECT_TRUE(sizeButton->interactable());
    EXPECT_FALSE(gameCanvas->isActiveCanvas);
}

TEST_F(GameCanvasTest, ImagesAreGreyWhenTheBalanceIsShortOfTheirPrice) {
    gameCanvas->capacityButtonPrice = 50;
    gameCanvas->sizeButtonPrice = 200;
    struct Case {
        int coins;
        Engine::Color capacity, speed, size;
    };
    // The prices are 50, 100 (speed keeps its first price) and 200. A balance of 100 tints the
    // first two white, speed by exact equality; 20 covers none; 200 just reaches the size price.
    for (const Case& c :
         {Case{100, White, White, Grey}, Case{20, Grey, Grey, Grey}, Case{200, White, White, White}}) {
        SetCoins(c.coins);
        Step();
        EXPECT_EQ(gameCanvas->capacityImage->color, c.capacity) << c.coins;
        EXPECT_EQ(gameCanvas->speedImage->color, c.speed) << c.coins;
        EXPECT_EQ(gameCanvas->sizeImage->color, c.size) << c.coins;
    }
}

TEST_F(GameCanvasTest, TheUpgradePanelFollowsTheAreaWhileTheScreenIsOpen) {
    events.Watch<UpgradeAreaTriggeredEvent, UpgradeAreaExitTriggeredEvent, UpgradeCanvasClosedEvent>();
    auto* area = Engine::GameObject::Create("UpgradeArea")->AddComponent<UpgradeArea>();
    Engine::GameObject& panel = *gameCanvas->upgradePanel;
    area->ExitTrigger();
    EXPECT_EQ(events.Take(), (Lines{"UpgradeAreaExitTriggeredEvent", "UpgradeCanvasClosedEvent"}));
    EXPECT_FALSE(panel.activeSelf());
    area->GetTrigger(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(events.Take(), (Lines{"UpgradeAreaTriggeredEvent"}));
    EXPECT_TRUE(panel.activeSelf());
    area->ExitTrigger();
    EXPECT_FALSE(panel.activeSelf());

    Brisklet::Tavoro::Common::Menu<WinCanvas>::Open();
    // The same trigger that showed the panel above leaves it hidden now that the win screen has
    // replaced the game screen.
    area->GetTrigger(0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(GameCanvasTest, TheUpgradePromptOverTheCharacterShowsOnlyWhileSomethingIsAffordable) {
    auto* prompt = Engine::GameObject::Create("UpgradeCanvas")->AddComponent<UpgradeCanvas>();
    prompt->upgradePanel = Engine::GameObject::Create("Upgrade");
    prompt->sellPanel = Engine::GameObject::Create("Full");
    prompt->upgradePanel->SetActive(false);
    gameCanvas->upgradePanel->SetActive(false);  // the character is not on the upgrade pad
    auto offer = [] {
        Brisklet::Tavoro::Common::EventBus::EventBus<UpgradeCanvasOpenedEvent>::Emit(nullptr, {});
    };
    struct Case {
        const char* name;
        int coins;
        bool shown;
    };
    // All three prices are still 100, so 99 and 100 sit on either side of the threshold. The offer
    // is repeated in each case, so the last one shows that an offer without coins is not enough.
    for (const Case& c : {Case{"short of every price", 99, false}, Case{"one price covered", 100, true},
                          Case{"spent again", 0, false}}) {
        SetCoins(c.coins);
        offer();
        Step();
        EXPECT_EQ(prompt->upgradePanel->activeSelf(), c.shown) << c.name;
    }
    SetCoins(100);
    offer();
    gameCanvas->upgradePanel->SetActive(true);
    Step();
    EXPECT_FALSE(prompt->upgradePanel->activeSelf()) << "the shop is open: the prompt has done its work";
    // No new offer is sent: the one made before the shop opened still stands, and the prompt
    // returns by itself.
    gameCanvas->upgradePanel->SetActive(false);
    Step();
    EXPECT_TRUE(prompt->upgradePanel->activeSelf());
    // The coins still cover a price and the shop panel is hidden, so the closing event is what
    // takes the prompt away.
    Brisklet::Tavoro::Common::EventBus::EventBus<UpgradeCanvasClosedEvent>::Emit(nullptr, {});
    Step();
    EXPECT_FALSE(prompt->upgradePanel->activeSelf()) << "leaving the upgrade pad ends the offer";
}

}  // namespace
