// The real game, headless, played by the autoplay bot over the real content: a fresh start through
// the splash to the first win and the next level, a second process over the same prefs file, a
// loss and its retry, the SDK's analytics lines of a real run, every sale paid in full, upgrades
// that stay with every later character and a restart, bee stages that count from each level's start,
// and a teleport that does not send back a character standing on its arrival pad.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/Constants.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/Subscriptions.h"
#include "game/bees/BeeSpawnManager.h"
#include "game/events/DieStateEvent.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/TeleportedEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/player/Player.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/GameCanvas.h"
#include "game/vacuum/ParticleKiller.h"
#include "tests/apps/GameProcess.h"

namespace HoneyVac {
namespace {

using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;
using Keys = Brisklet::Tavoro::Common::Core::Constants::PrefsKeys;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh data folder with its prefs file, used through HONEY_DATA_DIR by the SDK's adapters.
class GameEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("honeyvac_e2e_" + std::string(test->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("HONEY_DATA_DIR", folder.c_str(), 1);
        prefs = folder / "prefs.json";
    }

    AppSettings Headless(int levels) const {
        AppSettings settings;
        settings.headless = true;
        settings.levels = levels;
        settings.prefsPath = prefs.string();
        return settings;
    }

    /// Writes this test's prefs file as a session that won up to lastWonIndex (-1: none) left it, with
    /// the given further ints.
    void StoreProgress(int lastWonIndex, const std::vector<std::pair<const char*, int>>& ints = {}) const {
        Engine::Preferences::SetFilePath(prefs.string());
        if (lastWonIndex >= 0) {
            Engine::Preferences::SetInt(Keys::LastSuccessfulLevelIndex, lastWonIndex);
            Engine::Preferences::SetInt(Keys::LastSuccessfulVirtualLevelIndex, lastWonIndex);
        }
        for (const auto& [key, value] : ints) Engine::Preferences::SetInt(key, value);
        ASSERT_TRUE(Engine::Preferences::Save());
    }

    /// Runs the built game in its own process over this test's data folder; stdout and stderr.
    std::string RunProcess(const std::string& args) const {
        const GameProcessResult run =
            RunGame(args + " --prefs " + prefs.string(),
                    "env -u DISPLAY -u WAYLAND_DISPLAY HONEY_DATA_DIR=" + folder.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    std::filesystem::path folder;
    std::filesystem::path prefs;
};

// What the game announced while it ran, with the coin balance at each moment.
struct Probe {
    struct Load {
        int levelIndex;
        int virtualIndex;
        bool isReload;
        int coins;
        int lastWonLevel;  // the stored last won level index at the load, -1 without one
    };
    std::vector<Load> loads;
    std::vector<int> coinsAtWin;
    std::vector<float> deathTimes;
    /// Each level's play: its start, its bee stage table and its bees' spawn times in seconds of play.
    struct Play {
        float startedAt;
        std::vector<Brisklet::Game::BeeSpawnManager::ChallengeStage> stages;
        std::vector<float> spawns;
    };
    std::vector<Play> plays;
    std::vector<float> teleportTimes;
    float dieScreenShownAt = -1.0f;

    Probe() = default;
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    // The buses are static and outlive the run: a listener left behind would call this dead probe
    // from the next run in the same process.
    ~Probe() {
        if (Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::TryGetInstance())
            subscriptions.Disable();
    }

    /// Called after every frame: listens once the game's buses exist, and watches the die screen.
    void AfterFrame() {
        subscriptions.Enable();
        const auto* die = Brisklet::Tavoro::Common::Menu<Brisklet::Game::DieCanvas>::Instance();
        if (dieScreenShownAt < 0.0f && die && die->gameObject().activeInHierarchy())
            dieScreenShownAt = Engine::Time::time();
    }
    void OnLoad(Engine::Object*, const LevelLoadCompletedEvent& e) {
        loads.push_back({e.CurrentLevelIndexAfterLoad(), e.VirtualLevelIndexAfterLoad(), e.IsReload(),
                         Brisklet::Game::PrefsEntries::Coin.Value(),
                         Engine::Preferences::GetInt(Keys::LastSuccessfulLevelIndex, -1)});
    }
    void OnWin(Engine::Object*, const Brisklet::Game::WinStateEvent&) {
        coinsAtWin.push_back(Brisklet::Game::PrefsEntries::Coin.Value());
    }
    void OnDie(Engine::Object*, const Brisklet::Game::DieStateEvent&) {
        deathTimes.push_back(Engine::Time::time());
    }
    void OnLevelStart(Engine::Object*, const Brisklet::Tavoro::Common::LevelStartEvent&) {
        const auto* spawner = Engine::GameObject::FindObjectOfType<Brisklet::Game::BeeSpawnManager>();
        plays.push_back({Engine::Time::time(), spawner ? spawner->stages : decltype(Play::stages){}, {}});
    }
    void OnSpawn(Engine::Object*, const Brisklet::Game::SpawnBeeEvent&) {
        if (!plays.empty()) plays.back().spawns.push_back(Engine::Time::time() - plays.back().startedAt);
    }
    void OnTeleported(Engine::Object*, const Brisklet::Game::TeleportedEvent&) {
        teleportTimes.push_back(Engine::Time::time());
    }
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&Probe::OnLoad, &Probe::OnWin, &Probe::OnDie,
                                                      &Probe::OnLevelStart, &Probe::OnSpawn,
                                                      &Probe::OnTeleported>
        subscriptions{this};
};

TEST_F(GameEndToEnd, AFreshStartWinsLevelOneAndTheNextLevelOpensWithNoCoins) {
    Probe probe;
    AppSettings settings = Headless(2);
    settings.afterFrame = [&probe] { probe.AfterFrame(); };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(exitCode, 0) << out << err;

    EXPECT_NE(err.find("Will load scene at Scenes/Game"), std::string::npos) << "the splash hands over\n"
                                                                             << err;
    EXPECT_NE(out.find("level 1: won in "), std::string::npos) << out;
    EXPECT_NE(out.find("level 2: "), std::string::npos) << out;
    ASSERT_GE(probe.loads.size(), 2u);
    EXPECT_EQ(probe.loads[0].levelIndex, 0);
    EXPECT_EQ(probe.loads[1].levelIndex, 1);
    EXPECT_FALSE(probe.loads[1].isReload);
    EXPECT_EQ(probe.loads[1].coins, 0) << "the next-level button zeroes the balance";
    ASSERT_FALSE(probe.coinsAtWin.empty());
    EXPECT_GT(probe.coinsAtWin[0], 0) << "the bot sold honey on its way to the win";

    EXPECT_EQ(probe.loads[1].lastWonLevel, 0) << "the win of level 0 is stored before level 2 loads";
    EXPECT_NE(ReadFile(prefs).find(std::string(Keys::LastSuccessfulLevelIndex)), std::string::npos)
        << ReadFile(prefs);

    const std::string analytics = ReadFile(folder / "analytics.jsonl");
    EXPECT_NE(analytics.find(R"("progression":"level_001","status":"start")"), std::string::npos)
        << analytics;
    EXPECT_NE(analytics.find(R"("progression":"level_001","status":"complete")"), std::string::npos)
        << analytics;
}

TEST_F(GameEndToEnd, ASecondProcessOverTheSamePrefsStartsAtLevelTwo) {
    const std::string first = RunProcess("--headless --levels 1");
    ASSERT_NE(first.find("level 1: won"), std::string::npos) << first;
    const std::string second = RunProcess("--headless --levels 1");
    const auto loading = second.find("Loading Level");
    ASSERT_NE(loading, std::string::npos) << second;
    EXPECT_EQ(second.compare(loading, 14, "Loading Level2"), 0) << second;
    EXPECT_NE(second.find("level 2: "), std::string::npos) << second;
}

TEST_F(GameEndToEnd, ABotThatStandsStillIsStungToDeathAndTryAgainReplaysTheLevelWithItsCoins) {
    // Start at the swarm level with 30 coins: bees come every few seconds there.
    StoreProgress(4, {{"Coin", 30}});

    Probe probe;
    AppSettings settings = Headless(1);
    settings.botIdlesInPlay = true;
    settings.afterFrame = [&probe] {
        probe.AfterFrame();
        // Keep going past the loss until the retried level has loaded.
        if (!probe.loads.empty() && probe.loads.back().isReload) Engine::Application::Quit();
    };
    settings.levels = 2;
    std::vector<LevelOutcome> outcomes;
    settings.onLevelEnd = [&outcomes](const LevelOutcome& outcome) { outcomes.push_back(outcome); };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;

    EXPECT_NE(out.find("level 6: lost in "), std::string::npos) << out;
    ASSERT_EQ(outcomes.size(), 1u) << out;
    EXPECT_EQ(outcomes[0].level, 6);
    EXPECT_FALSE(outcomes[0].won);
    EXPECT_GE(outcomes[0].stings, 1) << "the bees that emptied the health bar are counted";
    EXPECT_EQ(outcomes[0].coins, 30);
    ASSERT_EQ(probe.deathTimes.size(), 1u) << out;
    ASSERT_GE(probe.dieScreenShownAt, 0.0f);
    EXPECT_NEAR(probe.dieScreenShownAt - probe.deathTimes[0], 3.0f, 0.1f) << "the die screen waits 3 s";
    ASSERT_EQ(probe.loads.size(), 2u);
    EXPECT_EQ(probe.loads[0].levelIndex, 5);
    EXPECT_EQ(probe.loads[1].levelIndex, 5);
    EXPECT_TRUE(probe.loads[1].isReload);
    EXPECT_EQ(probe.loads[1].coins, 30) << "try again keeps the balance";
}

TEST_F(GameEndToEnd, WinningTheLastLevelSwitchesTheLoaderToRandomOrder) {
    // Every level but the last won before: the bot plays the last one until it wins it.
    const std::string database =
        ReadFile(std::string(HONEY_SOURCE_DIR) + "/assets/Modules/PrefabLevelDatabase.asset.json");
    int levels = 0;
    for (auto at = database.find("Levels/Level"); at != std::string::npos;
         at = database.find("Levels/Level", at + 1))
        ++levels;
    ASSERT_GE(levels, 2) << database;
    StoreProgress(levels - 2);

    Probe probe;
    AppSettings settings = Headless(8);
    settings.afterFrame = [&probe] {
        probe.AfterFrame();
        if (!probe.coinsAtWin.empty() && probe.loads.size() >= 2 && !probe.loads.back().isReload)
            Engine::Application::Quit();
    };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;

    EXPECT_NE(out.find("level " + std::to_string(levels) + ": won"), std::string::npos) << out;
    ASSERT_GE(probe.loads.size(), 2u) << out;
    EXPECT_EQ(probe.loads.front().levelIndex, levels - 1);
    const Probe::Load& after = probe.loads.back();
    EXPECT_EQ(after.virtualIndex, levels) << "the count of levels played on goes past the database";
    EXPECT_GE(after.levelIndex, 0);
    EXPECT_LT(after.levelIndex, levels);
    Engine::Preferences::SetFilePath(prefs.string());
    EXPECT_TRUE(Engine::Preferences::HasKey(Keys::DidCompleteAtLeastOnce)) << ReadFile(prefs);
}

TEST_F(GameEndToEnd, EverySaleOfEveryLevelPaysEachOfItsDollars) {
    ::testing::internal::CaptureStdout();
    const int exitCode = App(Headless(3)).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    std::istringstream lines(out);
    int levels = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(", dollars ");
        if (line.rfind("level ", 0) != 0 || at == std::string::npos) continue;
        int collected = -1;
        int spawned = -1;
        ASSERT_EQ(std::sscanf(line.c_str() + at, ", dollars %d/%d", &collected, &spawned), 2) << line;
        EXPECT_GT(spawned, 0) << "the bot sells on every level: " << line;
        EXPECT_EQ(collected, spawned) << line;
        ++levels;
    }
    EXPECT_EQ(levels, 3) << out;
}

// What the shop had sold and what each new character came with, taken in the first frame of play.
struct UpgradeProbe {
    struct Character {
        float capacity, speed, foodSize;
        int vacuumCapacity;
        int capacityCount, speedCount, sizeCount;     // the shop's counts at that moment
        int storedCapacity, storedSpeed, storedSize;  // the stored counts
        std::string prices;                           // the shop's three price labels
    };
    std::vector<Character> characters;
    Engine::Ref<Brisklet::Game::Player> last;
    bool shopOpen = false;

    void AfterFrame() {
        auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
        auto* vacuum = Engine::GameObject::FindObjectOfType<ParticleKiller>();
        auto* shop = Engine::GameObject::FindObjectOfType<Brisklet::Game::GameCanvas>(true);
        // The character has started once its running speed is set, the shop a frame after its screen opened.
        if (!player || !vacuum || !shop || player == last.get() || player->moveSpeed() <= 0.0f) return;
        if (!shop->isActiveCanvas || !std::exchange(shopOpen, true)) return;
        last = player;
        shopOpen = false;
        using Brisklet::Game::PrefsEntries;
        characters.push_back(
            {player->playerCapacityMaxAmount, player->moveSpeed(), player->playerFoodMaxAmount,
             vacuum->honeyMaxCapacity, shop->capacityClickCount, shop->speedClickCount, shop->sizeClickCount,
             PrefsEntries::CapacityUpgradeCount.Value(), PrefsEntries::SpeedUpgradeCount.Value(),
             PrefsEntries::SizeUpgradeCount.Value(),
             shop->capacityText->text + " " + shop->speedText->text + " " + shop->sizeText->text});
    }
};

// A character holds the prefab's values (Player.prefab.json: capacity 2, speed 5, food size 1, vacuum 150)
// upgraded as often as the shop has sold each kind: capacity doubled, speed and food size times 1.4,
// vacuum capacity plus 100; and the stored counts are the shop's.
void ExpectUpgradedAsTheShopSold(const UpgradeProbe::Character& c) {
    EXPECT_FLOAT_EQ(c.capacity, 2.0f * std::pow(2.0f, static_cast<float>(c.capacityCount)));
    EXPECT_NEAR(c.speed, 5.0f * std::pow(1.4f, static_cast<float>(c.speedCount)), 1e-3f);
    EXPECT_NEAR(c.foodSize, std::pow(1.4f, static_cast<float>(c.sizeCount)), 1e-4f);
    EXPECT_EQ(c.vacuumCapacity, 150 + 100 * c.capacityCount);
    EXPECT_EQ(c.storedCapacity, c.capacityCount);
    EXPECT_EQ(c.storedSpeed, c.speedCount);
    EXPECT_EQ(c.storedSize, c.sizeCount);
}

TEST_F(GameEndToEnd, UpgradesBoughtOnOneLevelComeWithTheNextLevelsCharacter) {
    UpgradeProbe probe;
    bool bought = false;
    AppSettings settings = Headless(2);
    settings.afterFrame = [&] {
        probe.AfterFrame();
        if (bought || probe.characters.empty()) return;
        // One capacity, two speed and one size purchase in the first level's shop.
        auto* shop = Engine::GameObject::FindObjectOfType<Brisklet::Game::GameCanvas>(true);
        Brisklet::Game::PrefsEntries::Coin.SetValue(1000);
        shop->PlayerChangeCapacityButton();
        shop->PlayerChangeSpeedButton();
        shop->PlayerChangeSpeedButton();
        shop->PlayerChangeSizeButton();
        Brisklet::Game::PrefsEntries::Coin.SetValue(0);
        bought = true;
    };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    ASSERT_EQ(probe.characters.size(), 2u) << out;
    const UpgradeProbe::Character& fresh = probe.characters[0];
    EXPECT_EQ(fresh.capacityCount + fresh.speedCount + fresh.sizeCount, 0)
        << "a fresh start sold nothing yet";
    ExpectUpgradedAsTheShopSold(fresh);
    const UpgradeProbe::Character& next = probe.characters[1];
    EXPECT_GE(next.capacityCount, 1);
    EXPECT_GE(next.speedCount, 2);
    EXPECT_GE(next.sizeCount, 1);
    ExpectUpgradedAsTheShopSold(next);
}

TEST_F(GameEndToEnd, AfterARestartTheStoredUpgradesSetThePricesAndComeWithTheCharacter) {
    StoreProgress(-1, {{"CapacityUpgradeCount", 2}, {"SpeedUpgradeCount", 1}, {"SizeUpgradeCount", 3}});

    UpgradeProbe probe;
    AppSettings settings = Headless(1);
    settings.afterFrame = [&probe] { probe.AfterFrame(); };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    ASSERT_FALSE(probe.characters.empty()) << out;
    const UpgradeProbe::Character& first = probe.characters[0];
    EXPECT_EQ(first.capacityCount, 2);
    EXPECT_EQ(first.speedCount, 1);
    EXPECT_EQ(first.sizeCount, 3);
    ExpectUpgradedAsTheShopSold(first);
    EXPECT_EQ(first.prices, "80 40 240")
        << "the game scene's first prices 20, 20 and 30, doubled per purchase";
}

TEST_F(GameEndToEnd, BeeStagesCountFromEachLevelsStartNotFromStartUp) {
    Probe probe;
    AppSettings settings = Headless(3);
    settings.afterFrame = [&probe] { probe.AfterFrame(); };
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(App(settings).Run(), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_GE(probe.plays.size(), 3u) << out;
    // Pauses on the stairs only stretch a gap: within the first stage no gap may be shorter than its
    // cooldown, however long the session has run.
    int checked = 0;
    for (size_t level = 1; level < probe.plays.size(); ++level) {
        const Probe::Play& played = probe.plays[level];
        ASSERT_GE(played.stages.size(), 2u);
        EXPECT_GT(played.startedAt, played.stages[0].Time)
            << "started after the first stage's end in game time";
        const auto& spawns = played.spawns;
        for (size_t i = 1; i < spawns.size() && spawns[i - 1] < played.stages[0].Time - 0.5f; ++i, ++checked)
            EXPECT_GE(spawns[i] - spawns[i - 1], played.stages[0].Cooldown - 0.05f)
                << "level " << level + 1 << ", bee " << i << " at " << spawns[i] << " s of play";
    }
    EXPECT_GE(checked, 2) << out;
}

TEST_F(GameEndToEnd, ACharacterStandingOnTheArrivalPadIsNotSentBack) {
    // Level 4 has a teleport pair: entry at (-10, 0, 1), exit 20 m along x.
    StoreProgress(2);

    Probe probe;
    bool placed = false;
    AppSettings settings = Headless(1);
    settings.botIdlesInPlay = true;  // the character stays where the teleport puts it
    settings.afterFrame = [&] {
        probe.AfterFrame();
        auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
        auto* shop = Engine::GameObject::FindObjectOfType<Brisklet::Game::GameCanvas>(true);
        if (!placed && player && shop && shop->isActiveCanvas) {
            player->transform().SetPosition({-10.0f, 0.0f, 1.0f});
            placed = true;
        }
        const auto& trips = probe.teleportTimes;
        if (!trips.empty() && Engine::Time::time() - trips.front() > 10.0f) Engine::Application::Quit();
    };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    ASSERT_TRUE(placed) << out;
    EXPECT_EQ(probe.teleportTimes.size(), 1u)
        << "one trip in the 10 s after the character stepped on the entry";
}

}  // namespace
}  // namespace HoneyVac
