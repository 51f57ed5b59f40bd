// The coin balance: dollars pay into the stored entry, purchases take from it, the next-level button
// zeroes it silently, the label shows it in the general number format, and it survives a restart.
#include <gtest/gtest.h>

#include "engine/core/Application.h"

#include "engine/core/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/events/EventBus.h"
#include "framework/flow/MenuManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/CoinText.h"
#include "game/economy/Dollar.h"
#include "game/economy/GeneralNumberText.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/CoinAmountChangedEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/NextLevelButtonClickedEvent.h"
#include "game/events/UIAnimationEvent.h"
#include "game/screens/WinCanvas.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Engine::LogLevel;
using GameTest::Lines;

// Runs a CoinManager and a CoinText side by side, joined by the event bus and the stored balance.
// Tests set the balance with SetCoins, emit events or collect a dollar, then compare three views:
// Coins() for the balance, Shown() for the label and events.Take() for what was announced. Take
// also empties the log, so each call covers what happened since the one before. Build stands apart
// from SetUp because the restart test needs a second manager and label.
class CoinTest : public GameTest::GameFixture {
protected:
    CoinManager* manager = nullptr;
    CoinText* label = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        Build();
        // Only these three types are recorded, so an empty Take() says nothing about purchase or
        // next-level events.
        events.Watch<CoinAmountChangedEvent, DollarCollectedEvent, UIAnimationEvent>();
    }
    // Makes new objects and points both fields at them, so after Restart it must run before
    // manager or label is used again.
    void Build() {
        manager = Engine::GameObject::Create("Coins")->AddComponent<CoinManager>();
        label = Engine::GameObject::Create("CoinLabel")->AddComponent<CoinText>();
        label->coinText = AddLabel(screen->transform(), "Text");
    }
    // Reads the text as it stands without refreshing it, so a test has to step or cause a change
    // event first.
    std::string Shown() const { return label->coinText->text; }
    static Dollar* MakeDollar(int price, Engine::Vector3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("Dollar");
        go->transform().SetPosition(at);
        auto* dollar = go->AddComponent<Dollar>();
        dollar->dollarPrice = price;
        return dollar;
    }
};

TEST_F(CoinTest, ACollectedDollarPaysFliesIntoTheMarkerAndPulsesAfterOneSecond) {
    SetCoins(10);
    // SetCoins announces no change, so the label needs a step to pick up the 10.
    Step();
    EXPECT_EQ(Shown(), "10");
    Engine::GameObject* marker = Engine::GameObject::Create("MoneyMarker");
    marker->transform().SetPosition({0.0f, 2.0f, 0.0f});
    Dollar* dollar = MakeDollar(5, {4.0f, 0.0f, 0.0f});
    // The Ref turns false once the object is destroyed, while the plain dollar pointer would
    // dangle; the checks after the flight use only the Ref.
    Engine::Ref<Engine::GameObject> dollarObject = &dollar->gameObject();

    dollar->GetCollisionMoney(&marker->transform());
    EXPECT_EQ(Coins(), 15);
    // The payment is complete when the call returns, without a step: the collection is announced
    // first, and the manager's answer to it, 10 + 5 = 15, second.
    EXPECT_EQ(events.Take(), (Lines{"DollarCollectedEvent DollarPrice: 5",
                                    "CoinAmountChangedEvent CoinAmountAfterChange: 15"}));
    EXPECT_EQ(Shown(), "15");
    EXPECT_EQ(log.Count(LogLevel::Information, "Comes from dollar added"), 1);
    EXPECT_EQ(dollar->transform().parent(), &marker->transform());
    // Changing the parent keeps the world position, so the flight starts where the dollar lay.
    // Under the marker at (0, 2, 0) that is a local position of (4, -2, 0).
    EXPECT_EQ(dollar->transform().position(), Engine::Vector3(4.0f, 0.0f, 0.0f));

    StepSeconds(0.9f);
    EXPECT_TRUE(dollarObject);
    EXPECT_TRUE(events.Take().empty());
    // The checks at 0.9 s and 1.1 s enclose the one-second flight, and the pulse event comes only
    // with its end.
    StepSeconds(0.2f);
    EXPECT_FALSE(dollarObject);
    EXPECT_EQ(events.Take(), (Lines{"UIAnimationEvent"}));
}

TEST_F(CoinTest, PurchasesSubtractTheirPriceAndOnlyCapacityLogs) {
    SetCoins(100);
    Bus::EventBus<ChangedCapacityEvent>::Emit(nullptr, ChangedCapacityEvent(40));
    EXPECT_EQ(Coins(), 60);
    Bus::EventBus<ChangedSpeedEvent>::Emit(nullptr, ChangedSpeedEvent(15));
    Bus::EventBus<ChangedSizeEvent>::Emit(nullptr, ChangedSizeEvent(5));
    EXPECT_EQ(Coins(), 40);
    // Each purchase announces its own result: 100 - 40 = 60, 60 - 15 = 45, 45 - 5 = 40.
    EXPECT_EQ(events.Take(), (Lines{"CoinAmountChangedEvent CoinAmountAfterChange: 60",
                                    "CoinAmountChangedEvent CoinAmountAfterChange: 45",
                                    "CoinAmountChangedEvent CoinAmountAfterChange: 40"}));
    EXPECT_EQ(log.Count(LogLevel::Information, "Change money exists."), 1);
    // No step has run since the purchases, so the label follows the change event itself.
    EXPECT_EQ(Shown(), "40");
}

