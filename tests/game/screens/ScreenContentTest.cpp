// The game's components as designers use them: a game screen built from a template with its buy
// buttons wired in content, and the designer fields each registered type offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "framework/flow/FlowTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/ScreenTypes.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;

// Loads real template files through the global asset database, so the tests cover what content
// wires up and not what C++ sets by hand. SetUp fills the type registry and opens the fixture
// folder, and InstantiateGameScreen then builds the screen and hands back the menu instance.
// Stored purchase counts have to be written before that call, because the new screen takes its
// prices from them. The last test needs no screen and asks the registry alone.
class ScreenContentTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        // The types go in before any template is loaded, since a template names its components and
        // their fields by these registrations.
        Engine::RegisterEngineTypes(types);
        Engine::RegisterUiTypes(types);
        Brisklet::Tavoro::Common::RegisterFlowTypes(types);
        RegisterScreenTypes(types);
        RegisterEconomyTypes(types);
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against a database that did not open.
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) +
                                                         "/tests/game/screens/fixtures"));
    }
    void TearDown() override {
        // The fixture is torn down while the database is still open; the database is global, so it
        // is closed afterwards and does not stay open for the next test.
        GameFixture::TearDown();
        Engine::AssetDatabase::Global().Close();
    }
    /// The fixture's game screen template, after its first frame; nullptr when it did not load.
    GameCanvas* InstantiateGameScreen() {
        auto* prefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/GameScreen");
        if (!prefab) return nullptr;
        Engine::Instantiate(*prefab);
        Step();
        return Brisklet::Tavoro::Common::Menu<GameCanvas>::Instance();
    }
};

TEST_F(ScreenContentTest, ContentWiredBuyButtonsBuyAtTheTemplatePrices) {
    GameCanvas* game = InstantiateGameScreen();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->speedText->text, "20");
    game->upgradePanel->SetActive(true);
    SetCoins(100);
    // The button is looked up on the image's own object, so the click runs the handler the
    // template wired to it.
    Click(*game->capacityImage->GetComponent<Engine::Button>());
    Click(*game->speedImage->GetComponent<Engine::Button>());
    Click(*game->sizeImage->GetComponent<Engine::Button>());
    EXPECT_EQ(Coins(), 100);  // no coin manager here: the balance stays, the prices move
    // Each click multiplies its own price by the template's factor 3: capacity 10 to 30, speed 20
    // to 60, size 30 to 90.
    EXPECT_EQ(game->capacityText->text, "30");
    EXPECT_EQ(game->speedText->text, "60");
    EXPECT_EQ(game->sizeText->text, "90");
    EXPECT_FALSE(game->sizeButton->interactable());
}

TEST_F(ScreenContentTest, ANewGameScreenStartsFromTheStoredPurchases) {
    // Stored before the screen exists, as it reads the counts when it starts. Two capacity
    // purchases give 10 * 3 * 3 = 90, and the 9 for speed is cut down to the 4 that can be sold.
    PrefsEntries::CapacityUpgradeCount.SetValue(2);
    PrefsEntries::SpeedUpgradeCount.SetValue(9);  // more than can be sold: sold out
    GameCanvas* game = InstantiateGameScreen();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->capacityClickCount, 2);
    EXPECT_EQ(game->speedClickCount, 4);
    EXPECT_EQ(game->sizeClickCount, 0);
    EXPECT_EQ(game->capacityText->text, "90") << "10, times the template's factor 3 twice";
    EXPECT_EQ(game->speedText->text, "MAX");
    // The coin picture is found by name beside the price label, under the same parent.
    EXPECT_FALSE(game->speedText->transform().parent()->Find("Coin")->gameObject().activeSelf())
        << "no coin beside MAX";
    EXPECT_EQ(game->sizeText->text, "30");
    game->upgradePanel->SetActive(true);
    // Plenty of coins, so a refused speed purchase can't be put down to the balance.
    SetCoins(1000);
    Click(*game->speedImage->GetComponent<Engine::Button>());
    EXPECT_EQ(game->speedText->text, "MAX") << "nothing more to sell";
    EXPECT_EQ(game->speedClickCount, 4);
    Click(*game->capacityImage->GetComponent<Engine::Button>());
    // The third purchase goes on from the restored price, 90 * 3 = 270, and the stored count moves
    // from 2 to 3 with it.
    EXPECT_EQ(game->capacityText->text, "270");
    EXPECT_EQ(PrefsEntries::CapacityUpgradeCount.Value(), 3);
}

// Field names are matched letter by letter, so each spelling in the table has to stay as the type
// registers it; renaming a registered field means changing this table too.
TEST_F(ScreenContentTest, EveryComponentOffersItsDesignerFields) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* type;
        Names fields;
    };
    for (const Case& c :
         {Case{"MainCanvas", {"moveCanvas", "OpenEvent"}}, Case{"WinCanvas", {"nextLevelButton"}},
          Case{"DieCanvas", {"tryAgainButton"}}, Case{"ImageAnimation", {"coinImage"}},
          Case{"SellCanvas", {"target", "sellPanel", "growthRate"}},
          Case{"UpgradeCanvas", {"target", "upgradePanel", "sellPanel", "growthRate"}},
          Case{"GameConfig", {"Shared"}}, Case{"CoinText", {"coinText"}}, Case{"Dollar", {"dollarPrice"}},
          Case{"SellArea", {"player", "dolarPrefab", "dolarSpawnTransform", "honeyParent"}},
          Case{"SettingsPanel", {"panel", "pauseWhileOpen"}},
          Case{"SettingsToggle", {"setting", "caption", "label", "onColor", "offColor"}},
          Case{"OnboardingHand", {"joystick", "hand", "dragOffset", "period", "moveThreshold"}},
          Case{"LevelNumberText", {"levelText", "prefix"}},
          Case{"CoinGainPopup", {"popupText", "duration", "rise"}}}) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Global().Find(c.type);
        // Fatal because info is used just below: an unknown type ends the test, while a missing
        // field is reported and the loop goes on.
        ASSERT_NE(info, nullptr) << c.type;
        for (const std::string& field : c.fields)
            EXPECT_GE(info->FieldIndex(field), 0) << c.type << "." << field;
    }
}

}  // namespace
