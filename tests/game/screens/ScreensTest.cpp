// The main, win and die screens (through clicks and presses), the two world canvases, the coin pulse
// and the game's configuration module.
#include <gtest/gtest.h>

#include "engine/core/DataAsset.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/modules/ModuleRegistry.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/NextLevelButtonClickedEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/SellCanvasOpenedEvent.h"
#include "game/events/SellPanelClosedEvent.h"
#include "game/events/UIAnimationEvent.h"
#include "game/events/UpgradeCanvasClosedEvent.h"
#include "game/events/UpgradeCanvasOpenedEvent.h"
#include "game/screens/Constants.h"
#include "game/screens/GameConfig.h"
#include "game/screens/ImageAnimation.h"
#include "game/screens/MainScreenOnLevelLoad.h"
#include "game/screens/SellCanvas.h"
#include "game/screens/UpgradeCanvas.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::Tavoro::Common::Menu;
using GameTest::Lines;

// Sends a default-built event with no sender, which is how most tests here stand in for the
// gameplay that would raise it. The screen tests tap or click their way through the menus and
// compare the active menu, the stick and the balance the fake loader saw. The world canvas tests
// add two canvases that follow a target and check their panels after each event. The configuration
// test needs no scene and runs without a fixture.
template <class E>
void Emit() {
    Bus::EventBus<E>::Emit(nullptr, E());
}

class ScreensTest : public GameTest::ScreenFixture {};

TEST_F(ScreensTest, TheFirstPressOpensTheGameScreenAndShowsTheJoystickOnce) {
    int gameOpened = 0;
    // Counts openings, so the second tap at the same spot can be shown not to open the game screen
    // again.
    gameCanvas->OpenEvent.AddListener([&](GameCanvas&) { ++gameOpened; });
    Step();
    EXPECT_FALSE(moveCanvas->activeSelf());
    Tap({540, 1500});
    EXPECT_EQ(Brisklet::Tavoro::Common::MenuManager::Instance()->ActiveMenu(), gameCanvas);
    EXPECT_FALSE(mainCanvas->gameObject().activeSelf());
    EXPECT_TRUE(moveCanvas->activeSelf());
    Tap({540, 1500});
    EXPECT_EQ(gameOpened, 1);
}

TEST_F(ScreensTest, NextLevelZeroesTheCoinsBeforeTheLoaderIsAsked) {
    events.Watch<NextLevelButtonClickedEvent>();
    SetCoins(75);
    Menu<WinCanvas>::Open();
    Click(*winCanvas->nextLevelButton);
    EXPECT_EQ(events.Take(), (Lines{"NextLevelButtonClickedEvent"}));
    // The loader notes the balance at the moment it is asked. A single 0 means that it was asked
    // once and that the 75 coins were already gone by then.
    EXPECT_EQ(loader->coinsAtNextLevel, (std::vector<int>{0}));
    Menu<DieCanvas>::Open();
    // Leaving the win screen must take its listener off the button, or listeners could pile up and
    // one click would ask for several levels.
    EXPECT_EQ(winCanvas->nextLevelButton->onClick.listenerCount(), 0u);
}

// The counterpart of the next level: the loader's reload is asked with all 30 coins, its
// next-level call is not made and no next-level event goes out.
TEST_F(ScreensTest, TryAgainReloadsWithTheCoinsKept) {
    events.Watch<NextLevelButtonClickedEvent>();
    SetCoins(30);
    Menu<DieCanvas>::Open();
    Click(*dieCanvas->tryAgainButton);
    EXPECT_EQ(loader->coinsAtReload, (std::vector<int>{30}));
    EXPECT_TRUE(loader->coinsAtNextLevel.empty());
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(Coins(), 30);
}