TEST_F(CoinTest, AnUpgradePutBackOnANewCharacterAtPriceZeroChargesNothing) {
    SetCoins(100);
    // The event's number is the price, and 0 has to pass without an announcement or a log line,
    // not just without a charge.
    Bus::EventBus<ChangedCapacityEvent>::Emit(nullptr, ChangedCapacityEvent(0));
    Bus::EventBus<ChangedSpeedEvent>::Emit(nullptr, ChangedSpeedEvent(0));
    Bus::EventBus<ChangedSizeEvent>::Emit(nullptr, ChangedSizeEvent(0));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(events.Take().empty()) << "no change to announce";
    EXPECT_EQ(log.Count(LogLevel::Information, "Change money exists."), 0);
}

TEST_F(CoinTest, NextLevelZeroesTheBalanceWithoutAChangeEvent) {
    SetCoins(75);
    // The step puts 75 into the label; the old text still standing at the end shows that the reset
    // told it nothing.
    Step();
    Bus::EventBus<NextLevelButtonClickedEvent>::Emit(nullptr, NextLevelButtonClickedEvent());
    EXPECT_EQ(Coins(), 0);
    // The entry stays in the store with the value 0 instead of being deleted.
    EXPECT_TRUE(Engine::Preferences::HasKey("Coin"));
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(Shown(), "75");  // until its next refresh
}

TEST_F(CoinTest, CanBuyWhenTheBalanceCoversThePrice) {
    SetCoins(60);
    EXPECT_EQ(manager->CurrentCoinAmount(), 60);
    // A price equal to the balance can still be paid; one coin more cannot.
    EXPECT_TRUE(manager->CanBuy(60));
    EXPECT_FALSE(manager->CanBuy(61));
}

TEST_F(CoinTest, DisabledComponentsStopListening) {
    SetCoins(10);
    Step();
    manager->SetEnabled(false);
    label->SetEnabled(false);
    Bus::EventBus<DollarCollectedEvent>::Emit(nullptr, DollarCollectedEvent(5));
    // A manager still listening would have made the balance 15 from the event before, and a label
    // still listening would show 99.
    Bus::EventBus<CoinAmountChangedEvent>::Emit(nullptr, CoinAmountChangedEvent(99));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Shown(), "10");
    EXPECT_EQ(Bus::EventBus<NextLevelButtonClickedEvent>::ListenerCount(), 0);
    EXPECT_EQ(Bus::EventBus<ChangedSizeEvent>::ListenerCount(), 0);
}

TEST_F(CoinTest, TheKeyWOpensTheWinScreenInDevelopmentBuildsAndNothingElse) {
    // Created inactive, so that the menu list is filled before the menu manager wakes.
    Engine::GameObject* menus = Engine::GameObject::Create("Menus", &screen->transform(), false);
    auto* menuManager = menus->AddComponent<Brisklet::Tavoro::Common::MenuManager>();
    Engine::GameObject* win = Engine::GameObject::Create("Win", &menus->transform());
    win->AddComponent<WinCanvas>()->nextLevelButton = AddButton(win->transform(), "Next", {540, 400});
    menuManager->menus = {win->GetComponent<WinCanvas>()};
    menus->SetActive(true);
    SetCoins(20);
    Engine::Input::FeedKeyDown(Engine::KeyCode::W);
    Step();
    // One check serves both kinds of build: the screen is open in a development build and closed
    // in any other.
    EXPECT_EQ(win->activeSelf(), Engine::Application::isDevelopmentBuild());
    EXPECT_EQ(Coins(), 20);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(CoinTest, TheBalanceIsReadFromTheStoreAndSurvivesARestart) {
    SetCoins(10);
    Bus::EventBus<DollarCollectedEvent>::Emit(nullptr, DollarCollectedEvent(5));
    Restart();
    // A separate store opened on the same file shows that the 15 reached the disk and not just
    // memory.
    EXPECT_EQ(Engine::PrefsStore(prefsPath).GetInt("Coin"), 15);
    Build();
    Step();
    EXPECT_EQ(Shown(), "15");
    Bus::EventBus<DollarCollectedEvent>::Emit(nullptr, DollarCollectedEvent(5));
    // 15 + 5 = 20 also shows that one manager listens after the restart; a second one paying the
    // same dollar would give 25.
    EXPECT_EQ(Coins(), 20);
}

TEST(GeneralNumberText, SevenSignificantDigitsThenExponentForm) {
    struct Case {
        float value;
        const char* text;
    };
    // The change of form lies between 9999999, which has seven digits, and 10000000, which has
    // eight. 12345678 is rounded to seven digits, 1.234568, and the exponent has at least two
    // digits.
    for (const Case& c : {Case{0.0f, "0"}, Case{1250.0f, "1250"}, Case{-1250.0f, "-1250"},
                          Case{9999999.0f, "9999999"}, Case{10000000.0f, "1E+07"},
                          Case{12345678.0f, "1.234568E+07"}, Case{0.5f, "0.5"}, Case{0.00001f, "1E-05"}})
        EXPECT_EQ(GeneralNumberText::Format(c.value), c.text) << c.value;
}

TEST_F(CoinTest, TheLabelShowsLargeBalancesInExponentForm) {
    // A float still holds this number exactly, being below 2^24, so the rounding seen comes from
    // the seven-digit format.
    SetCoins(12345678);
    Step();
    EXPECT_EQ(Shown(), "1.234568E+07");
}

}  // namespace