TEST_F(ScreensTest, EveryLevelLoadBringsBackTheMainScreenWithTheStickHidden) {
    using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;
    Engine::GameObject::Create("Menus return")->AddComponent<MainScreenOnLevelLoad>();
    // A frame passes so the new component is running before the first load event is sent.
    Step();
    // One index fills all four number arguments; the tests vary just that index and the reload
    // flag.
    const auto load = [](int index, bool reload) {
        Bus::EventBus<LevelLoadCompletedEvent>::Emit(
            nullptr, LevelLoadCompletedEvent(index, index, reload, index, index));
    };
    int mainOpened = 0;
    mainCanvas->OpenEvent.AddListener([&](MainCanvas&) { ++mainOpened; });
    load(0, false);
    EXPECT_EQ(mainOpened, 0) << "the main screen already shows at the first load";

    Tap({540, 1500});
    ASSERT_TRUE(moveCanvas->activeSelf());
    Menu<WinCanvas>::Open();
    load(1, false);
    EXPECT_EQ(Brisklet::Tavoro::Common::MenuManager::Instance()->ActiveMenu(), mainCanvas);
    EXPECT_FALSE(moveCanvas->activeSelf());
    Tap({540, 1500});
    EXPECT_EQ(Brisklet::Tavoro::Common::MenuManager::Instance()->ActiveMenu(), gameCanvas);
    EXPECT_TRUE(moveCanvas->activeSelf()) << "the first touch of the new level shows the stick";

    // A reload of the same level must bring the main screen back just as a new level does.
    Menu<DieCanvas>::Open();
    load(1, true);
    EXPECT_EQ(Brisklet::Tavoro::Common::MenuManager::Instance()->ActiveMenu(), mainCanvas);
    // One opening after the win and one after the reload; the first load added none because the
    // main screen was already up.
    EXPECT_EQ(mainOpened, 2);
}

class WorldCanvasTest : public GameTest::ScreenFixture {
protected:
    SellCanvas* sell = nullptr;
    UpgradeCanvas* upgrade = nullptr;
    Engine::GameObject* target = nullptr;

    // Both canvases get the same target, growth rate and height of 2, so one expected value serves
    // for both. The panels start hidden, so a shown panel is the work of an event.
    void SetUp() override {
        ScreenFixture::SetUp();
        target = Engine::GameObject::Create("Player");
        sell = Engine::GameObject::Create("SellCanvas")->AddComponent<SellCanvas>();
        sell->sellPanel = Panel(sell, "SellPanel");
        upgrade = Engine::GameObject::Create("UpgradeCanvas")->AddComponent<UpgradeCanvas>();
        upgrade->upgradePanel = Panel(upgrade, "UpgradePanel");
        upgrade->sellPanel = Panel(upgrade, "SellPanel");
        // The casts to the shared base give the braced list a single element type, which the loop
        // needs.
        for (GroundFollowingCanvas* canvas :
             {static_cast<GroundFollowingCanvas*>(sell), static_cast<GroundFollowingCanvas*>(upgrade)}) {
            canvas->target = &target->transform();
            canvas->growthRate = 0.1f;
            canvas->transform().SetPosition({0.0f, 2.0f, 0.0f});
        }
    }
    static Engine::GameObject* Panel(Engine::Component* canvas, const char* name) {
        return Engine::GameObject::Create(name, &canvas->transform(), false);
    }
    // The order is the sell canvas's panel, the upgrade canvas's upgrade panel, then the upgrade
    // canvas's own sell panel; the expected lists below follow it.
    std::vector<bool> Shown() const {
        return {sell->sellPanel->activeSelf(), upgrade->upgradePanel->activeSelf(),
                upgrade->sellPanel->activeSelf()};
    }
};

TEST_F(WorldCanvasTest, BothFollowTheTargetOnTheGroundPlane) {
    // The target's height of 7 differs from the canvases' 2, so the check shows that x and z are
    // taken over while each canvas keeps its own y.
    target->transform().SetPosition({5.0f, 7.0f, -3.0f});
    Step();
    EXPECT_EQ(sell->transform().position(), Engine::Vector3(5.0f, 2.0f, -3.0f));
    EXPECT_EQ(upgrade->transform().position(), Engine::Vector3(5.0f, 2.0f, -3.0f));
}

TEST_F(WorldCanvasTest, PanelsShowAndHideThroughTheSellCycle) {
    using Shows = std::vector<bool>;
    SetCoins(1000);  // the upgrade prompt shows only when the shop has something affordable
    Emit<FullEvent>();
    // A full backpack shows the sell panel on the upgrade canvas; the one on the sell canvas waits
    // for its own opened event.
    EXPECT_EQ(Shown(), (Shows{false, false, true}));
    Emit<SellCanvasOpenedEvent>();
    EXPECT_EQ(Shown(), (Shows{true, false, true}));
    Emit<SellAreaTriggeredEvent>();
    Emit<SellPanelClosedEvent>();
    // Checked after both events, by which time the two sell panels must be hidden again.
    EXPECT_EQ(Shown(), (Shows{false, false, false}));
    Emit<UpgradeCanvasOpenedEvent>();
    EXPECT_EQ(Shown(), (Shows{false, true, false}));
    Emit<UpgradeCanvasClosedEvent>();
    EXPECT_EQ(Shown(), (Shows{false, false, false}));
}

TEST_F(WorldCanvasTest, EverySizePurchaseGrowsTheSellAndUpgradePanels) {
    OpenGameScreen();
    SetCoins(1000);
    Click(*sizeButton);
    StepSeconds(0.3f);
    Click(*sizeButton);
    // Two purchases add the rate of 0.1 each to a scale of 1, giving 1.2. Growth by multiplying
    // would give 1.21, which the tolerance of 1e-5 rules out.
    const Engine::Vector3 grown(1.2f, 1.2f, 1.2f);
    EXPECT_LT((sell->sellPanel->transform().localScale() - grown).Magnitude(), 1e-5f);
    EXPECT_LT((upgrade->upgradePanel->transform().localScale() - grown).Magnitude(), 1e-5f);
    // The sell panel on the upgrade canvas is left out of the growth and keeps its scale of one.
    EXPECT_EQ(upgrade->sellPanel->transform().localScale(), Engine::Vector3::One());
}

TEST_F(ScreensTest, EachCollectedDollarPulsesTheCoinIcon) {
    auto* pulse = Engine::GameObject::Create("CoinIcon")->AddComponent<ImageAnimation>();
    pulse->coinImage = AddButton(screen->transform(), "Coin", {100, 1800})->GetComponent<Engine::Image>();
    Engine::Transform& icon = pulse->coinImage->transform();
    // A start scale other than one shows that the pulse returns the icon to the scale it had: 0.6
    // up to about 0.7 at 0.3 seconds, and exactly 0.6 again by 0.62.
    icon.SetLocalScale({0.6f, 0.6f, 0.6f});
    Emit<UIAnimationEvent>();
    StepSeconds(0.3f);
    EXPECT_NEAR(icon.localScale().x, 0.7f, 0.01f);
    StepSeconds(0.32f);
    EXPECT_EQ(icon.localScale(), Engine::Vector3(0.6f, 0.6f, 0.6f));
    Emit<UIAnimationEvent>();
    Emit<UIAnimationEvent>();
    // The first pulse has run out by now, so the two tweens counted belong to the two events just
    // sent; the second event does not replace the first one's tween.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 2);
}

TEST(GameConfig, TheRegistryPublishesItsOneInstance) {
    using Core::GameConfig;
    auto config = Engine::DataAsset::Create<GameConfig>();
    auto registry = Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
    // The registry is handed a raw pointer to the module, so config has to stay alive while the
    // registry and Instance are used.
    registry->modules = {config.get()};
    registry->Bootstrap();
    // Addresses are compared: Bootstrap must publish this very object and not a copy.
    EXPECT_EQ(&GameConfig::Instance(), config.get());
    EXPECT_STREQ(GameConfig::MenuName, "Brisk Let/GAME NAME HERE/GameConfig");
    // The menu name has to stay the prefix, a slash and the type name, so a change to one of them
    // must be carried into the others.
    EXPECT_EQ(std::string(Core::Constants::MenuPrefix) + "/" + GameConfig::TypeName, GameConfig::MenuName);
}

}  // namespace
